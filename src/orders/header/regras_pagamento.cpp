// The header's category, price table and payment condition as the registers answer for them, and what a
// new header still lacks.
#include "orders/comum/consulta.h"
#include "orders/header/regras_cabecalho.h"
#include "shell/banco.h"

#include <set>

namespace karvo::pedidos::regras {
namespace {

// The SQL texts hold accented aliases such as "Código", which the UTF-16 literals keep intact; as
// a QString they can then take their %1 and %2 through arg.
QString Texto(const char16_t* sql)
{
    return QString::fromUtf16(sql);
}

// The categories of each side, with the link's default mark; %1 is the company rule or nothing.
constexpr char16_t kSqlCategoriasDoAgente[] = uR"(SELECT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código",
       CP.DESCRICAO "Descrição", NVL(CPR."DEFAULT", 0) "Padrão"
  FROM KARVO_VEN.CATEGORIA_PEDIDO CP
  JOIN KARVO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CPR
    ON CPR.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE CPR.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND CP.ATIVA = 1 %1
 ORDER BY 3 DESC, NVL(CP.CATEGORIA_DEFAULT, 0) DESC, 1)";

// The order of the three columns matters twice: CategoriasDoPedido reads them by position, and
// ORDER BY 3 and 1 point at the default mark and the code. Rows the customer link marks as default
// come first, then categories that are default in themselves, then the lowest code.
constexpr char16_t kSqlCategoriasDoCliente[] = uR"(SELECT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código",
       CP.DESCRICAO "Descrição", NVL(CPC."DEFAULT", 0) "Padrão"
  FROM KARVO_VEN.CATEGORIA_PEDIDO CP
  JOIN KARVO_VEN.CATEGORIA_PEDIDO_CLIENTE CPC ON CPC.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE CPC.CODIGO_CLIENTE = :CLIENTE
   AND CP.ATIVA = 1 %1
 ORDER BY 3 DESC, NVL(CP.CATEGORIA_DEFAULT, 0) DESC, 1)";

// Both sides; %1 the company rule, %2 the order of the sides ("DESC": the agent's first).
constexpr char16_t kSqlCategoriasDosDois[] = uR"(SELECT /*PRG#270*/ DISTINCT "Código", "Descrição", "Padrão", "Tipo",
       "Principal"
  FROM (SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição", NVL(CPR."DEFAULT", 0) "Padrão",
               'R' "Tipo", NVL(CP.CATEGORIA_DEFAULT, 0) "Principal"
          FROM KARVO_VEN.CATEGORIA_PEDIDO CP
          JOIN KARVO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CPR
            ON CPR.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
         WHERE CPR.CODIGO_REPRESENTANTE = :REPRESENTANTE
           AND CP.ATIVA = 1 %1
        UNION ALL
        SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO, CP.DESCRICAO, NVL(CPC."DEFAULT", 0), 'C',
               NVL(CP.CATEGORIA_DEFAULT, 0)
          FROM KARVO_VEN.CATEGORIA_PEDIDO CP
          JOIN KARVO_VEN.CATEGORIA_PEDIDO_CLIENTE CPC
            ON CPC.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
         WHERE CPC.CODIGO_CLIENTE = :CLIENTE
           AND CP.ATIVA = 1 %1) CATEGORIAS
 ORDER BY "Tipo" %2, "Padrão" DESC, "Principal" DESC, "Código")";

// Filler for %1 in the category lists. It starts with AND because it is appended to a finished
// WHERE, and it needs the alias CP there. PERMISSAO_EMPRESA 0 opens the category to every company,
// 1 asks for a link row with :CODIGO_EMPRESA; a null or another value matches neither branch and
// drops the category.
constexpr char16_t kRegraEmpresa[] = uR"(
   AND (CP.PERMISSAO_EMPRESA = 0
        OR (CP.PERMISSAO_EMPRESA = 1
            AND EXISTS (SELECT 1 FROM KARVO_VEN.CATEGORIA_PEDIDO_EMPRESA CPE
                         WHERE CPE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
                           AND CPE.CODIGO_EMPRESA = :CODIGO_EMPRESA))))";

