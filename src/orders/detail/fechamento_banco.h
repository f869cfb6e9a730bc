#pragma once
// What closing and reopening an order does in the database, without any widget: the close block, the
// reopen statements, the checks that refuse a reopen, the automatic close's reading of the stored row, and
// the returns-bulletin writes. Each function runs its statements on "Data_Base" with bound values.

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace karvo::pedidos {

// Whether an open order may still be changed on the detail form.
struct EstadoDeAlteracao {
    bool temOrigem = false;    // SEQUENCIAL_PEDIDO_ORIGEM not null
    int fechado = 0;           // FECHADO
    QString situacaoPed;       // SITUACAO_PED
    int refaturado = 0;        // PEDIDO_REFATURADO
    QString origem;            // the list's origem
    QString condicao;          // CONDICAO_PEDIDO
    bool possuiFilhos = false; // a distribution parent with child orders
    bool temLacre = false;     // NUMERO_LACRE not null
};
bool PermiteAlterarPedido(const EstadoDeAlteracao& e);

// "PL" (to plan) for a company producing to order whose items carry made-to-order products, else "ES".
QString SituacaoProducao(bool producaoSobEncomenda, double totalProdutoEncomenda);

namespace fechamento {

// The close: validation by the sales package, the closed mark, the chain distribution and child orders, one
// commit. A refusal of the package or any failure inside changes nothing.
const QString& SqlFechamento();
void FechaPedido(double sequencialPedido, const QString& situacaoProducao);

// The stored row's close mark and loading list, as the automatic close reads them.
struct LinhaGravada {
    bool existe = false;
    int fechado = 0;
    double sequencialRomaneio = 0; // 0 without a loading list
};
LinhaGravada LeLinha(double sequencialPedido);

// What stops a reopen, as the warning's text; empty when nothing does.
QString FilhoEmRomaneio(double sequencialPedido);
QString FilhoMovido(double sequencialPedido);
bool UsuarioPodeReabrir();
bool ProvenienteDeTransferencia(double sequencialPedido);
bool RomaneioEncerrado(double sequencialPedido);
// Whether the order is a parent whose child orders were generated.
bool PossuiPedidosFilhos(double sequencialPedido);

// The reopen of a distribution parent (back to approved, the generation undone) and of any other order,
// each one block with its commit; then the single statement that asks for a new validation.
void ReabreComDistribuicao(double sequencialPedido);
void Reabre(double sequencialPedido);
void MarcaRevalidacao(double sequencialPedido);

// The order's returns bulletin awaits re-invoicing again (orders raised from a bulletin).
void MarcaBoletimPendente(double sequencialPedido);
// Deletes a re-invoicing order with its items and bulletin links, in one block.
void ExcluiPedidoRefaturamento(double sequencialPedido);

// What the close and the reopen leave that the cached header must not overwrite.
struct SituacaoGravada {
    QString situacao;
    QVariant dataCancelamento;
    QVariant sequencialMotivoCancelamento;
    QString cartaoSituacao; // written by the card checkout
};
SituacaoGravada LeSituacao(double sequencialPedido);

} // namespace fechamento
} // namespace karvo::pedidos
