// The header's category: active, allowed for the agent or customer and the company, with ICMS groups for
// every item, the same entry-consistency rule once dispatch began, and a valid SUFRAMA registration where
// the category asks for one.
#include "orders/comum/consulta.h"
#include "orders/header/validacao.h"
#include "orders/list/dados_lista.h"
#include "orders/list/editor_cabecalho.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

const QString kQuebra = QStringLiteral("\r\n");

// TEM_GRUPO counts, for each item listed, the ICMS group entries that match both the destination
// and the new category. It is a subquery in the select list rather than a join, so that items with
// a count of 0 still come back; those are the ones ExigeGrupoIcmsDosItens reports.
constexpr char16_t kSqlGruposIcms[] = uR"(SELECT /*PRG# 0263*/ P.CODIGO_PRODUTO, P.DESCRICAO, G.CODIGO_GRUPO_ICMS,
       (SELECT COUNT(*) FROM KARVO_VEN.ITEM_GRUPO_ICMS IG
         WHERE IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
           AND IG.DESTINO = :DESTINO
           AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO) TEM_GRUPO
  FROM KARVO_VEN.ITEM_PEDIDO I
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN KARVO_VEN.GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)";

constexpr char16_t kSqlFiltroCategoria[]
    = u"SELECT FILTRO_CATEGORIA_PEDIDO FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The category is allowed for the company, and by the company's filter for the agent, the customer or either.
constexpr char16_t kSqlCategoriaPermitida[] = uR"(SELECT /*PRG# 0263*/ 1
  FROM KARVO_VEN.CATEGORIA_PEDIDO CP
 WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND (CP.PERMISSAO_EMPRESA = 0
        OR (CP.PERMISSAO_EMPRESA = 1
            AND EXISTS (SELECT 1 FROM KARVO_VEN.CATEGORIA_PEDIDO_EMPRESA CPE
                         WHERE CPE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
                           AND CPE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))
   AND ((:DO_AGENTE = 1
         AND EXISTS (SELECT 1 FROM KARVO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CPR
                      WHERE CPR.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
                        AND CPR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE))
        OR (:DO_CLIENTE = 1
            AND EXISTS (SELECT 1 FROM KARVO_VEN.CATEGORIA_PEDIDO_CLIENTE CPC
                         WHERE CPC.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
                           AND CPC.CODIGO_CLIENTE = :CODIGO_CLIENTE))))";

// There is no join condition between category and customer; each key picks its own row and the two
// are paired. If either is not found, the result is empty.
constexpr char16_t kSqlSuframa[]
    = uR"(SELECT NVL(CP.VALIDA_SUFRAMA, 0) VALIDA_SUFRAMA, C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA
  FROM KARVO_VEN.CATEGORIA_PEDIDO CP, KARVO_FIN.CLIENTE C
 WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The column goes into the lookup as a piece of SQL, so a caller may pass an expression such as
// NVL(GERA_CONSISTENCIA_ENTRADA, 0).
QVariant ColunaDaCategoria(const QString& coluna, const QVariant& categoria)
{
    return BuscaCampo(QStringLiteral("KARVO_VEN.CATEGORIA_PEDIDO"), coluna,
        QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), categoria);
}

} // namespace

