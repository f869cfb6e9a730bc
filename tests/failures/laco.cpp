#include "tests/failures/laco.h"

#include "host/oracle_driver/oracle_driver.h"
#include "platform/forms/guard.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <iostream>
#include <memory>

namespace karvo::test {

QString LinhasPg(BancoDeTeste& banco, const QString& consulta)
{
    const char* chaves[] = {"host", "dbname", "user", "client_encoding", nullptr};
    const QByteArray host = banco.servidor().toUtf8(), nome = banco.nome().toUtf8();
    const char* valores[] = {host.constData(), nome.constData(), "karvo_admin", "UTF8", nullptr};
    std::unique_ptr<PGconn, decltype(&PQfinish)> conexao(PQconnectdbParams(chaves, valores, 0), &PQfinish);
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(conexao.get(), consulta.toUtf8().constData()), &PQclear);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error("test server: " + std::string(PQerrorMessage(conexao.get())));
    QStringList linhas;
    for (int i = 0; i < PQntuples(r.get()); ++i)
        linhas << QString::fromUtf8(PQgetvalue(r.get(), i, 0));
    return linhas.isEmpty() ? QStringLiteral("-") : linhas.join(u'\n');
}

namespace {

// What one run of the action did.
struct Resultado {
    int instrucoes = 0; // statements it sent
    QStringList erros;  // what reached the error window
    QStringList avisos; // those and the message boxes shown during it
    QString linhas;     // the rows it left
    bool ok = false;    // it ended without error or abort
};

// The rows, with the session's own login (it differs from database to database) as "<usuario>".
QString Foto(Cena& cena)
{
    return cena.linhas().replace(cena.usuario(), QStringLiteral("<usuario>"), Qt::CaseInsensitive);
}

Resultado Executa(Cena& cena, bool todasAsConexoes)
{
    Resultado r;
    const qsizetype mensagens = cena.mensagens().size();
    auto anterior = forms::SetErrorHandler([&r](const std::exception& e) { r.erros << QString::fromUtf8(e.what()); });
    const auto recebidas = [&] {
        return todasAsConexoes ? host::InstrucoesDeTodasAsConexoes() : host::InstrucoesRecebidas(cena.conexao());
    };
    const long antes = recebidas();
    r.ok = forms::Guard([&] { cena.executa(); });
    r.instrucoes = int(recebidas() - antes);
    forms::SetErrorHandler(std::move(anterior));
    r.avisos = r.erros + cena.mensagens().mid(mensagens);
    r.linhas = Foto(cena);
    return r;
}

// Neither the module's database nor the server holds a transaction of the session.
void SemTransacaoAberta(Cena& s, const QString& onde)
{
    EXPECT_FALSE(s.db().InTransaction()) << onde.toStdString();
    EXPECT_EQ(LinhasPg(s.banco(),
                  QStringLiteral("select count(*) from pg_stat_activity where usename = lower('%1') and state "
                                 "like 'idle in transaction%'")
                      .arg(s.usuario())),
        QStringLiteral("0"))
        << onde.toStdString();
}

// For each allowed text, the lines of `linhas` it lacks (+) and those it has that `linhas` lacks (-).
std::string Diferenca(const QString& linhas, const QStringList& permitidas)
{
    const QStringList minhas = linhas.split(u'\n');
    QStringList saida;
    for (const QString& p : permitidas) {
        const QStringList deles = p.split(u'\n');
        saida << QStringLiteral("against an allowed state:");
        for (const QString& l : minhas)
            if (!deles.contains(l))
                saida << QStringLiteral("+ ") + l;
        for (const QString& l : deles)
            if (!minhas.contains(l))
                saida << QStringLiteral("- ") + l;
    }
    return saida.join(u'\n').toStdString();
}

// The start's rows with the lines of the same names replaced, those written "+ line" added, and those that
// begin as "- beginning" says taken away.
QString Com(const QString& inicio, const QStringList& mudancas)
{
    QStringList linhas = inicio == QLatin1String("-") ? QStringList{} : inicio.split(u'\n');
    bool acrescentou = false;
    for (const QString& m : mudancas) {
        if (m.startsWith(QLatin1String("- "))) {
            const QString comeco = m.mid(2);
            linhas.removeIf([&comeco](const QString& l) { return l.startsWith(comeco); });
            continue;
        }
        if (m.startsWith(QLatin1String("+ "))) {
            // Added where the query's "order by 1" puts it: rows of one query alone may take lines added.
            linhas << m.mid(2);
            acrescentou = true;
            continue;
        }
        const QString nome = m.left(m.indexOf(u'=') + 1);
        bool achou = false;
        for (QString& l : linhas)
            if (l.startsWith(nome)) {
                l = m;
                achou = true;
            }
        if (!achou)
            ADD_FAILURE() << "no line " << nome.toStdString();
    }
    if (acrescentou)
        linhas.sort();
    return linhas.join(u'\n');
}

bool Avisou(const QStringList& avisos, const QString& texto)
{
    for (const QString& a : avisos)
        if (a.contains(texto))
            return true;
    return false;
}

} // namespace

