#include "tests/support/pedidos/lista_de_teste.h"

#include "orders/list/pesquisa.h"
#include "platform/data/database.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo::test {

int CadastroDeTeste::ConsultaCNPJ(double, const QString&, const QString&)
{
    ++consultas;
    if (falha)
        throw Exception(QStringLiteral("sem resposta do servidor"));
    return resultado;
}

ListaDeTeste::ListaDeTeste(const QString& modelo, int empresa_)
    : sessao(modelo, empresa_)
    , empresa(empresa_)
    , lista(MainTable, UPD_MainTable,
          pedidos::PainelDaLista{
              .Empresa = [this] { return QVariant(empresa); },
              .RegVenda = [this] { return regVenda; },
              .EqpVenda = [this] { return eqpVenda; },
              .NomeRegiao = [this] { return nomeRegiao; },
              .DescricaoEquipe = [this] { return descricaoEquipe; },
              .Data = [this] { return data; },
          })
{
    auto consulta = std::make_unique<CadastroDeTeste>();
    // Keeps a plain pointer for the test before the list takes ownership; it is valid only while
    // F_SEFAZ holds this object.
    cadastro = consulta.get();
    lista.F_SEFAZ = std::move(consulta);
    lista.Cria(empresa);
    lista.Mostra();
    lista.Editor = &detalhe;
    data = DateOf(DataHoraServidor());
}

void ListaDeTeste::pesquisa(const QString& pedido)
{
    MainTable.Close();
    // Starts from the original statement, so criteria of an earlier search do not carry over.
    MainTable.SQL().Assign(lista.MainTableOriginal);
    pedidos::CriteriosPesquisa c;
    c.codigoEmpresa = empresa;
    c.periodo = pedidos::kPersonalizado;
    // With a server date of 30 June the period runs from 1 May to 7 July.
    c.data = DateOf(DataHoraServidor()) - 60;
    c.dataFinal = DateOf(DataHoraServidor()) + 7;
    pedidos::AplicaPesquisa(MainTable, pedidos::MontaPesquisa(c, DateOf(DataHoraServidor())));
    MainTable.Open();
    if (!pedido.isEmpty() && !MainTable.Locate(QStringLiteral("NUMERO_PEDIDO"), pedido))
        throw std::runtime_error("order " + pedido.toStdString() + " not listed");
}

void ListaDeTeste::grava()
{
    TDatabase& banco = MainTable.Database();
    banco.StartTransaction();
    try {
        MainTable.Post();
        MainTable.ApplyUpdates();
        banco.Commit();
    } catch (...) {
        banco.Rollback();
        throw;
    }
    // Reached only after a successful Commit; a failure has been rolled back and rethrown before
    // this.
    MainTable.CommitUpdates();
}

} // namespace karvo::test
