/*
 * Gathers the data of the certificate prints and hands it to the forms that print them.
 * FormularioCertificado serves a list of orders: its constructor wires queries and two line
 * printers into the form, Prepara loads the queries and the form's starting state, and
 * PreparaPagina then sets the page of the chosen export. PedidosDoRomaneio can supply that list
 * from a shipment. FormularioAvulso serves products entered by hand, which AdicionaProduto stores
 * in a table before Prepara reads them back. The queries about orders share one filter, the rows
 * of KARVO.CLAUSULA_IN under key 0, so that table must be filled before they open.
 */
#include "host/certificados/preparo.h"

#include "certificates/exportacoes.h"
#include "shell/banco.h"

#include <stdexcept>

namespace karvo::host {
namespace {

// The report of a print: one row per product of an order, split by the product's certificate
// composition, with the shipment's invoice range, consignee and destination reduced over the print.
const char kRelatorio[] = R"(SELECT TMP.*,
       DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI || ' a ' || NOTA_FIM) NOTAS,
       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,
       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO
  FROM (SELECT NVL(C.DESCRICAO, NVL(PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO)) DESCRICAO,
               PROD.ESPECIE_VOLUME NATUREZA_VOLUME,
               PROD.EMBALAGEM EMBALAGEM,
               DECODE(NVL(C.QUANTIDADE, 0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * C.QUANTIDADE) QUANTIDADE,
               DECODE(NVL(C.PERCENTUAL, 0), 0, SUM(ITEM.PESO), SUM(ITEM.PESO) * C.PERCENTUAL / 100) PESO,
               CEIL(SUM(ITEM.VOLUMES) / NVL(PROD.QUANTIDADE_EMBALAGEM, 1)) NUMERO_VOLUMES,
               MIN(MIN(NOTA.NOTA_SAIDA)) OVER () NOTA_INI,
               MAX(MAX(NOTA.NOTA_SAIDA)) OVER () NOTA_FIM,
               MIN(MIN(CLIENTE.RAZAO_SOCIAL)) OVER () CONSIGNATARIO_INI,
               MAX(MAX(CLIENTE.RAZAO_SOCIAL)) OVER () CONSIGNATARIO_FIM,
               MIN(MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF)) OVER () DESTINO_INI,
               MAX(MAX(CLIENTE.CIDADE || ' - ' || CLIENTE.UF)) OVER () DESTINO_FIM,
               EMPRESA.CODIGO_EMPRESA CODIGO_EMPRESA,
               EMPRESA.CIDADE || ' - ' || EMPRESA.UF PONTO_EMBARQUE,
               EMPRESA.CIDADE CIDADE,
               EMPRESA.RAZAO_SOCIAL REMETENTE,
               EMPRESA.RAZAO_SOCIAL EMBARCADOR,
               EMPRESA.NOME_FANTASIA NOME_FANTASIA,
               EMPRESA.SIF SIF_EMPRESA,
               EMPRESA.SIF SIF,
               MAX(NVL(NOTA.MARCA, ' ')) MARCA,
               EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM,
               KARVO_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO) || ' PLACA: ' || ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,
               ROMANEIO.PLACA_VEICULO PLACA_VEICULO,
               ROMANEIO.PLACA_VEICULO || DECODE(ROMANEIO.PLACA_CARRETA, NULL, NULL, '/' || ROMANEIO.PLACA_CARRETA) PLACAS,
               TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,
               ROMANEIO.NUMERO_LACRE NUMERO_LACRE,
               MAX(NOTA.DATA_EMISSAO) DATA_EMISSAO,
               PED.OBSERVACAO_CERTIFICADO OBSERVACAO_CERTIFICADO,
               PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO,
               PROD.SEQUENCIAL_PRODUTO SEQUENCIAL_PRODUTO,
               (SELECT DECODE(MIN(LE.DATA_PRODUCAO), NULL, NULL,
                              'FAB: ' || TO_CHAR(MIN(LE.DATA_PRODUCAO), 'DD/MM/YYYY') || ' VAL: '
                              || TO_CHAR(MAX(LE.DATA_VALIDADE), 'DD/MM/YYYY'))
                  FROM KARVO_VEN.ITEM_PEDIDO IP, KARVO_VEN.ITEM_PEDIDO_LOTE IPL, KARVO_PCP.LOTE_ENTRADA LE
                 WHERE IP.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
                   AND IP.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
                   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
                   AND LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE) PRODUCAO_VALIDADE_PRODUTO
          FROM KARVO_MAT.NOTA_SAIDA NOTA,
               KARVO_FIN.CLIENTE CLIENTE,
               KARVO_FIS.EMPRESA EMPRESA,
               KARVO_VEN.ROMANEIO ROMANEIO,
               KARVO_VEN.ITEM_SAIDA_PRODUTO ITEM
               LEFT JOIN KARVO_VEN.COMPOSICAO_CERTIFICADO C ON C.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO,
               KARVO_VEN.PRODUTO PROD,
               KARVO_VEN.PEDIDO PED
         WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
           AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA
           AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
           AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
           AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
           AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
           AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE = 0)
           AND NOTA.SITUACAO IN ('G', 'I')
         GROUP BY C.ID_COMPOSICAO_CERTIFICADO, C.DESCRICAO, C.QUANTIDADE, C.PERCENTUAL,
               PROD.SEQUENCIAL_PRODUTO, PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, PROD.ESPECIE_VOLUME,
               PROD.EMBALAGEM, PROD.QUANTIDADE_EMBALAGEM,
               EMPRESA.CODIGO_EMPRESA, EMPRESA.CIDADE, EMPRESA.UF, EMPRESA.RAZAO_SOCIAL, EMPRESA.NOME_FANTASIA,
               EMPRESA.SIF, EMPRESA.ESTABELECIMENTO_ORIGEM,
               ROMANEIO.CODIGO_VEICULO, ROMANEIO.PLACA_VEICULO, ROMANEIO.PLACA_CARRETA, ROMANEIO.DATA_SAIDA,
               ROMANEIO.NUMERO_LACRE,
               PED.SEQUENCIAL_PEDIDO, PED.OBSERVACAO_CERTIFICADO) TMP
 ORDER BY DESCRICAO, SEQUENCIAL_PEDIDO)";

