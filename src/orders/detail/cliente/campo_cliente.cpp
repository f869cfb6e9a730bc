// The customer field: its search, and its exit, which checks the customer against the order's agent (and
// region), loads it and proposes the header's region, category, price table, condition and species.
#include "orders/detail/cliente/cliente_pedido.h"
#include "orders/detail/cliente/pesquisas.h"
#include "orders/detail/cores.h"
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// Only a null field passes here: an empty text or a stored 0 counts as filled, unlike SemRegiao
// below, which also takes 0 as unset.
bool Nulo(const TField& f)
{
    return f.IsNull();
}

// A region stored as 0 counts as no region, so both null and 0 lead to a region being looked up
// for the customer.
bool SemRegiao(const TField& regiao)
{
    return regiao.IsNull() || regiao.AsFloat() == 0;
}

// The whole number typed in an edit, 0 when it is none.
double NumeroDigitado(const TDBEdit& edit)
{
    // The text of the edit is read, not the field behind it. " 12 " gives 12, while an empty edit
    // or "12a" fails the conversion and gives 0.
    bool ok = false;
    const double n = edit.Text().trimmed().toDouble(&ok);
    return ok ? n : 0;
}

} // namespace

// The search shown depends on the filter mode and on what the header already holds. Outside region
// mode it is narrowed to the agent when there is one. In region mode it is narrowed to the agent's
// region, or to the agent's regions when the header has none. A choice made in region mode with an
// agent goes through DBEdit4Exit and its checks; in the other cases CarregaDadosCliente takes
// over.
void ClienteDoPedido::B_ClienteClick()
{
    f_.DBEdit4->SetFocus();
    enum class Depois { CarregaDados, SaiDoCampo };
    pesquisas::Pesquisa p;
    Depois depois = Depois::CarregaDados;
    const double agente = campo("CODIGO_REPRESENTANTE").AsFloat();
    if (!modoRegiao()) {
        p = pesquisas::Clientes(
            Nulo(campo("CODIGO_REPRESENTANTE")) ? pesquisas::ClientesDe::QualquerAgente : pesquisas::ClientesDe::Agente,
            agente, 0);
    } else if (Nulo(campo("CODIGO_ENTIDADE_REPRESENTANTE"))) {
        p = pesquisas::Clientes(pesquisas::ClientesDe::QualquerAgente, 0, 0);
    } else {
        // From here on an agent is known, so the choice must pass the same agent and region check
        // as a typed code.
        depois = Depois::SaiDoCampo;
        const TField& regiao = campo("SEQUENCIAL_REGIAO_VENDA");
        if (!SemRegiao(regiao)) {
            p = pesquisas::Clientes(pesquisas::ClientesDe::AgenteNaRegiao, agente, regiao.AsFloat());
        } else {
            // The agent's regions are filled before the search that depends on them, the same
            // order exigeClienteDoAgente uses before its own check.
            regras::PreencheRegioesDoAgente(agente);
            p = pesquisas::Clientes(pesquisas::ClientesDe::AgenteNasRegioesDele, agente, 0);
        }
    }
    const QVariant escolhido = pesquisas::Abre(p);
    // A search that gives no value leaves the customer already in the header as it was.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    campo("CODIGO_ENTIDADE_CLIENTE").SetValue(escolhido);
    if (depois == Depois::CarregaDados)
        f_.CarregaDadosCliente();
    else
        DBEdit4Exit();
}

void ClienteDoPedido::DBEdit4KeyDown(int& key)
{
    if (key == Qt::Key_F3) {
        if (f_.B_Cliente->Enabled())
            f_.B_Cliente->Click();
    } else if (key == Qt::Key_Escape) {
        // Escape goes back to the agent edit; when that cannot take the focus, the panel takes it
        // instead.
        if (f_.DBEdit1->CanFocus())
            f_.DBEdit1->SetFocus();
        else
            f_.Panel_AgenteCliente->SetFocus();
    }
}

