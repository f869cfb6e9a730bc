/*
 * Carries out the operations on locations, immediate charges and due-date charges. An operation
 * prepares the HTTP client, sets the body and path parameters it needs, and ends in Enviar, which
 * sends the request and sorts the answer: the expected status with readable JSON fills the
 * response object and gives true, anything else fills Problema and gives false. Bad arguments such
 * as a blank txid raise an exception instead. The request objects belong to the caller, who fills
 * them before the call.
 */
#include "payments/pix/endpoints.h"

#include "payments/pix/excecoes.h"
#include "payments/pix/provedor.h"
#include "payments/pix/texto.h"

namespace karvo::pix {

TPixEndPoint::TPixEndPoint(TProvedorPix* AOwner, const QString& endPoint)
    : psp_(AOwner)
    , endPoint_(endPoint)
{
    // Refusing a null provider here lets the other methods use `psp_` without testing it.
    if (!AOwner)
        throw EPixException(QStringLiteral("Componente PSP não atribuido"));
}

// Success needs the exact status in `esperado`: a 200 to a creation that expects 201 takes the
// error path. Problema is not touched on success, so callers clear it beforehand.
template <class Resposta> bool TPixEndPoint::Enviar(const QString& method, int esperado, Resposta& resposta)
{
    QByteArray corpo;
    int status = 0;
    bool ok = psp_->AcessarEndPoint(method, endPoint_, corpo, status);
    if (ok && status == esperado) {
        try {
            resposta.setAsJSON(CorpoComoUtf8(corpo));
            return true;
        } catch (const EPixException&) {
            // An answer that does not read is no success, whatever its status.
            resposta.Clear();
            Problema.Clear();
            Problema.status = status;
            Problema.title = QStringLiteral("Resposta inválida");
            Problema.detail = deUtf8(CorpoComoUtf8(corpo));
            return false;
        }
    }
    psp_->TratarRetornoComErro(status, corpo, Problema);
    return false;
}

// Hands the body to the provider's ConfigurarCorpo before storing it in the client. The operations
// call it after PrepararHTTP and before Enviar.
void TPixEndPoint::Corpo(const QString& method, std::string corpo)
{
    QByteArray b = QByteArray::fromStdString(corpo);
    psp_->ConfigurarCorpo(method, endPoint_, b);
    psp_->Http().Document = b;
    psp_->Http().MimeType = QStringLiteral("application/json");
}

// Returns the trimmed txid, which callers must use in the path instead of their argument. They
// call it first, so a blank one throws before anything is cleared or sent.
QString TPixEndPoint::TxIdValido(const QString& txid)
{
    QString t = txid.trimmed();
    if (t.isEmpty())
        throw EPixException(QStringLiteral("Parâmetros %1 inválido ou não informado").arg(QStringLiteral("txid")));
    return t;
}

// ---- locations

TPixEndPointLoc::TPixEndPointLoc(TProvedorPix* AOwner)
    : TPixEndPoint(AOwner, QStringLiteral("/loc"))
{
}

void TPixEndPointLoc::Clear()
{
    TPixEndPoint::Clear();
    LocSolicitada.Clear();
    LocCompleta.Clear();
    CopiaECola.clear();
}

bool TPixEndPointLoc::CriarLocation(const QString& TxId)
{
    PSP().Log(2, QStringLiteral("CriarLocation( ") + TxId + u" )");
    // The body is taken from LocSolicitada now because Clear below empties it; a second call needs
    // it filled again.
    QString corpo = QString::fromStdString(LocSolicitada.AsJSON()).trimmed();
    // Works on a copy, leaving `corpo` intact. If nothing remains without the braces, as with
    // "{}", the default body is sent.
    if (QString(corpo).remove(u'{').remove(u'}').trimmed().isEmpty())
        corpo = QStringLiteral(R"({"tipoCob" : "cob"})");
    PSP().PrepararHTTP();
    Corpo(QStringLiteral("POST"), utf8(corpo));
    Clear();
    if (!Enviar(QStringLiteral("POST"), 201, LocCompleta))
        return false;
    TPixLoc* componente = PSP().ComponentePix();
    if (CopiaECola.isEmpty() && componente && !LocCompleta.location.isEmpty() && !componente->Recebedor.Nome().isEmpty()
        && !componente->Recebedor.Cidade().isEmpty()) {
        // The location already exists at the bank by now, so a code that cannot be built leaves
        // CopiaECola empty and the result stays true.
        try {
            CopiaECola = componente->GerarQRCodeDinamico(LocCompleta.location);
        } catch (const EPixException&) {
            CopiaECola.clear();
        }
    }
    return true;
}

bool TPixEndPointLoc::ConsultarLocation(const QString& idLocation)
{
    // An empty id sends nothing and leaves the earlier results and Problema as they were.
    if (idLocation.isEmpty())
        return false;
    PSP().Log(2, QStringLiteral("ConsultarLocation( ") + idLocation + u" )");
    Clear();
    PSP().PrepararHTTP();
    PSP().URLPathParams() << idLocation;
    return Enviar(QStringLiteral("GET"), 200, LocCompleta);
}

// ---- immediate charges

TPixEndPointCob::TPixEndPointCob(TProvedorPix* AOwner)
    : TPixEndPoint(AOwner, QStringLiteral("/cob"))
{
}

// Empties the request along with the answers, which is why the operations below clear single
// members instead of calling this.
void TPixEndPointCob::Clear()
{
    TPixEndPoint::Clear();
    CobSolicitada.Clear();
    CobGerada.Clear();
    CobCompleta.Clear();
}

// CobSolicitada is kept, so the same request can be sent again after a failure.
bool TPixEndPointCob::CriarCobrancaImediata(const QString& TxId)
{
    QString txid = TxIdValido(TxId);
    PSP().Log(2, QStringLiteral("CriarCobrancaImediata( ") + txid + u" )");
    Problema.Clear();
    CobGerada.Clear();
    PSP().PrepararHTTP();
    Corpo(QStringLiteral("PUT"), CobSolicitada.AsJSON());
    PSP().URLPathParams() << txid;
    return Enviar(QStringLiteral("PUT"), 201, CobGerada);
}

bool TPixEndPointCob::ConsultarCobrancaImediata(const QString& TxId, int Revisao)
{
    QString txid = TxIdValido(TxId);
    PSP().Log(2, QStringLiteral("ConsultarCobrancaImediata( %1, %2 )").arg(txid).arg(Revisao));
    // The request stays: a caller may query first and then create with what it filled.
    Problema.Clear();
    CobCompleta.Clear();
    PSP().PrepararHTTP();
    PSP().URLPathParams() << txid;
    // Revision 0 stands for "none given" and leaves the parameter out of the query.
    if (Revisao != 0)
        PSP().URLQueryParams().setValue(QStringLiteral("revisao"), QString::number(Revisao));
    return Enviar(QStringLiteral("GET"), 200, CobCompleta);
}

// ---- due-date charges

TPixEndPointCobV::TPixEndPointCobV(TProvedorPix* AOwner)
    : TPixEndPoint(AOwner, QStringLiteral("/cobv"))
{
}

void TPixEndPointCobV::Clear()
{
    TPixEndPoint::Clear();
    CobVSolicitada.Clear();
    CobVGerada.Clear();
    CobVRevisada.Clear();
}

bool TPixEndPointCobV::CriarCobranca(const QString& TxId)
{
    QString txid = TxIdValido(TxId);
    PSP().Log(2, QStringLiteral("CriarCobranca( ") + txid + u" )");
    Problema.Clear();
    CobVGerada.Clear();
    PSP().PrepararHTTP();
    Corpo(QStringLiteral("PUT"), CobVSolicitada.AsJSON());
    PSP().URLPathParams() << txid;
    return Enviar(QStringLiteral("PUT"), 201, CobVGerada);
}

// Sends CobVRevisada but stores the answer in CobVGerada, the same object CriarCobranca fills. It
// is cleared before sending, so a failed revision also loses the earlier answer.
bool TPixEndPointCobV::RevisarCobranca(const QString& TxId)
{
    QString txid = TxIdValido(TxId);
    PSP().Log(2, QStringLiteral("RevisarCobranca( ") + txid + u" )");
    Problema.Clear();
    CobVGerada.Clear();
    PSP().PrepararHTTP();
    Corpo(QStringLiteral("PATCH"), CobVRevisada.AsJSON());
    PSP().URLPathParams() << txid;
    return Enviar(QStringLiteral("PATCH"), 200, CobVGerada);
}

} // namespace karvo::pix
