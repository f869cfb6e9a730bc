#pragma once
// The order item's price release: from the order detail the user with the right opens the release that already
// covers the current item for change, or a new one filled from the order and the item. The release list the
// detail keeps hidden does the work; the items are reloaded afterwards whatever happened.

#include "orders/detail/lados.h"
#include "orders/release/liberacao_preco.h"
#include "platform/data/query.h"
#include "platform/values/datetime.h"

#include <functional>
#include <memory>

namespace karvo {
class TF_DigitacaoPedidoDetalhe;
}

namespace karvo::pedidos {

// What the button reads of the order header and its current item.
struct ItemParaLiberacao {
    bool temItens = false;
    double RESTANTE_MIX_PRODUTO = 0;
    double CODIGO_CLIENTE = 0;
    double CODIGO_REPRESENTANTE = 0;
    double CODIGO_ENTIDADE_CLIENTE = 0;
    double CODIGO_ENTIDADE_REPRESENTANTE = 0;
    double SEQUENCIAL_TABELA_PRECO = 0;
    QString NUMERO_TABELA;
    double CODIGO_EMPRESA = 0;
    TDateTime DATA_EMISSAO;
    QVariant QUANTIDADE_PREVISTA; // may be null
    QString TIPO_QTDE_NEGOCIADA;
    double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
    QString CODIGO_CONDICAO_PAGAMENTO;
    double SEQUENCIAL_PRODUTO = 0;
    double CODIGO_PRODUTO = 0;
    double VALOR_UNITARIO = 0;
    double QUANTIDADE_ITEM_FATOR = 0;
    double SEQUENCIAL_ITEM_PEDIDO = 0;
};

inline const QString kRestanteMixPendente
    = QStringLiteral("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero");

// The whole action on a release list; `Q_LiberacaoPreco` is the detail form's lookup of an existing release and
// `reabreItens` reopens the order's items.
void LiberaPrecoDoItem(TF_LiberacaoPreco& lista, TQuery& Q_LiberacaoPreco, const ItemParaLiberacao& item,
    const std::function<void()>& reabreItens);

// Gives the lookup its select.
void PreparaConsultaLiberacao(TQuery& Q_LiberacaoPreco);

// The release side of the order detail form: the lookup and the button's click (btnLiberarPrecoVendaClick),
// on the release list that the form keeps hidden for its whole life.
class LiberacaoDoPedido : public LadoLiberacao {
public:
    explicit LiberacaoDoPedido(TF_DigitacaoPedidoDetalhe& form);
    ~LiberacaoDoPedido() override;
    LiberacaoDoPedido(const LiberacaoDoPedido&) = delete;
    LiberacaoDoPedido& operator=(const LiberacaoDoPedido&) = delete;

    TQuery Q_LiberacaoPreco{QStringLiteral("Q_LiberacaoPreco")};

    // The header and the current item as the button reads them.
    ItemParaLiberacao ItemAtual() const;
    void btnLiberarPrecoVendaClick() override;
    Dono<TF_LiberacaoPreco> CriaLiberacaoPreco(QWidget* dono) override;

private:
    TF_DigitacaoPedidoDetalhe& form_;
};

} // namespace karvo::pedidos
