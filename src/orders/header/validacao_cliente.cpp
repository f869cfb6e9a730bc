// The header's customer and agent: a complete address, no block, linked to each other, a section of the
// customer's own, both active; a warehouse for the customer's goods where the category holds them.
#include "orders/comum/consulta.h"
#include "orders/header/validacao.h"
#include "orders/list/dados_lista.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// The postal code of the customer's entity (or of the customer row), with its city.
constexpr char16_t kSqlEndereco[] = uR"(SELECT /*PRG# 0263*/ %1 CEP, CIDADE.ID_CIDADE, CIDADE.NOME, CIDADE.CODIGO_IBGE
  FROM KARVO_FIN.CLIENTE CLIENTE
  JOIN KARVO_VEN.ENTIDADE ENTIDADE ON ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE
  LEFT JOIN KARVO_FIN.CEP CEP ON CEP.CEP = %1
  LEFT JOIN KARVO_FIN.CIDADE CIDADE ON CIDADE.ID_CIDADE = CEP.ID_CIDADE
 WHERE CLIENTE.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The inner query sorts and the outer one cuts, because Oracle assigns ROWNUM before the ORDER BY
// of the same query level. ID_HISTORICO_BLOQUEIO decides between entries with equal DATA.
constexpr char16_t kSqlUltimoBloqueio[] = uR"(SELECT TIPO, TIPO_MOTIVO FROM (
SELECT TIPO, TIPO_MOTIVO
  FROM KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC)
 WHERE ROWNUM = 1)";

constexpr char16_t kSqlClienteDoRepresentante[] = u"SELECT 1 FROM KARVO_FIN.CLIENTE_REPRESENTANTE "
                                                  u"WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE "
                                                  u"AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE";

// The customer of the agent, by the entity code typed in the header.
constexpr char16_t kSqlClienteDoAgente[] = uR"(SELECT E.CODIGO_ENTIDADE, E.NOME, E.ID_ENTIDADE
  FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)";

// Warehouses keeping stock of others that belong to the customer's entity.
constexpr char16_t kSqlAlmoxarifadoTerceiro[] = u"SELECT 1 FROM KARVO_MAT.V_ALMOXARIFADO "
                                                u"WHERE TIPO_ALMOXARIFADO = 'T' "
                                                u"AND ID_ENTIDADE_RELACIONADA = :ID_ENTIDADE";

constexpr char16_t kSqlSecoes[] = u"SELECT ID_SECAO_COMERCIAL FROM KARVO_VEN.SECAO_COMERCIAL_CLIENTE "
                                  u"WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE";

// semCidade has to end with its "CEP: " label, since ExigeEndereco appends the postal code right
// after it; semCep is shown as it stands.
struct MensagensEndereco {
    const char16_t* semCep;
    const char16_t* semCidade;
};

// colunaCep is pasted into the SQL text at both %1 places, the selected column and the join to
// CEP, so it must be a fixed column name from the code and never typed input. The checks go from
// the postal code to its city and then to the city's IBGE code, as each one rests on the one
// before.
void ExigeEndereco(Validacao& v, const QString& colunaCep, const MensagensEndereco& m)
{
    Consulta q(QString::fromUtf16(kSqlEndereco).arg(colunaCep));
    q.Com(QStringLiteral("CODIGO_CLIENTE"), v.campo("CODIGO_CLIENTE").AsFloat()).Abre();
    // No row means that the customer was not found or has no entity, as ENTIDADE is an inner join;
    // the order then passes here without a message.
    if (q.IsEmpty())
        return;
    const QString cep = q.FieldByName(QStringLiteral("CEP")).AsString();
    if (cep.trimmed().isEmpty())
        RecusaAviso(QString::fromUtf16(m.semCep));
    // The left joins leave ID_CIDADE null in two cases, a postal code absent from the CEP table
    // and one registered without a city; both get the same message.
    if (q.FieldByName(QStringLiteral("ID_CIDADE")).IsNull())
        RecusaAviso(QString::fromUtf16(m.semCidade) + cep);
    if (q.FieldByName(QStringLiteral("CODIGO_IBGE")).IsNull())
        RecusaAviso(
            QStringLiteral("Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: ")
            + q.FieldByName(QStringLiteral("ID_CIDADE")).AsString() + QStringLiteral(" - ")
            + q.FieldByName(QStringLiteral("NOME")).AsString());
}

// Shared by the two block checks below: a header with collection type "CT" leaves them before the
// block history is read.
bool PagaComCartao(const Validacao& v)
{
    return v.campo("TIPO_ESPECIE_COBRANCA").AsString() == QLatin1String("CT");
}

} // namespace

namespace regras {

// A customer without block history yields a default Bloqueio, whose tipo is not "B", so the
// callers treat it as not blocked. Only the newest entry counts: a "B" followed by an entry of
// another type no longer blocks.
Bloqueio UltimoBloqueio(double codigoCliente)
{
    Consulta q(QString::fromUtf16(kSqlUltimoBloqueio));
    q.Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente).Abre();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("TIPO")).AsString(), q.FieldByName(QStringLiteral("TIPO_MOTIVO")).AsInteger()};
}

bool ClienteDoRepresentante(double codigoCliente, double codigoRepresentante)
{
    return Consulta(QString::fromUtf16(kSqlClienteDoRepresentante))
        .Com(QStringLiteral("CODIGO_CLIENTE"), codigoCliente)
        .Com(QStringLiteral("CODIGO_REPRESENTANTE"), codigoRepresentante)
        .TemLinhas();
}

} // namespace regras

