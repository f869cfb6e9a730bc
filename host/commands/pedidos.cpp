// The default subcommand: plays the ERP on the demo plant and opens the order list.
#include "host/commands.h"
#include "host/modulo_carregado.h"
#include "host/services/demonstracao.h"
#include "host/servidor.h"
#include "host/sessao.h"
#include "payments/card/ajustes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimeZone>
#include <QtSql/QSqlDatabase>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <utility>

namespace karvo::host {
namespace {

struct AoSair {
    std::function<void()> acao;
    ~AoSair() { acao(); }
};

// Ctrl+C and a plain kill end the session's event loops instead of the process, so that the module is
// released and the server this run started is stopped.
int tuboDeSinais[2] = {-1, -1};
bool interrompido = false;

void AoSinal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto escrito = ::write(tuboDeSinais[1], &c, 1);
}

class Interrupcao {
public:
    Interrupcao()
    {
        if (::pipe2(tuboDeSinais, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        notificador_ = std::make_unique<QSocketNotifier>(tuboDeSinais[0], QSocketNotifier::Read);
        QObject::connect(notificador_.get(), &QSocketNotifier::activated, [] {
            char c;
            while (::read(tuboDeSinais[0], &c, 1) > 0) { }
            interrompido = true;
            QCoreApplication::exit(130);
        });
        struct sigaction acao = {};
        acao.sa_handler = AoSinal;
        sigemptyset(&acao.sa_mask);
        ::sigaction(SIGINT, &acao, &anteriorInt_);
        ::sigaction(SIGTERM, &acao, &anteriorTerm_);
    }
    ~Interrupcao()
    {
        ::sigaction(SIGINT, &anteriorInt_, nullptr);
        ::sigaction(SIGTERM, &anteriorTerm_, nullptr);
        notificador_.reset();
        for (int& fd : tuboDeSinais)
            if (fd >= 0)
                ::close(std::exchange(fd, -1));
    }

private:
    std::unique_ptr<QSocketNotifier> notificador_;
    struct sigaction anteriorInt_ = {}, anteriorTerm_ = {};
};

QString Opcao(const QStringList& argumentos, const QString& nome, const QString& padrao)
{
    const qsizetype i = argumentos.indexOf(nome);
    return i >= 0 && i + 1 < argumentos.size() ? argumentos.at(i + 1) : padrao;
}

void ImprimeCredenciais(const Servidor& servidor, const Credenciais& credenciais)
{
    std::printf(
        "Demo logins of database %s (shown only now; kept in var/ for later runs):\n", qPrintable(servidor.banco()));
    for (auto it = credenciais.logins.cbegin(); it != credenciais.logins.cend(); ++it)
        std::printf("  %-8s %s\n", qPrintable(it.key()), qPrintable(it.value()));
    std::fflush(stdout);
}

int AbreDigitacaoPedido(const QStringList& argumentos)
{
    if (SemTela()) {
        std::fputs("./run needs a display (set DISPLAY, or use xvfb-run ./run)\n", stderr);
        return 2;
    }
    const QString usuario = Opcao(argumentos, QStringLiteral("--usuario"), QStringLiteral("ana")).toLower();

    Interrupcao interrupcao;
    Servidor servidor = Servidor::DasConfiguracoes(QStringLiteral(KARVO_SOURCE_DIR));
    AoSair paraServidor{[&] { servidor.Encerra(); }};
    bool novas = false;
    const Credenciais credenciais = servidor.Prepara(novas);
    if (novas)
        ImprimeCredenciais(servidor, credenciais);
    if (!credenciais.logins.contains(usuario)) {
        std::fprintf(stderr, "unknown demo login '%s'\n", qPrintable(usuario));
        return 2;
    }

    DadosDaSessao dados;
    dados.host = servidor.host();
    dados.porta = servidor.porta();
    dados.banco = servidor.banco();
    dados.usuario = usuario;
    dados.senha = credenciais.logins.value(usuario);
    dados.senhaPapel = qEnvironmentVariable("KARVO_ROLE_PASSWORD", credenciais.senhaPapel);
    dados.idioma = qEnvironmentVariableIntValue("KARVO_LANGUAGE");
    if (dados.idioma == 0)
        dados.idioma = 1;

    // The module's own connections (a confirmation login, the card checkout) reach the same server
    // through the same driver; the server reads the clock in this machine's zone, as a plant's does.
    qputenv("KARVO_DB_DRIVER", "KARVO_ORA");
    if (qEnvironmentVariableIsEmpty("KARVO_ROLE_PASSWORD"))
        qputenv("KARVO_ROLE_PASSWORD", dados.senhaPapel.toUtf8());
    if (qEnvironmentVariableIsEmpty("PGTZ"))
        qputenv("PGTZ", QTimeZone::systemTimeZoneId());

    int resultado = 0;
    {
        QSqlDatabase sessao = AbreSessaoDoErp(dados, QStringLiteral("erp"));
        GravaLinhasDeSessao(sessao, dados);
        // The card checkout, the registry and the postal-code service the module calls, on loopback.
        servicos::ServicosDeDemonstracao servicos(sessao);
        // The checkout's stand-in speaks TLS with a root of its own, which the module then trusts.
        cartao::Ajustes().raizConfiavelAdicional = servicos.checkout().raiz();
        {
            ModuloCarregado modulo(ArquivoDoModulo());
            modulo.DBSync(sessao);
            QCoreApplication::processEvents(); // a Ctrl+C during start-up is noticed here
            try {
                if (!interrompido)
                    modulo.Ex_F_DigitacaoPedido(true);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
                resultado = 1;
            }
            modulo.LibExit();
        }
        sessao.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("erp"));
    return interrompido ? 130 : resultado;
}

Registra registro{
    {QString(), QStringLiteral("[--usuario ana|bruno|carla]  opens the order list on the demo plant (default)"),
        AbreDigitacaoPedido}};

} // namespace
} // namespace karvo::host
