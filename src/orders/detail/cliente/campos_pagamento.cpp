// The category, price table, payment condition and payment species fields: each a search and an exit that
// checks the typed key, fills what follows from it and, on a complete new header, opens the first item.
#include "orders/comum/consulta.h"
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

// A COUNT without grouping returns one row even for an order with no items, so the caller reads 0
// rather than an empty result.
constexpr char16_t kSqlItensGravados[] = u"SELECT /*PRG#270*/ COUNT(*) QUANTIDADE FROM KARVO_VEN.ITEM_PEDIDO "
                                         u"WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// Blanks count as empty too, so a field holding only spaces clears its description instead of
// being looked up.
bool Vazio(const TField& f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

double NumeroDigitado(const TDBEdit& edit)
{
    // Text that is no number gives 0, so an empty category edit reaches the species derivation as
    // category 0.
    bool ok = false;
    const double n = edit.Text().trimmed().toDouble(&ok);
    return ok ? n : 0;
}

// Tells a real choice from a search that returned no value; the click handlers then leave the
// header untouched.
bool Escolheu(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

} // namespace

// ---- category -----------------------------------------------------------------------------------------

void ClienteDoPedido::B_CategoriaClick()
{
    f_.DBEdit3->SetFocus();
    // The search takes the same category filter, agent and customer as the check in DBEdit3Exit,
    // and the company besides.
    const QVariant escolhida = pesquisas::Abre(pesquisas::Categorias(filtroCategoria(),
        campo("CODIGO_REPRESENTANTE").AsFloat(), campo("CODIGO_CLIENTE").AsFloat(), campo("CODIGO_EMPRESA").AsFloat()));
    if (!Escolheu(escolhida))
        return;
    campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(escolhida);
    // Writing the field from code does not fire the edit's exit, so it is called here. It may run
    // once more when the focus leaves the edit.
    DBEdit3Exit();
}

// Checks the category against the agent and customer, decides whether a return note is needed, and
// reopens the category query. The reserved numbering, the header height and the derived species
// are refreshed afterwards for a category that is not empty, even when the check was skipped.
void ClienteDoPedido::DBEdit3Exit()
{
    TField& categoria = campo("SEQUENCIAL_CATEGORIA_PEDIDO");
    if (Vazio(categoria)) {
        if (emEdicao())
            campo("DESCRICAO_CATEGORIA").Clear();
        return;
    }
    if (categoria.AsFloat() != 0 && alterado()) {
        AtualizaAbasCategoria();
        // Only an active category has its description found, so an inactive one does not show the
        // text of its record.
        campo("DESCRICAO_CATEGORIA")
            .SetValue(BuscaCampo(QStringLiteral("KARVO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("ativa = 1"), categoria.AsFloat()));
        // The result carries two answers: no value means the category is not valid for this order,
        // and a value of 1 means that a return note must be given.
        const std::optional<int> faltaProduto = regras::CategoriaDoPedido(filtroCategoria(), categoria.AsFloat(),
            campo("CODIGO_REPRESENTANTE").AsFloat(), campo("CODIGO_CLIENTE").AsFloat());
        f_.Categoria_OK = faltaProduto.has_value();
        f_.Lados.Credito().AtualizaCreditoCliente();
        // These stay in effect even when the category is refused below.
        if (faltaProduto.value_or(0) != 1) {
            campo("NOTA_DEVOLUCAO").Clear();
            f_.pnlNotaDevolucao->SetVisible(false);
            f_.NotaDevolucao_Ok = true;
        } else {
            f_.pnlNotaDevolucao->SetVisible(true);
            f_.NotaDevolucao_Ok = false;
        }
        if (!faltaProduto)
            recusa(mtWarning,
                QStringLiteral("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou "
                               "Representante, ou se está ativa!"),
                f_.DBEdit3);
        // Reached only by an accepted category, since recusa does not return. The reopened row
        // brings the category's settings to the other sides of the form that read this query.
        f_.Q_Categoria.Close();
        f_.Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsFloat(categoria.AsFloat());
        f_.Q_Categoria.Open();
        f_.gbConsultaSefaz->SetVisible(f_.ativaConsultaSEFAZ(categoria.AsFloat()));
        PrimeiroItemAutomatico();
    }
    AtualizaNumeracaoReservada();
    f_.AjustaAlturaCabecalho();
    // The category is one of the inputs of the derived species, so a changed category derives it
    // again. The category comes from the text of the edit, through NumeroDigitado.
    if (f_.Lista.Dados.Parametro(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).toInt() == 1 && alterado()) {
        const QVariant derivada
            = f_.buscaEspecieCobrancaPadrao(campo("CODIGO_EMPRESA").AsFloat(), campo("CODIGO_CLIENTE").AsFloat(),
                NumeroDigitado(*f_.DBEdit3), campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat());
        campo("ID_ESPECIE_COBRANCA").SetValue(derivada);
        // The whole species, its type and minimum too, so a card type never outlives its species.
        if (const auto especie = regras::LeEspecie(derivada.toDouble()))
            regras::DefineEspecie(f_.Cabecalho(), *especie);
        else
            regras::LimpaDadosEspecie(f_.Cabecalho());
        f_.DBEdit11->SetReadOnly(true);
        f_.B_EspeciePagamento->SetEnabled(false);
    }
}

// ---- price table --------------------------------------------------------------------------------------

void ClienteDoPedido::B_TabelaPrecoClick()
{
    f_.DBEdit5->SetFocus();
    const QVariant escolhida
        = pesquisas::Abre(pesquisas::TabelasDePreco(f_.alimentaSqlTabelaPreco(QStringLiteral("L"))));
    if (!Escolheu(escolhida))
        return;
    campo("NUMERO_TABELA").SetValue(escolhida);
    // The chosen table still has to pass the checks for blocked tables and for ownership in this
    // exit.
    DBEdit5Exit();
}

// Nothing is applied until the table is known to be unblocked and to belong to the customer or the
// agent. After that come its price type and negotiated quantity, its description, and last the
// flag that lets the first item open.
void ClienteDoPedido::DBEdit5Exit()
{
    TField& tabela = campo("NUMERO_TABELA");
    if (Vazio(tabela)) {
        if (emEdicao())
            campo("DESCRICAO_TABELA_PRECO").Clear();
        return;
    }
    // A typed 0 and an unchanged header both end here, with no check and no message.
    if (tabela.AsFloat() == 0 || !alterado())
        return;
    const QString numero = tabela.AsString();
    if (regras::TabelaBloqueada(numero))
        recusa(
            mtWarning, QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"), f_.DBEdit5);
    // Only the decentralised setting comes from escopoTabela. The company is the one in the
    // order's header, not the one selected in the list.
    const regras::EscopoTabela escopo{escopoTabela().descentralizada, campo("CODIGO_EMPRESA").AsFloat()};
    const auto daTabela = regras::TabelaDoClienteOuAgente(
        numero, campo("CODIGO_REPRESENTANTE").AsFloat(), campo("CODIGO_CLIENTE").AsFloat(), escopo);
    if (!daTabela)
        recusa(
            mtWarning, QStringLiteral("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"), f_.DBEdit5);
    // Shared by the table and its index, so that the two header fields and the negotiated quantity
    // switches change together.
    auto aplica = [this](const QString& tipoQtde, int variacao) {
        campo("VARIACAO_UNIDADE_VENDIDA").SetAsInteger(variacao);
        campo("TIPO_QTDE_NEGOCIADA").SetAsString(tipoQtde);
        chaveNegociada(tipoQtde, variacao);
    };
    campo("TIPO_PRECO").SetAsString(daTabela->tipoPreco);
    aplica(daTabela->tipoQtdeNegociada, daTabela->variacaoUnidadeVendida);

    const bool comIndice = LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toString() == QLatin1String("5860");
    const regras::DescricaoTabela descricao = regras::DescreveTabela(numero, comIndice, escopoTabela());
    campo("DESCRICAO_TABELA_PRECO").SetAsString(descricao.descricao);
    if (comIndice) {
        f_.Lista.Dados.CodigoIndicePreco = descricao.codigoIndice.toDouble();
        // The index's values are applied last and win over the table's. If the table gives type P
        // with variation 0 and the index type P with variation 1, the header ends with variation 1
        // and the per-mix quantity is shown.
        if (descricao.doIndice)
            aplica(descricao.doIndice->tipoQtdeNegociada, descricao.doIndice->variacaoUnidadeVendida);
    }
    // The flag must be set before the last call, because PrimeiroItemAutomatico reads it through
    // completude and would otherwise find the table still pending.
    f_.TabelaPreco_OK = true;
    f_.Lados.Fechamento().AtualizaBotaoFechar();
    PrimeiroItemAutomatico();
}

// ---- payment condition --------------------------------------------------------------------------------

void ClienteDoPedido::B_CondicaoPagamentoClick()
{
    f_.DBEdit6->SetFocus();
    // The list depends on the price table too, so the same customer can be offered other
    // conditions after a change of table.
    const QVariant escolhida = pesquisas::Abre(pesquisas::CondicoesDoCliente(
        campo("CODIGO_CLIENTE").AsFloat(), campo("CODIGO_EMPRESA").AsFloat(), campo("NUMERO_TABELA").AsString()));
    if (!Escolheu(escolhida))
        return;
    campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(escolhida);
    DBEdit6Exit();
}

// The condition must be authorised for the customer, have installments and be served by the
// header's price table. The first rule that fails ends the exit with its own message, and
// CondicaoPagamento_OK is set only after the last one.
void ClienteDoPedido::DBEdit6Exit()
{
    TField& codigo = campo("CODIGO_CONDICAO_PAGAMENTO");
    if (Vazio(codigo)) {
        if (emEdicao()) {
            campo("DESCRICAO_CONDICAO_PAGAMENTO").Clear();
            campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Clear();
        }
        return;
    }
    // The sequence is looked up before anything else, because whether a typed 0 is ignored depends
    // on a condition with that code existing.
    const QVariant sequencial = regras::SequencialCondicao(codigo.AsString());
    const bool existe = sequencial.isValid() && !sequencial.isNull();
    // A typed 0 that is no condition is ignored.
    if ((!existe && codigo.AsString().trimmed() == QLatin1String("0")) || !alterado())
        return;
    campo("DESCRICAO_CONDICAO_PAGAMENTO")
        .SetValue(BuscaCampo(QStringLiteral("KARVO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
            QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), codigo.AsString()));
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(sequencial);
    const double condicao = sequencial.toDouble();
    const double cliente = campo("CODIGO_CLIENTE").AsFloat();
    const double empresa = campo("CODIGO_EMPRESA").AsFloat();
    // The stricter test runs first. If it fails, the same test without the installments tells the
    // two causes apart: failing again means the condition is not authorised, passing means that
    // only the installments are missing. recusa does not return, so a single message appears.
    const bool comParcelas = regras::CondicaoDaSituacaoDoCliente(condicao, cliente, empresa, true);
    if (!comParcelas) {
        if (!regras::CondicaoDaSituacaoDoCliente(condicao, cliente, empresa, false))
            recusa(mtError, QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"));
        recusa(mtWarning, QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !"));
    }
    if (!regras::CondicaoTemParcelas(condicao))
        recusa(mtWarning, QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !"));
    // A condition valid for the customer can still be refused because of the table, so the table
    // number in the header matters here.
    if (!regras::CondicaoServidaPelaTabela(campo("NUMERO_TABELA").AsString(), condicao))
        recusa(mtWarning,
            QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"));
    f_.CondicaoPagamento_OK = true;
    // Called after the flag is set, since this condition may have been the last thing pending on a
    // new order.
    PrimeiroItemAutomatico();
    f_.Lados.Itens().Visualiza_Descontos();
    f_.Lados.Credito().AtualizaCreditoCliente();
}

void ClienteDoPedido::HabilitaCondicaoPagamento()
{
    // The count comes from the database, so an item not yet saved does not count. With 0 saved
    // items the condition can be edited; with 3 the edit and its button are locked. This replaces
    // any lock left by propoeCondicao.
    const int itens = Consulta(QString::fromUtf16(kSqlItensGravados))
                          .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), campo("SEQUENCIAL_PEDIDO").AsFloat())
                          .Valor(QStringLiteral("QUANTIDADE"))
                          .toInt();
    trava(*f_.DBEdit6, *f_.B_CondicaoPagamento, itens > 0);
}

// ---- payment species ----------------------------------------------------------------------------------

void ClienteDoPedido::B_EspeciePagamentoClick()
{
    f_.DBEdit11->SetFocus();
    // With this parameter on, the species is derived from the header and not chosen, so the search
    // does not open.
    if (f_.Lista.Dados.Parametro(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).toInt() != 0)
        return;
    // The count left by propoeEspeciePermitida decides whose species are listed: the customer's
    // when it is not 0, otherwise the agent's. DBEdit11Exit makes the same choice, so a species
    // picked here is checked against the same owner.
    const bool doCliente = f_.especie_pagamento_cliente != 0;
    const pesquisas::Pesquisa p = pesquisas::Especies(doCliente,
        doCliente ? campo("CODIGO_CLIENTE").AsFloat() : campo("CODIGO_REPRESENTANTE").AsFloat(),
        campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat());
    // The search's own query is run first with the same values, so that an empty result gives a
    // message naming the cause instead of an empty search window.
    Consulta teste(p.sql);
    for (const auto& [nome, valor] : p.valores)
        teste.Com(nome, valor);
    if (!teste.TemLinhas())
        recusa(mtWarning,
            doCliente ? QStringLiteral("As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na "
                                       "Condição, verifique!")
                      : QStringLiteral("As Espécies de Cobrança permitidas neste Representante não estão cadastradas "
                                       "na Condição, verifique!"));
    const QVariant escolhida = pesquisas::Abre(p);
    if (!Escolheu(escolhida))
        return;
    campo("ID_ESPECIE_COBRANCA").SetValue(escolhida);
    DBEdit11Exit();
}

// Two checks apply in turn: the species must be allowed by the condition, when there is one, and
// must belong to the customer or the agent, when species are not derived. Passing them sets
// EspeciePagamento_OK, shows or hides the card panel, and may open the first item.
void ClienteDoPedido::DBEdit11Exit()
{
    TField& especie = campo("ID_ESPECIE_COBRANCA");
    if (Vazio(especie)) {
        if (emEdicao())
            regras::LimpaDadosEspecie(f_.Cabecalho());
        return;
    }
    if (especie.AsFloat() == 0 || !alterado())
        return;
    const double condicao = campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat();
    // Without a condition there is nothing to check against, and the species data is not filled in
    // here either.
    if (condicao > 0) {
        const auto permitida = regras::EspeciePermitida(especie.AsFloat(), condicao);
        if (!permitida) {
            MessageDlg(QStringLiteral("Essa Espécie Cobrança não localizada ou não permitida para a Condição de "
                                      "Pagamento!"),
                mtWarning, {mbOK});
            // The type goes with the description: a card type left behind would skip the credit checks.
            regras::LimpaDadosEspecie(f_.Cabecalho());
            // Ends the exit, and with it a customer exit that got here through
            // propoeEspecieDoCliente.
            Abort();
        }
        regras::DefineEspecie(f_.Cabecalho(), *permitida);
    }
    // A derived species is not compared with the lists of the customer or the agent; this check is
    // for species chosen by hand.
    if (f_.Lista.Dados.Parametro(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).toInt() == 0) {
        const bool doCliente = f_.especie_pagamento_cliente != 0;
        const bool autorizada = doCliente
            ? regras::EspecieDoCliente(campo("CODIGO_CLIENTE").AsFloat(), especie.AsFloat())
            : regras::EspecieDoAgente(campo("CODIGO_REPRESENTANTE").AsFloat(), especie.AsFloat());
        if (!autorizada) {
            // A refused species keeps no type of its own behind it.
            regras::LimpaDadosEspecie(f_.Cabecalho());
            recusa(mtWarning,
                doCliente ? QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente!")
                          : QStringLiteral("Essa Espécie Cobrança não é deste Representante!"));
        }
    }
    f_.EspeciePagamento_OK = true;
    const bool cartao = campo("TIPO_ESPECIE_COBRANCA").AsString() == QLatin1String("CT");
    f_.pnlSituacaoPagamento->SetVisible(cartao);
    // The starting text is written only when the field is null, so a card status already recorded
    // is kept. The field can be written only while the order is being edited or inserted.
    if (cartao && emEdicao() && campo("DESCRICAO_CARTAO_SITUACAO").IsNull())
        campo("DESCRICAO_CARTAO_SITUACAO").SetAsString(QStringLiteral("Aguardando geração do link."));
    f_.Lados.Credito().AjustaPainelSituacaoCliente();
    // The species flag is already set at this point, so completude counts it as filled.
    PrimeiroItemAutomatico();
    if (f_.CheckBox1->CanFocus())
        f_.CheckBox1->SetFocus();
}

} // namespace karvo::pedidos
