#pragma once
// What the two loading-list dialogs share: the window with the available orders on the left and the list
// being assembled on the right, their refreshes and counters, the button states, opening a list (new or
// chosen), the inclusion step with its production and customer checks, reordering, and the send to
// dispatch. Each dialog adds its own rules for adding, removing, closing and sending.

#include "loading/lists/contexto.h"
#include "loading/lists/instrucoes.h"
#include "platform/data/query.h"
#include "platform/forms/dbgrid.h"
#include "shell/bases.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace karvo {

class DataSetSource;

class TDialogoRomaneio : public TF_Single_Form5 {
public:
    TDialogoRomaneio(ContextoRomaneio& lista, romaneio::Dialogo dialogo, QWidget* owner, const QString& name);
    ~TDialogoRomaneio() override;

    TSpeedButton* b_enviar;
    TSpeedButton* b_Romaneio;
    TPanel* Panel2;
    TCheckBox* chkMeusPedidos = nullptr; // the loading-list dialog only
    TLabel* lblIdentificar;
    TRadioGroup* rdgNomeSocialRazaoSocial;
    TCheckBox* CHK_FiltroData;
    TDateEdit* EDT_DataInicial;
    TLabel* Label2 = nullptr; // "a", the loading-list dialog only
    TDateEdit* EDT_DataFinal;
    TSpeedButton* B_Filtrar;
    TLabel* Label1;
    TEdit* Edit1;
    TGroupBox* GroupBox1;
    TDBGrid* DBGrid1;
    TPanel* Panel4;
    TButton* b_Adiciona_Todos;
    TButton* b_Adiciona;
    TButton* b_Remove_Todos;
    TButton* b_Remove;
    TGroupBox* GroupBox2;
    TDBGrid* DBGrid2;
    TPanel* Panel3;
    TButton* b_Sobe;
    TButton* b_Desce;
    TPanel* Panel5;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label6;
    TLabel* Label5;

    TQuery Q_Pedidos{QStringLiteral("Q_Pedidos")};
    // Statement holders, never opened themselves; the order list may narrow the first two to its
    // preselected orders.
    TQuery Q_PedidosEquipe{QStringLiteral("Q_PedidosEquipe")};
    TQuery Q_PedidosRegiao{QStringLiteral("Q_PedidosRegiao")};
    TQuery Q_PedidoEquipeFiltroData{QStringLiteral("Q_PedidoEquipeFiltroData")};
    TQuery Q_PedidoRegiaoFiltroData{QStringLiteral("Q_PedidoRegiaoFiltroData")};
    TQuery Q_Pedido_Romaneio{QStringLiteral("Q_Pedido_Romaneio")};

    double sequencial_pedido = 0;
    QString clausula_in;
    QString sequencial_romaneio;
    int codigo_empresa = 0;
    int romaneio = 0;
    int ordem = 0;
    int ordem_carregamento = 0;
    int count = 0;
    bool existe_romaneio = false;
    QString vFiltro_digitacao_pedido;
    // No cap: an add includes every order chosen.
    std::vector<double> sequencialPedidosIncluir;

    // Handlers both dialogs have.
    void FormShow();
    void CliqueTitulo(TGridColumn* column);
    void Q_PedidosAfterOpen();
    void Q_Pedido_RomaneioAfterOpen();
    void Q_Pedido_RomaneioAfterScroll();
    void rdgNomeSocialRazaoSocialPropertiesChange();
    void CHK_FiltroDataClick();
    void B_FiltrarClick();
    void b_RomaneioClick();
    void b_SobeClick();
    void b_DesceClick();
    void ReposicionaRegistro();

    virtual void b_AdicionaClick() = 0;
    virtual void b_Adiciona_TodosClick() = 0;
    virtual void b_RemoveClick() = 0;
    virtual void b_Remove_TodosClick() = 0;
    virtual void b_EnviarClick() = 0;

    // Opens a list for the first orders from the current row of the left grid: a new one, or one taken
    // from the list chooser. Afterwards sequencial_romaneio holds the list's key.
    void CriaRomaneio();
    QVariant ObjetoCustoPedido(double pedido);
    void AtualizaOrdemCarregamento(double pedido, int posicao);