int FalhaCadaInstrucao(const Operacao& op)
{
    Resultado limpo;
    QString inicio;
    {
        std::unique_ptr<Cena> cena = op.prepara();
        inicio = Foto(*cena);
        limpo = Executa(*cena, op.todasAsConexoes);
        EXPECT_TRUE(limpo.ok) << op.nome << ": " << limpo.avisos.join(QStringLiteral(" | ")).toStdString();
        SemTransacaoAberta(*cena, QString::fromLatin1(op.nome));
    }
    EXPECT_TRUE(limpo.linhas != inicio) << op.nome << ": the undisturbed action wrote nothing; shown: "
                                        << limpo.avisos.join(QStringLiteral(" | ")).toStdString();
    QStringList permitidas{inicio, limpo.linhas};
    for (const QStringList& ponto : op.pontosDeCommit)
        permitidas << Com(inicio, ponto);
    for (const QStringList& ponto : op.pontosAntesDoFim)
        permitidas << Com(limpo.linhas, ponto);
    QStringList finais;
    for (const QStringList& ponto : op.pontosFinais)
        finais << Com(limpo.linhas, ponto);
    permitidas << finais;

    // KARVO_FALHA_MOSTRA prints the rows of the start and of the undisturbed run; KARVO_FALHA_DE and
    // KARVO_FALHA_ATE narrow the loop to the statements being looked into.
    if (qEnvironmentVariableIsSet("KARVO_FALHA_MOSTRA"))
        std::cout << op.nome << ", start:\n"
                  << inicio.toStdString() << "\n"
                  << op.nome << ", end:\n"
                  << limpo.linhas.toStdString() << "\n";
    const int de = qEnvironmentVariableIsSet("KARVO_FALHA_DE") ? qEnvironmentVariableIntValue("KARVO_FALHA_DE") : 1;
    const int ate = qEnvironmentVariableIsSet("KARVO_FALHA_ATE") ? qEnvironmentVariableIntValue("KARVO_FALHA_ATE")
                                                                 : limpo.instrucoes;
    for (int n = de; n <= ate; ++n) {
        std::unique_ptr<Cena> cena = op.prepara();
        const auto arma = [&](int instrucao, const QString& texto) {
            if (op.todasAsConexoes)
                host::FalhaNaInstrucaoDeQualquerConexao(instrucao, 20999, texto);
            else
                host::FalhaNaInstrucao(cena->conexao(), instrucao, 20999, texto);
        };
        arma(n, QString::fromLatin1(kFalhaSimulada));
        const Resultado falho = Executa(*cena, op.todasAsConexoes);
        const QString instrucao
            = (op.todasAsConexoes ? host::InstrucaoFalhadaDeQualquerConexao() : host::InstrucaoFalhada(cena->conexao()))
                  .simplified();
        arma(0, {});
        const QString onde = QStringLiteral("%1, statement %2 of %3 (%4)")
                                 .arg(QString::fromLatin1(op.nome))
                                 .arg(n)
                                 .arg(limpo.instrucoes)
                                 .arg(instrucao.left(120));
        SemTransacaoAberta(*cena, onde);
        EXPECT_TRUE(permitidas.contains(falho.linhas)) << onde.toStdString() << ": half written\n"
                                                       << Diferenca(falho.linhas, permitidas);
        if (falho.instrucoes >= n) {
            bool ignorada = false;
            for (const QString& i : op.ignoradas)
                ignorada = ignorada || instrucao.contains(i);
            // The error window with whatever text its action gives the failure, or a message box with the
            // server's text; nothing only where the action ignores that statement's failure.
            const bool avisou = !falho.erros.isEmpty() || Avisou(falho.avisos, QString::fromLatin1(kFalhaSimulada))
                || (!op.aviso.isEmpty() && Avisou(falho.avisos, op.aviso));
            // A handler of its own may show the error and let the action go on: told, then, is enough.
            EXPECT_TRUE(avisou || ignorada)
                << onde.toStdString()
                << ": the user was not told; shown: " << falho.avisos.join(QStringLiteral(" | ")).toStdString();
        }
        cena->confere(onde.toStdString());
        // An action that is not to be repeated once done (a second try would add or delete once more) is
        // tried again only when the failure stopped it before its end.
        if (!op.repeteConcluida && falho.linhas == limpo.linhas)
            continue;
        if (finais.contains(falho.linhas))
            continue;
        const Resultado retentativa = Executa(*cena, op.todasAsConexoes);
        EXPECT_TRUE(retentativa.ok) << onde.toStdString() << ": the retry failed: "
                                    << retentativa.avisos.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(retentativa.linhas == limpo.linhas) << onde.toStdString() << ": the retry ends elsewhere\n"
                                                        << Diferenca(retentativa.linhas, {limpo.linhas});
        SemTransacaoAberta(*cena, onde + QStringLiteral(", retry"));
    }
    return limpo.instrucoes;
}

