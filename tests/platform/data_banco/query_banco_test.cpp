// Queries, update statements and transactions on the real server.
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "tests/support/banco_de_teste.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

class QueryNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco.executaAdmin(QStringLiteral(
            "create table karvo.teste_produto (id numeric(10) primary key, nome varchar(40), preco numeric(12,4),"
            " validade timestamp(0));"
            "insert into karvo.teste_produto values (1, 'Alcatra', 16.08, '2024-03-05'), (2, 'Picanha', null, null),"
            " (3, 'Cupim', 7.25, null);"));
        conexao = banco.admin();
        db.SetHandle(&conexao);
    }

    int conta(const QString& onde)
    {
        QSqlDatabase outra = banco.conecta();
        QSqlQuery q(outra);
        EXPECT_TRUE(q.exec(QStringLiteral("select count(*) from karvo.teste_produto where ") + onde));
        q.next();
        return q.value(0).toInt();
    }

    test::BancoDeTeste banco;
    QSqlDatabase conexao;
    TDatabase db;
};

void atualizacoes(TUpdateSQL& u)
{
    u.ModifySQL.SetText(QStringLiteral("update karvo.teste_produto set id = :ID, nome = :NOME, preco = :PRECO\n"
                                       " where id = :OLD_ID"));
    u.InsertSQL.SetText(
        QStringLiteral("insert into karvo.teste_produto (id, nome, preco) values (:ID, :NOME, :PRECO)"));
    u.DeleteSQL.SetText(QStringLiteral("delete from karvo.teste_produto where id = :OLD_ID"));
}

} // namespace

TEST_F(QueryNoBanco, ParametersAndFieldsAsTheScreensUseThem)
{
    TQuery q(QStringLiteral("Q_Produto"), QStringLiteral("data_base"));
    q.SQL().Add(QStringLiteral("select id, nome, preco, validade from karvo.teste_produto -- it's :nao"));
    q.SQL().Add(QStringLiteral(" where (:Nome is null or nome = :nome) and id >= :Id"));
    q.SQL().Add(QStringLiteral(" order by id"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(1);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3); // the unset name binds NULL
    EXPECT_EQ(q.FieldByName(QStringLiteral("preco")).AsMoney().raw(), 160800);
    EXPECT_EQ(q.FieldByName(QStringLiteral("Preco")).AsString(), QStringLiteral("16,08"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALIDADE")).AsDateTime(), EncodeDate(2024, 3, 5));
    q.ParamByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Cupim"));
    EXPECT_TRUE(q.Active()); // a new value does not close it
    q.Close();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PRECO")).AsFloat(), 7.25);
    q.SQL().Set(2, QStringLiteral(" order by id desc"));
    EXPECT_FALSE(q.Active()); // changing the text closes it
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Cupim"));
}

// The rows stay in the driver's result and are read from there: later statements and commits on the same
// connection leave them as they were read, and edits copy a row out of it.
TEST_F(QueryNoBanco, RowsReadFromTheDriversResultAsTheyWereRead)
{
    TQuery q;
    q.SQL().Add(QStringLiteral("select id, nome, id * 10 nome, preco, validade from karvo.teste_produto order by id"));
    q.Open();
    // A repeated name is one field, the first column of that name; the fields after it keep their own.
    EXPECT_EQ(q.FieldNames(), (QStringList{"ID", "NOME", "PRECO", "VALIDADE"}));
    q.Last();
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PRECO")).AsFloat(), 7.25);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Cupim"));

    db.StartTransaction();
    TQuery muda;
    muda.SQL().Add(QStringLiteral("update karvo.teste_produto set nome = 'Acém', preco = 1"));
    muda.ExecSQL();
    db.Commit();
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Alcatra"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALIDADE")).AsDateTime(), EncodeDate(2024, 3, 5));
    QString segundo;
    q.LeRegistro(2, [&] { segundo = q.FieldByName(QStringLiteral("NOME")).AsString(); });
    EXPECT_EQ(segundo, QStringLiteral("Picanha"));
    EXPECT_TRUE(q.Locate(QStringLiteral("PRECO"), 16.08));
    EXPECT_EQ(q.RecNo(), 1);

    q.Next();
    EXPECT_TRUE(q.FieldByName(QStringLiteral("PRECO")).IsNull());
    q.Edit();
    q.FieldByName(QStringLiteral("PRECO")).SetAsFloat(50.5);
    q.Post();
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PRECO")).AsFloat(), 50.5);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Picanha"));
    q.SetFilter(QStringLiteral("PRECO > 10"));
    q.SetFiltered(true);
    EXPECT_EQ(q.RecordCount(), 2);
    q.Close();
    q.SetFiltered(false);
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Acém"));
}

