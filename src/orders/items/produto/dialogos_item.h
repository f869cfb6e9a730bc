#pragma once
// The item form's dialogs: a shipping criterion, the two reservation selections (on one base) and the
// export links (exportacao_dialogo.h).

#include "shell/detailgrid.h"

#include <memory>

namespace karvo {

class TDBGrid;
class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public TF_DetailGrid5 {
public:
    explicit TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TF_DigitacaoPedidoDetalheProduto& item);

    TPanel* pnlData;
    TDateEdit* edtDataInicial;
    TDateEdit* edtDataFinal;
    TPanel* pnlNumeroLote;
    TDBEdit* DBEdit1;
    TDBEdit* DBEdit4;

    void FormShow();
    void B_GravaClick();

private:
    TF_DigitacaoPedidoDetalheProduto& item_;
};

// A selection of boxes or pallets of the item's product to reserve: the available stock in a query whose
// selections stay in memory, a search, select and clear all, and "&Reservar".
class TSelecaoDeReserva : public TF_DetailGrid5 {
public:
    TSelecaoDeReserva(TF_DigitacaoPedidoDetalheProduto& item, const QString& name, const QString& caption,
        const QString& sql, const QString& pesquisa, const QString& campoPesquisa);
    ~TSelecaoDeReserva() override;

    TQuery Q_Selecao{QStringLiteral("Q_Selecao")};
    TUpdateSQL Upd_Selecao{QStringLiteral("Upd_Selecao")};
    QString SQL_Original;
    TDBGrid* DBGrid1;
    TButton* b_SelecionarTodos;
    TButton* b_DesmarcarTodos;
    TEdit* Word_Search;
    TButton* B_Pesquisa;

    // Opens the available stock of the item's product.
    void Abre();
    void B_PesquisaClick();
    void MarcaTodos(int marca);
    // Writes the selected rows as reservations.
    virtual void Reserva() = 0;

protected:
    TF_DigitacaoPedidoDetalheProduto& item_;

private:
    QString campoPesquisa_;
    QString chave_;
};

class TF_DigitacaoPedidoDetalheReservaCaixa : public TSelecaoDeReserva {
public:
    explicit TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto& item);
    void Reserva() override;
};

class TF_DigitacaoPedidoDetalheReservaPallet : public TSelecaoDeReserva {
public:
    explicit TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto& item);
    void Reserva() override;
};

} // namespace karvo
