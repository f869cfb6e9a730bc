/*
 * Finds or creates the loading list of a returns bulletin, ties an order to both, and can remove
 * that order again. GeraRomaneioRefaturamento leads: a list found through earlier orders of the
 * bulletin is reused, else a new one is inserted from the order header in the context; then the
 * link row is written, and last the order is placed on the list. The link step commits by itself,
 * so a caller that sees a later step fail uses DesfazRefaturamento to delete what was stored.
 */
#include "orders/reinvoicing/romaneio_refaturamento.h"

#include "orders/comum/consulta.h"
#include "orders/reinvoicing/contexto_refaturamento.h"
#include "platform/data/dataset.h"
#include "platform/values/errors.h"
#include "platform/values/mensagem.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// The oldest link comes first, so the orders of a bulletin gather on the list of its earliest
// order that still qualifies. An order whose SITUACAO is null fails the comparison with 'F' and is
// passed over.
constexpr char16_t kBuscaRomaneio[] = uR"(SELECT /*PRG#270*/ B.SEQUENCIAL_ROMANEIO
  FROM KARVO_VEN.BOLETIM_PEDIDO_REFATURADO B
  JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND P.SITUACAO <> 'F'
   AND NOT EXISTS (SELECT 1 FROM KARVO_MAT.NOTA_SAIDA N
                    WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND N.SITUACAO = 'C')
 ORDER BY B.ID_BOLETIM_PEDIDO_REFATURADO)";

// LIBERADO and EXPEDIDO are fixed at 1, so the list starts out released and shipped. DATA is the
// server's current time, while DATA_SAIDA takes the order's issue date.
constexpr char16_t kInsereRomaneio[] = uR"(INSERT /*PRG#270*/ INTO KARVO_VEN.ROMANEIO
  (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_visto, placa_veiculo,
   numero_lacre, sequencial_transportadora, liberado, uf_placa, placa_carreta, placa_carreta2, codigo_veiculo,
   expedido)
VALUES
  (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, :USUARIO_VISTO,
   :PLACA_VEICULO, :NUMERO_LACRE, :SEQUENCIAL_TRANSPORTADORA, 1, :UF_PLACA, :PLACA_CARRETA, :PLACA_CARRETA2,
   :CODIGO_VEICULO, 1))";

// No COMMIT of its own: the connection's commit behaviour applies.
constexpr char16_t kPoeNoRomaneio[] = uR"(/*PRG#270*/
BEGIN
  UPDATE KARVO_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  UPDATE KARVO_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
END;)";

// The UPDATE sets the key to the value it has already; its use is to show whether the link exists.
// When it touches no row, SQL%NOTFOUND lets the INSERT run, so a repeated call adds no second
// link. The COMMIT also makes permanent whatever the session has pending, such as a list inserted
// just before.
constexpr char16_t kRelaciona[] = uR"(/*PRG#270*/
BEGIN
  UPDATE KARVO_VEN.BOLETIM_PEDIDO_REFATURADO
     SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
     AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
     AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  IF SQL%NOTFOUND THEN
    INSERT INTO KARVO_VEN.BOLETIM_PEDIDO_REFATURADO
      (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO)
    VALUES
      (KARVO_VEN.SQ_BOLETIM_PEDIDO_REFATURADO.NEXTVAL, :ID_BOLETIM_OCORRENCIA_DEV, :SEQUENCIAL_ROMANEIO,
       :SEQUENCIAL_PEDIDO);
  END IF;
  COMMIT;
END;)";

// The items are emptied of what they shipped before they go, as the ERP's stock follows those columns.
constexpr char16_t kDesfaz[] = uR"(/*PRG#270*/
BEGIN
  IF :MANTEM_PENDENTE = 0 THEN
    UPDATE KARVO_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 0
     WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV;
  END IF;
  DELETE FROM KARVO_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  UPDATE KARVO_VEN.ITEM_PEDIDO SET EXPEDIDO = 0, QUANTIDADE_EXPEDIDO = 0, QUANTIDADE_PESO = 0
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE FROM KARVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;)";

// 'SIM' needs REFATURAMENTO 1 and PENDENTE_REFATURAMENTO 0. With 1 and a pending flag of 1 or null
// the text is 'NÃO', and a null REFATURAMENTO gives no text.
constexpr char16_t kSituacaoBoletim[] = uR"(SELECT /*PRG#270*/ PENDENTE_REFATURAMENTO,
       CASE WHEN REFATURAMENTO = 1 AND PENDENTE_REFATURAMENTO = 0 THEN 'SIM'
            WHEN REFATURAMENTO = 1 THEN 'NÃO'
            WHEN REFATURAMENTO = 0 THEN 'NÃO'
       END DESC_RAFATURAMENTO
  FROM KARVO_VEN.BOLETIM_OCORRENCIA_DEV
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV)";

// Runs `passos`; any failure comes back as `prefixo`, a line break and the original text.
template <class F> void ComPrefixo(const char* prefixo, F&& passos)
{
    try {
        passos();
    } catch (const std::exception& e) {
        // The original exception type is lost here, so callers learn the failed step from the text
        // alone.
        throw Exception(QString::fromUtf8(prefixo) + u'\r' + MensagemDe(e));
    }
}

