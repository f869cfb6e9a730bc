#pragma once
// What the returns-bulletin screens hand to the order detail form when they open it to sell a bulletin's goods
// again (the list's origem "BO"). Those screens own it for as long as the form is open; the form reads the
// bulletin and its loading data and writes back its order header and the bulletin's re-invoicing state.

#include <QtCore/QString>

namespace karvo {
class TDataSet;
}

namespace karvo::pedidos {

// The vehicle and carrier the bulletin screen holds for the re-invoicing loading list, as text (empty: none).
struct CarregamentoDoBoletim {
    QString uf_placa;
    QString codigo_veiculo;
    QString placa_veiculo;
    QString placa_carreta;
    QString placa_carreta2;
    QString numero_lacre;
    QString sequencial_transportadora;
};

struct ContextoRefaturamento {
    // ID_BOLETIM_OCORRENCIA_DEV of the bulletin list's current row.
    double IdBoletim = 0;
    // The bulletin screen's record (ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO, DESC_RAFATURAMENTO);
    // written only while it is being edited. Null: the bulletin is known by IdBoletim alone.
    TDataSet* Boletim = nullptr;
    CarregamentoDoBoletim Carregamento;
    // The order header, stored by the order form before it makes the loading list.
    TDataSet* Pedido = nullptr;
    // Set by the bulletin screen: undoing an order leaves the bulletin's PENDENTE_REFATURAMENTO as it is.
    bool MantemPendente = false;
};

} // namespace karvo::pedidos
