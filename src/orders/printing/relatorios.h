#pragma once
// The three A4 layouts of the order print: "Venda", "Distribuição" and the compact model B. They share their
// page header and footer, the order group with its items sub-report, and the observations footer; each adds
// its own order header, item columns and totals.

#include "platform/print/report.h"

#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <optional>

namespace karvo {

class TDataSet;

namespace pedidos {

enum class LeiauteRelatorio { Venda, Distribuicao, ModeloB };

inline const QString kTextoDivergencia
    = QStringLiteral("* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)");

// What the layouts need of the dialog: the orders' and the items' sources, how to reopen the items of an
// order, and the logo.
struct FontesRelatorio {
    GridSource* pedidos = nullptr;
    GridSource* itens = nullptr;
    TDataSet* itensDataSet = nullptr;
    std::function<void(double sequencialPedido)> abreItens;
    std::function<std::optional<QImage>()> logotipo;
};

struct Estado;

// One layout on `fontes`, with the state its handlers share while it prints.
class RelatorioPedidos {
public:
    RelatorioPedidos(LeiauteRelatorio leiaute, const FontesRelatorio& fontes);
    ~RelatorioPedidos();
    TReport& relatorio() { return *relatorio_; }
    // Before each print: the order group breaks pages for "Um por Página" only, and the count of orders on
    // the page starts again (page format: 0 continuous, 1 one a page, 2 two a page).
    void Prepara(int formatoPagina);

private:
    std::unique_ptr<Estado> estado_;
    std::unique_ptr<TReport> relatorio_;
};

} // namespace pedidos
} // namespace karvo
