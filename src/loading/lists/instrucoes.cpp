/*
 * Supplies the SQL of the two loading-list dialogs and runs the short statements among it. The
 * free functions return text for the grids and the list chooser, and the caller binds and opens
 * it; the methods of Instrucoes build a transient Consulta, bind it, run it and hand back a plain
 * value. An order belongs to a list through its own sequencial_romaneio, so adding and removing
 * are updates of the order. A list can be deleted once no order points to it, so orders have to
 * come off before ExcluiRomaneioVazio has an effect. MovePedido commits inside its own block; the
 * other writes contain no commit and can be part of a transaction of the caller.
 */
#include "loading/lists/instrucoes.h"

#include "platform/data/query.h"
#include "shell/banco.h"

namespace karvo::romaneio {

namespace {

// The tags are SQL comments, so they change the text of a statement but not its result. Some
// statements below carry a fixed tag instead of the dialog's, and those must not be passed through
// the @TAG replacement expecting a change.
const QString kTagRomaneio = QStringLiteral("/*PRG# 0231*/");
const QString kTagCarregamento = QStringLiteral("/*PRG# 6544*/");
// Where a statement's tag goes.
const QString kMarcaTag = QStringLiteral("@TAG");

// Two-way choice: whatever is not Dialogo::Romaneio gets the loading dialog's tag, so a further
// dialog value would silently share it.
QString tagDe(Dialogo d)
{
    return d == Dialogo::Romaneio ? kTagRomaneio : kTagCarregamento;
}

// A transient query on the dialog's database.
struct Consulta : TQuery {
    // The text is set on construction because the methods bind their parameters right after it.
    // The object lives on the stack, so results have to be read out before the method returns.
    Consulta(const QString& banco, const QString& sql)
        : TQuery({}, banco)
    {
        SQL().SetText(sql);
    }
};

// The value of one item, rounded as the order's total adds it. A unit item sold by the kilogram is
// valued by its product's gross weight; another unit item by what was shipped, else what was ordered.
QString valorItem(bool unidadeDoPeso, bool expedidoNuloZero)
{
    // With unidadeDoPeso the product's weight unit decides whether the item counts as sold by the
    // kilogram, and the plain unit of measure is the fallback when that is null.
    const QString unidade = unidadeDoPeso ? QStringLiteral("NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)")
                                          : QStringLiteral("PR.CODIGO_UNIDADE_MEDIDA");
    // With expedidoNuloZero a null shipped quantity is treated as 0, which makes the CASE below
    // fall back to the ordered quantity. Example: 10 ordered, nothing shipped, price 2.50 gives
    // 25.00; with 8 shipped it gives 20.00.
    const QString expedido
        = expedidoNuloZero ? QStringLiteral("NVL(I.QUANTIDADE_EXPEDIDO, 0)") : QStringLiteral("I.QUANTIDADE_EXPEDIDO");
    return QStringLiteral(R"(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND %1 = 'KG'
                                   THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                              WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                                   THEN CASE WHEN %2 = 0 THEN I.QUANTIDADE ELSE %2 END * I.VALOR_UNITARIO
                              ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))")
        .arg(unidade, expedido);
}

// The customer, delivery-place and description columns both kinds of statement show.
constexpr auto kColunasCliente = R"(CL.CGC CGC_CLIENTE, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CL.NOME_FANTAZIA FANTASIA,
               SC.DESCRICAO SITUACAO_CLIENTE, TB.DESCRICAO DESCRICAO_TABELA_PRECO,
               CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, ER.NOME NOME_REPRESENTANTE,
               CID.NOME CIDADE, CID.UF UF, EN.BAIRRO BAIRRO,
               CASE PD.TIPO_FRETE WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' END FRETE,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL
                    THEN CL.ENDERECO || ' - ' || CL.NUMERO || ' ,' || CL.CIDADE
                    ELSE LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE END LOCAL_ENTREGA)";

// Goes together with kColunasCliente, which reads these aliases, and expects the order table as
// PD. The customer is an inner join, so an order without one drops out; the rest are left joins,
// so a missing postcode, price table, representative or delivery place leaves nulls and keeps the
// order. CE shows no column itself but is the step from the entity's postcode to its city.
constexpr auto kJuncoesCliente = R"(JOIN KARVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
          LEFT JOIN KARVO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = CL.ID_ENTIDADE
          LEFT JOIN KARVO_FIN.CEP CE ON CE.CEP = EN.CEP
          LEFT JOIN KARVO_FIN.CIDADE CID ON CID.ID_CIDADE = CE.ID_CIDADE
          LEFT JOIN KARVO_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = CL.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN KARVO_VEN.TABELA_PRECO TB ON TB.SEQUENCIAL_TABELA_PRECO = PD.SEQUENCIAL_TABELA_PRECO
          LEFT JOIN KARVO_VEN.CONDICAO_PAGAMENTO CPG ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = PD.SEQUENCIAL_CONDICAO_PAGAMENTO
          LEFT JOIN KARVO_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE
          LEFT JOIN KARVO_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = RP.ID_ENTIDADE
          LEFT JOIN KARVO_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO
          LEFT JOIN KARVO_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PD.SEQUENCIAL_LOCAL_ENTREGA)";

