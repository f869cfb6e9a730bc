// Sending a list after the customers' registry check: the coloured table, events, blocks, situations, the
// refusal of blocked customers and the release of unchecked ones with a password.

#include "ambiente.h"
#include "loading/dispatch/consulta_cliente_sefaz.h"
#include "loading/dispatch/expedicao_login.h"
#include "loading/lists/adiciona_pedido_romaneio.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>

using namespace karvo;
using namespace karvo::test;

namespace {

// Adds to the shared dialog fixture a company that checks the registry and two database logins
// with opposite release rights. The tests tell the clerk which forms and messages to expect before
// the click that raises them, because that click returns only after the modal dialogs are closed.
class Expedicao : public Dialogos {
protected:
    Expedicao()
    {
        // The base class is already built here, so the plant and its database can be used.
        parametros("consultar_sefaz_romaneio = 1");
        // Logins the release may be typed with, their passwords in lower case as the login dialog sends them.
        planta.sql(QStringLiteral(R"(
            CREATE ROLE "KARVO_LIBERA_%1" LOGIN PASSWORD 'senha certa';
            GRANT karvo_user TO "KARVO_LIBERA_%1";
            CREATE ROLE "KARVO_SEMDIREITO_%1" LOGIN PASSWORD 'outra senha';
            GRANT karvo_user TO "KARVO_SEMDIREITO_%1";
            insert into karvo_rh.funcionario (codigo_funcionario, nome, username, libera_pedido_sem_sintegra)
            values (71602, 'SUPERVISOR DE EXPEDIÇÃO', 'KARVO_LIBERA_%1', 1),
                   (71603, 'CONFERENTE', 'KARVO_SEMDIREITO_%1', 0);
        )")
                       .arg(sufixo()));
    }
    // Roles outlive the test's database, so they are dropped by hand. This body runs before the
    // base class members are destroyed, so the plant's connection is still open.
    ~Expedicao() override
    {
        planta.sql(QStringLiteral(R"(DROP ROLE "KARVO_LIBERA_%1"; DROP ROLE "KARVO_SEMDIREITO_%1";)").arg(sufixo()));
    }
    // Keeps the role names of different test databases apart: a database name ending in 12ab34
    // gives 12AB34. Upper case matters because the roles are created with quoted names, which
    // PostgreSQL does not fold.
    QString sufixo() { return planta.banco.nome().right(6).toUpper(); }

    // A list of the given orders, open in the dialog; `trabalho` runs with the dialog shown.
    void comRomaneio(
        const std::vector<double>& pedidos, const std::function<void(TF_AdicionaPedidoRomaneio&)>& trabalho)
    {
        // Built before the expectation so that the lambda can use it directly, without a cast from
        // TForm.
        TF_AdicionaPedidoRomaneio d(contexto);
        clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm&) {
            // The plain click starts the selection and the Ctrl clicks extend it, so the list of
            // orders must hold at least one.
            clica(*d.DBGrid1, pedidos.front());
            for (std::size_t i = 1; i < pedidos.size(); ++i)
                clica(*d.DBGrid1, pedidos[i], Qt::ControlModifier);
            clerk.click(*d.b_Adiciona);
            // The orders are already on a list at this point, so the callback can read
            // d.sequencial_romaneio. It must also close the dialog, or ShowModal below would not
            // return.
            trabalho(d);
        });
        d.ShowModal();
    }

    // The check's table as lines of text, each with its colour.
    static std::vector<std::pair<QString, QColor>> tabela(TF_ExpedicaoNovoConsultaClienteSefaz& c)
    {
        std::vector<std::pair<QString, QColor>> r;
        // One text block is one line of the table. The colour is that of the block's first
        // fragment, so a line is taken to have a single colour; text with no colour set reads as
        // black.
        for (QTextBlock b = c.redtResultado->document()->begin(); b.isValid(); b = b.next())
            r.emplace_back(b.text(), b.begin().fragment().charFormat().foreground().color());
        return r;
    }
    // Two characters, the dispatch situation and then the remittance one, with "-" for null. "H-"
    // therefore means H for the first and nothing written for the second.
    QString situacoes(double pedido)
    {
        return consulta(QStringLiteral("select nvl(situacao_sefaz_expedicao, '-') || nvl(situacao_sefaz_remessa, '-')"
                                       " from karvo_ven.pedido where sequencial_pedido = %1")
                            .arg(static_cast<qint64>(pedido)));
    }
    QString expedido(const QString& romaneio)
    {
        return consulta("select expedido from karvo_ven.romaneio where sequencial_romaneio = " + romaneio);
    }
};