// Both forms use this text. The city and state come out under two names with the same value.
const char kEmpresa[] = R"(SELECT CIDADE || ' - ' || UF CIDADE, CIDADE || ' - ' || UF DESCRICAO_CIDADE,
       RAZAO_SOCIAL NOME_EMPRESA
  FROM KARVO_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :EMPRESA)";

// Ordered by number because Prepara takes the first row as the reference customer and destination.
// The inner join drops an order whose customer is not registered.
const char kPedidos[] = R"(SELECT PED.SEQUENCIAL_PEDIDO, PED.OBSERVACAO_CERTIFICADO, CLIENTE.RAZAO_SOCIAL,
       CLIENTE.CIDADE || ' - ' || CLIENTE.UF DESTINO
  FROM KARVO_VEN.PEDIDO PED, KARVO_FIN.CLIENTE CLIENTE
 WHERE CLIENTE.CODIGO_CLIENTE = PED.CODIGO_CLIENTE
   AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE = 0)
 ORDER BY PED.SEQUENCIAL_PEDIDO)";

const char kParametros[] = R"(SELECT IMPRIME_DADOS_CERTIFICADO, SOMA_FRETE_NOTA
  FROM KARVO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :EMPRESA)";

// One row per distinct SIF among the products on the orders' notes. Notes of any SITUACAO count
// here, while the report keeps only those in 'G' or 'I'.
const char kSif[] = R"(SELECT DISTINCT PROD.SIF
  FROM KARVO_MAT.NOTA_SAIDA NOTA, KARVO_VEN.ITEM_SAIDA_PRODUTO ITEM, KARVO_VEN.PRODUTO PROD
 WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
   AND PROD.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO
   AND NOTA.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE = 0)
 ORDER BY PROD.SIF)";

const char kPedidosDoRomaneio[] = R"(SELECT SEQUENCIAL_PEDIDO
  FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
 ORDER BY SEQUENCIAL_PEDIDO)";

// MIN folds a product's several composition rows into one description; without any, the
// certificate description is used, then the billing one. The grouping keeps a product entered with
// weights 5 and 7 as two lines, while rows alike in product, weight, volume and nature come out as
// one.
const char kCertificadoAvulsa[]
    = R"(SELECT NVL(MIN(C.DESCRICAO), NVL(PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO)) DESCRICAO,
       TMP.PESO, TMP.VOLUME, TMP.NATUREZA
  FROM KARVO_VEN.TEMP_CERTIFICADO_AVULSA TMP
       LEFT JOIN KARVO_VEN.COMPOSICAO_CERTIFICADO C ON C.SEQUENCIAL_PRODUTO = TMP.SEQUENCIAL_PRODUTO,
       KARVO_VEN.PRODUTO PROD
 WHERE PROD.SEQUENCIAL_PRODUTO = TMP.SEQUENCIAL_PRODUTO
 GROUP BY TMP.SEQUENCIAL_PRODUTO, PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, TMP.PESO, TMP.VOLUME,
          TMP.NATUREZA
 ORDER BY TMP.SEQUENCIAL_PRODUTO, TMP.PESO)";

