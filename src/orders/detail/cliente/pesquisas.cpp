/*
 * Each builder pairs a statement with the values its named parameters need and returns both as a
 * Pesquisa; nothing runs until Abre passes it to the global search dialog. Optional conditions go
 * into the text through QString::arg at the %1 and %2 places, and the branch that adds a condition
 * also adds its value, so text and bound list stay matched. What arg inserts is SQL text fixed
 * here, while codes and numbers travel as bound values. The result and search columns count from 1
 * in select-list order, so reordering a select list means revisiting them.
 */
#include "orders/detail/cliente/pesquisas.h"

namespace karvo::pedidos::pesquisas {
namespace {

// The literals are UTF-16, which keeps the accents of the column captions; fromUtf16 reads up to
// the terminating zero.
QString Texto(const char16_t* sql)
{
    return QString::fromUtf16(sql);
}

// WHERE 1 = 1 lets each filter start with AND and leaves a valid statement when %1 becomes empty.
// The join gives one row per agent link, so DISTINCT is needed to show a customer with three
// agents once. Without a filter, links already marked as deleted count too.
constexpr char16_t kSqlClientes[] = uR"(SELECT /*PRG#270*/ DISTINCT V.CODIGO_ENTIDADE "Código", V.FANTASIA "Fantasia",
       V.NOME "Razão Social", V.CPF_CNPJ "CNPJ"
  FROM KARVO_FIN.CLIENTE C
  JOIN KARVO_VEN.V_ENTIDADE V ON V.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KARVO_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
 WHERE 1 = 1%1
 ORDER BY 2)";

// Relies on the alias CR of the statement it goes into. A link is live only while both deletion
// columns are null.
constexpr char16_t kDoAgente[] = uR"(
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND CR.DATA_EXCLUSAO IS NULL
   AND CR.USUARIO_EXCLUSAO IS NULL)";

// USER is the database session's user, so the list follows the login. DISTINCT folds an agent who
// belongs to several of that user's teams into one row.
constexpr char16_t kSqlAgentesDaEquipe[] = uR"(SELECT /*PRG#270*/ DISTINCT V.CODIGO_ENTIDADE "Código",
       V.FANTASIA "Nome Fantasia", V.NOME "Razão Social"
  FROM KARVO_FIN.REPRESENTANTE R
  JOIN KARVO_VEN.V_ENTIDADE V ON V.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KARVO_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.EQUIPE_VENDA EQP ON EQP.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
  JOIN KARVO_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
 WHERE U.USERNAME = USER%1
 ORDER BY 2)";

// %1 falls inside the EXISTS and narrows the region's users; %2 falls outside it and narrows the
// agents. Swapping them would put RR or R conditions in the wrong scope.
constexpr char16_t kSqlAgentesDaRegiao[] = uR"(SELECT /*PRG#270*/ DISTINCT V.CODIGO_ENTIDADE "Código",
       V.FANTASIA "Nome Fantasia"
  FROM KARVO_FIN.REPRESENTANTE R
  JOIN KARVO_VEN.V_ENTIDADE V ON V.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KARVO_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
 WHERE EXISTS (SELECT 1 FROM KARVO_FIN.REGIAO_USUARIO RU
                WHERE RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA%1)%2
 ORDER BY 2)";

// R is the agent of the outer statement; CR, C and E are local to this subquery. As an EXISTS it
// filters agents without multiplying their rows.
constexpr char16_t kDoCliente[] = uR"(
   AND EXISTS (SELECT 1 FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
                 JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
                 JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
                WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
                  AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_CLIENTE
                  AND CR.DATA_EXCLUSAO IS NULL
                  AND CR.USUARIO_EXCLUSAO IS NULL))";

constexpr char16_t kSqlEquipes[] = uR"(SELECT /*PRG#270*/ EQP.CODIGO_EQUIPE_VENDA "Código", EQP.DESCRICAO "Descrição"
  FROM KARVO_VEN.EQUIPE_VENDA EQP
  JOIN KARVO_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
 WHERE U.USERNAME = USER
 ORDER BY EQP.DESCRICAO)";

// A condition must be allowed for the customer's situation, in this company or with no company
// set, have at least one instalment and be accepted by the price table. A 'CA' table accepts the
// conditions linked to it, a 'CO' table those its item prices carry, and a 'UN' table accepts all
// that passed the earlier tests. DISTINCT is needed because a condition may be allowed both for
// the company and with no company.
constexpr char16_t kSqlCondicoes[] = uR"(SELECT /*PRG#270*/ DISTINCT CP.DESCRICAO "Descrição",
       CP.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM KARVO_FIN.CONDICAO_SITUACAO CS
  JOIN KARVO_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KARVO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND EXISTS (SELECT 1 FROM KARVO_VEN.PARCELA_CONDICAO PC
                WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)
   AND (EXISTS (SELECT 1 FROM KARVO_VEN.TABELA_PRECO_CONDICAO TPC
                  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TPC.SEQUENCIAL_TABELA_PRECO
                 WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'CA'
                   AND TPC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)
        OR EXISTS (SELECT 1 FROM KARVO_VEN.ITEM_PRECO IP
                     JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = IP.SEQUENCIAL_TABELA_PRECO
                    WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'CO'
                      AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)
        OR EXISTS (SELECT 1 FROM KARVO_VEN.TABELA_PRECO T
                    WHERE T.NUMERO_TABELA = :NUMERO_TABELA AND T.TIPO_PRECO = 'UN'))
 ORDER BY 1)";