// Blank text is stored as null, other text without its outer blanks: " 12 " becomes "12".
QVariant TextoOuNulo(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

bool Editando(const TDataSet* ds)
{
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

// An open bulletin record takes precedence over the id in the context.
double BoletimDoRegistro(const ContextoRefaturamento& c)
{
    if (c.Boletim)
        return c.Boletim->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).AsFloat();
    return c.IdBoletim;
}

// Needs the context's header slot, which gravaCabecalho fills, and tests it before drawing a key.
// The key is fetched apart from the insert because the caller needs it for the link.
double NovoRomaneio(const ContextoRefaturamento& c)
{
    if (!c.Pedido)
        throw Exception(QStringLiteral("O pedido do refaturamento não foi informado."));
    const TDataSet& pedido = *c.Pedido;
    const double romaneio = ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_ROMANEIO"));
    const CarregamentoDoBoletim& v = c.Carregamento;
    Consulta(QString::fromUtf16(kInsereRomaneio))
        .Com(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio)
        .Com(QStringLiteral("CODIGO_EMPRESA"), pedido.FieldByName(QStringLiteral("Codigo_Empresa")).Value())
        .Com(QStringLiteral("DATA_SAIDA"), pedido.FieldByName(QStringLiteral("Data_Emissao")).Value())
        .Com(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
            pedido.FieldByName(QStringLiteral("Sequencial_regiao_venda")).Value())
        .Com(QStringLiteral("USUARIO_VISTO"), UsuarioAtual())
        .Com(QStringLiteral("PLACA_VEICULO"), PlacaDoRomaneio(v.placa_veiculo))
        .Com(QStringLiteral("PLACA_CARRETA"), PlacaDoRomaneio(v.placa_carreta))
        .Com(QStringLiteral("PLACA_CARRETA2"), PlacaDoRomaneio(v.placa_carreta2))
        .Com(QStringLiteral("NUMERO_LACRE"), TextoOuNulo(v.numero_lacre))
        .Com(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), TextoOuNulo(v.sequencial_transportadora))
        .Com(QStringLiteral("CODIGO_VEICULO"), TextoOuNulo(v.codigo_veiculo))
        .Com(QStringLiteral("UF_PLACA"), v.uf_placa)
        .Executa();
    return romaneio;
}

} // namespace

// The length is taken after trimming: " ABC1234" becomes "ABC 1234", while "ABC 1234", with eight
// characters, is returned as it came.
QVariant PlacaDoRomaneio(const QString& placa)
{
    const QString t = placa.trimmed();
    if (t.isEmpty())
        return {};
    if (t.size() == 7)
        return QString(t.left(3) + u' ' + t.mid(3, 4));
    return placa;
}

double BuscaRomaneioRefaturamento(double idBoletim)
{
    return Consulta(QString::fromUtf16(kBuscaRomaneio))
        .Com(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), idBoletim)
        .Valor(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .toDouble();
}

void GeraRomaneioRefaturamento(ContextoRefaturamento& contexto, double sequencialPedido, double idBoletim)
{
    double romaneio = BuscaRomaneioRefaturamento(idBoletim);
    if (romaneio == 0)
        ComPrefixo("Problemas ao Gerar o Romaneio! ", [&] { romaneio = NovoRomaneio(contexto); });
    if (romaneio > 0) {
        // Called outside ComPrefixo, as it adds its own prefix; wrapped again, the message would
        // carry two.
        RelacionaPedidoBoletim(romaneio, sequencialPedido, idBoletim);
        // Comes after the committed link; a failure here leaves that link stored until
        // DesfazRefaturamento removes it.
        ComPrefixo("Problemas ao Relacionar o Pedido com o Romaneio! ", [&] {
            Consulta(QString::fromUtf16(kPoeNoRomaneio))
                .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
                .Com(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio)
                .Executa();
        });
    }
}

void RelacionaPedidoBoletim(double sequencialRomaneio, double sequencialPedido, double idBoletim)
{
    ComPrefixo("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! ", [&] {
        Consulta(QString::fromUtf16(kRelaciona))
            .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
            .Com(QStringLiteral("SEQUENCIAL_ROMANEIO"), sequencialRomaneio)
            .Com(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), idBoletim)
            .Executa();
    });
}

void DesfazRefaturamento(ContextoRefaturamento& contexto, double sequencialPedido)
{
    // The block deletes links and items before the order they refer to. With MantemPendente the
    // first parameter is 1 and the bulletin's pending flag is left as it is.
    Consulta(QString::fromUtf16(kDesfaz))
        .Com(QStringLiteral("MANTEM_PENDENTE"), contexto.MantemPendente ? 1 : 0)
        .Com(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), BoletimDoRegistro(contexto))
        .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
        .Executa();
    // Runs after the commit, so the status query reads the flag as the undo left it.
    AtualizaRefaturamentoBoletim(contexto);
}

void AtualizaRefaturamentoBoletim(ContextoRefaturamento& contexto)
{
    if (!contexto.Boletim)
        return;
    Consulta q(QString::fromUtf16(kSituacaoBoletim));
    q.Com(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), BoletimDoRegistro(contexto)).Abre();
    // The record is not put into edit state here: outside edit or insert it is left alone, and new
    // values are set without a Post.
    if (q.IsEmpty() || !Editando(contexto.Boletim))
        return;
    TDataSet& b = *contexto.Boletim;
    b.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO"))
        .SetValue(q.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO")).Value());
    b.FieldByName(QStringLiteral("DESC_RAFATURAMENTO"))
        .SetValue(q.FieldByName(QStringLiteral("DESC_RAFATURAMENTO")).Value());
}

} // namespace karvo::pedidos
