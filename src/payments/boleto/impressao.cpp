// The printed boleto: a title is filled into a new layout, which is then shown, printed, written to a
// PDF or painted into an image.
#include "payments/boleto/impressao.h"

#include "payments/boleto/erro.h"
#include "payments/boleto/layout/preenchimento.h"
#include "payments/boleto/relogio.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace karvo::cobranca {
namespace {

std::unique_ptr<FormularioBoleto> FormularioPreenchido(TTitulo& t, TipoFormulario tipo)
{
    auto f = std::make_unique<FormularioBoleto>(tipo);
    PreencheBoleto(*f, t);
    return f;
}

// Without a file name character that Windows refuses, so a name is valid wherever it is copied.
QString SemCaracteresProibidos(const QString& s)
{
    QString r;
    for (QChar c : s)
        if (c.unicode() >= 32 && !QStringView(u"\\/:*?\"<>|").contains(c))
            r += c;
    return r;
}

void SelecionaImpressoraPDF(QPrinter& impressora)
{
    const QStringList nomes = QPrinterInfo::availablePrinterNames();
    for (const QString& n : nomes)
        if (n.toUpper().contains(u"PDF")) {
            if (impressora.printerName() != n)
                impressora.setPrinterName(n);
            return;
        }
}

} // namespace

std::function<void(TReport&)>& VisualizadorDeBoleto()
{
    static std::function<void(TReport&)> visualiza = [](TReport& r) {
        QPrinter impressora(QPrinter::HighResolution);
        QPrintPreviewDialog dialogo(&impressora);
        dialogo.setWindowTitle(r.title);
        QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, [&r](QPrinter* p) { r.print(*p); });
        dialogo.exec();
    };
    return visualiza;
}

QString PastaTemporariaPrivada()
{
    // The system's temporary folder is shared by every user; the boletos go to a folder only the
    // user can enter.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString pasta = QDir(base).filePath(u"karvo-boletos-"_qs + QString::number(getuid()));
    QDir().mkpath(pasta);
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QFileInfo info(pasta);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != getuid()
        || (info.permissions()
            & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                | QFileDevice::ExeGroup | QFileDevice::ExeOther)))
        throw ErroCobranca(QStringLiteral("A pasta temporária %1 não é privada do usuário").arg(pasta));
    return pasta + u'/';
}

QString NomeDoPdf(const TTitulo& t)
{
    QString digitos;
    for (QChar c : Agora().toString(u"dd/MM/yyyy HH:mm:ss"))
        if (c.isDigit())
            digitos += c;
    return u"Tit" + SemCaracteresProibidos(t.NossoNumero) + SemCaracteresProibidos(t.NumeroDocumento) + digitos
        + u".pdf";
}

void GravaPdfDoBoleto(TTitulo& t, const QString& caminho)
{
    auto f = FormularioPreenchido(t, FormularioDoTitulo(t));
    f->relatorio().prepare();
    f->relatorio().exportPdf(caminho);
}

void TTitulo::Visualizar()
{
    auto f = FormularioPreenchido(*this, FormularioDoTitulo(*this));
    f->relatorio().prepare();
    VisualizadorDeBoleto()(f->relatorio());
}

void TTitulo::Imprimir()
{
    auto f = FormularioPreenchido(*this, FormularioDoTitulo(*this));
    f->relatorio().prepare();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(f->relatorio().title);
    f->relatorio().print(impressora);
}

QString TTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao)
{
    const QString caminho = PastaTemporariaPrivada() + NomeDoPdf(*this);
    auto f = FormularioPreenchido(*this, FormularioDoTitulo(*this));
    const QString instrucoes = (*f)[u"txtInstrucoes"_qs].text;
    MensagemInstrucao = instrucoes.isEmpty() ? QStringList() : instrucoes.split(u'\n');
    QPrinter impressora(QPrinter::HighResolution);
    if (OrigemGeracao != u"A")
        SelecionaImpressoraPDF(impressora);
    TReport& r = f->relatorio();
    r.prepare();
    r.exportPdf(caminho);
    if (Operacao.startsWith(u'I')) {
        impressora.setDocName(r.title);
        r.print(impressora);
    } else if (Operacao.startsWith(u'V')) {
        VisualizadorDeBoleto()(r);
    }
    return caminho;
}

QImage TTitulo::ImagemBoleto()
{
    auto f = FormularioPreenchido(*this, TipoFormulario::Boleto);
    f->relatorio().prepare();
    return f->relatorio().pageImage(0, 1.0).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage TTitulo::ImagemFichaCompensacao()
{
    auto f = FormularioPreenchido(*this, TipoFormulario::Boleto);
    TReport& r = f->relatorio();
    r.prepare();
    // The stub is cut where it was laid out: it moves with the parts above it, onto the second page
    // when they fill the first (the registration stub does, with or without the delivery receipt).
    int folha = 0;
    qreal topo = 720;
    for (int i = 0; i < r.pageCount(); ++i)
        for (const auto& b : r.pages()[static_cast<std::size_t>(i)].bands)
            if (b.name == kBandaCompensacao) {
                folha = i;
                topo = b.top;
            }
    const QImage pagina = r.pageImage(folha, 1.0).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // The cut has the size of the fixed one: the page's width and 719 rows less than its height, the
    // 727 columns from 35 on widened to the page's width.
    const int W = pagina.width(), H = pagina.height();
    QImage ficha(W, H - 719, QImage::Format_RGB32);
    ficha.fill(Qt::white);
    QPainter p(&ficha);
    const int y = std::clamp(qRound(topo) - 1, 0, H - 1);
    p.drawImage(QRect(0, 0, W, H - 719), pagina, QRect(35, y, 727, std::min(H - 720, H - y)));
    p.end();
    return ficha.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

} // namespace karvo::cobranca
