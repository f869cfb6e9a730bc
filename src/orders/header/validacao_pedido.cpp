// The order as a whole: no duplicate for the same delivery, within the customer's limits and the discount
// maxima, not grouped nor invoiced away, with what its category asks for (port, return note, delivery
// date), its registry situations, its agreement's discounts, and a freight charged only where it may be.
#include "orders/comum/consulta.h"
#include "orders/header/validacao.h"
#include "orders/list/dados_lista.h"
#include "orders/list/editor_cabecalho.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// Another order of the same company, customer and delivery date counts while it is in state E or A
// and has no SEQUENCIAL_ROMANEIO. The first test keeps the order from matching itself, and the
// ORDER BY makes the dialog show the lowest sequence. A null delivery date matches no row.
constexpr char16_t kSqlDuplicado[] = uR"(SELECT /*PRG# 0263*/ DATA_ENTREGA, DATA_EMISSAO, DATA_CRIACAO
  FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND DATA_ENTREGA = :DATA_ENTREGA
   AND SITUACAO IN ('E', 'A')
   AND SEQUENCIAL_ROMANEIO IS NULL
 ORDER BY SEQUENCIAL_PEDIDO)";

// Both counts are subqueries over DUAL, so there is one row even for an order without
// distribution, and RecusaPedidoAgrupado can read it without testing for an empty result. In
// TEM_NOTA, NVL gives 'X' to a distribution whose order has no exit note, so that one is counted
// too; notes in state 'C' drop out.
constexpr char16_t kSqlAgrupado[] = uR"(SELECT /*PRG# 0263*/
       (SELECT COUNT(*)
          FROM KARVO_VEN.DISTRIBUICAO_PEDIDO DP
          JOIN KARVO_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP ON IDP.ID_DISTRIBUICAO_PEDIDO = DP.ID_DISTRIBUICAO_PEDIDO
         WHERE IDP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) TEM_DISTRIBUICAO,
       (SELECT COUNT(*)
          FROM KARVO_VEN.DISTRIBUICAO_PEDIDO DP
          JOIN KARVO_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP ON IDP.ID_DISTRIBUICAO_PEDIDO = DP.ID_DISTRIBUICAO_PEDIDO
          LEFT JOIN KARVO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = DP.SEQUENCIAL_PEDIDO
         WHERE IDP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND NVL(NS.SITUACAO, 'X') <> 'C') TEM_NOTA
  FROM DUAL)";

// P.SITUACAO is read from the stored order, not from the field being edited. A fiscal note with a
// null state is not counted, since <> 'D' is not true for null.
constexpr char16_t kSqlNotaTransmitida[] = uR"(SELECT 1
  FROM KARVO_MAT.NOTA_SAIDA NS
  JOIN KARVO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
  JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
 WHERE NS.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.SITUACAO = 'F'
   AND NF.SITUACAO <> 'D')";

constexpr char16_t kSqlVendaExportacao[] = u"SELECT NVL(VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA "
                                           u"FROM KARVO_VEN.CATEGORIA_PEDIDO "
                                           u"WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO";

constexpr char16_t kSqlPorto[] = u"SELECT 1 FROM KARVO_VEN.PORTO WHERE SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO";

// The agreements of the order's customer, then those extended to the chain of the customer's head office;
// a null column of an agreement matches anything, and the most specific agreement comes first.
constexpr char16_t kSqlAcordoComercial[] = uR"(SELECT /*DB# 1325*/ 0 REDE, CD.CODIGO_EMPRESA, CD.CODIGO_CLIENTE,
       CD.CODIGO_REPRESENTANTE, CD.ID_ESPECIE_COBRANCA, CD.SEQUENCIAL_CONDICAO_PAGAMENTO,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO, 0)
            ELSE NVL(CD.DESCONTO_INSTRUCAO, 0) END CONDICAO_DESCONTO_VALOR,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO_ACRESCIDO, 0)
            ELSE NVL(CD.DESCONTO_INSTRUCAO_ACRESCIDO, 0) END CONDICAO_DESCONTO_ACRESCER
  FROM KARVO_VEN.CONDICAO_DESCONTO CD
 WHERE (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND (CD.CODIGO_CLIENTE IS NULL OR CD.CODIGO_CLIENTE = :CODIGO_CLIENTE)
   AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
   AND (CD.ID_ESPECIE_COBRANCA IS NULL OR CD.ID_ESPECIE_COBRANCA = :SEQ_ESPECIE_COBRANCA)
   AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQ_CONDICAO_PAGAMENTO)
   AND (:ID_SECAO_COMERCIAL = 0 OR CD.ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL)
