/*
 * Builds the surroundings that the card tests run in and gives them short helpers for SQL. SetUp
 * fills the connection parameters and the global settings, starts the API and then inserts the
 * rows, one of which holds the API's address; an operation under test therefore finds its way from
 * the settings to the database and from there to the API. The settings are shared by the whole
 * process and hold a callback into the fixture, so TearDown has to clear them.
 */
#pragma once
// A card-checkout test: a fresh database whose "Data_Base" carries a login's session parameters, the
// checkout's settings pointed at it, a stand-in of the checkout API on loopback, and one card order.

#include "host/services/checkout_cartao.h"
#include "payments/card/ajustes.h"
#include "platform/data/database.h"
#include "tests/support/banco_de_teste.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>

// Texts show as text in failures.
inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace karvo::test {

inline constexpr double kPedido = 700001;

// A value read back, compared as text.
struct Lido {
    QVariant valor;
    QString toString() const { return valor.toString(); }
    double toDouble() const { return valor.toDouble(); }
    int toInt() const { return valor.toInt(); }
    friend bool operator==(const Lido& l, const char16_t* texto) { return l.toString() == QStringView(texto); }
    friend bool operator==(const Lido& l, const QString& texto) { return l.toString() == texto; }
    friend std::ostream& operator<<(std::ostream& os, const Lido& l) { return os << l.toString().toStdString(); }
};

class AmbienteCheckout : public ::testing::Test {
protected:
    // The order of these members matters: login is initialised by a call on banco, so banco has to
    // come first. Destruction runs the other way, which keeps the database object alive until the
    // others are gone.
    BancoDeTeste banco;
    Login login = banco.criaLogin();
    TDatabase dataBase{QStringLiteral("Data_Base")};
    // The same pair is stored in the API row below with spaces around it. The tests expect the
    // credentials without them, so they must be trimmed after being read.
    host::servicos::CheckoutCartao api{"cliente-7", "segredo-do-cliente-7"};

    void SetUp() override
    {
        dataBase.Params = {QStringLiteral("SERVER NAME=") + banco.servidor() + u'/' + banco.nome(),
            QStringLiteral("USER NAME=") + login.usuario, QStringLiteral("PASSWORD=") + login.senha};
        auto& ajustes = cartao::Ajustes();
        // Starts from default settings, so that nothing set elsewhere in the process carries over
        // into this test.
        ajustes = {};
        ajustes.Driver = [] { return QStringLiteral("KARVO_ORA"); };
        // Captures the fixture itself. The callback must not be called once the fixture is gone.
        ajustes.SenhaPapel = [this] { return banco.senhaPapel(); };
        ajustes.raizConfiavelAdicional = api.raiz();
        api.Inicia();
        // The %1 in the text is replaced by the address of the API, which is why the API is
        // started first. Resource names are written in differing case on purpose, since the lookup
        // must ignore it. Order 700001 is charged by a card species with an API, 700002 by a slip
        // and 700003 has no species. The items give 25.5 * 40 + 3 * 71.5 = 1020 + 214.50; the
        // kit's product weighs 0 and adds nothing to the 25.5 kg.
        banco.executaAdmin(QStringLiteral(R"(
insert into karvo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) values
    (81, 'CHECKOUT', '%1/', ' cliente-7 ', ' segredo-do-cliente-7 ');
insert into karvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) values
    (811, 81, 'token', 'api/public/v2/token'),
    (812, 81, 'CriarLinkPagamento', 'api/public/v1/products'),
    (813, 81, 'AtualizarLinkPagamento', 'api/public/v1/products'),
    (814, 81, 'EXCLUIRLINKPAGAMENTO', 'api/public/v1/products'),
    (815, 81, 'ConsultarLinkPagamento', 'api/public/v1/products'),
    (816, 81, 'ConsultarPagamentoIDLink', 'api/public/v1/products'),
    (817, 81, 'ConsultarPagamentoCheckoutOrderNumber', 'api/public/v2/orders'),
    (818, 81, 'CapturarTransacao', 'api/public/v2/orders'),
    (819, 81, 'CancelarTransacao', 'api/public/v2/orders');
insert into karvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api, id_integracao_api,
                                        percentual_pre_autorizacao) values
    (9901, 'CARTÃO', 'CT', 1, 81, 0), (9902, 'BOLETO', 'BO', null, null, 0), (9903, 'CARTÃO SEM API', 'CT', 2, 81, 0);
insert into karvo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, unidade_medida, unidade_peso) values
    (99031, 99031, 'PICANHA BOVINA RESFRIADA', 1.2, 'KG', 'KG'), (99032, 99032, 'KIT CHURRASCO', 0, 'CX', 'CX');
insert into karvo_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, id_especie_cobranca, situacao,
                              cartao_situacao) values
    (700001, 1, '4521', 9901, 'A', null), (700002, 1, '4522', 9902, 'A', null), (700003, 1, '4523', null, 'A', null);
-- 25.5 kg at 40.00 and three kits at 71.50: 1234.50 and 25.5 kg.
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade, expedido) values
    (99001, 700001, 99031, 25.5, 40, 'P', 0), (99002, 700001, 99032, 3, 71.5, 'U', 0);
)")
                               .arg(QString::fromStdString(api.url())));
    }

    void TearDown() override { cartao::Ajustes() = {}; }

    // For statements in the server's own dialect; the text may hold several, separated by
    // semicolons.
    void Sql(const QString& sql) { banco.executaAdmin(sql); }
    // Through the Oracle-dialect driver, whose clock is this machine's.
    void SqlOracle(const QString& sql)
    {
        QSqlDatabase c = banco.admin();
        QSqlQuery q(c);
        // Throwing ends the test at the faulty statement, instead of letting it go on with data
        // that was not written.
        if (!q.exec(sql))
            throw std::runtime_error(sql.toStdString() + ": " + q.lastError().text().toStdString());
    }

    Lido Valor(const QString& sql)
    {
        QSqlDatabase c = banco.admin();
        QSqlQuery q(c);
        // A query that returns no row is as much an error as one that fails. What comes back is
        // the first column of the first row.
        if (!q.exec(sql) || !q.next())
            throw std::runtime_error(sql.toStdString() + ": " + q.lastError().text().toStdString());
        return {q.value(0)};
    }
    // The argument follows FROM directly, so it can carry its own WHERE clause.
    int Conta(const QString& sql) { return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + sql).toInt(); }

    // A token that holds for an hour, so that operations send no token request.
    void TokenValido(const std::string& token)
    {
        // Dates count in days here, so 1 / 24 is one hour.
        SqlOracle(QStringLiteral("UPDATE KARVO_MAT.INTEGRACAO_API SET TOKEN = '%1', VALIDADE_TOKEN = SYSDATE + 1 / 24 "
                                 "WHERE ID_INTEGRACAO_API = 81")
                      .arg(QString::fromStdString(token)));
    }
};

} // namespace karvo::test
