// A new header row: its key and number from the company's order sequence, the defaults every header starts
// with, the numbering trail where numbering is controlled, and the alerts about the agent's old orders.
// The number is taken now, so an abandoned order leaves a gap.
#include "orders/comum/consulta.h"
#include "orders/list/dados_lista.h"
#include "platform/values/datetime.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// The sequence's name is data kept per company, so companies can number their orders separately or
// share one sequence.
constexpr char16_t kSqlSequencia[] = u"select /*PRG# 0263*/ sq_pedido from KARVO_ven.parametros\n"
                                     u" where codigo_empresa = :codigo_empresa";

// The three bound values are the order's key, the company and the user; both dates come from the
// database clock, and both statuses start at 0.
constexpr char16_t kSqlOcorrencia[] = uR"(INSERT /*PRG# 0263*/ INTO KARVO_ven.ocorrencia_pedido  
       (id_ocorrencia_pedido, sequencial_pedido, codigo_empresa, data_ult_alteracao, status_pedido,
        usuario_ult_alt_pedido, status_faturamento, data_pedido)
VALUES (KARVO_VEN.SQ_OCORRENCIA_PEDIDO.NEXTVAL, :sequencial_pedido, :codigo_empresa, SYSDATE, 0,
        :usuario_ult_alt_pedido, 0, SYSDATE))";

// Returns a sequence name, not a number: MainTableAfterInsert hands it to ProximoSequencial to
// draw the key.
QString SequenciaDaEmpresa(double codigoEmpresa)
{
    const QString nome = Consulta(QString::fromUtf16(kSqlSequencia))
                             .Com(QStringLiteral("codigo_empresa"), codigoEmpresa)
                             .Valor(QStringLiteral("SQ_PEDIDO"))
                             .toString();
    // A null or blank name in the parameters falls back to the common sequence, so a company with
    // nothing configured still gets a key.
    return nome.trimmed().isEmpty() ? QStringLiteral("Karvo_Ven.SQ_Pedido") : nome;
}

} // namespace