UNION ALL
SELECT 1 REDE, CD.CODIGO_EMPRESA, CD.CODIGO_CLIENTE, CD.CODIGO_REPRESENTANTE, CD.ID_ESPECIE_COBRANCA,
       CD.SEQUENCIAL_CONDICAO_PAGAMENTO,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO, 0)
            ELSE NVL(CD.DESCONTO_INSTRUCAO, 0) END CONDICAO_DESCONTO_VALOR,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO_ACRESCIDO, 0)
            ELSE NVL(CD.DESCONTO_INSTRUCAO_ACRESCIDO, 0) END CONDICAO_DESCONTO_ACRESCER
  FROM KARVO_VEN.CONDICAO_DESCONTO CD
  JOIN KARVO_FIN.CLIENTE MATRIZ ON MATRIZ.CODIGO_CLIENTE = CD.CODIGO_CLIENTE
 WHERE CD.INCLUIR_REDE = 1
   AND MATRIZ.CGC = (SELECT C.CGC_MATRIZ FROM KARVO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)
   AND (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
   AND (CD.ID_ESPECIE_COBRANCA IS NULL OR CD.ID_ESPECIE_COBRANCA = :SEQ_ESPECIE_COBRANCA)
   AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQ_CONDICAO_PAGAMENTO)
   AND (:ID_SECAO_COMERCIAL = 0 OR CD.ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL)
 ORDER BY 1, 2 DESC NULLS LAST, 3 DESC NULLS LAST, 4 DESC NULLS LAST, 5 DESC NULLS LAST, 6 DESC NULLS LAST)";

// The rows hang on the items and not on the order, hence the subquery; one statement clears them
// for all items of the order.
constexpr char16_t kSqlExcluiDistribuicaoRede[] = uR"(DELETE FROM KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM KARVO_VEN.ITEM_PEDIDO
                                   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO))";

// "N" has no branch of its own and gets the last text, like an empty string or an unlisted letter;
// ConsultaSituacaoSefazComprador marks it apart with a flag.
QString DescricaoSituacaoSintegra(const QString& letra)
{
    if (letra == QLatin1String("F"))
        return QStringLiteral("HABILITADO PELO USUÁRIO");
    if (letra == QLatin1String("H"))
        return QStringLiteral("HABILITADO");
    if (letra == QLatin1String("B"))
        return QStringLiteral("NÃO HABILITADO - VENDA BLOQUEADA!");
    return QStringLiteral("Não foi possível consultar...");
}

} // namespace

namespace regras {

// Takes the first row of the sorted union and never adds up several agreements. The customer's
// part (REDE 0) precedes the chain's, then a filled column outranks a null one, company before
// customer. For company 2 and customer 50, an agreement with company 2 and no customer therefore
// wins over one with no company and customer 50.
Acordo AcordoComercial(double codigoEmpresa, double codigoCliente, double codigoRepresentante,
    const QVariant& idEspecieCobranca, const QVariant& sequencialCondicaoPagamento, double idSecaoComercial)
{
    Consulta q(QString::fromUtf16(kSqlAcordoComercial));
    // Section 0 switches the section filter off, while another value demands equality, so an
    // agreement with a null section is then left out. A null species or condition matches only
    // agreements whose own column is null.
    q.Com(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa)
        .Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente)
        .Com(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante)
        .Com(QStringLiteral("SEQ_ESPECIE_COBRANCA"), idEspecieCobranca)
        .Com(QStringLiteral("SEQ_CONDICAO_PAGAMENTO"), sequencialCondicaoPagamento)
        .Com(QStringLiteral("ID_SECAO_COMERCIAL"), idSecaoComercial)
        .Abre();
    if (q.IsEmpty())
        return {};
    // Both values come from the same kind of discount. With a financial discount of 2 and an
    // instruction discount of 5, the result is 2 with the financial ACRESCIDO; with a financial
    // discount of 0 it is 5 with the instruction one.
    return {q.FieldByName(QStringLiteral("CONDICAO_DESCONTO_VALOR")).Value(),
        q.FieldByName(QStringLiteral("CONDICAO_DESCONTO_ACRESCER")).Value()};
}

} // namespace regras

