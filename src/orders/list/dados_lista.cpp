/*
 * Holds the SQL texts of the order list and ties its queries to the header dataset that the list
 * form hands over. The constructor assigns texts and event handlers; Cria then opens the
 * companies, moves to the session's company and loads its sales parameters, and Mostra resets what
 * belongs to one showing. The datasets are shared state: Q_Empresa supplies the company at
 * creation, Q_Parametros stays open for Parametro, and rights are read through
 * Q_VerificaPermissao. The filter panel is reached through the functions in Painel, so no widget
 * is referenced here.
 */
#include "orders/list/dados_lista.h"

#include "orders/comum/consulta.h"
#include "orders/list/consulta_pedido.h"
#include "orders/list/itens_lista.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/direitos.h"

namespace karvo::pedidos {

// One flag for the whole program, not one per list: it keeps its value until some code assigns it
// again.
bool PedidoSomenteVisualizacao = false;

namespace {

// The companies the user works in, with what the list needs of their sales and production parameters.
// The registry proxy's password stays in the database: nothing on the list uses it.
constexpr char16_t kSqlEmpresa[] = uR"(SELECT /*PRG# 0263*/ E.CODIGO_EMPRESA,
       '(' || LPAD(TO_CHAR(E.CODIGO_EMPRESA), 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,
       P.UTILIZA_PROXY, P.PROXY, P.PORTA_INTERNET, P.USUARIO_SINTEGRA, P.HOST,
       P.FRETE_PADRAO CODIGO_MODALIDADE_FRETE,
       P.TIPO_NOME_CLIENTE,
       CASE WHEN P.TIPO_NOME_CLIENTE = 'R' THEN 'Razão Social' ELSE 'Nome Fantasia' END DESC_NOME_CLIENTE,
       NVL(PCP.EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA,
       NVL(PCP.UTILIZA_PRODUCAO_ENCOMENDA, 0) UTILIZA_PRODUCAO_ENCOMENDA
  FROM KARVO.EMPRESAS_PERMITIDAS EP
  JOIN KARVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = EP.CODIGO_EMPRESA
  JOIN KARVO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
  LEFT JOIN KARVO_PCP.PARAMETROS PCP ON PCP.CODIGO_EMPRESA = E.CODIGO_EMPRESA
 ORDER BY 2)";

// Columns wrapped in NVL read 0 (or 'C' for TIPO_DIAS_MAXIMO_ENTREGA) when the company left them
// blank. DIAS_MAXIMO_ENTREGA, FILTRO_DIGITACAO_PEDIDO, ID_ESPECIE_COBRANCA_PADRAO,
// ITEM_PEDIDO_ABAIXO_TABELA and VALIDAR_DUPLICIDADE_PEDIDO come back null as stored, so their
// readers have to cope with null.
constexpr char16_t kSqlParametros[] = uR"(SELECT /*PRG# 0263*/
       NVL(UTILIZA_ORDEM_CARREGAMENTO, 0) UTILIZA_ORDEM_CARREGAMENTO,
       NVL(UTILIZA_LIMITE_CREDITO_RPL, 0) UTILIZA_LIMITE_CREDITO_RPL,
       NVL(CONSULTA_SINTEGRA, 0) CONSULTA_SINTEGRA,
       NVL(CONSULTA_SINTEGRA_MARCHANT, 0) CONSULTA_SINTEGRA_MARCHANT,
       NVL(UTILIZA_FRETE_PEDIDO, 0) UTILIZA_FRETE_PEDIDO,
       DIAS_MAXIMO_ENTREGA,
       NVL(TABELA_PRECO_DESCENTRALIZADA, 0) TABELA_PRECO_DESCENTRALIZADA,
       FILTRO_DIGITACAO_PEDIDO,
       NVL(VALIDAR_TIPO_FRETE_ROMANEIO, 0) VALIDAR_TIPO_FRETE_ROMANEIO,
       NVL(ALTERA_COMISSAO_ITEM_PEDIDO, 0) ALTERA_COMISSAO_ITEM_PEDIDO,
       NVL(CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,
       NVL(LAYOUT_EXPORTACAO_DADOS, 0) LAYOUT_EXPORTACAO_DADOS,
       NVL(EMITIR_ALERTA_PEDIDO_PENDENTE, 0) EMITIR_ALERTA_PEDIDO_PENDENTE,
       NVL(EMITIR_ALERT_PEDIDO_DT_FUTURA, 0) EMITIR_ALERT_PEDIDO_DT_FUTURA,
       NVL(CANCELAR_AUT_PEDIDOS, 0) CANCELAR_AUT_PEDIDOS,
       NVL(BUSCA_ESPECIE_COBRANCA_VENDA, 0) BUSCA_ESPECIE_COBRANCA_VENDA,
       NVL(PED_EXIBIR_OBS_CORPO, 0) PED_EXIBIR_OBS_CORPO,
       NVL(UTILIZA_ESTOQUE_RESERVADO, 0) UTILIZA_ESTOQUE_RESERVADO,
       NVL(PED_EXIBIR_OBS_FATURAMENTO, 0) PED_EXIBIR_OBS_FATURAMENTO,
       ID_ESPECIE_COBRANCA_PADRAO,
       ITEM_PEDIDO_ABAIXO_TABELA,
       NVL(TIPO_DIAS_MAXIMO_ENTREGA, 'C') TIPO_DIAS_MAXIMO_ENTREGA,
       VALIDAR_DUPLICIDADE_PEDIDO
  FROM KARVO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The user's rights, by the login itself: a pattern would give one login the rights of another.
constexpr char16_t kSqlPermissao[] = uR"(SELECT /*PRG# 0263*/ VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO,
       ALTERAR_PEDIDOS, ALTERA_PEDIDO_APROVADO, CANCELAR_PEDIDO, VISUALIZAR_REGIOES
  FROM KARVO_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO)";

// Takes the login from the database session through USER, so unlike kSqlPermissao it has no
// parameter to bind before opening.
constexpr char16_t kSqlFuncionario[] = uR"(SELECT /*PRG# 0263*/ PERMITE_LIBERAR_PRECO_VENDA
  FROM KARVO_RH.FUNCIONARIO
 WHERE USERNAME = USER)";

// COUNT without GROUP BY gives exactly one row, so an order without notes reads 0 rather than an
// empty result. A note whose SITUACAO is null is not counted either, because comparing null with
// 'C' is never true.
constexpr char16_t kSqlNotaSaida[] = uR"(SELECT /*PRG# 0263*/ COUNT(*) QUANTIDADE
  FROM KARVO_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND SITUACAO <> 'C')";

constexpr char16_t kSqlBoletim[] = uR"(SELECT /*PRG# 0263*/ ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO
  FROM KARVO_VEN.BOLETIM_PEDIDO_REFATURADO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// The second condition switches itself off at 0: with ID_ESPECIE_COBRANCA = 0 every species of the
// region is returned, with 7 only the row of species 7, if the region has one. Both uses of the
// name take the same bound value.
constexpr char16_t kSqlEspecieCobranca[] = uR"(SELECT /*PRG# 0263*/ ID_ESPECIE_COBRANCA
  FROM KARVO_FIN.REGIAO_ESPECIE_COBRANCA
 WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
   AND (:ID_ESPECIE_COBRANCA = 0 OR ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA))";

