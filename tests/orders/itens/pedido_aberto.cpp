/*
 * Opens a demo order through the real list and detail forms and lets a test save items on it
 * without a user. The constructor searches for the order, builds the detail form over the list's
 * dataset and replaces the credit and order calls with ones the test controls. For each save, a
 * test form is lent to the items, fills the row through its digita callback and calls Grava. A
 * refusal arrives as EAbort and is returned as false, with the form's dataset still set, so the
 * same row can be saved again.
 */
#include "tests/orders/itens/pedido_aberto.h"
#include "tests/support/pedidos/lados_de_teste.h"

#include "orders/list/pesquisa.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "platform/values/rounding.h"

#include <QtWidgets/QApplication>

namespace karvo::test {
namespace {

// Widgets need a QApplication, and a process may have only one, so it is created on first use and
// kept for the tests that follow.
void Aplicacao()
{
    // QApplication keeps references to argc and argv for as long as it lives, so they are static
    // rather than locals.
    static int argc = 1;
    static char nome[] = "test_orders_itens";
    static char* argv[] = {nome, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

} // namespace

FormularioDeTeste::FormularioDeTeste()
    : TF_DetailGrid5(nullptr, QStringLiteral("F_DigitacaoPedidoDetalheProduto"))
{
}

void FormularioDeTeste::NovoRegistro(TQuery& itens)
{
    // Kept after a refusal: gravaDeNovo calls Grava with no dataset and relies on this one.
    MainTable = &itens;
    itens.Insert();
    if (digita)
        digita(itens);
    Grava();
}

void FormularioDeTeste::AlteraRegistro(TQuery& itens)
{
    MainTable = &itens;
    // Read before the row is edited: if 10 becomes 12 in digita, this still holds 10.
    quantidadeAberta = itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    itens.Edit();
    if (digita)
        digita(itens);
    Grava();
}

void FormularioDeTeste::ExcluiRegistro(TQuery& itens, bool, int& retorno)
{
    MainTable = &itens;
    // The answer is set to yes beforehand, and the base gets false whatever flag the caller
    // passed.
    retorno = mrYes;
    TF_DetailGrid5::ExcluiRegistro(itens, false, retorno);
}

PedidoAberto::PedidoAberto(double numero)
    : pedido(numero)
{
    // Must come before the first form is created.
    Aplicacao();
    lista = std::make_unique<TF_DigitacaoPedido>();
    lista->Show();
    lista->ComboPeriodo->SetItemIndex(pedidos::kPersonalizado);
    lista->ComboPeriodoCloseUp();
    // The dates follow the period's handler, so the search uses these. An order dated outside the
    // 90 days back and 30 ahead is not found.
    lista->Data->SetDate(QDate::currentDate().addDays(-90));
    lista->DataFinal->SetDate(QDate::currentDate().addDays(30));
    lista->ComboCampo->SetItemIndex(pedidos::kNumeroPedido);
    lista->Word_Search->SetText(QString::number(numero, 'f', 0));
    lista->B_Localiza->Click();
    // Exactly one row is required, since everything after this works on the list's current record.
    if (lista->MainTable.RecordCount() != 1)
        throw Exception(QStringLiteral("O pedido %1 não foi encontrado.").arg(numero, 0, 'f', 0));
    detalhe = std::make_unique<TF_DigitacaoPedidoDetalhe>(*lista);
    detalhe->MainTable = &lista->MainTable;

    LadosDeTeste::Chamadas& c = LadosDeTeste::Substitui(*detalhe);
    chamadas = &c;
    // The flags are read when the call is made, so a test may set them after the order is open.
    // The lambdas hold this, so the object must stay where it was built.
    c.UltrapassouLimiteCredito = [this](double, bool) { return acimaDoCredito; };
    c.UltrapassouLimitePedido = [this](double) { return acimaDoPedido; };
    c.UltrapassouLimiteDia = [this](double) { return acimaDoDia; };
    c.AtualizaCreditoCliente = [this] { ++atualizacoesDeCredito; };
    c.HabilitaCondicaoPagamento = [] {};
    c.alterarPedido = [] { return true; };

    lista->MainTable.Edit();
    itens().AbreItens();
}

PedidoAberto::~PedidoAberto()
{
    // The detail form goes first because it refers to the list and uses its dataset.
    detalhe.reset();
    lista.reset();
}

// Fills the row as typing would, adding what follows from the product's code: its key on the item
// and its line on the detail form. An empty billing unit or a campaign of 0 leaves that field
// untouched.
void PedidoAberto::digita(TQuery& item, const ItemDigitado& d)
{
    auto f = [&item](const char* campo) -> TField& { return item.FieldByName(QString::fromLatin1(campo)); };
    f("CODIGO_PRODUTO").SetAsString(d.codigoProduto);
    f("SEQUENCIAL_PRODUTO")
        .SetValue(
            sessao.valor(QStringLiteral("select sequencial_produto from karvo_ven.produto where codigo_produto = %1")
                             .arg(d.codigoProduto)));
    detalhe->sequencial_linha = sessao
                                    .valor(QStringLiteral("select sequencial_linha from karvo_ven.produto where "
                                                          "codigo_produto = %1")
                                               .arg(d.codigoProduto))
                                    .toInt();
    f("TIPO_UNIDADE_MEDIDA").SetAsString(d.unidade);
    f("MODO_EMBARQUE").SetAsString(d.modoEmbarque);
    f("QUANTIDADE").SetAsFloat(d.quantidade);
    f("VALOR_UNITARIO").SetAsFloat(d.valorUnitario);
    // Halves go away from zero: 10 x 70.12345 = 701.2345 gives 701.23, and 0.125 would give 0.13.
    f("VALOR_TOTAL").SetAsFloat(ArredondaDecimal(d.quantidade * d.valorUnitario, 2, Arredondamento::MetadeParaLonge));
    if (!d.unidadeFaturamento.isEmpty())
        f("UNIDADE_MEDIDA_FATURAMENTO").SetAsString(d.unidadeFaturamento);
    if (d.campanha != 0)
        f("ID_CAMPANHA_FIFO").SetAsFloat(d.campanha);
}

bool PedidoAberto::novoItem(const ItemDigitado& digitado, FormularioDeTeste* formulario)
{
    FormularioDeTeste proprio;
    FormularioDeTeste& f = formulario ? *formulario : proprio;
    // The typed values are captured by copy, because a form passed in keeps this callback after
    // the call returns.
    f.digita = [this, digitado](TQuery& item) { digita(item, digitado); };
    itens().F_DigitacaoPedidoDetalheProduto = &f;
    bool gravou = true;
    try {
        f.NovoRegistro(item());
    } catch (const EAbort&) {
        gravou = false;
    }
    // The pointer is cleared because the local form ends with this call.
    itens().F_DigitacaoPedidoDetalheProduto = nullptr;
    return gravou;
}

// Runs only Grava, without Insert or digita, so the form must already have been through a new or
// changed row.
bool PedidoAberto::gravaDeNovo(FormularioDeTeste& f)
{
    itens().F_DigitacaoPedidoDetalheProduto = &f;
    bool gravou = true;
    try {
        f.Grava();
    } catch (const EAbort&) {
        gravou = false;
    }
    itens().F_DigitacaoPedidoDetalheProduto = nullptr;
    return gravou;
}

bool PedidoAberto::alteraItem(int linha, const std::function<void(TQuery&)>& digitaItem, FormularioDeTeste* formulario)
{
    FormularioDeTeste proprio;
    FormularioDeTeste& f = formulario ? *formulario : proprio;
    f.digita = digitaItem;
    // linha counts from 0 and the dataset from 1: row 0 is record 1.
    item().SetRecNo(linha + 1);
    itens().F_DigitacaoPedidoDetalheProduto = &f;
    bool gravou = true;
    try {
        f.AlteraRegistro(item());
    } catch (const EAbort&) {
        gravou = false;
    }
    itens().F_DigitacaoPedidoDetalheProduto = nullptr;
    return gravou;
}

} // namespace karvo::test
