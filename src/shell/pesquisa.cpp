#include "shell/pesquisa.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/layout.h"
#include "shell/marcadores_sql.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QLayout>

namespace karvo {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

// The parameter of the typed word; the callers' statements never use it.
const QString kParametroPalavra = QStringLiteral("PESQUISA_PALAVRA_");

const QStringList kOperadores5
    = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"), QStringLiteral("="),
        QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
const QStringList kOperadores2
    = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
        QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};

bool ehRowid(const QString& campo)
{
    return campo.toUpper() == QLatin1String("ROWID");
}

} // namespace

TPesquisaGlobalBase::TPesquisaGlobalBase(QWidget* owner, const QString& name, Geracao geracao)
    : TForm(owner, name)
    , Panel1(new TPanel(this, QStringLiteral("Panel1")))
    , ComboBox1(new TComboBox(Panel1, QStringLiteral("ComboBox1")))
    , ComboBox2(new TComboBox(Panel1, QStringLiteral("ComboBox2")))
    , Word_Search(new TEdit(Panel1, QStringLiteral("Word_Search")))
    , RadioMaiuscula(new TRadioButton(Panel1, QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas")))
    , RadioMinuscula(new TRadioButton(Panel1, QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas")))
    , RadioIdentico(new TRadioButton(Panel1, QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico")))
    , DBGrid1(new TDBGrid(this, QStringLiteral("DBGrid1")))
    , ToolBar2(new TToolBar(this, QStringLiteral("ToolBar2")))
    , B_OK(new TSpeedButton(ToolBar2, QStringLiteral("B_OK"), QStringLiteral("&OK")))
    , B_Cancela(new TSpeedButton(ToolBar2, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela")))
    , B_Localiza(new TSpeedButton(ToolBar2,
          geracao.botaoPesquisa == QLatin1String("&Pesquisar") ? QStringLiteral("B_Pesquisa")
                                                               : QStringLiteral("B_Localiza"),
          geracao.botaoPesquisa))
    , B_Tabela(new TSpeedButton(ToolBar2, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela")))
    , PopupMenu1(new TPopupMenu(this, QStringLiteral("PopupMenu1")))
    , PopupMenu2(new TPopupMenu(this, QStringLiteral("PopupMenu2")))
    , geracao_(std::move(geracao))
{
    SetCaption(QStringLiteral("Pesquisa "));
    KeyPreview = geracao_.enterNaGradeConfirma;
    resize(640, 440);
    ComboBox2->SetItems(geracao_.operadores);
    RadioMaiuscula->SetCheckedSilent(true);
    Word_Search->SetWidthChars(24);
    B_OK->SetIcon(QStyle::SP_DialogOkButton);
    B_Cancela->SetIcon(QStyle::SP_DialogCancelButton);
    B_Localiza->SetIcon(QStyle::SP_FileDialogContentsView);
    B_Localiza->SetHint(QStringLiteral("Localiza um registro"));
    B_Localiza->SetEnabled(!geracao_.localizaSoComTexto);
    B_Tabela->SetVisible(false);
    ToolBar2->Add(B_OK);
    ToolBar2->Add(B_Cancela);
    ToolBar2->AddDivider();
    ToolBar2->Add(B_Localiza);
    ToolBar2->Add(B_Tabela);
    ToolBar2->AddStretch();
    DBGrid1->setReadOnly(true);

    Pesquisar1 = PopupMenu1->Add(QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_F3),
        [this] { Pesquisar1Click(); });
    PopupMenu1->AddSeparator();
    OK1 = PopupMenu1->Add(
        QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return), [this] { OK1Click(); });
    Cancela1 = PopupMenu1->Add(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape),
        [this] { Cancela1Click(); });
    Localizar1 = PopupMenu2->Add(QStringLiteral("Localizar1"), QStringLiteral("Localizar"),
        QKeySequence(Qt::Key_Return), [this] { Localizar1Click(); });
    PopupMenu = PopupMenu1;
    Word_Search->PopupMenu = PopupMenu2;

    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    Word_Search->OnChange = [this] { Word_SearchChange(); };
    Word_Search->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { Word_SearchKeyDown(key, shift); };
    OnShow = [this] { FormShow(); };
    Query.AfterOpen = [this](TDataSet&) { QueryAfterOpen(); };

    fonte_ = std::make_unique<DataSetSource>(Query);
    DBGrid1->view()->setSource(fonte_.get());
    DBGrid1->view()->onDblClick = [this](int) { forms::Guard([this] { B_OK->Click(); }); };
    DBGrid1->view()->onTitleClick = [this](TGridColumn* c) { forms::Guard([this, c] { DBGrid1TitleClick(c); }); };

    Panel1->SetContent(Row{ComboBox1, ComboBox2, Grow{Word_Search}, RadioMaiuscula, RadioMinuscula, RadioIdentico});
    SetContent(Column{ToolBar2, Panel1, Grow{DBGrid1}});
}

TPesquisaGlobalBase::~TPesquisaGlobalBase()
{
    DBGrid1->view()->setSource(static_cast<GridSource*>(nullptr));
}

void TPesquisaGlobalBase::montaColunas()
{
    TGridView* v = DBGrid1->view();
    bool iguais = static_cast<int>(v->columns().size()) == Query.FieldCount();
    for (int i = 0; iguais && i < Query.FieldCount(); ++i)
        iguais = v->columns()[static_cast<size_t>(i)]->field == Query.Fields(i).FieldName();
    if (!iguais) {
        // The dialog is shared by every lookup: a statement of other columns rebuilds the columns in place.
        v->clearColumns();
        AddColumnsForFields(*v, Query);
    }
}

void TPesquisaGlobalBase::Word_SearchChange()
{
    if (geracao_.localizaSoComTexto)
        B_Localiza->SetEnabled(!Word_Search->Text().isEmpty());
}

void TPesquisaGlobalBase::Word_SearchKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        B_Localiza->Click();
}

void TPesquisaGlobalBase::Localizar1Click()
{
    B_Localiza->Click();
    DBGrid1->setFocus();
}

void TPesquisaGlobalBase::QueryAfterOpen()
{
    montaColunas();
    if (!geracao_.ordena)
        return;
    for (const auto& c : DBGrid1->view()->columns()) {
        if (ehRowid(c->field))
            c->setVisible(false);
    }
}

QVariant TPesquisaGlobalBase::Abre(const QString& sql, int resultField, int defaultField, int defaultOperator,
    pgStyle style, const QString& orderField, const ValoresPesquisa& valores)
{
    Query.Close();
    QStringList linhas{QStringLiteral("SELECT * FROM (")};
    linhas << sql.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    linhas << QStringLiteral(")") << kMarcadorWhere << kMarcadorOrderBy;
    if (geracao_.ordena && !orderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + NomeEntreAspas(orderField.trimmed());
    Query.SQL().Assign(linhas);
    for (const auto& [nome, valor] : valores)
        Query.ParamByName(nome).SetValue(valor);
    Query.Open();

    if (style == pgWordSearch) {
        B_Localiza->SetVisible(true);
        Panel1->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        QStringList campos = Query.FieldNames();
        ComboBox1->SetItems(campos);
        ComboBox1->SetItemIndex(defaultField - 1);
        if (geracao_.ordena) {
            for (int i = ComboBox1->count() - 1; i >= 0; --i) {
                if (ehRowid(ComboBox1->itemText(i)))
                    ComboBox1->removeItem(i);
            }
        }
        ComboBox2->SetItemIndex(defaultOperator - 1);
        Tag = 1;
    } else {
        B_Localiza->SetVisible(false);
        Panel1->SetVisible(false);
        Pesquisar1->SetEnabled(false);
        Tag = 0;
    }
    struct Fecha {
        TQuery& q;
        ~Fecha() { q.Close(); }
    } fecha{Query};
    if (ShowModal() != mrOk || !Query.Active() || Query.IsEmpty())
        return {};
    if (resultField < 1 || resultField > Query.FieldCount())
        return {};
    return Query.Fields(resultField - 1).Value();
}

void TPesquisaGlobalBase::FormShow()
{
    if (Tag == 1) {
        if (Word_Search->CanFocus() || !isVisible()) {
            Word_Search->SetFocus();
            Word_Search->SelectAll();
        }
    } else if (geracao_.localizaSoComTexto) {
        DBGrid1->setFocus();
    }
}

QString TPesquisaGlobalBase::Predicado(const QString& operador, const QString& valor)
{
    const QString v = valor.trimmed();
    const QString parametro = QStringLiteral(":") + kParametroPalavra;
    if (operador == QLatin1String("Contendo")) {
        valorPredicado_ = QString(QStringLiteral("%") + v + QStringLiteral("%"));
        return QStringLiteral("LIKE ") + parametro;
    }
    if (operador == QLatin1String("Iniciado")) {
        valorPredicado_ = QString(v + QStringLiteral("%"));
        return QStringLiteral("LIKE ") + parametro;
    }
    if (operador == QLatin1String("Finalizado")) {
        valorPredicado_ = QString(QStringLiteral("%") + v);
        return QStringLiteral("LIKE ") + parametro;
    }
    valorPredicado_ = v;
    return operador + QStringLiteral(" ") + parametro;
}

void TPesquisaGlobalBase::B_LocalizaClick()
{
    const CursorGuard ampulheta;
    const QString campo = NomeEntreAspas(ComboBox1->Text());
    QString valor = Word_Search->Text();
    QString expressao = campo;
    if (RadioMaiuscula->Checked()) {
        expressao = QStringLiteral("Upper(") + campo + QStringLiteral(")");
        valor = valor.toUpper();
    } else if (RadioMinuscula->Checked()) {
        expressao = QStringLiteral("Lower(") + campo + QStringLiteral(")");
        valor = valor.toLower();
    }
    const QString condicao = expressao + QStringLiteral(" ") + Predicado(ComboBox2->Text(), valor);
    const QStringList linhas = PesquisaSQL(Query.SQL().Lines(), condicao);
    Query.Close();
    Query.SQL().Assign(linhas);
    Query.ParamByName(kParametroPalavra).SetAsString(ValorDoPredicado().toString());
    Query.Open();
    const int n = Query.RecordCount();
    if (n == 1 && geracao_.umaLinhaFecha)
        B_OK->Click();
    else if (n >= 2)
        Query.First();
}

void TPesquisaGlobalBase::DBGrid1TitleClick(TGridColumn* column)
{
    if (!column || column->field.isEmpty())
        return;
    const CursorGuard ampulheta;
    const QStringList linhas = OrdenaSQL(Query.SQL().Lines(), column->field, QuemOrdena::Pesquisa);
    Query.Close();
    Query.SQL().Assign(linhas);
    Query.Open();
}

// --- the generations ------------------------------------------------------------------------------------

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* owner)
    : TPesquisaGlobalBase(owner, QStringLiteral("F_PesquisaGlobal5"), Geracao{.operadores = kOperadores5})
{
}

QVariant TF_PesquisaGlobal5::Open(const QString& sql, int resultField, int defaultField, int defaultOperator,
    pgStyle style, const QString& orderField, const ValoresPesquisa& valores)
{
    return Abre(sql, resultField, defaultField, defaultOperator, style, orderField, valores);
}

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget* owner)
    : TPesquisaGlobalBase(owner, QStringLiteral("F_PesquisaGlobalXE"), Geracao{.operadores = kOperadores5})
{
}

QVariant TF_PesquisaGlobalXE::Open(const QString& sql, int resultField, int defaultField, int defaultOperator,
    pgStyle style, const QString& orderField, const ValoresPesquisa& valores)
{
    return Abre(sql, resultField, defaultField, defaultOperator, style, orderField, valores);
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* owner)
    : TPesquisaGlobalBase(owner, QStringLiteral("F_PesquisaGlobal2"),
        Geracao{.operadores = kOperadores2,
            .ordena = false,
            .umaLinhaFecha = false,
            .localizaSoComTexto = false,
            .enterNaGradeConfirma = true,
            .botaoPesquisa = QStringLiteral("&Pesquisar")})
{
}

QVariant TF_PesquisaGlobal2::Open(const QString& sql, int resultField, int defaultField, int defaultOperator,
    pgStyle style, const ValoresPesquisa& valores)
{
    return Abre(sql, resultField, defaultField, defaultOperator, style, {}, valores);
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* owner)
    : TPesquisaGlobalBase(owner, QStringLiteral("F_PesquisaGlobal"),
        Geracao{.operadores = {},
            .ordena = false,
            .umaLinhaFecha = false,
            .localizaSoComTexto = false,
            .botaoPesquisa = QStringLiteral("&Pesquisar")})
    , RadioButton1(new TRadioButton(Panel1, QStringLiteral("RadioButton1"), QStringLiteral("Conteúdo")))
    , RadioButton2(new TRadioButton(Panel1, QStringLiteral("RadioButton2"), QStringLiteral("Iniciado por")))
    , RadioButton3(new TRadioButton(Panel1, QStringLiteral("RadioButton3"), QStringLiteral("Finalizado por")))
{
    RadioButton1->SetCheckedSilent(true);
    for (QWidget* w :
        std::initializer_list<QWidget*>{ComboBox1, ComboBox2, RadioMaiuscula, RadioMinuscula, RadioIdentico})
        w->hide();
    Panel1->SetContent(Row{Grow{Word_Search}, RadioButton1, RadioButton2, RadioButton3});
    B_Localiza->OnClick = [this] { B_PesquisaClick(); };
    Word_Search->OnChange = nullptr;
    OnShow = [this] {
        Word_Search->SetText(QString());
        Panel1->SetVisible(WordSearch);
        B_Localiza->SetVisible(WordSearch);
        ligaPalavra();
        Query.Close();
        Query.Open();
        if (WordSearch)
            Word_Search->SetFocus();
    };
    DBGrid1->view()->onTitleClick = [this](TGridColumn* c) { forms::Guard([this, c] { CliqueTitulo(c); }); };
}

void TF_PesquisaGlobal::ligaPalavra()
{
    TParam* p = Query.Params().FindParam(QStringLiteral("WordSearch"));
    if (!p)
        return;
    const QString texto = Word_Search->Text().trimmed().toUpper();
    if (RadioButton2->Checked())
        p->SetAsString(texto + QStringLiteral("%"));
    else if (RadioButton3->Checked())
        p->SetAsString(QStringLiteral("%") + texto);
    else
        p->SetAsString(QStringLiteral("%") + texto + QStringLiteral("%"));
}

QVariant TF_PesquisaGlobal::Open()
{
    resultados_.clear();
    struct Fecha {
        TQuery& q;
        ~Fecha() { q.Close(); }
    } fecha{Query};
    if (ShowModal() != mrOk || !Query.Active() || Query.IsEmpty())
        return {};
    for (int i = 0; i < Query.FieldCount(); ++i)
        resultados_ << Query.Fields(i).Value();
    return GetResults(ResultField);
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return index >= 1 && index <= resultados_.size() ? resultados_[index - 1] : QVariant();
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    ligaPalavra();
    Query.Close();
    Query.Open();
}

void TF_PesquisaGlobal::CliqueTitulo(TGridColumn* column)
{
    if (!column || column->field.isEmpty())
        return;
    const QString antigo = Query.SQL().Text();
    const QString baixo = antigo.toLower();
    const QString nome = NomeEntreAspas(column->field);
    const qsizetype onde = baixo.indexOf(QLatin1String("where"));
    const qsizetype ordem = baixo.indexOf(QLatin1String("order by"));
    qsizetype fimPrimeira = antigo.size();
    if (onde >= 0)
        fimPrimeira = onde;
    else if (ordem >= 0)
        fimPrimeira = ordem;
    const QString primeira = antigo.left(fimPrimeira);
    QString condicao;
    if (onde >= 0) {
        const qsizetype inicio = onde + 5;
        const qsizetype fim = ordem > onde ? ordem : antigo.size();
        condicao = antigo.mid(inicio, fim - inicio).trimmed();
    }
    const QString ordemAntiga = ordem >= 0 ? antigo.mid(ordem + 8).trimmed() : QString();
    QString novo = primeira.trimmed();
    if (!condicao.isEmpty())
        novo += QStringLiteral(" where ") + condicao;
    if (ordemAntiga != nome) {
        const QString crescente = QStringLiteral(" order by ") + nome + QStringLiteral(" ASC /* ORDER ASC */");
        novo += baixo.contains(crescente.toLower())
            ? QStringLiteral(" order by ") + nome + QStringLiteral(" DESC /* ORDER DESC */")
            : crescente;
    }
    try {
        Query.Close();
        Query.SQL().SetText(novo);
        Query.Open();
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Erro no filtro!"), mtError, {mbOK});
        Query.Close();
        Query.SQL().SetText(antigo);
        Query.Open();
        Abort();
    }
}

} // namespace karvo