// A new order is checked each time, an edited one only when its category changed, so an existing
// order can still get past this step after its category was deactivated.
void ExigeCategoriaAtiva(Validacao& v)
{
    if (v.editando() && !v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO"))
        return;
    if (!CategoriaPedidoAtiva(v.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat())) {
        // The focus has to move first, since nothing after Abort runs.
        v.editor.Foca(CampoDoCabecalho::Categoria);
        Abort();
    }
}

// TIPO_FRETE is rewritten from the freight mode on each pass, so a value set earlier does not
// survive. Modes 1, 2 and 4 give F; everything else, including an empty mode, gives C. Mode 2 thus
// stores F and mode 3 stores C.
void DefineTipoFrete(Validacao& v)
{
    const int modalidade = v.campo("CODIGO_MODALIDADE_FRETE").AsInteger();
    const bool fob
        = !v.campo("CODIGO_MODALIDADE_FRETE").IsNull() && (modalidade == 1 || modalidade == 2 || modalidade == 4);
    v.campo("TIPO_FRETE").SetAsString(fob ? QStringLiteral("F") : QStringLiteral("C"));
}

// Runs only when an existing order changes its category, since the group entries depend on
// category and destination. The whole result is gone through before refusing, so that one message
// names all the products found without an entry.
void ExigeGrupoIcmsDosItens(Validacao& v)
{
    const TField& categoria = v.campo("SEQUENCIAL_CATEGORIA_PEDIDO");
    if (!v.editando() || categoria.IsNull() || !v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO"))
        return;
    Consulta itens(QString::fromUtf16(kSqlGruposIcms));
    itens.Com(QStringLiteral("DESTINO"), v.campo("CODIGO_REGIAO_UF").AsFloat())
        .Com(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), categoria.AsFloat())
        .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), v.campo("SEQUENCIAL_PEDIDO").AsFloat())
        .Abre();
    QStringList semGrupo;
    QString ultimoGrupo;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ultimoGrupo = itens.FieldByName(QStringLiteral("CODIGO_GRUPO_ICMS")).AsString();
        if (itens.FieldByName(QStringLiteral("TEM_GRUPO")).AsInteger() == 0)
            semGrupo << itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString() + QLatin1Char(' ')
                    + itens.FieldByName(QStringLiteral("DESCRICAO")).AsString().left(20);
    }
    if (semGrupo.isEmpty())
        return;
    RecusaCaixaAviso(QStringLiteral("Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a "
                                    "categoria ")
            + categoria.AsString() + QStringLiteral(" e destino ") + v.campo("CODIGO_REGIAO_UF").AsString() + kQuebra
            + QStringLiteral("Grupo ICMS: ") + ultimoGrupo + kQuebra + QStringLiteral("Produtos: ") + kQuebra
            + semGrupo.join(kQuebra),
        QStringLiteral("Digitação Pedido Venda"));
}

// Reads the filter from the parameters of the chosen company, then tests the category in one
// query: the company permission and the link to agent or customer must both hold. It does not ask
// whether the category changed, so a link removed since the last save stops the next one.
void ExigeCategoriaPermitida(Validacao& v)
{
    const double empresa = v.lista.EmpresaEscolhida();
    const QVariant filtro = Consulta(QString::fromUtf16(kSqlFiltroCategoria))
                                .Com(QStringLiteral("CODIGO_EMPRESA"), empresa)
                                .Valor(QStringLiteral("FILTRO_CATEGORIA_PEDIDO"));
    // Only 0 to 3 say which list a category is taken from; anything else is a parameter to mend.
    const int tipo = filtro.isNull() ? -1 : filtro.toInt();
    // A missing parameter arrives as -1, not 0, because 0 is a valid choice (agent only) and would
    // hide the gap.
    if (tipo < 0 || tipo > 3)
        RecusaErro(QStringLiteral("O parâmetro \"Filtro Categoria Pedido\" da empresa %1 não é válido! Verifique o "
                                  "cadastro de Parâmetros Comerciais.")
                       .arg(empresa));
    // Filter 0 gives the flags 1 and 0, filter 1 gives 0 and 1, and filters 2 and 3 give 1 and 1,
    // where a link on either side is enough.
    const bool permitida
        = Consulta(QString::fromUtf16(kSqlCategoriaPermitida))
              .Com(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), v.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat())
              .Com(QStringLiteral("CODIGO_EMPRESA"), v.campo("CODIGO_EMPRESA").AsFloat())
              .Com(QStringLiteral("DO_AGENTE"), tipo == 1 ? 0 : 1)
              .Com(QStringLiteral("DO_CLIENTE"), tipo == 0 ? 0 : 1)
              .Com(QStringLiteral("CODIGO_REPRESENTANTE"), v.campo("CODIGO_REPRESENTANTE").AsFloat())
              .Com(QStringLiteral("CODIGO_CLIENTE"), v.campo("CODIGO_CLIENTE").AsFloat())
              .TemLinhas();
    if (permitida)
        return;
    switch (tipo) {
    case 0:
        RecusaInformacao(
            QStringLiteral("Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"));
    case 1:
        RecusaInformacao(
            QStringLiteral("Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!"));
    default:
        RecusaInformacao(QStringLiteral(
            "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!"));
    }
}

