/*
 * Lets a user query the taxpayer registry for the tax number held in TF_SEFAZ and choose which
 * address to keep. The window is bound to one TF_SEFAZ: the query button writes its outcome to
 * _Resultado there, and the confirm button may rewrite the address in XMLCadastro. Control runs
 * from FormShow to cxButton1Click, which asks the registry first and the postal-code service
 * second, and then to b_confirmarClick once Panel1 has been shown. Progress texts arrive through
 * the AoProgredir callback, which the window borrows for the length of one query.
 */
#include "loading/registry/janela_sefaz.h"

#include "loading/registry/cadastro.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/values/errors.h"

#include <QtGui/QScreen>

namespace karvo {
namespace {

// The chosen text goes unchanged to ConsultaCNPJ as its UF argument, so each entry has to be the
// plain two-letter code, not a state's name.
const QStringList kEstados{QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
    QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"),
    QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"),
    QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"),
    QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
    QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")};

const QString kInicial = QStringLiteral(R"(Selecione a UF do cadastro que deseja consultar e clique em "Prosseguir".)");

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// Panel1 is the parent of the controls from Label4 to b_confirmar, so it must stay declared before
// them. The window keeps a reference to sefaz, which therefore has to outlive it.
JanelaSefaz::JanelaSefaz(TF_SEFAZ& sefaz, QWidget* owner)
    : TForm(owner, QStringLiteral("F_SEFAZ"))
    , Label1(new TLabel(this, QStringLiteral("Label1"), QStringLiteral("UF")))
    , cmbUF(new TComboBox(this, QStringLiteral("cmbUF")))
    , LTipoDocumento(new TLabel(this, QStringLiteral("LTipoDocumento")))
    , edDocumento(new TEdit(this, QStringLiteral("edDocumento")))
    , cxButton1(new TButton(this, QStringLiteral("cxButton1"), QStringLiteral("&Prosseguir")))
    , Label3(new TLabel(this, QStringLiteral("Label3"), QStringLiteral("Progresso da Consulta:")))
    , LProgresso(new TLabel(this, QStringLiteral("LProgresso"), kInicial))
    , Panel1(new TPanel(this, QStringLiteral("Panel1")))
    , Label4(new TLabel(Panel1, QStringLiteral("Label4"), QStringLiteral("Nome:")))
    , L_nome(new TLabel(Panel1, QStringLiteral("L_nome")))
    , Label5(new TLabel(Panel1, QStringLiteral("Label5"), QStringLiteral("Endereço:")))
    , R_endereco1(new TRadioButton(Panel1, QStringLiteral("R_endereco1")))
    , Label6(new TLabel(Panel1, QStringLiteral("Label6"), QStringLiteral("Endereço referente ao CEP:")))
    , L_cep(new TLabel(Panel1, QStringLiteral("L_cep")))
    , R_endereco2(new TRadioButton(Panel1, QStringLiteral("R_endereco2")))
    , b_confirmar(new TButton(Panel1, QStringLiteral("b_confirmar"), QStringLiteral("C&onfirmar")))
    , sefaz_(sefaz)
{
    SetCaption(QStringLiteral("Consulta Cadastro"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    SetColor(Qt::white);
    setMinimumWidth(550);
    cmbUF->SetItems(kEstados);
    // No state is preselected: index -1 is what cxButton1Click tests to insist on an explicit
    // choice.
    cmbUF->SetItemIndex(-1);
    edDocumento->SetReadOnly(true);
    edDocumento->SetWidthChars(20);
    LProgresso->SetFontColor(Qt::blue);
    LProgresso->setWordWrap(true);
    R_endereco1->SetCheckedSilent(true);
    for (TLabel* l : {L_nome, L_cep})
        l->setWordWrap(true);
    R_endereco1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    R_endereco2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    cxButton1->SetIcon(QStyle::SP_BrowserReload);
    b_confirmar->SetIcon(QStyle::SP_DialogOkButton);
    Label1->SetFocusControl(cmbUF);
    Panel1->SetBorder(true);
    Panel1->SetContent(Column{Labelled{Label4, L_nome}, Labelled{Label5, R_endereco1}, Labelled{Label6, L_cep},
        R_endereco2, Row{Stretch{}, b_confirmar}});
    SetContent(Column{Row{Column{Label1, cmbUF, Stretch{}}, Column{LTipoDocumento, edDocumento, Stretch{}}, Stretch{},
                          Column{Stretch{}, cxButton1}},
        Column{Label3, LProgresso}, Panel1});

    OnShow = [this] { FormShow(); };
    cmbUF->OnKeyPress = [this](QChar& key) { cmbUFKeyPress(key); };
    cxButton1->OnClick = [this] { cxButton1Click(); };
    b_confirmar->OnClick = [this] { b_confirmarClick(); };
}

JanelaSefaz::~JanelaSefaz() = default;

// Reads the document name and number again at each show, so a window that is reused follows the
// current values in TF_SEFAZ. The result panel is hidden before adjustSize, and the size is
// settled before centring, because the position depends on it. With an available area of 1920x1040
// at the origin and a 550x200 window, the centres are (959, 519) and (274, 99), so the window
// moves to (685, 420).
void JanelaSefaz::FormShow()
{
    LTipoDocumento->SetCaption(sefaz_.NomeDocumento());
    edDocumento->SetText(sefaz_._Documento);
    Panel1->SetVisible(false);
    adjustSize();
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
}

void JanelaSefaz::cmbUFKeyPress(QChar& key)
{
    // The state is chosen from the list only.
    key = QChar();
}

void JanelaSefaz::progresso(const QString& texto)
{
    LProgresso->SetCaption(texto);
    // The query runs inside the click handler, so pending events are processed here to let the new
    // text be painted before the handler returns.
    forms::ProcessMessages();
}

void JanelaSefaz::semEnderecoDoCep(const QString& legenda)
{
    // The registry's address is the only one to confirm: an earlier query's postal-code address must not
    // overwrite it.
    R_endereco1->SetCheckedSilent(true);
    R_endereco2->SetCheckedSilent(false);
    R_endereco2->SetEnabled(false);
    R_endereco2->SetCaption(legenda);
}

// Turns two answers into one _Resultado. A registry result of 0 or 1 leads on to the postal-code
// check, which replaces it with 0, 3 or 9; an answer without a postal code keeps the registry's
// result. For example, a registry 0 followed by an unknown postal code ends as 3, and the panel
// still opens with the registry's address.
void JanelaSefaz::cxButton1Click()
{
    if (cmbUF->ItemIndex() < 0) {
        progresso(kInicial);
        cmbUF->SetFocus();
        return;
    }
    auto anterior = sefaz_.AoProgredir;
    // Puts the previous callback back on every way out of the handler, including an exception from
    // the query and the Abort below. Without it TF_SEFAZ would go on calling a lambda tied to this
    // window.
    struct Volta {
        TF_SEFAZ& s;
        std::function<void()> f;
        ~Volta() { s.AoProgredir = std::move(f); }
    } volta{sefaz_, anterior};
    sefaz_.AoProgredir = [this] { progresso(sefaz_.LProgresso); };
    sefaz_._Resultado = sefaz_.ConsultaCNPJ(sefaz_._CodigoEmpresa, sefaz_._Documento, cmbUF->Text());
    L_nome->SetCaption(sefaz_.L_nome);
    R_endereco1->SetCaption(sefaz_.R_endereco1);
    L_cep->SetCaption(sefaz_.L_cep);

    if (sefaz_._Resultado == 0 || sefaz_._Resultado == 1) {
        progresso(QStringLiteral("Validando CEP..."));
        if (sefaz_.XMLCadastro.CEP.isEmpty()) {
            semEnderecoDoCep(QString());
        } else {
            TF_CEP& cep = sefaz_.F_CEP();
            switch (cep.Consulta(sefaz_.XMLCadastro.CEP)) {
            case -1:
                progresso(QStringLiteral("CEP não encontrado!"));
                semEnderecoDoCep(QStringLiteral("CEP não encontrado!"));
                sefaz_._Resultado = 3;
                break;
            case 0: {
                progresso(QStringLiteral(R"(Escolha o endereço e clique em "Confirmar".)"));
                const TDadosCEP& d = cep.Dados;
                R_endereco2->SetEnabled(true);
                R_endereco2->SetCaption(d.Endereco + u' ' + d.Bairro + u' ' + d.Municipio + u'-' + d.UF);
                sefaz_._Resultado = 0;
                break;
            }
            // Any other answer counts as a communication failure. The 9 set here fails the test
            // below, so a registry answer that did arrive leads to the retry question instead of
            // the panel.
            default:
                progresso(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a "
                                         "Internet e tente consultar novamente."));
                semEnderecoDoCep(QString());
                sefaz_._Resultado = 9;
                break;
            }
        }
    }

    // These are the results that leave an address to confirm; -1 and 9 fall through to the
    // question.
    if (sefaz_._Resultado == 0 || sefaz_._Resultado == 1 || sefaz_._Resultado == 3) {
        Panel1->SetVisible(true);
        b_confirmar->SetEnabled(true);
        adjustSize();
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"), mtConfirmation, {mbYes, mbNo}) == mrYes) {
        cmbUF->SetFocus();
        // Ends the handler without setting a modal result, so the window stays open for another
        // state to be picked.
        Abort();
    }
    SetModalResult(mrCancel);
}

void JanelaSefaz::b_confirmarClick()
{
    // Dados still holds the reply of the last postal-code query. semEnderecoDoCep unchecks and
    // disables this option when there is no such reply, which keeps stale data from being copied
    // here.
    if (R_endereco2->Checked()) {
        const TDadosCEP& d = sefaz_.F_CEP().Dados;
        TXMLCadastro& x = sefaz_.XMLCadastro;
        x.Endereco = d.Endereco;
        x.Bairro = d.Bairro;
        x.Cidade = d.Municipio;
        x.UF = d.UF;
        // The number belonged to the registry's street, so it must not be joined to the service's
        // one. A registry address "Rua A", "100" replaced by "Rua B" ends with an empty Numero.
        x.Numero.clear();
    }
    SetModalResult(mrOk);
}

} // namespace karvo
