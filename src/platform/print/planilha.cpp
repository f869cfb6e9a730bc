/*
 * Chooses the workbook writer for a format and provides the helpers around it: date serials,
 * opening a file on the desktop and replacing a file on disk. A file is written to a temporary in
 * the target's directory, takes over the mode of the file it replaces, and is renamed only after
 * all content is flushed. Failures after the temporary exists remove it and then throw through the
 * common error function. The opener is the one piece of shared state, and no lock guards it.
 */
#include "platform/print/planilha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karvo {

std::unique_ptr<Planilha> CriaXlsx(const QString& caminho, const QString& folha);
std::unique_ptr<Planilha> CriaXls(const QString& caminho, const QString& folha);

std::unique_ptr<Planilha> Planilha::Cria(Formato formato, const QString& caminho, const QString& folha)
{
    return formato == Formato::Xlsx ? CriaXlsx(caminho, folha) : CriaXls(caminho, folha);
}

double SerialPlanilha(const QDateTime& d)
{
    static const QDate base(1899, 12, 30);
    const qint64 dias = base.daysTo(d.date());
    // The whole part counts days and the fraction is the time of day: noon on 01/01/1900 gives
    // 2.5. Date and time are used as they stand in the value, without converting the time zone.
    return static_cast<double>(dias) + d.time().msecsSinceStartOfDay() / 86400000.0;
}

namespace {

std::function<bool(const QString&)>& abridor()
{
    // A function-local static is built on first use, so the opener can be replaced at any point.
    // The default returns true once xdg-open has started, whether or not it manages to open the
    // file. The absolute path keeps a name with a leading dash from being read as an option.
    static std::function<bool(const QString&)> a = [](const QString& arquivo) {
        return QProcess::startDetached(QStringLiteral("xdg-open"), {QFileInfo(arquivo).absoluteFilePath()});
    };
    return a;
}

} // namespace

bool AbreNoDesktop(const QString& arquivo)
{
    // Setting an empty function disables opening: the result is false rather than an exception
    // from calling it.
    return abridor() && abridor()(arquivo);
}

void SetAbridorDesktop(std::function<bool(const QString&)> a)
{
    abridor() = std::move(a);
}

void FalhaAoGravar(const QString& caminho, const QString& motivo)
{
    throw std::runtime_error(
        QString(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") + motivo)
            .toStdString());
}

void ModoDoArquivoSubstituido(const QByteArray& destino, int fd)
{
    struct stat st { };
    // lstat looks at the name itself, so a link there is not a regular file and the temporary
    // keeps its 0600 mode.
    if (::lstat(destino.constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(fd, st.st_mode & 07777);
}

void GravaArquivoInteiro(const QString& caminho, const QByteArray& conteudo)
{
    // Written beside the target under a fresh name, created exclusively, and renamed over it: a link at
    // the target's name is replaced like any file, never followed to a file elsewhere.
    const QFileInfo fi(caminho);
    const QByteArray destino = QFile::encodeName(caminho);
    QByteArray temp;
    int fd = -1;
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        // The temporary shares the target's directory because rename does not work across file
        // systems.
        temp = QFile::encodeName(QDir(fi.absolutePath())
                                     .filePath(QStringLiteral(".%1.%2")
                                                   .arg(fi.fileName())
                                                   .arg(QRandomGenerator::system()->generate(), 8, 16, QChar(u'0'))));
        // A new workbook is the user's alone, as is every file the module writes.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // Only a name collision is worth another try. Other errors stop at once, with errno still
        // set for the message.
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        FalhaAoGravar(caminho, QString::fromLocal8Bit(std::strerror(errno)));
    ModoDoArquivoSubstituido(destino, fd);
    QFile f;
    // QFile takes over the descriptor only if this succeeds; otherwise it has to be closed here.
    if (!f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(temp.constData());
        FalhaAoGravar(caminho, f.errorString());
    }
    // The flush brings out errors such as a full disk while the old file is still in place.
    if (f.write(conteudo) != conteudo.size() || !f.flush()) {
        const QString motivo = f.errorString();
        f.close();
        ::unlink(temp.constData());
        FalhaAoGravar(caminho, motivo);
    }
    f.close();
    if (::rename(temp.constData(), destino.constData()) != 0) {
        // Saved before unlink, which may change errno.
        const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(temp.constData());
        FalhaAoGravar(caminho, motivo);
    }
}

} // namespace karvo