// Once the order is "Expedido" or "Em Expedição", its category may change only to one with the
// same GERA_CONSISTENCIA_ENTRADA. Going from a category with 1 to another with 1 passes, from 1 to
// 0 is refused. A null flag is read as 0 on both sides.
void RecusaTrocaDeConsistenciaEntrada(Validacao& v)
{
    const QString situacao = v.campo("SITUACAO_PED").AsString();
    if (!v.editando() || (situacao != QLatin1String("Expedido") && situacao != QStringLiteral("Em Expedição"))
        || !v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO"))
        return;
    const TField& categoria = v.campo("SEQUENCIAL_CATEGORIA_PEDIDO");
    // The category before the edit; Value() already holds the new one.
    const QVariant anterior = categoria.OldValue();
    const int consistenciaAnterior
        = ColunaDaCategoria(QStringLiteral("NVL(GERA_CONSISTENCIA_ENTRADA, 0)"), anterior).toInt();
    const int consistenciaNova
        = ColunaDaCategoria(QStringLiteral("NVL(GERA_CONSISTENCIA_ENTRADA, 0)"), categoria.Value()).toInt();
    if (consistenciaAnterior == consistenciaNova)
        return;
    RecusaInformacao(QStringLiteral("Não é permitido alterar a Categoria Pedido ") + categoria.TextOf(anterior)
        + QStringLiteral(" para categoria ") + categoria.AsString()
        + QStringLiteral(", pois divergem no parâmetro Gera Consistência Entrada.") + kQuebra
        + QStringLiteral("Informe uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a "
                         "categoria anterior, ou caso ")
        + kQuebra
        + QStringLiteral("seja necessário gere um novo pedido com a categoria desejada, e transfira as caixas "
                         "expedidas pelo programa de \"Exportação Produtos Expedidos\"."));
}

// Passes when the category does not ask for the check or the customer has no SUFRAMA registration
// at all. With both, the validity date must be filled in and not past.
void ExigeSuframaValido(Validacao& v)
{
    Consulta q(QString::fromUtf16(kSqlSuframa));
    q.Com(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), v.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat())
        .Com(QStringLiteral("CODIGO_CLIENTE"), v.campo("CODIGO_CLIENTE").AsFloat())
        .Abre();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("VALIDA_SUFRAMA")).AsInteger() != 1
        || q.FieldByName(QStringLiteral("SUFRAMA")).AsString().trimmed().isEmpty())
        return;
    const TField& validade = q.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"));
    // DateOf drops the time, so the last day still counts: a validity on the 10th passes at any
    // hour of the 10th and is refused on the 11th. The day comes from DataHoraServidor, not from
    // the workstation's clock.
    if (!validade.IsNull() && DateOf(DataHoraServidor()) <= DateOf(validade.AsDateTime()))
        return;
    // Marked before the refusal, because RecusaErro does not return.
    v.editor.SetCategoriaOK(false);
    RecusaErro(QStringLiteral("A data de validade SUFRAMA deste cliente venceu dia ") + validade.AsString()
        + QStringLiteral("!") + QStringLiteral("\r\n")
        + QStringLiteral("Atualize o cadastro do Cliente ou escolha outra Categoria de Pedido que não valide clientes "
                         "suframa."));
}

} // namespace karvo::pedidos