// The tests expect green for customers cleared, red for blocked ones and failed queries, and black
// for the table's frame and headings.
const QColor kVerde(0, 128, 0), kVermelho(255, 0, 0), kPreto(0, 0, 0);

} // namespace

TEST_F(Expedicao, ABlockedCustomerStopsTheListAndEachLineShowsWhatTheRegistrySaid)
{
    respostas = {{"11111111000111", 0}, {"22222222000122", 1}};
    const double a1 = planta.novoPedido(Pedido{.numero = "1"});
    const double a2 = planta.novoPedido(Pedido{.numero = "2"});
    const double b = planta.novoPedido(Pedido{.numero = "3", .cliente = kClienteB});
    const double pessoa = planta.novoPedido(Pedido{.numero = "4", .cliente = kClientePessoa});
    const double ignorado = planta.novoPedido(Pedido{.numero = "5", .cliente = kClienteIgnorado});
    const double remessa
        = planta.novoPedido(Pedido{.numero = "6", .categoria = kCategoriaRemessa, .clienteRemessa = kClienteB});

    comRomaneio({a1, a2, b, pessoa, ignorado, remessa}, [&](TF_AdicionaPedidoRomaneio& d) {
        const QString romaneio = d.sequencial_romaneio;
        clerk.expectForm("TF_ExpedicaoNovoConsultaClienteSefaz", [&](TForm& f) {
            auto& c = dynamic_cast<TF_ExpedicaoNovoConsultaClienteSefaz&>(f);
            EXPECT_EQ(c.Caption(), "Consulta Cliente Sefaz");
            EXPECT_EQ(c.lblConsultandoRomaneio->Caption(), "Consultando o Romaneio... " + romaneio);
            const auto t = tabela(c);
            // Hides the fixture's grid helper of the same name. Number, dash and name fill the 31
            // character column as 8 + 1 + 22, so SUPERMERCADO ESTRELA DO CERRADO is cut to
            // "SUPERMERCADO ESTRELA D". Decoding UTF-8 before padding makes Ç count as one
            // character.
            auto linha = [](double pedido, double cliente, const char* nome, const char* celula) {
                return QStringLiteral("|%1|%2-%3|%4")
                    .arg(static_cast<qint64>(pedido), 8)
                    .arg(static_cast<qint64>(cliente), 8)
                    .arg(QString::fromUtf8(nome).leftJustified(22, QLatin1Char(' '), true), QString::fromUtf8(celula));
            };
            // Ten lines: four of frame and heading, and six for customers. The order of the
            // ignored customer has no line, while the remittance order has two.
            const std::vector<std::pair<QString, QColor>> esperado = {
                {"+--------+-------------------------------+-----------------+------------+", kPreto},
                {"| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |", kPreto},
                {"+--------+-------------------------------+-----------------+------------+", kPreto},
                {linha(a1, kClienteA, "AÇOUGUE MODELO", " HABILITADO      |     NÃO    |"), kVerde},
                {linha(a2, kClienteA, "AÇOUGUE MODELO", " HABILITADO      |     NÃO    |"), kVerde},
                {linha(b, kClienteB, "SUPERMERCADO ESTRELA DO CERRADO", " BLOQUEADO       |     SIM    |"), kVermelho},
                {linha(pessoa, kClientePessoa, "", " HABILITADO      |     NÃO    |"), kVerde},
                {linha(remessa, kClienteA, "AÇOUGUE MODELO", " HABILITADO      |     NÃO    |"), kVerde},
                // The remittance customer was blocked by the line above: not asked again.
                {linha(remessa, kClienteB, "SUPERMERCADO ESTRELA DO CERRADO", " NAO CONSULTADO  |     SIM    |"),
                    kVermelho},
                {"+--------+-------------------------------+-----------------+------------+", kPreto},
            };
            // Fatal, because the loop indexes both lists by the expected size.
            ASSERT_EQ(t.size(), esperado.size());
            for (std::size_t i = 0; i < t.size(); ++i) {
                EXPECT_EQ(t[i].first, esperado[i].first) << i;
                EXPECT_EQ(t[i].second, esperado[i].second) << i;
            }
            EXPECT_EQ(c.barraProgressoConsulta->value(), 6);
            clerk.press(Qt::Key_Escape);
        });
        // The blocked customer is named twice, once for its own order and once for the remittance
        // order, so the message lists blocked lines and does not merge them by customer.
        clerk.expectMessage("OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + romaneio + ") possui Cliente(s) Bloqueado(s). \r"
            + QString::number(static_cast<qint64>(kClienteB)) + "\r" + QString::number(static_cast<qint64>(kClienteB)));
        clerk.click(*d.b_enviar);
        EXPECT_EQ(expedido(romaneio), "0");
        EXPECT_TRUE(d.b_enviar->Enabled());
        EXPECT_EQ(perguntas, 2) << "one question per customer";
        EXPECT_EQ(situacoes(a1), "H-");
        EXPECT_EQ(situacoes(b), "B-");
        EXPECT_EQ(situacoes(pessoa), "H-");
        EXPECT_EQ(situacoes(ignorado), "--");
        EXPECT_EQ(situacoes(remessa), "H-") << "a blocked customer's situation stays";
        EXPECT_EQ(
            consulta("select count(*) from karvo_fin.ocorrencia_cliente where codigo_cliente in (71301, 71302)"), "4");
        // One block is recorded although the blocked customer appears on two lines of the table.
        EXPECT_EQ(consulta("select count(*) from karvo_fin.historico_bloqueio_cliente where codigo_cliente = 71302"
                           " and tipo = 'B' and tipo_motivo = 7"),
            "1");
        // The list is still unsent, so closing the dialog offers to send it; answering no leaves
        // it as it is.
        clerk.expectMessage("Deseja enviar o romaneio gerado para expedição ?", mrNo);
        clerk.press(Qt::Key_Escape);
    });
}

