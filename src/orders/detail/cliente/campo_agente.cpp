// The agent and sales-team fields: which agents the order may take by how the list filters orders (by
// region or by team), and what the agent fills in.
#include "orders/detail/cliente/cliente_pedido.h"
#include "orders/detail/cliente/pesquisas.h"
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// Tells a real choice from an abandoned search, so that the click handlers can return before they
// touch the order.
bool Escolheu(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

// A null region and a region 0 mean the same thing, and both the search and the check of the agent
// rely on this one test.
bool SemRegiao(const TField& regiao)
{
    return regiao.IsNull() || regiao.AsFloat() == 0;
}

} // namespace

void ClienteDoPedido::b_representanteClick()
{
    f_.DBEdit1->SetFocus();
    // This is a reference to the field and not a copy of its value, so the test at the end of the
    // method sees the customer as it stands after DBEdit1Exit has run.
    const TField& cliente = campo("CODIGO_ENTIDADE_CLIENTE");
    pesquisas::Pesquisa p;
    if (!modoRegiao()) {
        p = pesquisas::AgentesDaEquipe(campo("CODIGO_EQUIPE_VENDA").AsString());
    } else {
        const TField& regiao = campo("SEQUENCIAL_REGIAO_VENDA");
        // Region 0 stands for no particular region. The customer is passed as an invalid variant
        // when the order has none, so that it differs from a customer 0.
        p = pesquisas::AgentesDaRegiao(SemRegiao(regiao) ? 0 : regiao.AsFloat(),
            f_.Lista.Dados.Permissao(QStringLiteral("VISUALIZAR_PEDIDOS")) != 0,
            cliente.IsNull() ? QVariant() : QVariant(cliente.AsFloat()));
    }
    const QVariant escolhido = pesquisas::Abre(p);
    if (!Escolheu(escolhido))
        return;
    campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(escolhido);
    DBEdit1Exit();
    // The customer's exit handler is skipped only in region mode with no customer on the order. In
    // team mode it runs even when the customer is null.
    if (!(modoRegiao() && cliente.IsNull()))
        DBEdit4Exit();
}

