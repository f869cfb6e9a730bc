#pragma once
// What the header's dataset events read and move on the order detail form while it edits the header. The
// detail form implements it and hands it to the list for as long as it is open; with no detail form open
// the list uses EditorAusente, which shows nothing and asks nothing.

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace karvo::pedidos {

// Fields of the detail form that a refusal puts the focus on.
enum class CampoDoCabecalho {
    Categoria,       // the category edit, when it can take the focus
    EquipeVenda,     // the sales-team edit (errors ignored)
    Agente,          // the agent edit, else its page
    Especie,         // the payment-species edit, enabled and painted white first
    PortoExportacao, // the export tab's port edit, its page shown first
    NotaDevolucao,   // the return-note edit, when it can take the focus
    DataEntrega,     // the "Data Entrega" box ticked, then its date edit when it can take the focus
};

class EditorDoCabecalho {
public:
    virtual ~EditorDoCabecalho() = default;

    // Panels and tabs that say whether a field applies to the order's category.
    virtual bool NumeroReservadoVisivel() const = 0;
    virtual bool NotaDevolucaoVisivel() const = 0;
    virtual bool AbaExportacaoVisivel() const = 0;
    virtual bool TabelaPrecoHabilitada() const = 0;
    virtual bool DataEntregaMarcada() const = 0;
    // The delivery place chosen in its combo; null when the combo has no key.
    virtual QVariant LocalEntregaEscolhido() const = 0;
    // Maximum discounts of the discounts tab, 0 for no maximum.
    virtual double PromocionalAte() const = 0;
    virtual double EspecialAte() const = 0;
    virtual double FinanceiroAte() const = 0;
    // How many species of the customer's own the condition permits (0: the agent's species apply).
    virtual int EspeciePagamentoCliente() const = 0;
    virtual bool ModificaItem() const = 0;
    virtual bool GravandoPedido() const = 0;
    virtual bool TemItens() const = 0;

    virtual bool UltrapassouLimiteCredito(double valor, bool mostraMensagem) = 0;
    virtual bool UltrapassouLimitePedido(double valor) = 0;
    virtual bool AtivaConsultaSEFAZ(double sequencialCategoriaPedido) = 0;

    // Cancels the detail's edit and closes it.
    virtual void Cancela() = 0;
    virtual void Foca(CampoDoCabecalho campo) = 0;
    virtual void SetCategoriaOK(bool ok) = 0;
    // The buyer's registry situation as text, and whether the order may be released by hand.
    virtual void MostraSituacaoSefaz(const QString& texto, bool habilitaLiberacao) = 0;
    // The remittance customer's registry panel; `visivel` false also when no remittance customer applies.
    virtual void MostraSituacaoRemessa(bool visivel) = 0;
    // A new header row: the agent may be typed.
    virtual void HabilitaAgente() = 0;
    // A saved order keeps its price table.
    virtual void TravaTabelaPreco() = 0;
    // After a save without a delivery date box ticked: the agent edit, else the team edit, else their panel.
    virtual void FocaAposGravar() = 0;
};

// No detail form: nothing applies, nothing is over a limit, nothing is shown.
class EditorAusente final : public EditorDoCabecalho {
public:
    bool NumeroReservadoVisivel() const override { return false; }
    bool NotaDevolucaoVisivel() const override { return false; }
    bool AbaExportacaoVisivel() const override { return false; }
    bool TabelaPrecoHabilitada() const override { return false; }
    bool DataEntregaMarcada() const override { return false; }
    QVariant LocalEntregaEscolhido() const override { return {}; }
    double PromocionalAte() const override { return 0; }
    double EspecialAte() const override { return 0; }
    double FinanceiroAte() const override { return 0; }
    int EspeciePagamentoCliente() const override { return 0; }
    bool ModificaItem() const override { return false; }
    bool GravandoPedido() const override { return false; }
    bool TemItens() const override { return false; }
    bool UltrapassouLimiteCredito(double, bool) override { return false; }
    bool UltrapassouLimitePedido(double) override { return false; }
    bool AtivaConsultaSEFAZ(double) override { return false; }
    void Cancela() override { }
    void Foca(CampoDoCabecalho) override { }
    void SetCategoriaOK(bool) override { }
    void MostraSituacaoSefaz(const QString&, bool) override { }
    void MostraSituacaoRemessa(bool) override { }
    void HabilitaAgente() override { }
    void TravaTabelaPreco() override { }
    void FocaAposGravar() override { }
};

} // namespace karvo::pedidos
