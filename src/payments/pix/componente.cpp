/*
 * Links the PIX component to its provider, produces static and dynamic codes and writes the log. A
 * request for a code is logged, its receiver data (and the key, for a static code) are checked,
 * and the finished text is logged and returned. Failed checks go through Falhar, which logs the
 * message and throws. Component and provider point at each other without owning one another, so
 * whatever changes the link has to keep both sides in step.
 */
#include "payments/pix/componente.h"

#include "payments/pix/brcode.h"
#include "payments/pix/chave.h"
#include "payments/pix/excecoes.h"
#include "payments/pix/provedor.h"
#include "platform/net/http.h"

#include <QDateTime>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karvo::pix {
namespace {

// The amount as a plain number with a point: 10.5, 7, 0.25.
QString ValorComPonto(Money valor)
{
    QString s = QString::fromStdString(valor.toPlain(4));
    // The point stops the loop, so zeros of the whole part survive: "10.0000" becomes "10." and
    // then "10".
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

} // namespace

TPixLoc::TPixLoc() = default;

TPixLoc::~TPixLoc()
{
    // Clears the provider's pointer back to this component, which would otherwise dangle. The
    // provider itself is not deleted.
    if (psp_)
        psp_->componente_ = nullptr;
}

void TPixLoc::setPSP(TProvedorPix* provedor)
{
    if (provedor == psp_)
        return;
    // Logged before `psp_` changes, so this line is still masked by the previous provider, if
    // there was one.
    Log(provedor
            ? QStringLiteral("Atribuindo PSP: ") + provedor->ClassName() + QStringLiteral(", Nome: ") + provedor->Name
            : QStringLiteral("Atribuindo PSP: Nil"));
    if (psp_)
        psp_->componente_ = nullptr;
    // Set before setComponentePix runs: should that call come back here with the same provider,
    // the test at the top ends it.
    psp_ = provedor;
    if (provedor)
        provedor->setComponentePix(this);
}

void TPixLoc::Log(const QString& linha)
{
    if (NivelLog >= 1)
        RegistrarLog(linha, 1);
}

// Masks the line, offers it to the callback and then appends it to the file. The callback comes
// before the level test, so it also receives lines too detailed for the file. Failure to open the
// file drops the line silently, so logging does not stop a charge.
void TPixLoc::RegistrarLog(const QString& ALinha, int aNivelLog)
{
    // The one place where secrets leave a line: every line of component and provider passes here.
    QString linha = psp_ ? psp_->Mascarar(ALinha) : MascararLinha(ALinha, {Proxy.Pass.toStdString()});
    bool tratado = false;
    if (QuandoGravarLog)
        QuandoGravarLog(linha, tratado);
    if (tratado || aNivelLog > NivelLog || ArqLOG.isEmpty())
        return;
    // Created readable by the user alone: the log tells of charges, keys and the bank's answers.
    const int fd = ::open(QFile::encodeName(ArqLOG).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // A log left readable by others (an earlier version made it so, with lines written unmasked) becomes
    // the user's alone as well.
    struct stat st { };
    // Touches only a regular file that belongs to the current user. The mask keeps the owner's
    // bits and drops the others: 0644 becomes 0600.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::fchmod(fd, st.st_mode & 0700);
    QFile arquivo;
    // With AutoCloseHandle the QFile closes `fd` when it goes out of scope; if the open fails, it
    // has to be closed by hand.
    if (!arquivo.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    QString texto = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz")) + u" - " + linha
        + QStringLiteral("\r\n");
    // Characters outside Latin-1 do not survive this conversion.
    arquivo.write(texto.toLatin1());
}

void TPixLoc::Falhar(const QString& mensagem)
{
    EPixException e(mensagem);
    Log(e.ClassName() + QStringLiteral(": ") + mensagem);
    throw e;
}

QString TPixLoc::ErrosDoRecebedor() const
{
    QString erros;
    if (Recebedor.Nome().isEmpty())
        erros += QStringLiteral("Nome do Recebedor não informado\r\n");
    if (Recebedor.Cidade().isEmpty())
        erros += QStringLiteral("Cidade do Recebedor não informada\r\n");
    return erros;
}

QString TPixLoc::GerarQRCodeEstatico(Money Valor, const QString& infoAdicional, const QString& TxId)
{
    // Falhar does not return, so `psp_` is not null below.
    if (!psp_)
        Falhar(QStringLiteral("Componente PSP não atribuido"));
    return GerarQRCodeEstatico(psp_->ChavePIX(), Valor, infoAdicional, TxId);
}

QString TPixLoc::GerarQRCodeEstatico(
    const QString& ChavePix, Money Valor, const QString& infoAdicional, const QString& TxId)
{
    Log(QStringLiteral("GerarQRCodeEstatico( ") + ValorComPonto(Valor) + u", " + ChavePix + u", " + infoAdicional
        + u", " + TxId + u" )");
    QString erros = ErrosDoRecebedor();
    if (ChavePix.trimmed().isEmpty())
        erros += QStringLiteral("Chave Pix não informada\r\n");
    if (DetectarTipoChave(ChavePix) == tchNenhuma)
        erros += QStringLiteral("Chave Pix inválida\r\n");
    // Receiver and key errors are gathered first, so the caller gets them in one exception.
    if (!erros.isEmpty())
        Falhar(erros);
    TPixQRCodeEstatico qr{
        Recebedor.Nome(), Recebedor.Cidade(), Recebedor.CEP(), ChavePix.trimmed(), Valor, infoAdicional, TxId};
    QString codigo = qr.QRCode();
    Log(QStringLiteral("   ") + codigo);
    return codigo;
}

QString TPixLoc::GerarQRCodeDinamico(const QString& Location, const QString& TxID, Money Valor)
{
    QString linha = QStringLiteral("GerarQRCodeDinamico( ") + Location;
    if (!TxID.isEmpty())
        linha += u", " + TxID;
    if (Valor > Money())
        linha += u", " + ValorComPonto(Valor);
    Log(linha + u" )");
    if (QString erros = ErrosDoRecebedor(); !erros.isEmpty())
        Falhar(erros);
    // Filled by position, and the order differs from the static struct: the amount comes last
    // here. Swapping two of the strings would still compile.
    TPixQRCodeDinamico qr{Recebedor.Nome(), Recebedor.Cidade(), Recebedor.CEP(), Location, TxID, Valor};
    QString codigo = qr.QRCode();
    Log(QStringLiteral("   ") + codigo);
    return codigo;
}

} // namespace karvo::pix
