/*
 * Shows message boxes with captions and buttons in one of three languages, or lets a hook answer
 * in their place. MessageDlg, ShowMessage and MessageBox all end in mostra, which asks the hook
 * first and builds a QMessageBox only when the hook gives no answer. The language number is shared
 * state: it picks the column of the text tables and the Qt translator installed on the
 * application.
 */
#include "platform/forms/dialogs.h"

#include "platform/forms/form.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace karvo {
namespace forms {
namespace {

int idioma = 1;

QTranslator*& tradutorQt()
{
    static QTranslator* t = nullptr;
    return t;
}

DialogHook& gancho()
{
    static DialogHook h;
    return h;
}

} // namespace

void SetIdioma(int novo)
{
    // The number must stay within 1 to 3, because the text tables are indexed with idioma - 1.
    idioma = novo >= 1 && novo <= 3 ? novo : 1;
    // Without an application object only the number is kept; Qt's own texts follow from a later
    // call made once the application exists.
    if (!QCoreApplication::instance())
        return;
    QTranslator*& t = tradutorQt();
    if (t) {
        QCoreApplication::removeTranslator(t);
        delete t;
        t = nullptr;
    }
    // Qt's built-in texts are English, so no translator is needed.
    if (idioma == 3)
        return;
    t = new QTranslator;
    const QString nome = idioma == 2 ? QStringLiteral("qtbase_es") : QStringLiteral("qtbase_pt_BR");
    if (t->load(nome, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t);
}

int IdiomaAtual()
{
    return idioma;
}

QString TextoBotao(TMsgDlgBtn b)
{
    // Rows follow the order of TMsgDlgBtn and columns the language: mbCancel (3) in Spanish (2)
    // reads textos[3][1], "Cancelar". A new button needs its row at the same position.
    static const char* const textos[][3] = {
        {"&Sim", "&Sí", "&Yes"},
        {"&Não", "&No", "&No"},
        {"OK", "Aceptar", "OK"},
        {"Cancelar", "Cancelar", "Cancel"},
        {"&Abortar", "&Anular", "&Abort"},
        {"&Repetir", "&Reintentar", "&Retry"},
        {"&Ignorar", "&Omitir", "&Ignore"},
    };
    return QString::fromUtf8(textos[b][idioma - 1]);
}

DialogHook SetDialogHook(DialogHook hook)
{
    // The previous hook is handed back so that the caller can restore it later.
    auto anterior = std::move(gancho());
    gancho() = std::move(hook);
    return anterior;
}

std::optional<QVariant> AskDialogHook(const DialogRequest& request)
{
    if (!gancho())
        return std::nullopt;
    return gancho()(request);
}

} // namespace forms

namespace {

QString tituloPadrao(TMsgDlgType t)
{
    // Rows follow the order of TMsgDlgType; mtCustom has an empty title.
    static const char* const titulos[][3] = {
        {"Aviso", "Advertencia", "Warning"},
        {"Erro", "Error", "Error"},
        {"Informação", "Información", "Information"},
        {"Confirmação", "Confirmación", "Confirm"},
        {"", "", ""},
    };
    return QString::fromUtf8(titulos[t][forms::IdiomaAtual() - 1]);
}

int resultadoDe(TMsgDlgBtn b)
{
    switch (b) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbAbort:
        return mrAbort;
    case mbRetry:
        return mrRetry;
    case mbIgnore:
        return mrIgnore;
    }
    return mrCancel;
}

int mostra(
    const QString& titulo, const QString& texto, TMsgDlgType tipo, const std::vector<TMsgDlgBtn>& botoes, int padrao)
{
    // The hook is asked before any widget exists, so an answered request never opens a window. Its
    // answer is returned as it is, without a check against the offered buttons.
    forms::DialogRequest pedido{QStringLiteral("message"), titulo, texto, tipo, botoes, {}, {}};
    if (auto resposta = forms::AskDialogHook(pedido))
        return resposta->toInt();

    QMessageBox caixa(QApplication::activeWindow());
    caixa.setWindowTitle(titulo);
    caixa.setText(texto);
    switch (tipo) {
    case mtWarning:
        caixa.setIcon(QMessageBox::Warning);
        break;
    case mtError:
        caixa.setIcon(QMessageBox::Critical);
        break;
    case mtInformation:
        caixa.setIcon(QMessageBox::Information);
        break;
    case mtConfirmation:
        caixa.setIcon(QMessageBox::Question);
        break;
    case mtCustom:
        break;
    }
    std::vector<std::pair<QAbstractButton*, int>> mapa;
    QAbstractButton* escape = nullptr;
    for (size_t i = 0; i < botoes.size(); ++i) {
        const TMsgDlgBtn b = botoes[i];
        const auto papel = b == mbYes || b == mbOK || b == mbRetry ? QMessageBox::AcceptRole
            : b == mbNo                                            ? QMessageBox::NoRole
                                                                   : QMessageBox::RejectRole;
        QPushButton* botao = caixa.addButton(forms::TextoBotao(b), papel);
        mapa.emplace_back(botao, resultadoDe(b));
        if (static_cast<int>(i) == padrao)
            caixa.setDefaultButton(botao);
        // Escape and the window's close button act as Cancel. No takes that part only while
        // nothing else has it, and a later Cancel replaces it: Yes, No, Cancel ends with Cancel.
        if (b == mbCancel || (b == mbNo && !escape))
            escape = botao;
    }
    if (escape)
        caixa.setEscapeButton(escape);
    caixa.exec();
    for (auto& [botao, resultado] : mapa) {
        if (caixa.clickedButton() == botao)
            return resultado;
    }
    // Reached when the clicked button is not in the map.
    return escape ? mrCancel : mrOk;
}

} // namespace

int MessageDlg(const QString& message, TMsgDlgType type, const std::vector<TMsgDlgBtn>& buttons)
{
    return mostra(tituloPadrao(type), message, type, buttons, 0);
}

int MessageDlg(const QString& message, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons)
{
    return MessageDlg(message, type, std::vector<TMsgDlgBtn>(buttons));
}

void ShowMessage(const QString& message)
{
    mostra(QCoreApplication::applicationName(), message, mtCustom, {mbOK}, 0);
}

int MessageBox(const QString& text, const QString& caption, int flags)
{
    // The index is the low four bits of the flags, so the order must match MB_OK (0) to
    // MB_RETRYCANCEL (5).
    static const std::vector<TMsgDlgBtn> conjuntos[] = {
        {mbOK},
        {mbOK, mbCancel},
        {mbAbort, mbRetry, mbIgnore},
        {mbYes, mbNo, mbCancel},
        {mbYes, mbNo},
        {mbRetry, mbCancel},
    };
    // Bits 0-3 choose the buttons, 4-7 the icon and 8-11 the default button. MB_YESNO |
    // MB_ICONQUESTION | MB_DEFBUTTON2 is 0x124: set 4, a question, and button 1, which is No. An
    // unknown set shows OK alone.
    const int conjunto = flags & 0xF;
    const auto& botoes = conjunto < 6 ? conjuntos[conjunto] : conjuntos[0];
    TMsgDlgType tipo = mtCustom;
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        tipo = mtError;
        break;
    case MB_ICONQUESTION:
        tipo = mtConfirmation;
        break;
    case MB_ICONWARNING:
        tipo = mtWarning;
        break;
    case MB_ICONINFORMATION:
        tipo = mtInformation;
        break;
    default:
        break;
    }
    const int padrao = (flags & 0xF00) >> 8;
    return mostra(caption, text, tipo, botoes, padrao);
}

} // namespace karvo