// A Yes lets the save go on and leaves vValidouDuplicidadePedido alone, so the next validation
// asks again. A No raises the flag and aborts; while it is up, a duplicate ends the validation
// without a question, after cancelling the editor if it is recording the order.
void AvisaPedidoDuplicado(Validacao& v)
{
    if (v.lista.Parametro(QStringLiteral("VALIDAR_DUPLICIDADE_PEDIDO")).toInt() != 1
        || !(v.editando() || v.inserindo()))
        return;
    Consulta outro(QString::fromUtf16(kSqlDuplicado));
    outro.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), v.campo("SEQUENCIAL_PEDIDO").AsFloat())
        .Com(QStringLiteral("CODIGO_EMPRESA"), v.lista.EmpresaEscolhida())
        .Com(QStringLiteral("CODIGO_CLIENTE"), v.campo("CODIGO_CLIENTE").AsFloat())
        .Com(QStringLiteral("DATA_ENTREGA"),
            v.campo("DATA_ENTREGA").IsNull() ? QVariant() : QVariant::fromValue(v.campo("DATA_ENTREGA").AsDateTime()))
        .Abre();
    if (outro.IsEmpty())
        return;
    if (v.lista.vValidouDuplicidadePedido) {
        if (v.editor.GravandoPedido())
            v.editor.Cancela();
        Abort();
    }
    const TField& emissao = outro.FieldByName(QStringLiteral("DATA_EMISSAO"));
    // Without an issue date the creation date stands in, shown with its time, whereas the issue
    // date is shown without one.
    const QString digitado = emissao.IsNull()
        ? DateTimeToStr(outro.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime())
        : DateToStr(emissao.AsDateTime());
    if (MessageDlg(QStringLiteral("Esse cliente já possui pedido para a entrega no dia ")
                + DateToStr(outro.FieldByName(QStringLiteral("DATA_ENTREGA")).AsDateTime())
                + QStringLiteral(". Este pedido foi digitado em ") + digitado + QStringLiteral("! Deseja continuar?"),
            mtConfirmation, {mbYes, mbNo})
        != mrYes) {
        v.lista.vValidouDuplicidadePedido = true;
        Abort();
    }
}

// A new order is checked when its total is not 0, an edited one when its total, customer or
// category changed. In other states verifica is false and the short circuit skips
// UltrapassouLimiteCredito. An edit that touches none of the three can thus be saved even if the
// customer is over the limit by now.
void RecusaLimiteDeCredito(Validacao& v)
{
    const bool verifica = v.inserindo() ? v.campo("VALOR_TOTAL").AsFloat() != 0
                                        : v.editando()
            && (v.mudou("VALOR_TOTAL") || v.mudou("CODIGO_CLIENTE") || v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO"));
    if (verifica && v.editor.UltrapassouLimiteCredito(0, false))
        RecusaCaixaAviso(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"),
            QStringLiteral(".:: Advertência ::."));
}

// Unlike the credit check, this one does not look at the record's state or at changed fields.
void RecusaLimitePorPedido(Validacao& v)
{
    if (v.editor.UltrapassouLimitePedido(0))
        RecusaCaixaAviso(QStringLiteral("Valor do Pedido Ultrapassou o limite por pedido do Cliente !"),
            QStringLiteral(".:: Advertência ::."));
}

// A maximum of 0 means no ceiling, so that discount is not compared. Equality passes: with a
// maximum of 5, a discount of 5 is accepted and 5.5 is refused. The order of the array sets which
// excess is reported first.
void RecusaDescontosAcimaDoMaximo(Validacao& v)
{
    struct Maximo {
        const char* campo;
        double ate;
        const char* mensagem;
    } maximos[] = {
        {"DESCONTO_PROMOCIONAL", v.editor.PromocionalAte(),
            "O desconto promocional informado é maior que o desconto promocional máximo permitido."},
        {"DESCONTO_ESPECIAL", v.editor.EspecialAte(),
            "O desconto especial informado é maior que o desconto especial máximo permitido."},
        {"DESCONTO_DUPLICATA", v.editor.FinanceiroAte(),
            "O desconto financeiro informado é maior que o desconto financeiro máximo permitido."},
    };
    for (const Maximo& m : maximos)
        if (m.ate != 0 && v.campo(m.campo).AsFloat() > m.ate)
            RecusaErro(QString::fromUtf8(m.mensagem));
}

void DefineLocalEntrega(Validacao& v)
{
    v.campo("SEQUENCIAL_LOCAL_ENTREGA").SetValue(v.editor.LocalEntregaEscolhido());
}

void RecusaPedidoAgrupado(Validacao& v)
{
    // The configuration is read last, so orders that fail an earlier test spare that lookup. It is
    // compared as text, and only "1" turns the check on.
    if (!v.editando() || v.editor.ModificaItem() || v.campo("PEDIDO_PLATAFORMA").AsInteger() != 1
        || LeConfiguracao(QStringLiteral("utiliza_pedido_plataforma")).toString() != QLatin1String("1"))
        return;
    Consulta q(QString::fromUtf16(kSqlAgrupado));
    q.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), v.campo("SEQUENCIAL_PEDIDO").AsFloat()).Abre();
    if (q.FieldByName(QStringLiteral("TEM_DISTRIBUICAO")).AsInteger() != 0
        && q.FieldByName(QStringLiteral("TEM_NOTA")).AsInteger() == 1)
        RecusaErro(QStringLiteral(
            "Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"));
}

