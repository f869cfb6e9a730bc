#pragma once
// The customer side of the order detail form: the customer, agent and team, category, price table,
// payment condition and species fields, and the export and remittance tabs' fields. It holds their exit
// handlers, searches (button and F3), checks and defaults; the rules themselves are the widget-free ones
// of orders/header/regras_cabecalho.h. Constructed with the form, it wires its handlers to the form's
// widgets and answers the form's calls of this side.

#include "orders/detail/lados.h"
#include "orders/header/regras_cabecalho.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace karvo {
class TF_DigitacaoPedidoDetalhe;
class TField;
class TControl;
} // namespace karvo

namespace karvo::pedidos {

class ClienteDoPedido : public LadoCliente {
public:
    explicit ClienteDoPedido(TF_DigitacaoPedidoDetalhe& form);
    // Takes its handlers off the form's widgets, which outlive it.
    ~ClienteDoPedido() override;
    ClienteDoPedido(const ClienteDoPedido&) = delete;
    ClienteDoPedido& operator=(const ClienteDoPedido&) = delete;

    // Customer.
    void B_ClienteClick();
    void DBEdit4Exit() override;
    void DBEdit4KeyDown(int& key);
    // The first item opens by itself on a complete new header (the customer's exit also asks the section).
    void PrimeiroItemAutomatico(bool exigeSecao = false);

    // Category, price table, payment condition and species.
    void B_CategoriaClick();
    void DBEdit3Exit();
    void B_TabelaPrecoClick();
    void DBEdit5Exit();
    void B_CondicaoPagamentoClick();
    void DBEdit6Exit();
    void B_EspeciePagamentoClick();
    void DBEdit11Exit();
    // The condition may change only while no item is stored.
    void HabilitaCondicaoPagamento() override;

    // Agent and team.
    void b_representanteClick();
    void DBEdit1Exit() override;
    void b_EquipeVendaClick();
    void dbEquipeVendaExit() override;
    QString EquipeVendaRepresentante(double codigoRepresentante) override;

    // Export, remittance, returns note and reserved numbering.
    void AtualizaAbasCategoria() override;
    void AtualizaNumeracaoReservada() override;
    void b_portoClick();
    void DBEdit14Exit();
    void SpeedButton4Click();
    void DBEdit15Exit();
    void b_nota_devClick();
    void DBNotaDevolucaoExit();

private:
    TF_DigitacaoPedidoDetalhe& f_;

    void ligaEventos();
    void desligaEventos();
    TField& campo(const char* nome) const;
    bool emEdicao() const;
    bool alterado() const;
    bool modoRegiao() const;
    regras::FiltroCategoria filtroCategoria() const;
    regras::EscopoTabela escopoTabela() const;
    double empresaDaLista() const;
    regras::Completude completude() const;

    // A refusal: the message box of its kind, the focus on the field (when it can take it), the silent abort.
    [[noreturn]] void recusa(int tipo, const QString& texto, TControl* foco = nullptr);
    static void trava(TControl& edit, TControl& botao, bool travado);

    // Steps of the customer's exit.
    void exigeClienteDoAgente();
    void carregaCliente();
    void defineRegiao(bool mantem);
    void propoeCategoria();
    void propoeTabela();
    void tomaTabela(const regras::Tabela& t);
    void propoeCondicao();
    void propoeEspecieDoCliente();
    void propoeEspeciePermitida();
    void exigeCep();
    void mostraPagamentoCartao();
    void focaPendencia(regras::Pendencia p);
    void chaveNegociada(const QString& tipoQtdeNegociada, int variacaoUnidadeVendida);
};

} // namespace karvo::pedidos
