/*
 * Turns the current item of an order into a price release. A click checks the user's right afresh,
 * copies the header and item values into an ItemParaLiberacao and looks for a release that already
 * fits them; the release list then opens its detail to change that release or enter a new one. The
 * item reaches the detail through the shared vector vLiberacaoTelaPedido, which is filled before
 * the list searches and emptied when the work ends. The lookup needs its SQL first, which the
 * LiberacaoDoPedido constructor gives it.
 */
#include "orders/release/liberacao_item.h"

#include "orders/detail/detalhe.h"
#include "orders/items/itens_pedido.h"
#include "orders/release/liberacao_detalhe.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"
#include "shell/direitos.h"

namespace karvo::pedidos {
namespace {

// A release tied to this item comes before a release for any item.
constexpr char16_t kSqlLiberacao[] = uR"(SELECT /*PRG#270*/ ID_LIBERACAO_PRECO
  FROM KARVO_VEN.LIBERACAO_PRECO
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND DATA_VENCIMENTO = :DATA_VENCIMENTO
   AND PESO_MINIMO_LIBERACAO = :QUANTIDADE
   AND (SEQUENCIAL_ITEM_PEDIDO IS NULL OR SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)
 ORDER BY SEQUENCIAL_ITEM_PEDIDO ASC NULLS LAST)";

// Maps the order item to the record a new release starts from. It takes the entity codes of
// customer and representative, whereas the lookup in LiberaPrecoDoItem binds CODIGO_CLIENTE and
// CODIGO_REPRESENTANTE; the two pairs are not interchangeable.
TLiberacaoTelaPedido RegistroNovo(const ItemParaLiberacao& i)
{
    TLiberacaoTelaPedido r;
    r.CODIGO_CLIENTE = i.CODIGO_ENTIDADE_CLIENTE;
    r.CODIGO_EMPRESA = i.CODIGO_EMPRESA;
    r.CODIGO_REPRESENTANTE = i.CODIGO_ENTIDADE_REPRESENTANTE;
    r.SEQUENCIAL_TABELA_PRECO = i.SEQUENCIAL_TABELA_PRECO;
    r.NUMERO_TABELA = i.NUMERO_TABELA;
    r.CODIGO_PRODUTO = i.CODIGO_PRODUTO;
    r.PRECO_ANTERIOR = 0;
    r.PRECO_LIBERADO = i.VALOR_UNITARIO;
    r.DATA = i.DATA_EMISSAO;
    // The negotiation type picks the minimum quantity. With 500 planned on the order and 120 on
    // the item, "P" gives 500 and "I" gives 120; another type leaves the default 0, and so does
    // "P" with a null planned quantity.
    if (i.TIPO_QTDE_NEGOCIADA == QLatin1String("P"))
        r.PESO_MINIMO_LIBERACAO = i.QUANTIDADE_PREVISTA.toDouble();
    else if (i.TIPO_QTDE_NEGOCIADA == QLatin1String("I"))
        r.PESO_MINIMO_LIBERACAO = i.QUANTIDADE_ITEM_FATOR;
    r.SEQUENCIAL_CONDICAO_PAGAMENTO = i.SEQUENCIAL_CONDICAO_PAGAMENTO;
    r.CODIGO_CONDICAO_PAGAMENTO = i.CODIGO_CONDICAO_PAGAMENTO;
    r.SEQUENCIAL_ITEM_PEDIDO = i.SEQUENCIAL_ITEM_PEDIDO;
    return r;
}

} // namespace

void PreparaConsultaLiberacao(TQuery& Q_LiberacaoPreco)
{
    Q_LiberacaoPreco.SQL().SetText(QString::fromUtf16(kSqlLiberacao));
}

