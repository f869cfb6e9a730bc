// The database helpers on the real server.
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "platform/values/clock.h"
#include "shell/banco.h"
#include "tests/support/banco_de_teste.h"

#include <QtCore/QBuffer>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own company rows,
// an open handle and an empty list of messages. Company 91 has a logo and is the session's
// company; 92 has none.
class Banco : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The unusual size of 7 by 5 lets a test recognise this image after its trip through PNG,
        // hex and the database.
        QImage logo(7, 5, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        // PostgreSQL applies "alter database ... set" to sessions opened later, not to those
        // already open. Both arguments go in one arg call, so the text put in for %1 is not
        // searched again for %2.
        banco.executaAdmin(QStringLiteral(
            "alter database %1 set karvo.empresa = '91';"
            "insert into karvo_fis.empresa (codigo_empresa, razao_social, cgc, logotipo)"
            " values (91, 'Frigorífico de Teste', '00.000.000/0091-00', decode('%2', 'hex')),"
            "        (92, 'Sem Logotipo', '00.000.000/0092-00', null);"
            "insert into karvo_ven.parametros (codigo_empresa, consultar_sefaz_pedido, consultar_sefaz_romaneio)"
            " values (91, 1, 0), (92, 0, 1);"
            "insert into karvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)"
            " values (9001, 'Ativa', 1), (9002, 'Desativada', 0);"
            "insert into karvo_ven.entidade (id_entidade, codigo_entidade, nome, ativa, ignorar_consulta_sefaz)"
            " values (80001, 880001, 'Consulta', 1, 0), (80002, 880002, 'Ignora', 0, 1);")
                               .arg(banco.nome(), QString::fromLatin1(png.toHex())));
        conexao = banco.admin();
        db.SetHandle(&conexao);
        // The hook answers OK at once, so no dialog waits for a person, and it stores caption and
        // text for the tests to compare.
        anterior = forms::SetDialogHook([this](const forms::DialogRequest& r) -> std::optional<QVariant> {
            mensagens << r.caption + QStringLiteral(": ") + r.text;
            return QVariant(int(IDOK));
        });
    }
    // The hook captures this, so the former one has to come back before the fixture is destroyed;
    // otherwise a later dialog would call into a dead object.
    void TearDown() override { forms::SetDialogHook(anterior); }

    // Counts the key rows that match a condition, on the same connection that db holds, so rows
    // not yet committed there are counted too. A failing query is reported by the expectation and
    // then counts as 0.
    int chaves(const QString& onde)
    {
        QSqlQuery q(conexao);
        EXPECT_TRUE(q.exec(QStringLiteral("select count(*) from karvo.clausula_in where ") + onde));
        q.next();
        return q.value(0).toInt();
    }

    // Members are destroyed in reverse order: db, which holds a pointer to conexao, goes before
    // conexao, and that goes before banco.
    test::BancoDeTeste banco;
    QSqlDatabase conexao;
    TDatabase db;
    QStringList mensagens;
    forms::DialogHook anterior;
};

} // namespace

TEST_F(Banco, SessionAndCompany)
{
    // Company 0 stands for all of them and has a fixed text. A real name comes back in capitals,
    // accents included, and an unknown number gives an empty name.
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(91), QStringLiteral("FRIGORÍFICO DE TESTE"));
    EXPECT_EQ(NomeEmpresa(99), QString());
    EXPECT_EQ(EmpresaAtual().toInt(), 91);
    std::optional<QImage> logo = LogotipoEmpresa();
    // ASSERT ends the test here, since the next line dereferences the optional.
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), QSize(7, 5));
    EXPECT_FALSE(UsuarioAtual().isEmpty());
    // Differences between TDateTime values are in days, so this bound lets the two clocks differ
    // by anything under 24 hours.
    EXPECT_LT(std::abs(DataHoraServidor() - Now()), 1.0); // the server keeps the plant's time zone
    EXPECT_EQ(LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).isValid(),
        true); // the demo plant has its configuration row
    // An unknown setting name raises an error and does not come back as an invalid value.
    EXPECT_THROW(LeConfiguracao(QStringLiteral("NAO_EXISTE")), EDatabaseError);
}

TEST_F(Banco, LogotipoEmpresaIsNothingWithoutALogo)
{
    banco.executaAdmin(QStringLiteral("alter database %1 set karvo.empresa = '92'").arg(banco.nome()));
    // The session opened in SetUp keeps company 91, so the new setting is seen only through a
    // connection made after it.
    QSqlDatabase outra = banco.conecta();
    db.SetHandle(&outra);
    EXPECT_FALSE(LogotipoEmpresa());
    // Clearing the handle also matters for lifetime: outra is local and is gone before db, which
    // would otherwise keep a pointer to it.
    db.SetHandle(nullptr);
    EXPECT_FALSE(LogotipoEmpresa()); // no connection at all: still nothing, no error
}