// The key is drawn before anything else that needs it: the order number copies it and the
// numbering trail is written with it. The values set here are also what the INSERT binds, so a
// default removed here reaches the table as null unless that column has an NVL in the insert list.
void DadosDaLista::MainTableAfterInsert()
{
    TQuery& t = MainTable;
    auto campo = [&t](const char* nome) -> TField& { return t.FieldByName(QString::fromLatin1(nome)); };
    const double empresa = EmpresaEscolhida();

    // These members outlive a single order, so what the previous one left in them is reset before
    // the new header is filled.
    CodigoIndicePreco = 0;
    Log.clear();

    const QString sequencia = SequenciaDaEmpresa(empresa);
    vExibirQtdeNegociadaMixProduto = false;
    vQtdeNegociadaPorItem = false;
    campo("SEQUENCIAL_PEDIDO").SetAsFloat(ProximoSequencial(sequencia));

    campo("CODIGO_EMPRESA").SetAsFloat(empresa);
    campo("USUARIO_DIGITACAO").SetAsString(UsuarioAtual());
    // Without the panel's callback the region is 0, and text that is not a whole number also
    // becomes 0, since toLongLong returns 0 when it cannot convert.
    const QString regiao = Painel.RegVenda ? Painel.RegVenda() : QStringLiteral("0");
    campo("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(regiao.trimmed().toLongLong());
    const QString equipe = (Painel.EqpVenda ? Painel.EqpVenda() : QString()).trimmed();
    // The team is proposed only when typing is filtered by team ("E") and the panel names one;
    // blank and "0" both mean no team chosen. Otherwise the three team fields stay as they were.
    if (vFiltro_digitacao_pedido == QLatin1String("E") && !equipe.isEmpty() && equipe != QLatin1String("0")) {
        campo("CODIGO_EQUIPE_VENDA").SetAsString(equipe);
        campo("ID_EQUIPE_VENDA")
            .SetValue(BuscaCampo(QStringLiteral("KARVO_VEN.EQUIPE_VENDA"), QStringLiteral("ID_EQUIPE_VENDA"),
                QStringLiteral("CODIGO_EQUIPE_VENDA"), QString(), equipe));
        campo("DESCRICAO_EQUIPE_VENDA").SetAsString(Painel.DescricaoEquipe ? Painel.DescricaoEquipe() : QString());
    }

    // The server's clock is read once, so the creation time, the arrival date and the issue date
    // cannot fall on different days when midnight passes in between.
    const TDateTime agora = DataHoraServidor();
    const TDateTime hoje = DateOf(agora);
    const TDateTime inicioDoPeriodo = Painel.Data ? DateOf(Painel.Data()) : hoje;
    campo("MERCADO").SetAsString(QStringLiteral("I"));
    campo("SITUACAO").SetAsString(QStringLiteral("A"));
    campo("DATA_CHEGADA").SetAsDateTime(hoje);
    campo("CRIACAO").SetAsString(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), agora));
    // The later of the two dates wins: with today the 10th, a period starting on the 15th gives
    // the 15th, and one starting on the 1st gives the 10th. A new order is therefore never
    // proposed with a past date.
    campo("DATA_EMISSAO").SetAsDateTime(inicioDoPeriodo > hoje ? inicioDoPeriodo : hoje);
    campo("PERCENTUAL_FATURAMENTO").SetAsString(QStringLiteral("0"));
    campo("PERCENTUAL_RECEBIMENTO").SetAsString(QStringLiteral("0"));
    // The visible number starts equal to the key, so this has to follow the draw from the
    // sequence.
    campo("NUMERO_PEDIDO").SetAsString(campo("SEQUENCIAL_PEDIDO").AsString());
    campo("ORDEM_CARREGAMENTO").SetAsInteger(0);
    campo("REGIAO_VENDA").SetAsString(Painel.NomeRegiao ? Painel.NomeRegiao() : QString());
    campo("TIPO_FRETE").SetAsString(QStringLiteral("C"));
    // DESCONTO_CONCEDIDO is not in this list; left null, it is stored as 0 by the NVL of the
    // INSERT.
    for (const char* zero : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "PEDIDO_PLATAFORMA",
             "VALOR_FRETE", "DISTRIBUICAO_REDE", "FECHADO"})
        campo(zero).SetAsInteger(0);
    campo("SITUACAO_PED").SetAsString(QStringLiteral("Incompleto"));
    campo("CODIGO_MODALIDADE_FRETE").SetValue(Q_Empresa.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).Value());
    campo("COBRAR_FRETE_VENDA").SetAsInteger(0);
    campo("REENTREGA").SetAsInteger(0);
    campo("DESCRICAO_CARTAO_SITUACAO").SetAsString(QStringLiteral("Aguardando geração do link."));

    // With origin "BO" the order is marked "R", and the customer is filled in beforehand only when
    // a code above 0 was handed over.
    if (origem == QLatin1String("BO")) {
        if (CODIGO_CLIENTE_REFATURAMENTO > 0)
            campo("CODIGO_ENTIDADE_CLIENTE").SetAsFloat(CODIGO_CLIENTE_REFATURAMENTO);
        campo("ORIGEM").SetAsString(QStringLiteral("R"));
    }

    // The trail row takes its key from the field filled above, so it must run after the sequence
    // was drawn.
    if (v_controla_numeracao_pedido == 1)
        Consulta(QString::fromUtf16(kSqlOcorrencia))
            .Com(QStringLiteral("sequencial_pedido"), campo("SEQUENCIAL_PEDIDO").AsFloat())
            .Com(QStringLiteral("codigo_empresa"), empresa)
            .Com(QStringLiteral("usuario_ult_alt_pedido"), UsuarioAtual())
            .Executa();

    verificaPedidoPedentes();
    verificaPedidoEntregaFutura();
}

} // namespace karvo::pedidos