void LiberaPrecoDoItem(TF_LiberacaoPreco& lista, TQuery& Q_LiberacaoPreco, const ItemParaLiberacao& item,
    const std::function<void()>& reabreItens)
{
    if (!item.temItens)
        return;
    if (item.RESTANTE_MIX_PRODUTO > 0) {
        MessageDlg(kRestanteMixPendente, mtError, {mbOK});
        return;
    }
    std::vector<TLiberacaoTelaPedido>& registro = lista.F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido;
    // Emptying the vector takes the detail out of order-item mode, so it comes before the reload,
    // which may throw. The two returns above leave before this point and reload nothing.
    auto termina = [&] {
        registro.clear();
        reabreItens();
    };
    try {
        Q_LiberacaoPreco.Close();
        auto p = [&](const char* nome) -> TParam& { return Q_LiberacaoPreco.ParamByName(QString::fromLatin1(nome)); };
        p("CODIGO_CLIENTE").SetAsFloat(item.CODIGO_CLIENTE);
        p("CODIGO_REPRESENTANTE").SetAsFloat(item.CODIGO_REPRESENTANTE);
        p("SEQUENCIAL_TABELA_PRECO").SetAsFloat(item.SEQUENCIAL_TABELA_PRECO);
        p("CODIGO_EMPRESA").SetAsFloat(item.CODIGO_EMPRESA);
        p("SEQUENCIAL_PRODUTO").SetAsFloat(item.SEQUENCIAL_PRODUTO);
        // The select compares the due date for equality, so the time of day is cut from the issue
        // date.
        p("DATA_VENCIMENTO").SetAsDate(DateOf(item.DATA_EMISSAO));
        // An order without a planned quantity looks for releases of quantity 0.
        p("QUANTIDADE").SetAsFloat(item.QUANTIDADE_PREVISTA.toDouble());
        p("SEQUENCIAL_ITEM_PEDIDO").SetAsFloat(item.SEQUENCIAL_ITEM_PEDIDO);
        Q_LiberacaoPreco.Open();

        // The search below filters by the company in the list's box, so the order's company has to
        // be selected first.
        lista.SelecionaEmpresa(item.CODIGO_EMPRESA);
        // The single element is what marks order-item mode. It is in place before the search and
        // the detail run, with default values until the branch below fills it.
        registro.assign(1, TLiberacaoTelaPedido{});
        lista.B_LocalizaClick();
        if (!Q_LiberacaoPreco.IsEmpty()) {
            // The lookup yields only an id, while the detail edits the list's current row, so the
            // list is moved to that id before the change starts.
            lista.MainTable.Locate(QStringLiteral("ID_LIBERACAO_PRECO"),
                Q_LiberacaoPreco.FieldByName(QStringLiteral("ID_LIBERACAO_PRECO")).AsFloat());
            // For an existing release only the item's unit price is handed over as the released
            // price; the other members keep their defaults.
            registro[0].PRECO_LIBERADO = item.VALOR_UNITARIO;
            lista.B_NovoClick(lista.B_Altera);
        } else {
            registro[0] = RegistroNovo(item);
            lista.B_NovoClick(lista.B_Novo);
        }
    } catch (...) {
        try {
            termina();
        } catch (...) {
            // The first error is the one to show.
        }
        throw;
    }
    // Kept outside the try block so that a failure while reloading the items reaches the caller
    // and does not run the clean-up a second time.
    termina();
}

LiberacaoDoPedido::LiberacaoDoPedido(TF_DigitacaoPedidoDetalhe& form)
    : form_(form)
{
    PreparaConsultaLiberacao(Q_LiberacaoPreco);
}

LiberacaoDoPedido::~LiberacaoDoPedido() = default;

Dono<TF_LiberacaoPreco> LiberacaoDoPedido::CriaLiberacaoPreco(QWidget* dono)
{
    return Dono<TF_LiberacaoPreco>(new TF_LiberacaoPreco(dono), [](TF_LiberacaoPreco* p) { delete p; });
}