// The Marchant orders not yet on a list, counted by the columns an available order is compared on.
QString contagemMarchant(const QStringList& colunas)
{
    // Both texts come from the same column list, so the subquery has one row for each combination
    // and the join cannot multiply orders. With CODIGO_EMPRESA and DATA_EMISSAO, grupo is ",
    // M.CODIGO_EMPRESA, M.DATA_EMISSAO" and juncao adds one AND for each column.
    QString grupo, juncao;
    for (const QString& c : colunas) {
        grupo += QStringLiteral(", M.") + c;
        juncao += QStringLiteral(" AND QM.%1 = PD.%1").arg(c);
    }
    // In the select list the leading comma of grupo follows the count, while GROUP BY takes it
    // without its first two characters. "1 = 1" lets each join condition start with AND. An order
    // whose compared column is null finds no match, and the outer statement turns that into a
    // count of 0. An order is Marchant here when its commission composition is 'R' and
    // representative and customer are the same entity.
    return QStringLiteral(R"(LEFT JOIN (SELECT COUNT(1) QTDE_MARCHANT%1
                       FROM KARVO_VEN.PEDIDO M
                       JOIN KARVO_FIN.REPRESENTANTE MR ON MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE
                       JOIN KARVO_FIN.TIPO_COMISSAO MT ON MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO
                       JOIN KARVO_FIN.CLIENTE MC ON MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE
                      WHERE MT.COMPOSICAO = 'R'
                        AND MR.ID_ENTIDADE = MC.ID_ENTIDADE
                        AND M.SEQUENCIAL_ROMANEIO IS NULL
                        AND M.SITUACAO <> 'C'
                        AND M.CODIGO_EMPRESA = :CODIGO_EMPRESA
                      GROUP BY %2) QM ON 1 = 1%3)")
        .arg(grupo, grupo.mid(2), juncao);
}

} // namespace