// The category among the active ones of the agent and/or the customer, as the filter asks.
constexpr char16_t kSqlCategoriaDoPedido[] = uR"(SELECT /*PRG#270*/ NVL(CP.FATURAMENTO_PRODUTO_FALTA, 0)
       FATURAMENTO_PRODUTO_FALTA
  FROM KARVO_VEN.CATEGORIA_PEDIDO CP
 WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.ATIVA = 1
   AND ((:DO_AGENTE = 1
         AND EXISTS (SELECT 1 FROM KARVO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CPR
                      WHERE CPR.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
                        AND CPR.CODIGO_REPRESENTANTE = :REPRESENTANTE))
        OR (:DO_CLIENTE = 1
            AND EXISTS (SELECT 1 FROM KARVO_VEN.CATEGORIA_PEDIDO_CLIENTE CPC
                         WHERE CPC.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
                           AND CPC.CODIGO_CLIENTE = :CLIENTE))))";

// Select list shared by the queries that feed TabelaDaLinha, which reads these names, so both have
// to change together. The NVL defaults make a row without those settings arrive as 'I' and 0
// instead of null.
constexpr char16_t kColunasTabela[] = uR"(T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_PRECO,
       NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA, NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA)";

// With :DESCENTRALIZADA at 0 the company test is true for each row; at 1 only tables of
// :CODIGO_EMPRESA remain. The NVL on CANCELADO keeps tables where it is null, since a bare null <>
// 1 would filter them out. The customer's default table sorts first.
constexpr char16_t kSqlTabelasDoCliente[] = uR"(SELECT /*PRG#270*/ %1
  FROM KARVO_FIN.CLIENTE_TABELA_PRECO CT
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
 WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NVL(T.CANCELADO, 0) <> 1
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY NVL(CT.PADRAO, 0) DESC, T.NUMERO_TABELA)";

constexpr char16_t kSqlTabelasDoAgente[] = uR"(SELECT /*PRG#270*/ %1
  FROM KARVO_VEN.TABELA_PRECO_REPRESENTANTE TR
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
 WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND NVL(T.CANCELADO, 0) <> 1
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY T.NUMERO_TABELA)";

// Oracle assigns ROWNUM before it sorts at the same level, so the sort sits in the inner query and
// the cut outside it. Merging the two could return an older occurrence instead of the latest.
// Occurrences with the same date are settled by the higher ID.
constexpr char16_t kSqlTabelaBloqueada[] = uR"(SELECT /*PRG#270*/ SITUACAO FROM (
SELECT O.SITUACAO
  FROM KARVO_VEN.OCORRENCIA_TABELA_PRECO O
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = O.SEQUENCIAL_TABELA_PRECO
 WHERE T.NUMERO_TABELA = :NUMERO_TABELA
 ORDER BY O.DATA DESC, O.ID_OCORRENCIA_TABELA_PRECO DESC)
 WHERE ROWNUM = 1)";

// The agent's tables count only while the customer has none of its own.
constexpr char16_t kSqlTabelaDoClienteOuAgente[] = uR"(SELECT /*PRG#270*/ %1
  FROM KARVO_VEN.TABELA_PRECO T
 WHERE T.NUMERO_TABELA = :NUMERO_TABELA
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND ((EXISTS (SELECT 1 FROM KARVO_VEN.TABELA_PRECO_REPRESENTANTE TR
                  WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                    AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
         AND NOT EXISTS (SELECT 1 FROM KARVO_FIN.CLIENTE_TABELA_PRECO CT0
                          WHERE CT0.CODIGO_CLIENTE = :CODIGO_CLIENTE))
        OR EXISTS (SELECT 1 FROM KARVO_FIN.CLIENTE_TABELA_PRECO CT
                    WHERE CT.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                      AND CT.CODIGO_CLIENTE = :CODIGO_CLIENTE))
 ORDER BY T.SEQUENCIAL_TABELA_PRECO)";