void DerrubaAntes(const Operacao& op, const std::function<bool(const QString& sql)>& momento)
{
    std::unique_ptr<Cena> cena = op.prepara();
    const QString inicio = Foto(*cena);
    const QString usuario = cena->usuario();
    BancoDeTeste& banco = cena->banco();
    bool derrubou = false;
    host::AntesDeCadaInstrucao(cena->conexao(), [&](const QString& sql) {
        if (!momento(sql))
            return false;
        derrubou = LinhasPg(banco,
                       QStringLiteral("select count(pg_terminate_backend(pid)) from pg_stat_activity where "
                                      "usename = lower('%1')")
                           .arg(usuario))
            == QLatin1String("1");
        return true;
    });
    const Resultado r = Executa(*cena, op.todasAsConexoes);
    host::AntesDeCadaInstrucao(cena->conexao(), {});
    ASSERT_TRUE(derrubou) << op.nome << ": the connection was not killed";
    EXPECT_FALSE(r.ok) << op.nome;
    EXPECT_TRUE(Avisou(r.avisos, QStringLiteral("ORA-03113")) || Avisou(r.avisos, QStringLiteral("ORA-03114")))
        << op.nome << ": " << r.avisos.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(cena->db().InTransaction()) << op.nome;
    QStringList permitidas{inicio};
    for (const QStringList& ponto : op.pontosDeCommit)
        permitidas << Com(inicio, ponto);
    EXPECT_TRUE(permitidas.contains(r.linhas)) << op.nome << ": half written\n" << Diferenca(r.linhas, permitidas);
}

std::string NomeDoTeste(const ::testing::TestParamInfo<const Operacao*>& info)
{
    QString nome = QString::fromLatin1(info.param->nome);
    nome.replace(u' ', u'_').replace(u'-', u'_');
    return nome.toStdString();
}

// Statement counts are printed for the record; the loops check every one of them.
TEST_P(FalhaEmCadaInstrucao, LeavesNoTransactionTellsTheUserAndARetryEndsAsAnUndisturbedRun)
{
    const Operacao& op = *GetParam();
    const int n = FalhaCadaInstrucao(op);
    EXPECT_GE(n, 1);
    std::cout << op.nome << ": " << n << " statements\n";
}

} // namespace karvo::test