// Acts only when an edit changes SITUACAO. The order is refused if its stored state is F and it
// has a fiscal note in a state other than D; edits of other fields are not stopped here.
void RecusaNotaTransmitida(Validacao& v)
{
    if (!v.editando() || !v.mudou("SITUACAO"))
        return;
    if (Consulta(QString::fromUtf16(kSqlNotaTransmitida))
            .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), v.campo("SEQUENCIAL_PEDIDO").AsFloat())
            .TemLinhas())
        RecusaErro(QStringLiteral("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!"));
}

void ExigePortoExportacao(Validacao& v)
{
    if (!v.editor.AbaExportacaoVisivel() || !v.editor.TemItens() || v.campo("SEQUENCIAL_PORTO").IsNull())
        return;
    // toInt makes 0 of a category that is not found, so it leaves at the test below like one
    // without indirect export.
    const int exportacao
        = Consulta(QString::fromUtf16(kSqlVendaExportacao))
              .Com(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), v.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat())
              .Valor(QStringLiteral("VENDA_EXPORTACAO_INDIRETA"))
              .toInt();
    if (exportacao <= 0)
        return;
    if (!Consulta(QString::fromUtf16(kSqlPorto))
             .Com(QStringLiteral("SEQUENCIAL_PORTO"), v.campo("SEQUENCIAL_PORTO").AsFloat())
             .TemLinhas()) {
        MessageDlg(
            QStringLiteral("ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor "
                           "válido! Por favor verifique."),
            mtWarning, {mbOK});
        v.editor.Foca(CampoDoCabecalho::PortoExportacao);
        Abort();
    }
}

