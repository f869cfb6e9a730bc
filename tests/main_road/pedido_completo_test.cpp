// The whole road through the module as the ERP drives it: the built library loaded with dlopen, bound to the
// ERP's own session by DBSync, the order list opened by its export, and a clerk who types a new order on the
// demo plant by keyboard (header, then two items in the item form), closes it, and leaves. The rows the
// module wrote are then read back from the server.
#include "host/sessao.h"
#include "tests/support/banco_de_teste.h"
#include "tests/support/clerk/clerk.h"

#include <QtCore/QDate>
#include <QtCore/QTimeZone>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace karvo;

namespace {

// The login the test makes works as the demo clerk ANA: her employee row, regions, teams, companies and
// rights. The demo orders are dated around the day the template was built; they are moved to today.
constexpr char kComoAna[] = R"(
insert into karvo_rh.funcionario
select (select max(codigo_funcionario) + 1 from karvo_rh.funcionario), nome, '%1', id_entidade, ativo,
       visualizar_pedidos, visualiza_pedidos_usuario, visualizar_regioes, alterar_pedidos, altera_pedido_aprovado,
       cancelar_pedido, permite_reabrir_pedido, permite_gerar_rom_tela_pedido, permite_cliente_dev_romaneio,
       permite_liberar_preco_venda, permite_prec_fora_fx_liberacao, libera_pedido_sem_sintegra,
       visualiza_frete_pedido, visualiza_criterio_expedicao, permite_visualizar_comissao, modo_alteracao_comissao,
       permite_desativar_validacao
  from karvo_rh.funcionario where username = 'ANA';
insert into karvo_fin.regiao_usuario select sequencial_regiao_venda, '%1' from karvo_fin.regiao_usuario where usuario = 'ANA';
insert into karvo_ven.equipe_venda_usuario select id_equipe_venda, '%1', visualiza_pedido_equipe
  from karvo_ven.equipe_venda_usuario where username = 'ANA';
insert into karvo.usuario_empresa select '%1', codigo_empresa from karvo.usuario_empresa where username = 'ANA';
insert into karvo.permissao_usuario select '%1', no_insert, no_update, no_delete from karvo.permissao_usuario
 where username = 'ANA';
update karvo_ven.pedido set usuario_digitacao = '%1' where usuario_digitacao = 'ANA';
do $$ declare d interval := make_interval(days => current_date - (select data_emissao::date from karvo_ven.pedido
                                                                    where sequencial_pedido = 100101)); begin
  update karvo_ven.pedido set data_emissao = data_emissao + d, data_chegada = data_chegada + d,
         data_criacao = data_criacao + d, data_entrega = data_entrega + d,
         data_faturamento = data_faturamento + d, data_cancelamento = data_cancelamento + d
   where sequencial_pedido > 100100;
  update karvo_ven.romaneio set data = data + d where sequencial_romaneio between 60001 and 60005;
  update karvo_mat.nota_saida set data_emissao = data_emissao + d where sequencial_nota_saida between 70001 and 70004;
end $$;
)";

// The module as the ERP loads it: its three entry points with C linkage.
class Modulo {
public:
    Modulo()
        : biblioteca_(dlopen(KARVO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL))
    {
        if (!biblioteca_)
            test::Clerk::fail(QString::fromLocal8Bit(dlerror()));
    }
    ~Modulo()
    {
        if (biblioteca_)
            descarrega();
    }
    Modulo(const Modulo&) = delete;
    Modulo& operator=(const Modulo&) = delete;

    void DBSync(QSqlDatabase& sessao) { simbolo<void (*)(void*, void*, void*)>("DBSync")(nullptr, &sessao, nullptr); }
    void Ex_F_DigitacaoPedido(bool modal) { simbolo<void (*)(void*, bool)>("Ex_F_DigitacaoPedido")(nullptr, modal); }
    void LibExit() { simbolo<void (*)()>("LibExit")(); }
    int descarrega() { return dlclose(std::exchange(biblioteca_, nullptr)); }

private:
    template <class F> F simbolo(const char* nome)
    {
        void* s = dlsym(biblioteca_, nome);
        if (!s)
            test::Clerk::fail(QStringLiteral("the module has no %1").arg(QString::fromLatin1(nome)));
        return reinterpret_cast<F>(s);
    }
    void* biblioteca_;
};