void Texto(TQuery& q, const char* sql)
{
    // Closing first lets Prepara run again on a query that an earlier call left open.
    q.Close();
    q.SQL().SetText(QString::fromUtf8(sql));
}

// The line printers as the form's resource sets them up.
void ConfiguraImpressoras(TRDprint& rd1, TRDprint* rd2)
{
    // Starting values. PreparaPagina later replaces lines, columns and font for the chosen export,
    // while line pitch, printer model and accent handling stay as set here.
    rd1.TamanhoQteLinhas = 44;
    rd1.TamanhoQteColunas = 136;
    rd1.TamanhoQteLPP = Seis;
    rd1.FonteTamanhoPadrao = S17cpp;
    rd1.Impressora = Epson;
    rd1.Acentuacao = SemAcento;
    // FormularioAvulso has a single printer and passes null for the second.
    if (rd2) {
        rd2->TamanhoQteLinhas = 50;
        rd2->TamanhoQteColunas = 92;
        rd2->TamanhoQteLPP = Seis;
        rd2->FonteTamanhoPadrao = S10cpp;
        rd2->Impressora = HP;
        rd2->Acentuacao = Transliterate;
    }
}

} // namespace

// Nothing is read from the database yet: the queries have names but no text until Prepara. The
// form receives pointers to this object's own members, so it can be used only while this object
// lives and stays at the same address.
FormularioCertificado::FormularioCertificado(
    const std::vector<qint64>& lista, int empresaDoCertificado, const QString& banco)
    : relatorio(QStringLiteral("Q_Relatorio"), banco)
    , empresa(QStringLiteral("Q_Empresa"), banco)
    , pedidos(QStringLiteral("Q_Pedidos"), banco)
    , parametros(QStringLiteral("Q_Verifica_Imprime_Dados"), banco)
    , sif(QStringLiteral("Q_SIF"), banco)
    , pedidos_(lista)
    , empresa_(empresaDoCertificado)
{
    ConfiguraImpressoras(rd1, &rd2);
    form.Q_Empresa = &empresa;
    form.RDprint1 = &rd1;
    form.Q_Relatorio = &relatorio;
    form.Q_Pedidos = &pedidos;
    form.Q_Verifica_Imprime_Dados = &parametros;
    form.Q_SIF = &sif;
    form.RDprint2 = &rd2;
}

// Can be called again: the filter is rebuilt, the queries are reopened, and the selection, flags
// and totals start afresh.
void FormularioCertificado::Prepara()
{
    // Emptied before filling, so that orders of an earlier print do not slip into this one. Key 0
    // is the one the queries name in their CHAVE = 0 condition.
    LimpaClausulaIn(0);
    for (qint64 pedido : pedidos_)
        InsereClausulaIn(0, QVariant(double(pedido)));

    Texto(relatorio, kRelatorio);
    relatorio.Open();
    Texto(empresa, kEmpresa);
    // The order matters: the text brings the EMPRESA parameter into being, and the parameter needs
    // its value before Open sends the statement.
    empresa.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa_);
    empresa.Open();
    Texto(parametros, kParametros);
    parametros.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa_);
    parametros.Open();
    Texto(sif, kSif);
    sif.Open();
    Texto(pedidos, kPedidos);
    pedidos.Open();

    // The grid shows every order of the print selected.
    form.DBGrid2_SelectedRows.clear();
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next())
        form.DBGrid2_SelectedRows.push_back(pedidos.GetBookmark());
    // The walk above ended past the last row; the observation and the reference pair below are
    // read from the current row, which has to be the first order.
    pedidos.First();
    form.DBMemo1 = pedidos.FieldByName(QStringLiteral("OBSERVACAO_CERTIFICADO")).AsString();

    // The reference pair is the first order's customer; the decision needs more than one order.
    form.ConsignatarioReferencia = pedidos.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    form.DestinoReferencia = pedidos.FieldByName(QStringLiteral("DESTINO")).AsString();
    // The alternative pair starts equal to the reference, and the two flags below start false, so
    // no decision from an earlier print carries over.
    form.ConsignatarioAlternativo = form.ConsignatarioReferencia;
    form.DestinoAlternativo = form.DestinoReferencia;
    form.QuantidadeRegistros = pedidos.RecordCount();
    form.Diversos = false;
    form.DiversosVerificado = false;
    form.TotalPeso = 0;
    form.TotalQuantidade = 0;
    // Totals add up the rows as the report splits them. A product shipped at 100 kg with
    // compositions of 60 and 40 percent gives rows of 60 and 40, again 100 in total; one without a
    // percentage adds its full weight. Ten units with a composition quantity of 3 add 30.
    for (relatorio.First(); !relatorio.Eof(); relatorio.Next()) {
        form.TotalPeso += relatorio.FieldByName(QStringLiteral("PESO")).AsFloat();
        form.TotalQuantidade += relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    }
    // Puts the report back on its first row for whoever prints it next.
    relatorio.First();
}