// Works in two stages: first it refuses an agent the user may not take, then it fills in what
// depends on the agent. The first stage needs a changed order, the second runs at every exit, so
// an untouched order still gets its agent data and Agente_OK.
void ClienteDoPedido::DBEdit1Exit()
{
    const TField& agente = campo("CODIGO_ENTIDADE_REPRESENTANTE");
    const double entidade = agente.AsFloat();
    // An empty agent, an unchanged order or a form that is closing skips the check, so no refusal
    // can hold the user there.
    const bool verifica = !agente.IsNull() && entidade != 0 && alterado() && !f_.sair;
    if (verifica && modoRegiao()) {
        const TField& regiao = campo("SEQUENCIAL_REGIAO_VENDA");
        const bool todas = f_.Lista.Dados.Permissao(QStringLiteral("VISUALIZAR_PEDIDOS")) != 0;
        // The last argument of AgenteNaRegiao is the opposite of the permission. Region 12 with
        // the permission asks (agent, 12, false), region 12 without it asks (agent, 12, true), and
        // no region without it asks (agent, 0, true).
        if (!SemRegiao(regiao) && todas) {
            if (!regras::AgenteNaRegiao(entidade, regiao.AsFloat(), false))
                recusa(mtWarning,
                    QStringLiteral("Este representante não está relacionado com a região de venda ou \rnão há "
                                   "permissões na região de venda para o usuário ! "),
                    f_.DBEdit1);
        } else if (!SemRegiao(regiao)) {
            if (!regras::AgenteNaRegiao(entidade, regiao.AsFloat(), true))
                recusa(mtWarning,
                    QStringLiteral("Este representante não está relacionado com pelo a região de venda ou \rnão há "
                                   "permissões nas região de venda para o usuário ! "),
                    f_.DBEdit1);
        } else if (!regras::AgenteNaRegiao(entidade, 0, !todas)) {
            recusa(mtWarning,
                QStringLiteral("Este representante não está relacionado com pelo menos uma região de venda ou \rnão "
                               "há permissões nas regiões de venda para o usuário ! "));
        }
    } else if (verifica && f_.vFiltro_digitacao_pedido == QLatin1String("E")) {
        // The refusal names the agent field as its control except while vRepresentanteDigitando is
        // set, when it passes none.
        if (!regras::AgenteNaEquipeDoUsuario(entidade, campo("CODIGO_EQUIPE_VENDA").AsString()))
            recusa(mtWarning,
                QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda "
                               "informada !"),
                f_.vRepresentanteDigitando ? nullptr : f_.DBEdit1);
    }

    bool achou = false;
    if (entidade != 0) {
        f_.Q_Entidade.Close();
        f_.Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(entidade);
        f_.Q_Entidade.Open();
        achou = !f_.Q_Entidade.IsEmpty();
        const auto dados = regras::AgentePorEntidade(entidade);
        // When no agent belongs to the entity, all three fields are emptied, so nothing of the
        // previous agent remains. The code must be written before the team lookup below, which
        // reads it back from the field.
        campo("CODIGO_REPRESENTANTE").SetValue(dados ? dados->codigoRepresentante : QVariant());
        campo("NOME_FANTASIA_REPRESENTANTE").SetAsString(dados ? dados->fantasia : QString());
        campo("FORMA_PEDIDO").SetAsString(dados ? dados->vendaPadrao : QString());
        // The agent's team is only a default: a team already on the order is kept. With team "10"
        // entered nothing happens here, while a blank team takes the agent's own and then gets its
        // description and id from dbEquipeVendaExit.
        if (f_.vFiltro_digitacao_pedido == QLatin1String("E")
            && campo("CODIGO_EQUIPE_VENDA").AsString().trimmed().isEmpty()) {
            campo("CODIGO_EQUIPE_VENDA").SetAsString(EquipeVendaRepresentante(campo("CODIGO_REPRESENTANTE").AsFloat()));
            dbEquipeVendaExit();
        }
    } else {
        campo("CODIGO_REPRESENTANTE").Clear();
        campo("NOME_FANTASIA_REPRESENTANTE").Clear();
        campo("FORMA_PEDIDO").Clear();
    }
    // Runs for an emptied agent as well, and after FORMA_PEDIDO has received its new value.
    f_.Lados.Itens().Visualiza_Descontos();
    // An agent 0 is no agent, whatever the entity query still holds from before.
    f_.Agente_OK = achou;
    // The test of achou must come first, because without it ID_ENTIDADE could be read from an
    // empty result or from the entity of an earlier agent.
    if (achou && EntidadeAtiva(f_.Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat()) == 0)
        recusa(mtError,
            QStringLiteral(
                "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

QString ClienteDoPedido::EquipeVendaRepresentante(double codigoRepresentante)
{
    return regras::EquipeVendaRepresentante(codigoRepresentante);
}

void ClienteDoPedido::b_EquipeVendaClick()
{
    f_.dbEquipeVenda->SetFocus();
    const QVariant escolhida = pesquisas::Abre(pesquisas::EquipesDoUsuario());
    if (!Escolheu(escolhida))
        return;
    campo("CODIGO_EQUIPE_VENDA").SetValue(escolhida);
    // Only the team's code comes from the search; its description and id are filled in by this
    // call.
    dbEquipeVendaExit();
}

void ClienteDoPedido::dbEquipeVendaExit()
{
    const TField& equipe = campo("CODIGO_EQUIPE_VENDA");
    if (equipe.IsNull() || !alterado())
        return;
    // An unknown team is left for the header validation at save to refuse.
    const auto daEquipe = regras::EquipeDoUsuario(equipe.AsString());
    // For an unknown team the description and id are emptied while the typed code stays, so the
    // fields never show the details of another team beside it.
    campo("DESCRICAO_EQUIPE_VENDA").SetValue(daEquipe ? QVariant(daEquipe->descricao) : QVariant());
    campo("ID_EQUIPE_VENDA").SetValue(daEquipe ? daEquipe->id : QVariant());
}

} // namespace karvo::pedidos