TEST_F(Banco, BuscaCampoAndBuscaCampos)
{
    EXPECT_EQ(
        BuscaCampo("KARVO_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", 80001.0).toString(), QStringLiteral("Consulta"));
    // Entity 80001 exists but is active, so the extra condition leaves no row; the result is an
    // invalid QVariant, as for a key that does not exist.
    EXPECT_FALSE(BuscaCampo("KARVO_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "ATIVA = 0", 80001.0).isValid());
    EXPECT_FALSE(BuscaCampo("KARVO_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", 1.0).isValid());
    // The result holds one parameter per requested column, in the order asked. Without a row the
    // pointer is null, hence the ASSERT before it is used.
    std::unique_ptr<TParams> p = BuscaCampos("KARVO_VEN.ENTIDADE", "NOME, FANTASIA, ATIVA", "ID_ENTIDADE", "", 80002);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Count(), 3);
    EXPECT_EQ((*p)[0].Name(), QStringLiteral("NOME"));
    EXPECT_EQ((*p)[0].AsString(), QStringLiteral("Ignora"));
    EXPECT_EQ((*p)[1].Value().toString(), QString()); // a null column is empty text
    EXPECT_EQ((*p)[2].AsInteger(), 0);
    EXPECT_EQ((*p)[2].ParamType, TParamType::ptInputOutput);
    EXPECT_FALSE(BuscaCampos("KARVO_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", 1));
}

// The type of the value chooses the column: int, double, 64-bit integer and Money go to numero,
// QDateTime to data and text to caracter. The first argument is the number of the list, and lists
// are kept apart by it.
TEST_F(Banco, KeyListsByValueType)
{
    // List 0 is emptied first because the count of 6 further down has to be exact.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, 100001);
    InsereClausulaIn(0, 15.0);
    InsereClausulaIn(0, QVariant::fromValue(Money::fromUnits(7)));
    InsereClausulaIn(0, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    InsereClausulaIn(0, QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
    InsereClausulaIn(0, QStringLiteral("Ótimo"));
    InsereClausulaIn(2, 5);
    // Order numbers may be 64-bit integers; fractions travel with the module's decimal comma.
    InsereClausulaIn(3, QVariant::fromValue<qlonglong>(9007199254740993LL));
    InsereClausulaIn(3, 1.5);
    InsereClausulaIn(3, QVariant::fromValue(Money::fromDouble(-2.75)));
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Passed through a
    // double it would be stored as 9007199254740992 and the count would be 2.
    EXPECT_EQ(chaves("chave = 3 and numero in (9007199254740993, 1.5, -2.75)"), 3);
    EXPECT_EQ(BuscaCampo("KARVO.CLAUSULA_IN", "CHAVE", "NUMERO", "", 1.5).toInt(), 3);
    EXPECT_EQ(chaves("chave = 0 and numero in (100001, 15, 7)"), 3);
    EXPECT_EQ(chaves("chave = 0 and data is not null"), 2);
    EXPECT_EQ(chaves("chave = 0 and data = timestamp '2024-03-05 08:30:00'"), 1);
    EXPECT_EQ(chaves("chave = 0 and caracter = 'Ótimo'"), 1);
    // A bool, an empty variant, an unsigned 64-bit integer and a null of type int are refused, so
    // a list never takes a value without a matching column.
    for (const QVariant& invalido :
        {QVariant(true), QVariant(), QVariant::fromValue<qulonglong>(1), QVariant(QMetaType::fromType<int>())})
        EXPECT_THROW(InsereClausulaIn(0, invalido), Exception);
    // The loop above has already required a bool to throw; this block compares the message.
    try {
        InsereClausulaIn(0, false);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tipo de dado inválido!"));
    }
    // Six is the number of accepted inserts into list 0, so the refused values left no row behind.
    EXPECT_EQ(chaves("chave = 0"), 6);
    LimpaClausulaIn(0);
    EXPECT_EQ(chaves("chave = 0"), 0);
    EXPECT_EQ(chaves("chave = 2"), 1);
}

TEST_F(Banco, ProximoSequencialAcceptsOnlyASequenceName)
{
    // Outer blanks are trimmed, so both calls name the same sequence and the second number follows
    // the first directly.
    double a = ProximoSequencial(QStringLiteral("  KARVO.SQ_PREFERENCIA_USUARIO "));
    double b = ProximoSequencial(QStringLiteral("KARVO.SQ_PREFERENCIA_USUARIO"));
    EXPECT_EQ(b, a + 1);
    // The argument is taken as a name and not as a piece of SQL: text that merely starts with an
    // existing sequence gets the same message as a missing one. The message shows the name
    // trimmed.
    struct Caso {
        const char* nome;
        const char* mensagem;
    } casos[] = {
        {" KARVO.SQ_NAO_EXISTE ", "Sequence KARVO.SQ_NAO_EXISTE não existe!"},
        {"KARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL FROM DUAL --",
            "Sequence KARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL FROM DUAL -- não existe!"},
        {"(select 1)", "Sequence (select 1) não existe!"},
    };
    for (const auto& c : casos) {
        try {
            ProximoSequencial(QString::fromUtf8(c.nome));
            // ADD_FAILURE records the failure and lets the loop go on to the next name, where FAIL
            // would leave the test.
            ADD_FAILURE() << c.nome;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST_F(Banco, CategoriesAndEntities)
{
    // Category 0 passes as active without a lookup result to show for it and without a message.
    // The two refusals below each leave one message, compared in the order of the calls.
    EXPECT_TRUE(CategoriaPedidoAtiva(0));
    EXPECT_TRUE(CategoriaPedidoAtiva(9001));
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_FALSE(CategoriaPedidoAtiva(9999));
    EXPECT_FALSE(CategoriaPedidoAtiva(9002));
    EXPECT_EQ(mensagens,
        (QStringList{QStringLiteral("Atenção: Categoria não cadastrada!"),
            QStringLiteral("Atenção: Atenção! Esta categoria está desativada!")}));
    EXPECT_EQ(EntidadeAtiva(80001), 1);
    EXPECT_EQ(EntidadeAtiva(80002), 0);
    // A missing entity counts as inactive here, but as needing the check in EntidadeConsultaSefaz.
    EXPECT_EQ(EntidadeAtiva(1), 0);
    EXPECT_TRUE(EntidadeConsultaSefaz(80001));
    EXPECT_FALSE(EntidadeConsultaSefaz(80002));
    EXPECT_TRUE(EntidadeConsultaSefaz(1)); // no row
    // Company 0 is the session's (91): orders need the check there, loading lists do not.
    EXPECT_TRUE(ConsultaSefazObrigatoria(QStringLiteral("PEDIDO"), 0, 80001));
    // The check needs both sides: company 91 asks for it on orders, but entity 80002 is marked to
    // be ignored, and that wins. A document kind other than the two known ones needs no check.
    EXPECT_FALSE(ConsultaSefazObrigatoria(QStringLiteral("PEDIDO"), 0, 80002));
    EXPECT_FALSE(ConsultaSefazObrigatoria(QStringLiteral("ROMANEIO"), 0, 80001));
    EXPECT_TRUE(ConsultaSefazObrigatoria(QStringLiteral("ROMANEIO"), 92, 80001));
    EXPECT_FALSE(ConsultaSefazObrigatoria(QStringLiteral("OUTRO"), 91, 80001));
}

TEST_F(Banco, RegistroAlteradoAndSubstituiTextoSQL)
{
    EXPECT_FALSE(RegistroAlterado(nullptr));
    TQuery q;
    q.SQL().Add(QStringLiteral(
        "select id_entidade, nome, fantasia from karvo_ven.entidade where id_entidade = :id /*FILTRO*/"));
    // The value of :id is set before the text is replaced and must survive it, since the query is
    // opened later without setting it again. The new :ativa can be set only once the replacement
    // has put it in the text.
    q.ParamByName(QStringLiteral("id")).SetAsFloat(80001);
    SubstituiTextoSQL(q, QStringLiteral("/*FILTRO*/"), QStringLiteral("and ativa = :ativa"));
    EXPECT_EQ(q.SQL()[0],
        QStringLiteral(
            "select id_entidade, nome, fantasia from karvo_ven.entidade where id_entidade = :id and ativa = :ativa"));
    q.ParamByName(QStringLiteral("ativa")).SetAsInteger(1);
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    // With cached updates the edits stay in the dataset, and the test never posts them, so the
    // table row is untouched.
    q.SetCachedUpdates(true);
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.Edit();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Consulta"));
    // Being in edit, or assigning a field, is not enough: the new value has to differ from the old
    // one. On an insert a field counts once it is no longer null.
    EXPECT_FALSE(RegistroAlterado(&q)); // same text
    q.FieldByName(QStringLiteral("FANTASIA")).SetAsString(QStringLiteral("Nova"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
    q.Insert();
    EXPECT_FALSE(RegistroAlterado(&q)); // inserting with every field null
    q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x"));
    EXPECT_TRUE(RegistroAlterado(&q));
}
