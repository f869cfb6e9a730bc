#pragma once
// The paged layouts: one item line per report row, a fixed number of item lines per page, every page
// closed by a page block; the last page also carries the rule line and the observation lines. The
// lots of all orders of the print are marked once, before the first line.

#include "certificates/bloco.h"

namespace karvo::certificados {

struct ColunasItem {
    int descricao = 0;
    int peso = 0; // right-aligned to 15
    int quantidade = 0;
    int larguraQuantidade = 9;
    int natureza = 0;
};

class Paginado;

enum class ObservacaoPaginada {
    LinhasDoMemo, // "OBS : " and each memo line
    Pedacos,      // the memo text in three pieces of 126 characters
};

struct LayoutPaginado {
    int primeiraLinha = 0;
    int linhasPorPagina = 0;
    bool umaPagina = false; // never breaks the page: items, rule and observation all on one page
    // Added to the item, rule and observation columns below (by the billing method).
    int deslocamento = 0;
    int deslocamentoMetodoC = 0;
    ColunasItem itens;
    enum class Consignatario {
        PrimeiraLinha, // CONSIGNATARIO of the first row
        Digitado,      // the text of `edit_consignatario` when its trimmed text is not empty
        Aparado,       // the same, trimmed
    } consignatario
        = Consignatario::PrimeiraLinha;
    int asteriscos = 73;
    int colunaRegua = 8;
    ObservacaoPaginada observacao = ObservacaoPaginada::LinhasDoMemo;
    bool continua = false; // "CONTINUA..." at every break and "FINALIZADO" after more than 9 rows
    bool tag6111 = false;  // trace number of the lot marking
    // Prints the page block that closes a page.
    void (*bloco)(Paginado& p) = nullptr;
};

// One call of a paged layout: its working state, which nested page blocks read.
class Paginado {
public:
    Paginado(Form& f, const LayoutPaginado& layout);
    void imprime();

    Form& f;
    const LayoutPaginado& L;
    Folha folha;
    int deslocamento = 0;
    Referencias ref; // print consignee, destination, sender, shipper and issue date
    SifsDaImpressao sifs;

private:
    void quebraPagina();
    void item();
    void observacoes();
};

// An item line of the paged drivers: the row's description, weight, quantity and kind of package at the
// item columns shifted by `deslocamento`, its sums added to the sheet's.
void ImprimeLinhaItem(Folha& folha, TQuery* relatorio, const ColunasItem& colunas, int deslocamento);
// After an item line: the next row, the next line, the print's pair and the sheet's sums written to the
// form, and the consignee and destination decision.
void AvancaLinhaItem(Form& f, Folha& folha, const Referencias& ref);

// The form's own page blocks: they print the host's totals at columns shifted by `DeslocamentoColuna`;
// with `somasDaPagina`, under "METODO_C" the totals become the page sums first.
void BlocoDoFormulario(Paginado& p, std::span<const Campo> campos, bool somasDaPagina = true);
// The inspection numbers of the plants, one text per row of `Q_SIF`.
QStringList SifsComEspaco(const Bloco& b);
QStringList SifsComVirgula(const Bloco& b);
// The lower block of the guides whose firm prints its invoice data (`ImprimeRodapeGuia`).
void ImprimeRodapeGuia(Paginado& p);
// That block when the firm prints invoice data without freight, else the layout's own.
bool UsaRodapeGuia(Form& f);

} // namespace karvo::certificados
