#pragma once
// "Impressão de Pedidos": prints the orders handed over under key 2 of KARVO.CLAUSULA_IN in one of the page
// layouts or on the dot-matrix printer, previewed or printed.

#include "orders/printing/matricial.h"
#include "orders/printing/relatorios.h"
#include "platform/data/query.h"
#include "platform/grid/dataset_source.h"
#include "shell/relatorio_base.h"

#include <memory>

namespace karvo {

class TF_DigitacaoPedido;

namespace pedidos {
// What the print dialog reads of the order list.
struct OrigemImpressao {
    double codigoEmpresa = 0;
    QString nomeEmpresa;     // the list company's display name
    QString modeloImpressao; // the current order's MODELO_IMPRESSAO_PEDIDO
    static OrigemImpressao Da(TF_DigitacaoPedido& lista);
};
} // namespace pedidos

class TF_DigitacaoPedidoParametroRelatorio : public TF_Print_Form5 {
public:
    TF_DigitacaoPedidoParametroRelatorio(QWidget* owner, pedidos::OrigemImpressao origem);
    ~TF_DigitacaoPedidoParametroRelatorio() override;

    TLabel* Label1;
    TLabel* Label2;
    TRadioGroup* RadioGroup1;
    TRadioGroup* RadioGroup2;
    TCheckBox* CheckBox2;

    TQuery Q_Pedidos{QStringLiteral("Q_Pedidos")};
    TQuery Q_ItemPedido{QStringLiteral("Q_ItemPedido")};
    DataSetSource FontePedidos{Q_Pedidos};
    DataSetSource FonteItens{Q_ItemPedido};
    std::unique_ptr<pedidos::RelatorioPedidos> Report1;
    std::unique_ptr<pedidos::RelatorioPedidos> Report2;
    std::unique_ptr<pedidos::RelatorioPedidos> RepModeloB;
    TRDprint RDprint1;

    QString Sql_Relatorio;
    QString SQL_Impressos;

    void FormShow();
    void RadioGroup1Click();
    void RadioGroup2Click();
    // Both tool-bar buttons: `imprime` is the print button, otherwise the preview.
    void B_ImprimeClick(bool imprime);
    void ImprimePedidoMatricial(int linhaInicial);

    // The report the last run printed or previewed, and the orders it marked as printed.
    TReport* UltimoRelatorio() const { return ultimo_; }

private:
    void abreItens(double sequencialPedido);
    void imprimeMatricial(bool imprime);
    void marcaImpressos();
    pedidos::OrigemImpressao origem_;
    int vQtdePedidos = 0;
    QString codigo_representante;
    std::unique_ptr<TReport> matricial_;
    TReport* ultimo_ = nullptr;
};

} // namespace karvo