// Builds the statement from the inside out: the innermost query computes the columns, D filters
// and sorts on them, X receives the sorted rows and the outer SELECT numbers them. The variant
// decides which parameters exist in the text, so the code that binds them has to follow the same
// choices of dialog, region or team, and delivery filter.
QString SqlPedidosDisponiveis(VariantePedidos v)
{
    const bool romaneio = v.dialogo == Dialogo::Romaneio;
    // These columns define which Marchant orders are counted beside an available order: same
    // company, same issue date, same region or team, and for the order list by region or with the
    // delivery filter also the same delivery date.
    QStringList comparacao{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA_EMISSAO")};
    comparacao << (v.porRegiao ? QStringLiteral("SEQUENCIAL_REGIAO_VENDA") : QStringLiteral("ID_EQUIPE_VENDA"));
    if (romaneio && (v.porRegiao || v.filtroEntrega))
        comparacao << QStringLiteral("DATA_ENTREGA");

    // An order already on a list is not available to another one. The loading dialog rules out
    // situation 'C' alone, the other dialog also 'R' and 'E'. A null situation fails both tests,
    // since a comparison with null is not true.
    QStringList condicoes{
        QStringLiteral("PD.SEQUENCIAL_ROMANEIO IS NULL"),
        romaneio ? QStringLiteral("PD.SITUACAO NOT IN ('C', 'R', 'E')") : QStringLiteral("PD.SITUACAO <> 'C'"),
    };
    // In this dialog an order has to be closed (FECHADO = 1) before it can be put on a list.
    if (romaneio)
        condicoes << QStringLiteral("PD.FECHADO = 1");
    // Orders without items are left out. The registry situation is read as a blank when null,
    // because NOT IN on a null would drop the orders that have no situation yet.
    condicoes << QStringLiteral("PD.CODIGO_EMPRESA = :CODIGO_EMPRESA")
              << QStringLiteral("EXISTS (SELECT 1 FROM KARVO_VEN.ITEM_PEDIDO IT"
                                " WHERE IT.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO)")
              << QStringLiteral("NVL(PD.SITUACAO_SINTEGRA, ' ') NOT IN ('N', 'B')");
    // Zero stands for all regions, and the text '0' for all teams. The team is compared by its
    // code in EV, which is left joined: with '0' an order without a team still shows, with a real
    // code it does not.
    if (v.porRegiao)
        condicoes << QStringLiteral("(:SEQUENCIAL_REGIAO_VENDA = 0"
                                    " OR PD.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA)");
    else
        condicoes << QStringLiteral("(:CODIGO_EQUIPE_VENDA = '0' OR EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)");
    // In this one case the issue period can be switched off by binding FILTRAR_DATA to 0. In the
    // other variants the period applies at all times and FILTRAR_DATA is not in the text. BETWEEN
    // includes both ends, so the time part of the final date matters.
    if (romaneio && !v.filtroEntrega)
        condicoes << QStringLiteral("(:FILTRAR_DATA = 0 OR PD.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL)");
    else
        condicoes << QStringLiteral("PD.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL");
    // The delivery period comes on top of the issue period and has its own two parameters. Orders
    // without a delivery date fall out while it is in force.
    if (v.filtroEntrega)
        condicoes << QStringLiteral("PD.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO");
    // Bound to 0 it shows the orders of all users; any other value restricts the grid to orders
    // typed in by the database user of the session.
    if (romaneio)
        condicoes << QStringLiteral("(:VISUALIZA_PEDIDOS_USUARIO = 0 OR PD.USUARIO_DIGITACAO = USER)");

    // ROWNUM is given out before an ORDER BY of the same level takes effect, so POSICAO is taken
    // outside the sorted subquery. The arguments go into one arg call, which fills the places in a
    // single pass and does not look for markers in the inserted SQL. The piece ends in a comma
    // because more columns follow.
    QString sql = QStringLiteral(R"(SELECT %1 ROWNUM POSICAO, X.*
  FROM (SELECT D.*
          FROM (SELECT PD.*,
               %2,
               EN.CEP CEP,
               (SELECT SUM(%3)
                  FROM KARVO_VEN.ITEM_PEDIDO I
                  JOIN KARVO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                 WHERE I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
               NVL(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO,
               TC.COMPOSICAO COMPOSICAO,
               NVL(QM.QTDE_MARCHANT, 0) QTDE_MARCHANT,
               (SELECT COUNT(1) FROM KARVO_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                 WHERE ECC.CODIGO_CLIENTE = PD.CODIGO_CLIENTE) QTDE_ESPECIE_CLIENTE,)")
                      .arg(tagDe(v.dialogo), QString::fromUtf8(kColunasCliente), valorItem(true, true));
    // The readable name of the composition is a column of this dialog's statement alone, so a grid
    // of the loading dialog cannot refer to it.
    if (romaneio)
        sql += QStringLiteral(R"(
               CASE TC.COMPOSICAO WHEN 'S' THEN 'Padrão' WHEN 'O' THEN 'Sobre Preço' WHEN 'R' THEN 'Repasse'
                                  WHEN 'M' THEN 'Margem' END DESCRICAO_COMPOSICAO,)");
    // This piece is filled before it is appended, which is why its numbering starts again at %1.
    sql += QStringLiteral(R"(
               KARVO_VEN.CALCULA_PESO_ITENS_PEDIDO(PD.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO
          FROM KARVO_VEN.PEDIDO PD
          %1
          LEFT JOIN KARVO_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = PD.ID_EQUIPE_VENDA
          LEFT JOIN KARVO_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE
                                                          AND ECR.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA
          %2
         WHERE %3)")
               .arg(QString::fromUtf8(kJuncoesCliente), contagemMarchant(comparacao),
                   condicoes.join(QStringLiteral("\n           AND ")));
    // To the server this is a plain comment, so the statement runs as it stands. It sits at the
    // end of the innermost WHERE, where a further AND condition fits, and the delivery-filter
    // variants do not have it. A condition put here has to use the alias PEDIDO, because PD no
    // longer exists in the returned text.
    if (romaneio && !v.filtroEntrega)
        sql += QStringLiteral("\n           /*FILTRO_PEDIDOS*/");
    // The minimum order value is tested here because VALOR_TOTAL is a computed column that the
    // level computing it cannot filter on. With a minimum of 100, an order of 80 is hidden when
    // its customer has two billing kinds and shown when the customer has exactly one. A null total
    // is taken as the minimum and passes.
    sql += QStringLiteral(R"() D
         WHERE NVL(D.VALOR_TOTAL, D.PEDIDO_MINIMO) >= D.PEDIDO_MINIMO
            OR D.QTDE_ESPECIE_CLIENTE = 1
         ORDER BY D.%1, D.DATA_EMISSAO, D.VALOR_TOTAL, D.CODIGO_CLIENTE, D.FANTASIA, D.LOCAL_ENTREGA) X)")
               .arg(romaneio ? QStringLiteral("SEQUENCIAL_PEDIDO") : QStringLiteral("NUMERO_PEDIDO"));
    // The order list's preselection names the order table by its own name.
    return sql.replace(QStringLiteral("KARVO_VEN.PEDIDO PD\n"), QStringLiteral("KARVO_VEN.PEDIDO PEDIDO\n"))
        .replace(QStringLiteral("PD."), QStringLiteral("PEDIDO."));
}

// Text for the right grid: the orders of one list of one company, numbered after the sort.
// CODIGO_EMPRESA and ROMANEIO have to be bound. QUANTIDADE_REGISTROS and MARCHANT are totals over
// the list repeated on each row, so they can be read from whichever row is current.
QString SqlPedidoRomaneio(Dialogo d)
{
    // The dialog decides two things that are easy to miss. QDTE_EXPEDIDO sums the lot rows over
    // the whole list here and per order in the loading dialog: orders with 2 and 3 lot rows show 5
    // and 5, or 2 and 3. In the sort, positions 0 and null become 9999 here and go last, so 0, 1,
    // 2 shows as 1, 2, 0; the loading dialog sorts the raw value and puts 0 first.
    const bool romaneio = d == Dialogo::Romaneio;
    // The sums over the list are taken where the rows are sorted, so that POSICAO follows the sort.
    return QStringLiteral(R"(SELECT %1 ROWNUM POSICAO, X.*,
       KARVO_VEN.CALCULA_PESO_ITENS_PEDIDO(X.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO
  FROM (SELECT Y.*, SUM(Y.ITEM_EXPEDIDO) OVER (%2) QDTE_EXPEDIDO
          FROM (SELECT PD.*,
               %3,
               NVL((SELECT SUM(%4)
                      FROM KARVO_VEN.ITEM_PEDIDO I
                      JOIN KARVO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                     WHERE I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,
               ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA,
               (SELECT COUNT(1)
                  FROM KARVO_VEN.ITEM_PEDIDO_LOTE L
                  JOIN KARVO_VEN.ITEM_PEDIDO IL ON IL.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
                 WHERE IL.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO) ITEM_EXPEDIDO,
               COUNT(1) OVER () QUANTIDADE_REGISTROS,
               SUM(CASE WHEN TC.COMPOSICAO = 'R' AND RP.ID_ENTIDADE = CL.ID_ENTIDADE THEN 1 ELSE 0 END) OVER () MARCHANT%5
          FROM KARVO_VEN.PEDIDO PD
          %6
          LEFT JOIN KARVO_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA
          LEFT JOIN KARVO_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO
         WHERE PD.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO) Y
         ORDER BY %7) X)")
        .arg(tagDe(d), romaneio ? QString() : QStringLiteral("PARTITION BY Y.SEQUENCIAL_PEDIDO"),
            QString::fromUtf8(kColunasCliente), valorItem(romaneio, false),
            romaneio ? QStringLiteral(",\n               CL.ID_ENTIDADE ID_ENTIDADE_CLIENTE") : QString(),
            QString::fromUtf8(kJuncoesCliente),
            romaneio ? QStringLiteral("CASE WHEN NVL(Y.ORDEM_CARREGAMENTO, 0) = 0 THEN 9999 ELSE Y.ORDEM_CARREGAMENTO "
                                      "END, Y.NUMERO_PEDIDO, Y.DATA_EMISSAO, Y.VALOR_TOTAL, Y.CODIGO_CLIENTE, "
                                      "Y.LOCAL_ENTREGA")
                     : QStringLiteral("Y.ORDEM_CARREGAMENTO, Y.NUMERO_PEDIDO, Y.DATA_EMISSAO, Y.VALOR_TOTAL, "
                                      "Y.CODIGO_CLIENTE, Y.FANTASIA, Y.LOCAL_ENTREGA"));
}

// Uses the same two conditions as UsuarioTemRomaneioAberto, so that check tells whether this list
// would have rows. The two have to change together. The quoted aliases are the column titles the
// user sees.
QString SqlRomaneiosDoUsuario(Dialogo d)
{
    return QStringLiteral(R"(SELECT %1 SEQUENCIAL_ROMANEIO "Romaneio", DATA "Data"
  FROM KARVO_VEN.ROMANEIO
 WHERE USUARIO_VISTO = USER
   AND EXPEDIDO = 0)")
        .arg(tagDe(d));
}

// Offers lists without a seal number from the last 90 days. The user is matched against the list's
// own USUARIO_VISTO, not against the session. By region, a list needs a region assigned to that
// user; by team, it is reached through its orders, so a list without orders does not appear.
QString SqlRomaneiosSelecionaveis(bool porRegiao, bool porNumero)
{
    // DISTINCT folds the repeated rows of a list that has several orders of one team. A list with
    // orders of two teams still appears twice, once with each team. TRUNC removes the time of day,
    // so a list made at any hour 90 days ago is still offered and one of 91 days ago is not.
    QString sql = porRegiao
        ? QStringLiteral(R"(SELECT /*PRG# 0274*/ DISTINCT R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA "Data",
       RV.NOME "Região de Venda"
  FROM KARVO_VEN.ROMANEIO R
  JOIN KARVO_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
                                  AND RU.USUARIO = R.USUARIO_VISTO
  JOIN KARVO_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
 WHERE R.NUMERO_LACRE IS NULL
   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90)")
        : QStringLiteral(R"(SELECT /*PRG# 0274*/ DISTINCT R.SEQUENCIAL_ROMANEIO "Romaneio", R.DATA "Data",
       EV.DESCRICAO "Equipe de Venda"
  FROM KARVO_VEN.ROMANEIO R
  JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KARVO_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
                                        AND EU.USERNAME = R.USUARIO_VISTO
  JOIN KARVO_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
 WHERE R.NUMERO_LACRE IS NULL
   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90)");
    // Can simply be appended because both texts end inside their WHERE clause. The parameter
    // exists in this form alone, so it must be bound exactly when porNumero was given.
    if (porNumero)
        sql += QStringLiteral("\n   and r.sequencial_romaneio = :sequencial_romaneio");
    return sql;
}

// Writes the keys into the text as a condition that can follow a where or an and. The keys are
// numbers formatted here, so no quoting is involved.
QString CondicaoChaves(const QString& coluna, const std::vector<double>& chaves)
{
    // The server takes at most 1000 expressions in one list.
    constexpr std::size_t kPorLista = 1000;
    // An empty IN list is not valid SQL. A condition that is false for all rows lets an update
    // with no keys run and change nothing.
    if (chaves.empty())
        return QStringLiteral("1 = 0");
    QStringList listas;
    // 2500 keys give three lists of 1000, 1000 and 500. The inner bound takes the smaller of the
    // end of the block and the end of the keys.
    for (std::size_t i = 0; i < chaves.size(); i += kPorLista) {
        QStringList numeros;
        // The cast to an integer matters: formatted as a double with the default precision,
        // 1234567 would come out as 1.23457e+06 and miss its order.
        for (std::size_t j = i; j < std::min(chaves.size(), i + kPorLista); ++j)
            numeros << QString::number(static_cast<qint64>(chaves[j]));
        listas << QStringLiteral("%1 in (%2)").arg(coluna, numeros.join(QLatin1Char(',')));
    }
    // The outer parentheses keep the "or" between the lists from escaping an "and" placed before
    // the condition, as in PedidoComOutroObjetoCusto.
    return QLatin1Char('(') + listas.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// The tag is worked out once from the parameter, not from the member, so it does not depend on the
// order in which the members are initialized.
Instrucoes::Instrucoes(Dialogo dialogo, QString banco)
    : dialogo_(dialogo)
    , tag_(tagDe(dialogo))
    , banco_(std::move(banco))
{
}

// Replaces each @TAG in the text. Conditions with keys are appended to the result afterwards and
// do not go through this replacement.
QString Instrucoes::sql(const char* texto) const
{
    return QString::fromUtf8(texto).replace(kMarcaTag, tag_);
}

// max(1) returns one row even when nothing matches: 1 if an entry with chave 2 exists, null
// otherwise. Entries with chave 0 in the same table are the order keys that
// RemovePedidosDaClausula works on.
bool Instrucoes::HaPreSelecao() const
{
    Consulta q(banco_, QStringLiteral("select max(1) filtrar_por_pedido from karvo.clausula_in where chave = 2 "));
    q.Open();
    return q.FieldByName(QStringLiteral("filtrar_por_pedido")).AsInteger() == 1;
}

// Whether a row exists is the whole answer; the selected 1 is not read.
bool Instrucoes::UsuarioTemRomaneioAberto() const
{
    Consulta q(banco_, sql("SELECT @TAG 1 FROM karvo_ven.romaneio WHERE usuario_visto = USER AND expedido = 0"));
    q.Open();
    return !q.IsEmpty();
}

// The aggregate returns one row even for a list without orders, its value then being null, so no
// check for an empty result is made before reading.
int Instrucoes::MaiorOrdemCarregamento(const QString& romaneio) const
{
    Consulta q(banco_, sql(R"(select @TAG max(ordem_carregamento) ordem_carregamento
  from karvo_ven.pedido
 where sequencial_romaneio = :sequencial_romaneio)"));
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsString(romaneio);
    q.Open();
    return q.FieldByName(QStringLiteral("ordem_carregamento")).AsInteger();
}

// Applies the same test as the MARCHANT column of SqlPedidoRomaneio, but asks the database
// directly, so it does not depend on what the grid has loaded.
int Instrucoes::QuantidadeMarchant(const QString& romaneio) const
{
    Consulta q(banco_, sql(R"(SELECT @TAG COUNT(1) QUANTIDADE
  FROM KARVO_VEN.PEDIDO P
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  JOIN KARVO_FIN.TIPO_COMISSAO T ON T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND T.COMPOSICAO = 'R'
   AND R.ID_ENTIDADE = C.ID_ENTIDADE)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsString(romaneio);
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
}

// Without a GROUP BY one row comes back in any case, with flag 0 and null texts when no order
// qualifies. MAX reduces several planners to one text: layouts 1 and 2 together give the texts of
// 2, which sort later. An order whose company has no layout from 1 to 3 still sets the flag, so
// the texts can be empty while the flag is set.
Roteirizacao Instrucoes::VerificaRoteirizacao(const QString& romaneio) const
{
    // Over the list's orders that were passed to a route planner, each by its company's planner.
    Consulta q(banco_, sql(R"(SELECT @TAG CASE WHEN COUNT(1) > 0 THEN 1 ELSE 0 END POSSUI_ROTEIRIZACAO,
       MAX(CASE PA.LAYOUT_EXPORTACAO_DADOS WHEN 1 THEN 'Integrado pleo Roteirizador'
                                          WHEN 2 THEN 'Integrado pleo Roteirizador Visilog'
                                          WHEN 3 THEN 'Integrado pleo Pathfind' END) DESCRICAO_ROTEIRIZACAO,
       MAX(CASE PA.LAYOUT_EXPORTACAO_DADOS WHEN 1 THEN 'Roteirizador'
                                          WHEN 2 THEN 'Roteirizador Visilog'
                                          WHEN 3 THEN 'Pathfind' END) ROTEIRIZADOR
  FROM KARVO_VEN.PEDIDO P
  JOIN KARVO_VEN.PEDIDO_INTEGRACAO PI ON PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  LEFT JOIN KARVO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND PI.SITUACAO_INTEGRACAO IN ('E', 'R'))"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsString(romaneio);
    q.Open();
    return {q.FieldByName(QStringLiteral("POSSUI_ROTEIRIZACAO")).AsInteger() == 1,
        q.FieldByName(QStringLiteral("DESCRICAO_ROTEIRIZACAO")).AsString(),
        q.FieldByName(QStringLiteral("ROTEIRIZADOR")).AsString()};
}

// No value means the company has no parameter row. A row whose freight is not filled in still
// returns a text, so the caller can tell the two cases apart.
std::optional<QString> Instrucoes::FretePadrao(double codigoEmpresa) const
{
    Consulta q(
        banco_, sql("SELECT @TAG P.FRETE_PADRAO FROM KARVO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("FRETE_PADRAO")).AsString();
}

// Returns an invalid QVariant when the order has no category or its category has no cost object.
// The null filter in the statement makes both cases an empty result.
QVariant Instrucoes::ObjetoCustoPedido(double pedido) const
{
    // Both dialogs ask this with the loading-list dialog's tag.
    Consulta q(banco_, QStringLiteral(R"(SELECT /*PRG# 0231*/ C.CODIGO_OBJETO_CUSTO
  FROM KARVO_VEN.CATEGORIA_PEDIDO C
  JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND C.CODIGO_OBJETO_CUSTO IS NOT NULL)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
}

// The caller supplies the key, so it has to be obtained before the call. The creation date is the
// server's clock, while the departure date comes from the caller. USUARIO_VISTO receives the
// current user, which is what the open-list queries and ExcluiRomaneioVazio later match on.
void Instrucoes::InsereRomaneio(const NovoRomaneio& n) const
{
    Consulta q(banco_, sql(R"(Insert @TAG Into Karvo_Ven.Romaneio
       (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_Visto,
        Codigo_Objeto_Custo, Codigo_Modalidade_Frete)
Values (:Sequencial_Romaneio, :Codigo_Empresa, SYSDATE, :Data_Saida, :Sequencial_Regiao_Venda, :Usuario_Visto,
        :Codigo_Objeto_Custo, :Codigo_Modalidade_Frete))"));
    q.ParamByName(QStringLiteral("Sequencial_Romaneio")).SetAsFloat(n.sequencial);
    q.ParamByName(QStringLiteral("Codigo_Empresa")).SetAsFloat(n.codigoEmpresa);
    // The departure date, the region and the cost object arrive as values that need not carry a
    // usable type; ObjetoCustoPedido, for one, can return an invalid one. Setting DataType first
    // gives the parameter its type independently of the value.
    TParam& saida = q.ParamByName(QStringLiteral("Data_Saida"));
    saida.DataType = TFieldType::ftDateTime;
    saida.SetValue(n.dataSaida);
    TParam& regiao = q.ParamByName(QStringLiteral("Sequencial_Regiao_Venda"));
    regiao.DataType = TFieldType::ftFloat;
    regiao.SetValue(n.regiaoVenda);
    q.ParamByName(QStringLiteral("Usuario_Visto")).SetAsString(UsuarioAtual());
    TParam& objeto = q.ParamByName(QStringLiteral("Codigo_Objeto_Custo"));
    objeto.DataType = TFieldType::ftFloat;
    objeto.SetValue(n.objetoCusto);
    q.ParamByName(QStringLiteral("Codigo_Modalidade_Frete")).SetAsString(n.modalidadeFrete);
    q.ExecSQL();
}

// An absent value tells the caller that there is no list with this key.
std::optional<double> Instrucoes::EmpresaDoRomaneio(const QString& romaneio) const
{
    Consulta q(banco_, sql(R"(SELECT @TAG CODIGO_EMPRESA
  FROM KARVO_VEN.ROMANEIO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsString(romaneio);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
}

// Makes the same change as Renumera but carries a fixed tag in place of the dialog's. It sets one
// order and does not shift the others, so keeping positions unique is up to the caller.
void Instrucoes::AtualizaOrdemCarregamento(double pedido, int ordem) const
{
    Consulta q(
        banco_, QStringLiteral(R"(update /*PRG# 0231*/ karvo_ven.pedido set ordem_carregamento = :ordem_carregamento
 where sequencial_pedido = :sequencial_pedido)"));
    q.ParamByName(QStringLiteral("ordem_carregamento")).SetAsInteger(ordem);
    q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(pedido);
    q.ExecSQL();
}

// One step of a renumbering: the caller walks the orders and passes 1, 2, 3 and so on.
void Instrucoes::Renumera(double pedido, int ordem) const
{
    Consulta q(banco_, sql(R"(update @TAG karvo_ven.pedido set ordem_carregamento = :ordem
 where sequencial_pedido = :sequencial_pedido)"));
    q.ParamByName(QStringLiteral("ordem")).SetAsInteger(ordem);
    q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(pedido);
    q.ExecSQL();
}

// Gives all the orders the same position in one statement. With no keys the condition is false and
// nothing changes.
void Instrucoes::AtribuiOrdemAosPedidos(const std::vector<double>& pedidos, int ordem) const
{
    Consulta q(banco_,
        sql("update @TAG karvo_ven.pedido set ordem_carregamento = :ordem\n where ")
            + CondicaoChaves(QStringLiteral("sequencial_pedido"), pedidos));
    q.ParamByName(QStringLiteral("ordem")).SetAsInteger(ordem);
    q.ExecSQL();
}

// Puts the order on the list and records who did it and when, in one update. With a position
// given, the order never stands on the list without it; without one, the stored position stays as
// it was.
void Instrucoes::IncluiPedido(
    double pedido, const QString& romaneio, const QString& usuario, TDateTime data, std::optional<int> ordem) const
{
    Consulta q(banco_,
        QStringLiteral(R"(update /*PRG# 0231*/ karvo_ven.pedido set sequencial_romaneio = :sequencial_romaneio,
       usuario_inclusao_romaneio = :usuario_inclusao_romaneio,
       data_inclusao_romaneio = :data_inclusao_romaneio%1
 where sequencial_pedido = :sequencial_pedido)")
            .arg(ordem ? QStringLiteral(",\n       ordem_carregamento = :ordem_carregamento") : QString()));
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsString(romaneio);
    q.ParamByName(QStringLiteral("usuario_inclusao_romaneio")).SetAsString(usuario);
    q.ParamByName(QStringLiteral("data_inclusao_romaneio")).SetAsDateTime(data);
    // The parameter is in the text under this same condition, so the two tests on ordem have to
    // stay in step.
    if (ordem)
        q.ParamByName(QStringLiteral("ordem_carregamento")).SetAsInteger(*ordem);
    q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(pedido);
    q.ExecSQL();
}

// Returns the lowest key among the orders whose category has a cost object other than the list's,
// or no value when all agree. A missing cost object counts as 0 on both sides: an order without
// one matches a list without one and differs from a list with 7. Orders without a category are
// dropped by the join and are not reported.
std::optional<double> Instrucoes::PedidoComOutroObjetoCusto(const std::vector<double>& pedidos, double romaneio) const
{
    Consulta q(banco_,
        sql(R"(SELECT @TAG P.SEQUENCIAL_PEDIDO
  FROM KARVO_VEN.PEDIDO P
  JOIN KARVO_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE NVL(C.CODIGO_OBJETO_CUSTO, 0) <> (SELECT NVL(R.CODIGO_OBJETO_CUSTO, 0)
                                          FROM KARVO_VEN.ROMANEIO R
                                         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)
   AND )") + CondicaoChaves(QStringLiteral("P.SEQUENCIAL_PEDIDO"), pedidos)
            + QStringLiteral("\n ORDER BY P.SEQUENCIAL_PEDIDO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
}

// Takes off the orders whose keys stand in karvo.clausula_in under chave 0, so the caller has to
// fill that table first. The position goes back to 0 so that no order carries its old place onto
// another list.
void Instrucoes::RemovePedidosDaClausula() const
{
    Consulta q(banco_, sql(R"(update @TAG karvo_ven.pedido set sequencial_romaneio = :sequencial_romaneio,
ordem_carregamento = 0
where sequencial_pedido in (select numero from karvo.clausula_in where chave = 0))"));
    // An empty text, which the server stores as null.
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsString(QString());
    q.ExecSQL();
}

// Same effect as RemovePedidosDaClausula, with the keys written into the statement, so the helper
// table is not involved. An empty vector changes nothing.
void Instrucoes::RemovePedidos(const std::vector<double>& pedidos) const
{
    Consulta q(banco_, sql(R"(update @TAG karvo_ven.pedido set sequencial_romaneio = :sequencial_romaneio,
ordem_carregamento = 0
where )") + CondicaoChaves(QStringLiteral("sequencial_pedido"), pedidos));
    // Bound as an empty text to store null, which is the value the available-orders statement
    // looks for when it offers the order again.
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsString(QString());
    q.ExecSQL();
}

// The conditions make this harmless to call on a list still in use: with an order left on it, or
// with another user as its USUARIO_VISTO, no row is deleted and no error is raised. The caller is
// not told whether the list went away.
void Instrucoes::ExcluiRomaneioVazio(const QString& romaneio) const
{
    QString texto = sql(R"(delete @TAG from karvo_ven.romaneio r
 where not exists (select 1 from karvo_ven.pedido where sequencial_romaneio = r.sequencial_romaneio)
   and usuario_visto = user)");
    // A list of the loading dialog can also have rows in item_romaneio, and those keep it from
    // being deleted even with no orders left.
    if (dialogo_ == Dialogo::Carregamento)
        texto += QStringLiteral("\n   and not exists (select 1 from karvo_ven.item_romaneio where sequencial_romaneio "
                                "= r.sequencial_romaneio)");
    // Without this line the statement would delete all empty lists of the user, not just the one
    // asked for.
    texto += QStringLiteral("\n   and r.sequencial_romaneio = :sequencial_romaneio");
    Consulta q(banco_, texto);
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsString(romaneio);
    q.ExecSQL();
}

// The package procedures do the reordering; adianta chooses between them. Both blocks end in
// COMMIT, which also commits earlier uncommitted work of the same session, so this call does not
// belong inside a transaction that may have to be rolled back.
void Instrucoes::MovePedido(double romaneio, double pedido, bool adianta) const
{
    Consulta q(banco_,
        adianta ? QStringLiteral(R"(BEGIN
KARVO_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);
COMMIT;
END;)")
                : QStringLiteral(R"(BEGIN
KARVO_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);
COMMIT;
END;)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    q.ExecSQL();
}

// The dialogs weigh a list in different ways, so their figures for one list need not agree. A list
// without orders yields a null sum in both.
double Instrucoes::PesoRomaneio(const QString& romaneio) const
{
    // Here the weight is the sum of the same database function that fills PESO_TOTAL_PEDIDO in the
    // grids, so the total agrees with the rows.
    if (dialogo_ == Dialogo::Romaneio) {
        Consulta q(
            banco_, sql(R"(SELECT @TAG SUM(KARVO_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO)) PESO_TOTAL_PEDIDO
  FROM KARVO_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsString(romaneio);
        q.Open();
        return q.FieldByName(QStringLiteral("PESO_TOTAL_PEDIDO")).AsFloat();
    }
    // An item of type 'P' already has its weight as quantity; another is its quantity times the
    // product's gross weight. 12.5 of type 'P' and 4 units of 3 kg give 12.5 + 12 = 24.5. An item
    // with a missing weight adds 0.
    Consulta q(banco_, sql(R"(SELECT @TAG SUM(NVL(DECODE(ITEM_PEDIDO.TIPO_UNIDADE_MEDIDA, 'P', ITEM_PEDIDO.QUANTIDADE,
                               PRODUTO.PESO_BRUTO * ITEM_PEDIDO.QUANTIDADE), 0)) PESO_BRUTO
  FROM KARVO_VEN.ITEM_PEDIDO
  JOIN KARVO_VEN.PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = ITEM_PEDIDO.SEQUENCIAL_PRODUTO
  JOIN KARVO_VEN.PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = ITEM_PEDIDO.SEQUENCIAL_PEDIDO
 WHERE PEDIDO.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsString(romaneio);
    q.Open();
    return q.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat();
}

// Counts the different freight modes among the orders of a list. The window count runs after the
// grouping, so it counts groups: three orders with modes 1, 1 and 2 give two rows, both with
// Registros 2. Orders without a mode form a group of their own, so a result of 1 can also mean
// that none has one.
int Instrucoes::ModalidadesDeFrete(double romaneio) const
{
    Consulta q(banco_, QStringLiteral(R"( select p.codigo_modalidade_frete 
,count(*) over() Registros 
  from karvo_ven.pedido p
 where p.sequencial_romaneio = :sequencial_romaneio
 group by p.codigo_modalidade_frete)"));
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
    q.Open();
    // A list without orders has no groups and so no row to read, unlike the plain aggregates
    // above.
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("Registros")).AsInteger();
}

// No value means the company has no parameter row, which stays distinct from a stored 0.
std::optional<int> Instrucoes::UtilizaOrdemEntrega(double codigoEmpresa) const
{
    Consulta q(banco_, QStringLiteral(R"( select /*PRG# 0231*/ utiliza_ordem_entrega 
  from karvo_ven.parametros
 where codigo_empresa = :codigo_empresa)"));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("utiliza_ordem_entrega")).AsInteger();
}

// Rewrites the positions from the highest down: orders at 1, 2 and 5 end up at 3, 2 and 1, so gaps
// close as well. Equal positions are settled by the order key. The cursor sees the rows as they
// were when it was opened, so the updates in the loop do not disturb the sequence. The block has
// no COMMIT and can be undone together with the rest of the caller's transaction.
void Instrucoes::InverteOrdem(const QString& romaneio) const
{
    // "::=" is the block's assignment: a single colon would start a parameter name.
    Consulta q(banco_, QStringLiteral(R"(DECLARE
  v_ordem NUMBER ::= 0;
BEGIN
  FOR r IN (SELECT /*PRG# 0231*/ sequencial_pedido
              FROM karvo_ven.pedido
             WHERE sequencial_romaneio = :p_sequencial_romaneio
             ORDER BY ordem_carregamento DESC, sequencial_pedido) LOOP
    v_ordem ::= v_ordem + 1;
    UPDATE /*PRG# 0231*/ karvo_ven.pedido
       SET ordem_carregamento = v_ordem
     WHERE sequencial_pedido = r.sequencial_pedido;
  END LOOP;
END;)"));
    q.ParamByName(QStringLiteral("p_sequencial_romaneio")).SetAsString(romaneio);
    q.ExecSQL();
}

// Setting expedido to 1 takes the list out of SqlRomaneiosDoUsuario and UsuarioTemRomaneioAberto.
// The observations are overwritten with the given text, also when it is empty.
void Instrucoes::Expede(const QString& romaneio, const QString& observacoes) const
{
    Consulta q(banco_, sql(R"( update @TAG karvo_ven.romaneio set expedido = 1, 
   observacoes = :observacoes 
 where sequencial_romaneio = :sequencial_romaneio)"));
    q.ParamByName(QStringLiteral("observacoes")).SetAsString(observacoes);
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsString(romaneio);
    q.ExecSQL();
}

// Reads one permission column of the employee record. A blank user stands for the database user of
// the session, because the server takes the empty text as null and NVL then supplies USER.
int Instrucoes::PermissaoUsuario(Permissao permissao, const QString& usuario) const
{
    // A column name cannot be a bound parameter, so it is inserted into the text from these fixed
    // names. The first is also the default for a permission that the tests below do not handle, so
    // a new one needs its own branch.
    const char* coluna = "PERMITE_ALTERAR_ROM_INTEGRADO";
    if (permissao == Permissao::LiberaPedidoSemSintegra)
        coluna = "LIBERA_PEDIDO_SEM_SINTEGRA";
    else if (permissao == Permissao::GerarRomTelaPedido)
        coluna = "PERMITE_GERAR_ROM_TELA_PEDIDO";
    Consulta q(banco_,
        QStringLiteral(R"(SELECT %1 PERMISSAO
  FROM KARVO_RH.FUNCIONARIO
 WHERE USERNAME = NVL(:USUARIO, TRIM(USER)))")
            .arg(QString::fromLatin1(coluna)));
    // Trimmed and put in upper case because USERNAME is compared exactly as stored.
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario.trimmed().toUpper());
    q.Open();
    // A user without an employee record gets 0, the same as a permission that is not granted.
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("PERMISSAO")).AsInteger();
}

} // namespace karvo::romaneio
