#pragma once
// The loading-list dialog: orders of the order list's company and period go on a list, come off it, move
// up and down its load order, and the list goes to dispatch. A list needs one of its own for an agent who
// is also the customer ("Marchant").

#include "loading/lists/dialogo_romaneio.h"

namespace karvo {

class TF_AdicionaPedidoRomaneio : public TDialogoRomaneio {
public:
    explicit TF_AdicionaPedidoRomaneio(ContextoRomaneio& lista, QWidget* owner = nullptr);
    ~TF_AdicionaPedidoRomaneio() override;

    void FormCreate();
    void FormClose(bool& podeFechar);
    void Q_PedidosBeforeOpen();
    void chkMeusPedidosClick();
    void b_Sair22Click() { Close(); }

    void b_AdicionaClick() override;
    void b_Adiciona_TodosClick() override;
    void b_RemoveClick() override;
    void b_Remove_TodosClick() override;
    void b_EnviarClick() override;

    // Includes the first `count` keys in the list `romaneio` (the key list is not used here).
    void IncluiPedidosRomaneio(
        int count, const std::vector<double>& pedidos, const QString& clausula, const QString& romaneio);

protected:
    TDateTime periodoInicio() const override { return lista_.data; }
    TDateTime periodoFim() const override { return lista_.dataFinal; }

private:
    // Takes the batch into sequencialPedidosIncluir and clausula_in; on a list taken from the chooser each
    // order is to get the next position after the list's highest.
    void montaLote(const std::vector<double>& lote);
    // Without a list: two Marchant orders alone are refused, Marchant orders among others stay out.
    void regraMarchantSemRomaneio(const Escolha& e);
    // On an open list: none if it holds a Marchant order already; chosen Marchant orders stay out.
    void regraMarchantRomaneioAberto(const Escolha& e);
    void recusaComItensExpedidos();
    void concluiInclusao();
    // The place each order of the batch takes on the list, written by the inclusion update itself.
    std::map<qint64, int> posicoesDoLote_;
};

extern TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio;

} // namespace karvo
