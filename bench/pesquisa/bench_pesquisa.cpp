// The search dialog over 100,000 customers: from Open until its grid has painted the rows, against the
// bare statement (as the dialog orders it) opened on the same connection.
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/forms/form.h"
#include "shell/pesquisa.h"
#include "tests/support/banco_de_teste.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace karvo;
    test::BancoDeTeste banco;
    banco.executaAdmin(QStringLiteral(R"(
        create table karvo.bench_cliente as
        select g::numeric(10) codigo, ('Cliente ' || g)::varchar(60) nome, ('Cidade ' || (g % 500))::varchar(40) cidade
          from generate_series(1, 100000) g;
        grant select on karvo.bench_cliente to karvo_user;
    )"));
    const test::Login login = banco.criaLogin();
    QSqlDatabase conexao = banco.conecta(login);
    QSqlQuery papel(conexao);
    papel.exec(QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \"") + banco.senhaPapel() + QStringLiteral("\""));
    TDatabase db(QStringLiteral("Data_Base"));
    db.SetHandle(&conexao);
    const QString sql
        = QStringLiteral("SELECT codigo \"Código\", nome \"Nome\", cidade \"Cidade\" FROM karvo.bench_cliente");

    double melhorBruto = 1e9;
    double melhorDialogo = 1e9;
    TF_PesquisaGlobal5 dialogo;
    for (int vez = 0; vez < 3; ++vez) {
        QElapsedTimer t;
        t.start();
        {
            // The statement as the dialog sends it, ordered by the column asked for: what the server spends
            // sorting is no cost of the dialog's.
            TQuery q;
            q.SQL().SetText(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") ORDER BY \"Nome\""));
            q.Open();
            if (q.RecordCount() != 100000)
                std::fprintf(stderr, "bare: %d rows\n", q.RecordCount());
        }
        melhorBruto = std::min(melhorBruto, t.nsecsElapsed() / 1e6);

        double mostrado = 0;
        forms::SetModalFormHook([&](TForm& f) {
            QTimer::singleShot(0, &f, [&] {
                f.repaint();
                mostrado = t.nsecsElapsed() / 1e6;
                f.SetModalResult(mrCancel);
            });
        });
        t.restart();
        dialogo.Open(sql, 1, 2, 3, pgWordSearch, QStringLiteral("Nome"));
        forms::SetModalFormHook({});
        melhorDialogo = std::min(melhorDialogo, mostrado);
    }
    std::printf("# bare statement %.0f ms, search dialog shown %.0f ms\n", melhorBruto, melhorDialogo);
    std::printf("pesquisa_100k_vs_statement %.2f 2\n", melhorDialogo / melhorBruto);
    return 0;
}
