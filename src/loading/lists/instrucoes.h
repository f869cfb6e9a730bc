#pragma once
// The statements of the two loading-list dialogs, each beside the one function that runs it with bound
// values and a typed result. The dialogs differ in the tag their statements carry and in a few statements;
// one object per dialog holds which.

#include "platform/values/datetime.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <optional>
#include <vector>

namespace karvo::romaneio {

// The loading-list dialog, or the load-order dialog of companies that load by a given order.
enum class Dialogo { Romaneio, Carregamento };

// The available-orders statement in one of its forms: by sales team or by region, with or without the
// delivery-date filter.
struct VariantePedidos {
    Dialogo dialogo = Dialogo::Romaneio;
    bool porRegiao = false;
    bool filtroEntrega = false;
};
QString SqlPedidosDisponiveis(VariantePedidos variante);
// The orders of one list (parameters CODIGO_EMPRESA and ROMANEIO), in load order.
QString SqlPedidoRomaneio(Dialogo dialogo);
// The open lists the user owns, for the search dialog.
QString SqlRomaneiosDoUsuario(Dialogo dialogo);

// The lists the chooser offers, by sales team or by region; `porNumero` adds the condition on
// :sequencial_romaneio.
QString SqlRomaneiosSelecionaveis(bool porRegiao, bool porNumero);

// "(coluna in (1,2,...) or coluna in (...))" over order keys, in groups the server accepts.
QString CondicaoChaves(const QString& coluna, const std::vector<double>& chaves);

// The employee flags these screens read each time they need them.
enum class Permissao { AlterarRomIntegrado, LiberaPedidoSemSintegra, GerarRomTelaPedido };

struct Roteirizacao {
    bool integrado = false;
    QString descricao;
    QString roteirizador;
};

struct NovoRomaneio {
    double sequencial = 0;
    double codigoEmpresa = 0;
    QVariant dataSaida;
    QVariant regiaoVenda;
    QVariant objetoCusto;
    QString modalidadeFrete;
};

class Instrucoes {
public:
    explicit Instrucoes(Dialogo dialogo, QString banco = QStringLiteral("Data_Base"));

    Dialogo dialogo() const { return dialogo_; }
    const QString& tag() const { return tag_; }
    const QString& banco() const { return banco_; }

    // Key 2 of the scratch table holds orders the order list preselected.
    bool HaPreSelecao() const;
    // The user owns an open list of any company.
    bool UsuarioTemRomaneioAberto() const;
    // The highest load position on the list; 0 when it has no positioned order.
    int MaiorOrdemCarregamento(const QString& romaneio) const;
    int QuantidadeMarchant(const QString& romaneio) const;
    Roteirizacao VerificaRoteirizacao(const QString& romaneio) const;
    // The company's default freight modality as text (empty when null); none without a parameter row.
    std::optional<QString> FretePadrao(double codigoEmpresa) const;
    QVariant ObjetoCustoPedido(double pedido) const;
    void InsereRomaneio(const NovoRomaneio& novo) const;
    // The list's own company; none when the list is gone.
    std::optional<double> EmpresaDoRomaneio(const QString& romaneio) const;

    void AtualizaOrdemCarregamento(double pedido, int ordem) const;
    void Renumera(double pedido, int ordem) const;
    void AtribuiOrdemAosPedidos(const std::vector<double>& pedidos, int ordem) const;
    // The inclusion update; `ordem` is written too when given (the load-order dialog's shared position).
    void IncluiPedido(double pedido, const QString& romaneio, const QString& usuario, TDateTime data,
        std::optional<int> ordem = std::nullopt) const;
    // The first chosen order whose category's cost object is not the list's.
    std::optional<double> PedidoComOutroObjetoCusto(const std::vector<double>& pedidos, double romaneio) const;

    // Takes off the orders listed under key 0, or the orders given.
    void RemovePedidosDaClausula() const;
    void RemovePedidos(const std::vector<double>& pedidos) const;
    // Deletes the list when no order refers to it and the user owns it (and, in the load-order dialog,
    // nothing was loaded on it).
    void ExcluiRomaneioVazio(const QString& romaneio) const;

    void MovePedido(double romaneio, double pedido, bool adianta) const;
    double PesoRomaneio(const QString& romaneio) const;

    // The number of distinct freight modalities on the list (a missing one counts); 0 for an empty list.
    int ModalidadesDeFrete(double romaneio) const;
    std::optional<int> UtilizaOrdemEntrega(double codigoEmpresa) const;
    void InverteOrdem(const QString& romaneio) const;
    void Expede(const QString& romaneio, const QString& observacoes) const;

    // A flag of the employee row of `usuario` (the current database user when empty); 0 without a row.
    int PermissaoUsuario(Permissao permissao, const QString& usuario = {}) const;

private:
    QString sql(const char* texto) const;
    Dialogo dialogo_;
    QString tag_;
    QString banco_;
};

} // namespace karvo::romaneio
