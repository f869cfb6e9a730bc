// `./run print`: the transit guides and sanitary certificates of the demo shipment, printed through the
// loaded module as the ERP prints them, to a text, PDF or ESC/P file.
#include "certificates/exportacoes.h"
#include "host/certificados/preparo.h"
#include "host/commands.h"
#include "host/modulo_carregado.h"
#include "host/servidor.h"
#include "host/sessao.h"
#include "platform/forms/dialogs.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimeZone>
#include <cstdio>

namespace karvo::host {
namespace {

// The print export of that name, or null.
const certificados::Exportacao* ExportacaoDeNome(const QString& nome)
{
    // The match is exact and case-sensitive. The result points into the export table itself, so
    // the caller must not free it.
    for (const certificados::Exportacao& e : certificados::kExportacoes)
        if (nome == QLatin1String(e.nome))
            return &e;
    return nullptr;
}

int Grava(const TRDprint& rd, const QString& arquivo)
{
    // The suffix alone picks the format, compared in lower case, so `OUT.PDF` is written as a PDF.
    // Imprime has already limited it to txt, pdf and prn.
    const QString extensao = QFileInfo(arquivo).suffix().toLower();
    if (extensao == QLatin1String("pdf")) {
        QString erro;
        if (!rd.GravaPdf(arquivo, &erro)) {
            std::fprintf(stderr, "%s\n", qPrintable(erro));
            return 1;
        }
        return 0;
    }
    // Opened without text mode so that the ESC/P bytes reach the file unchanged. An existing file
    // is replaced.
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(arquivo), qPrintable(f.errorString()));
        return 1;
    }
    f.write(extensao == QLatin1String("prn") ? rd.ComoEscP() : rd.ComoTexto().toUtf8());
    return 0;
}

QString Opcao(const QStringList& argumentos, const QString& nome, const QString& padrao)
{
    // The value is the argument after the first occurrence of the name: `--documento 7` gives "7".
    // An absent name, or one that ends the list with no value, gives the default.
    const qsizetype i = argumentos.indexOf(nome);
    return i >= 0 && i + 1 < argumentos.size() ? argumentos.at(i + 1) : padrao;
}

// Fills the certificate form from the loading list, opens the job, prints and writes the file.
int ImprimeCertificado(
    const ModuloCarregado& modulo, const QString& exportacao, const QString& arquivo, qint64 romaneio, int documento)
{
    using Exporta = void (*)(TF_CertificadoInspecao**);
    // The cast fixes the signature by hand, and the compiler cannot check it against the module.
    // It holds only for exports not marked `avulsa`, which is how Imprime chooses between this
    // function and ImprimeAvulso.
    auto exporta = reinterpret_cast<Exporta>(modulo.Export(exportacao.toLatin1().constData()));
    FormularioCertificado formulario(
        PedidosDoRomaneio(romaneio, QStringLiteral("Data_Base")), 1, QStringLiteral("Data_Base"));
    // Runs before the assignments below, so that the values given here are the ones in the form
    // when the export prints.
    formulario.Prepara();
    TF_CertificadoInspecao& f = formulario.form;
    f.NumeroDocumento = documento;
    // An export with "guia" anywhere in its name, in any case, prints as document type 0; any
    // other as type 1.
    f.rgTipoDocumento = exportacao.contains(QLatin1String("guia"), Qt::CaseInsensitive) ? 0 : 1;
    f.edVias = {QStringLiteral("3"), 3};
    f.edGrau1 = QStringLiteral("2");
    f.edHoraLacre = EncodeTime(17, 40, 0);
    f.Memo1.Text = QStringLiteral("CARGA LACRADA NA PLATAFORMA DE EXPEDICAO.");

    // Refers to one of the form's two printers, so it is valid only while `formulario` lives; the
    // file is therefore written before this function returns.
    TRDprint& rd = formulario.PreparaPagina(exportacao);
    // Both printers are opened before the export call and closed after it, although only the one
    // chosen above is written to the file.
    formulario.rd1.Abrir();
    formulario.rd2.Abrir();
    // The export takes the address of a form pointer, not the form, so a named pointer variable is
    // needed. The form still belongs to `formulario`.
    TF_CertificadoInspecao* variavel = &f;
    exporta(&variavel);
    formulario.rd1.Fechar();
    formulario.rd2.Fechar();
    return Grava(rd, arquivo);
}

int ImprimeAvulso(const ModuloCarregado& modulo, const QString& exportacao, const QString& arquivo)
{
    using Exporta = void (*)(TF_CertificadoInspecaoAvulsa**);
    auto exporta = reinterpret_cast<Exporta>(modulo.Export(exportacao.toLatin1().constData()));
    FormularioAvulso formulario(1, QStringLiteral("Data_Base"));
    // Two sample lines, together 1206.3 + 498.8 = 1705.1 in weight and 12 + 20 = 32 volumes.
    formulario.AdicionaProduto(70001, 1206.3, 12, QStringLiteral("PECA"));
    formulario.AdicionaProduto(70004, 498.8, 20, QStringLiteral("CAIXA"));
    formulario.Prepara();
    TF_CertificadoInspecaoAvulsa& f = formulario.form;
    f.Edit2 = QStringLiteral("SUPERMERCADOS BOA COMPRA LTDA");
    f.Edit3 = QStringLiteral("PLACA: QTR4B21");
    f.Edit4 = QStringLiteral("GOIÂNIA - GO");
    f.Edit5 = QStringLiteral("17:40:00");
    f.Edit6 = QStringLiteral("0048213");
    f.Edit8 = QStringLiteral("45010");
    f.Edit12 = QStringLiteral("MINEIROS - GO");
    f.Edit13 = QStringLiteral("FRIGORIFICO SERRA DO CAIAPO LTDA");
    f.Edit14 = QStringLiteral("S.I.F. 4271");
    f.Edit15 = QStringLiteral("FRIGORIFICO SERRA DO CAIAPO LTDA");
    f.Memo1.Text = QStringLiteral("PRODUTO MANTIDO SOB REFRIGERACAO.");
    // This form has a single printer, so there is no page to choose: the job opened here is the
    // one closed and written below.
    formulario.rd1.Abrir();
    TF_CertificadoInspecaoAvulsa* variavel = &f;
    exporta(&variavel);
    formulario.rd1.Fechar();
    return Grava(formulario.rd1, arquivo);
}

