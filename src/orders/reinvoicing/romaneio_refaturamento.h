#pragma once
// The loading list and the bulletin link of an order raised from a returns bulletin, and the undo that removes
// the order again. Every routine runs its own statements on "Data_Base" and raises on failure.

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace karvo::pedidos {

struct ContextoRefaturamento;

// The loading list shared by the bulletin's re-invoicing orders: the first linked order that is neither
// invoiced nor has a cancelled invoice gives it; 0 when none does.
double BuscaRomaneioRefaturamento(double idBoletim);

// Finds or makes the bulletin's loading list, links the order to it and puts the order on it, closed, at load
// position 0. The header in the context's order slot gives the new list its company, date and region.
void GeraRomaneioRefaturamento(ContextoRefaturamento& contexto, double sequencialPedido, double idBoletim);

// Makes sure the link row of bulletin, loading list and order exists, and commits.
void RelacionaPedidoBoletim(double sequencialRomaneio, double sequencialPedido, double idBoletim);

// Deletes the order with its items and bulletin links (the loading list stays), commits, and refreshes the
// bulletin record. The bulletin is no longer pending unless the context keeps it so.
void DesfazRefaturamento(ContextoRefaturamento& contexto, double sequencialPedido);

// Copies the bulletin's PENDENTE_REFATURAMENTO and its "SIM"/"NÃO" into the bulletin record while it is edited.
void AtualizaRefaturamentoBoletim(ContextoRefaturamento& contexto);

// A plate as the loading list stores it: seven characters get a blank after the third, an empty plate is null,
// any other stays as typed.
QVariant PlacaDoRomaneio(const QString& placa);

} // namespace karvo::pedidos
