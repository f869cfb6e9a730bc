#pragma once
// Moving a closed order to another company of the user, and undoing such a move. The rules live in
// MovimentacaoPedido, which knows no widget; the dialog TF_DigitacaoPedidoMover confirms and runs them.

#include "platform/data/query.h"
#include "shell/bases.h"

namespace karvo {

class TDataSet;
class TDBLookupComboBox;
class TF_DigitacaoPedido;

namespace pedidos {

// What the move reads of the list's current order.
struct PedidoParaMover {
    double sequencialPedido = 0;
    QString numeroPedido;
    double codigoEmpresa = 0;
    double sequencialRomaneio = 0;
    QString condicaoPedido;
    int fechado = 0;
    QVariant codigoEmpresaMovido; // null when the order was never moved
    static PedidoParaMover De(const TDataSet& pedido);
};

class MovimentacaoPedido {
public:
    // The list button's checks, in order; false after the warning that refuses the move.
    static bool PodeMover(const PedidoParaMover& pedido);
    // KARVO_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA in one block that commits.
    static void Move(double sequencialPedido, double empresaDestino);
    // Deletes the copy and reactivates the order in its origin company, all or nothing. False (and the warning
    // shown) when the copy is on a loading list; a database error is rolled back and raised.
    static bool Desfaz(const PedidoParaMover& pedido);
};

} // namespace pedidos

class TF_DigitacaoPedidoMover : public TF_Single_Form5 {
public:
    explicit TF_DigitacaoPedidoMover(TF_DigitacaoPedido& lista);
    ~TF_DigitacaoPedidoMover() override;

    bool vDesfazer = false;
    TQuery Q_Empresa{QStringLiteral("Q_Empresa")};
    TDataSource DS_Empresa{&Q_Empresa};
    TGroupBox* GroupBox1;
    TLabel* txtEmpresa;
    TLabel* txtPedido;
    TLabel* txtAgente;
    TLabel* txtCliente;
    TLabel* txtCategoria;
    TLabel* txtTotalPedido;
    TDBLookupComboBox* ComboEmpresa;
    TSpeedButton* B_Confirmar;

    void FormShow();
    void PreencheDadosPedidoMover();
    void B_ConfirmarClick();

private:
    TF_DigitacaoPedido& lista_;
    pedidos::PedidoParaMover pedido_;
};

// The list's "&Mover" / "Desfazer &Mover" button on its current order.
void MoverPedidoDaLista(TF_DigitacaoPedido& lista);

} // namespace karvo
