// The observation strip and tab, the payment history, the header's heights and the price tables an
// order may use.
#include "orders/detail/detalhe.h"

#include "orders/comum/consulta.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/form.h"

namespace karvo {

namespace {

constexpr char16_t kSqlTabelasDoCliente[] = uR"(SELECT /*PRG#270*/ T.DESCRICAO "Descrição", T.NUMERO_TABELA "Número",
       T.DESCRICAO, T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA
  FROM KARVO_VEN.TABELA_PRECO T
  JOIN KARVO_FIN.CLIENTE_TABELA_PRECO C ON C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY T.NUMERO_TABELA)";

constexpr char16_t kSqlTabelasDoAgenteLista[] = uR"(SELECT /*PRG#270*/ T.DESCRICAO "Descrição", T.NUMERO_TABELA "Número"
  FROM KARVO_VEN.TABELA_PRECO T
  JOIN KARVO_VEN.TABELA_PRECO_REPRESENTANTE R ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
 WHERE R.CODIGO_REPRESENTANTE = %1
   AND NVL(T.CANCELADO, 0) <> 1)";

// Ends in its WHERE clause, like the list variant above, so alimentaSqlTabelaPreco can append one
// more AND; an ORDER BY here would break that.
constexpr char16_t kSqlTabelasDoAgente[]
    = uR"(SELECT /*PRG#270*/ T.DESCRICAO, T.NUMERO_TABELA, T.SEQUENCIAL_TABELA_PRECO,
       T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA
  FROM KARVO_VEN.TABELA_PRECO T
  JOIN KARVO_VEN.TABELA_PRECO_REPRESENTANTE R ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
 WHERE R.CODIGO_REPRESENTANTE = %1
   AND NVL(T.CANCELADO, 0) <> 1)";

// A key becomes part of a statement's text only as a whole number.
QString Chave(const QVariant& valor)
{
    // Null or text that is no number converts to 0, and decimals are cut: 1234.0 gives "1234",
    // 56.9 gives "56". The statement stays well formed either way.
    return QString::number(static_cast<qint64>(valor.toDouble()));
}

} // namespace

void TF_DigitacaoPedidoDetalhe::btnObsPedidoClick(TSpeedButton* botao)
{
    if (!botao)
        return;
    PageControl1->SetActivePage(tbObservacoesPrincipal);
    PageControl1->OnChange();
    // The sheet is picked after the outer page, because tbObservacoesPrincipalShow activates the
    // first visible sheet and would replace this choice if it ran later. A button other than the
    // three named falls to the billing sheet.
    TTabSheet* folha = botao == btnObsPedido ? tbObsPedido
        : botao == btnObsExpedicao           ? tbObsExpedicao
        : botao == btnObsCorpoNota           ? tbObsCorpoNota
                                             : tbObsFaturamento;
    pgObservacoesPedido->SetActivePage(folha);
}

// Brings the tab in line with the strip: a sheet shows when its group box is visible, and its memo
// first takes the enabled state of the strip's memo.
void TF_DigitacaoPedidoDetalhe::tbObservacoesPrincipalShow()
{
    struct Folha {
        TTabSheet* folha;
        TGroupBox* caixa;
        TDBMemo* memo;
        TDBMemo* daFaixa;
    };
    const Folha folhas[] = {
        {tbObsPedido, gbObservacaoPedido, mmObsPedido, DBMemo5},
        {tbObsExpedicao, gbObservacaoExpedicao, mmObsExpedicao, DBMemo1},
        {tbObsCorpoNota, gbObservacaoCorpoNota, mmObsCorpoNota, DBMemo2},
        {tbObsFaturamento, gbObservacaoFaturamento, mmObsFaturamento, DBMemo3},
    };
    for (const Folha& f : folhas) {
        f.folha->SetVisible(f.caixa->Visible());
        f.memo->SetEnabled(f.daFaixa->Enabled());
    }
    // Once invoiced, what the invoice printed stays as it was.
    const bool semFaturamento = Campo("DATA_FATURAMENTO").IsNull();
    // Runs after the loop so that the invoice date has the last word on these two memos; the other
    // two keep the strip's state.
    mmObsPedido->SetEnabled(semFaturamento);
    mmObsCorpoNota->SetEnabled(semFaturamento);
    for (const Folha& f : folhas) {
        if (f.folha->Visible()) {
            pgObservacoesPedido->SetActivePage(f.folha);
            return;
        }
    }
}

void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick()
{
    Lados.Dialogos().HistoricoTransacaoPagamento(Campo("SEQUENCIAL_PEDIDO").AsFloat());
}

void TF_DigitacaoPedidoDetalhe::AjustaAlturaCabecalho()
{
    // The layout gives each visible panel its own height; only the registry group's minimum is a rule.
    Panel_Categoria_Tabela_Condi_Esp->setMinimumHeight(gbConsultaSefaz->Visible() ? 170 : 0);
    // updateGeometry just posts a layout request; handling the pending events here puts the new
    // heights in place before the method returns.
    Panel_Categoria_Tabela_Condi_Esp->updateGeometry();
    Panel_Abaixo_DbEdits->updateGeometry();
    forms::ProcessMessages();
}

// Returns the text of the price table query with the keys written in. A customer with tables of
// its own gets just those; otherwise the agent's uncancelled tables are listed, and pTipo "L"
// picks the variant with display columns alone.
QString TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString& pTipo)
{
    Q_VerificaTabelaPrecoCliente.Close();
    Q_VerificaTabelaPrecoCliente.SQL().SetText(QString::fromUtf16(kSqlTabelasDoCliente));
    Q_VerificaTabelaPrecoCliente.ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetValue(Campo("CODIGO_CLIENTE").Value());
    Q_VerificaTabelaPrecoCliente.Open();
    if (!Q_VerificaTabelaPrecoCliente.IsEmpty()) {
        // Uppercasing changes the quoted column titles too, so "Número" comes back as "NÚMERO" on
        // this path.
        QString sql = Q_VerificaTabelaPrecoCliente.SQL().Text().toUpper();
        return sql.replace(QStringLiteral(":CODIGO_CLIENTE"), Chave(Campo("CODIGO_CLIENTE").Value()));
    }
    QString sql = QString::fromUtf16(pTipo == QLatin1String("L") ? kSqlTabelasDoAgenteLista : kSqlTabelasDoAgente)
                      .arg(Chave(Campo("CODIGO_REPRESENTANTE").Value()));
    // The company filter narrows just the agent's tables, since the customer path has already
    // returned.
    if (Lista.Dados.Parametro(QStringLiteral("tabela_preco_descentralizada")).toInt() == 1)
        sql += QStringLiteral("\n   AND T.CODIGO_EMPRESA = ") + Chave(Lista.ComboEmpresa->KeyValue());
    return sql;
}

} // namespace karvo
