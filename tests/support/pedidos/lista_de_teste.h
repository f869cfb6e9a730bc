// The order list's data side on a clerk's session, with a detail form made of plain fields: what the
// header's events read of it is set by the test, and what they do to it is recorded.
#pragma once

#include "orders/list/dados_lista.h"
#include "orders/list/editor_cabecalho.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtCore/QStringList>
#include <vector>

namespace karvo::test {

class DetalheDeTeste final : public pedidos::EditorDoCabecalho {
public:
    bool numeroReservado = false, notaDevolucao = false, abaExportacao = false, tabelaPreco = false;
    bool dataEntregaMarcada = false, modificaItem = false, gravando = false, temItens = true;
    QVariant localEntrega;
    double promocionalAte = 0, especialAte = 0, financeiroAte = 0;
    int especieCliente = 0;
    bool acimaDoCredito = false, acimaDoPedido = false, consultaSefaz = false;
    int consultasDeCredito = 0;

    // What the events did.
    std::vector<pedidos::CampoDoCabecalho> focos;
    QStringList situacoesSefaz;
    std::vector<bool> paineisRemessa;
    bool cancelado = false, categoriaOk = true, agenteHabilitado = false, tabelaTravada = false,
         focouAposGravar = false;

    bool NumeroReservadoVisivel() const override { return numeroReservado; }
    bool NotaDevolucaoVisivel() const override { return notaDevolucao; }
    bool AbaExportacaoVisivel() const override { return abaExportacao; }
    bool TabelaPrecoHabilitada() const override { return tabelaPreco; }
    bool DataEntregaMarcada() const override { return dataEntregaMarcada; }
    QVariant LocalEntregaEscolhido() const override { return localEntrega; }
    double PromocionalAte() const override { return promocionalAte; }
    double EspecialAte() const override { return especialAte; }
    double FinanceiroAte() const override { return financeiroAte; }
    int EspeciePagamentoCliente() const override { return especieCliente; }
    bool ModificaItem() const override { return modificaItem; }
    bool GravandoPedido() const override { return gravando; }
    bool TemItens() const override { return temItens; }
    bool UltrapassouLimiteCredito(double, bool) override
    {
        ++consultasDeCredito;
        return acimaDoCredito;
    }
    bool UltrapassouLimitePedido(double) override { return acimaDoPedido; }
    bool AtivaConsultaSEFAZ(double) override { return consultaSefaz; }
    void Cancela() override { cancelado = true; }
    void Foca(pedidos::CampoDoCabecalho campo) override { focos.push_back(campo); }
    void SetCategoriaOK(bool ok) override { categoriaOk = ok; }
    void MostraSituacaoSefaz(const QString& texto, bool) override { situacoesSefaz << texto; }
    void MostraSituacaoRemessa(bool visivel) override { paineisRemessa.push_back(visivel); }
    void HabilitaAgente() override { agenteHabilitado = true; }
    void TravaTabelaPreco() override { tabelaTravada = true; }
    void FocaAposGravar() override { focouAposGravar = true; }
};

// The registry as a test wants it to answer.
class CadastroDeTeste final : public pedidos::ConsultaCadastroContribuinte {
public:
    int resultado = 0;
    bool falha = false;
    int consultas = 0;
    int ConsultaCNPJ(double, const QString&, const QString&) override;
    QString XMLCadastro() const override { return QStringLiteral("<retConsCad><cStat>111</cStat></retConsCad>"); }
};

class ListaDeTeste {
public:
    explicit ListaDeTeste(const QString& modelo = QStringLiteral("ANA"), int empresa = 1);

    SessaoDePedidos sessao;
    TQuery MainTable{QStringLiteral("MainTable")};
    TUpdateSQL UPD_MainTable{QStringLiteral("UPD_MainTable")};
    // The filter panel as the test sets it.
    double empresa;
    QString regVenda = QStringLiteral("0"), eqpVenda = QStringLiteral("0"), nomeRegiao, descricaoEquipe;
    TDateTime data;
    pedidos::DadosDaLista lista;
    DetalheDeTeste detalhe;
    CadastroDeTeste* cadastro; // owned by the list

    // Searches every order of the company for 60 days back and a week ahead; moves to `pedido` when given.
    void pesquisa(const QString& pedido = {});
    // Posts the current header and writes it in one transaction, as the detail form's save does.
    void grava();
    TField& campo(const char* nome) { return MainTable.FieldByName(QString::fromLatin1(nome)); }
};

} // namespace karvo::test
