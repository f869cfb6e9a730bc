/*
 * Decides whether a loading list or an order may go ahead, and opens the dialog that fits the
 * company. The freight check asks Instrucoes how many modalities a list mixes; the customer check
 * runs its own query and, when a debt turns up, asks for confirmation and then for a login. The
 * functions share the ContextoRomaneio passed in: the checks and the opener read their settings
 * from it, and the customer check writes the including user and time into it just before it
 * answers true. After a false answer those two fields still hold what they held before.
 */
#include "loading/lists/regras_lista.h"

#include "loading/lists/adiciona_pedido_romaneio.h"
#include "loading/lists/adiciona_pedido_romaneio_carregamento.h"
#include "loading/lists/instrucoes.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/login_confirmacao.h"

namespace karvo::romaneio {

namespace {

// Overdue titles of the kinds that count and returned cheques, oldest first; only for a company that
// checks its customers before loading.
constexpr auto kTitulosVencidos = R"(SELECT T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, T.NUMERO_TITULO TITULO,
       T.DATA_VENCIMENTO VENCIMENTO, T.VALOR
  FROM KARVO_FIN.TITULO_RECEBER T
  JOIN KARVO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  JOIN KARVO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
 WHERE T.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA
   AND T.DATA_BAIXA IS NULL
   AND T.DATA_VENCIMENTO < TRUNC(SYSDATE)
   AND E.TIPO IN ('CO', 'CA')
   AND P.VALIDA_CLIENTE_DEV_ROMANEIO = 1
UNION
SELECT CH.CODIGO_CLIENTE, C.RAZAO_SOCIAL, TO_CHAR(CH.NUMERO_CHEQUE) TITULO, CH.VENCIMENTO, CH.VALOR
  FROM KARVO_FIN.CHEQUE_PRE CH
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE
  JOIN KARVO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = CH.CODIGO_EMPRESA_LOCAL
 WHERE CH.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CH.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA
   AND CH.DATA_BAIXA IS NULL
   AND EXISTS (SELECT 1
                 FROM KARVO_FIN.MOVIMENTO_CHEQUE_PRE M
                 JOIN KARVO_FIN.MOTIVO_DEVOLUCAO MD ON MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO
                WHERE M.ID_CHEQUE_PRE = CH.ID_CHEQUE_PRE
                  AND M.TIPO = 2)
   AND P.VALIDA_CLIENTE_DEV_ROMANEIO = 1
 ORDER BY 4)";

const QString kAviso = QStringLiteral(".:Aviso:.");

} // namespace

