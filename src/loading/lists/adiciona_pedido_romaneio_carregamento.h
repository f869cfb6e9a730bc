#pragma once
// The load-order dialog of companies that load by a given order: the orders added in one action share one
// load position, an order's category must carry the list's cost object, the registry check always runs,
// and the dialog cannot be left while a list is open.

#include "loading/lists/dialogo_romaneio.h"

namespace karvo {

class TF_AdicionaPedidoRomaneioCarregamento : public TDialogoRomaneio {
public:
    explicit TF_AdicionaPedidoRomaneioCarregamento(ContextoRomaneio& lista, QWidget* owner = nullptr);
    ~TF_AdicionaPedidoRomaneioCarregamento() override;

    void FormCreate();
    void FormClose(bool& podeFechar);
    void b_SairssClick() { Close(); }

    void b_AdicionaClick() override;
    void b_Adiciona_TodosClick() override;
    void b_RemoveClick() override;
    void b_Remove_TodosClick() override;
    void b_EnviarClick() override;

    // Refuses the whole batch when one of its orders has a category with another cost object.
    void ValidaObjetoCustoRomaneio(const std::vector<double>& pedidos, int romaneio);
    // Every included order gets `posicao`.
    void IncluiPedidosRomaneio(
        int count, int posicao, const std::vector<double>& pedidos, const QString& clausula, const QString& romaneio);

protected:
    TDateTime periodoInicio() const override { return lista_.dataEdit; }
    TDateTime periodoFim() const override { return lista_.dataFinalEdit; }

private:
    void adiciona(const std::vector<int>& linhas);
    // The rows on the list now open; `novo`: the add made it.
    void incluiNoRomaneio(const std::vector<int>& linhas, bool novo);
    void retira(const std::vector<int>& linhas);
};

extern TF_AdicionaPedidoRomaneioCarregamento* F_AdicionaPedidoRomaneioCarregamento;

} // namespace karvo