class EstradaPrincipal : public ::testing::Test {
protected:
    void SetUp() override
    {
        const test::Login login = banco.criaLogin();
        usuario = login.usuario.toUpper();
        banco.executaAdmin(QString::fromUtf8(kComoAna).arg(usuario));
        // The server reads the clock in this machine's zone, as a plant's does: the list compares the two.
        if (qEnvironmentVariableIsEmpty("PGTZ"))
            qputenv("PGTZ", QTimeZone::systemTimeZoneId());
        dados.host = banco.servidor();
        dados.banco = banco.nome();
        dados.usuario = login.usuario;
        dados.senha = login.senha;
        dados.senhaPapel = banco.senhaPapel();
        sessao = host::AbreSessaoDoErp(dados, QStringLiteral("erp_estrada"));
        host::GravaLinhasDeSessao(sessao, dados);
    }
    void TearDown() override
    {
        sessao.close();
        sessao = {};
        QSqlDatabase::removeDatabase(QStringLiteral("erp_estrada"));
    }

    QVariant valor(const QString& consulta)
    {
        QSqlDatabase admin = banco.admin();
        QSqlQuery q(admin);
        if (!q.exec(consulta))
            test::Clerk::fail(consulta + QStringLiteral(": ") + q.lastError().text());
        return q.next() ? q.value(0) : QVariant();
    }

    test::BancoDeTeste banco;
    host::DadosDaSessao dados;
    QSqlDatabase sessao;
    QString usuario;
};

QWidget& Componente(test::Clerk& clerk, const TForm& form, const char* nome)
{
    return clerk.find(form, QString::fromLatin1(nome));
}

} // namespace

