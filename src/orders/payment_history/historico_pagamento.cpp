/*
 * Shows an order's card transactions in a read-only grid, and asks for a release reason, through
 * modal forms that live for one call. The history form runs its query when shown, so the order key
 * must be set before ShowModal. The reason form keeps its outcome in ok: the buttons set it and
 * then close, the close check can withdraw it, and PedeMotivoLiberacao reads it after the dialog
 * ends.
 */
#include "orders/payment_history/historico_pagamento.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/menu.h"
#include "platform/grid/grid.h"
#include "platform/grid/view.h"

namespace karvo {
namespace {

// An OPERACAO code outside the five listed comes out null, while a STATUS outside 1 to 7, null
// included, reads 'Chargeback', so a new status needs its own WHEN. The left join keeps
// transactions whose reason code has no matching row, with MOTIVO null.
constexpr char16_t kSqlHistorico[] = uR"(SELECT /*PRG#270*/
       CASE H.OPERACAO WHEN 'A' THEN 'Pré-Autorização Crédito'
                       WHEN 'C' THEN 'Cancelamento'
                       WHEN 'P' THEN 'Consulta Pré-Autorização'
                       WHEN 'F' THEN 'Consulta Faturamento'
                       WHEN 'V' THEN 'Captura de Valor' END OPERACAO,
       H.DATA, H.DATA_EVENTO, H.VIGENCIA_AUTORIZACAO, H.VALOR,
       CASE H.STATUS WHEN 1 THEN 'Pendente'
                     WHEN 2 THEN 'Pago'
                     WHEN 3 THEN 'Negado'
                     WHEN 4 THEN 'Expirado'
                     WHEN 5 THEN 'Cancelado'
                     WHEN 6 THEN 'Não Finalizado'
                     WHEN 7 THEN 'Autorizado'
                     ELSE 'Chargeback' END STATUS,
       M.SIGNIFICADO MOTIVO
  FROM KARVO_VEN.HISTORICO_TRANSACAO_CARTAO H
  LEFT JOIN KARVO_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M ON M.CODIGO_RESPOSTA = H.MOTIVO
 WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY H.DATA, H.DATA_EVENTO)";

} // namespace

// PedeMotivoLiberacao sets it for the life of its dialog and then puts it back to null, so a
// reader must test it.
TF_MotivoSintegra* F_MotivoSintegra = nullptr;

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_HistoricoTransacaoPagamento"))
    , cxGridTransacao(new TGrid(this, QStringLiteral("cxGridTransacao")))
{
    SetCaption(QStringLiteral("Histórico Transação Pagamento"));
    Q_HistoricoTransacaoPagamento.SQL().SetText(QString::fromUtf16(kSqlHistorico));
    Q_HistoricoTransacaoPagamento.AfterOpen = [this](TDataSet&) {
        Q_HistoricoTransacaoPagamento.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
    };
    TGridView* v = cxGridTransacao->view();
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"OPERACAO", "Operação", 165}, {"DATA", "Data", 140}, {"DATA_EVENTO", "Data Evento", 140},
        {"VIGENCIA_AUTORIZACAO", "Vigência", 140}, {"VALOR", "Valor", 80}, {"STATUS", "Status", 100},
        {"MOTIVO", "Motivo", 190}};
    // Field names are plain ASCII, but the titles carry accents and must go through fromUtf8.
    for (const auto& c : colunas) {
        TGridColumn* coluna = v->addColumn(
            QString::fromLatin1(c.campo), QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
        coluna->setReadOnly(true);
        if (QLatin1String(c.campo) == QLatin1String("VALOR"))
            coluna->format = GridFormat(QStringLiteral(",0.00"));
    }
    v->setSource(&Fonte);
    SetClient(layout::Grow{cxGridTransacao});
    resize(1000, 360);
    OnShow = [this] { FormShow(); };
}

TF_HistoricoTransacaoPagamento::~TF_HistoricoTransacaoPagamento()
{
    // The grid is a child widget, deleted by the base class after this form's members are gone;
    // without this line the view would still point at a destroyed Fonte.
    cxGridTransacao->view()->setSource(nullptr);
}

void TF_HistoricoTransacaoPagamento::FormShow()
{
    TF_Single_Form5::FormShow();
    // Closing first lets a second show of the same form read again with the current key.
    Q_HistoricoTransacaoPagamento.Close();
    Q_HistoricoTransacaoPagamento.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(VSequencialPedido);
    Q_HistoricoTransacaoPagamento.Open();
}

TF_MotivoSintegra::TF_MotivoSintegra(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_MotivoSintegra"))
    , Memo1(new TMemo(this, QStringLiteral("Memo1")))
    , SpeedButton1(new TSpeedButton(ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancelar")))
{
    SetCaption(QStringLiteral("Motivo para Liberação do Pedido"));
    B_Sair->SetCaption(QStringLiteral("&Ok"));
    B_Sair->SetHint(QStringLiteral("Ok e Fechar a tela"));
    B_Sair->SetIcon(QStyle::SP_DialogOkButton);
    SpeedButton1->SetHint(QStringLiteral("Cancelar"));
    SpeedButton1->SetIcon(QStyle::SP_DialogCancelButton);
    ToolBar1->Insert(ToolBar1->IndexOf(B_Sair) + 1, SpeedButton1);
    Memo1->SetWordWrap(true);
    SetClient(layout::Grow{Memo1});
    resize(480, 260);
    B_Sair->OnClick = [this] { B_SairClick(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    // Esc cancels: it must not confirm a release.
    Sair1->OnClick = [this] { SpeedButton1->Click(); };
    // Only a confirmation needs text. Refusing it also puts ok back to false, so after the warning
    // the window can still be closed as a cancel with the memo empty.
    OnCloseQuery = [this](bool& podeFechar) {
        if (ok && Memo1->Text().isEmpty()) {
            MessageDlg(QStringLiteral("Informe um Motivo!"), mtWarning, {mbOK});
            ok = false;
            podeFechar = false;
        }
    };
    OnShow = [this] { FormShow(); };
}

void TF_MotivoSintegra::FormShow()
{
    TF_Single_Form5::FormShow();
    ok = false;
}

void TF_MotivoSintegra::B_SairClick()
{
    // Set before Close, because the close check reads it.
    ok = true;
    Close();
}

void TF_MotivoSintegra::SpeedButton1Click()
{
    ok = false;
    Close();
}

namespace pedidos {

void MostraHistoricoTransacaoPagamento(QWidget* owner, double sequencialPedido)
{
    TF_HistoricoTransacaoPagamento historico(owner);
    historico.SetSequencialPedido(sequencialPedido);
    historico.ShowModal();
}

std::optional<QString> PedeMotivoLiberacao(QWidget* owner)
{
    TF_MotivoSintegra motivo(owner);
    F_MotivoSintegra = &motivo;
    // Declared after the dialog, so it is destroyed first: the global is cleared before the dialog
    // goes, also when ShowModal throws.
    struct Limpa {
        ~Limpa() { F_MotivoSintegra = nullptr; }
    } limpa;
    motivo.ShowModal();
    if (!motivo.ok)
        return std::nullopt;
    return motivo.Memo1->Text();
}

} // namespace pedidos
} // namespace karvo