// Takes a copy of the values, so reopening the items later cannot alter what is being released.
// Without a current item the header part is still filled, the item part stays 0 and temItens is
// false, which makes LiberaPrecoDoItem return at once.
ItemParaLiberacao LiberacaoDoPedido::ItemAtual() const
{
    if (!form_.Itens)
        throw Exception(QStringLiteral("Os itens do pedido não estão disponíveis."));
    TQuery& itens = form_.Itens->Q_Item_Pedido;
    ItemParaLiberacao i;
    i.temItens = itens.Active() && !itens.IsEmpty();
    auto cab = [this](const char* nome) -> TField& { return form_.Campo(nome); };
    i.RESTANTE_MIX_PRODUTO = cab("RESTANTE_MIX_PRODUTO").AsFloat();
    i.CODIGO_CLIENTE = cab("CODIGO_CLIENTE").AsFloat();
    i.CODIGO_REPRESENTANTE = cab("CODIGO_REPRESENTANTE").AsFloat();
    i.CODIGO_ENTIDADE_CLIENTE = cab("CODIGO_ENTIDADE_CLIENTE").AsFloat();
    i.CODIGO_ENTIDADE_REPRESENTANTE = cab("CODIGO_ENTIDADE_REPRESENTANTE").AsFloat();
    i.SEQUENCIAL_TABELA_PRECO = cab("SEQUENCIAL_TABELA_PRECO").AsFloat();
    i.NUMERO_TABELA = cab("NUMERO_TABELA").AsString();
    i.CODIGO_EMPRESA = cab("CODIGO_EMPRESA").AsFloat();
    i.DATA_EMISSAO = cab("DATA_EMISSAO").AsDateTime();
    // Kept as a variant so that a null stays distinguishable here; it becomes 0 only where it is
    // converted to a number.
    i.QUANTIDADE_PREVISTA = cab("QUANTIDADE_PREVISTA").Value();
    i.TIPO_QTDE_NEGOCIADA = cab("TIPO_QTDE_NEGOCIADA").AsString();
    i.SEQUENCIAL_CONDICAO_PAGAMENTO = cab("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat();
    i.CODIGO_CONDICAO_PAGAMENTO = cab("CODIGO_CONDICAO_PAGAMENTO").AsString();
    if (i.temItens) {
        auto item = [&](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)).AsFloat(); };
        i.SEQUENCIAL_PRODUTO = item("SEQUENCIAL_PRODUTO");
        i.CODIGO_PRODUTO = item("CODIGO_PRODUTO");
        i.VALOR_UNITARIO = item("VALOR_UNITARIO");
        i.QUANTIDADE_ITEM_FATOR = item("QUANTIDADE_ITEM_FATOR");
        i.SEQUENCIAL_ITEM_PEDIDO = item("SEQUENCIAL_ITEM_PEDIDO");
    }
    return i;
}

void LiberacaoDoPedido::btnLiberarPrecoVendaClick()
{
    // The button shows the right as it was when the order was opened; the right may be gone since.
    if (!TemDireito(QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA"))) {
        // The stored right is corrected together with the button, so the open form stops offering
        // the action.
        form_.vPERMITE_LIBERAR_PRECO_VENDA = false;
        if (form_.Itens && form_.Itens->btnLiberarPrecoVenda)
            form_.Itens->btnLiberarPrecoVenda->SetVisible(false);
        MessageDlg(QStringLiteral("ATENÇÃO! Usuário sem permissão para liberar preço de venda! Verifique as "
                                  "permissões do funcionário!"),
            mtWarning, {mbOK});
        return;
    }
    if (!form_.F_LiberacaoPreco)
        throw Exception(QStringLiteral("A lista de liberações de preço não está disponível."));
    LiberaPrecoDoItem(*form_.F_LiberacaoPreco, Q_LiberacaoPreco, ItemAtual(), [this] {
        if (form_.Itens)
            form_.Itens->ReabreItens();
    });
}

} // namespace karvo::pedidos
