/*
 * Supplies ready-made answers for banks without remittance or return files. Two functions simply
 * give false; the others throw ErroCobranca with the bank's code and name in the text, so a caller
 * must expect an exception and not just a false.
 */
#include "payments/banks/arquivos.h"

#include "payments/boleto/erro.h"

namespace karvo::cobranca {
namespace {
// Being [[noreturn]], it lets the bool functions below end without a return. Code and name enter
// in one arg call, so a percent sign in a name is not read as a marker.
[[noreturn]] void Recusa(const char16_t* molde, const QString& codigo, const QString& nome)
{
    throw ErroCobranca(QString::fromUtf16(molde).arg(codigo, nome));
}
} // namespace

bool SemRemessa(const RegraBanco&, TCobrancaBancaria&, QStringList&)
{
    return false;
}

bool SemRetorno(const RegraBanco&, TCobrancaBancaria&, const QStringList&)
{
    return false;
}

bool RecusaRemessa(const RegraBanco& regra, TCobrancaBancaria&, QStringList&)
{
    Recusa(
        u"Geração de arquivo remessa não está disponível para o banco %1 - %2", regra.Codigo(), regra.GetNomeBanco());
}

bool RecusaRetorno(const RegraBanco& regra, TCobrancaBancaria&, const QStringList&)
{
    Recusa(u"Processamento de arquivo retorno não está disponível para o banco %1 - %2", regra.Codigo(),
        regra.GetNomeBanco());
}

bool RecusaRemessaComo356(const RegraBanco&, TCobrancaBancaria&, QStringList&)
{
    Recusa(u"Geração de arquivo remessa não está disponível para o banco %1 - %2", u"356"_qs, u"Banco Real S.A."_qs);
}

bool RecusaRetornoComo356(const RegraBanco&, TCobrancaBancaria&, const QStringList&)
{
    Recusa(
        u"Processamento de arquivo retorno não está disponível para o banco %1 - %2", u"356"_qs, u"Banco Real S.A."_qs);
}

bool RecusaRetornoDitoRemessa(const RegraBanco& regra, TCobrancaBancaria&, const QStringList&)
{
    Recusa(u"Processamento de arquivo remessa não está disponível para o banco %1 - %2", regra.Codigo(),
        regra.GetNomeBanco());
}

} // namespace karvo::cobranca
