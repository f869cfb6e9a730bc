/*
 * Turns the clerk's choices into a Pesquisa, a plain list of text substitutions and parameter
 * bindings, and then applies that list to a query. MontaPesquisa builds it without touching a
 * query: the quick search first, then period and situations unless one number is searched, then
 * production and the fixed parameters. AplicaPesquisa must place the texts before it binds,
 * because conditions bring their own parameters, such as :PESQUISA, into the query.
 */
#include "orders/list/pesquisa.h"

#include "platform/data/query.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/banco.h"
#include "shell/texto.h"

namespace karvo::pedidos {
namespace {

// The condition is only its beginning: PesquisaRapida adds the operator and the parameter.
// `numerico` makes the typed text pass a number check and, for operators without wildcards, binds
// it as a float.
struct CampoDaPesquisa {
    const char* condicao;
    const char* marcador;
    bool numerico;
};

// Indexed by CampoPesquisa.
constexpr CampoDaPesquisa kCampos[] = {
    {" AND PEDIDO.NUMERO_PEDIDO ", "/*FILTRO_PEDIDO*/", false},
    {" AND SEQUENCIAL_CATEGORIA_PEDIDO", "/*FILTRO*/", true},
    {" AND ROMANEIO.SEQUENCIAL_ROMANEIO", "/*FILTRO_ROMANEIO*/", true},
    {" AND CODIGO_CLIENTE", "/*FILTRO*/", true},
    {" AND CGC_CLIENTE ", "/*FILTRO*/", false},
    {" AND CODIGO_EQUIPE_VENDA", "/*FILTRO*/", true},
    {" AND SEQUENCIAL_REGIAO_VENDA", "/*FILTRO*/", true},
};

// Indexed by OperadorPesquisa; the LIKE operators say where the wildcards go.
struct Operador {
    const char* sql;
    // Both false means a plain comparison; either one true makes PesquisaRapida bind a text
    // pattern.
    bool antes, depois;
};
constexpr Operador kOperadores[] = {
    {"LIKE", true, true},
    {"LIKE", false, true},
    {"LIKE", true, false},
    {"=", false, false},
    {"<", false, false},
    {"<=", false, false},
    {">", false, false},
    {">=", false, false},
    {"<>", false, false},
};

// The condition text and the binding both take the name from here, so they cannot drift apart.
const QString kParametroPesquisa = QStringLiteral("PESQUISA");

// TIPO_DATA 0 compares the emission date and any other value the invoicing date. TRUNC on both
// sides makes first and last day count in full, and a row whose chosen date is null drops out.
constexpr char16_t kFiltroData[] = u" AND  DECODE(:TIPO_DATA, 0, TRUNC(PEDIDO.DATA_EMISSAO), "
                                   u"TRUNC(PEDIDO.DATA_FATURAMENTO)) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL)";

TDateTime SegundaFeira(TDateTime dia)
{
    // With Sunday as day 1, a Monday gives (2 + 5) % 7 = 0 and stays, while a Sunday gives (1 + 5)
    // % 7 = 6 and goes back to the Monday before it.
    return dia - ((DayOfWeek(dia) + 5) % 7);
}

// " 'a' , 'b' " for the ticked names; empty when none or all are ticked.
template <std::size_t N> QString ListaMarcada(const std::array<bool, N>& marcados, const char* const (&nomes)[N])
{
    QStringList lista;
    for (std::size_t i = 0; i < N; ++i)
        if (marcados[i])
            lista << QStringLiteral(" '%1' ").arg(QString::fromUtf8(nomes[i]));
    // All ticked gives no condition rather than a full list, so rows with a null or unlisted name
    // stay in the result too.
    if (lista.isEmpty() || lista.size() == static_cast<qsizetype>(N))
        return {};
    return lista.join(QLatin1Char(','));
}

void PesquisaRapida(const CriteriosPesquisa& c, Pesquisa& p)
{
    QString valor = c.texto.trimmed();
    // The upper bounds are the last values of the two enums and guard the table lookups below; a
    // new last field or operator has to move them.
    if (valor.isEmpty() || c.campo < 0 || c.campo > kRegiaoVenda || c.operador < 0 || c.operador > kDiferente)
        return;
    const CampoDaPesquisa& campo = kCampos[c.campo];
    const Operador& operador = kOperadores[c.operador];
    if (c.campo == kEquipeVenda)
        valor = SomenteNumeros(valor);
    const bool like = operador.antes || operador.depois;
    if (campo.numerico && !TryStrToFloat(valor))
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido.").arg(valor));
    // Every region, chosen in the region search as code 0, is no condition at all.
    if (c.campo == kRegiaoVenda && c.operador == kIgual && StrToFloat(valor) == 0)
        return;
    p.substituicoes.push_back({QString::fromLatin1(campo.marcador),
        QString::fromLatin1(campo.condicao)
            + QStringLiteral(" %1 :%2").arg(QLatin1String(operador.sql), kParametroPesquisa)});
    // Tested before `numerico`, so a numeric field under LIKE is still bound as text: 12 with
    // kIniciado becomes "12%".
    if (like) {
        const QString padrao = (operador.antes ? QStringLiteral("%") : QString()) + valor
            + (operador.depois ? QStringLiteral("%") : QString());
        p.vinculos.push_back({kParametroPesquisa, padrao, TFieldType::ftString});
    } else if (campo.numerico) {
        p.vinculos.push_back({kParametroPesquisa, StrToFloat(valor), TFieldType::ftFloat});
    } else {
        p.vinculos.push_back({kParametroPesquisa, valor, TFieldType::ftString});
    }
}

} // namespace

// On Wednesday the 15th, this week runs from Monday the 13th to the 15th, and last week from
// Monday the 6th to Sunday the 12th.
std::pair<TDateTime, TDateTime> DatasDoPeriodo(int periodo, TDateTime hoje, TDateTime data, TDateTime dataFinal)
{
    hoje = DateOf(hoje);
    switch (periodo) {
    case kHoje:
        return {hoje, hoje};
    case kOntem:
        return {hoje - 1, hoje - 1};
    case kEstaSemana:
        return {SegundaFeira(hoje), hoje};
    case kSemanaPassada:
        return {SegundaFeira(hoje) - 7, SegundaFeira(hoje) - 1};
    case kEsteMes:
        return {StartOfTheMonth(hoje), hoje};
    case kMesPassado:
        // The end is the day before the first of this month, so the length of last month does not
        // matter.
        return {StartOfTheMonth(IncMonth(hoje, -1)), StartOfTheMonth(hoje) - 1};
    default:
        return {DateOf(data), DateOf(dataFinal)};
    }
}

bool PesquisaPorNumero(int campo, const QString& texto)
{
    return (campo == kNumeroPedido || campo == kRomaneio) && !texto.trimmed().isEmpty();
}

Pesquisa MontaPesquisa(const CriteriosPesquisa& c, TDateTime hoje)
{
    Pesquisa p;
    PesquisaRapida(c, p);

    const bool porNumero = PesquisaPorNumero(c.campo, c.texto);
    // TIPO_DATA, DATA and DATA_FINAL belong to the period condition, so they are bound only when
    // that condition is placed.
    if (!porNumero) {
        p.substituicoes.push_back({QStringLiteral("/*FILTRO_DATA*/"), QString::fromUtf16(kFiltroData)});
        const auto [inicio, fim] = DatasDoPeriodo(c.periodo, hoje, c.data, c.dataFinal);
        p.vinculos.push_back({QStringLiteral("TIPO_DATA"), c.tipoData, TFieldType::ftInteger});
        p.vinculos.push_back({QStringLiteral("DATA"), QVariant::fromValue(inicio), TFieldType::ftDate});
        p.vinculos.push_back({QStringLiteral("DATA_FINAL"), QVariant::fromValue(fim), TFieldType::ftDate});

        const QString situacoes = ListaMarcada(c.situacoes, kSituacoesPesquisa);
        if (!situacoes.isEmpty())
            p.substituicoes.push_back({QStringLiteral("/*FILTRO_SITUACAO*/"),
                QStringLiteral(" AND (SITUACAO_PED IN ( ") + situacoes + QStringLiteral(" ) ) ")});
    }
    // Outside the block above: the production filter also narrows a search by number.
    if (c.producaoEncomenda) {
        const QString producoes = ListaMarcada(c.producoes, kProducoesPesquisa);
        if (!producoes.isEmpty())
            p.substituicoes.push_back({QStringLiteral("/*FILTRO_PRODUCAO_ENCOMENDA*/"),
                QStringLiteral(" AND (DESCRICAO_SITUACAO_PRODUCAO IN ( ") + producoes + QStringLiteral(" ) ) ")});
    }

    p.vinculos.push_back({QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO"), c.somenteAguardandoLiberacao ? 1.0 : 0.0,
        TFieldType::ftFloat});
    p.vinculos.push_back({QStringLiteral("CONSULTA"), c.consulta ? 1.0 : 0.0, TFieldType::ftFloat});
    // These two are fixed at zero; a region or team chosen in the quick search travels through
    // PESQUISA instead.
    p.vinculos.push_back({QStringLiteral("REGIAO_VENDA"), 0.0, TFieldType::ftFloat});
    p.vinculos.push_back({QStringLiteral("CODIGO_EQUIPE_VENDA"), 0.0, TFieldType::ftFloat});
    p.vinculos.push_back({QStringLiteral("CODIGO_EMPRESA"), c.codigoEmpresa, TFieldType::ftFloat});
    return p;
}

void AplicaPesquisa(TQuery& query, const Pesquisa& pesquisa)
{
    for (const Substituicao& s : pesquisa.substituicoes)
        SubstituiTextoSQL(query, s.marcador, s.texto);
    for (const Vinculo& v : pesquisa.vinculos) {
        TParam& p = query.ParamByName(v.parametro);
        switch (v.tipo) {
        case TFieldType::ftDate:
            p.SetAsDate(v.valor.value<TDateTime>());
            break;
        case TFieldType::ftInteger:
            p.SetAsInteger(v.valor.toLongLong());
            break;
        case TFieldType::ftFloat:
            p.SetAsFloat(v.valor.toDouble());
            break;
        default:
            p.SetAsString(v.valor.toString());
        }
    }
}

} // namespace karvo::pedidos
