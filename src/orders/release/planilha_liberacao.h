#pragma once
// "Planilha de Liberação": releases prices of many products of one customer, agent, table and condition at once,
// for a window of days. The grid lists the default products first, each with its release or its table price,
// then the other products released for the same keys; every row saved is written and committed at once.
// "Produtos Padrão" keeps the default products.

#include "platform/data/query.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dbgrid.h"
#include "platform/grid/grid.h"
#include "shell/bases.h"
#include "shell/numedit.h"

namespace karvo {

class TF_LiberacaoPrecoProduto : public TF_Single_Form5 {
public:
    explicit TF_LiberacaoPrecoProduto(QWidget* owner = nullptr);
    ~TF_LiberacaoPrecoProduto() override;

    TDBLookupComboBox* dblEmpresa;
    TNumEdit* NumEdit2;
    TSpeedButton* SpeedButton8;
    TLabel* Label5;
    TNumEdit* NumEdit1;
    TSpeedButton* SpeedButton2;
    TLabel* Label2;
    TEdit* NumEdit3;
    TSpeedButton* SpeedButton3;
    TLabel* Label6;
    TEdit* NumEdit4;
    TSpeedButton* SpeedButton4;
    TLabel* Label9;
    TDateEdit* dtInicial;
    TDateEdit* dtFinal;
    TCheckBox* CheckBox1;
    TButton* b_execute;
    TPopupMenu* PopupMenu1;
    TMenuItem* Execute1;

    TGroupBox* GroupBox1;
    TGrid* cxGrid3;
    TGridView* DTVProduto;
    TGridColumn* DTVProdutoCODIGO_PRODUTO;
    TGridColumn* DTVProdutoDESCRICAO;
    TGridColumn* DTVProdutoPESO_MINIMO_LIBERACAO;
    TGridColumn* DTVProdutoPRECO_ANTERIOR;
    TGridColumn* DTVProdutoPRECO_LIBERADO;
    TGridColumn* DTVProdutoVENDA_LIBERADA;
    TGridColumn* DTVProdutoALTERA_COMISSAO;
    TGridColumn* DTVProdutoCOMISSAO;
    TButton* B_Adiciona;
    TButton* B_Exclui;
    TButton* b_produtos;
    TPopupMenu* PopupMenu2;
    TMenuItem* Incluir1;
    TMenuItem* Excluir1;
    TMenuItem* ProdutosPadrao1;
    TPanel* Panel1;
    TLabel* lblDica;

    TQuery QEmpresa{QStringLiteral("QEmpresa")};
    TDataSource DSEmpresa{&QEmpresa};
    TQuery Q_Produtos{QStringLiteral("Q_Produtos")};
    TUpdateSQL UpdQ_Produtos{QStringLiteral("UpdQ_Produtos")};
    TQuery Q_Parametros{QStringLiteral("Q_Parametros")};
    TQuery Q_PermissaoUsuario{QStringLiteral("Q_PermissaoUsuario")};
    TQuery Q_Entidade{QStringLiteral("Q_Entidade")};
    TQuery Q_Atualiza{QStringLiteral("Q_Atualiza")};

    void FormShow();
    void NumEdit2Exit();
    void NumEdit1Exit();
    void NumEdit3Exit();
    void NumEdit4Exit();
    void b_executeClick();
    void CheckBox1Click();
    void b_produtosClick();
    void B_SairClick();
    void B_AdicionaClick();
    void B_ExcluiClick();
    void Q_ProdutosBeforeOpen();
    void Q_ProdutosAfterOpen();
    void Q_ProdutosAfterScroll();
    void Q_ProdutosAfterInsert();
    void Q_ProdutosBeforePost();
    void BuscaProdutoPlanilha();
    void FormKeyDown(int& key);

    // The company of the box, whose releases are listed, looked up, written and deleted (0: "<Todas>").
    double EmpresaDaCaixa() const;
    // Posts a row being edited or inserted; its refusal passes on.
    void GravaPendente();

    double v_codigo_representante = 0;
    double v_codigo_cliente = 0;
    double v_sequencial_tabela_preco = 0;
    double v_sequencial_condicao_pagamento = 0;
    double v_codigo_empresa = 0;
    double v_variacao_unidade_vendida = 0;

private:
    void montaTela();
    void montaGrade();
    void ligaPesquisas();
    bool liberarAcordo() const;
    bool chavesEscolhidas() const;
    void pesoEditavel();
    TField& campo(const char* nome) const { return Q_Produtos.FieldByName(QString::fromLatin1(nome)); }
    QString tituloPeso_;
    std::function<void(int)> pesquisaProduto_;
};

class TF_LiberacaoPrecoProdutoPadrao : public TF_Single_Form5 {
public:
    explicit TF_LiberacaoPrecoProdutoPadrao(QWidget* owner = nullptr);
    ~TF_LiberacaoPrecoProdutoPadrao() override;

    TDBGrid* DBGrid1;
    TButton* B_Adiciona;
    TButton* B_Exclui;
    TQuery Q_ProdutosPadrao{QStringLiteral("Q_ProdutosPadrao")};

    void FormShow();
    void B_AdicionaClick();
    void B_ExcluiClick();
};

} // namespace karvo