TEST_F(Expedicao, ARegistryOutageNeverLetsAListThroughWithoutAReleasingPassword)
{
    // No answer for anyone: every line is an error line and counts as a customer not checked.
    const double a = planta.novoPedido();
    const double b = planta.novoPedido(Pedido{.cliente = kClienteB});
    comRomaneio({a, b}, [&](TF_AdicionaPedidoRomaneio& d) {
        const QString romaneio = d.sequencial_romaneio;
        // Shared by all four attempts, so it also shows that the count of unchecked customers
        // starts afresh each time and does not grow from 2 to 4.
        auto confere = [&](TForm& f) {
            auto& c = dynamic_cast<TF_ExpedicaoNovoConsultaClienteSefaz&>(f);
            const auto t = tabela(c);
            // Three heading lines, two error lines and the closing rule. The check is fatal
            // because t[3], the first line after the heading, is read next.
            ASSERT_EQ(t.size(), 6u);
            EXPECT_EQ(t[3].first, "***ERRO NA CONSULTA A SEFAZ***");
            EXPECT_EQ(t[3].second, kVermelho);
            EXPECT_EQ(c.qtdeNaoConsultado, 2);
            // A failed query is not a block: the list goes on to the question about unchecked
            // orders and not to the refusal for blocked customers.
            EXPECT_FALSE(c.bloqueado);
            clerk.press(Qt::Key_Escape);
        };
        const QString pergunta = "Existem pedidos que não puderam ser consultados na Sefaz.";

        // First attempt: the question is answered no, and the list stays unsent.
        clerk.expectForm("TF_ExpedicaoNovoConsultaClienteSefaz", confere);
        clerk.expectMessage(pergunta, mrNo);
        clerk.click(*d.b_enviar);
        EXPECT_EQ(expedido(romaneio), "0");

        // Second attempt: the answer is yes, but the logged-in user lacks the release flag, so the
        // refusal comes before any login form.
        clerk.expectForm("TF_ExpedicaoNovoConsultaClienteSefaz", confere);
        clerk.expectMessage(pergunta, mrYes);
        clerk.expectMessage("Usuário sem permissão para Liberar Romaneio");
        clerk.click(*d.b_enviar);
        EXPECT_EQ(expedido(romaneio), "0");

        // The user may release, but the account typed must be allowed to as well.
        permissoes("libera_pedido_sem_sintegra = 1");
        clerk.expectForm("TF_ExpedicaoNovoConsultaClienteSefaz", confere);
        clerk.expectMessage(pergunta, mrYes);
        clerk.expectForm("TF_ExpedicaoLogin", [&](TForm& f) {
            auto& l = dynamic_cast<TF_ExpedicaoLogin&>(f);
            EXPECT_EQ(l.Usuario->Text(), planta.usuario());
            // The password typed for this account is right, so the refusal that follows is about
            // its missing release flag and not about the login.
            clerk.retype(*l.Usuario, "karvo_semdireito_" + sufixo().toLower());
            clerk.type(*l.Senha, "outra senha");
            // Leaving the password field submits the login; no button is pressed.
            clerk.press(Qt::Key_Tab);
        });
        clerk.expectMessage("Usuário sem permissão para Liberar Romaneio");
        clerk.click(*d.b_enviar);
        EXPECT_EQ(expedido(romaneio), "0");

        clerk.expectForm("TF_ExpedicaoNovoConsultaClienteSefaz", confere);
        clerk.expectMessage(pergunta, mrYes);
        clerk.expectForm("TF_ExpedicaoLogin", [&](TForm& f) {
            auto& l = dynamic_cast<TF_ExpedicaoLogin&>(f);
            clerk.retype(*l.Usuario, "karvo_libera_" + sufixo().toLower());
            // Typed in capitals although the role's password is lower case: the field turns it
            // into lower case before it is used.
            clerk.type(*l.Senha, "SENHA CERTA");
            clerk.press(Qt::Key_Tab);
        });
        clerk.click(*d.b_enviar);
        EXPECT_EQ(expedido(romaneio), "1");
        EXPECT_EQ(situacoes(a), "--") << "an error writes no situation";
        // No question is expected this time, because the list has already been sent.
        clerk.press(Qt::Key_Escape);
    });
}

