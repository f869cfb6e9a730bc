/*
 * Shows one order item in a small form and cuts a typed quantity off it, with a justification. The
 * form works on its own copy of the item, handed over at construction: FormShow fills the labels
 * from it, and btnCortarProdutoClick passes it with the input to VerificaCorte and then to
 * GravaCorte, inside a TransacaoDoCorte. Toolbar button, popup menu and keyboard all end in that
 * one handler. A refusal or a failed write leaves the form open, because the result is set and the
 * form closed after the commit.
 */
#include "orders/cuts/corte_produto.h"

#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/forms/menu.h"
#include "platform/values/format.h"
#include "shell/numedit.h"

namespace karvo {

using namespace layout;
using pedidos::RecusaDoCorte;

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(QWidget* owner, pedidos::ItemParaCortar item)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoCorteProduto"))
    , lblProduto(new TLabel(this, QStringLiteral("lblProduto")))
    , lblQuantidade(new TLabel(this, QStringLiteral("lblQuantidade")))
    , lblValorUnitario(new TLabel(this, QStringLiteral("lblValorUnitario")))
    , lblQuantidadeOriginal(new TLabel(this, QStringLiteral("lblQuantidadeOriginal")))
    , lblQuantidadeCorte(new TLabel(this, QStringLiteral("lblQuantidadeCorte")))
    , nedtQtdeCortar(new TNumEdit(this, QStringLiteral("nedtQtdeCortar")))
    , mmJustificativa(new TMemo(this, QStringLiteral("mmJustificativa")))
    , btnCortarProduto(
          new TSpeedButton(ToolBar1, QStringLiteral("btnCortarProduto"), QStringLiteral("&Cortar Produto")))
    , item_(std::move(item))
{
    SetCaption(QStringLiteral("Cortar Produto do Pedido"));
    btnCortarProduto->SetHint(QStringLiteral("Cortar Produto do Pedido"));
    btnCortarProduto->SetIcon(QStyle::SP_DialogDiscardButton);
    ToolBar1->Insert(ToolBar1->IndexOf(B_Sair), btnCortarProduto);
    CortarProduto1 = PopupMenu3->Add(
        QStringLiteral("CortarProduto1"), QStringLiteral("Cortar Produto"), {}, [this] { btnCortarProdutoClick(); });

    for (TLabel* l : {lblProduto, lblQuantidade, lblValorUnitario, lblQuantidadeOriginal, lblQuantidadeCorte})
        l->SetBold(true);
    nedtQtdeCortar->SetAlignment(TAlignment::Right);
    nedtQtdeCortar->SetWidthChars(14);
    mmJustificativa->setFixedHeight(mmJustificativa->fontMetrics().lineSpacing() * 4 + 12);
    // The justification is kept to what the item's column holds.
    mmJustificativa->OnChange = [this] {
        // A text that is too long is written back shortened; the shortened text no longer meets
        // the condition, so a change event raised by SetText ends there.
        const QString texto = mmJustificativa->Text();
        if (texto.size() > kTamanhoJustificativa)
            mmJustificativa->SetText(texto.left(kTamanhoJustificativa));
    };

    SetClient(Column{
        Fields{
            {"Produto", lblProduto},
            {"Quantidade", lblQuantidade},
            {"Valor Unitário", lblValorUnitario},
            {"Quantidade Original", lblQuantidadeOriginal},
            {"Quantidade Já Cortada", lblQuantidadeCorte},
            {"&Quantidade à Cortar", nedtQtdeCortar},
            {"&Justificativa", mmJustificativa},
        },
        Stretch{},
    });
    resize(520, 245);

    btnCortarProduto->OnClick = [this] { btnCortarProdutoClick(); };
    OnShow = [this] { FormShow(); };
    // Despite its name, FormKeyUp runs when the key goes down.
    OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { FormKeyUp(key); };
}

void TF_DigitacaoPedidoCorteProduto::FormShow()
{
    TF_Single_Form5::FormShow();
    // Weight items show three decimals and the others none; SetDecimals below gives the input the
    // same precision, so that what is typed matches what is shown.
    const QString mascara = item_.peso ? QStringLiteral("###,##0.000") : QStringLiteral("###,##0");
    const QString unidade = QLatin1Char(' ') + item_.descUnidade;
    lblProduto->SetCaption(item_.codigoProduto + QStringLiteral(" - ") + item_.nome);
    lblQuantidade->SetCaption(FormatFloat(mascara, item_.quantidade) + unidade);
    lblValorUnitario->SetCaption(FormatFloat(QStringLiteral("###,##0.0000"), item_.valorUnitario));
    lblQuantidadeOriginal->SetCaption(FormatFloat(mascara, item_.quantidadeOriginal) + unidade);
    lblQuantidadeCorte->SetCaption(FormatFloat(mascara, item_.quantidadeCorte) + unidade);
    nedtQtdeCortar->SetDecimals(item_.peso ? 3 : 0);
    nedtQtdeCortar->SetText(QString());
    nedtQtdeCortar->SetFocus();
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick()
{
    // The popup menu calls this method directly, so the button's state has to be checked here as
    // well.
    if (!btnCortarProduto->Enabled())
        return;
    const Money quantidade = Money::fromDouble(nedtQtdeCortar->Value());
    const QString justificativa = mmJustificativa->Text();
    // One refusal is reported at a time, in the order in which VerificaCorte tests. Each refusal
    // returns before the transaction begins, so nothing is written and the user can correct the
    // input.
    switch (pedidos::VerificaCorte(item_, quantidade, justificativa)) {
    case RecusaDoCorte::QuantidadeNaoPositiva:
        MessageDlg(QStringLiteral("A quantidade à cortar deve ser maior que zero!"), mtInformation, {mbOK});
        return;
    case RecusaDoCorte::SemJustificativa:
        MessageDlg(QStringLiteral("A Justificativa deve ser preenchida!"), mtInformation, {mbOK});
        mmJustificativa->SetFocus();
        return;
    case RecusaDoCorte::AcimaDoOriginal:
        MessageDlg(QStringLiteral("Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade "
                                  "Original do item do pedido!"),
            mtWarning, {mbOK});
        return;
    case RecusaDoCorte::Nenhuma:
        break;
    }
    // If GravaCorte throws, this object goes out of scope unconfirmed and rolls back a transaction
    // it began itself; the lines after it are skipped, so the form does not close with mrOk.
    pedidos::TransacaoDoCorte transacao;
    pedidos::GravaCorte(item_, quantidade, justificativa);
    transacao.Confirma();
    SetModalResult(mrOk);
    Close();
}

void TF_DigitacaoPedidoCorteProduto::FormKeyUp(int& key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
        return;
    // Enter and Tab cut the product once a positive quantity and a justification are both there.
    // Until then the key is left as it is, for example Tab after the quantity with the
    // justification still blank.
    if (nedtQtdeCortar->Value() > 0 && !mmJustificativa->Text().trimmed().isEmpty()) {
        // The key is cleared before the click, since the click may open a message or close the
        // form.
        key = 0;
        btnCortarProduto->Click();
    }
}

} // namespace karvo
