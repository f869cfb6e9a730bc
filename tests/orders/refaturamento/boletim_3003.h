// The demo returns bulletin 3003 as the order list hands it to the order raised from it.
#pragma once

#include "orders/reinvoicing/contexto_refaturamento.h"
#include "platform/data/query.h"

namespace karvo::test {

// Opens the bulletin's row in edit, its changes cached until the order is saved, and fills the
// re-invoicing context with it and the vehicle of the bulletin's loading list.
inline void AbreBoletim3003(TQuery& boletim, pedidos::ContextoRefaturamento& contexto)
{
    boletim.SQL().SetText(
        QStringLiteral("SELECT ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO, "
                       "CAST(NULL AS VARCHAR2(3)) DESC_RAFATURAMENTO "
                       "FROM KARVO_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = 3003"));
    boletim.SetCachedUpdates(true);
    boletim.Open();
    boletim.Edit();
    contexto.IdBoletim = 3003;
    contexto.Boletim = &boletim;
    contexto.Carregamento = {.uf_placa = QStringLiteral("GO"),
        .codigo_veiculo = {},
        .placa_veiculo = QStringLiteral("ABC1234"),
        .placa_carreta = QStringLiteral("ABCD1234"),
        .placa_carreta2 = {},
        .numero_lacre = QStringLiteral("L-0091"),
        .sequencial_transportadora = QStringLiteral(" ")};
}

} // namespace karvo::test