constexpr char16_t kSqlDescricaoTabela[] = uR"(SELECT /*PRG#270*/ T.DESCRICAO
  FROM KARVO_VEN.TABELA_PRECO T
 WHERE T.NUMERO_TABELA = :NUMERO_TABELA
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY T.SEQUENCIAL_TABELA_PRECO)";

// The inner join yields no row when the table has no price index, and DescreveTabela relies on
// that. The company is a fixed condition here, not subject to :DESCENTRALIZADA.
constexpr char16_t kSqlIndiceTabela[] = uR"(SELECT /*PRG#270*/ I.DESCRICAO, I.CODIGO_INDICE,
       NVL(P.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA, NVL(P.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM KARVO_VEN.TABELA_PRECO P
  JOIN KARVO_FIN.INDICE I ON I.CODIGO_INDICE = P.CODIGO_INDICE
 WHERE P.NUMERO_TABELA = :NUMERO_TABELA
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// A table of the number serves the condition CP: by its list of conditions ('CA'), by its prices kept per
// condition ('CO'), or any condition ('UN').
constexpr char16_t kRegraCondicaoDaTabela[] = uR"((EXISTS (SELECT 1 FROM KARVO_VEN.TABELA_PRECO_CONDICAO TPC
                  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TPC.SEQUENCIAL_TABELA_PRECO
                 WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'CA'
                   AND TPC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)
     OR EXISTS (SELECT 1 FROM KARVO_VEN.ITEM_PRECO IP
                  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = IP.SEQUENCIAL_TABELA_PRECO
                 WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'CO'
                   AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)
     OR EXISTS (SELECT 1 FROM KARVO_VEN.TABELA_PRECO T
                 WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'UN')))";

// The grouping leaves one row for a condition linked more than once to the customer's situation,
// and MAX marks it principal if one of its links is. Links with PRINCIPAL 0 and 1 thus give a
// single row with 1, sorted ahead of the others. %1 takes kRegraCondicaoDaTabela, which relies on
// the alias CP.
constexpr char16_t kSqlCondicoesPermitidas[] = uR"(SELECT /*PRG#270*/ CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,
       MAX(NVL(CS.PRINCIPAL, 0)) PRINCIPAL
  FROM KARVO_FIN.CONDICAO_SITUACAO CS
  JOIN KARVO_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KARVO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND %1
 GROUP BY CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO
 ORDER BY 3 DESC, 1)";

// A link without company holds for all companies, one with a company only for that one.
// :COM_PARCELAS at 0 makes the last test true by itself; at 1 the condition must also have at
// least one instalment row.
constexpr char16_t kSqlCondicaoDaSituacao[] = uR"(SELECT /*PRG#270*/ 1
  FROM KARVO_FIN.CONDICAO_SITUACAO CS
  JOIN KARVO_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE
 WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND (:COM_PARCELAS = 0
        OR EXISTS (SELECT 1 FROM KARVO_VEN.PARCELA_CONDICAO PC
                    WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO)))";

constexpr char16_t kSqlParcelas[] = uR"(SELECT /*PRG#270*/ 1
  FROM KARVO_VEN.PARCELA_CONDICAO PC
  JOIN KARVO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PC.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)";

constexpr char16_t kSqlCondicaoServida[] = uR"(SELECT /*PRG#270*/ 1
  FROM KARVO_VEN.CONDICAO_PAGAMENTO CP
 WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND %1)";

Tabela TabelaDaLinha(const TQuery& q)
{
    Tabela t;
    t.numero = q.FieldByName(QStringLiteral("NUMERO_TABELA")).Value();
    t.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    t.tipoPreco = q.FieldByName(QStringLiteral("TIPO_PRECO")).AsString();
    t.tipoQtdeNegociada = q.FieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).AsString();
    t.variacaoUnidadeVendida = q.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsInteger();
    return t;
}

