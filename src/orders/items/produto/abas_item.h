#pragma once
// The owners of the item form's tabs. Each knows its own controls through the form and the item dataset;
// rules come from regras_item.h.

#include "orders/items/produto/formulario_item.h"

namespace karvo::pedidos::item {

// Reads and writes fields of the current item.
inline TField& Campo(TF_DigitacaoPedidoDetalheProduto& f, const char* nome)
{
    return f.Item().FieldByName(QString::fromLatin1(nome));
}
inline TField& CampoCabecalho(TF_DigitacaoPedidoDetalheProduto& f, const char* nome)
{
    return f.Cabecalho().FieldByName(QString::fromLatin1(nome));
}

// "Geral": product and stock, commission, quantity and weights, price table, price and FIFO campaign.
class AbaGeral {
public:
    explicit AbaGeral(TF_DigitacaoPedidoDetalheProduto& form);

    // Product.
    void Codigo_ProdutoEnter();
    void Codigo_ProdutoExit();
    void B_ProdutoClick();
    void Estoque_Vendas(const QString& codigoProduto);
    void AtualizaDisponibilidade();
    void btnAtualizaEstoqueClick();
    void SpeedButton1Click();

    // Commission.
    void PassoComissao();
    void MostraComissao();
    bool ValidaPermissaoUsuario(double valor);
    void DBEdit1Exit();

    // Quantity, measure and totals.
    void CalculaMedia();
    void Valor_Total();
    void VerificaExpedicao();
    void DBEdit2Enter();
    void DBEdit2Exit();
    void dbRgTipoUnidadeMedidaClick();
    void dbRgTipoUnidadeMedidaExit();
    void rgModoEmbarqueClick();
    void DBEdit3Exit();
    void DBEdit5Exit();
    void DBEdit5KeyDown(int& key, Qt::KeyboardModifiers shift);

    // Price table, price and campaign.
    void MontaTabelasDePreco();
    void cmbTabelaPrecoCloseUp();
    void cmbTabelaPrecoExit();
    bool validaTabelaPrecoItem();
    bool PermiteAlterarPreco(double sequencialTabelaPreco);
    double BuscaPrecoTabela(const QString& codigoProduto);
    bool CampanhaVigente(const QString& codigoProduto);
    void B_CampanhaClick();
    void edtI_CamanhaFIFOExit();
    void PrecoPelaQuantidade();

private:
    TF_DigitacaoPedidoDetalheProduto& f;
    void verificaCampanhas();
};

// "Critério Expedição": criteria, sales order, slaughter destination.
class AbaCriterioExpedicao {
public:
    explicit AbaCriterioExpedicao(TF_DigitacaoPedidoDetalheProduto& form);
    void AtualizaCriterios();
    void AjustaCriterioFifo();
    void AjustaColunasCriterio();
    void b_adicionaClick();
    void b_alteraClick();
    void B_ExcluiClick();
    void Q_CriterioExpedicaoAfterInsert();
    void Q_CriterioExpedicaoBeforePost();
    void b_OrdemVendaClick();
    void DBEdit9Exit();
    void DBCheckBox2Click();
    void btnDestinoAbateClick();
    void dbedtDestinoAbateExit();
    // The dialog's dates while a criterion is saved.
    QVariant dataInicial, dataFinal;

private:
    TF_DigitacaoPedidoDetalheProduto& f;
};

// The reservations group of "Critério Expedição".
class ReservasDoItem {
public:
    explicit ReservasDoItem(TF_DigitacaoPedidoDetalheProduto& form);
    void AtualizaDadosReserva();
    double TotalReserva() const;
    void btnReservaCaixaClick();
    void btnReservaPalletClick();
    void btnExcluiReservaCaixaClick();
    void btnExcluiReservaPalletClick();

private:
    TF_DigitacaoPedidoDetalheProduto& f;
};

// "Critério Faturamento".
class AbaFaturamento {
public:
    explicit AbaFaturamento(TF_DigitacaoPedidoDetalheProduto& form);
    void b_DescFaturamentoClick();
    void DBEdit4Exit();
    void btnUnidadeClick();
    void DBEdit6Exit();
    void CalculaValorFaturamento();

private:
    TF_DigitacaoPedidoDetalheProduto& f;
    QString produtoDaUnidade();
};

// "Exportação".
class AbaExportacao {
public:
    explicit AbaExportacao(TF_DigitacaoPedidoDetalheProduto& form);
    void ConfiguraExportacao();
    void validaQuantidadeExpIndireta();
    void btnincluiNEEXPClick();
    void btnAlteraItemExpClick();
    void btnexcluiItemExpClick();
    void Q_ItemPedidoExportacaoAfterInsert();
    void Q_ItemPedidoExportacaoBeforePost();
    void PageControl1Change();
    bool AbaEGrupoVisiveis() const;

private:
    TF_DigitacaoPedidoDetalheProduto& f;
    double pesoMedio();
};

} // namespace karvo::pedidos::item
