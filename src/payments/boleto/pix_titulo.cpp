/*
 * Sends a title's PIX operations through one shared table of functions, so that the title code
 * needs no PIX code of its own. Each method passes its title to the matching entry. The methods
 * that return a TQrCodePIX give a reference to the title's own QRCodePix, valid as long as the
 * title lives.
 */
#include "payments/boleto/pix_titulo.h"

#include "payments/boleto/cobranca.h"
#include "payments/boleto/erro.h"

namespace karvo::cobranca {
namespace {
[[noreturn]] void PixIndisponivel()
{
    throw ErroCobranca(QStringLiteral("As operações PIX não estão disponíveis"));
}
} // namespace

OperacoesPixTitulo& operacoesPix()
{
    // Built on the first call and handed out by reference, so replacing a member changes it for
    // later callers too.
    static OperacoesPixTitulo ops{
        [](TTitulo&) { PixIndisponivel(); },
        [](TTitulo&) { PixIndisponivel(); },
        [](TTitulo&) { PixIndisponivel(); },
        [](TTitulo&) { PixIndisponivel(); },
        [](TTitulo&) -> std::shared_ptr<TConsultaImediata> { PixIndisponivel(); },
        [](const QString&) -> QImage { PixIndisponivel(); },
    };
    return ops;
}

TQrCodePIX& TTitulo::GerarCobrancaImediataPix()
{
    operacoesPix().GerarCobrancaImediataPix(*this);
    return QRCodePix;
}

TQrCodePIX& TTitulo::GerarCobrancaPix()
{
    operacoesPix().GerarCobrancaPix(*this);
    return QRCodePix;
}

TQrCodePIX& TTitulo::GerarLocationPix()
{
    operacoesPix().GerarLocationPix(*this);
    return QRCodePix;
}

TQrCodePIX& TTitulo::ConsultarLocation()
{
    operacoesPix().ConsultarLocation(*this);
    return QRCodePix;
}

std::shared_ptr<TConsultaImediata> TTitulo::ConsultarCobrancaImediataTXId()
{
    return operacoesPix().ConsultarCobrancaImediataTXId(*this);
}

} // namespace karvo::cobranca
