/*
 * Builds the SQL of the grouped certificate reports and opens it on a query. RecarregaClausulaIn
 * stores the selected orders in KARVO.CLAUSULA_IN under key 0, and the inner query reads them from
 * there, so it has to run before a report is opened. Agrupada makes the grouped lines, and Externa
 * wraps them to turn first and last values into one text. Both take the same Texto value, which
 * keeps their columns in step.
 */
#include "certificates/agrupado.h"

#include "platform/data/query.h"
#include "shell/banco.h"

namespace karvo::certificados {
namespace {

// Remessa shows the notes of the whole report as one range. The other two keep a line for each
// note, and NotasComObservacao adds the order's remark and the number of lines in the note.
enum class Texto { Remessa, Notas, NotasComObservacao };

// The inner query: the lines grouped by product, order and the loading list's data.
QString Agrupada(Texto t)
{
    const bool remessa = t == Texto::Remessa;
    // Weight of a line: zero stays zero, a missing or zero PERCENTUAL leaves the sum whole, and
    // otherwise the line takes that share. With a sum of 200, composition rows of 60 and 40 give
    // lines of 120 and 80.
    const QString peso
        = QStringLiteral("DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * "
                         "NVL(C.PERCENTUAL,0))/100))");
    QString sql = QStringLiteral(
        R"(SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO,
       PROD.ESPECIE_VOLUME NATUREZA_VOLUME,
       EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE,
       EMPRESA.CIDADE CIDADE,
       EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM,
       EMPRESA.RAZAO_SOCIAL REMETENTE,
       MAX(NVL(NOTA.MARCA, ' ')) MARCA,
       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,
       MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,
       EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM,
       EMPRESA.RAZAO_SOCIAL EMBARCADOR,
       SUBSTR(KARVO_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,
       ROMANEIO.PLACA_VEICULO PLACA_VEICULO,
       MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI,
       MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM,
       MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI,
       MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,
       TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,
       ROMANEIO.NUMERO_LACRE NUMERO_LACRE,
)");
    // The inner MIN and MAX work within a group and the outer ones over all groups, so every row
    // carries the first and last note of the whole report. The other texts group by note and can
    // show its number directly.
    if (remessa)
        sql += QStringLiteral("       MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI,\n"
                              "       MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM,\n");
    else
        sql += QStringLiteral("       NOTA.NOTA_SAIDA NOTAS,\n");
    // A composition quantity multiplies the items: 10 items with a quantity of 3 give 30. Missing
    // or zero leaves the sum as it is.
    sql += QStringLiteral("       DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * "
                          "NVL(C.QUANTIDADE,0)) QUANTIDADE,\n");
    sql += QStringLiteral("       %1 PESO,\n").arg(peso);
    // Window functions run after the grouping, so this counts report lines, not items.
    sql += QStringLiteral("       COUNT(*) OVER() QUANTIDADE_TOTAL,\n");
    // Uses the same expression as PESO, so the total agrees with the lines shown.
    sql += QStringLiteral("       SUM(%1) OVER() PESO_TOTAL,\n").arg(peso);
    sql += QStringLiteral("       NOTA.DATA_EMISSAO DATA_EMISSAO,\n");
    if (remessa)
        sql += QStringLiteral("       EMPRESA.SIF SIF,\n"
                              "       PROD.SEQUENCIAL_PRODUTO SEQUENCIAL_PRODUTO,\n"
                              "       PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO,\n"
                              "       PROD.CODIGO_PRODUTO CODIGO_PRODUTO\n");
    else
        sql += QStringLiteral("       PROD.SIF SIF,\n"
                              "       PROD.CODIGO_PRODUTO CODIGO_PRODUTO,\n"
                              "       PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO");
    // The order column above was left without a line end, so that this one can follow it with a
    // comma.
    if (t == Texto::NotasComObservacao)
        sql += QStringLiteral(",\n       PED.OBSERVACAO_CERTIFICADO OBSERVACAO_CERTIFICADO\n");
    else if (!remessa)
        sql += QLatin1Char('\n');
    // A product without composition rows still gives one line.
    sql += QStringLiteral(R"(  FROM KARVO_MAT.NOTA_SAIDA NOTA,
       KARVO_FIN.CLIENTE,
       KARVO_FIS.EMPRESA,
       KARVO_VEN.ROMANEIO,
       KARVO_VEN.ITEM_SAIDA_PRODUTO ITEM
       LEFT JOIN KARVO_VEN.COMPOSICAO_CERTIFICADO C ON ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO,
       KARVO_VEN.PRODUTO PROD,
       KARVO_VEN.PEDIDO PED
 WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
   AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA
   AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
   AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
   AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
   AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE=0)
   AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')
 GROUP BY PROD.DESCRICAO_CERTIFICADO,
       PROD.DESCRICAO_FATURAMENTO,
       PROD.ESPECIE_VOLUME,
       PROD.CODIGO_PRODUTO,
       EMPRESA.CIDADE||' - '||EMPRESA.UF,
       EMPRESA.CIDADE,
       EMPRESA.ENDERECO||' '||EMPRESA.NUMERO,
       EMPRESA.RAZAO_SOCIAL,
       EMPRESA.ESTABELECIMENTO_ORIGEM,
       ROMANEIO.NUMERO_LACRE,
       ROMANEIO.DATA_SAIDA,
       ROMANEIO.CODIGO_VEICULO,
       ROMANEIO.PLACA_VEICULO,
       NOTA.DATA_EMISSAO,
       PED.SEQUENCIAL_PEDIDO,
       C.QUANTIDADE,
       C.PERCENTUAL,
       C.DESCRICAO)");
    // Every plain column a variant selects must also be in its GROUP BY, or the database refuses
    // the query; a column added to one branch above needs its match here.
    if (remessa)
        sql += QStringLiteral(",\n       PROD.SEQUENCIAL_PRODUTO,\n       EMPRESA.SIF");
    else
        sql += QStringLiteral(",\n       NOTA.NOTA_SAIDA,\n       PROD.SIF");
    if (t == Texto::NotasComObservacao)
        sql += QStringLiteral(",\n       PED.OBSERVACAO_CERTIFICADO");
    return sql;
}

// A select cannot use its own aliases, so the ranges are compared one level further out.
QString Externa(Texto t)
{
    QString sql = QStringLiteral("SELECT TMP.*,\n");
    // Equal ends give one number, "120"; different ones give "120 a 125".
    if (t == Texto::Remessa)
        sql += QStringLiteral(
            "       DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS,\n");
    // When the least and greatest values are equal the group has a single one, which is shown;
    // otherwise the text is DIVERSOS. DECODE treats two nulls as equal, so a group without a value
    // stays null.
    sql += QStringLiteral(
        R"(       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,
       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,
       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO)");
    if (t == Texto::NotasComObservacao)
        sql += QStringLiteral(",\n       COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA");
    sql += QStringLiteral("\n  FROM (") + Agrupada(t) + QStringLiteral(") TMP\n");
    // NOTAS is the same on every Remessa row, so only the product orders them.
    sql += t == Texto::Remessa ? QStringLiteral(" ORDER BY CODIGO_PRODUTO")
                               : QStringLiteral(" ORDER BY NOTAS, CODIGO_PRODUTO");
    return sql;
}

} // namespace

void RecarregaClausulaIn(Form& f)
{
    // Old entries go first, so the report sees the present selection alone. With nothing selected
    // the IN list is empty and the report has no lines.
    LimpaClausulaIn(0);
    TQuery& pedidos = *f.Q_Pedidos;
    // Reading the selected orders moves the query's current row, so its place is kept here and
    // restored at the end if it is still valid.
    const TBookmark atual = pedidos.GetBookmark();
    for (TBookmark marca : f.DBGrid2_SelectedRows) {
        pedidos.GotoBookmark(marca);
        InsereClausulaIn(0, QVariant(Numero(&pedidos, "SEQUENCIAL_PEDIDO")));
    }
    if (pedidos.BookmarkValid(atual))
        pedidos.GotoBookmark(atual);
}

QString ConsultaNotasAgrupadas(bool observacao)
{
    return Externa(observacao ? Texto::NotasComObservacao : Texto::Notas);
}

QString ConsultaRemessaAgrupada()
{
    return Externa(Texto::Remessa);
}

// Adds the text line by line and leaves the query on its first row. Closing first ensures that
// Open runs the new text.
void ReabreRelatorio(TQuery& q, const QString& sql)
{
    q.Close();
    q.SQL().Clear();
    for (const QString& linha : sql.split(QLatin1Char('\n')))
        q.SQL().Add(linha);
    q.Open();
    q.First();
}

void ReabreRelatorioAgrupado(TQuery& q)
{
    q.Close();
    q.SQL().Clear();
    // The text goes in as a single entry, line breaks included, and is always the Remessa query.
    q.SQL().Add(ConsultaRemessaAgrupada());
    q.Open();
}

} // namespace karvo::certificados