// %1 is the customer's or the agent's species table and its key column.
constexpr char16_t kSqlEspecies[] = uR"(SELECT /*PRG#270*/ DISTINCT E.DESCRICAO "Descrição",
       E.ID_ESPECIE_COBRANCA "Código",
       CASE E.TIPO WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré'
                   WHEN 'AV' THEN 'À Vista' WHEN 'CT' THEN 'Cartão de Crédito' ELSE E.TIPO END "Tipo"
  FROM KARVO_FIN.ESPECIE_COBRANCA E
  JOIN %1 L ON L.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
 WHERE L.%2 = :CODIGO
   AND KARVO_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA,
                                                                 :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
 ORDER BY 1)";

constexpr char16_t kSqlPortos[] = uR"(SELECT /*PRG#270*/ SEQUENCIAL_PORTO "Código", DESCRICAO "Descrição", UF "UF"
  FROM KARVO_VEN.PORTO
 ORDER BY DESCRICAO)";

// The field keeps the customer code, as the header's joins read it.
constexpr char16_t kSqlClientesRemessa[] = uR"(SELECT /*PRG#270*/ DISTINCT C.CODIGO_CLIENTE "Código",
       V.FANTASIA "Fantasia", V.NOME "Razão Social", V.CPF_CNPJ "CNPJ"
  FROM KARVO_FIN.CLIENTE C
  JOIN KARVO_VEN.V_ENTIDADE V ON V.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KARVO_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
 WHERE 1 = 1%1
 ORDER BY 2)";

// NVL matters here: a null SITUACAO compared with NOT IN gives unknown and would drop the note,
// whereas 'A' keeps it. The left join keeps notes that have no customer.
constexpr char16_t kSqlNotasDevolucao[] = uR"(SELECT /*PRG#270*/ N.SEQUENCIAL_NOTA_ENTRADA "Chave", N.ESPECIE "Espécie",
       N.SERIE "Série", N.NUMERO_NOTA "Documento", N.DATA_EMISSAO "Data Emissão", N.DATA_ENTRADA "Data Entrada",
       N.CODIGO_CLIENTE "Código Cliente", C.RAZAO_SOCIAL "Razão Social", C.CGC "CNPJ"
  FROM KARVO_MAT.NOTA_ENTRADA N
  JOIN KARVO_MAT.CATEGORIA_NOTA_ENTRADA CNE ON CNE.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE CNE.SOLICITAR_BOLETIM_OCORRENCIA = 1
   AND NVL(N.SITUACAO, 'A') NOT IN ('F', 'C')
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY N.DATA_ENTRADA DESC, N.SEQUENCIAL_NOTA_ENTRADA DESC)";

} // namespace

// The builders' choices reach the dialog only through this call, so a new member of Pesquisa has
// no effect until it is passed here.
QVariant Abre(const Pesquisa& p)
{
    return F_PesquisaGlobal5->Open(p.sql, p.resultado, p.coluna, p.operador, pgWordSearch, QString(), p.valores);
}

Pesquisa Clientes(ClientesDe de, double codigoRepresentante, double regiao)
{
    Pesquisa p;
    QString filtro;
    if (de != ClientesDe::QualquerAgente) {
        filtro = Texto(kDoAgente);
        p.valores.emplace_back(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante);
    }
    // The region argument is used in this case only; the other cases ignore it.
    if (de == ClientesDe::AgenteNaRegiao) {
        filtro += QStringLiteral("\n   AND C.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA");
        p.valores.emplace_back(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao);
    } else if (de == ClientesDe::AgenteNasRegioesDele) {
        // A customer without a region counts as region 0, so it appears only if the list under key
        // 2 contains 0.
        filtro += QStringLiteral("\n   AND NVL(C.SEQUENCIAL_REGIAO_VENDA, 0) IN "
                                 "(SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE = 2)");
    }
    p.sql = Texto(kSqlClientes).arg(filtro);
    return p;
}

Pesquisa AgentesDaEquipe(const QString& codigoEquipe)
{
    Pesquisa p;
    const QString equipe = codigoEquipe.trimmed();
    QString filtro;
    // Blank and "0" both mean no team chosen, which lists the agents of all the user's teams; " 12
    // " is trimmed and bound as "12".
    if (!equipe.isEmpty() && equipe != QLatin1String("0")) {
        filtro = QStringLiteral("\n   AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA");
        p.valores.emplace_back(QStringLiteral("CODIGO_EQUIPE_VENDA"), equipe);
    }
    p.sql = Texto(kSqlAgentesDaEquipe).arg(filtro);
    return p;
}

