// An open demo order in the order detail form, with an item form that types what a test gives it and
// saves through the record editor, as the real one does. The limits and the other areas' calls answer as
// the test sets them.
#pragma once

#include "orders/detail/detalhe.h"
#include "orders/items/formulario_item.h"
#include "orders/items/itens_pedido.h"
#include "orders/list/digitacao_pedido.h"
#include "shell/detailgrid.h"
#include "tests/support/pedidos/lados_de_teste.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <functional>
#include <memory>

namespace karvo::test {

// What a clerk types into the item form, field by field.
struct ItemDigitado {
    QString codigoProduto = QStringLiteral("7001");
    double quantidade = 10;
    double valorUnitario = 70;
    QString unidade = QStringLiteral("KG");
    QString modoEmbarque = QStringLiteral("L");
    QString unidadeFaturamento;
    double campanha = 0;
};

class FormularioDeTeste final : public TF_DetailGrid5, public pedidos::FormularioDoItem {
public:
    FormularioDeTeste();
    std::function<void(TQuery&)> digita;

    void NovoRegistro(TQuery& itens) override;
    void AlteraRegistro(TQuery& itens) override;
    void ExcluiRegistro(TQuery& itens, bool pergunta, int& retorno) override;
    bool Visivel() const override { return true; }
    void FocaEditAposMensagem() override { ++focos; }
    void Foca(pedidos::CampoDoItem) override { ++focos; }
    double MediaQuantidade() const override { return mediaQuantidade; }
    double MediaPeso() const override { return mediaPeso; }
    double xPeso() const override { return pesoMedio; }
    double Quantidade() const override { return quantidadeAberta; }
    int vVisualizaCriterioFat() const override { return 0; }
    QString vUnidadeMedida() const override { return QStringLiteral("KG"); }
    QString TextoMedia() const override { return media; }
    void SetTextoMedia(const QString& texto) override { media = texto; }
    void validaTabelaPrecoItem() override { }
    void VerificaExpedicao() override { }
    bool ValidaPermissaoUsuario(double) override { return true; }
    bool EstoqueVazio() const override { return estoqueVazio; }
    double DisponivelCaixa() const override { return disponivelCaixa; }
    double DisponivelPeso() const override { return disponivelPeso; }

    double mediaQuantidade = 0, mediaPeso = 0, pesoMedio = 0, quantidadeAberta = 0;
    QString media = QStringLiteral("8");
    bool estoqueVazio = true;
    double disponivelCaixa = 0, disponivelPeso = 0;
    int focos = 0;
};

class PedidoAberto {
public:
    // The demo order `pedido` (100101: open, agent 40001, table 1201, two items) in edit in the detail form.
    explicit PedidoAberto(double pedido = 100101);
    ~PedidoAberto();

    SessaoDePedidos sessao;
    std::unique_ptr<TF_DigitacaoPedido> lista;
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe;
    pedidos::ItensDoPedido& itens() { return *detalhe->Itens; }
    TQuery& cabecalho() { return lista->MainTable; }
    TQuery& item() { return itens().Q_Item_Pedido; }
    double pedido;

    // The form's sides as this order answers them (the limits, the credit refresh, alterarPedido).
    LadosDeTeste::Chamadas* chamadas = nullptr;
    bool acimaDoCredito = false, acimaDoPedido = false, acimaDoDia = false;
    int atualizacoesDeCredito = 0;

    // Saves a new item typed as given through the item form; false when the save was refused.
    bool novoItem(const ItemDigitado& digitado, FormularioDeTeste* formulario = nullptr);
    // The item form's save pressed again on the row it holds.
    bool gravaDeNovo(FormularioDeTeste& formulario);
    // Changes the item at `linha` (0 based) the same way.
    bool alteraItem(int linha, const std::function<void(TQuery&)>& digita, FormularioDeTeste* formulario = nullptr);
    void digita(TQuery& item, const ItemDigitado& d);
    double totalDoCabecalho() { return cabecalho().FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(); }
    QVariant banco(const QString& consulta) { return sessao.valor(consulta); }
};

} // namespace karvo::test
