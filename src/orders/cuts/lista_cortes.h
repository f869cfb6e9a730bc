#pragma once
// "Lista de Cortes de Produtos": the pending cuts of the order's customer, to be recovered into the order
// or discarded, and the cuts discarded before.

#include "orders/cuts/cortes.h"
#include "platform/grid/dataset_source.h"
#include "shell/bases.h"

#include <functional>
#include <vector>

namespace karvo {

class TGrid;
class TGridView;
class TPageControl;
class TPanel;
class TRadioGroup;
class TTabSheet;

namespace pedidos {
// The order open in the order detail form.
struct PedidoDaLista {
    double codigoCliente = 0;
    double sequencialPedido = 0;
};
} // namespace pedidos

class TF_DigitacaoPedidoListaCortesProdutos : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoListaCortesProdutos(
        QWidget* owner, pedidos::PedidoDaLista pedido, pedidos::LimitesDoPedido limites);
    ~TF_DigitacaoPedidoListaCortesProdutos() override;

    TQuery Q_Pendentes{QStringLiteral("Q_Pendentes")};
    TUpdateSQL UpdQ_Pendentes{QStringLiteral("UpdQ_Pendentes")};
    TQuery Q_Descartados{QStringLiteral("Q_Descartados")};
    DataSetSource DS_Pendentes{Q_Pendentes};
    DataSetSource DS_Descartados{Q_Descartados};

    TSpeedButton* btnRecuperar;
    TSpeedButton* btnDescartar;
    TMenuItem* Recuperar1;
    TMenuItem* Descartar1;
    TRadioGroup* rdgTipoFiltro;
    TPageControl* pgCtlListaCortesProdutos;
    TTabSheet* tsPendentes;
    TTabSheet* tsDescartados;
    TGrid* cxGridPendentes;
    TGridView* cxGridPendentesDBBandedTableView1;
    TPanel* pnlBotoes;
    TButton* btnSelecionarTodos;
    TButton* btnDesmarcarTodos;
    TButton* btnInverterSelecao;
    TGrid* cxGridDescartes;
    TGridView* cxGridDescartesDBBandedTableView1;

    void FormShow();
    void rdgTipoFiltroClick();
    void Q_PendentesBeforeOpen();
    void Q_PendentesAfterOpen();
    void Q_DescartadosBeforeOpen();
    void Q_DescartadosAfterOpen();
    void btnSelecionarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterSelecaoClick();
    void btnDescartarClick();
    void btnRecuperarClick();

    // Reopens both lists.
    void AbreListas();

private:
    void montaPendentes();
    void montaDescartados();
    // Sets the mark of every row the pending grid shows to what `novo` makes of it.
    void marca(int (*novo)(int atual));
    // The items of the marked rows; `comEstoque` keeps only those with boxes and weight in stock, and adds
    // their value to `valor`.
    std::vector<double> marcados(bool comEstoque, int* contados = nullptr, Money* valor = nullptr);
    // Runs the write in the cut transaction; on a failure the lists are read again before it goes on.
    void grava(const std::function<void()>& escrita);

    pedidos::PedidoDaLista pedido_;
    pedidos::LimitesDoPedido limites_;
};

} // namespace karvo