// An order not stored yet has one row of blanks, so that the detail form can type its observations.
constexpr char16_t kSqlObservacoes[] = uR"(SELECT /*PRG# 0263*/ SEQUENCIAL_PEDIDO, OBSERVACAO, OBSERVACAO_NOTA,
       OBSERVACAO_CORPO_NOTA, OBSERVACAO_CERTIFICADO, OBSERVACAO_FRETE, OBSERVACAO_PEDIDO, OBSERVACAO_NOTA_REMESSA
  FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
UNION ALL
SELECT :SEQUENCIAL_PEDIDO, ' ', ' ', ' ', ' ', ' ', ' ', ' '
  FROM DUAL
 WHERE NOT EXISTS (SELECT 1 FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO))";

// The row is found by OLD_SEQUENCIAL_PEDIDO, the key as it was fetched, and not by the edited
// value. For an order that is not in the table yet, the row of blanks from kSqlObservacoes has no
// counterpart here and the statement matches nothing.
constexpr char16_t kSqlAtualizaObservacoes[] = uR"(UPDATE /*PRG# 0263*/ KARVO_VEN.PEDIDO
   SET OBSERVACAO = :OBSERVACAO,
       OBSERVACAO_NOTA = :OBSERVACAO_NOTA,
       OBSERVACAO_CORPO_NOTA = :OBSERVACAO_CORPO_NOTA,
       OBSERVACAO_CERTIFICADO = :OBSERVACAO_CERTIFICADO,
       OBSERVACAO_FRETE = :OBSERVACAO_FRETE,
       OBSERVACAO_PEDIDO = :OBSERVACAO_PEDIDO,
       OBSERVACAO_NOTA_REMESSA = :OBSERVACAO_NOTA_REMESSA
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO)";

