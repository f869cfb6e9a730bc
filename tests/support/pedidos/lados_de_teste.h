// Sides of the order detail form that a test answers itself: every call goes through one function of
// `Chamadas`, which starts as the form's own side, so a test replaces only the calls it watches or fixes.
#pragma once

#include "orders/detail/detalhe.h"

#include <QtCore/QObject>
#include <functional>

namespace karvo::test {

// Stands between the order detail form and its six sides, so that a test can watch or replace
// single calls. Substitui creates it; the constructor first points each function of `Chamadas` at
// the form's own side and then puts this object in all six places of form.Lados. From then on a
// call through form.Lados arrives at an override here, which runs the function in `c` or, for
// calls without one, goes straight to the kept credit or items side. The sides must already be in
// place when Substitui runs, and a side assigned to form.Lados later would bypass this object.
class LadosDeTeste : public QObject,
                     public pedidos::LadoCliente,
                     public pedidos::LadoCredito,
                     public pedidos::LadoFechamento,
                     public pedidos::LadoItens,
                     public pedidos::LadoDistribuicao,
                     public pedidos::DialogosDoDetalhe {
public:
    // One replaceable function per call, named as the interface method that runs it. None may be
    // left empty: calling an empty std::function throws std::bad_function_call. A replacement that
    // should still do the real work has to keep a copy of the old function and call it.
    struct Chamadas {
        std::function<void()> AtualizaAbasCategoria, AtualizaNumeracaoReservada, dbEquipeVendaExit,
            HabilitaCondicaoPagamento, DBEdit1Exit, DBEdit4Exit;
        std::function<QString(double)> EquipeVendaRepresentante;
        std::function<void()> UsaCreditoAoVivo, AtualizaCreditoCliente, ExibeCreditoRede, AjustaPainelSituacaoCliente,
            HabilitaSolicitaCredito, ReaplicaTravas;
        // The double is the value under check and the bool is the argument the interface calls
        // `item`. These three checks are reached in two ways, by the overrides and by the
        // functions that Limites returns, and both end here.
        std::function<bool(double, bool)> UltrapassouLimiteCredito;
        std::function<bool(double)> UltrapassouLimitePedido, UltrapassouLimiteDia;
        std::function<void()> B_GravaClick, B_NovoClick, AoFecharFormulario, AtualizaBotaoFechar;
        std::function<void(bool)> B_FecharPedidoClick;
        // The argument is the caller's own variable: a replacement answers by writing to it, and
        // one that leaves it alone keeps the value the caller passed in.
        std::function<void(bool&)> FormCloseQuery;
        std::function<bool()> alterarPedido;
        std::function<void()> ValidaIndiceDolar, PreparaItens, Visualiza_Descontos, AbreItens, HabilitaBotoesItens,
            MostraItens, AtualizaPrecoMinimoItens, Q_Item_PedidoAfterScroll, SomenteVisualizacaoItens, B_AdicionaClick;
        std::function<void(bool)> HabilitaGradeItens;
        std::function<bool()> TemItens;
        std::function<double()> ValorTotalGeralPedido;
        std::function<void()> AbreDistribuicao, HabilitaObservacoesPedidoFilho, PageControl1Change;
        std::function<void(bool)> QuantidadesDistribuicaoEditaveis;
        std::function<bool()> PedidoOrigemDistribuido;
        // Answers twice, with the return value and with the text written through the reference, so
        // a replacement should set both when the caller is meant to see a reason.
        std::function<bool(QString&)> MotivoSintegra;
        std::function<void(double)> HistoricoTransacaoPagamento;
    };

    // Takes the form's sides: the calls start as theirs. Owned by the form, so it lives as long as it does.
    static Chamadas& Substitui(TF_DigitacaoPedidoDetalhe& form) { return (new LadosDeTeste(form))->c; }

    // Read at each call, so a test may change a function at any time, also between two steps on
    // the same form, and the next call uses the new one.
    Chamadas c;

    void AtualizaAbasCategoria() override { c.AtualizaAbasCategoria(); }
    void AtualizaNumeracaoReservada() override { c.AtualizaNumeracaoReservada(); }
    QString EquipeVendaRepresentante(double codigo) override { return c.EquipeVendaRepresentante(codigo); }
    void dbEquipeVendaExit() override { c.dbEquipeVendaExit(); }
    void HabilitaCondicaoPagamento() override { c.HabilitaCondicaoPagamento(); }
    void DBEdit1Exit() override { c.DBEdit1Exit(); }
    void DBEdit4Exit() override { c.DBEdit4Exit(); }

    void UsaCreditoAoVivo() override { c.UsaCreditoAoVivo(); }
    void AtualizaCreditoCliente() override { c.AtualizaCreditoCliente(); }
    // Has no entry in `Chamadas`: it goes straight to the form's credit side, and a test cannot
    // intercept it here.
    void ReabreCredito() override { credito_->ReabreCredito(); }
    bool UltrapassouLimiteCredito(double v, bool item) override { return c.UltrapassouLimiteCredito(v, item); }
    bool UltrapassouLimitePedido(double v) override { return c.UltrapassouLimitePedido(v); }
    bool UltrapassouLimiteDia(double v) override { return c.UltrapassouLimiteDia(v); }
    // The form's own route, with the three checks answered here.
    pedidos::LimitesDoPedido Limites() override
    {
        // Starts from the form's own limits so that the fields not replaced below keep their
        // values. Without the three replacements, code that checks through this structure would
        // reach the real credit side and miss the answers a test has fixed.
        pedidos::LimitesDoPedido l = credito_->Limites();
        // The function looks up `c` when it is called, not when Limites runs. If a test makes the
        // credit check return true after the structure was handed out, a call with (100.0, false)
        // on that structure still gives true. It captures this object, so the structure must not
        // be used after the form is gone.
        l.UltrapassouLimiteCredito = [this](double v, bool item) { return c.UltrapassouLimiteCredito(v, item); };
        l.UltrapassouLimitePedido = [this](double v) { return c.UltrapassouLimitePedido(v); };
        l.UltrapassouLimiteDia = [this](double v) { return c.UltrapassouLimiteDia(v); };
        return l;
    }
    void ExibeCreditoRede() override { c.ExibeCreditoRede(); }
    void AjustaPainelSituacaoCliente() override { c.AjustaPainelSituacaoCliente(); }
    void HabilitaSolicitaCredito() override { c.HabilitaSolicitaCredito(); }
    void ReaplicaTravas() override { c.ReaplicaTravas(); }

    void B_GravaClick() override { c.B_GravaClick(); }
    void B_NovoClick() override { c.B_NovoClick(); }
    void B_FecharPedidoClick(bool doBotao) override { c.B_FecharPedidoClick(doBotao); }
    void FormCloseQuery(bool& pode) override { c.FormCloseQuery(pode); }
    void AoFecharFormulario() override { c.AoFecharFormulario(); }
    void AtualizaBotaoFechar() override { c.AtualizaBotaoFechar(); }
    bool alterarPedido() override { return c.alterarPedido(); }

    void ValidaIndiceDolar() override { c.ValidaIndiceDolar(); }
    void PreparaItens() override { c.PreparaItens(); }
    void Visualiza_Descontos() override { c.Visualiza_Descontos(); }
    void AbreItens() override { c.AbreItens(); }
    void HabilitaBotoesItens() override { c.HabilitaBotoesItens(); }
    void MostraItens() override { c.MostraItens(); }
    void AtualizaPrecoMinimoItens() override { c.AtualizaPrecoMinimoItens(); }
    void Q_Item_PedidoAfterScroll() override { c.Q_Item_PedidoAfterScroll(); }
    void SomenteVisualizacaoItens() override { c.SomenteVisualizacaoItens(); }
    void HabilitaGradeItens(bool habilita) override { c.HabilitaGradeItens(habilita); }
    void B_AdicionaClick() override { c.B_AdicionaClick(); }
    // Const here does not limit the replacement: a std::function can be called through a const
    // object, so a test's function may still count calls in variables it captured.
    bool TemItens() const override { return c.TemItens(); }
    double ValorTotalGeralPedido() const override { return c.ValorTotalGeralPedido(); }
    // Hands out the real data set of the form's items side, even when a test has replaced
    // AbreItens or MostraItens. Such a test still sees whatever rows that data set holds.
    TDataSet& DadosDosItens() override { return itens_->DadosDosItens(); }
    void ReabreItens() override { itens_->ReabreItens(); }
    // From here to MostraMixDoFechamento the calls are fixed to the form's items side. To make one
    // replaceable, add a function to `Chamadas`, fill it in the constructor and call it from the
    // override.
    bool ModoBoletim() const override { return itens_->ModoBoletim(); }
    void edtQuantidadePrevistaExit() override { itens_->edtQuantidadePrevistaExit(); }
    void HabilitaLiberarPreco(bool habilita) override { itens_->HabilitaLiberarPreco(habilita); }
    void HabilitaPaineisItens() override { itens_->HabilitaPaineisItens(); }
    void DesabilitaCalcular() override { itens_->DesabilitaCalcular(); }
    void MostraMixDoFechamento(bool fechado, bool temItens) override
    {
        itens_->MostraMixDoFechamento(fechado, temItens);
    }

    void AbreDistribuicao() override { c.AbreDistribuicao(); }
    void QuantidadesDistribuicaoEditaveis(bool editavel) override { c.QuantidadesDistribuicaoEditaveis(editavel); }
    void HabilitaObservacoesPedidoFilho() override { c.HabilitaObservacoesPedidoFilho(); }
    bool PedidoOrigemDistribuido() override { return c.PedidoOrigemDistribuido(); }
    void PageControl1Change() override { c.PageControl1Change(); }

    bool MotivoSintegra(QString& motivo) override { return c.MotivoSintegra(motivo); }
    void HistoricoTransacaoPagamento(double pedido) override { c.HistoricoTransacaoPagamento(pedido); }

private:
    // Private, so that creation goes through Substitui, which allocates on the heap; the parent
    // form deletes its children and could not do so with a local object.
    explicit LadosDeTeste(TF_DigitacaoPedidoDetalhe& form);

    // The form's own sides, not owned here, kept for the calls that have no function in
    // `Chamadas`. The other four sides need no field, since each of their calls goes through `c`.
    pedidos::LadoCredito* credito_;
    pedidos::LadoItens* itens_;
};

// Both pointers are read in the initialiser list, before the body overwrites form.Lados. Read
// afterwards they would point back to this object, and ReabreCredito, for one, would call itself
// without end.
inline LadosDeTeste::LadosDeTeste(TF_DigitacaoPedidoDetalhe& form)
    : QObject(&form)
    , credito_(form.Lados.credito)
    , itens_(form.Lados.itens)
{
    pedidos::LadosDoDetalhe& l = form.Lados;
    // The functions below capture these local copies by value. Going through `l` at call time
    // instead would find this object in the place of the side, and each default would call itself
    // endlessly.
    pedidos::LadoCliente* cl = l.cliente;
    pedidos::LadoCredito* cr = l.credito;
    pedidos::LadoFechamento* f = l.fechamento;
    pedidos::LadoItens* i = l.itens;
    pedidos::LadoDistribuicao* d = l.distribuicao;
    pedidos::DialogosDoDetalhe* dl = l.dialogos;
    // With a second Substitui on the same form, the side captured here is the first LadosDeTeste.
    // The newest functions then run first, and their defaults pass the call on to the older ones,
    // so replacements made earlier still work.
    c.AtualizaAbasCategoria = [cl] { cl->AtualizaAbasCategoria(); };
    c.AtualizaNumeracaoReservada = [cl] { cl->AtualizaNumeracaoReservada(); };
    c.EquipeVendaRepresentante = [cl](double codigo) { return cl->EquipeVendaRepresentante(codigo); };
    c.dbEquipeVendaExit = [cl] { cl->dbEquipeVendaExit(); };
    c.HabilitaCondicaoPagamento = [cl] { cl->HabilitaCondicaoPagamento(); };
    c.DBEdit1Exit = [cl] { cl->DBEdit1Exit(); };
    c.DBEdit4Exit = [cl] { cl->DBEdit4Exit(); };
    c.UsaCreditoAoVivo = [cr] { cr->UsaCreditoAoVivo(); };
    c.AtualizaCreditoCliente = [cr] { cr->AtualizaCreditoCliente(); };
    c.UltrapassouLimiteCredito = [cr](double v, bool item) { return cr->UltrapassouLimiteCredito(v, item); };
    c.UltrapassouLimitePedido = [cr](double v) { return cr->UltrapassouLimitePedido(v); };
    c.UltrapassouLimiteDia = [cr](double v) { return cr->UltrapassouLimiteDia(v); };
    c.ExibeCreditoRede = [cr] { cr->ExibeCreditoRede(); };
    c.AjustaPainelSituacaoCliente = [cr] { cr->AjustaPainelSituacaoCliente(); };
    c.HabilitaSolicitaCredito = [cr] { cr->HabilitaSolicitaCredito(); };
    c.ReaplicaTravas = [cr] { cr->ReaplicaTravas(); };
    c.B_GravaClick = [f] { f->B_GravaClick(); };
    c.B_NovoClick = [f] { f->B_NovoClick(); };
    c.B_FecharPedidoClick = [f](bool doBotao) { f->B_FecharPedidoClick(doBotao); };
    // Passes the reference on, so the form's own side writes its answer into the caller's
    // variable; a copy would lose it.
    c.FormCloseQuery = [f](bool& pode) { f->FormCloseQuery(pode); };
    c.AoFecharFormulario = [f] { f->AoFecharFormulario(); };
    c.AtualizaBotaoFechar = [f] { f->AtualizaBotaoFechar(); };
    c.alterarPedido = [f] { return f->alterarPedido(); };
    c.ValidaIndiceDolar = [i] { i->ValidaIndiceDolar(); };
    c.PreparaItens = [i] { i->PreparaItens(); };
    c.Visualiza_Descontos = [i] { i->Visualiza_Descontos(); };
    c.AbreItens = [i] { i->AbreItens(); };
    c.HabilitaBotoesItens = [i] { i->HabilitaBotoesItens(); };
    c.MostraItens = [i] { i->MostraItens(); };
    c.AtualizaPrecoMinimoItens = [i] { i->AtualizaPrecoMinimoItens(); };
    c.Q_Item_PedidoAfterScroll = [i] { i->Q_Item_PedidoAfterScroll(); };
    c.SomenteVisualizacaoItens = [i] { i->SomenteVisualizacaoItens(); };
    c.HabilitaGradeItens = [i](bool habilita) { i->HabilitaGradeItens(habilita); };
    c.B_AdicionaClick = [i] { i->B_AdicionaClick(); };
    c.TemItens = [i] { return i->TemItens(); };
    c.ValorTotalGeralPedido = [i] { return i->ValorTotalGeralPedido(); };
    c.AbreDistribuicao = [d] { d->AbreDistribuicao(); };
    c.QuantidadesDistribuicaoEditaveis = [d](bool editavel) { d->QuantidadesDistribuicaoEditaveis(editavel); };
    c.HabilitaObservacoesPedidoFilho = [d] { d->HabilitaObservacoesPedidoFilho(); };
    c.PedidoOrigemDistribuido = [d] { return d->PedidoOrigemDistribuido(); };
    c.PageControl1Change = [d] { d->PageControl1Change(); };
    c.MotivoSintegra = [dl](QString& motivo) { return dl->MotivoSintegra(motivo); };
    c.HistoricoTransacaoPagamento = [dl](double pedido) { dl->HistoricoTransacaoPagamento(pedido); };
    // Last on purpose: the originals have to be captured before they are replaced. The one object
    // fills all six places, each assignment converting `this` to the interface that place expects.
    l.cliente = this;
    l.credito = this;
    l.fechamento = this;
    l.itens = this;
    l.distribuicao = this;
    l.dialogos = this;
}

} // namespace karvo::test