TEST_F(EstradaPrincipal, ANewOrderTypedItemByItemAndClosedLeavesItsRows)
{
    // The customer's own orders so far in the clerk's company (the one of its order 100102): each company
    // numbers its orders apart, and the new one comes after them.
    const QString daEmpresa = QStringLiteral("karvo_ven.pedido where codigo_cliente = 30001 and codigo_empresa = "
                                             "(select codigo_empresa from karvo_ven.pedido where sequencial_pedido "
                                             "= 100102)");
    const double ultimo = valor(QStringLiteral("select max(sequencial_pedido) from ") + daEmpresa).toDouble();
    Modulo modulo;
    modulo.DBSync(sessao);
    // DBSync read the session rows the host wrote, and took them.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from karvo.karvo_session where name like '*BDE*%'")).toInt(), 0);

    test::Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedido"), [&](TForm& lista) {
        clerk.expectMessage(QStringLiteral("Existem pedidos pendentes digitados em dias anteriores"));
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm& f) {
            // Agent, then customer: customer 2001 buys through its butcher's section, whose price table is
            // 21 ("TABELA GOIÁS").
            clerk.retype(Componente(clerk, f, "DBEdit1"), QStringLiteral("2101"));
            clerk.press(Qt::Key_Tab);
            clerk.type(Componente(clerk, f, "DBEdit4"), QStringLiteral("2001"));
            clerk.press(Qt::Key_Tab);
            clerk.type(Componente(clerk, f, "DBEdit9"), QStringLiteral("1401"));
            clerk.press(Qt::Key_Tab);
            // Delivery in two days, the category as proposed, condition 12 (28 days), species 901 (boleto).
            clerk.press(Qt::Key_Space);
            clerk.press(Qt::Key_Tab);
            clerk.type(Componente(clerk, f, "edtDataEntrega"),
                QDate::currentDate().addDays(2).toString(QStringLiteral("ddMMyyyy")));
            clerk.press(Qt::Key_Tab);
            clerk.press(Qt::Key_Tab);
            clerk.type(Componente(clerk, f, "DBEdit6"), QStringLiteral("12"));
            clerk.press(Qt::Key_Tab);
            clerk.type(Componente(clerk, f, "DBEdit11"), QStringLiteral("901"));
            // The customer's demo order 100102 is due the same day.
            clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
            // The complete header opens the item form: two weight items at the table's minimum prices.
            clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& item) {
                clerk.type(Componente(clerk, item, "Codigo_Produto"), QStringLiteral("7001")); // picanha
                clerk.press(Qt::Key_Return);
                clerk.type(Componente(clerk, item, "DBEdit2"), QStringLiteral("12,5"));
                clerk.press(Qt::Key_Return);
                clerk.press(Qt::Key_Return); // the proposed price; Enter there stores the item
                clerk.type(Componente(clerk, item, "Codigo_Produto"), QStringLiteral("7003")); // contrafilé
                clerk.press(Qt::Key_Return);
                clerk.type(Componente(clerk, item, "DBEdit2"), QStringLiteral("8"));
                clerk.press(Qt::Key_Return);
                clerk.press(Qt::Key_Return);
                clerk.press(Qt::Key_Return); // an empty product leaves the form
            });
            clerk.press(Qt::Key_Tab);
            // Closing posts the header four times, and each post asks about the other delivery again: the
            // check before the close, the card link's save, the save before the close block and the one
            // after it. Then the form closes.
            for (int post = 0; post < 4; ++post)
                clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
            clerk.click(Componente(clerk, f, "B_FecharPedido"));
        });
        clerk.click(Componente(clerk, lista, "B_Novo"));
        lista.Close();
    });
    modulo.Ex_F_DigitacaoPedido(true);
    clerk.verify();
    modulo.LibExit();
    EXPECT_EQ(modulo.descarrega(), 0);

    // One new order, by this clerk, for customer 30001 and agent 40001 on table 21, condition 28 days, boleto.
    const QString novos = daEmpresa + QStringLiteral(" and sequencial_pedido > %1").arg(ultimo, 0, 'f', 0);
    ASSERT_EQ(valor(QStringLiteral("select count(*) from ") + novos).toInt(), 1);
    const double pedido = valor(QStringLiteral("select sequencial_pedido from ") + novos).toDouble();
    const auto coluna = [&](const char* nome, const char* tabela = "pedido", const char* filtro = "1 = 1") {
        return valor(QStringLiteral("select %1 from karvo_ven.%2 where %3 and sequencial_pedido = %4")
                         .arg(QString::fromLatin1(nome), QString::fromLatin1(tabela), QString::fromLatin1(filtro))
                         .arg(pedido, 0, 'f', 0));
    };
    EXPECT_EQ(coluna("codigo_cliente").toInt(), 30001);
    EXPECT_EQ(coluna("codigo_representante").toInt(), 40001);
    EXPECT_EQ(coluna("sequencial_tabela_preco").toInt(), 1201);
    EXPECT_EQ(coluna("id_especie_cobranca").toInt(), 901);
    EXPECT_EQ(coluna("usuario_digitacao").toString(), usuario);
    EXPECT_EQ(coluna("count(*)", "pedido", "trunc(data_entrega) = trunc(sysdate) + 2").toInt(), 1);
    // Closed, still open for approval (A), from stock.
    EXPECT_EQ(coluna("fechado").toInt(), 1);
    EXPECT_EQ(coluna("situacao").toString(), QStringLiteral("A"));
    EXPECT_EQ(coluna("situacao_producao").toString(), QStringLiteral("ES"));
    // 12,5 kg x 62,00 = 775,00 and 8 kg x 41,00 = 328,00 (the minimums of table 21): 1.103,00.
    // The order's value is its items': the header shows it as a sum over them, and no statement of the
    // module stores it in the order row (neither the header's insert and update nor the close write VALOR).
    EXPECT_DOUBLE_EQ(coluna("sum(quantidade * valor_unitario)", "item_pedido").toDouble(), 1103.00);
    EXPECT_EQ(coluna("count(*)", "item_pedido").toInt(), 2);
    EXPECT_EQ(coluna("count(*)", "item_pedido",
                  "sequencial_produto = 5001 and quantidade = 12.5 and valor_unitario = 62 and tipo_unidade = 'P'")
                  .toInt(),
        1);
    EXPECT_EQ(coluna("count(*)", "item_pedido",
                  "sequencial_produto = 5003 and quantidade = 8 and valor_unitario = 41 and tipo_unidade = 'P'")
                  .toInt(),
        1);
}

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
