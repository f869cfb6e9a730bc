// The customer's registry situation, asked of the taxpayer registry while a header is saved, and the
// order's reserved invoice number. Registry problems never stop a save: they give "N".
#include "orders/list/situacao_sefaz.h"

#include "loading/dispatch/consulta_cadastro.h"
#include "loading/dispatch/registros.h"
#include "orders/comum/consulta.h"
#include "orders/list/dados_lista.h"
#include "platform/forms/dialogs.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// The dispatch check's registry query serves the list too: one form per list, made by the same factory.
class ConsultaDoCadastro final : public ConsultaCadastroContribuinte {
public:
    // The factory may give no query object. This object is built all the same: ConsultaCNPJ then
    // raises and XMLCadastro returns an empty text.
    ConsultaDoCadastro()
        : consulta_(expedicao::FabricaDeConsultaCadastro()(nullptr))
    {
    }
    int ConsultaCNPJ(double codigoEmpresa, const QString& cnpj, const QString& uf) override
    {
        // SituacaoSefazCliente catches this and answers "N", so the save goes on.
        if (!consulta_)
            throw Exception(QStringLiteral("A consulta ao cadastro de contribuintes não faz parte deste módulo."));
        return consulta_->ConsultaCNPJ(codigoEmpresa, cnpj, uf);
    }
    QString XMLCadastro() const override { return consulta_ ? consulta_->XMLCadastro() : QString(); }

private:
    std::unique_ptr<expedicao::ConsultaCadastro> consulta_;
};

constexpr char16_t kSqlCliente[]
    = u"SELECT CGC, UF, TIPO_PESSOA FROM KARVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE";

constexpr char16_t kSqlExcluiReservas[] = u" delete from KARVO_MAT.inutilizacao_nfe \n"
                                          u"       where sequencial_pedido = :sequencial_pedido ";

constexpr char16_t kSqlReservaDeOutro[] = uR"(select t.motivo existe
  from KARVO_MAT.inutilizacao_nfe t
 where t.serie = :serie_reservada
   and t.numero_inicial = :numero_reservado
   and t.sequencial_pedido <> :sequencial_pedido)";

// Called with the same value for numero_inicial and numero_final, so each row reserves a single
// number.
constexpr char16_t kSqlReserva[] = uR"(insert into KARVO_MAT.inutilizacao_nfe
       (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo, usuario_criacao, data_criacao,
        codigo_empresa, sequencial_pedido)
values (:id_inutilizacao_nfe, :serie, :numero_inicial, :numero_final, :motivo, USER, SYSDATE, :codigo_empresa,
        :sequencial_pedido))";

} // namespace

// Returns a reference to the one shared factory, so assigning through it changes what later lists
// create; a list that already holds its query object in F_SEFAZ keeps it.
FabricaConsultaCadastro& CriaConsultaCadastro()
{
    static FabricaConsultaCadastro fabrica = [] { return std::make_unique<ConsultaDoCadastro>(); };
    return fabrica;
}

// Gives "H", "B" or "N". A customer whose TIPO_PESSOA is not "J" gets "H" at once, with no
// registry query and no event recorded.
QString DadosDaLista::SituacaoSefazCliente(double codigoCliente, double codigoEmpresa)
{
    Consulta cliente(QString::fromUtf16(kSqlCliente));
    cliente.Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente).Abre();
    if (cliente.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() != QLatin1String("J"))
        return QStringLiteral("H");
    const QString cnpj = cliente.FieldByName(QStringLiteral("CGC")).AsString();
    const QString uf = cliente.FieldByName(QStringLiteral("UF")).AsString();

    // The dispatch check writes the same event and block rows.
    auto registraOcorrencia = [&](const QString& resposta) {
        expedicao::GravaOcorrenciaCliente(codigoCliente, QStringLiteral("Consulta Automática Sefaz"), cnpj, resposta,
            expedicao::ArquivoDaResposta::Texto);
    };
    try {
        // Created at the first query and kept for the next ones. It stands inside the try so that
        // a failure to create it also ends as "N".
        if (!F_SEFAZ)
            F_SEFAZ = CriaConsultaCadastro()();
        const int resultado = F_SEFAZ->ConsultaCNPJ(codigoEmpresa, cnpj, uf);
        // Has to follow ConsultaCNPJ, because it returns the answer of the last query made.
        const QString resposta = F_SEFAZ->XMLCadastro();
        switch (resultado) {
        // An unusable answer (-1) is treated like an active customer: the event is recorded and
        // nothing is blocked. Only result 1 leads to a block.
        case 0:
        case 2:
        case -1:
            registraOcorrencia(resposta);
            return QStringLiteral("H");
        case 1:
            registraOcorrencia(resposta);
            expedicao::GravaBloqueioCliente(codigoCliente);
            return QStringLiteral("B");
        default:
            // A communication failure (9) or an unknown result writes neither event nor block.
            return QStringLiteral("N");
        }
    } catch (const std::exception&) {
        // The writes of the event and the block are inside the try as well, so a failure there
        // also gives "N", even after the registry has answered.
        return QStringLiteral("N");
    }
}

// Rebuilds the order's reservation from the current header row: delete, check, insert. Saving the
// same order twice therefore leaves one row, not two.
void DadosDaLista::geraRegistroNumeroReservado()
{
    const double pedido = MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    // Runs before the test for an empty number, so that clearing the number on the order also
    // releases its old reservation.
    Consulta(QString::fromUtf16(kSqlExcluiReservas)).Com(QStringLiteral("sequencial_pedido"), pedido).Executa();

    const TField& numero = MainTable.FieldByName(QStringLiteral("NUMERO_RESERVADO_NOTA"));
    if (numero.IsNull() || numero.AsFloat() == 0)
        return;
    const QString serie = MainTable.FieldByName(QStringLiteral("SERIE_RESERVADO_NOTA")).AsString();
    Consulta outro(QString::fromUtf16(kSqlReservaDeOutro));
    // The order's own key is passed so that the search looks only at rows of other orders with the
    // same series and number.
    outro.Com(QStringLiteral("serie_reservada"), serie)
        .Com(QStringLiteral("numero_reservado"), numero.AsFloat())
        .Com(QStringLiteral("sequencial_pedido"), pedido)
        .Abre();
    // Another order's reservation refuses the number even when it gives no reason.
    if (!outro.IsEmpty()) {
        MessageDlg(QStringLiteral("Numeração de Nota Fiscal Reservada não permitida! ")
                + outro.FieldByName(QStringLiteral("EXISTE")).AsString() + QStringLiteral("! Verifique!"),
            mtWarning, {mbOK});
        // Abort raises, so the insert below is not reached and the caller's remaining steps are
        // cut short.
        Abort();
    }
    Consulta(QString::fromUtf16(kSqlReserva))
        .Com(QStringLiteral("id_inutilizacao_nfe"), ProximoSequencial(QStringLiteral("KARVO_MAT.sq_inutilizacao_nfe")))
        .Com(QStringLiteral("serie"), serie)
        .Com(QStringLiteral("numero_inicial"), numero.AsFloat())
        .Com(QStringLiteral("numero_final"), numero.AsFloat())
        .Com(QStringLiteral("motivo"),
            QString(QStringLiteral("Numeração Reservada para o Pedido ")
                + MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString()))
        .Com(QStringLiteral("codigo_empresa"), MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat())
        .Com(QStringLiteral("sequencial_pedido"), pedido)
        .Executa();
}

} // namespace karvo::pedidos
