#pragma once
// Page blocks as data: each layout lists its fields (line, column, font, content, condition), and one
// routine prints a list from what the block reads. The sheet cursor keeps the line and page sums.

#include "certificates/comum.h"
#include "platform/print/rdprint.h"

#include <span>

namespace karvo::certificados {

// When a page block is printed.
enum class Ocasiao {
    QuebraItens,      // a page full of item lines
    QuebraRegua,      // a full page closed before the rule that ends the items
    QuebraObservacao, // a page filled while observation lines print
    QuebraNota,       // the end of one invoice's document
    Final,            // the last page
};

// Texts fixed once before the first line.
struct Referencias {
    QString consignatario;
    QString destino;
    QString remetente;
    QString embarcador;
    TDateTime emissao;
};

// The plants' inspection numbers that the page blocks of one print list. The first block closes and
// reopens `Q_SIF`; the later ones list the rows it fetched, since nothing a print does changes the
// invoices and products they come from, and a query per page would grow with the square of the lines.
class SifsDaImpressao {
public:
    const QStringList& numeros(TQuery* sif);

private:
    bool lidos_ = false;
    QStringList numeros_;
};

// Everything a page block reads.
struct Bloco {
    const Form* f = nullptr;
    const TF_CertificadoInspecaoAvulsa* avulsa = nullptr;
    const Referencias* ref = nullptr;
    double peso = 0; // sums of the page being closed
    double quantidade = 0;
    Ocasiao ocasiao = Ocasiao::Final;
    int deslocamento = 0; // added to every column
    bool metodoC = false;
    bool comestivel = true;
    int dadosCertificado = 0;        // IMPRIME_DADOS_CERTIFICADO of the firm
    QString notaFechada;             // the invoice a block closes, when it closes one
    SifsDaImpressao* sifs = nullptr; // the print's inspection numbers; none: `Q_SIF` is reopened

    // Column of the report's current row.
    QString col(const char* coluna) const { return Texto(f->Q_Relatorio, coluna); }
};

using Conteudo = QString (*)(const Bloco&);
using Condicao = bool (*)(const Bloco&);
using Lista = QStringList (*)(const Bloco&);

enum class Operacao { ImpF, Imp };

struct Campo {
    int linha = 0;
    int coluna = 0;
    TFonte fonte = comp17;
    Conteudo texto = nullptr;
    Condicao quando = nullptr;
    Operacao operacao = Operacao::ImpF;
    // Instead of one text, one item per 5 columns (the plants' inspection numbers).
    Lista lista = nullptr;
};

void Imprime(TRDprint& rd, std::span<const Campo> campos, const Bloco& b);

// The sheet being filled: its line, its item area and the sums of the items printed on it.
struct Folha {
    Folha(TRDprint& impressora, int primeira, int linhasPorPagina)
        : rd(impressora)
        , primeiraLinha(primeira)
        , linhas(linhasPorPagina)
        , linha(primeira)
    {
    }

    TRDprint& rd;
    int primeiraLinha;
    int linhas; // lines of the item area
    int linha;  // line of the next thing to print
    int ultimaLinhaItem = 0;
    double peso = 0;
    double quantidade = 0;

    int usadas() const { return linha - primeiraLinha; }
    bool cheia() const { return usadas() == linhas; }
    bool vazia() const { return linha == primeiraLinha; }
    void soma(double pesoLinha, double quantidadeLinha)
    {
        peso += pesoLinha;
        quantidade += quantidadeLinha;
    }
    void novaPagina()
    {
        rd.Novapagina();
        linha = primeiraLinha;
        peso = quantidade = 0;
    }
    void imprime(int coluna, const QString& texto, TFonte fonte = comp17) { rd.ImpF(linha, coluna, texto, fonte); }
};

// Shared contents of page blocks.
namespace campo {

QString Notas(const Bloco& b);          // `edit_notas`, else NOTAS
QString NotasRelatorio(const Bloco& b); // NOTAS
QString NotaFechada(const Bloco& b);    // the invoice being closed, else NOTAS
QString Serie(const Bloco& b);
QString Temperatura(const Bloco& b); // edGrau1 + " " + edGrau2
QString TemperaturaRotulada(const Bloco& b);
QString Peso15(const Bloco& b); // page weight
template <int Largura> QString QuantidadePagina(const Bloco& b)
{
    return Quantidade(b.quantidade, Largura);
}
template <int Largura> QString QuantidadePagina3(const Bloco& b)
{
    return Quantidade3(b.quantidade, Largura);
}
QString HoraLacre(const Bloco& b);
bool TemHoraLacre(const Bloco& b);
QString Vias(const Bloco& b);
bool TemVias(const Bloco& b);
QString ViasTexto(const Bloco& b); // as the edit shows it
QString MeioTransporte(const Bloco& b);
QString NumeroLacre(const Bloco& b);
QString NumeroLacreSif(const Bloco& b); // NUMERO_LACRE / S.I.F SIF
QString PlacaVeiculo(const Bloco& b);
QString Rodoviario(const Bloco& b); // "RODOVIARIO - " + PLACA_VEICULO

// With the transfer split ticked its edit, else the report column or the reference text.
QString PontoEmbarque(const Bloco& b);
QString Marca(const Bloco& b);
QString RemetenteRef(const Bloco& b);
QString RemetenteRelatorio(const Bloco& b);
QString EmbarcadorRef(const Bloco& b);
QString EmbarcadorRelatorio(const Bloco& b);
// ESTABELECIMENTO_ORIGEM when not empty, else MARCA - S.I.F SIF; the split's edit when ticked.
QString Origem(const Bloco& b);
QString OrigemRelatorio(const Bloco& b); // without the split

// Typed edit, else "DIVERSOS" when the form says so, else the reference or the current row.
QString Consignatario(const Bloco& b);
QString Destino(const Bloco& b);
// "DIVERSOS" when the form says so, else the reference or the current row (no typed edit).
QString ConsignatarioDiversos(const Bloco& b);
QString DestinoDiversos(const Bloco& b);
QString DestinoRefDiversos(const Bloco& b); // the reference destination of the document

QString DiaEmissao(const Bloco& b);
QString MesEmissao(const Bloco& b);
QString AnoEmissao4(const Bloco& b);
QString AnoEmissao2(const Bloco& b);
QString DiaHoje(const Bloco& b);
QString MesHoje(const Bloco& b);
QString AnoHoje4(const Bloco& b);
QString AnoHoje2(const Bloco& b);

bool Divisao(const Bloco& b); // CheckBox2 ticked
bool SemDivisao(const Bloco& b);
bool MetodoC(const Bloco& b);
bool NaoMetodoC(const Bloco& b);
bool Comestivel(const Bloco& b);
bool NaoComestivel(const Bloco& b);
bool DadosUm(const Bloco& b); // IMPRIME_DADOS_CERTIFICADO = 1

} // namespace campo
} // namespace karvo::certificados
