// The ERP database the module talks to: its scratch tables private to a connection, the company and
// rights package, the error messages, and what a login may reach before and after the application role.
#include "tests/support/banco_de_teste.h"

#include <QtCore/QThread>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>

namespace karvo {
namespace {

QSqlQuery Roda(QSqlDatabase& banco, const QString& sql)
{
    QSqlQuery consulta(banco);
    if (!consulta.exec(sql))
        throw std::runtime_error(consulta.lastError().text().toStdString());
    return consulta;
}

QVariant Valor(QSqlDatabase& banco, const QString& sql)
{
    QSqlQuery consulta = Roda(banco, sql);
    if (!consulta.next())
        throw std::runtime_error("no row: " + sql.toStdString());
    return consulta.value(0);
}

QString Erro(QSqlDatabase& banco, const QString& sql)
{
    QSqlQuery consulta(banco);
    return consulta.exec(sql) ? QString() : consulta.lastError().text();
}

class Erp : public ::testing::Test {
protected:
    test::BancoDeTeste banco;
    test::Login login = banco.criaLogin();

    QSqlDatabase Sessao()
    {
        QSqlDatabase sessao = banco.conecta(login);
        Roda(sessao, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + banco.senhaPapel());
        return sessao;
    }
};

TEST_F(Erp, TabelasDeRascunhoSaoDeCadaConexaoESobrevivemAoCommit)
{
    QSqlDatabase uma = Sessao(), outra = Sessao();
    Roda(uma, QStringLiteral("INSERT INTO KARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 100001)"));
    Roda(uma,
        QStringLiteral("INSERT INTO KARVO.KARVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '2', 1)"));
    uma.transaction();
    Roda(uma, QStringLiteral("INSERT INTO KARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 100002)"));
    uma.commit();

    EXPECT_EQ(Valor(uma, QStringLiteral("SELECT COUNT(*) FROM KARVO.CLAUSULA_IN WHERE CHAVE = 2")).toInt(), 2);
    EXPECT_EQ(Valor(outra, QStringLiteral("SELECT COUNT(*) FROM KARVO.CLAUSULA_IN")).toInt(), 0);
    EXPECT_EQ(Valor(outra, QStringLiteral("SELECT COUNT(*) FROM KARVO.KARVO_SESSION")).toInt(), 0);
    // Another session's delete cannot reach them either.
    Roda(outra, QStringLiteral("DELETE KARVO.CLAUSULA_IN WHERE CHAVE = 2"));
    EXPECT_EQ(Valor(uma, QStringLiteral("SELECT COUNT(*) FROM KARVO.CLAUSULA_IN WHERE CHAVE = 2")).toInt(), 2);
    // The rows behind the views are out of the application role's reach.
    EXPECT_FALSE(Erro(outra, QStringLiteral("SELECT COUNT(*) FROM KARVO.CLAUSULA_IN_LINHA")).isEmpty());
}

TEST_F(Erp, LinhasDeUmaSessaoQueAcabouSomemNaProxima)
{
    QSqlDatabase admin = banco.admin();
    {
        QSqlDatabase antiga = Sessao();
        Roda(antiga, QStringLiteral("INSERT INTO KARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1)"));
        antiga.close();
    }
    // The closed session's backend leaves a moment later; the next session to start after that clears it.
    int restantes = -1;
    for (int tentativa = 0; tentativa < 50 && restantes != 0; ++tentativa) {
        QThread::msleep(20);
        Sessao().close();
        restantes = Valor(admin, QStringLiteral("SELECT COUNT(*) FROM KARVO.CLAUSULA_IN_LINHA")).toInt();
    }
    EXPECT_EQ(restantes, 0);
}

TEST_F(Erp, EmpresaDaSessao)
{
    QSqlDatabase sessao = Sessao();
    EXPECT_TRUE(Valor(sessao, QStringLiteral("SELECT KARVO.PKG_KARVO.GET_EMPRESA FROM DUAL")).isNull());
    Roda(sessao, QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(2); END;"));
    EXPECT_EQ(Valor(sessao, QStringLiteral("SELECT KARVO.PKG_KARVO.GET_EMPRESA FROM DUAL")).toInt(), 2);
    EXPECT_TRUE(Erro(sessao, QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(9); END;"))
                    .contains(QStringLiteral("ORA-20001: Empresa 9 não cadastrada!")));
    // A refused company leaves the current one.
    EXPECT_EQ(Valor(sessao, QStringLiteral("SELECT KARVO.PKG_KARVO.GET_EMPRESA FROM DUAL")).toInt(), 2);
}

TEST_F(Erp, DireitosDoUsuario)
{
    QSqlDatabase sessao = Sessao();
    const auto direitos = [&] {
        QSqlQuery consulta = Roda(sessao,
            QStringLiteral("SELECT NVL(karvo.pkg_karvo.get_NO_INSERT,0) NO_INSERT, "
                           "NVL(karvo.pkg_karvo.get_NO_UPDATE,0) NO_UPDATE, "
                           "NVL(karvo.pkg_karvo.get_NO_DELETE,0) NO_DELETE from DUAL"));
        consulta.next();
        return QStringLiteral("%1%2%3")
            .arg(consulta.value(0).toInt())
            .arg(consulta.value(1).toInt())
            .arg(consulta.value(2).toInt());
    };
    EXPECT_EQ(direitos(), QStringLiteral("000"));
    banco.executaAdmin(QStringLiteral("INSERT INTO karvo.permissao_usuario (username, no_insert, no_update, no_delete) "
                                      "VALUES (upper('%1'), 1, 0, 1)")
                           .arg(login.usuario));
    EXPECT_EQ(direitos(), QStringLiteral("101"));
}

TEST_F(Erp, MensagemDeErro)
{
    QSqlDatabase sessao = Sessao();
    const struct {
        const char* bruto;
        const char* mostrado;
    } casos[] = {
        {"ORA-20001: Pedido já está fechado!\nORA-06512: at line 3", "Pedido já está fechado!"},
        {"ORA-00001: unique constraint (KARVO_VEN.PK_PEDIDO) violated",
            "Registro já cadastrado. Verifique os dados informados."},
        {"ORA-02292: integrity constraint (KARVO_FIN.FK_CLIENTE_ENTIDADE) violated - child record found",
            "Este registro possui dependentes e não pode ser excluído."},
        {"Falha desconhecida do servidor", "Falha desconhecida do servidor"},
    };
    for (const auto& caso : casos) {
        QSqlQuery consulta(sessao);
        consulta.prepare(QStringLiteral("select karvo.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        consulta.bindValue(0, QString::fromUtf8(caso.bruto));
        ASSERT_TRUE(consulta.exec() && consulta.next()) << consulta.lastError().text().toStdString();
        EXPECT_EQ(consulta.value(0).toString(), QString::fromUtf8(caso.mostrado));
    }
}

TEST_F(Erp, SemOPapelOLoginNaoAlcancaOErp)
{
    QSqlDatabase sessao = banco.conecta(login);
    EXPECT_FALSE(Erro(sessao, QStringLiteral("SELECT COUNT(*) FROM KARVO_FIS.EMPRESA")).isEmpty());
    EXPECT_FALSE(Erro(sessao, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY errada")).isEmpty());
    Roda(sessao, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + banco.senhaPapel());
    EXPECT_EQ(Valor(sessao, QStringLiteral("SELECT COUNT(*) FROM KARVO_FIS.EMPRESA")).toInt(), 3);
}

// The item value the order list, the header and the item grid read. A unit item of a product kept in
// kilograms is priced per kilogram, as the item form and the printed order price it.
TEST_F(Erp, ValorDoItemPedido)
{
    QSqlDatabase sessao = Sessao();
    const struct {
        const char* item;    // expedited, unit type, weighed, price, shipped, quantity, average weight
        const char* produto; // weight unit, measure unit, net weight
        double valor;
    } casos[] = {
        // 12 boxes x 4,31 kg x 98,00 = 5068,56 (a box price would be 1176,00)
        {"0, 'U', 0, 98.00, 0, 12, 4.31", "'KG', 'CX', 4.32", 5068.56},
        // no average weight of its own: the product's net weight, 5 x 4,32 x 98,00 = 2116,80
        {"0, 'U', 0, 98.00, 0, 5, NULL", "'KG', 'CX', 4.32", 2116.80},
        // the weight unit decides, else the measure unit: per box, 12 x 98,00
        {"0, 'U', 0, 98.00, 0, 12, 4.31", "NULL, 'CX', 4.32", 1176.00},
        {"0, 'U', 0, 98.00, 0, 12, 4.31", "'CX', 'KG', 4.32", 1176.00},
        // expedited by weight: 251,2 kg x 21,50; nothing weighed yet: 4 x 62,5 kg x 21,50
        {"1, 'U', 251.2, 21.50, 4, 4, NULL", "'KG', 'KG', 62.5", 5400.80},
        {"1, 'U', 0, 21.50, 0, 4, NULL", "'KG', 'KG', 62.5", 5375.00},
        // expedited boxes: what was shipped, 10 x 98,00, else what was ordered
        {"1, 'U', 43.1, 98.00, 10, 12, 4.31", "'CX', 'CX', 4.32", 980.00},
        {"1, 'U', 0, 98.00, 0, 12, 4.31", "'CX', 'CX', 4.32", 1176.00},
        // weight items: 30 x 69,90; weighed 49,8 x 12,90 = 642,42; nothing weighed 50 x 12,90
        {"0, 'P', 0, 69.90, 0, 30, NULL", "'KG', 'KG', 1.2", 2097.00},
        {"1, 'P', 49.8, 12.90, 50, 50, NULL", "'KG', 'KG', 1", 642.42},
        {"1, 'P', 0, 12.90, 0, 50, NULL", "'KG', 'KG', 1", 645.00},
        // rounded once per item: 3 x 0,333 kg x 10,01 = 9,99999 -> 10,00; no weight or no price counts 0
        {"0, 'U', 0, 10.01, 0, 3, 0.333", "'KG', 'CX', 1", 10.00},
        {"0, 'U', 0, 98.00, 0, 12, 0", "'KG', 'CX', 0", 0.00},
        {"0, 'P', NULL, NULL, NULL, NULL, NULL", "NULL, NULL, NULL", 0.00},
    };
    for (const auto& caso : casos) {
        const QString sql = QStringLiteral(
            "SELECT KARVO_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(%1, %2, 1058, 1801, 1, 2) FROM DUAL")
                                .arg(QString::fromLatin1(caso.item), QString::fromLatin1(caso.produto));
        EXPECT_DOUBLE_EQ(Valor(sessao, sql).toDouble(), caso.valor) << caso.item << " / " << caso.produto;
    }
}

// The card is pre-authorised for the order's items as the order values them, plus the species' margin.
TEST_F(Erp, PreAutorizacaoValeOsItensComoOPedido)
{
    banco.executaAdmin(QStringLiteral(R"(
        insert into karvo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, unidade_medida,
                                       unidade_peso) values
            (990001, 990001, 'COSTELA EM CAIXA', 4.32, 'CX', 'KG'), (990002, 990002, 'ACEM', 1, 'KG', 'KG');
        insert into karvo_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao,
                                      percentual_pre_autorizacao) values (990001, 1, '99001', 'A', 10);
        insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                           valor_unitario, tipo_unidade, expedido, peso_medio_estoque,
                                           quantidade_peso) values
            (990001, 990001, 990001, 12, 98.00, 'U', 0, 4.31, null),
            (990002, 990001, 990002, 30, 69.90, 'P', 0, null, null),
            (990003, 990001, 990002, 4, 21.50, 'U', 1, null, 251.2);
    )"));
    QSqlDatabase sessao = Sessao();
    // 12 boxes x 4,31 kg x 98,00 = 5068,56; 30 kg x 69,90 = 2097,00; weighed 251,2 kg x 21,50 = 5400,80.
    // 12566,36 x 1,10 = 13822,996 -> 13823,00 (unit price x quantity would give 3359,00 x 1,10).
    EXPECT_DOUBLE_EQ(
        Valor(sessao, QStringLiteral("SELECT KARVO_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(990001) FROM DUAL"))
            .toDouble(),
        13823.00);
}

// Item by item, the pre-authorisation is the value the order's header shows for its items (each rounded to the
// cent), plus the margin: units of a product sold by the unit, boxes priced per kilogram, kilograms, weighed
// and not yet weighed.
TEST_F(Erp, PreAutorizacaoDeCadaEspecieDeItem)
{
    banco.executaAdmin(QStringLiteral(R"(
        insert into karvo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, unidade_medida,
                                       unidade_peso) values
            (990011, 990011, 'BIFE EM UNIDADE', 0.5, 'UN', null), (990012, 990012, 'COSTELA EM CAIXA', 4.32, 'CX', 'KG'),
            (990013, 990013, 'ACEM', 1, 'KG', 'KG');
    )"));
    const struct {
        const char* itens; // product, quantity, price, unit type, expedited, average weight, weighed, shipped
        double margem;
        double valor;
    } casos[] = {
        // 5 units x 10,00; 4 of them shipped; shipped none counted, the 5 ordered
        {"(990011, 5, 10.00, 'U', 0, null, 0, 0)", 0, 50.00},
        {"(990011, 5, 10.00, 'U', 1, null, 0, 4)", 0, 40.00},
        {"(990011, 5, 10.00, 'U', 1, null, 0, 0)", 0, 50.00},
        // 3 boxes of the net weight 4,32 kg x 10,00; weighed 13,37 kg; shipped unweighed, 3 x 4,5 kg
        {"(990012, 3, 10.00, 'U', 0, null, 0, 0)", 0, 129.60},
        {"(990012, 3, 10.00, 'U', 1, 4.5, 13.37, 3)", 0, 133.70},
        {"(990012, 3, 10.00, 'U', 1, 4.5, 0, 3)", 0, 135.00},
        // 30 kg x 6,99; weighed 28,755 kg = 200,99745; shipped unweighed, the 30 kg ordered
        {"(990013, 30, 6.99, 'P', 0, null, 0, 0)", 0, 209.70},
        {"(990013, 30, 6.99, 'P', 1, null, 28.755, 30)", 0, 201.00},
        {"(990013, 30, 6.99, 'P', 1, null, 0, 0)", 0, 209.70},
        // each item to the cent: 0,335 twice is 0,34 + 0,34 (0,67 rounded once); then 10 % on top of 50,00
        {"(990013, 0.335, 1.00, 'P', 0, null, 0, 0), (990013, 0.335, 1.00, 'P', 0, null, 0, 0)", 0, 0.68},
        {"(990011, 5, 10.00, 'U', 0, null, 0, 0)", 10, 55.00},
    };
    QSqlDatabase sessao = Sessao();
    int pedido = 990100;
    for (const auto& caso : casos) {
        ++pedido;
        banco.executaAdmin(QStringLiteral(
            "insert into karvo_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, "
            "percentual_pre_autorizacao) values (%1, 1, '%1', 'A', %2);"
            "insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, quantidade, valor_unitario, "
            "tipo_unidade, expedido, peso_medio_estoque, quantidade_peso, quantidade_expedido) "
            "select %1, a, b, c, d, e, f::numeric, g, h from (values %3) i (a, b, c, d, e, f, g, h)")
                               .arg(pedido)
                               .arg(caso.margem)
                               .arg(QString::fromLatin1(caso.itens)));
        const double preAutorizacao = Valor(
            sessao, QStringLiteral("SELECT KARVO_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(%1) FROM DUAL").arg(pedido))
                                          .toDouble();
        EXPECT_DOUBLE_EQ(preAutorizacao, caso.valor) << caso.itens;
        // The header's VALOR_TOTAL of the same items.
        const double doPedido = Valor(sessao,
            QStringLiteral(
                "SELECT NVL(SUM(KARVO_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE, "
                "I.QUANTIDADE_PESO, I.VALOR_UNITARIO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE, "
                "PR.UNIDADE_PESO, PR.UNIDADE_MEDIDA, PR.PESO_LIQUIDO, C.CODIGO_PAIS_EMPRESA, P.CODIGO_INDICE, "
                "C.CODIGO_MOEDA_ESTRANGEIRA1, 2)), 0) FROM KARVO_VEN.PEDIDO P "
                "JOIN KARVO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                "JOIN KARVO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                "JOIN KARVO.CONFIG_KARVO C ON 1 = 1 WHERE P.SEQUENCIAL_PEDIDO = %1")
                .arg(pedido))
                                    .toDouble();
        EXPECT_NEAR(preAutorizacao, doPedido * (1 + caso.margem / 100), 0.001) << caso.itens;
    }
}

} // namespace
} // namespace karvo
