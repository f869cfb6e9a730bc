/*
 * Runs the checks on an order header just before it is posted. MainTableBeforePost bundles the
 * record, the list and the detail form into one Validacao, and ValidaCabecalho passes that object
 * through the steps in a fixed order. A step that refuses shows its message and ends in Abort, so
 * the steps after it do not run and the record is not posted. mudou lets a step skip its work when
 * the field it depends on was left alone.
 */
#include "orders/header/validacao.h"

#include "orders/list/dados_lista.h"
#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"

namespace karvo::pedidos {

// A null on one side only counts as a change, a null on both sides does not. Otherwise the two
// values are compared as text from the same field, so a difference in variant type alone is no
// change.
bool Validacao::mudou(const char* nome) const
{
    const TField& f = campo(nome);
    const QVariant antigo = f.OldValue();
    const bool eraNulo = !antigo.isValid() || antigo.isNull();
    if (eraNulo || f.IsNull())
        return eraNulo != f.IsNull();
    return f.TextOf(antigo) != f.AsString();
}

bool Validacao::modoRegiao() const
{
    return lista.vFiltro_digitacao_pedido == QLatin1String("R");
}

bool Validacao::modoEquipe() const
{
    return lista.vFiltro_digitacao_pedido == QLatin1String("E");
}

void RecusaAviso(const QString& texto)
{
    MessageDlg(texto, mtWarning, {mbOK});
    Abort();
}

void RecusaErro(const QString& texto)
{
    MessageDlg(texto, mtError, {mbOK});
    Abort();
}

void RecusaInformacao(const QString& texto)
{
    MessageDlg(texto, mtInformation, {mbOK});
    Abort();
}

void RecusaCaixaAviso(const QString& texto, const QString& titulo)
{
    MessageBox(texto, titulo, MB_OK | MB_ICONWARNING);
    Abort();
}

// The order decides which message appears when several checks would refuse, and a value one step
// sets is in the record for the steps after it.
void ValidaCabecalho(Validacao& v)
{
    // Category, freight type, ICMS groups
    ExigeCategoriaAtiva(v);
    DefineTipoFrete(v);
    ExigeGrupoIcmsDosItens(v);
    // Customer address
    ExigeEnderecoDoCliente(v);
    // Registry default, region, reserved number
    DefineSituacaoSintegraPadrao(v);
    DefineRegiaoDoCliente(v);
    GravaNumeroReservado(v);
    // Region and team of the user
    ExigeRegiaoDoUsuario(v);
    ExigeEquipeDoUsuario(v);
    GuardaAgente(v);
    // Duplicate order
    AvisaPedidoDuplicado(v);
    // Blocks, agent, price table, payment
    RecusaClienteBloqueado(v);
    RecusaClienteRemessaInativoNaSefaz(v);
    ExigeClienteDoRepresentante(v);
    DefineTabelaPreco(v);
    RecusaTabelaBloqueada(v);
    ExigeTabelaDoRepresentanteOuCliente(v);
    DefineCondicaoPagamento(v);
    ExigeCondicaoAutorizadaParaCliente(v);
    ExigeParcelasDaCondicao(v);
    ExigeCondicaoDaTabela(v);
    ExigeEspecieCobrancaPermitida(v);
    ExigeRegiaoDoAgente(v);
    // Category, customer and agent
    ExigeCategoriaPermitida(v);
    ExigeClienteDoAgente(v);
    RecusaTrocaDeConsistenciaEntrada(v);
    // Credit and discounts
    RecusaLimiteDeCredito(v);
    RecusaLimitePorPedido(v);
    RecusaDescontosAcimaDoMaximo(v);
    // Derived fields and late checks
    DefineLocalEntrega(v);
    ExigeSecaoDoCliente(v);
    ExigeSuframaValido(v);
    RecusaPedidoAgrupado(v);
    RecusaNotaTransmitida(v);
    ExigePortoExportacao(v);
    ConsultaSituacaoSefazComprador(v);
    ConsultaSituacaoSefazRemessa(v);
    MarcaOrigemRefaturamento(v);
    ExigeEquipeDoRefaturamento(v);
    DefineAcordoComercial(v);
    ExigeNotaDevolucao(v);
    DefineSetorVenda(v);
    ExcluiDistribuicaoRedeDesligada(v);
    ExigeDataEntregaDoLayout(v);
    RecusaClienteInativo(v);
    RecusaAgenteInativo(v);
    RecusaFreteCobradoForaDaModalidade(v);
}

void DadosDaLista::MainTableBeforePost()
{
    if (vSelecao || !validarGravacaoPedido)
        return;
    Validacao v{MainTable, *this, editor()};
    ValidaCabecalho(v);
}

} // namespace karvo::pedidos
