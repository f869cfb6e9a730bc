// The default subcommand: plays the ERP on the demo plant and opens the order list.
#include "host/commands.h"
#include "host/modulo_carregado.h"
#include "host/servidor.h"
#include "host/sessao.h"

#include <QtCore/QTimeZone>
#include <QtSql/QSqlDatabase>
#include <cstdio>
#include <cstdlib>

namespace karvo::host {
namespace {

struct AoSair {
    std::function<void()> acao;
    ~AoSair() { acao(); }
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
        {
            ModuloCarregado modulo(ArquivoDoModulo());
            modulo.DBSync(sessao);
            try {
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
    return resultado;
}

Registra registro{
    {QString(), QStringLiteral("[--usuario ana|bruno|carla]  opens the order list on the demo plant (default)"),
        AbreDigitacaoPedido}};

} // namespace
} // namespace karvo::host
