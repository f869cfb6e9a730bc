#pragma once
// A small plant for the loading-list tests: company 71 with its sales parameters, customers, agents (one of
// them paid by pass-through and also a customer), categories with and without a cost object, two products,
// a team and a region of the test login; and orders made to measure. The module's "Data_Base" is attached
// to the login's connection, enabled as the application role.

#include "loading/lists/contexto.h"
#include "platform/data/database.h"
#include "tests/support/banco_de_teste.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>
#include <vector>

namespace karvo::test {

inline constexpr double kEmpresa = 71;
// Customers: two firms, a person, a firm whose entity skips the registry check, and the Marchant agent's
// own firm.
inline constexpr double kClienteA = 71301, kClienteB = 71302, kClientePessoa = 71303, kClienteIgnorado = 71304,
                        kClienteMarchant = 71305;
inline constexpr double kRepresentante = 71401, kRepresentanteMarchant = 71402;
// Categories: cost object 11 and registry check; cost object 22; no registry check; remittance note.
inline constexpr double kCategoria = 7101, kCategoriaOutroObjeto = 7102, kCategoriaSemConsulta = 7103,
                        kCategoriaRemessa = 7104;
inline constexpr double kProdutoPeso = 7101, kProdutoUnidade = 7102;
inline constexpr double kEquipe = 71, kRegiao = 71;
inline constexpr int kCodigoEquipe = 7100;

struct Item {
    double produto = kProdutoPeso;
    double quantidade = 10;
    double valor = 10;
};

struct Pedido {
    double sequencial = 0; // 0: the next of the plant's own keys
    QString numero;        // empty: the key
    double cliente = kClienteA;
    double representante = kRepresentante;
    double categoria = kCategoria;
    QDate emissao = QDate(2026, 12, 28);
    QDate entrega = QDate(2026, 12, 30);
    QString situacao = QStringLiteral("A");
    int fechado = 1;
    QString situacaoProducao;
    QString situacaoSintegra;
    QVariant modalidadeFrete = 1;
    QString tipoFrete = QStringLiteral("C");
    QString usuarioDigitacao; // empty: the test login
    QVariant clienteRemessa;
    std::vector<Item> itens{Item{}};
};

class PlantaDeTeste {
public:
    PlantaDeTeste();
    ~PlantaDeTeste();

    BancoDeTeste banco;
    Login login = banco.criaLogin();
    QSqlDatabase conexao;
    TDatabase db{QStringLiteral("Data_Base")};

    // The login's name as the server's USER gives it.
    QString usuario() const { return login.usuario.toUpper(); }
    void sql(const QString& texto) { banco.executaAdmin(texto); }
    // The first column of the first row of a query run by the administrator, as text; empty when none.
    QString valor(const QString& consulta);

    double novoPedido(const Pedido& p = {});
    // A list row as the dialogs insert it, owned by `dono` (the login when empty).
    double novoRomaneio(const QString& dono = {}, int expedido = 0);
    void poeNoRomaneio(double pedido, double romaneio, int ordem);
    // One lot row under the order's first item: the order has expedited items.
    void expedeItem(double pedido);

    // The context the order list would hand over for company 71, the period 01/12/2026 to 31/12/2026.
    ContextoRomaneio contexto();

private:
    double proximoPedido_ = 7100001;
    double proximoItem_ = 7100001;
    double proximoRomaneio_ = 7190001;
};

} // namespace karvo::test
