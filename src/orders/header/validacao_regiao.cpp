// The header's region and sales team: the customer's region when none was typed, one the user may sell in,
// a team the user belongs to with the agent among its members, and the agent serving the region.
#include "orders/comum/consulta.h"
#include "orders/header/regras_cabecalho.h"
#include "orders/header/validacao.h"
#include "orders/list/dados_lista.h"
#include "orders/list/editor_cabecalho.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// NVL turns an unset parameter into 0, so a company that never configured it is treated as not
// consulting.
constexpr char16_t kSqlConsultarSefaz[] = u"SELECT NVL(CONSULTAR_SEFAZ_PEDIDO, 0) CONSULTAR_SEFAZ_PEDIDO "
                                          u"FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Tests only that the region exists. It serves users whose VISUALIZAR_PEDIDOS permission spares
// them the link that kSqlRegiaoDoUsuario looks for.
constexpr char16_t kSqlRegiao[]
    = u"SELECT 1 FROM KARVO_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA";

constexpr char16_t kSqlRegiaoDoUsuario[] = uR"(SELECT 1 FROM KARVO_FIN.REGIAO_USUARIO RU
 WHERE RU.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
   AND RU.USUARIO = TRIM(USER))";

// Matches the typed team code against the teams of the database session's user. An unknown team
// and a team without this user both give no row, so the caller cannot tell them apart and its
// message names both.
constexpr char16_t kSqlEquipeDoUsuario[] = uR"(SELECT EQP.ID_EQUIPE_VENDA, EQP.DESCRICAO
  FROM KARVO_VEN.EQUIPE_VENDA EQP
  JOIN KARVO_VEN.EQUIPE_VENDA_USUARIO EQP_U ON EQP_U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA
 WHERE EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
   AND EQP_U.USERNAME = USER)";

// The agent is found by entity code and reaches the region through ENTIDADE, REPRESENTANTE and
// REGIAO_REPRESENTANTE. Binding the header's CODIGO_REPRESENTANTE here instead would compare two
// different codes.
constexpr char16_t kSqlAgenteDaRegiao[] = uR"(SELECT 1
  FROM KARVO_FIN.REGIAO_REPRESENTANTE RR
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = RR.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND RR.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA)";

// Binds each pair by its placeholder name, written without the colon, and answers by whether a row
// came back. The selected 1 is never read.
bool Existe(const char16_t* sql, std::initializer_list<std::pair<const char*, QVariant>> vinculos)
{
    Consulta q(QString::fromUtf16(sql));
    for (const auto& [nome, valor] : vinculos)
        q.Com(QString::fromLatin1(nome), valor);
    return q.TemLinhas();
}

bool RegiaoDoUsuario(double regiao)
{
    return Existe(kSqlRegiaoDoUsuario, {{"SEQUENCIAL_REGIAO_VENDA", regiao}});
}

bool AgenteDaRegiao(const Validacao& v, double regiao)
{
    return Existe(kSqlAgenteDaRegiao,
        {{"CODIGO_ENTIDADE", v.campo("CODIGO_ENTIDADE_REPRESENTANTE").AsFloat()}, {"SEQUENCIAL_REGIAO_VENDA", regiao}});
}

} // namespace

// Writes "H" only when the company's parameter is 0 and the field is null; a value already in the
// header is kept.
void DefineSituacaoSintegraPadrao(Validacao& v)
{
    const int consultar = Consulta(QString::fromUtf16(kSqlConsultarSefaz))
                              .Com(QStringLiteral("CODIGO_EMPRESA"), v.campo("CODIGO_EMPRESA").AsFloat())
                              .Valor(QStringLiteral("CONSULTAR_SEFAZ_PEDIDO"))
                              .toInt();
    if (consultar == 0 && v.campo("SITUACAO_SINTEGRA").IsNull())
        v.campo("SITUACAO_SINTEGRA").SetAsString(QStringLiteral("H"));
}

void DefineRegiaoDoCliente(Validacao& v)
{
    TField& regiao = v.campo("SEQUENCIAL_REGIAO_VENDA");
    // Null and 0 both count as no region typed; any other value is kept and the customer's record
    // is not read.
    if (!regiao.IsNull() && regiao.AsFloat() != 0)
        return;
    const QVariant doCliente
        = BuscaCampo(QStringLiteral("KARVO_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
            QStringLiteral("CODIGO_CLIENTE"), QString(), v.campo("CODIGO_CLIENTE").AsFloat());
    // The assignment below relies on the refusal not returning, or the missing value would be
    // written to the header.
    if (!doCliente.isValid() || doCliente.isNull())
        RecusaInformacao(
            QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para "
                           "o cliente ou informe uma região \r na tela de seleção de pedidos."));
    regiao.SetValue(doCliente);
}

void GravaNumeroReservado(Validacao& v)
{
    if (!v.editor.NumeroReservadoVisivel())
        return;
    // A series of blanks counts as empty: number 1500 with series "  " is refused, while number 0
    // with no series goes on to the record below.
    if (v.campo("NUMERO_RESERVADO_NOTA").AsFloat() > 0
        && v.campo("SERIE_RESERVADO_NOTA").AsString().trimmed().isEmpty())
        RecusaAviso(
            QStringLiteral("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por "
                           "Favor Verifique!"));
    v.lista.geraRegistroNumeroReservado();
}

