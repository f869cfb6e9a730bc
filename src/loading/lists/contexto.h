#pragma once
// What the order list hands to the loading-list screens: its company, its period, its quick search, the
// user's rights and the sales parameters it read, and the database its header query runs on. The list
// fills it before it opens a dialog and reads back who included the last order and when.

#include "platform/values/datetime.h"

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace karvo {

class TDatabase;

struct ContextoRomaneio {
    QWidget* dono = nullptr;

    double codigoEmpresa = 0;
    // The period of the list's last search (its header query's DATA and DATA_FINAL) and the period in its
    // date edits; the load-order dialog binds the latter.
    TDateTime data, dataFinal;
    TDateTime dataEdit, dataFinalEdit;
    // The list's quick search: the sales team code ("0" for every team) and the sales region ("0" for
    // every region), as the list's EqpVenda and RegVenda give them.
    QString eqpVenda = QStringLiteral("0");
    QString regVenda = QStringLiteral("0");
    // "R": orders and lists go by sales region; anything else by sales team.
    QString filtroDigitacaoPedido;

    // The user's row of the list's permission query, as the dialog opens (ALTERAR_PEDIDOS is read when
    // an order is added).
    int visualizaPedidosUsuario = 0;
    // The company's sales parameters as the list read them, and the production setting of its company row.
    int utilizaOrdemCarregamento = 0;
    int validarTipoFreteRomaneio = 0;
    int utilizaProducaoEncomenda = 0;

    // The database of the list's header query: the send transaction runs there. None: "Data_Base".
    TDatabase* banco = nullptr;

    // Written by the customer check of every order that goes on a list, read by the inclusion step.
    QString usuarioInclusaoRomaneio;
    TDateTime dataInclusaoRomaneio;
};

} // namespace karvo
