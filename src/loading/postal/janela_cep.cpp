/*
 * Searches addresses in the postal-code service and gives back the code of the row the user picks.
 * B_LocalizaClick fetches the matches and hands them to CDS, an in-memory dataset that rebuilds
 * its rows each time it is reopened; the grid shows them through DS. The menu entries and the
 * grid's double click press the toolbar buttons rather than act themselves, so an action has one
 * path however it is started. OK and Cancel just set the modal result; the chosen code is read
 * separately, through CepEscolhido.
 */
#include "loading/postal/janela_cep.h"

#include "platform/forms/guard.h"
#include "platform/forms/layout.h"
#include "platform/grid/dataset_source.h"

#include <limits>

namespace karvo {

TSpinEdit::TSpinEdit(QWidget* parent, const QString& name)
    : TWidget<QSpinBox>(parent, name)
{
    // A QSpinBox starts with the range 0 to 99 and clamps to it, so without this a limit of 500
    // would become 99.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

TEnderecosCep::TEnderecosCep()
    : TDataSet(QStringLiteral("CDS"))
{
}

// Swaps the rows by closing, replacing the vector and opening again. The vector must be in place
// before Open, because AbreCursor builds the rows from it. An empty vector leaves an open dataset
// with its columns and no rows.
void TEnderecosCep::Recria(const CepStructArray& enderecos)
{
    Close();
    enderecos_ = enderecos;
    Open();
}

void TEnderecosCep::AbreCursor()
{
    // The grid columns and CepEscolhido find their fields by these names, and the row indexes
    // below follow this order; a change here has to be made in those places too.
    DefineColunas({{QStringLiteral("Cep"), TFieldType::ftString, 20},
        {QStringLiteral("Endereco"), TFieldType::ftString, 100}, {QStringLiteral("Bairro"), TFieldType::ftString, 100},
        {QStringLiteral("Municipio"), TFieldType::ftString, 100}, {QStringLiteral("Uf"), TFieldType::ftString, 20}});
    for (const CepStruct& e : enderecos_) {
        QVariant* linha = NovaLinha();
        // The hyphen goes in here, so the grid and CepEscolhido both give "12345-678" for the
        // service's "12345678".
        linha[0] = ComHifenCep(e.cep);
        linha[1] = e.endereco;
        linha[2] = e.bairro;
        linha[3] = e.nome_munic;
        linha[4] = e.uf;
    }
}

// The widgets are created in the order the header declares them, which puts Panel1 and ToolBar1
// before the controls that take them as parent. Keep that order when adding a member.
JanelaCep::JanelaCep(TF_CEP& cep, QWidget* owner)
    : TForm(owner, QStringLiteral("F_CEP"))
    , Panel1(new TPanel(this, QStringLiteral("Panel1")))
    , Label1(new TLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Endereço")))
    , edtEnd(new TEdit(Panel1, QStringLiteral("edtEnd")))
    , Label2(new TLabel(Panel1, QStringLiteral("Label2"), QStringLiteral("Bairro")))
    , edtBairro(new TEdit(Panel1, QStringLiteral("edtBairro")))
    , Label3(new TLabel(Panel1, QStringLiteral("Label3"), QStringLiteral("Município")))
    , edtMunic(new TEdit(Panel1, QStringLiteral("edtMunic")))
    , Label4(new TLabel(Panel1, QStringLiteral("Label4"), QStringLiteral("UF")))
    , edtUf(new TEdit(Panel1, QStringLiteral("edtUf")))
    , Label5(new TLabel(Panel1, QStringLiteral("Label5"), QStringLiteral("Limitar ao máximo")))
    , spnLimite(new TSpinEdit(Panel1, QStringLiteral("spnLimite")))
    , Label6(new TLabel(this, QStringLiteral("Label6"), QStringLiteral("Resultados")))
    , ToolBar1(new TToolBar(this, QStringLiteral("ToolBar1")))
    , B_OK(new TSpeedButton(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK")))
    , B_Cancela(new TSpeedButton(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela")))
    , B_Localiza(new TSpeedButton(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar")))
    , cxGrid1(new TDBGrid(this, QStringLiteral("cxGrid1")))
    , PopupMenu1(new TPopupMenu(this, QStringLiteral("PopupMenu1")))
    , cep_(cep)
{
    SetCaption(QStringLiteral("Pesquisa CEP"));
    resize(640, 420);
    for (TEdit* e : {edtEnd, edtBairro, edtMunic, edtUf})
        e->SetCharCase(TEditCharCase::UpperCase);
    edtEnd->SetWidthChars(30);
    edtBairro->SetWidthChars(20);
    edtMunic->SetWidthChars(20);
    spnLimite->setMinimumWidth(spnLimite->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    edtUf->SetWidthChars(3);
    edtUf->SetMaxLength(2);
    // The starting limit: a search sends at most 30 as its limit argument until the user changes
    // it.
    spnLimite->SetValue(30);
    Label1->SetFocusControl(edtEnd);
    Label2->SetFocusControl(edtBairro);
    Label3->SetFocusControl(edtMunic);
    Label4->SetFocusControl(edtUf);
    Label5->SetFocusControl(spnLimite);
    B_OK->SetIcon(QStyle::SP_DialogOkButton);
    B_Cancela->SetIcon(QStyle::SP_DialogCancelButton);
    B_Localiza->SetIcon(QStyle::SP_FileDialogContentsView);
    ToolBar1->Add(B_OK);
    ToolBar1->Add(B_Cancela);
    ToolBar1->AddDivider();
    ToolBar1->Add(B_Localiza);
    ToolBar1->AddStretch();

    cxGrid1->setReadOnly(true);
    TGridView& v = *cxGrid1->view();
    v.addColumn(QStringLiteral("cxGrid1DBTableView1Cep"), QStringLiteral("Cep"), QStringLiteral("CEP"), 80);
    v.addColumn(
        QStringLiteral("cxGrid1DBTableView1Endereco"), QStringLiteral("Endereco"), QStringLiteral("Endereco"), 220);
    v.addColumn(QStringLiteral("cxGrid1DBTableView1Bairro"), QStringLiteral("Bairro"), QStringLiteral("Bairro"), 120);
    v.addColumn(
        QStringLiteral("cxGrid1DBTableView1Municipio"), QStringLiteral("Municipio"), QStringLiteral("Municipio"), 120);
    v.addColumn(QStringLiteral("cxGrid1DBTableView1Uf"), QStringLiteral("Uf"), QStringLiteral("UF"), 40);
    // The dataset is opened empty first, so its columns already exist when the grid is bound to
    // it.
    CDS.Recria({});
    DS = std::make_unique<DataSetSource>(CDS);
    v.setSource(DS.get());
    v.onDblClick = [this](int) { forms::Guard([this] { cxGrid1DBTableView1DblClick(); }); };

    // The shortcuts F3, Enter and Escape belong to these menu entries, not to the buttons.
    Pesquisar1 = PopupMenu1->Add(QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_F3),
        [this] { Pesquisar1Click(); });
    PopupMenu1->AddSeparator();
    OK1 = PopupMenu1->Add(
        QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return), [this] { OK1Click(); });
    Cancela1 = PopupMenu1->Add(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape),
        [this] { Cancela1Click(); });
    cxGrid1->PopupMenu = PopupMenu1;

    Panel1->SetContent(Column{Row{Labelled{Label1, Grow{edtEnd}}, Labelled{Label2, edtBairro}},
        Row{Labelled{Label3, Grow{edtMunic}}, Labelled{Label4, edtUf}, Labelled{Label5, spnLimite}}});
    SetContent(Column{ToolBar1, Panel1, Label6, Grow{cxGrid1}});

    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
}

JanelaCep::~JanelaCep()
{
    // DS and CDS are members and die before the base class deletes the child widgets, so the grid
    // must let go of the source while it still exists.
    cxGrid1->view()->setSource(nullptr);
}

void JanelaCep::B_LocalizaClick()
{
    // No guard of its own: a service or network failure reaches the error window and the rows stay.
    const ISDMCep servico = GetISDMCep();
    const CepStructArray achados = servico.ConsultaEndereco(servico.hashAut, edtEnd->Text(), edtBairro->Text(),
        edtMunic->Text(), edtUf->Text(), spnLimite->Value(), servico.info);
    CDS.Recria(achados);
    // Focus moves to the results so that the keyboard acts on the rows at once.
    cxGrid1->SetFocus();
}

void JanelaCep::B_OKClick()
{
    // Also closes with mrOk when the grid has no rows; CepEscolhido then gives an empty text.
    SetModalResult(mrOk);
}

void JanelaCep::B_CancelaClick()
{
    SetModalResult(mrCancel);
}

void JanelaCep::cxGrid1DBTableView1DblClick()
{
    B_OK->Click();
}

void JanelaCep::OK1Click()
{
    B_OK->Click();
}

void JanelaCep::Pesquisar1Click()
{
    B_Localiza->Click();
}

void JanelaCep::Cancela1Click()
{
    B_Cancela->Click();
}

QString JanelaCep::CepEscolhido() const
{
    // The emptiness test comes first because without rows there is no current record to read the
    // field from.
    return CDS.IsEmpty() ? QString() : CDS.FieldByName(QStringLiteral("Cep")).AsString();
}

} // namespace karvo