TEST_F(QueryNoBanco, ErrorsCarryTheServerTextAndLeaveTheTransactionUsable)
{
    TQuery q;
    q.SQL().Add(QStringLiteral("select x from karvo.nao_existe"));
    db.StartTransaction();
    try {
        q.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ORA-"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(q.Active());
    TQuery ins;
    ins.SQL().Add(QStringLiteral("insert into karvo.teste_produto (id, nome) values (:id, :nome)"));
    ins.ParamByName(QStringLiteral("id")).SetAsInteger(9);
    ins.ParamByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Músculo"));
    ins.ExecSQL();
    EXPECT_EQ(ins.RowsAffected(), 1);
    db.Commit();
    EXPECT_EQ(conta(QStringLiteral("id = 9 and nome = 'Músculo'")), 1);

    TQuery sel;
    sel.SQL().Add(QStringLiteral("delete from karvo.teste_produto where id = 9"));
    EXPECT_THROW(sel.Open(), EDatabaseError); // opening needs rows
}

TEST_F(QueryNoBanco, CachedUpdatesInTwoPhasesAgainstATransaction)
{
    TQuery q(QStringLiteral("MainTable"));
    TUpdateSQL upd;
    atualizacoes(upd);
    q.UpdateObject = &upd;
    q.SetCachedUpdates(true);
    q.SQL().Add(QStringLiteral("select id, nome, preco from karvo.teste_produto order by id"));
    q.Open();
    q.Append();
    q.FieldByName(QStringLiteral("ID")).SetAsInteger(4);
    q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Fraldinha"));
    q.Post();

    // Applied inside a transaction: not committed, and a rollback makes the insert pending again.
    db.StartTransaction();
    q.ApplyUpdates();
    EXPECT_TRUE(db.InTransaction());
    EXPECT_EQ(conta(QStringLiteral("id = 4")), 0);
    db.Rollback();
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usInserted);

    // Applied on its own: one transaction of its own, committed; applying again writes nothing
    // (a second insert would break the key).
    q.ApplyUpdates();
    q.ApplyUpdates();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(conta(QStringLiteral("id = 4")), 1);

    // Old values are the last applied ones: the key changes twice before any commit of the cache.
    q.Edit();
    q.FieldByName(QStringLiteral("ID")).SetAsInteger(40);
    q.Post();
    q.ApplyUpdates();
    q.Edit();
    q.FieldByName(QStringLiteral("ID")).SetAsInteger(400);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(conta(QStringLiteral("id = 400 and nome = 'Fraldinha'")), 1);
    EXPECT_EQ(conta(QStringLiteral("id in (4, 40)")), 0);

    // A failing apply inside the caller's transaction: rolled back, the delete is pending again.
    q.First();
    q.Delete();
    q.Edit();
    q.FieldByName(QStringLiteral("ID")).SetAsInteger(3); // duplicate key
    q.Post();
    db.StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
    db.Rollback();
    EXPECT_EQ(conta(QStringLiteral("id = 1")), 1);
    q.CancelUpdates();
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(QueryNoBanco, UpdateStatementsOfOnlyCommentsWriteNothing)
{
    TQuery q;
    TUpdateSQL upd;
    upd.ModifySQL.SetText(QStringLiteral("/* nada */"));
    upd.InsertSQL.SetText(QStringLiteral("-- nada"));
    upd.DeleteSQL.SetText(QStringLiteral("/* nada */"));
    q.UpdateObject = &upd;
    q.SetCachedUpdates(true);
    q.SQL().Add(QStringLiteral("select rpad(' ', 2) conector, rpad(' ', 30) campo from dual where 1 = 0"));
    q.Open();
    q.Append();
    q.FieldByName(QStringLiteral("CAMPO")).SetAsString(QStringLiteral("NOME"));
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("campo")).AsString(), QStringLiteral("NOME"));
}

TEST_F(QueryNoBanco, OneNameIsOneParameterInsideABlock)
{
    // Assigned and read again under the same name, in whatever case and spelling it is written.
    TQuery q;
    q.SQL().Add(QStringLiteral("begin :X := 1; :y := :x + 1; :\"preço final\" := :Y * 10; end;"));
    for (const char* nome : {"X", "Y", "preço final"}) {
        q.ParamByName(QString::fromUtf8(nome)).ParamType = TParamType::ptOutput;
        q.ParamByName(QString::fromUtf8(nome)).DataType = TFieldType::ftInteger;
    }
    q.ExecSQL();
    EXPECT_EQ(q.ParamByName(QStringLiteral("x")).AsInteger(), 1);
    EXPECT_EQ(q.ParamByName(QStringLiteral("y")).AsInteger(), 2);
    EXPECT_EQ(q.ParamByName(QStringLiteral("PREÇO FINAL")).AsInteger(), 20);

    // An input read twice, and one input-output that the block changes.
    TQuery e;
    e.SQL().Add(QStringLiteral("begin if :Limite > 5 then :Saldo := :saldo + :LIMITE; end if; end;"));
    e.ParamByName(QStringLiteral("limite")).SetAsInteger(7);
    e.ParamByName(QStringLiteral("saldo")).SetAsInteger(3);
    e.ParamByName(QStringLiteral("saldo")).ParamType = TParamType::ptInputOutput;
    e.ExecSQL();
    EXPECT_EQ(e.ParamByName(QStringLiteral("SALDO")).AsInteger(), 10);
}
