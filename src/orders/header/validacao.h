#pragma once
// The checks a header passes before it is written, in their order. The first one that fails shows its
// message and aborts the post silently: the record stays as typed, in edit or insert state. Passing checks
// complete the header's derived columns.

#include "platform/data/dataset.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace karvo::pedidos {

class DadosDaLista;
class EditorDoCabecalho;

// The header being posted, with the list and the detail form it is posted from.
struct Validacao {
    TDataSet& pedido;
    DadosDaLista& lista;
    EditorDoCabecalho& editor;

    TField& campo(const char* nome) const { return pedido.FieldByName(QString::fromLatin1(nome)); }
    bool inserindo() const { return pedido.State() == TDataSetState::dsInsert; }
    bool editando() const { return pedido.State() == TDataSetState::dsEdit; }
    // The field's value differs from what it was before the edit.
    bool mudou(const char* nome) const;
    bool modoRegiao() const;
    bool modoEquipe() const;
};

// Refusals: the message of its kind, then the silent abort.
[[noreturn]] void RecusaAviso(const QString& texto);
[[noreturn]] void RecusaErro(const QString& texto);
[[noreturn]] void RecusaInformacao(const QString& texto);
// A system message box with a warning icon.
[[noreturn]] void RecusaCaixaAviso(const QString& texto, const QString& titulo);

void ValidaCabecalho(Validacao& v);

// The steps, by topic.
void ExigeCategoriaAtiva(Validacao& v);
void DefineTipoFrete(Validacao& v);
void ExigeGrupoIcmsDosItens(Validacao& v);
void ExigeEnderecoDoCliente(Validacao& v);
void DefineSituacaoSintegraPadrao(Validacao& v);
void DefineRegiaoDoCliente(Validacao& v);
void GravaNumeroReservado(Validacao& v);
void ExigeRegiaoDoUsuario(Validacao& v);
void ExigeEquipeDoUsuario(Validacao& v);
void GuardaAgente(Validacao& v);
void AvisaPedidoDuplicado(Validacao& v);
void RecusaClienteBloqueado(Validacao& v);
void RecusaClienteRemessaInativoNaSefaz(Validacao& v);
void ExigeClienteDoRepresentante(Validacao& v);
void DefineTabelaPreco(Validacao& v);
void RecusaTabelaBloqueada(Validacao& v);
void ExigeTabelaDoRepresentanteOuCliente(Validacao& v);
void DefineCondicaoPagamento(Validacao& v);
void ExigeCondicaoAutorizadaParaCliente(Validacao& v);
void ExigeParcelasDaCondicao(Validacao& v);
void ExigeCondicaoDaTabela(Validacao& v);
void ExigeEspecieCobrancaPermitida(Validacao& v);
void ExigeRegiaoDoAgente(Validacao& v);
void ExigeCategoriaPermitida(Validacao& v);
void ExigeClienteDoAgente(Validacao& v);
void RecusaTrocaDeConsistenciaEntrada(Validacao& v);
void RecusaLimiteDeCredito(Validacao& v);
void RecusaLimitePorPedido(Validacao& v);
void RecusaDescontosAcimaDoMaximo(Validacao& v);
void DefineLocalEntrega(Validacao& v);
void ExigeSecaoDoCliente(Validacao& v);
void ExigeSuframaValido(Validacao& v);
void RecusaPedidoAgrupado(Validacao& v);
void RecusaNotaTransmitida(Validacao& v);
void ExigePortoExportacao(Validacao& v);
void ConsultaSituacaoSefazComprador(Validacao& v);
void ConsultaSituacaoSefazRemessa(Validacao& v);
void MarcaOrigemRefaturamento(Validacao& v);
void ExigeEquipeDoRefaturamento(Validacao& v);
void DefineAcordoComercial(Validacao& v);
void ExigeNotaDevolucao(Validacao& v);
void DefineSetorVenda(Validacao& v);
void ExcluiDistribuicaoRedeDesligada(Validacao& v);
void ExigeDataEntregaDoLayout(Validacao& v);
void RecusaClienteInativo(Validacao& v);
void RecusaAgenteInativo(Validacao& v);
void RecusaFreteCobradoForaDaModalidade(Validacao& v);

// Rules that the header's own field checks also apply.
namespace regras {
// The row of the customer's latest block: its TIPO and TIPO_MOTIVO; both null without one.
struct Bloqueio {
    QString tipo;
    int tipoMotivo = 0;
};
Bloqueio UltimoBloqueio(double codigoCliente);
bool ClienteDoRepresentante(double codigoCliente, double codigoRepresentante);
// The agreement's discounts for a header: the most specific agreement of the customer itself, else of its
// chain; none gives two nulls.
struct Acordo {
    QVariant valor, acrescer;
};
Acordo AcordoComercial(double codigoEmpresa, double codigoCliente, double codigoRepresentante,
    const QVariant& idEspecieCobranca, const QVariant& sequencialCondicaoPagamento, double idSecaoComercial);
} // namespace regras

} // namespace karvo::pedidos
