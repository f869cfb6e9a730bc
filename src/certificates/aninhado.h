#pragma once
// Paged layouts whose page block belongs to the layout: item lines page after page, "CONTINUA..." on
// every page another follows, one observation text cut into rows filled out with asterisks, and rows of
// asterisks over the item lines the last page leaves empty.

#include "certificates/paginado.h"

namespace karvo::certificados {

struct LayoutAninhado {
    int primeiraLinha = 0;
    int linhasItens = 0;      // item lines per page
    int linhasObservacao = 0; // lines per page for observation and asterisk rows
    ColunasItem itens;
    // Consignee and destination from the first row only; otherwise typed edits win, with sender,
    // shipper and the issue date resolved too.
    bool primeiraLinhaApenas = false;
    int cortaConsignatario = 0; // characters kept of the reference consignee; 0 keeps it whole
    bool tresFontes = true;     // edObsGeral, Memo1 and DBMemo1; otherwise Memo1 alone
    bool separaFontes = false;  // one blank between the sources
    int largura = 0;            // of observation and asterisk rows
    int linhaContinua = 0;      // 0: on the current line at the break
    int colunaContinua = 0;
    bool continuaNaUltimaLinhaItem = false; // a break among item rows marks the last line printed
    bool validade = false;                  // a validity row under an item when asked for
    bool tag6111 = false;
    bool reabreSif = false; // the first block reopens Q_SIF
    std::span<const Campo> bloco;
};

// Prints one document; `comestivel` is the edible check's result where the layout made one.
void ImprimeAninhado(Form& f, const LayoutAninhado& layout, bool comestivel = true);

} // namespace karvo::certificados
