/*
 * Checks that a set of sides is complete by fetching each reference in turn; the first null
 * pointer throws.
 */
#include "orders/detail/lados.h"

#include "platform/values/errors.h"

namespace karvo::pedidos {

void LadosDoDetalhe::ExigeTodos() const
{
    Cliente();
    Credito();
    Fechamento();
    Itens();
    Distribuicao();
    Dialogos();
    Liberacao();
}

void LadosDoDetalhe::FaltaLado(const char* nome)
{
    throw Exception(QStringLiteral("O detalhe do pedido não tem o lado de %1.").arg(QString::fromUtf8(nome)));
}

} // namespace karvo::pedidos