void ExigeRegiaoDoUsuario(Validacao& v)
{
    if (!v.modoRegiao())
        return;
    const double regiao = v.campo("SEQUENCIAL_REGIAO_VENDA").AsFloat();
    // With VISUALIZAR_PEDIDOS at 0 the region must be linked to the user; with any other value it
    // only has to exist. ExigeRegiaoDoAgente applies the stricter user check again later for some
    // of those users.
    const bool permitida = v.lista.Permissao(QStringLiteral("VISUALIZAR_PEDIDOS")) != 0
        ? Existe(kSqlRegiao, {{"SEQUENCIAL_REGIAO_VENDA", regiao}})
        : RegiaoDoUsuario(regiao);
    if (!permitida)
        RecusaErro(QStringLiteral("Região de Venda não permitida para o usuário! "));
}

void ExigeEquipeDoUsuario(Validacao& v)
{
    if (!v.modoEquipe()) {
        // Outside team mode the id is cleared, so the order does not stay tied to a team chosen
        // earlier.
        v.campo("ID_EQUIPE_VENDA").Clear();
        return;
    }
    const QString equipe = v.campo("CODIGO_EQUIPE_VENDA").AsString().trimmed();
    if (equipe.isEmpty())
        RecusaInformacao(QStringLiteral("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique."));
    Consulta daEquipe(QString::fromUtf16(kSqlEquipeDoUsuario));
    daEquipe.Com(QStringLiteral("CODIGO_EQUIPE_VENDA"), equipe).Abre();
    if (daEquipe.IsEmpty()) {
        MessageDlg(QStringLiteral("O usuário \"") + UsuarioAtual()
                + QStringLiteral("\" não possui permissão de cadastro de pedidos\r\nna Equipe de Venda informada ou a "
                                 "equipe de venda não existe.\r\n\r\nInforme uma Equipe de Venda válida!"),
            mtInformation, {mbOK});
        // The message has already been shown, so a failure to move the focus is swallowed and the
        // check still ends in Abort. The code below needs that stop, as it reads the team's row.
        try {
            v.editor.Foca(CampoDoCabecalho::EquipeVenda);
        } catch (const std::exception&) {
        }
        Abort();
    }
    // Id and description are copied before the agent is checked, so they stay in the header when
    // the agent is then refused.
    v.campo("ID_EQUIPE_VENDA").SetValue(daEquipe.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value());
    v.campo("DESCRICAO_EQUIPE_VENDA").SetValue(daEquipe.FieldByName(QStringLiteral("DESCRICAO")).Value());
    if (!regras::AgenteNaEquipeDoUsuario(v.campo("CODIGO_ENTIDADE_REPRESENTANTE").AsFloat(), equipe)) {
        MessageDlg(
            QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"),
            mtWarning, {mbOK});
        v.editor.Foca(CampoDoCabecalho::Agente);
        Abort();
    }
}

void GuardaAgente(Validacao& v)
{
    // Keeps the representative code in the shared list data, not the entity code that the agent
    // checks in this code use.
    v.lista.codigo_agente = v.campo("CODIGO_REPRESENTANTE").AsFloat();
}

void ExigeRegiaoDoAgente(Validacao& v)
{
    if (!v.modoRegiao())
        return;
    const double regiao = v.campo("SEQUENCIAL_REGIAO_VENDA").AsFloat();
    v.lista.AbreEspecieCobranca(regiao, 0);
    // An empty list means the region sets no restriction. If the list holds ids 3 and 7, a header
    // with 5 is refused; if it holds none, 5 passes.
    if (!v.lista.Q_EspecieCobranca.IsEmpty()
        && !v.lista.Q_EspecieCobranca.Locate(
            QStringLiteral("ID_ESPECIE_COBRANCA"), v.campo("ID_ESPECIE_COBRANCA").AsFloat()))
        RecusaErro(QStringLiteral("Espécie de Cobrança não permitida para esta Região de Venda! "));
    // With VISUALIZAR_PEDIDOS the agent must serve the region, and the user's own link is required
    // only when VISUALIZAR_REGIOES is 0. Without it both links are required, and one message
    // covers either failure.
    if (v.lista.Permissao(QStringLiteral("VISUALIZAR_PEDIDOS")) != 0) {
        if (!AgenteDaRegiao(v, regiao))
            RecusaInformacao(QStringLiteral("Este agente não é permitido para a região do cliente!"));
        if (v.lista.Permissao(QStringLiteral("VISUALIZAR_REGIOES")) == 0 && !RegiaoDoUsuario(regiao))
            RecusaInformacao(QStringLiteral("Região de Venda não permitida para o usuário!\rUsuário sem permissão de "
                                            "visualizar todas as regiões de venda"));
    } else if (!AgenteDaRegiao(v, regiao) || !RegiaoDoUsuario(regiao)) {
        RecusaInformacao(
            QStringLiteral("Este não é um agente válido ou \rRegião de Venda não permitida para o usuário! "));
    }
}

void DefineSetorVenda(Validacao& v)
{
    const double regiao = v.campo("SEQUENCIAL_REGIAO_VENDA").AsFloat();
    // Without a region there is nothing to look up, so the header's sector stays as it was.
    // Otherwise the region's sector replaces it, which is why the region must be settled before
    // this runs.
    if (regiao == 0)
        return;
    v.campo("SEQUENCIAL_SETOR_VENDA")
        .SetValue(BuscaCampo(QStringLiteral("KARVO_FIN.REGIAO_VENDA"), QStringLiteral("SEQUENCIAL_SETOR_VENDA"),
            QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), regiao));
}

} // namespace karvo::pedidos