// Binds both scope parameters even when the company limit is off, since the SQL names both either
// way. It returns the query it was given, so the call can be nested in Tabelas.
Consulta& ComEscopo(Consulta& q, EscopoTabela escopo)
{
    return q.Com(QStringLiteral("DESCENTRALIZADA"), escopo.descentralizada ? 1 : 0)
        .Com(QStringLiteral("CODIGO_EMPRESA"), escopo.empresa);
}

// Parameters must be bound before the call, as the query is opened here. The rows keep the order
// of the SQL, so the first table is the one it ranks highest; no rows give an empty vector.
std::vector<Tabela> Tabelas(Consulta& q)
{
    std::vector<Tabela> tabelas;
    q.Abre();
    for (q.First(); !q.Eof(); q.Next())
        tabelas.push_back(TabelaDaLinha(q));
    return tabelas;
}

} // namespace

// comEmpresa decides whether the text contains :CODIGO_EMPRESA, so the caller must bind that
// parameter under the same condition. Without it an empty string replaces %1. In the two-sided
// query arg fills both places of %1 with the one rule.
QString SqlCategorias(FiltroCategoria filtro, bool comEmpresa)
{
    const QString empresa = comEmpresa ? Texto(kRegraEmpresa) : QString();
    switch (filtro) {
    case FiltroCategoria::DoAgente:
        return Texto(kSqlCategoriasDoAgente).arg(empresa);
    case FiltroCategoria::DoCliente:
        return Texto(kSqlCategoriasDoCliente).arg(empresa);
    case FiltroCategoria::AgenteECliente:
        // The agent's rows carry 'R' and the customer's 'C'. As C sorts before R, DESC puts the
        // agent first and ASC the customer.
        return Texto(kSqlCategoriasDosDois).arg(empresa, QStringLiteral("DESC"));
    case FiltroCategoria::ClienteEAgente:
        return Texto(kSqlCategoriasDosDois).arg(empresa, QStringLiteral("ASC"));
    }
    return {};
}

// A company of zero or less drops the company rule, and categories are then listed whatever their
// PERMISSAO_EMPRESA. With the two-sided filters a category linked to both agent and customer comes
// twice, because DISTINCT also compares the side.
std::vector<CategoriaProposta> CategoriasDoPedido(
    FiltroCategoria filtro, double codigoRepresentante, double codigoCliente, double empresa)
{
    Consulta q(SqlCategorias(filtro, empresa > 0));
    if (filtro != FiltroCategoria::DoCliente)
        q.Com(QStringLiteral("REPRESENTANTE"), codigoRepresentante);
    if (filtro != FiltroCategoria::DoAgente)
        q.Com(QStringLiteral("CLIENTE"), codigoCliente);
    if (empresa > 0)
        q.Com(QStringLiteral("CODIGO_EMPRESA"), empresa);
    q.Abre();
    std::vector<CategoriaProposta> lista;
    // Read by position: code, description, default mark. The two extra columns of the two-sided
    // query serve its sorting and are not read.
    for (q.First(); !q.Eof(); q.Next())
        lista.push_back({q.Fields(0).AsFloat(), q.Fields(1).AsString(), q.Fields(2).AsInteger()});
    return lista;
}

// Proposes a category only when the list holds one distinct code or its first row is marked
// default. Code 12 from both sides gives 12; 12 and 15 without marks give nothing. Because the
// side sorts before the mark, a default on the second side alone does not count: agent 12 with
// mark 0, then customer 15 with mark 1, gives nothing.
std::optional<CategoriaProposta> CategoriaAutomatica(const std::vector<CategoriaProposta>& lista)
{
    if (lista.empty())
        return std::nullopt;
    std::set<double> distintas;
    for (const CategoriaProposta& c : lista)
        distintas.insert(c.codigo);
    if (distintas.size() == 1 || lista.front().padrao == 1)
        return lista.front();
    return std::nullopt;
}