// The test of changed fields comes first, so saving an edit that touches neither customer nor
// category repeats no query and keeps the stored letter. The record gets the raw letter, the
// editor its description and a flag that is true just for "N".
void ConsultaSituacaoSefazComprador(Validacao& v)
{
    const bool consulta
        = v.inserindo() || (v.editando() && (v.mudou("CODIGO_CLIENTE") || v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO")));
    if (!consulta || !v.editor.AtivaConsultaSEFAZ(v.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat()))
        return;
    const QString letra = v.lista.SituacaoSefazCliente(v.campo("CODIGO_CLIENTE").AsFloat(), v.lista.EmpresaEscolhida());
    v.campo("SITUACAO_SINTEGRA").SetAsString(letra);
    v.editor.MostraSituacaoSefaz(DescricaoSituacaoSintegra(letra), letra == QLatin1String("N"));
}

// Has the same triggers as the buyer's query, with the remittance customer in place of the
// order's, but does not ask AtivaConsultaSEFAZ here.
void ConsultaSituacaoSefazRemessa(Validacao& v)
{
    if (v.inserindo()
        || (v.editando() && (v.mudou("CODIGO_CLIENTE_REMESSA") || v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO"))))
        v.lista.ConsultaClienteNotaRemessaSituacaoSEFAZ();
}

// ExigeEquipeDoRefaturamento tests for the "R" set here, so this must run first; otherwise a new
// order coming from "BO" could pass without a sales team.
void MarcaOrigemRefaturamento(Validacao& v)
{
    if (v.lista.origem == QLatin1String("BO"))
        v.campo("ORIGEM").SetAsString(QStringLiteral("R"));
}

void ExigeEquipeDoRefaturamento(Validacao& v)
{
    if (v.modoEquipe() && v.campo("ORIGEM").AsString() == QLatin1String("R") && v.campo("CODIGO_EQUIPE_VENDA").IsNull())
        RecusaAviso(QStringLiteral("Atenção! Informe a Equipe de Venda!"));
}

// The six fields tested are the six parameters of AcordoComercial, so one added there must be
// tested here too, or the discounts would go stale when it changes. If none changed, the stored
// discounts stand, even if the agreement itself was altered meanwhile.
void DefineAcordoComercial(Validacao& v)
{
    const bool consulta = v.inserindo()
        || (v.editando()
            && (v.mudou("CODIGO_EMPRESA") || v.mudou("CODIGO_CLIENTE") || v.mudou("CODIGO_REPRESENTANTE")
                || v.mudou("ID_ESPECIE_COBRANCA") || v.mudou("SEQUENCIAL_CONDICAO_PAGAMENTO")
                || v.mudou("ID_SECAO_COMERCIAL")));
    if (!consulta)
        return;
    // A null section matches every agreement, as section 0 does.
    const regras::Acordo acordo
        = regras::AcordoComercial(v.campo("CODIGO_EMPRESA").AsFloat(), v.campo("CODIGO_CLIENTE").AsFloat(),
            v.campo("CODIGO_REPRESENTANTE").AsFloat(), v.campo("ID_ESPECIE_COBRANCA").Value(),
            v.campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Value(), v.campo("ID_SECAO_COMERCIAL").AsFloat());
    // Written even when no agreement was found: the default Acordo then replaces the discounts
    // left by the previous customer or condition.
    v.campo("CONDICAO_DESCONTO_VALOR").SetValue(acordo.valor);
    v.campo("CONDICAO_DESCONTO_ACRESCER").SetValue(acordo.acrescer);
}

// The visibility of the input stands for the category's demand, so the editor must have adjusted
// it to the current category before this runs.
void ExigeNotaDevolucao(Validacao& v)
{
    if (v.campo("NOTA_DEVOLUCAO").IsNull() && v.editor.NotaDevolucaoVisivel()) {
        MessageDlg(
            QStringLiteral("Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor "
                           "verifique!"),
            mtError, {mbOK});
        v.editor.Foca(CampoDoCabecalho::NotaDevolucao);
        Abort();
    }
}

void ExcluiDistribuicaoRedeDesligada(Validacao& v)
{
    const TField& rede = v.campo("DISTRIBUICAO_REDE");
    // A new order has no earlier value and counts as 0, so nothing is deleted. The old value goes
    // through text, where an empty one becomes 0 in toInt. Going from 1 to 0 deletes the rows; 1
    // to 1 and 0 to 0 run no statement.
    const int anterior = v.inserindo() ? 0 : rede.TextOf(rede.OldValue()).toInt();
    if (rede.AsInteger() == 0 && anterior == 1)
        Consulta(QString::fromUtf16(kSqlExcluiDistribuicaoRede))
            .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), v.campo("SEQUENCIAL_PEDIDO").AsFloat())
            .Executa();
}

// Only layouts 3 and 5 demand the date; with another layout a null date passes here.
void ExigeDataEntregaDoLayout(Validacao& v)
{
    const int layout = v.lista.Parametro(QStringLiteral("LAYOUT_EXPORTACAO_DADOS")).toInt();
    if ((layout == 3 || layout == 5) && v.campo("DATA_ENTREGA").IsNull()) {
        MessageDlg(QStringLiteral("É necessário informar a data de entrega!"), mtInformation, {mbOK});
        v.editor.Foca(CampoDoCabecalho::DataEntrega);
        Abort();
    }
}

// Modality 1 with COBRAR_FRETE_VENDA 1 is refused, while the same modality with 0 passes, and so
// does modality 3 with 1.
void RecusaFreteCobradoForaDaModalidade(Validacao& v)
{
    const int modalidade = v.campo("CODIGO_MODALIDADE_FRETE").AsInteger();
    if (modalidade != 0 && modalidade != 3 && v.campo("COBRAR_FRETE_VENDA").AsInteger() == 1)
        RecusaErro(
            QStringLiteral("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "));
}

} // namespace karvo::pedidos
