#include "platform/print/planilha.h"

#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include <functional>
#include <stdexcept>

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
    return static_cast<double>(dias) + d.time().msecsSinceStartOfDay() / 86400000.0;
}

namespace {

std::function<bool(const QString&)>& abridor()
{
    static std::function<bool(const QString&)> a = [](const QString& arquivo) {
        return QProcess::startDetached(QStringLiteral("xdg-open"), {QFileInfo(arquivo).absoluteFilePath()});
    };
    return a;
}

} // namespace

bool AbreNoDesktop(const QString& arquivo)
{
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

void GravaArquivoInteiro(const QString& caminho, const QByteArray& conteudo)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit())
        FalhaAoGravar(caminho, f.errorString());
}

} // namespace karvo
