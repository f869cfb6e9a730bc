// The printed boleto: a title hands itself to the layouts.
#include "payments/boleto/cobranca.h"
#include "payments/boleto/erro.h"

namespace karvo::cobranca {
namespace {
[[noreturn]] void SemLayouts()
{
    throw ErroCobranca(QStringLiteral("A impressão de boletos não está disponível"));
}
} // namespace

void TTitulo::Visualizar()
{
    SemLayouts();
}
void TTitulo::Imprimir()
{
    SemLayouts();
}
QString TTitulo::GerarPDF(const QString&, const QString&, QStringList&)
{
    SemLayouts();
}
QImage TTitulo::ImagemBoleto()
{
    SemLayouts();
}
QImage TTitulo::ImagemFichaCompensacao()
{
    SemLayouts();
}

} // namespace karvo::cobranca