// The empty optional means the category is inactive, unknown or not linked to a side the filter
// asks for. Callers must keep it apart from a returned 0, which is the flag of a category that was
// found. The company permission is not tested here.
std::optional<int> CategoriaDoPedido(
    FiltroCategoria filtro, double categoria, double codigoRepresentante, double codigoCliente)
{
    Consulta q(Texto(kSqlCategoriaDoPedido));
    // DoAgente gives the flags 1 and 0, DoCliente 0 and 1, and both two-sided filters 1 and 1, as
    // the order of the sides makes no difference to a membership test.
    q.Com(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), categoria)
        .Com(QStringLiteral("DO_AGENTE"), filtro == FiltroCategoria::DoCliente ? 0 : 1)
        .Com(QStringLiteral("DO_CLIENTE"), filtro == FiltroCategoria::DoAgente ? 0 : 1)
        .Com(QStringLiteral("REPRESENTANTE"), codigoRepresentante)
        .Com(QStringLiteral("CLIENTE"), codigoCliente)
        .Abre();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("FATURAMENTO_PRODUTO_FALTA")).AsInteger();
}

std::vector<Tabela> TabelasDoCliente(double codigoCliente, EscopoTabela escopo)
{
    Consulta q(Texto(kSqlTabelasDoCliente).arg(Texto(kColunasTabela)));
    q.Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente);
    return Tabelas(ComEscopo(q, escopo));
}

std::vector<Tabela> TabelasDoAgente(double codigoRepresentante, EscopoTabela escopo)
{
    Consulta q(Texto(kSqlTabelasDoAgente).arg(Texto(kColunasTabela)));
    q.Com(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante);
    return Tabelas(ComEscopo(q, escopo));
}

// Only the latest occurrence counts: a table with 'B' followed by a later occurrence of another
// kind is not blocked.
bool TabelaBloqueada(const QString& numeroTabela)
{
    return Consulta(Texto(kSqlTabelaBloqueada))
               .Com(QStringLiteral("NUMERO_TABELA"), numeroTabela)
               .Valor(QStringLiteral("SITUACAO"))
               .toString()
        == QLatin1String("B");
}

// For a customer linked to tables 5 and 8 whose agent has 10, number 5 is found and 10 is not; if
// the customer had no links, 10 would be accepted. When several tables match the number, the one
// with the lowest sequence is returned.
std::optional<Tabela> TabelaDoClienteOuAgente(
    const QString& numeroTabela, double codigoRepresentante, double codigoCliente, EscopoTabela escopo)
{
    Consulta q(Texto(kSqlTabelaDoClienteOuAgente).arg(Texto(kColunasTabela)));
    q.Com(QStringLiteral("NUMERO_TABELA"), numeroTabela)
        .Com(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante)
        .Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente);
    const std::vector<Tabela> tabelas = Tabelas(ComEscopo(q, escopo));
    if (tabelas.empty())
        return std::nullopt;
    return tabelas.front();
}

// Builds the text in two steps: the table's own description, then, with comIndice, the index's
// description after a dash, as in "Varejo - Dolar". codigoIndice and doIndice are filled only in
// the second step, so a caller has to allow for them being unset.
DescricaoTabela DescreveTabela(const QString& numeroTabela, bool comIndice, EscopoTabela escopo)
{
    DescricaoTabela d;
    Consulta descricao(Texto(kSqlDescricaoTabela));
    descricao.Com(QStringLiteral("NUMERO_TABELA"), numeroTabela);
    // With a price index the description is always the company's own table.
    ComEscopo(descricao, comIndice ? EscopoTabela{true, escopo.empresa} : escopo);
    d.descricao = descricao.Valor(QStringLiteral("DESCRICAO")).toString();
    if (!comIndice)
        return d;
    Consulta indice(Texto(kSqlIndiceTabela));
    indice.Com(QStringLiteral("NUMERO_TABELA"), numeroTabela)
        .Com(QStringLiteral("CODIGO_EMPRESA"), escopo.empresa)
        .Abre();
    if (indice.IsEmpty())
        return d;
    d.codigoIndice = indice.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    d.descricao += QStringLiteral(" - ") + indice.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    // Carries just the number and the quantity rules; description and price type are left as a new
    // Tabela has them, unlike in the rows from TabelaDaLinha.
    Tabela t;
    t.numero = numeroTabela;
    t.tipoQtdeNegociada = indice.FieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).AsString();
    t.variacaoUnidadeVendida = indice.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsInteger();
    d.doIndice = t;
    return d;
}