// Runs the login form by itself, with no list behind it, and shows the same object twice to see
// what carries over.
TEST_F(Expedicao, TheReleasingLoginTakesAnotherTryAfterAWrongPassword)
{
    TF_ExpedicaoLogin login;
    clerk.expectForm("TF_ExpedicaoLogin", [&](TForm&) {
        EXPECT_EQ(login.ActiveControl(), login.Senha);
        clerk.press(Qt::Key_Tab); // an empty password starts nothing
        EXPECT_TRUE(login.isVisible());
        clerk.retype(*login.Usuario, "karvo_libera_" + sufixo().toLower());
        // The name is typed in lower case and the field raises it, which matches the quoted
        // upper-case role.
        EXPECT_EQ(login.Usuario->Text(), "KARVO_LIBERA_" + sufixo());
        for (const char* errada : {"errada", "outra"}) {
            clerk.expectMessage("Senha e usuário não combinam !");
            clerk.click(*login.Senha);
            // Selects what the field still holds, so that the next attempt replaces it and is not
            // appended to it.
            login.Senha->selectAll();
            clerk.type(*login.Senha, errada);
            clerk.press(Qt::Key_Return);
            EXPECT_TRUE(login.isVisible());
            EXPECT_FALSE(login.Conectou);
            EXPECT_EQ(login.ActiveControl(), login.Senha);
        }
        login.Senha->selectAll();
        clerk.type(*login.Senha, "Senha Certa");
        EXPECT_EQ(login.Senha->Text(), "senha certa");
        clerk.press(Qt::Key_Return);
    });
    login.ShowModal();
    EXPECT_TRUE(login.Conectou);
    // The typed account only proves the right to release; the user reported stays the one of the
    // main connection.
    EXPECT_EQ(login.Current_User, planta.usuario()) << "the main connection's user";

    clerk.expectForm("TF_ExpedicaoLogin", [&](TForm&) { clerk.press(Qt::Key_Escape); });
    login.ShowModal();
    // The first showing left Conectou true, so this proves that a cancelled login resets it and an
    // earlier success cannot count again.
    EXPECT_FALSE(login.Conectou);
}