Pesquisa AgentesDaRegiao(double regiao, bool qualquerUsuario, const QVariant& codigoEntidadeCliente)
{
    Pesquisa p;
    // With qualquerUsuario set, one user of any name in the region is enough for the EXISTS.
    const QString doUsuario = qualquerUsuario ? QString() : QStringLiteral(" AND RU.USUARIO = USER");
    QString filtro;
    if (regiao != 0) {
        filtro = QStringLiteral("\n   AND RR.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA");
        p.valores.emplace_back(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao);
    }
    if (codigoEntidadeCliente.isValid() && !codigoEntidadeCliente.isNull()) {
        filtro += Texto(kDoCliente);
        p.valores.emplace_back(QStringLiteral("CODIGO_ENTIDADE_CLIENTE"), codigoEntidadeCliente.toDouble());
    }
    // The two-argument arg replaces both places in one pass, so the inserted text is not itself
    // searched for places.
    p.sql = Texto(kSqlAgentesDaRegiao).arg(doUsuario, filtro);
    return p;
}

Pesquisa EquipesDoUsuario()
{
    Pesquisa p;
    p.sql = Texto(kSqlEquipes);
    p.operador = 1;
    return p;
}

// The bound names must be those SqlCategorias writes for the same filter: DoCliente takes only
// CLIENTE, DoAgente only REPRESENTANTE, any other filter both, and CODIGO_EMPRESA goes with each
// of them.
Pesquisa Categorias(regras::FiltroCategoria filtro, double codigoRepresentante, double codigoCliente, double empresa)
{
    Pesquisa p;
    p.sql = regras::SqlCategorias(filtro, true);
    if (filtro != regras::FiltroCategoria::DoCliente)
        p.valores.emplace_back(QStringLiteral("REPRESENTANTE"), codigoRepresentante);
    if (filtro != regras::FiltroCategoria::DoAgente)
        p.valores.emplace_back(QStringLiteral("CLIENTE"), codigoCliente);
    p.valores.emplace_back(QStringLiteral("CODIGO_EMPRESA"), empresa);
    return p;
}

// No values are bound, so the caller's statement must have no parameters left open. It must also
// select the searched text first and the value to return second.
Pesquisa TabelasDePreco(const QString& sql)
{
    Pesquisa p;
    p.sql = sql;
    p.resultado = 2;
    p.coluna = 1;
    return p;
}

Pesquisa CondicoesDoCliente(double codigoCliente, double empresa, const QString& numeroTabela)
{
    Pesquisa p;
    p.sql = Texto(kSqlCondicoes);
    p.valores = {{QStringLiteral("CODIGO_CLIENTE"), codigoCliente}, {QStringLiteral("CODIGO_EMPRESA"), empresa},
        {QStringLiteral("NUMERO_TABELA"), numeroTabela}};
    // The description comes first in this select list, so the code is returned from column 2 and
    // the search runs on column 1.
    p.resultado = 2;
    p.coluna = 1;
    return p;
}

// Table and column names cannot be bound, so they go in as text. With doCliente true the statement
// joins KARVO_FIN.ESPECIE_COBRANCA_CLIENTE and tests L.CODIGO_CLIENTE = :CODIGO; codigo must
// therefore be a customer code then, and an agent code otherwise.
Pesquisa Especies(bool doCliente, double codigo, double sequencialCondicao)
{
    Pesquisa p;
    p.sql = doCliente
        ? Texto(kSqlEspecies)
              .arg(QStringLiteral("KARVO_FIN.ESPECIE_COBRANCA_CLIENTE"), QStringLiteral("CODIGO_CLIENTE"))
        : Texto(kSqlEspecies)
              .arg(QStringLiteral("KARVO_FIN.ESPECIE_COBRANCA_REPRES"), QStringLiteral("CODIGO_REPRESENTANTE"));
    p.valores
        = {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencialCondicao}};
    p.resultado = 2;
    p.coluna = 1;
    return p;
}

Pesquisa Portos()
{
    Pesquisa p;
    p.sql = Texto(kSqlPortos);
    p.operador = 1;
    return p;
}

Pesquisa ClientesRemessa(const QVariant& codigoRepresentante)
{
    Pesquisa p;
    QString filtro;
    // Only a null agent drops the filter; a 0 would be bound as a code like any other.
    if (codigoRepresentante.isValid() && !codigoRepresentante.isNull()) {
        filtro = Texto(kDoAgente);
        p.valores.emplace_back(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante.toDouble());
    }
    p.sql = Texto(kSqlClientesRemessa).arg(filtro);
    return p;
}

Pesquisa NotasDevolucao(double empresa)
{
    Pesquisa p;
    p.sql = Texto(kSqlNotasDevolucao);
    p.valores = {{QStringLiteral("CODIGO_EMPRESA"), empresa}};
    // Searches by "Documento", the number printed in the list, while the default result column
    // still returns "Chave".
    p.coluna = 4;
    return p;
}

} // namespace karvo::pedidos::pesquisas
