// The order detail form's life cycle: creation, the show sequence, closing and the pre-close check.
#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"

#include "orders/list/digitacao_pedido.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo {

void TF_DigitacaoPedidoDetalhe::ligaEventos()
{
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](TCloseAction& a) { FormClose(a); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    DBEdit12->OnExit = [this] { DBEdit12Exit(); };
}

void TF_DigitacaoPedidoDetalhe::FormCreate()
{
    FConsultaRomaneio = false;
    FEdicaoDoRomaneio = false;
    v_gerado_automatico_ordem_transferencia = false;
    TF_DetailGrid5::FormCreate();
    promocional_ate = 0;
    especial_ate = 0;
    financeiro_ate = 0;
}

void TF_DigitacaoPedidoDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    OnCommit = [this](int flag) { GravaObservacoesPedido(flag != 0); };
    Lista.Dados.Editor = editor_.get();
}

void TF_DigitacaoPedidoDetalhe::FormActivate()
{
    TF_DetailGrid5::FormActivate();
}

void TF_DigitacaoPedidoDetalhe::FormClose(TCloseAction& action)
{
    if (exibeMensagem)
        TF_DetailGrid5::FormClose(action);
}

void TF_DigitacaoPedidoDetalhe::B_SairClick()
{
    GravandoPedido = false;
    sair = true;
    TF_DetailGrid5::B_SairClick();
}

void TF_DigitacaoPedidoDetalhe::CheckBox1Click()
{
    HabilitaDataEntrega();
    Chamadas.AtualizaCreditoCliente();
}

void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega()
{
    edtDataEntrega->SetEnabled(CheckBox1->Checked());
    if (CheckBox1->Checked()) {
        edtDataEntrega->SetColor(clWindow);
    } else {
        if (Editando() || Inserindo())
            Campo("DATA_ENTREGA").Clear();
        edtDataEntrega->SetColor(clMenu);
    }
}

void TF_DigitacaoPedidoDetalhe::GravaObservacoesPedido(bool flag)
{
    if (!flag && Lista.Dados.Q_Observacoes.State() == TDataSetState::dsEdit)
        Lista.Dados.Q_Observacoes.Post();
}

void TF_DigitacaoPedidoDetalhe::DBEdit12Exit()
{
}

void TF_DigitacaoPedidoDetalhe::ValidaPreFechamento()
{
}

bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double)
{
    return false;
}

void TF_DigitacaoPedidoDetalhe::CancelaEdicao()
{
    Cancela();
}

void TF_DigitacaoPedidoDetalhe::Foca(pedidos::CampoDoCabecalho)
{
}

void TF_DigitacaoPedidoDetalhe::HabilitaAgente()
{
}

void TF_DigitacaoPedidoDetalhe::FocaAposGravar()
{
}

} // namespace karvo