// Finds the export by its exact name, case included, and returns the printer it prints on, already
// set to that page. The reference points at a member, and the page settings remain until another
// export changes the same printer.
TRDprint& FormularioCertificado::PreparaPagina(const QString& exportacao)
{
    for (const certificados::Exportacao& e : certificados::kExportacoes) {
        if (exportacao != QLatin1String(e.nome))
            continue;
        // Only the value 2 selects the second printer; any other number falls to the first.
        TRDprint& rd = e.pagina.impressora == 2 ? rd2 : rd1;
        rd.TamanhoQteLinhas = e.pagina.linhas;
        rd.TamanhoQteColunas = e.pagina.colunas;
        rd.FonteTamanhoPadrao = e.pagina.fonte;
        return rd;
    }
    // A name missing from the table stops here, before any printer setting has been touched.
    throw std::invalid_argument("unknown print export " + exportacao.toStdString());
}

std::vector<qint64> PedidosDoRomaneio(qint64 romaneio, const QString& banco)
{
    TQuery q(QStringLiteral("Q_PedidosRomaneio"), banco);
    q.SQL().SetText(QString::fromUtf8(kPedidosDoRomaneio));
    q.ParamByName(QStringLiteral("ROMANEIO")).SetAsInteger(romaneio);
    q.Open();
    std::vector<qint64> pedidos;
    // Reads on from the row where Open leaves the query. A shipment without orders gives an empty
    // list, and the ids are read as 64-bit values.
    for (; !q.Eof(); q.Next())
        pedidos.push_back(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsLargeInt());
    return pedidos;
}

// The form points into this object just as in FormularioCertificado, so the same lifetime rule
// holds.
FormularioAvulso::FormularioAvulso(int empresaDoCertificado, const QString& banco)
    : certificado(QStringLiteral("Q_Certificado_Avulsa"), banco)
    , empresa(QStringLiteral("Q_Empresa"), banco)
    , empresa_(empresaDoCertificado)
{
    ConfiguraImpressoras(rd1, nullptr);
    form.Q_Certificado_Avulsa = &certificado;
    form.RDprint1 = &rd1;
    form.Q_Empresa = &empresa;
}

void FormularioAvulso::AdicionaProduto(qint64 produto, double peso, int volume, const QString& natureza)
{
    // Uses the same database name as the certificate query, so the row lands where Prepara will
    // look for it.
    TQuery q(QStringLiteral("Q_Insere"), certificado.DatabaseName());
    q.SQL().SetText(QStringLiteral("INSERT INTO KARVO_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIAL_PRODUTO, PESO, VOLUME, "
                                   "NATUREZA) VALUES (:PRODUTO, :PESO, :VOLUME, :NATUREZA)"));
    q.ParamByName(QStringLiteral("PRODUTO")).SetAsInteger(produto);
    q.ParamByName(QStringLiteral("PESO")).SetAsFloat(peso);
    q.ParamByName(QStringLiteral("VOLUME")).SetAsInteger(volume);
    q.ParamByName(QStringLiteral("NATUREZA")).SetAsString(natureza);
    q.ExecSQL();
}

// Call it after the products are added, since the certificate query reads the table when it opens.
// For a product added later, calling it again closes the query and reads the table anew.
void FormularioAvulso::Prepara()
{
    Texto(certificado, kCertificadoAvulsa);
    certificado.Open();
    Texto(empresa, kEmpresa);
    empresa.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa_);
    empresa.Open();
}

} // namespace karvo::host