// Three stages follow one another: an empty customer clears what hangs on it and ends; a changed
// header with an agent is checked, loaded and given its proposals; then discounts, freight, credit
// and the active check are refreshed even when nothing changed. A refusal in a helper raises
// EAbort, which skips whatever is still to come.
void ClienteDoPedido::DBEdit4Exit()
{
    TField& cliente = campo("CODIGO_ENTIDADE_CLIENTE");
    if (cliente.IsNull() || cliente.AsString().trimmed().isEmpty()) {
        // The header fields can be written only while the order is being edited or inserted. The
        // entity id goes to 0 rather than to null.
        if (emEdicao()) {
            campo("CODIGO_CLIENTE").Clear();
            campo("NOME_CLIENTE").Clear();
            campo("ID_ENTIDADE_CLIENTE").SetAsFloat(0);
        }
        f_.vUf_Cliente.clear();
        return;
    }
    const bool semAgente = Nulo(campo("CODIGO_ENTIDADE_REPRESENTANTE"));
    if (semAgente && alterado())
        f_.CarregaDadosCliente();
    // The new code must be stored before exigeClienteDoAgente runs, since that compares it with
    // vcodClienteAntigo to choose between one region and the agent's whole list.
    f_.vcodClienteNovo = cliente.AsFloat();

    // The agent is read again instead of reusing semAgente, because CarregaDadosCliente above may
    // have filled it. In that case the customer is checked and loaded in this same exit.
    if (!Nulo(campo("CODIGO_ENTIDADE_REPRESENTANTE")) && !cliente.IsNull() && alterado()) {
        exigeClienteDoAgente();
        if (!f_.sair) {
            // The order of these steps matters. carregaCliente writes CODIGO_CLIENTE, which the
            // later lookups use as their key. The table comes before the condition, whose list
            // depends on the table number, and the condition comes before the species, which are
            // looked up by the condition's sequence.
            carregaCliente();
            // The region stays only when it is set and the customer is the same. With region 7,
            // old code 120 and new code 120 it is kept; with new code 135 it is taken again from
            // the customer's record.
            const bool mesmoCliente = f_.vcodClienteAntigo == f_.vcodClienteNovo;
            defineRegiao(!SemRegiao(campo("SEQUENCIAL_REGIAO_VENDA")) && mesmoCliente);
            propoeCategoria();
            propoeTabela();
            propoeCondicao();
            propoeEspecieDoCliente();
            propoeEspeciePermitida();
            exigeCep();
            mostraPagamentoCartao();
            // On a new order the flags set by the steps above decide what comes next: with nothing
            // pending the first item opens, otherwise the focus goes to the first field still
            // missing. The section counts as required here.
            if (f_.Inserindo()) {
                const regras::Pendencia falta = regras::PrimeiraPendencia(completude(), true);
                if (falta == regras::Pendencia::Nenhuma)
                    PrimeiroItemAutomatico(true);
                else
                    focaPendencia(falta);
            }
        }
        f_.Lados.Fechamento().AtualizaBotaoFechar();
    }
    f_.Lados.Itens().Visualiza_Descontos();
    // Another customer invalidates the credit limit update already made and the freight mode
    // proposed for the former one.
    if (f_.vcodClienteAntigo != f_.vcodClienteNovo) {
        f_.vExecutouAtualizacaoLimiteCredCliente = false;
        f_.ModalidadeFretePadrao();
    }
    if (!campo("CODIGO_ENTIDADE_CLIENTE").AsString().trimmed().isEmpty())
        f_.Lados.Credito().AtualizaCreditoCliente();
    if (f_.Cliente_OK) {
        // The entity is found through CODIGO_CLIENTE, a different key from the
        // CODIGO_ENTIDADE_CLIENTE the clerk types. This runs on each exit that gets here with
        // Cliente_OK set, so a customer made inactive in the meantime is refused even if the
        // header is unchanged.
        const QVariant entidade = BuscaCampo(QStringLiteral("KARVO_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"),
            QStringLiteral("CODIGO_CLIENTE"), QString(), campo("CODIGO_CLIENTE").AsFloat());
        if (EntidadeAtiva(entidade.toDouble()) == 0)
            recusa(mtError,
                QStringLiteral(
                    "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                f_.DBEdit4);
    }
}

// Returns normally only for an accepted customer; a refusal leaves by EAbort, so the caller can go
// straight on to load. Outside region mode the link between customer and agent is enough, while in
// region mode the region has to match too.
void ClienteDoPedido::exigeClienteDoAgente()
{
    const double entidade = campo("CODIGO_ENTIDADE_CLIENTE").AsFloat();
    const double agente = campo("CODIGO_REPRESENTANTE").AsFloat();
    if (!modoRegiao()) {
        if (!regras::ClienteComVinculoVivo(entidade, agente))
            recusa(mtWarning, QStringLiteral("Este Cliente não é deste Representante!"), f_.DBEdit4);
        return;
    }
    const TField& regiao = campo("SEQUENCIAL_REGIAO_VENDA");
    bool doAgente = false;
    // The header's region is binding only while the customer stays the same. For a new customer
    // that region is about to be replaced by defineRegiao, so the customer may belong to any
    // region of the agent.
    if (!SemRegiao(regiao) && f_.vcodClienteAntigo == f_.vcodClienteNovo) {
        doAgente = regras::ClienteDoAgenteNaRegiao(entidade, agente, regiao.AsFloat());
    } else {
        regras::PreencheRegioesDoAgente(agente);
        doAgente = regras::ClienteDoAgenteNasRegioesDele(entidade, agente);
    }
    if (doAgente)
        return;
    // recusa is not used here because the customer must be cleared between the message and the
    // move of the focus.
    MessageDlg(QStringLiteral("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda "
                              "informada!"),
        mtWarning, {mbOK});
    campo("CODIGO_ENTIDADE_CLIENTE").Clear();
    f_.DBEdit4->SetFocus();
    Abort();
}

// Expects a customer already accepted by exigeClienteDoAgente. It copies the customer's keys, name
// and state into the header and the form, and the proposal steps then work from those.
void ClienteDoPedido::carregaCliente()
{
    // A new customer's species is proposed again below; none of the old one's data stays behind.
    campo("ID_ESPECIE_COBRANCA").Clear();
    regras::LimpaDadosEspecie(f_.Cabecalho());
    const double entidade = campo("CODIGO_ENTIDADE_CLIENTE").AsFloat();
    // The query is closed before its parameter changes, so that Open runs it again for the new
    // entity.
    f_.Q_Entidade.Close();
    f_.Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(entidade);
    f_.Q_Entidade.Open();
    // AbreCliente comes before Q_Cliente is read: the code, name, state and entity id below are
    // taken from that query.
    f_.AbreCliente(entidade, campo("CODIGO_EMPRESA").AsFloat());
    const TQuery& c = f_.Q_Cliente;
    campo("CODIGO_CLIENTE").SetValue(c.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    campo("NOME_CLIENTE").SetValue(c.FieldByName(QStringLiteral("NOME")).Value());
    f_.vUf_Cliente = c.FieldByName(QStringLiteral("UF")).AsString();
    campo("ID_ENTIDADE_CLIENTE").SetValue(c.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    // The Tab_Exp page is shown only for a customer whose state code is EX, and is hidden again
    // when the next customer has another one.
    f_.Tab_Exp->SetVisible(f_.vUf_Cliente == QLatin1String("EX"));
    if (!c.IsEmpty()) {
        f_.Lados.Credito().ExibeCreditoRede();
        f_.MostraTipoLimite();
    }
    f_.Lados.Itens().Visualiza_Descontos();
    f_.Cliente_OK = true;
    f_.MostraLocalEntrega();
}

// A customer without a registered region ends the exit here, before category, table, condition and
// species are proposed.
void ClienteDoPedido::defineRegiao(bool mantem)
{
    if (mantem)
        return;
    const auto regiao = regras::RegiaoDoCliente(campo("CODIGO_CLIENTE").AsFloat());
    if (!regiao)
        recusa(mtInformation,
            QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o "
                           "cliente ou informe uma região \r na tela de seleção de pedidos."));
    campo("SEQUENCIAL_REGIAO_VENDA").SetAsFloat(regiao->sequencial);
    campo("REGIAO_VENDA").SetAsString(regiao->nome);
}

void ClienteDoPedido::propoeCategoria()
{
    if (!Nulo(campo("SEQUENCIAL_CATEGORIA_PEDIDO")) && !alterado())
        return;
    const auto lista = regras::CategoriasDoPedido(
        filtroCategoria(), campo("CODIGO_REPRESENTANTE").AsFloat(), campo("CODIGO_CLIENTE").AsFloat());
    const auto proposta = regras::CategoriaAutomatica(lista);
    // While inserting, the automatic category replaces the one in the header. While editing it
    // only fills an empty one, so a saved order keeps its category.
    if (proposta && (f_.Inserindo() || Nulo(campo("SEQUENCIAL_CATEGORIA_PEDIDO")))) {
        campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(proposta->codigo);
        campo("DESCRICAO_CATEGORIA").SetAsString(proposta->descricao);
        // The category exit is run by hand so that a proposed category passes the same check as a
        // typed one. If it refuses, its EAbort also ends the customer exit.
        DBEdit3Exit();
    }
    // Set from the header itself, so a category that was already there counts even when nothing
    // was proposed.
    f_.Categoria_OK = campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat() != 0;
}

// The header fields are filled before chaveNegociada, which redraws the item columns from the
// header's unit variation.
void ClienteDoPedido::tomaTabela(const regras::Tabela& t)
{
    campo("NUMERO_TABELA").SetValue(t.numero);
    campo("DESCRICAO_TABELA_PRECO").SetAsString(t.descricao);
    campo("TIPO_QTDE_NEGOCIADA").SetAsString(t.tipoQtdeNegociada);
    campo("VARIACAO_UNIDADE_VENDIDA").SetAsInteger(t.variacaoUnidadeVendida);
    f_.TabelaPreco_OK = true;
    chaveNegociada(t.tipoQtdeNegociada, t.variacaoUnidadeVendida);
}

// The customer's own tables come first, then the agent's. The edit is locked when the source used
// offers a single table, so the clerk has nothing to choose.
void ClienteDoPedido::propoeTabela()
{
    // A customer with commercial sections takes the table of the section.
    if (f_.Q_Cliente.FieldByName(QStringLiteral("TEM_SECAO")).AsInteger() != 0)
        return;
    // Without commercial sections there is no section to fill, so it must not hold back the first
    // item.
    f_.Secao_OK = true;
    if (!Nulo(campo("NUMERO_TABELA")) && !alterado())
        return;
    const regras::EscopoTabela escopo = escopoTabela();
    const auto doCliente = regras::TabelasDoCliente(campo("CODIGO_CLIENTE").AsFloat(), escopo);
    if (!doCliente.empty()) {
        tomaTabela(doCliente.front());
        // With one customer table it is taken and the edit locked. With three, the first is
        // proposed and the edit stays open for the other two.
        trava(*f_.DBEdit5, *f_.B_TabelaPreco, doCliente.size() < 2);
    } else {
        trava(*f_.DBEdit5, *f_.B_TabelaPreco, false);
    }
    if (!Nulo(campo("NUMERO_TABELA")))
        return;
    const auto doAgente = regras::TabelasDoAgente(campo("CODIGO_REPRESENTANTE").AsFloat(), escopo);
    // Unlike the customer's tables, several agent tables propose nothing: the clerk has to choose
    // one.
    if (doAgente.size() == 1) {
        tomaTabela(doAgente.front());
        trava(*f_.DBEdit5, *f_.B_TabelaPreco, true);
    } else if (doAgente.empty()) {
        trava(*f_.DBEdit5, *f_.B_TabelaPreco, false);
    }
}

// Uses the table number already in the header, so it must run after propoeTabela. A single allowed
// condition is taken, locked and marked as done.
void ClienteDoPedido::propoeCondicao()
{
    if (!Nulo(campo("CODIGO_CONDICAO_PAGAMENTO")) && !alterado())
        return;
    const auto condicoes
        = regras::CondicoesPermitidas(campo("CODIGO_CLIENTE").AsFloat(), campo("NUMERO_TABELA").AsString());
    auto toma = [this](const regras::Condicao& c) {
        campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(c.codigo);
        campo("DESCRICAO_CONDICAO_PAGAMENTO").SetAsString(c.descricao);
        campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(regras::SequencialCondicao(c.codigo));
    };
    if (condicoes.size() == 1) {
        toma(condicoes.front());
        trava(*f_.DBEdit6, *f_.B_CondicaoPagamento, true);
        f_.CondicaoPagamento_OK = true;
        return;
    }
    // Among several conditions the first one marked principal is filled in, but the edit stays
    // open and CondicaoPagamento_OK is left to DBEdit6Exit.
    for (const regras::Condicao& c : condicoes) {
        if (c.principal) {
            toma(c);
            break;
        }
    }
    trava(*f_.DBEdit6, *f_.B_CondicaoPagamento, false);
}

// Tries the customer's single species, then the derived one when the parameter is on, then the
// agent's single species. A customer with several is left to propoeEspeciePermitida.
void ClienteDoPedido::propoeEspecieDoCliente()
{
    if (!emEdicao())
        return;
    // The id goes through DBEdit11Exit as if typed. A refusal there raises EAbort, and the two
    // locking lines are then not reached.
    auto digitaEspecie = [this](double id) {
        campo("ID_ESPECIE_COBRANCA").SetAsFloat(id);
        DBEdit11Exit();
        f_.DBEdit11->SetReadOnly(true);
        f_.B_EspeciePagamento->SetEnabled(false);
    };
    const auto doCliente = regras::EspeciesDoCliente(campo("CODIGO_CLIENTE").AsFloat());
    const bool buscaEspecie = f_.Lista.Dados.Parametro(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).toInt() != 0;
    if (doCliente.size() == 1) {
        digitaEspecie(doCliente.front());
    } else if (doCliente.empty() && buscaEspecie) {
        const QVariant derivada
            = f_.buscaEspecieCobrancaPadrao(campo("CODIGO_EMPRESA").AsFloat(), campo("CODIGO_CLIENTE").AsFloat(),
                NumeroDigitado(*f_.DBEdit3), campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat());
        campo("ID_ESPECIE_COBRANCA").SetValue(derivada);
        // The derived species does not pass through DBEdit11Exit, so its data is filled in here
        // when the id belongs to a known species.
        if (const auto especie = regras::LeEspecie(derivada.toDouble()))
            regras::DefineEspecie(f_.Cabecalho(), *especie);
        f_.DBEdit11->SetReadOnly(true);
        f_.B_EspeciePagamento->SetEnabled(false);
    } else if (doCliente.empty()) {
        const auto doAgente = regras::EspeciesDoAgente(campo("CODIGO_REPRESENTANTE").AsFloat());
        if (doAgente.size() == 1)
            digitaEspecie(doAgente.front());
    }
}

// Counts the customer's species allowed by the condition and proposes from them.
// especie_pagamento_cliente keeps that count: the species search and DBEdit11Exit read it to
// choose between the customer's list (not 0) and the agent's (0).
void ClienteDoPedido::propoeEspeciePermitida()
{
    if (!Nulo(campo("ID_ESPECIE_COBRANCA")) && !alterado())
        return;
    f_.especie_pagamento_cliente_padrao = 0;
    const regras::EspeciesPermitidas permitidas = regras::EspeciesPermitidasDoCliente(
        campo("CODIGO_CLIENTE").AsFloat(), campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat());
    f_.especie_pagamento_cliente = static_cast<int>(permitidas.especies.size());
    f_.especie_pagamento_cliente_padrao = permitidas.totalPadrao;
    const bool buscaEspecie = f_.Lista.Dados.Parametro(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).toInt() != 0;
    if (permitidas.especies.size() == 1) {
        regras::DefineEspecie(f_.Cabecalho(), permitidas.especies.front());
        trava(*f_.DBEdit11, *f_.B_EspeciePagamento, true);
        f_.EspeciePagamento_OK = true;
    } else {
        // The first entry is taken as the default one, so the list must come with the default in
        // front.
        if (permitidas.totalPadrao == 1)
            regras::DefineEspecie(f_.Cabecalho(), permitidas.especies.front());
        if (buscaEspecie) {
            trava(*f_.DBEdit11, *f_.B_EspeciePagamento, true);
        } else {
            trava(*f_.DBEdit11, *f_.B_EspeciePagamento, false);
        }
    }
    // With three allowed species and no default, an agent who has exactly one species decides;
    // with two agent species nothing is filled in.
    if (permitidas.especies.size() > 1 && permitidas.totalPadrao == 0) {
        const auto doAgente = regras::EspeciesDoAgente(campo("CODIGO_REPRESENTANTE").AsFloat());
        if (doAgente.size() == 1) {
            if (const auto especie = regras::LeEspecie(doAgente.front()))
                regras::DefineEspecie(f_.Cabecalho(), *especie);
        }
    }
}

void ClienteDoPedido::exigeCep()
{
    if (Nulo(campo("CODIGO_CLIENTE")))
        return;
    // An empty text means the postal code registration passes; any other text is itself the
    // message shown.
    const QString falha = regras::FalhaCadastroCep(campo("CODIGO_CLIENTE").AsFloat());
    if (!falha.isEmpty())
        recusa(mtWarning, falha);
}

void ClienteDoPedido::focaPendencia(regras::Pendencia p)
{
    TControl* alvo = nullptr;
    switch (p) {
    case regras::Pendencia::Agente:
        alvo = f_.DBEdit1;
        break;
    case regras::Pendencia::Cliente:
        alvo = f_.DBEdit4;
        break;
    case regras::Pendencia::Secao:
        alvo = f_.DBEdit9;
        break;
    case regras::Pendencia::Categoria:
        alvo = f_.DBEdit3;
        break;
    case regras::Pendencia::TabelaPreco:
        alvo = f_.DBEdit5;
        break;
    case regras::Pendencia::Condicao:
        alvo = f_.DBEdit6;
        break;
    case regras::Pendencia::Especie:
        alvo = f_.DBEdit11;
        break;
    case regras::Pendencia::NotaDevolucao:
        alvo = f_.DBNotaDevolucao;
        break;
    case regras::Pendencia::QuantidadePrevista:
        // This edit is looked up by name at run time. If it does not exist or is no TControl, the
        // cast gives null and the check below leaves the focus alone.
        alvo = dynamic_cast<TControl*>(f_.FindComponent(QStringLiteral("edtQuantidadePrevista")));
        break;
    // These two have no field to go to, so the target stays null.
    case regras::Pendencia::DataEntrega:
    case regras::Pendencia::Nenhuma:
        break;
    }
    if (!alvo || !alvo->CanFocus())
        return;
    // Moving the focus can run the exit of the field being left, and that may raise EAbort. It is
    // stopped here so that DBEdit4Exit still refreshes the close button, the discounts and the
    // credit.
    try {
        alvo->SetFocus();
    } catch (const EAbort&) {
        // A focus that cannot be moved is left where it is.
    }
}

} // namespace karvo::pedidos
