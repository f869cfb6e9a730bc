// The taxpayer-registry situation of an order and its release by hand.
#include "orders/detail/detalhe.h"

#include "orders/comum/consulta.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/payment_history/historico_pagamento.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/login_confirmacao.h"

namespace karvo {

using pedidos::Consulta;

namespace {

constexpr char16_t kSqlCategoriaConsulta[] = uR"(SELECT /*PRG#270*/ COUNT(*) QTDE
  FROM KARVO_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND NVL(CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1)";

// MAX makes this return one row even for an unknown user, who then gets 0.
constexpr char16_t kSqlLiberaSemSintegra[] = uR"(SELECT /*PRG#270*/ NVL(MAX(LIBERA_PEDIDO_SEM_SINTEGRA), 0) LIBERA
  FROM KARVO_RH.FUNCIONARIO
 WHERE USERNAME = :USERNAME)";

constexpr char16_t kSqlOcorrenciaCliente[] = uR"(INSERT /*PRG#270*/ INTO KARVO_FIN.OCORRENCIA_CLIENTE
       (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO,
        USUARIO)
VALUES (KARVO_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, 'O', 0, :HISTORICO, SYSDATE, USER))";

bool LiberaSemSintegra(const QString& usuario)
{
    return Consulta(QString::fromUtf16(kSqlLiberaSemSintegra))
               .Com(QStringLiteral("USERNAME"), usuario.trimmed().toUpper())
               .Valor(QStringLiteral("LIBERA"))
               .toInt()
        == 1;
}

} // namespace

// ConsultaSefazObrigatoria has to say yes first. Then category 0 is enough by itself, while
// another category must exist with its flag at 1 or null.
bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoriaPedido)
{
    if (!ConsultaSefazObrigatoria(
            QStringLiteral("PEDIDO"), Campo("CODIGO_EMPRESA").AsFloat(), Campo("ID_ENTIDADE_CLIENTE").AsFloat()))
        return false;
    if (categoriaPedido == 0)
        return true;
    return Consulta(QString::fromUtf16(kSqlCategoriaConsulta))
               .Com(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), categoriaPedido)
               .Valor(QStringLiteral("QTDE"))
               .toInt()
        > 0;
}

// Releases the order by hand. The order's situation, the current user's right, the right of
// whoever confirms by login and the reason are settled first, and the header is marked as released
// after that.
void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick()
{
    const QString situacao = Campo("SITUACAO_SINTEGRA").AsString();
    // "F" is the value this method writes itself, so an order already released isn't released
    // twice.
    if (situacao == QLatin1String("B") || situacao == QLatin1String("H") || situacao == QLatin1String("F")) {
        MessageDlg(QStringLiteral("Não é possivel Habilitar o pedido por que o pedido esta com a situação: ")
                + txtSituacaoConsultaSefaz->Caption(),
            mtWarning, {mbOK});
        return;
    }
    if (!LiberaSemSintegra(UsuarioAtual())) {
        MessageDlg(QStringLiteral("Usuário sem permissão para Habilitar o Pedido"), mtWarning, {mbOK});
        Abort();
    }

    QString confirmou;
    {
        auto login = std::make_unique<TF_Login_Confirmacao>(this);
        // The global points at the dialog while it is open. libera is declared after login and so
        // destroyed first, which clears the pointer before the dialog is deleted, on the early
        // return or an exception too.
        F_Login_Confirmacao = login.get();
        struct Libera {
            ~Libera() { F_Login_Confirmacao = nullptr; }
        } libera;
        login->ShowModal();
        if (!login->conectou)
            return;
        // Copied out here because the dialog ends with this block.
        confirmou = login->Usuario->Text();
    }
    // The confirmation counts only from someone who may release such orders.
    if (!LiberaSemSintegra(confirmou)) {
        MessageDlg(QStringLiteral("Usuário sem permissão para Habilitar o Pedido"), mtWarning, {mbOK});
        Abort();
    }

    // Stays empty when the dialog isn't confirmed, which keeps a cancel apart from a confirmed but
    // blank reason.
    std::optional<QString> motivo;
    try {
        QString texto;
        if (Lados.Dialogos().MotivoSintegra(texto))
            motivo = texto;
    } catch (...) {
        // The header is saved as it was before the failure goes on.
        Grava();
        Cabecalho().Edit();
        throw;
    }
    if (!motivo) {
        Grava();
        Cabecalho().Edit();
        return;
    }

    const QString rotulo = txtSituacaoConsultaSefaz->Caption();
    // Kept as a variant so the catch below can put back a null as null.
    const QVariant anterior = Campo("SITUACAO_SINTEGRA").Value();
    const bool botao = btnHabilitaPedido->Enabled();
    txtSituacaoConsultaSefaz->SetCaption(QStringLiteral("HABILITADO PELO USUÁRIO"));
    if (!Editando() && !Inserindo())
        Cabecalho().Edit();
    Campo("SITUACAO_SINTEGRA").SetAsString(QStringLiteral("F"));
    // Set before Grava so the reason is in place while saving. A failed save clears it, or a later
    // save would find a release that didn't happen.
    ocorrenciaPendente_ = OcorrenciaPendente{*motivo, Campo("CODIGO_CLIENTE").AsFloat()};
    Trava(btnHabilitaPedido, false);
    try {
        Grava();
    } catch (...) {
        // Nothing of the release stays: the situation, its text and the button are as before.
        ocorrenciaPendente_.reset();
        // The failed save may have left the header out of edit mode, and the field can't be
        // written back without it.
        if (!Editando() && !Inserindo())
            Cabecalho().Edit();
        Campo("SITUACAO_SINTEGRA").SetValue(anterior);
        txtSituacaoConsultaSefaz->SetCaption(rotulo);
        Trava(btnHabilitaPedido, botao);
        throw;
    }
    Cabecalho().Edit();
}

void TF_DigitacaoPedidoDetalhe::RegistraOcorrenciaCliente(const QString& historico, double codigo_cliente)
{
    // The key comes from the sequence, and the date and user from the database session, so just
    // two values are bound.
    Consulta insere(QString::fromUtf16(kSqlOcorrenciaCliente));
    insere.ParamByName(QStringLiteral("HISTORICO")).SetAsString(historico);
    insere.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigo_cliente);
    insere.Executa();
}

} // namespace karvo