    // The order list's context, for the chooser and the customer check.
    ContextoRomaneio& Lista() const { return lista_; }
    const romaneio::Instrucoes& Sql() const { return sql_; }

protected:
    // Which available-orders statement serves a mode.
    QString sqlDisponiveis(bool porRegiao, bool filtroEntrega) const;
    // Binds the sales team or region, the company and the period of the available orders.
    void ParametrosPedidos();
    virtual TDateTime periodoInicio() const = 0;
    virtual TDateTime periodoFim() const = 0;
    // The three steps that follow almost every action.
    void AtualizaPedidos();
    void AtualizaRomaneio();
    void PesaRomaneio();
    void HabilitaBotaoRomaneio();
    void ValidaAlteracaoRomaneioIntegrado(const QString& chave);
    void VerificaRoteirizacao(const QString& chave);
    // The dialog back in its no-list state after every order came off.
    void SemRomaneio();
    // The list is open and its caption names it.
    void MostraRomaneioAberto();
    // Runs what follows a write on the list of the dialog (a list made by an add, orders taken off it). Each
    // statement commits by itself, so whatever fails after the write, the dialog holds the list open with
    // both grids read again: the next add puts the orders still off it on it and not on a second list, no
    // order taken off is shown on it, and leaving offers to send it or takes it away.
    void NoRomaneioAberto(const std::function<void()>& passos);
    // Key and Marchant sort of the left grid's rows.
    struct Escolha {
        std::vector<double> marchant;
        std::vector<double> outros;
        QString textoMarchant;
    };
    Escolha SeparaMarchant(const std::vector<int>& linhas) const;
    // A field of a row of the left grid (0-based), read without moving its cursor.
    QVariant ValorPedido(int linha, const QString& campo) const;
    QVariant ValorRomaneio(int linha, const QString& campo) const;
    // The list's orders in the grid's order.
    std::vector<double> PedidosDoRomaneio() const;
    // Gives the list's orders the positions 1, 2, 3 ... (by POSICAO, or as the grid shows them).
    void RenumeraPorPosicao();
    void RenumeraDoTopo();
    // Production check, customer check and the update for each key in turn; the keys included. With a
    // position every included order gets it in the same update; `posicoes` gives an order its own.
    std::vector<double> IncluiPedidos(const std::vector<double>& chaves, std::optional<int> posicao = std::nullopt,
        const std::map<qint64, int>& posicoes = {});
    // The list's remove step over the given rows; stops before changing anything at an invoiced order.
    std::vector<double> PedidosParaRetirar(const std::vector<int>& linhas) const;
    // Sends the list: freight check, registry check when `consultaSempre` or the company requires it, then
    // in one transaction the reversal when `podeInverter` and the company asks for it, and the status.
    void EnviaParaExpedicao(bool consultaSempre, bool podeInverter);

    bool romaneioAberto() const { return Q_Pedido_Romaneio.Active(); }
    bool romaneioVazio() const { return !Q_Pedido_Romaneio.Active() || Q_Pedido_Romaneio.IsEmpty(); }

    ContextoRomaneio& lista_;
    romaneio::Instrucoes sql_;
    QString FSQLRomaneio;
    bool FIsRegiao = false;
    bool FIsEquipe = false;
    // The list was passed to a route planner and the user may not change it: its buttons stay off.
    bool travadoPeloRoteirizador_ = false;
    TGridColumn* colunaFantasia_[2] = {};
    TGridColumn* colunaRazaoSocial_[2] = {};

private:
    void montaTela();
    std::unique_ptr<DataSetSource> fontePedidos_;
    std::unique_ptr<DataSetSource> fonteRomaneio_;
};

// The shared search dialog (the module's own when it has one) on a list statement; the chosen key, or an
// invalid or null value when nothing was chosen.
QVariant PesquisaRomaneio(QWidget* dono, const QString& sql, int campoPadrao, int operadorPadrao);

// "0", "1234" ...: a key as the dialogs keep it in text.
QString TextoChave(const QVariant& chave);

} // namespace karvo
