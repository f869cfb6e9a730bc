// The scenes that several files of operations share: a clerk's session on the demo plant, and an open
// order in the detail form; and how their rows are read.
#pragma once

#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento.h"
#include "orders/items/itens_pedido.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "platform/forms/controls.h"
#include "shell/banco.h"
#include "tests/failures/laco.h"
#include "tests/orders/itens/pedido_aberto.h"
#include "tests/support/aplicacao.h"

namespace karvo::test {

// A column's value as a snapshot shows it: the stamps of when a row was made, changed, moved, cancelled, cut or
// discarded only say that they are today's (a retry runs seconds later than the undisturbed run).
inline const QString kValor = QStringLiteral(
    "case when c.value is null then '-' when c.key in ('data_criacao', 'data_alteracao', 'data_cancelamento', "
    "'data_destino', 'data_inclusao_romaneio', 'data', 'data_corte', 'data_descarte', 'data_ult_alteracao', "
    "'data_pedido', 'criacao', 'data_situacao') and c.value >= to_char(current_date, 'YYYY-MM-DD') "
    "then 'hoje' else c.value end");

// The order's row and its items, a column a line; the items without their keys (a sequence gives them, and
// a failed try uses one up).
inline QString PedidoEItens(BancoDeTeste& banco, double pedido)
{
    const QString p = QString::number(pedido, 'f', 0);
    return LinhasPg(banco,
        QStringLiteral("select 'pedido ' || c.key || '=' || %2 from karvo_ven.pedido p, "
                       "jsonb_each_text(to_jsonb(p)) c where p.sequencial_pedido = %1 "
                       "union all "
                       "select 'item ' || i.sequencial_produto || ' ' || i.quantidade || ' ' || c.key || '=' || "
                       "%2 from karvo_ven.item_pedido i, jsonb_each_text(to_jsonb(i) - "
                       "'sequencial_item_pedido') c where i.sequencial_pedido = %1 order by 1")
            .arg(p, kValor));
}

// A clerk's session on the demo plant.
class NaSessao : public Cena {
public:
    Aplicacao app;
    virtual SessaoDePedidos& sessao() = 0;
    QSqlDatabase conexao() override { return sessao().conexao; }
    TDatabase& db() override { return sessao().db; }
    QString usuario() override { return sessao().usuario(); }
    BancoDeTeste& banco() override { return sessao().banco; }
    QStringList mensagens() override { return sessao().mensagens; }
};

// An open order in the detail form, as the list hands it over, with the items on a stand-in item form.
class NoDetalhe : public NaSessao {
public:
    explicit NoDetalhe(double pedido = 100101)
        : p(pedido)
    {
        p.detalhe->CheckBox1->SetCheckedSilent(true);
        p.detalhe->tabRemessaContaOrdem->SetVisible(false);
        p.detalhe->Itens->gbAdicionaItensBO->SetVisible(false);
        p.detalhe->Fechamento->AtualizaBotaoFechar();
        p.itens().CriaFormularioItem = [this](TF_DigitacaoPedidoDetalhe&) {
            auto f = std::make_unique<FormularioDeTeste>();
            f->digita = [this](TQuery& item) { p.digita(item, ItemDigitado{}); };
            return std::unique_ptr<pedidos::FormularioDoItem>(std::move(f));
        };
        p.itens().Q_Item_PedidoAfterScroll();
    }
    PedidoAberto p;
    SessaoDePedidos& sessao() override { return p.sessao; }
    QString linhas() override { return PedidoEItens(p.sessao.banco, p.pedido); }
    TField& campo(const char* nome) { return p.cabecalho().FieldByName(QString::fromLatin1(nome)); }
    // The close button and the cached closed mark say what the stored row says.
    void confereFechado(const std::string& onde)
    {
        const QString gravado = LinhasPg(p.sessao.banco,
            QStringLiteral("select fechado from karvo_ven.pedido where sequencial_pedido = %1")
                .arg(p.pedido, 0, 'f', 0));
        EXPECT_EQ(campo("FECHADO").AsString().toStdString(), gravado.toStdString()) << onde;
        EXPECT_EQ(
            p.detalhe->B_FecharPedido->Caption().toStdString(), gravado == QLatin1String("1") ? "&Reabrir" : "&Fechar")
            << onde;
    }
};

// The list finds `pedido` among the orders issued from yesterday to `diasAdiante` days ahead and hands it to
// the detail form with the form's own sides, in edit, as the clerk opens it.
inline void AbreNoDetalhe(std::unique_ptr<TF_DigitacaoPedido>& lista,
    std::unique_ptr<TF_DigitacaoPedidoDetalhe>& detalhe, int pedido, int diasAdiante)
{
    lista = std::make_unique<TF_DigitacaoPedido>();
    lista->FormCreate();
    lista->Dados.Mostra();
    lista->Dados.origem = QStringLiteral("CA");
    detalhe = std::make_unique<TF_DigitacaoPedidoDetalhe>(*lista);
    detalhe->MainTable = &lista->MainTable;
    TQuery& m = lista->MainTable;
    m.SQL().Assign(lista->Dados.MainTableOriginal);
    pedidos::CriteriosPesquisa c;
    c.codigoEmpresa = 1;
    c.periodo = pedidos::kPersonalizado;
    c.data = DateOf(DataHoraServidor()) - 1;
    c.dataFinal = DateOf(DataHoraServidor()) + diasAdiante;
    pedidos::AplicaPesquisa(m, pedidos::MontaPesquisa(c, DateOf(DataHoraServidor())));
    m.Open();
    if (!m.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido))
        throw Exception(QStringLiteral("the order %1 is not on the list").arg(pedido));
    m.Edit();
    detalhe->Lados.Itens().AbreItens();
    detalhe->CheckBox1->SetCheckedSilent(true);
    detalhe->tabRemessaContaOrdem->SetVisible(false);
    detalhe->Itens->gbAdicionaItensBO->SetVisible(false);
    detalhe->Fechamento->AtualizaBotaoFechar();
}

// The enabling of the form's controls by the order's state swallows its own failures: the controls stay as
// far as they were set.
inline const QStringList kHabilitacaoPorEstado{QStringLiteral("COUNT(*) QTDE FROM KARVO_MAT.NOTA_SAIDA NS"),
    QStringLiteral("COUNT(DISTINCT E.ID_ESPECIE_COBRANCA) QTDE"),
    QStringLiteral("COUNT(*) QTDE FROM KARVO_PCP.ORDEM_TRANSFERENCIA"),
    QStringLiteral("COUNT(*) QTDE FROM KARVO_NFE.NOTA_FISCAL"),
    QStringLiteral("COUNT(*) QUANTIDADE FROM KARVO_VEN.ITEM_PEDIDO")};

} // namespace karvo::test