constexpr char16_t kSqlConfiguracao[]
    = u"select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from KARVO.CONFIG_KARVO";

// Removes all rows the order has in this table, however many there are; none is not an error for
// the statement.
constexpr char16_t kSqlExcluiReservas[] = u" delete from KARVO_MAT.inutilizacao_nfe \n"
                                          u"       where sequencial_pedido = :sequencial_pedido ";

// The texts are UTF-16 literals so that accented words inside them, such as 'Razão Social', reach
// the query unchanged. The pointer must be zero-terminated, as no length is passed.
void DefineSql(TQuery& q, const char16_t* sql)
{
    q.SQL().SetText(QString::fromUtf16(sql));
}

} // namespace

// Painel may still be empty here, and the list form does pass an empty one, because its widgets
// are built later. MainTable and UPD_MainTable are kept as references, so both must outlive this
// object.
DadosDaLista::DadosDaLista(TQuery& mainTable, TUpdateSQL& updMainTable, PainelDaLista painel)
    : MainTable(mainTable)
    , UPD_MainTable(updMainTable)
    , Painel(std::move(painel))
{
    MainTable.SQL().Assign(SqlCabecalhoPedidos());
    // With cached updates a posted header stays in memory until the updates are applied. The query
    // joins and computes columns, so the update object supplies the statements that write a row
    // back to the order table.
    MainTable.SetCachedUpdates(true);
    MainTable.UpdateObject = &UPD_MainTable;
    PreparaAtualizacaoPedido(UPD_MainTable);
    // These handlers capture this object, which is why the destructor takes them off again.
    // Whoever replaces one of them later must call the matching method here, or that part of the
    // header's rules stops running.
    MainTable.AfterInsert = [this](TDataSet&) { MainTableAfterInsert(); };
    MainTable.BeforePost = [this](TDataSet&) { MainTableBeforePost(); };
    MainTable.AfterPost = [this](TDataSet&) { MainTableAfterPost(); };
    MainTable.BeforeEdit = [this](TDataSet&) { MainTableBeforeEdit(); };
    MainTable.BeforeDelete = [this](TDataSet&) { MainTableBeforeDelete(); };
    MainTable.OnNewRecord = [this](TDataSet&) { MainTableNewRecord(); };
    // Cancelling the header also drops observations still being typed for it. The state is tested
    // first because there is nothing to cancel in a closed dataset or in one that is just
    // browsing.
    MainTable.AfterCancel = [this](TDataSet&) {
        if (Q_Observacoes.Active() && Q_Observacoes.State() != TDataSetState::dsBrowse)
            Q_Observacoes.Cancel();
    };

    DefineSql(Q_Empresa, kSqlEmpresa);
    DefineSql(Q_Parametros, kSqlParametros);
    DefineSql(Q_VerificaPermissao, kSqlPermissao);
    DefineSql(Q_Funcionario, kSqlFuncionario);
    DefineSql(Q_Nota_Saida, kSqlNotaSaida);
    DefineSql(Q_VerificaBoletimOcorrencia, kSqlBoletim);
    DefineSql(Q_EspecieCobranca, kSqlEspecieCobranca);
    DefineSql(Q_Observacoes, kSqlObservacoes);
    Q_Observacoes.SetCachedUpdates(true);
    Q_Observacoes.UpdateObject = &UPD_Observacoes;
    UPD_Observacoes.ModifySQL.SetText(QString::fromUtf16(kSqlAtualizaObservacoes));
    UPD_Observacoes.InsertSQL.SetText(QStringLiteral("/* an order's observations are only changed */"));
    UPD_Observacoes.DeleteSQL.SetText(QStringLiteral("/* an order's observations are only changed */"));
    // Applies the observations as soon as they are posted, so they do not wait in the cache for a
    // separate save.
    Q_Observacoes.AfterPost = [](TDataSet& ds) { ds.ApplyUpdates(); };
    PreparaItensDaLista(Q_ItemPedido);

    // Until the dispatch side assigns its own function, a call raises an exception instead of
    // returning an answer that could be taken for a passed check.
    ValidaTipoFretePedidoRomaneio = [](double) -> bool {
        throw Exception(QStringLiteral("A validação do frete do romaneio não faz parte deste módulo."));
    };
    validaClienteInadimplenteRomaneio = [](double, double) -> bool {
        throw Exception(QStringLiteral("A validação de cliente inadimplente não faz parte deste módulo."));
    };
}