std::vector<Condicao> CondicoesPermitidas(double codigoCliente, const QString& numeroTabela)
{
    Consulta q(Texto(kSqlCondicoesPermitidas).arg(Texto(kRegraCondicaoDaTabela)));
    q.Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente).Com(QStringLiteral("NUMERO_TABELA"), numeroTabela).Abre();
    std::vector<Condicao> condicoes;
    for (q.First(); !q.Eof(); q.Next())
        condicoes.push_back({q.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).Value(),
            q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
            q.FieldByName(QStringLiteral("PRINCIPAL")).AsInteger() == 1});
    return condicoes;
}

bool CondicaoDaSituacaoDoCliente(double sequencialCondicao, double codigoCliente, double empresa, bool comParcelas)
{
    return Consulta(Texto(kSqlCondicaoDaSituacao))
        .Com(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencialCondicao)
        .Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente)
        .Com(QStringLiteral("CODIGO_EMPRESA"), empresa)
        .Com(QStringLiteral("COM_PARCELAS"), comParcelas ? 1 : 0)
        .TemLinhas();
}

bool CondicaoTemParcelas(double sequencialCondicao)
{
    return Consulta(Texto(kSqlParcelas))
        .Com(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencialCondicao)
        .TemLinhas();
}

// Applies the same rule text as CondicoesPermitidas, so a condition offered in that list also
// passes this check for the same table. Editing the rule changes both.
bool CondicaoServidaPelaTabela(const QString& numeroTabela, double sequencialCondicao)
{
    return Consulta(Texto(kSqlCondicaoServida).arg(Texto(kRegraCondicaoDaTabela)))
        .Com(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencialCondicao)
        .Com(QStringLiteral("NUMERO_TABELA"), numeroTabela)
        .TemLinhas();
}

// CondicoesPermitidas hands out CODIGO_CONDICAO_PAGAMENTO, while the condition checks above bind
// SEQUENCIAL_CONDICAO_PAGAMENTO; this lookup leads from the first to the second.
QVariant SequencialCondicao(const QVariant& codigoCondicao)
{
    return BuscaCampo(QStringLiteral("KARVO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), codigoCondicao);
}

// The order of the array is the priority: the first entry that is not ok is reported and the later
// ones are not looked at. With customer and payment condition both missing, the result is Cliente.
// A missing section counts only when contaSecao is true; otherwise its entry is ok from the start.
Pendencia PrimeiraPendencia(const Completude& c, bool contaSecao)
{
    const std::pair<bool, Pendencia> ordem[] = {{c.agente, Pendencia::Agente}, {c.cliente, Pendencia::Cliente},
        {c.secao || !contaSecao, Pendencia::Secao}, {c.categoria, Pendencia::Categoria},
        {c.tabelaPreco, Pendencia::TabelaPreco}, {c.condicao, Pendencia::Condicao}, {c.especie, Pendencia::Especie},
        {c.notaDevolucao, Pendencia::NotaDevolucao}, {c.dataEntrega, Pendencia::DataEntrega},
        {c.quantidadePrevista, Pendencia::QuantidadePrevista}};
    for (const auto& [ok, pendencia] : ordem) {
        if (!ok)
            return pendencia;
    }
    return Pendencia::Nenhuma;
}

} // namespace karvo::pedidos::regras
