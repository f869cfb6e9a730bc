#pragma once
// "Liberação de Preço": the price releases of one company, and the owner of the release dataset that the
// release detail edits. The order detail form keeps one hidden for its whole life and drives it from its
// release button; shown as a screen it offers new, change and delete through the detail, a company box,
// printing and the release sheet.

#include "platform/data/query.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dbgrid.h"
#include "shell/entrygrid.h"

#include <memory>

namespace karvo {

class TF_LiberacaoPrecoDetalhe;

// The list's caption; nothing of its own.
class TCF_LiberacaoPreco : public TF_EntryGrid5 {
public:
    explicit TCF_LiberacaoPreco(QWidget* owner, const QString& name);
};

class TF_LiberacaoPreco : public TCF_LiberacaoPreco {
public:
    explicit TF_LiberacaoPreco(QWidget* owner = nullptr);
    ~TF_LiberacaoPreco() override;

    TDBGrid* DBGrid1;
    TPanel* Panel1;
    TLabel* Label1;
    TDBLookupComboBox* DBLookupComboBox1;
    TPanel* Panel2;
    TSpeedButton* SpeedButton1;

    TQuery Q_Empresa{QStringLiteral("Q_Empresa")};
    TDataSource DS_Empresa{&Q_Empresa};
    TQuery Q_Parametros{QStringLiteral("Q_Parametros")};
    TQuery Q_PermissaoUsuario{QStringLiteral("Q_PermissaoUsuario")};

    TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe = nullptr; // owned by the list

    // The company chosen in the box (0 when none).
    double EmpresaDaCaixa() const;
    // Chooses a company from code: the box shows it and the sales parameters follow it.
    void SelecionaEmpresa(double codigo);
    bool TabelaPrecoDescentralizada() const;

    void FormCreate();
    void FormShow();
    void FormDestroy();
    void B_LocalizaClick();
    void DBLookupComboBox1CloseUp();
    // New (B_Novo), change (B_Altera or the grid's double click) or delete (B_Exclui) through the detail.
    void B_NovoClick(QObject* Sender);
    void SpeedButton1Click();
    void B_PrintClick();
    void MainTableAfterOpen();
    void MainTableAfterInsert();
    void MainTableBeforePost();

private:
    void montaTela();
    void abreParametros();
};

} // namespace karvo
