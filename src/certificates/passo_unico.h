#pragma once
// The single-pass layouts: item lines from a fixed first line down, a page block at fixed lines, the
// observation after the items, and further sheets when the items or the observation do not fit. A
// layout combines a row source, an optional break at every change of invoice and an observation style.

#include "certificates/bloco.h"

namespace karvo::certificados {

// The rows a document prints, one item line each.
class FonteItens {
public:
    virtual ~FonteItens() = default;
    virtual void primeiro() = 0;
    virtual bool fim() const = 0;
    virtual void proximo() = 0;
    virtual QString descricao() const = 0;
    virtual double peso() const = 0;
    virtual double quantidade() const = 0;
    virtual QString natureza() const = 0;
    virtual QString nota() const { return {}; }
};

// The report's rows; each move to the next row refreshes the consignee and destination decision.
class ItensDoRelatorio : public FonteItens {
public:
    explicit ItensDoRelatorio(Form& f, const char* quantidade = "QUANTIDADE", const char* natureza = "NATUREZA_VOLUME")
        : f_(f)
        , quantidade_(quantidade)
        , natureza_(natureza)
    {
    }
    void primeiro() override;
    bool fim() const override;
    void proximo() override;
    QString descricao() const override;
    double peso() const override;
    double quantidade() const override;
    QString natureza() const override;
    QString nota() const override;

private:
    Form& f_;
    const char* quantidade_;
    const char* natureza_;
};

struct ColunaItem {
    int coluna = 0;
    int largura = 0; // of a right-aligned number
    Operacao operacao = Operacao::ImpF;
};

struct LinhaItem {
    ColunaItem descricao;
    int cortaDescricao = 0; // characters kept; 0 keeps all
    ColunaItem peso;
    ColunaItem quantidade;
    ColunaItem natureza;
};

enum class Continuacao {
    Nenhuma,
    UltimaLinhaItem, // on the last item line printed
    LinhaSeguinte,   // on the line after it
    LinhaAtual,      // on the line below the last line printed
};

struct ParametrosPassoUnico {
    int primeiraLinha = 0;
    int linhas = 0; // item lines per sheet
    LinhaItem item;
    bool quebraPorNota = false;
    Continuacao continuacao = Continuacao::Nenhuma;
    int colunaContinua = 124;
    Operacao operacaoContinua = Operacao::ImpF;
    int asteriscos = 0;
    int colunaRegua = 0;
    TFonte fonteRegua = normal;
    Operacao operacaoRegua = Operacao::ImpF;
    int colunaTemperatura = 0; // a temperature line of its own after the observation; 0 for none
};

class PassoUnico;

// Where and how the observation prints.
class Observacao {
public:
    virtual ~Observacao() = default;
    // Observation lines follow the items: the closing rule is printed even on a full sheet.
    virtual bool segue(const PassoUnico& p) const = 0;
    virtual void novaNota(PassoUnico&) { }
    virtual void aposItem(PassoUnico&) { }
    // The closing of the item list: a break when the sheet is full and lines follow, then the rule.
    virtual void fecha(PassoUnico& p);
    virtual void imprime(PassoUnico& p) = 0;
};

class PassoUnico {
public:
    PassoUnico(TRDprint& rd, const ParametrosPassoUnico& parametros, FonteItens& itens, Observacao& observacao,
        std::span<const Campo> bloco);

    void imprime();

    // A page block, the continuation mark where the layout has one, and a new sheet.
    void quebra(Ocasiao ocasiao);
    void imprimeBloco(Ocasiao ocasiao);
    void regua();
    bool cheia() const { return folha.cheia(); }

    const ParametrosPassoUnico& p;
    FonteItens& itens;
    Folha folha;
    Referencias ref;
    Bloco base;                                   // what the page block reads besides the sums
    QString nota;                                 // the invoice being printed
    void (*aoMudarNota)(PassoUnico& p) = nullptr; // refreshes the references from a new invoice

private:
    void item();
    Observacao& observacao_;
    std::span<const Campo> bloco_;
};

// Prints the next 126 characters of `texto`, filled out with "X" when fewer remain, trimmed and without
// line breaks, at `coluna` of the sheet's current line, and takes them off the text.
void ImprimeLinhaPreenchida(Folha& folha, int coluna, QString& texto);

// Observation in chunks: in a loop while text remains, or a fixed number of chunks cut from the text
// as it stands (their tests on its trimmed length).
class ObservacaoPedacos : public Observacao {
public:
    ObservacaoPedacos(
        QString texto, bool segue, int largura, int coluna, int fixos = 0, Operacao operacao = Operacao::ImpF)
        : texto_(std::move(texto))
        , segue_(segue)
        , largura_(largura)
        , coluna_(coluna)
        , fixos_(fixos)
        , operacao_(operacao)
    {
    }
    bool segue(const PassoUnico&) const override { return segue_; }
    void imprime(PassoUnico& p) override;

private:
    void linha(PassoUnico& p, const QString& pedaco);
    QString texto_;
    bool segue_;
    int largura_;
    int coluna_;
    int fixos_;
    Operacao operacao_;
};

// The memo's own lines, each after the label on the first line and on the first line of a sheet.
struct EstiloLinhasMemo {
    int colunaRotulo = 0;
    TFonte fonteRotulo = comp17;
    int colunaTexto = 0;
    TFonte fonteTexto = comp17;
    int justifica = 0; // width the line is justified to; 0 cuts it to `corta`
    int corta = 0;
    int preenchimentos = 0;    // repetitions of " X" appended to the trimmed memo text before printing
    bool preencheVazio = true; // also an empty memo gets the filler
    int maximoLinhas = 0;      // the memo keeps at most these lines; 0 for all
    int linhasPagina = 0;      // sheet full after these observation lines; 0: the item lines
    // Print the memo text in chunks of 126 from a running position (below 631) instead of the lines.
    bool pedacosDoTexto = false;
};

class ObservacaoLinhasMemo : public Observacao {
public:
    ObservacaoLinhasMemo(TMemoCertificado& memo, EstiloLinhasMemo estilo)
        : memo_(memo)
        , e_(estilo)
    {
    }
    bool segue(const PassoUnico&) const override;
    void imprime(PassoUnico& p) override;

private:
    TMemoCertificado& memo_;
    EstiloLinhasMemo e_;
};

} // namespace karvo::certificados