int Imprime(const QStringList& argumentos)
{
    // A leading option counts as no export, so `./run print --romaneio 5` also lists the names.
    // Neither the listing nor the argument checks below start the server.
    if (argumentos.isEmpty() || argumentos.first().startsWith(QLatin1Char('-'))) {
        for (const certificados::Exportacao& e : certificados::kExportacoes)
            std::printf("%s\n", e.nome);
        return 0;
    }
    // value() yields an empty string for a missing argument, so a lone export name falls through
    // to the usage message instead of reading past the list.
    const QString exportacao = argumentos.value(0);
    const QString arquivo = argumentos.value(1);
    const certificados::Exportacao* escolhida = ExportacaoDeNome(exportacao);
    if (!escolhida) {
        std::fprintf(stderr, "unknown print export '%s'; ./run print lists them\n", qPrintable(exportacao));
        return 2;
    }
    const QString extensao = QFileInfo(arquivo).suffix().toLower();
    if (arquivo.isEmpty() || !QStringList{"txt", "pdf", "prn"}.contains(extensao)) {
        std::fputs("usage: ./run print EXPORT FILE.txt|FILE.pdf|FILE.prn\n", stderr);
        return 2;
    }
    // Text that is not a number converts to 0 here, not to the default, which applies only when
    // the option has no value.
    const qint64 romaneio = Opcao(argumentos, QStringLiteral("--romaneio"), QStringLiteral("80001")).toLongLong();
    const int documento = Opcao(argumentos, QStringLiteral("--documento"), QStringLiteral("1")).toInt();

    Servidor servidor = Servidor::DasConfiguracoes(QStringLiteral(KARVO_SOURCE_DIR));
    // Stops the server on each way out from here on, including an exception from Prepara or from
    // opening the session. Declared after `servidor`, it is destroyed first and its reference
    // stays valid.
    struct Encerra {
        Servidor& s;
        ~Encerra() { s.Encerra(); }
    } encerra{servidor};
    bool novas = false;
    const Credenciais credenciais = servidor.Prepara(novas);
    DadosDaSessao dados;
    dados.host = servidor.host();
    dados.porta = servidor.porta();
    dados.banco = servidor.banco();
    dados.usuario = QStringLiteral("ana");
    dados.senha = credenciais.logins.value(dados.usuario);
    dados.senhaPapel = qEnvironmentVariable("KARVO_ROLE_PASSWORD", credenciais.senhaPapel);
    qputenv("KARVO_DB_DRIVER", "KARVO_ORA");
    // The environment carries the role password to code that does not receive `dados`. A value set
    // by the user is kept, and it is the same one `dados` took above.
    if (qEnvironmentVariableIsEmpty("KARVO_ROLE_PASSWORD"))
        qputenv("KARVO_ROLE_PASSWORD", dados.senhaPapel.toUtf8());
    if (qEnvironmentVariableIsEmpty("PGTZ"))
        qputenv("PGTZ", QTimeZone::systemTimeZoneId());

    // Nobody is at the screen: a message box is written out and answered with its first button.
    forms::SetDialogHook([](const forms::DialogRequest& pedido) -> std::optional<QVariant> {
        std::fprintf(stderr, "%s\n", qPrintable(pedido.text));
        return QVariant(1);
    });

    int resultado = 0;
    {
        // The inner block ends the module first and the session handle after it, in reverse order
        // of declaration. Qt requires that no handle to "erp" remains when removeDatabase is
        // called below.
        QSqlDatabase sessao = AbreSessaoDoErp(dados, QStringLiteral("erp"));
        GravaLinhasDeSessao(sessao, dados);
        ModuloCarregado modulo(ArquivoDoModulo());
        modulo.DBSync(sessao);
        try {
            // The table's flag selects the form class, which must agree with the type the export
            // expects behind its pointer.
            resultado = escolhida->avulsa ? ImprimeAvulso(modulo, exportacao, arquivo)
                                          : ImprimeCertificado(modulo, exportacao, arquivo, romaneio, documento);
        } catch (const std::exception& e) {
            const QString texto = QString::fromUtf8(e.what());
            // An exception with an empty message prints nothing but still ends with exit code 1.
            if (!texto.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(texto));
            resultado = 1;
        }
        // Placed after the catch, so it also runs when a print throws a standard exception, while
        // the session is still open.
        modulo.LibExit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("erp"));
    return resultado;
}

Registra registro{{QStringLiteral("print"),
    QStringLiteral("print [EXPORT FILE.txt|.pdf|.prn] [--romaneio N] [--documento N]  lists the print exports, or "
                   "prints the demo shipment through one"),
    Imprime}};

} // namespace
} // namespace karvo::host
