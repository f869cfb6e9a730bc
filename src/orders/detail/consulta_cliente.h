#pragma once
// The detail form's customer query Q_Cliente: the order's customer by its entity code, as the show, the
// customer's exit, the credit refresh and the limits of an added item read it.

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace karvo {
class TDataSet;
class TQuery;
} // namespace karvo

namespace karvo::pedidos {

// The statement the form gives Q_Cliente when it is made.
QString SqlCliente();
// Reopens the query for a customer's entity code and a company, both bound as numbers (an empty code as 0).
void AbreCliente(TQuery& Q_Cliente, const QVariant& codigoEntidade, const QVariant& codigoEmpresa);
// The caption of the credit panel's first row (Label20): "Limite p/ Dia" for a customer limited per day
// (TIPO_LIMITE_PEDIDO "D"), else "Limite p/ Pedido".
QString RotuloLimite(const TDataSet& Q_Cliente);

} // namespace karvo::pedidos
