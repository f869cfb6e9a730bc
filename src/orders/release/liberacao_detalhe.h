#pragma once
// "Detalhes da Liberação de Preço": one release of the release list's dataset. From the list the user types or
// searches agent, customer, table, condition, product and date, and the form proposes the customer's table and
// condition, fetches the table price, shows the commercial agreement and warns about the release ranges.
// Opened from an order item it takes the release from the item and leaves the user only the released price and
// the forced-sale box.

#include "platform/data/query.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/values/datetime.h"
#include "shell/detailgrid.h"

#include <vector>

namespace karvo {

class TF_LiberacaoPreco;

// An order item handed over to the release detail (entity codes in CODIGO_CLIENTE and CODIGO_REPRESENTANTE).
struct TLiberacaoTelaPedido {
    double CODIGO_CLIENTE = 0;
    double CODIGO_EMPRESA = 0;
    double CODIGO_REPRESENTANTE = 0;
    double SEQUENCIAL_TABELA_PRECO = 0;
    QString NUMERO_TABELA;
    double CODIGO_PRODUTO = 0;
    double PRECO_ANTERIOR = 0;
    double PRECO_LIBERADO = 0;
    TDateTime DATA;
    double COMISSAO = 0;
    double ALTERA_COMISSAO = 0;
    double PRECO_CUSTO_ANTERIOR = 0;
    double PRECO_CUSTO_LIBERADO = 0;
    double ALTERA_PRECO_CUSTO = 0;
    double VENDA_LIBERADA = 0;
    double LIBERADO_PRECO_FORA_ALCADA = 0;
    double PESO_MINIMO_LIBERACAO = 0;
    double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
    QString CODIGO_CONDICAO_PAGAMENTO;
    double SEQUENCIAL_ITEM_PEDIDO = 0;
};

// The detail's caption; nothing of its own.
class TCF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
public:
    TCF_LiberacaoPrecoDetalhe(QWidget* owner, const QString& name);
};

class TF_LiberacaoPrecoDetalhe : public TCF_LiberacaoPrecoDetalhe {
public:
    explicit TF_LiberacaoPrecoDetalhe(TF_LiberacaoPreco& lista);
    ~TF_LiberacaoPrecoDetalhe() override;

    TPanel* Panel1;
    TDBEdit* DBEdit3;
    TSpeedButton* SpeedButton2;
    TDBText* DBText3;
    TDBEdit* DBEdit1;
    TSpeedButton* SpeedButton8;
    TDBText* DBText1;
    TDBEdit* DBEdit5;
    TSpeedButton* SpeedButton3;
    TDBText* DBText5;
    TDBEdit* DBEdit6;
    TSpeedButton* SpeedButton4;
    TDBText* DBText6;
    TDBEdit* DBEdit2;
    TSpeedButton* SpeedButton1;
    TDBText* DBText2;
    TDBDateEdit* DBDateEdit1;
    TDBCheckBox* ckhLiberarRede;
    TGroupBox* gbAcordoComercial;
    TLabel* dblblDescontoFixo;
    TCheckBox* chkDescontoAcrescido;
    TLabel* lblValorTabela;
    TLabel* lblVlrValorTabela;
    TPanel* Panel2;
    TDBEdit* DBEdit9;
    TPanel* Panel3;
    TDBText* DBText4;
    TLabel* lblPrecoLiberado;
    TDBEdit* DBEdit4;
    TDBEdit* DBEdit7;
    TDBCheckBox* cxDBCheckBox2; // "Altera Comissão"
    TDBText* DBText8;
    TDBEdit* DBEdit8;
    TDBCheckBox* cxDBCheckBox1; // "Altera Preço Custo"
    TDBCheckBox* DBChk_VendaLiberada;
    TDBText* DBText7;

    TQuery Q_Entidade{QStringLiteral("Q_Entidade")};
    TQuery qryAcordoComercial{QStringLiteral("qryAcordoComercial")};
    TDataSource dsAcordoComercial{&qryAcordoComercial};

    // One element while an order item is being released, empty otherwise.
    std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;
    bool Ativo = false;

    void FormShow();
    void FormClose(TCloseAction& action);
    void DBEdit3Exit();
    void DBEdit1Exit();
    void DBEdit5Exit();
    void DBEdit6Exit();
    void DBEdit2Exit();
    void DataExit();
    void DBEdit9Exit();
    void DBEdit4Exit();
    void AlteraComissaoClick();
    void cxDBCheckBox1Click();

    void AtualizaPreco();
    void SugereTabelaCondicao();
    void SugereTabelaPreco();
    void SugereCondicaoPagamento();
    void HabilitaCondicaoTabela(bool habilitar);
    void ConfiguraVariacaoUnidade(bool variacao);
    void AtualizaAcordoComercial();
    void ExibeValorTabela(double acrescido, double desconto, double preco);
    void CarregaLiberacaoTelaPedido();

    // Whether the payment condition is editable for the chosen table: for the form that opens this one.
    bool CondicaoAtiva() const { return condicaoAtiva_; }

private:
    void montaTela();
    void ligaPesquisas();
    TField& campo(const char16_t* nome) const;
    bool editando() const;
    void poeEmEdicao();
    void travaEdit(TDBEdit* edit, bool ligado);
    void saidaEntidade(bool cliente);

    TF_LiberacaoPreco& lista_;
    bool condicaoAtiva_ = true;
    bool variacao_ = false;
};

} // namespace karvo
