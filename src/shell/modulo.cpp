#include "shell/modulo.h"

#include "shell/aplicacao.h"
#include "shell/conexoes.h"
#include "shell/datamodule.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace karvo {
namespace {

constexpr qint64 kToleranciaRelogioMs = 3 * 60 * 60 * 1000; // 0.125 day

bool liberado = true;

// What the module changed in the platform it shares with the host, put back when it is released.
std::optional<forms::ErrorHandler> tratadorDoHost;
int idiomaDoHost = 1;

// The objects that live from load to release, in the order they are created.
std::array<ObjetoDoModulo*, 5> ObjetosDoModulo()
{
    ConexoesDoModulo& c = Conexoes();
    return {&c.PesquisaGlobal, &c.PesquisaGlobal2, &c.PesquisaGlobal5, &c.PesquisaGlobalXE, &c.Erro};
}

// Frees a list; the global forgets it when it named this one.
struct LiberaLista {
    void operator()(ListaDePedidos* lista) const
    {
        if (F_DigitacaoPedido == lista->Formulario())
            F_DigitacaoPedido = nullptr;
        delete lista;
    }
};

void ExibeDigitacaoPedido(std::unique_ptr<ListaDePedidos, LiberaLista> lista, bool modal)
{
    const TDateTime servidor = Conexoes().DataHoraServidor();
    const TDateTime local = Now();
    if (!modal) {
        // Closing a modeless list only hides it: the host keeps running, and the list lives on.
        lista->Janela()->setAttribute(Qt::WA_QuitOnClose, false);
        lista->Janela()->setAttribute(Qt::WA_DeleteOnClose, false);
        lista->Show();
        Application->GuardaListaNaoModal(std::unique_ptr<ListaDePedidos>(lista.release()));
        return;
    }
    if (RelogiosDivergem(servidor, local)) {
        MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), mtWarning, {mbOK});
        return;
    }
    lista->ShowModal();
}

} // namespace

bool RelogiosDivergem(TDateTime servidor, TDateTime local)
{
    // In whole milliseconds, so that exactly three hours apart is never taken for more by a rounding.
    const qint64 diferenca = std::llround((local - servidor) * 86'400'000.0);
    return diferenca > kToleranciaRelogioMs || diferenca < -kToleranciaRelogioMs;
}

bool ModuloAtivo()
{
    return !liberado;
}

void InicializaModulo()
{
    if (!liberado)
        return;
    liberado = false;
    idiomaDoHost = forms::IdiomaAtual();
    Application = new TApplication;
    if (Conexoes().IniciaGrade)
        Conexoes().IniciaGrade();
    for (ObjetoDoModulo* objeto : ObjetosDoModulo())
        if (objeto->cria)
            objeto->cria(Application->Dono());
    DataModule_Library = new TDataModule_Library;
}

void DBSync(QSqlDatabase* conexaoDoHost)
{
    if (!ModuloAtivo())
        throw std::logic_error("DBSync: the module was released");
    Application->SetHandle(QApplication::activeWindow());
    if (Conexoes().Translate) {
        forms::ErrorHandler anterior = forms::SetErrorHandler(Conexoes().Translate);
        if (!tratadorDoHost)
            tratadorDoHost = std::move(anterior);
    }

    TDatabase& banco = DataModule_Library->Database1;
    banco.CloseDataSets();
    banco.Close();
    banco.SetHandle(conexaoDoHost);
    QStringList parametros;
    LeParametrosSessao(parametros);
    banco.SetHandle(nullptr);
    banco.Params = parametros;
    banco.SetHandle(conexaoDoHost);
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(IdiomaDaSessao(banco));
}

void Ex_F_DigitacaoPedido(bool modal)
{
    if (!ModuloAtivo())
        throw std::logic_error("Ex_F_DigitacaoPedido: the module was released");
    if (!Conexoes().CriaDigitacaoPedido)
        throw Exception(QStringLiteral("A digitação de pedidos não faz parte deste módulo."));
    std::unique_ptr<ListaDePedidos, LiberaLista> lista(Conexoes().CriaDigitacaoPedido(Application->Dono()).release());
    F_DigitacaoPedido = lista->Formulario();
    ExibeDigitacaoPedido(std::move(lista), modal);
}

void LibExit()
{
    if (!ModuloAtivo())
        return;
    // The lists still work on the database while they close, so they go before it.
    Application->LiberaListasNaoModais();
    for (ObjetoDoModulo* objeto : ObjetosDoModulo())
        if (objeto->libera)
            objeto->libera();
    delete std::exchange(DataModule_Library, nullptr);
    if (Conexoes().FinalizaGrade)
        Conexoes().FinalizaGrade();
    // The error window is gone: errors of the host's own forms go where they went before.
    if (tratadorDoHost)
        forms::SetErrorHandler(*std::exchange(tratadorDoHost, std::nullopt));
    forms::SetIdioma(idiomaDoHost);
    delete Application;
    Application = nullptr;
    liberado = true;
}

} // namespace karvo