// The entity's postal code is checked before the customer's own, with one query each. Without a
// customer there is nothing to look up, and the order passes.
void ExigeEnderecoDoCliente(Validacao& v)
{
    if (v.campo("CODIGO_CLIENTE").IsNull())
        return;
    ExigeEndereco(v, QStringLiteral("ENTIDADE.CEP"),
        {u"Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!",
            u"Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do cliente!\rCEP: "});
    ExigeEndereco(v, QStringLiteral("CLIENTE.CEP"),
        {u"Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!",
            u"Verifique o cadastro de CEP!\rCidade não informada para o CEP do cliente!\rCEP: "});
}

void RecusaClienteBloqueado(Validacao& v)
{
    if (PagaComCartao(v))
        return;
    if (regras::UltimoBloqueio(v.campo("CODIGO_CLIENTE").AsFloat()).tipo == QLatin1String("B"))
        RecusaErro(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"));
}

// Checks CODIGO_CLIENTE_REMESSA and is narrower than RecusaClienteBloqueado: a latest entry "B"
// with motive 7 is refused, while a "B" with motive 3 passes here, though it would stop the
// order's main customer.
void RecusaClienteRemessaInativoNaSefaz(Validacao& v)
{
    if (PagaComCartao(v))
        return;
    const regras::Bloqueio b = regras::UltimoBloqueio(v.campo("CODIGO_CLIENTE_REMESSA").AsFloat());
    if (b.tipo == QLatin1String("B") && b.tipoMotivo == 7)
        RecusaErro(QStringLiteral("Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está "
                                  "\"NEGATIVADO - INATIVO NA SEFAZ\"!"));
}

void ExigeClienteDoRepresentante(Validacao& v)
{
    if (!regras::ClienteDoRepresentante(v.campo("CODIGO_CLIENTE").AsFloat(), v.campo("CODIGO_REPRESENTANTE").AsFloat()))
        RecusaErro(QStringLiteral("Esse Cliente não é deste Representante!"));
}

// Finds the customer by the entity code of the header, not by CODIGO_CLIENTE as
// ExigeClienteDoRepresentante does. The query stays open to the end, since the warehouse check and
// its message read the entity from the same row.
void ExigeClienteDoAgente(Validacao& v)
{
    Consulta cliente(QString::fromUtf16(kSqlClienteDoAgente));
    cliente.Com(QStringLiteral("CODIGO_ENTIDADE"), v.campo("CODIGO_ENTIDADE_CLIENTE").AsFloat())
        .Com(QStringLiteral("CODIGO_REPRESENTANTE"), v.campo("CODIGO_REPRESENTANTE").AsFloat())
        .Abre();
    if (cliente.IsEmpty())
        RecusaInformacao(QStringLiteral("Este Cliente não pertence ao Agente informado! "));
    // NVL covers a category with a null flag, and toInt makes 0 of an empty lookup result. Both
    // end at the next test, as only the value 1 asks for a warehouse.
    const int retornoDeTerceiro
        = BuscaCampo(QStringLiteral("KARVO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("NVL(RETORNO_BENEF_TERCEIRO, 0)"),
            QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), v.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat())
              .toInt();
    if (retornoDeTerceiro != 1)
        return;
    if (!Consulta(QString::fromUtf16(kSqlAlmoxarifadoTerceiro))
             .Com(QStringLiteral("ID_ENTIDADE"), cliente.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat())
             .TemLinhas())
        RecusaErro(
            QStringLiteral("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro ")
            + cliente.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString() + QStringLiteral(" - ")
            + cliente.FieldByName(QStringLiteral("NOME")).AsString());
}

// Either confirms the section or empties it. For a customer with sections 4 and 7, a typed 7
// stays, a 5 is refused and a 0 becomes null. For a customer without sections the typed value is
// dropped, whatever it was.
void ExigeSecaoDoCliente(Validacao& v)
{
    TField& secao = v.campo("ID_SECAO_COMERCIAL");
    Consulta secoes(QString::fromUtf16(kSqlSecoes));
    secoes.Com(QStringLiteral("CODIGO_CLIENTE"), v.campo("CODIGO_CLIENTE").AsFloat()).Abre();
    if (!secoes.IsEmpty() && !secao.IsNull() && secao.AsFloat() != 0) {
        if (!secoes.Locate(QStringLiteral("ID_SECAO_COMERCIAL"), secao.AsFloat()))
            RecusaErro(QStringLiteral("Seção inválida para o cliente informado !"));
        // A valid section must leave here, or the Clear below would wipe it.
        return;
    }
    secao.Clear();
}

// Activity is judged on the entity, so the customer code is first turned into its ID_ENTIDADE. A
// null or zero code passes without a lookup.
void RecusaClienteInativo(Validacao& v)
{
    const TField& cliente = v.campo("CODIGO_CLIENTE");
    if (cliente.IsNull() || cliente.AsFloat() == 0)
        return;
    const QVariant entidade = BuscaCampo(QStringLiteral("KARVO_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"),
        QStringLiteral("CODIGO_CLIENTE"), QString(), cliente.AsFloat());
    if (EntidadeAtiva(entidade.toDouble()) == 0)
        RecusaErro(QStringLiteral(
            "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

// Same path as RecusaClienteInativo, but through KARVO_FIN.REPRESENTANTE; a change in how activity
// is judged concerns both.
void RecusaAgenteInativo(Validacao& v)
{
    const TField& agente = v.campo("CODIGO_REPRESENTANTE");
    if (agente.IsNull() || agente.AsFloat() == 0)
        return;
    const QVariant entidade = BuscaCampo(QStringLiteral("KARVO_FIN.REPRESENTANTE"), QStringLiteral("ID_ENTIDADE"),
        QStringLiteral("CODIGO_REPRESENTANTE"), QString(), agente.AsFloat());
    if (EntidadeAtiva(entidade.toDouble()) == 0)
        RecusaErro(QStringLiteral(
            "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

} // namespace karvo::pedidos