bool ValidaTipoFretePedidoRomaneio(const ContextoRomaneio& lista, double pSequencialRomaneio)
{
    if (lista.validarTipoFreteRomaneio == 0)
        return true;
    // Without a database in the context the name falls back to the same default the Instrucoes
    // constructor uses.
    const Instrucoes sql(Dialogo::Romaneio, lista.banco ? lista.banco->DatabaseName() : QStringLiteral("Data_Base"));
    const int registros = sql.ModalidadesDeFrete(pSequencialRomaneio);
    // The count is of distinct modalities, so 0 (an empty list) and 1 (a uniform list) pass, while
    // 2 or more bring the warning.
    if (registros > 0 && registros != 1) {
        MessageBox(QStringLiteral("Atenção!") + QLatin1Char('\r')
                + QStringLiteral("Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete "
                                 "diferentes. Verifique!"),
            QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

bool ValidaClienteInadimplenteRomaneio(ContextoRomaneio& lista, double codigoCliente, double codigoEmpresa)
{
    TQuery q;
    // Both halves of the union join the company's parameter row, so a company with the check
    // switched off gets an empty result and takes the short path below. Each parameter stands in
    // both halves under one name and is set once.
    q.SQL().SetText(QString::fromUtf8(kTitulosVencidos));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty()) {
        // No debt means no supervisor: the current user counts as the one who includes the order.
        lista.usuarioInclusaoRomaneio = UsuarioAtual();
        lista.dataInclusaoRomaneio = DataHoraServidor();
        return true;
    }
    // Only the first row is shown; the statement sorts by its fourth column, the due date, so this
    // is the oldest debt. The cast to a whole number keeps a long customer code readable, since
    // QString::number would print the double 1234567 as 1.23457e+06.
    const QString pergunta = QStringLiteral("O cliente \"")
        + QString::number(static_cast<qint64>(q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat()))
        + QStringLiteral(" - ") + q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString()
        + QStringLiteral("\" possui título vencido desde ")
        + DateToStr(q.FieldByName(QStringLiteral("VENCIMENTO")).AsDateTime())
        + QStringLiteral(". Confirma a inclusão deste pedido no Romaneio?");
    if (MessageBox(pergunta, kAviso, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;

    // These outlive the login form, which is destroyed at the end of the try block; its answers
    // have to be copied out before that.
    bool conectou = false;
    bool permite = false;
    QString usuario;
    try {
        auto login = std::make_unique<TF_Login_Confirmacao>(lista.dono);
        F_Login_Confirmacao = login.get();
        login->ShowModal();
        conectou = login->conectou;
        // The permission and the user name are read only after a successful login.
        if (conectou) {
            permite = login->permiteClienteDevRomaneio();
            usuario = login->Usuario->Text();
        }
    } catch (...) {
        // The global pointer is cleared here as well, because Abort leaves by an exception and the
        // line after the block is not reached.
        F_Login_Confirmacao = nullptr;
        Abort();
    }
    F_Login_Confirmacao = nullptr;
    if (!conectou)
        return false;
    if (!permite) {
        MessageBox(QStringLiteral("O usuário informado não possue permissão para incluir Cliente Inadimplente na "
                                  "Montagem de Romaneio!"),
            kAviso, MB_OK | MB_ICONERROR);
        return false;
    }
    // The user who logged in to confirm is recorded, not the one working at the screen.
    lista.usuarioInclusaoRomaneio = usuario;
    lista.dataInclusaoRomaneio = DataHoraServidor();
    return true;
}

void AbreDialogoRomaneio(ContextoRomaneio& lista, bool escreveuChaves)
{
    // Both dialogs are held through their common base, so the filter set-up and the modal call
    // below are written once; each branch also sets its own global form pointer.
    std::unique_ptr<TDialogoRomaneio> dialogo;
    if (lista.utilizaOrdemCarregamento != 0) {
        auto d = std::make_unique<TF_AdicionaPedidoRomaneioCarregamento>(lista, lista.dono);
        F_AdicionaPedidoRomaneioCarregamento = d.get();
        dialogo = std::move(d);
    } else {
        auto d = std::make_unique<TF_AdicionaPedidoRomaneio>(lista, lista.dono);
        F_AdicionaPedidoRomaneio = d.get();
        dialogo = std::move(d);
    }
    dialogo->vFiltro_digitacao_pedido = lista.filtroDigitacaoPedido;
    // The marker is an SQL comment, so leaving it in place restricts nothing. With preselected
    // orders it is replaced in the region and the team statement alike, and the restriction holds
    // whichever of the two is opened.
    if (escreveuChaves) {
        const QString filtro = QStringLiteral(
            " AND EXISTS (SELECT 1 FROM KARVO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");
        SubstituiTextoSQL(dialogo->Q_PedidosRegiao, QStringLiteral("/*FILTRO_PEDIDOS*/"), filtro);
        SubstituiTextoSQL(dialogo->Q_PedidosEquipe, QStringLiteral("/*FILTRO_PEDIDOS*/"), filtro);
    }
    // The statements must be complete before this call, which returns when the user closes the
    // dialog; the dialog is then destroyed with the local pointer.
    dialogo->ShowModal();
}

} // namespace karvo::romaneio
