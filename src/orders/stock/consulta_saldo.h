#pragma once
// "Consulta Saldo Estoque": for the list's company and start date, how much of each product is allocated to
// the quick search's sales region or sales team, how much of it was sold and what is left for sale. The company's
// FILTRO_DIGITACAO_PEDIDO chooses region ("R") or team ("E"); one query and one report serve both through their
// descriptor.

#include "platform/data/query.h"
#include "platform/grid/dataset_source.h"
#include "platform/print/report.h"
#include "platform/values/datetime.h"
#include "shell/bases.h"

#include <memory>
#include <optional>

namespace karvo {

class TF_DigitacaoPedido;
class TGrid;

namespace pedidos {

// What tells the region balance from the team balance.
struct DescritorSaldo {
    QString filtro;        // "R" or "E"
    QString rotulo;        // "Região de Venda:" / "Equipe de Venda:"
    QString campo;         // REGIAO_VENDA / EQUIPE_VENDA
    QString parametro;     // REGIAO_VENDA / CODIGO_EQUIPE_VENDA
    QString nomeRelatorio; // RB_RelatorioR / RB_RelatorioE
};
// The descriptor of a FILTRO_DIGITACAO_PEDIDO value; none for any other.
std::optional<DescritorSaldo> DescritorDoFiltro(const QString& filtro);

QString SqlSaldoEstoque(const DescritorSaldo& descritor);

// The balance report on the rows of `fonte`.
std::unique_ptr<TReport> RelatorioSaldo(
    const DescritorSaldo& descritor, GridSource* fonte, std::function<std::optional<QImage>()> logotipo);

// What the dialog reads of the order list.
struct OrigemSaldo {
    double codigoEmpresa = 0;
    TDateTime data;
    QString regVenda = QStringLiteral("0");
    QString eqpVenda = QStringLiteral("0");
    static OrigemSaldo Da(TF_DigitacaoPedido& lista);
};

} // namespace pedidos

class TF_DigitacaoPedidoConsultaSaldo : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoConsultaSaldo(QWidget* owner, pedidos::OrigemSaldo origem);
    ~TF_DigitacaoPedidoConsultaSaldo() override;

    QString vFiltro_digitacao_pedido;
    TQuery Q_ConsultaEstoqueR{QStringLiteral("Q_ConsultaEstoqueR")};
    TQuery Q_ConsultaEstoqueE{QStringLiteral("Q_ConsultaEstoqueE")};
    DataSetSource FonteR{Q_ConsultaEstoqueR};
    DataSetSource FonteE{Q_ConsultaEstoqueE};
    TGrid* DBGrid1;
    TSpeedButton* SpeedButton1;
    std::unique_ptr<TReport> RB_RelatorioR;
    std::unique_ptr<TReport> RB_RelatorioE;

    void FormShow();
    void SpeedButton1Click();
    // The query the grid shows, none when the company's filter is neither "R" nor "E".
    TQuery* Consulta();
    TReport* Relatorio();

private:
    pedidos::OrigemSaldo origem_;
};

} // namespace karvo
