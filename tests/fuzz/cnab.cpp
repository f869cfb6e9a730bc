// Return files of the banks that read them: through the file, as the clerk opens one (the bank then comes
// from the file's header), or straight into one bank's reader (the bank chosen by the first byte).

#include "alvos.h"
#include "contrato.h"

#include "payments/banks/regra.h"
#include "payments/boleto/cobranca.h"
#include "payments/cnab/ansi.h"

#include <array>

namespace karvo::fuzz {

namespace {

using namespace karvo::cobranca;

constexpr std::array kLeitores{u"TBanco341", u"TBanco653", u"TBanco104"};

int Retorno(const char* alvo, const std::uint8_t* dados, std::size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    const std::uint8_t modo = dados[0];
    const QByteArray conteudo = Bytes(dados + 1, tamanho - 1);
    TCobrancaBancaria f;
    bool lido = false;
    bool respondeu = false;
    if (modo < 0x80) {
        f.NomeArquivo = ArquivoCom(conteudo, "retorno.ret");
        respondeu = Cumpre(alvo, [&] { lido = f.LerRetorno(); });
    } else {
        const RegraBanco* regra = BuscaRegra(QString::fromUtf16(kLeitores[modo % kLeitores.size()]));
        Exige(regra && regra->LerRetorno, alvo, QStringLiteral("banco leitor sem regra"));
        QStringList linhas = LinhasDoArquivo(conteudo);
        while (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        f.NomeArquivo = QStringLiteral("retorno.ret");
        respondeu = Cumpre(alvo, [&] { lido = regra->LerRetorno(*regra, f, linhas); });
    }
    // A refused return is read all or nothing: the titles before the bad record are not kept either.
    if (!respondeu || !lido)
        Exige(f.Titulos.Count() == 0, alvo,
            QStringLiteral("retorno recusado deixou %1 títulos lidos").arg(f.Titulos.Count()));
    if (lido)
        Cumpre(alvo, [&] { f.GerarRelatorio(); });
    return 0;
}

} // namespace

int FuzzRetornoCnab400(const std::uint8_t* dados, std::size_t tamanho)
{
    return Retorno("retorno_cnab400", dados, tamanho);
}

int FuzzRetornoCnab240(const std::uint8_t* dados, std::size_t tamanho)
{
    return Retorno("retorno_cnab240", dados, tamanho);
}

} // namespace karvo::fuzz
