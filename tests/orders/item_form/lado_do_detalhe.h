// The detail form's side of the item form over the real item dataset and price function, for an order of
// the demo plant opened in the list's header dataset. What the detail's own item events do at insert and
// post is reduced to the defaults and the product key the item needs to be stored.
#pragma once

#include "orders/items/precos.h"
#include "orders/items/produto/detalhe_do_item.h"
#include "orders/items/sql_itens.h"
#include "platform/data/query.h"
#include "shell/banco.h"
#include "tests/support/pedidos/lista_de_teste.h"

namespace karvo::test {

// Plays the form's part for pedidos::DetalheDoItem in tests, joining a real item query to the
// header query held by ListaDeTeste. The constructor wires the SQL, the cached updates and the
// insert and post handlers; reabre() then loads the items of whichever order the header stands on.
// Most overrides hand back plain fields that a test sets beforehand, while the setters and
// counters store what the code under test did, for the test to read afterwards. Price requests go
// through PrecoDoProduto, which mixes the header's conditions with the item's own figures. The
// handlers capture this, so the object must stay where it was built.
class LadoDoDetalhe final : public pedidos::DetalheDoItem {
public:
    explicit LadoDoDetalhe(ListaDeTeste& l)
        : lista(l)
    {
        itens.SQL().SetText(pedidos::sql_itens::ItensDoPedido());
        // With cached updates, posted rows wait in the dataset, and the three statements in upd
        // are what write them once the updates are applied.
        itens.SetCachedUpdates(true);
        upd.InsertSQL.SetText(pedidos::sql_itens::InsereItem());
        upd.ModifySQL.SetText(pedidos::sql_itens::AlteraItem());
        upd.DeleteSQL.SetText(pedidos::sql_itens::ExcluiItem());
        itens.UpdateObject = &upd;
        // Runs on each new row. The order key is copied from the header's current record, so the
        // header must already stand on the right order when an item is inserted.
        itens.AfterInsert = [this](TDataSet&) {
            itens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))
                .SetAsFloat(ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_ITEM_PEDIDO")));
            itens.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(lista.campo("SEQUENCIAL_PEDIDO").Value());
            // "U" is already the stored form of the unit, so the translation in BeforePost leaves
            // it alone.
            itens.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).SetAsString(QStringLiteral("U"));
            itens.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(0);
            itens.FieldByName(QStringLiteral("PRODUTO_ENCOMENDA")).SetAsInteger(0);
            itens.FieldByName(QStringLiteral("MODO_EMBARQUE")).SetAsString(QStringLiteral("L"));
            itens.FieldByName(QStringLiteral("DESATIVAR_CONTRATO")).SetAsInteger(0);
            itens.FieldByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")).SetAsInteger(0);
        };
        // Completes the row just before it is stored. The counter goes up first, so it counts
        // attempts to post, including one that fails further down.
        itens.BeforePost = [this](TDataSet&) {
            ++postagens;
            // Only nulls become 0; a figure the form has already put in one of these fields is
            // kept.
            for (const char* campo : {"EXPEDIDO_ITEM", "PRECO_CUSTO", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
                if (itens.FieldByName(QString::fromLatin1(campo)).IsNull())
                    itens.FieldByName(QString::fromLatin1(campo)).SetAsInteger(0);
            // The key is looked up again from the typed product code at every post, so it replaces
            // whatever key the row held before.
            itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
                .SetValue(BuscaCampo(QStringLiteral("KARVO_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                    QStringLiteral("CODIGO_PRODUTO"), {},
                    itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString()));
            // Turns the displayed unit into its stored letter: "KG" becomes "P" and "UN" becomes
            // "U". Any other value, such as a letter already translated, passes through unchanged.
            const QString tipo = itens.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString();
            if (tipo == QLatin1String("KG") || tipo == QLatin1String("UN"))
                itens.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))
                    .SetAsString(tipo == QLatin1String("KG") ? QStringLiteral("P") : QStringLiteral("U"));
        };
    }

    // Opens the items of the header's current order.
    void reabre()
    {
        // Closed before the parameters change, so that Open runs the query afresh for the current
        // order instead of keeping the previous rows.
        itens.Close();
        itens.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(lista.campo("SEQUENCIAL_PEDIDO").Value());
        // Bound as a null that still has a type: the value is cleared, and a null alone would not
        // tell the database that a float is meant.
        TParam& indice = itens.ParamByName(QStringLiteral("V_INDICE_DOLAR"));
        indice.DataType = TFieldType::ftFloat;
        indice.Clear();
        itens.Open();
    }

