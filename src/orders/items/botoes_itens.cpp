// The item buttons: which are enabled by the order's state, and the add, change, delete and cut actions,
// each through the item form made for that one action.
#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_internos.h"
#include "orders/list/dados_lista.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/grid.h"
#include "platform/values/color.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/banco.h"
#include "shell/controles.h"

#include <QtCore/QScopedValueRollback>

namespace karvo::pedidos {
namespace {

// Takes a button's click handler away while its action runs, and gives it back however the action ends.
class CliqueSuspenso {
public:
    explicit CliqueSuspenso(TSpeedButton* b)
        : b_(b)
        , h_(b->OnClick)
    {
        b_->OnClick = nullptr;
    }
    ~CliqueSuspenso() { b_->OnClick = h_; }
    CliqueSuspenso(const CliqueSuspenso&) = delete;
    CliqueSuspenso& operator=(const CliqueSuspenso&) = delete;

private:
    TSpeedButton* b_;
    TNotifyEvent h_;
};

// The item form of one action: made at the start, freed (and the form's pointer cleared) at the end, then
// the order's weight and items read again, whatever happened.
class FormularioDaAcao {
public:
    explicit FormularioDaAcao(ItensDoPedido& itens, bool reabreItens)
        : itens_(itens)
        , reabre_(reabreItens)
    {
        formulario_ = itens.CriaFormularioItem(itens.Form());
        itens.F_DigitacaoPedidoDetalheProduto = formulario_.get();
    }
    ~FormularioDaAcao()
    {
        // Only on the way out of a failure, which is already going to the user.
        if (!concluida_) {
            try {
                itens_.ReabrePeso();
            } catch (...) {
            }
        }
        itens_.F_DigitacaoPedidoDetalheProduto = nullptr;
        formulario_.reset();
        if (reabre_ && !concluida_) {
            try {
                itens_.ReabreItens();
            } catch (...) {
            }
        }
    }
    // The refresh after an action that went through: a failure of it reaches the user like any other (the
    // weight and the grid would otherwise go on showing the rows before the action).
    void Conclui()
    {
        concluida_ = true;
        itens_.ReabrePeso();
        itens_.F_DigitacaoPedidoDetalheProduto = nullptr;
        formulario_.reset();
        if (reabre_)
            itens_.ReabreItens();
    }
    FormularioDaAcao(const FormularioDaAcao&) = delete;
    FormularioDaAcao& operator=(const FormularioDaAcao&) = delete;
    FormularioDoItem& operator*() const { return *formulario_; }
    FormularioDoItem* operator->() const { return formulario_.get(); }

private:
    ItensDoPedido& itens_;
    bool reabre_;
    bool concluida_ = false;
    std::unique_ptr<FormularioDoItem> formulario_;
};

} // namespace

void ItensDoPedido::Q_Item_PedidoAfterScroll()
{
    TQuery& cab = Cabecalho();
    const QString origem = Lista().origem;
    auto painel = [this](bool on) {
        HabilitaControles(Panel2, on);
        HabilitaGradeItens(on);
    };
    auto cortes = [this](bool on) {
        btnListaCortesProdutos->SetEnabled(on);
        btnCortarProdutoPedido->SetEnabled(on);
    };
    const bool semLote = Q_Item_Pedido.FieldByName(QStringLiteral("EXPEDIDO")).AsFloat() <= 0;
    const bool faturado = cab.FieldByName(QStringLiteral("SITUACAO_PED")).AsString() == QLatin1String("Faturado");

    if (cab.FieldByName(QStringLiteral("FECHADO")).AsFloat() == 1
        || !cab.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull()) {
        B_Adiciona->SetEnabled(false);
        B_Exclui->SetEnabled(false);
        B_Altera->SetEnabled(true);
        cortes(false);
        HabilitaGradeItens(false);
        return;
    }
    if (LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C"))
        return;
    if (LeConfiguracao(QStringLiteral("forma_faturamento")).toString() == QLatin1String("R")) {
        if ((cab.FieldByName(QStringLiteral("NUMERO_LACRE")).IsNull() && origem == QLatin1String("CA"))
            || (cab.FieldByName(QStringLiteral("MODO_EMBARQUE")).AsFloat() > 0 && !faturado
                && cab.FieldByName(QStringLiteral("PEDIDO_REFATURADO")).AsFloat() != 1)) {
            B_Adiciona->SetEnabled(true);
            if (semLote) {
                painel(true);
            } else {
                B_Altera->SetEnabled(true);
                B_Exclui->SetEnabled(false);
                HabilitaGradeItens(false);
                cortes(false);
            }
        } else if (origem == QLatin1String("BO") && !faturado) {
            B_Adiciona->SetEnabled(false);
            B_Altera->SetEnabled(true);
            B_Exclui->SetEnabled(true);
            cortes(false);
            HabilitaGradeItens(true);
        } else {
            B_Altera->SetEnabled(true);
            cortes(true);
        }
    } else if (cab.FieldByName(QStringLiteral("CONDICAO_PEDIDO")).AsString() == QLatin1String("FATURADO")
        || (cab.FieldByName(QStringLiteral("PEDIDO_REFATURADO")).AsFloat() == 1 && origem != QLatin1String("BO"))) {
        B_Adiciona->SetEnabled(false);
        B_Exclui->SetEnabled(false);
        cortes(false);
        HabilitaGradeItens(false);
    } else if (origem == QLatin1String("BO")) {
        B_Adiciona->SetEnabled(false);
        B_Altera->SetEnabled(true);
        B_Exclui->SetEnabled(true);
        cortes(false);
        HabilitaGradeItens(true);
    } else if (!semLote) {
        B_Altera->SetEnabled(true);
        B_Exclui->SetEnabled(false);
        cortes(false);
    } else {
        painel(true);
    }
    if (Lista().vExibirQtdeNegociadaMixProduto)
        btnCalcular->SetEnabled(!Q_Item_Pedido.IsEmpty());
}

void ItensDoPedido::B_AdicionaClick()
{
    // One add at a time, however it is asked for: the automatic first item that a field's exit asks for
    // while this add runs (a refusal of its header save moves the focus) is this add, as a second click on
    // the button is. It would post the header again inside the refused post.
    if (d->adicionando)
        return;
    const QScopedValueRollback<bool> emCurso(d->adicionando, true);
    TQuery& cab = Cabecalho();
    if (Lista().vExibirQtdeNegociadaMixProduto) {
        const QString prevista = edtQuantidadePrevista->Text().trimmed();
        if (prevista.isEmpty() || prevista == QLatin1String("0")) {
            MessageDlg(
                QStringLiteral("Por favor Informe a Quantidade Prevista, não pode ser 0"), mtInformation, {mbOK});
            Abort();
        }
    }
    Visualiza_Descontos();
    {
        CliqueSuspenso suspenso(B_Adiciona);
        FormularioDaAcao formulario(*this, true);
        if (B_Adiciona->Enabled()) {
            if (CabecalhoEditando()) {
                form_.modifica_item = false;
                form_.Grava();
                cab.Edit();
            }
            Q_Item_Pedido.CancelUpdates();
            formulario->NovoRegistro(Q_Item_Pedido);
        }
        formulario.Conclui();
    }
    const bool temItens = TemItens();
    form_.DBEdit1->SetEnabled(!temItens);
    form_.DBEdit4->SetEnabled(!temItens);
    form_.DBEdit1->SetColor(temItens ? clMenu : clWindow);
    form_.DBEdit4->SetColor(temItens ? clMenu : clWindow);
    form_.B_Cliente->SetEnabled(!temItens);
    if (temItens) {
        form_.b_representante->SetEnabled(false);
        form_.realiza_consulta = 0;
    } else if (form_.vFiltro_digitacao_pedido == QLatin1String("E") && form_.vRepresentanteDigitando) {
        form_.b_representante->SetEnabled(
            form_.vTipoRepresentante == QLatin1String("S") || form_.vTipoRepresentante == QLatin1String("G"));
    } else {
        form_.b_representante->SetEnabled(true);
    }
}

void ItensDoPedido::B_AlteraClick()
{
    if (!TemItens()) {
        form_.realiza_consulta = 1;
        return;
    }
    form_.realiza_consulta = 0;
    CliqueSuspenso suspenso(B_Altera);
    FormularioDaAcao formulario(*this, false);
    if (!B_Altera->Enabled())
        return;
    TQuery& cab = Cabecalho();
    if (CabecalhoEditando()) {
        form_.modifica_item = true;
        if (form_.Lados.Fechamento().alterarPedido())
            form_.Grava();
        else
            cab.Cancel();
        cab.Edit();
    }
    // The checks at save read the product line of the item being changed.
    form_.sequencial_linha = Q_Item_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_LINHA")).AsInteger();
    try {
        formulario->AlteraRegistro(Q_Item_Pedido);
    } catch (...) {
        ReabreItens();
        throw;
    }
    ReabreItens();
    formulario.Conclui();
}

void ItensDoPedido::cxGridItensDBTVDblClick()
{
    if (GradeItensHabilitada)
        B_AlteraClick();
}

void ItensDoPedido::B_ExcluiClick()
{
    if (!TemItens()) {
        form_.realiza_consulta = 1;
        return;
    }
    form_.realiza_consulta = 0;
    {
        CliqueSuspenso suspenso(B_Exclui);
        FormularioDaAcao formulario(*this, false);
        if (B_Exclui->Enabled()) {
            int resposta = 0;
            try {
                formulario->ExcluiRegistro(Q_Item_Pedido, true, resposta);
            } catch (...) {
                d->creditoPendente = false;
                ReabreItens();
                throw;
            }
            ReabreItens();
        }
        formulario.Conclui();
    }
    // The credit refresh may run the customer's history procedure: it waits for the delete to be committed.
    if (d->creditoPendente) {
        d->creditoPendente = false;
        form_.Lados.Credito().AtualizaCreditoCliente();
    }
}

void ItensDoPedido::cxGridItensDBTVCustomDrawCell(TGridDrawCell& c)
{
    GridSource* fonte = c.source;
    auto valor = [&](const char* campo) { return fonte->value(c.row, fonte->fieldIndex(QString::fromLatin1(campo))); };
    c.textColor = Qt::black;
    if (valor("ROTULO").toString() == QLatin1String("CANCELADO"))
        c.textColor = Qt::red;
    if (valor("QUANTIDADE").toDouble() == 0 && valor("QUANTIDADE_CORTE").toDouble() > 0)
        c.textColor = Qt::darkGreen;
    if (c.selected) {
        c.textColor = Qt::white;
        c.brush = ToQColor(6956042);
    }
    if (form_.vPERMITE_LIBERAR_PRECO_VENDA && Q_Item_Pedido.State() == TDataSetState::dsBrowse) {
        const std::optional<double> minimo
            = TryStrToFloat(fonte->displayText(c.row, fonte->fieldIndex(QStringLiteral("PRECO_MINIMO"))));
        const std::optional<double> unitario
            = TryStrToFloat(fonte->displayText(c.row, fonte->fieldIndex(QStringLiteral("VALOR_UNITARIO"))));
        if (minimo && unitario && *unitario < *minimo) {
            c.textColor = Qt::red;
            pnlMensagemGrid->SetVisible(true);
        }
    }
}

void ItensDoPedido::btnCortarProdutoPedidoClick()
{
    if (!btnCortarProdutoPedido->Enabled())
        return;
    if (!PermiteCorteItem(Q_Item_Pedido.FieldByName(QStringLiteral("NOME")).AsString(),
            Q_Item_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat()))
        Abort();
    try {
        AbreCorteProduto();
    } catch (...) {
        ReabreItens();
        throw;
    }
    ReabreItens();
}

} // namespace karvo::pedidos