// The dataset belongs to the form and can outlive this object; an event fired afterwards would run
// a lambda whose captured pointer is dangling.
DadosDaLista::~DadosDaLista()
{
    MainTable.AfterInsert = nullptr;
    MainTable.BeforePost = nullptr;
    MainTable.AfterPost = nullptr;
    MainTable.BeforeEdit = nullptr;
    MainTable.BeforeDelete = nullptr;
    MainTable.OnNewRecord = nullptr;
    MainTable.AfterCancel = nullptr;
}

EditorDoCabecalho& DadosDaLista::editor()
{
    return Editor ? *Editor : semEditor_;
}

// Gives 0 while the panel is not connected yet, and also when the combo's key is null or not a
// number.
double DadosDaLista::EmpresaEscolhida() const
{
    return Painel.Empresa ? Painel.Empresa().toDouble() : 0;
}

// The order matters: the parameters are read for the row on which Q_Empresa stands, so it must be
// open and positioned first. The result of Locate is not tested, so a session company that the
// user may not work in leaves the parameters to whatever row is current.
void DadosDaLista::Cria(const QVariant& empresaDaSessao)
{
    SqlItemPedido = Q_ItemPedido.SQL().Text();
    Q_Empresa.Open();
    Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), empresaDaSessao);
    // Copies the header query as it stands at creation, with its placeholders still in the text.
    MainTableOriginal = MainTable.SQL().Lines();
    // Created once and kept, so running Cria again reuses the same registry form.
    if (!F_SEFAZ)
        F_SEFAZ = CriaConsultaCadastro()();
    validarGravacaoPedido = true;
    BuscaPermissaoUsuario();
    AbreParametros(Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    vFiltro_digitacao_pedido = Q_Parametros.FieldByName(QStringLiteral("FILTRO_DIGITACAO_PEDIDO")).AsString();
    vGerarRomaneioPedido = LeConfiguracao(QStringLiteral("gerar_romaneio_pedido")).toInt();
}

// Runs for each showing, so origem goes back to "CA" and the log is emptied here; a caller that
// needs another origem must set it afterwards. Q_Funcionario is closed before opening so that the
// right is read again.
void DadosDaLista::Mostra()
{
    SqlItemPedido = Q_ItemPedido.SQL().Text();
    origem = QStringLiteral("CA");
    Log.clear();
    Consulta configuracao(QString::fromUtf16(kSqlConfiguracao));
    configuracao.Open();
    v_controla_numeracao_pedido = configuracao.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_PEDIDO")).AsInteger();
    vCalculoFaturamento = configuracao.FieldByName(QStringLiteral("CALCULO_FATURAMENTO")).AsString();
    Q_Funcionario.Close();
    Q_Funcionario.Open();
    ChamadaTelaDetalhe = false;
}

void DadosDaLista::BuscaPermissaoUsuario()
{
    Q_VerificaPermissao.Close();
    Q_VerificaPermissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    Q_VerificaPermissao.Open();
}

// Binds the login itself, so a right can be asked for without a previous BuscaPermissaoUsuario.
int DadosDaLista::Permissao(const QString& campo)
{
    Q_VerificaPermissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    return LeDireito(Q_VerificaPermissao, campo);
}

void DadosDaLista::AbreParametros(const QVariant& codigoEmpresa)
{
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa.toDouble());
    Q_Parametros.Open();
}

// Opens the parameters on first need for the combo's company. A query already open is used as it
// is, so a change of company has to go through AbreParametros to be seen here.
QVariant DadosDaLista::Parametro(const QString& campo)
{
    if (!Q_Parametros.Active())
        AbreParametros(EmpresaEscolhida());
    return Q_Parametros.FieldByName(campo).Value();
}

void DadosDaLista::AbreEspecieCobranca(double sequencialRegiaoVenda, double idEspecieCobranca)
{
    Q_EspecieCobranca.Close();
    Q_EspecieCobranca.ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsFloat(sequencialRegiaoVenda);
    Q_EspecieCobranca.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(idEspecieCobranca);
    Q_EspecieCobranca.Open();
}

// Runs before the row goes, while the current record still supplies the order's key. An exception
// here stops the deletion, as it does in any before-delete event.
void DadosDaLista::MainTableBeforeDelete()
{
    Consulta(QString::fromUtf16(kSqlExcluiReservas))
        .Com(QStringLiteral("sequencial_pedido"), MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat())
        .Executa();
}

} // namespace karvo::pedidos