    // Held by reference, so the list must outlive this object.
    ListaDeTeste& lista;
    TQuery itens{QStringLiteral("Q_Item_Pedido")};
    TUpdateSQL upd{QStringLiteral("UpdQ_Item_Pedido")};
    // Built from the address of itens, which is why itens is declared above it.
    TDataSource ds{&itens};
    pedidos::PrecoDoItem precos;
    int postagens = 0;

    // From here to qtdeAuxiliar are the answers the overrides give; a test changes them before the
    // call that reads them.
    QString origemDaLista = QStringLiteral("CA");
    bool simplificado = false, producaoSobEncomenda = false, cota = false, altera = true, notaDevolucao = false;
    int pedidoCompraXml = 0, qtdeAuxiliar = 0;
    // Written by the setters below. linha is also read back through sequencial_linha(), so a value
    // set there affects later calls.
    double linha = 0, oldProduto = 0;
    bool inseriu = false;
    int focosAposItem = 0;

    TQuery& Cabecalho() override { return lista.MainTable; }
    TQuery& Q_Item_Pedido() override { return itens; }
    TDataSource& DSQ_Item_Pedido() override { return ds; }
    QString origem() const override { return origemDaLista; }
    bool ProcessoSimplificadoExpedicaoManual() const override { return simplificado; }
    bool vQtdeNegociadaPorItem() const override { return false; }
    bool vExibirQtdeNegociadaMixProduto() const override { return false; }
    double EmpresaDaLista() const override { return lista.empresa; }
    // Read from the list's parameters at each call, so a test can change the parameter between two
    // steps.
    int UtilizaEstoqueReservado() const override
    {
        return lista.lista.Parametro(QStringLiteral("UTILIZA_ESTOQUE_RESERVADO")).toInt();
    }
    int TabelaPrecoDescentralizada() const override
    {
        return lista.lista.Parametro(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).toInt();
    }
    bool vProducaoSobEncomenda() const override { return producaoSobEncomenda; }
    bool vValidarCotaEstoqueComercial() const override { return cota; }
    int vExigeInfPedidoCompraXML() const override { return pedidoCompraXml; }
    int vExigeInfQtdeAuxiliar() const override { return qtdeAuxiliar; }
    double vIndiceDolar() const override { return 0; }
    bool NotaDevolucaoVisivel() const override { return notaDevolucao; }
    double sequencial_linha() const override { return linha; }
    void SetSequencialLinha(double l) override { linha = l; }
    void SetOldSequencialProduto(double p) override { oldProduto = p; }
    void SetInseriu(bool i) override { inseriu = i; }
    bool alterarPedido() override { return altera; }
    // Ignores its argument and selects the price tables without a filter, with a null unit
    // variation read as 0.
    QString alimentaSqlTabelaPreco(const QString&) override
    {
        return QStringLiteral("SELECT T.SEQUENCIAL_TABELA_PRECO, T.DESCRICAO, T.NUMERO_TABELA, "
                              "NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA "
                              "FROM KARVO_VEN.TABELA_PRECO T");
    }
    // Prices one line: the company comes from the list, the commercial conditions from the
    // header's current record, and the product, table, weight and quantity from the caller.
    pedidos::item::PrecosDaLinha PrecoDoProduto(const pedidos::ParametrosDoPreco& p) override
    {
        TQuery& cab = lista.MainTable;
        pedidos::CondicoesDePreco c;
        c.tabelaPreco = p.sequencialTabelaPreco;
        c.produto = p.sequencialProduto;
        c.empresa = lista.empresa;
        c.cliente = cab.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
        c.condicaoPagamento = cab.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsFloat();
        c.linha = p.sequencialLinha;
        c.regiaoVenda = cab.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsFloat();
        c.representante = cab.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat();
        c.especieCobranca = cab.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat();
        c.secaoComercial = cab.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).AsFloat();
        c.peso = p.peso;
        c.quantidadePrevista = p.quantidadePrevista;
        // An item without a key yet, or one outside a campaign, converts to 0 here.
        c.itemPedido = p.sequencialItemPedido.toDouble();
        c.campanhaFifo = p.idCampanhaFifo.toDouble();
        c.data = cab.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
        // The query must run before Linha(), which takes no arguments and reads the result that
        // precos keeps.
        precos.ConsultaPrecoMinimoTabela(c);
        const pedidos::LinhaDePreco l = precos.Linha();
        // Logged after the query, so a lookup that throws leaves no entry.
        pesosPedidos.push_back(p.peso);
        return {.tabela = l.PRECO_TABELA,
            .minimo = l.PRECO_MINIMO,
            .liberado = l.PRECO_LIBERADO,
            .promocao = l.PRECO_PROMOCAO,
            .acordo = l.PRECO_ACORDO};
    }
    void FocaAposItem() override { ++focosAposItem; }

    // The weights the price function was asked for, in order.
    std::vector<double> pesosPedidos;
};

} // namespace karvo::test