// Blanks are typed characters: a blank-only password leaving its field is tried and refused by the server,
// whatever the machine has saved, and Esc after the refusal closes with nothing proven and no second try.
TEST_F(Expedicao, ABlankPasswordIsRefusedAndEscThenLeavesWithoutAnotherTry)
{
    const QString papel = "KARVO_LIBERA_" + sufixo();
    // libpq falls back to this variable when it is given no password. It holds the right one, so
    // the login would succeed if the blanks were trimmed to nothing on the way.
    qputenv("PGPASSWORD", "senha certa");
    // A destructor clears the variable however the test ends, an exception included. Being
    // declared before the form, it runs after the form is destroyed.
    struct Fim {
        ~Fim() { qunsetenv("PGPASSWORD"); }
    } fim;
    TF_ExpedicaoLogin login;
    clerk.expectForm("TF_ExpedicaoLogin", [&](TForm&) {
        clerk.retype(*login.Usuario, papel.toLower());
        clerk.expectMessage("Senha e usuário não combinam !");
        clerk.click(*login.Senha);
        clerk.type(*login.Senha, "   ");
        clerk.press(Qt::Key_Return);
        EXPECT_TRUE(login.isVisible());
        EXPECT_FALSE(login.Conectou);
        EXPECT_EQ(login.ActiveControl(), login.Senha);
        clerk.press(Qt::Key_Escape);
    });
    login.ShowModal();
    EXPECT_FALSE(login.Conectou);
    EXPECT_TRUE(login.Current_User.isEmpty());
    // Exactly one refusal: Esc takes the focus out of a field that still has blanks in it, and
    // that must not start a second try.
    EXPECT_EQ(clerk.messages(), QStringList{"Senha e usuário não combinam !"});
}

// The client library would take an empty password from PGPASSWORD: OK with the field empty must not pass.
TEST_F(Expedicao, AnEmptyPasswordIsRefusedEvenWhenTheMachineHasOneSaved)
{
    const QString papel = "KARVO_LIBERA_" + sufixo();
    qputenv("PGPASSWORD", "senha certa");
    struct Fim {
        ~Fim() { qunsetenv("PGPASSWORD"); }
    } fim;
    TF_ExpedicaoLogin login;
    clerk.expectForm("TF_ExpedicaoLogin", [&](TForm&) {
        clerk.retype(*login.Usuario, papel.toLower());
        clerk.expectMessage("Senha e usuário não combinam !");
        // The button takes another path than Tab, which does nothing on an empty password: here
        // the form answers with the refusal and stays open.
        clerk.click(*login.B_OK);
        EXPECT_TRUE(login.isVisible());
        EXPECT_FALSE(login.Conectou);
        EXPECT_TRUE(login.Current_User.isEmpty());
        // The same form still accepts the right password after the refusal, so the rejection comes
        // from the empty field and not from the account.
        clerk.type(*login.Senha, "senha certa");
        clerk.press(Qt::Key_Return);
    });
    login.ShowModal();
    EXPECT_TRUE(login.Conectou);
}

// The company's switch is on, as the fixture sets it, so it is the order's category alone that
// spares the list the check.
TEST_F(Expedicao, ListsWhoseCategoriesNeedNoCheckAreSentWithoutOne)
{
    const double a = planta.novoPedido(Pedido{.categoria = kCategoriaSemConsulta});
    comRomaneio({a}, [&](TF_AdicionaPedidoRomaneio& d) {
        const QString romaneio = d.sequencial_romaneio;
        // No form is announced to the clerk before this click, and the question count below
        // confirms that the registry was not consulted.
        clerk.click(*d.b_enviar);
        EXPECT_EQ(expedido(romaneio), "1");
        EXPECT_EQ(perguntas, 0);
        clerk.press(Qt::Key_Escape);
    });
}
