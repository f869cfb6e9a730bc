// After a header is posted: a saved order keeps its price table, and its delivery date must be within the
// company's maximum delivery period (calendar or business days), the only check that runs after the post.
#include "orders/comum/consulta.h"
#include "orders/list/dados_lista.h"
#include "orders/list/editor_cabecalho.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"

namespace karvo::pedidos {
namespace {

constexpr char16_t kSqlDiaUtil[]
    = u"select KARVO_fin.pkg_financeiro.vencimento_prorrogado(:codigo_empresa, :data) data from dual";

// Calendar days are simply added. Business days advance one at a time: the day after the last
// result goes to the database function, and the date it returns is the next starting point, so 3
// days cost three queries. If it moves a Saturday to Monday, 2 days from a Friday end on Tuesday.
// Zero days give the issue date in both modes.
TDateTime LimiteDeEntrega(double codigoEmpresa, TDateTime emissao, int dias, bool uteis)
{
    if (!uteis)
        return emissao + dias;
    TDateTime data = emissao;
    for (int i = 0; i < dias; ++i)
        data = TDateTime::From(Consulta(QString::fromUtf16(kSqlDiaUtil))
                                   .Com(QStringLiteral("codigo_empresa"), codigoEmpresa)
                                   .Com(QStringLiteral("data"), QVariant::fromValue(data + 1))
                                   .Valor(QStringLiteral("DATA"))
                                   .toDateTime());
    return data;
}

} // namespace

void DadosDaLista::MainTableAfterPost()
{
    // A post made with vSelecao set skips the lock and the date check; the flag is cleared at the
    // end, so it covers one post.
    if (!vSelecao) {
        // This return also skips the resets at the end, so vValidouDuplicidadePedido keeps its
        // value.
        if (!validarGravacaoPedido)
            return;
        editor().TravaTabelaPreco();
        const TField& entrega = MainTable.FieldByName(QStringLiteral("DATA_ENTREGA"));
        if (!entrega.IsNull()) {
            if (editor().DataEntregaMarcada()) {
                // A null parameter converts to 0 days, which makes the issue date itself the
                // limit.
                const QVariant dias = Parametro(QStringLiteral("DIAS_MAXIMO_ENTREGA"));
                const bool uteis
                    = Parametro(QStringLiteral("TIPO_DIAS_MAXIMO_ENTREGA")).toString() == QLatin1String("U");
                const TDateTime emissao = MainTable.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
                const TDateTime limite = LimiteDeEntrega(
                    MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), emissao, dias.toInt(), uteis);
                // Both ends are allowed; a delivery before the issue date gets the same message as
                // one past the limit.
                if (entrega.AsDateTime() > limite || emissao > entrega.AsDateTime()) {
                    MessageDlg(QStringLiteral("Data de Entrega ultrapassou o limite permitido de ")
                            + (dias.isNull() ? QString() : dias.toString()) + QStringLiteral(" dias")
                            + (uteis ? QStringLiteral(" úteis") : QString())
                            + QStringLiteral(
                                "! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de Parametro "
                                "Comercial!"),
                        mtError, {mbOK});
                    // The record is already posted here; Abort leaves by exception, so the two
                    // resets below do not run.
                    Abort();
                }
            } else {
                editor().FocaAposGravar();
            }
        }
    }
    vSelecao = false;
    vValidouDuplicidadePedido = false;
}

} // namespace karvo::pedidos
