/*
 * Fills a test database with the fixed master rows of one company and makes orders and loading
 * lists on demand. The constructor writes the master rows and the login's own rows as
 * administrator, then opens the login's connection, enables the role on it and attaches db. The
 * methods that add or change data build SQL text, with values turned into literals by the helpers
 * below, and run it as administrator, while the code under test works through db. The keys that
 * novoPedido and novoRomaneio return are what poeNoRomaneio and expedeItem expect.
 */
#include "planta.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <stdexcept>

namespace karvo::test {

namespace {

// Plain PostgreSQL, run by the administrator. Places are kept where the tables have them.
constexpr auto kCadastros = R"(
insert into karvo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc)
values (71, 'FRIGORÍFICO DE TESTE LTDA', 'FRIGO TESTE', '71.717.171/0001-71');
insert into karvo_ven.parametros (codigo_empresa) values (71);
update karvo_ven.parametros
   set consultar_sefaz_romaneio = 0, utiliza_ordem_entrega = 0, frete_padrao = 3, validar_tipo_frete_romaneio = 0,
       valida_cliente_dev_romaneio = 0, layout_exportacao_dados = 1, utiliza_ordem_carregamento = 0
 where codigo_empresa = 71;
insert into karvo_pcp.parametros (codigo_empresa, utiliza_producao_encomenda) values (71, 0);

do $$
begin
    if to_regclass('karvo_mat.estado') is not null then
        insert into karvo_mat.estado (uf, nome, codigo_regiao_uf) values ('GO', 'GOIÁS', 10) on conflict do nothing;
    end if;
end
$$;
insert into karvo_fin.cidade (id_cidade, nome, uf) values (71901, 'MINEIROS', 'GO'), (71902, 'JATAÍ', 'GO');
insert into karvo_fin.cep (cep, id_cidade, bairro) values ('75830-710', 71901, 'CENTRO'), ('75800-710', 71902, 'VILA');

insert into karvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_pessoa, cpf_cnpj, bairro, cep,
                                ignorar_consulta_sefaz) values
    (71001, 7101, 'AÇOUGUE MODELO LTDA', 'AÇOUGUE MODELO', 'J', '11.111.111/0001-11', 'CENTRO', '75830-710', 0),
    (71002, 7102, 'SUPERMERCADO ESTRELA DO CERRADO LTDA', 'ESTRELA DO CERRADO', 'J', '22.222.222/0001-22', 'VILA', '75800-710', 0),
    (71003, 7103, 'JOAQUIM PEREIRA', 'AÇOUGUE DO JOAQUIM', 'F', '111.222.333-44', 'CENTRO', '75830-710', 0),
    (71004, 7104, 'FILIAL PRÓPRIA LTDA', 'FILIAL', 'J', '71.717.171/0002-52', 'CENTRO', '75830-710', 1),
    (71005, 7105, 'MARCHANT CARNES LTDA', 'MARCHANT CARNES', 'J', '55.555.555/0001-55', 'CENTRO', '75830-710', 0),
    (71006, 7106, 'ROBERTO VENDEDOR', 'ROBERTO', 'F', '999.888.777-66', 'CENTRO', '75830-710', 0);

insert into karvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, uf, tipo_pessoa,
                               endereco, numero, cidade) values
    (71301, 71001, 'AÇOUGUE MODELO LTDA', 'AÇOUGUE MODELO', '11111111000111', 'GO', 'J', 'RUA 1', '10', 'MINEIROS'),
    (71302, 71002, 'SUPERMERCADO ESTRELA DO CERRADO LTDA', 'SUPERMERCADO ESTRELA DO CERRADO', '22222222000122', 'GO',
     'J', 'AVENIDA 2', '200', 'JATAÍ'),
    (71303, 71003, 'JOAQUIM PEREIRA', null, '11122233344', 'GO', 'F', 'RUA 3', '3', 'MINEIROS'),
    (71304, 71004, 'FILIAL PRÓPRIA LTDA', 'FILIAL', '71717171000252', 'GO', 'J', 'RUA 4', '4', 'MINEIROS'),
    (71305, 71005, 'MARCHANT CARNES LTDA', 'MARCHANT CARNES', '55555555000155', 'GO', 'J', 'RUA 5', '5', 'MINEIROS');

insert into karvo_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) values
    (71, 'PADRÃO', 'S'), (72, 'REPASSE', 'R');
insert into karvo_fin.representante (codigo_representante, id_entidade) values (71401, 71006), (71402, 71005);
update karvo_fin.representante set id_tipo_comissao = 71 where codigo_representante = 71401;
update karvo_fin.representante set id_tipo_comissao = 72 where codigo_representante = 71402;

insert into karvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) values
    (71, 'BOLETO TESTE', 'BO'), (72, 'CONTA CORRENTE TESTE', 'CO');

insert into karvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values
    (7101, 'VENDA TESTE'), (7102, 'VENDA OUTRO CUSTO'), (7103, 'VENDA SEM CONSULTA'), (7104, 'VENDA COM REMESSA');
update karvo_ven.categoria_pedido set codigo_objeto_custo = 11, consulta_sit_cliente_sefaz = 1, gerar_nota_remessa = 0
 where sequencial_categoria_pedido = 7101;
update karvo_ven.categoria_pedido set codigo_objeto_custo = 22, consulta_sit_cliente_sefaz = 1, gerar_nota_remessa = 0
 where sequencial_categoria_pedido = 7102;
update karvo_ven.categoria_pedido set codigo_objeto_custo = 11, consulta_sit_cliente_sefaz = 0, gerar_nota_remessa = 0
 where sequencial_categoria_pedido = 7103;
update karvo_ven.categoria_pedido set codigo_objeto_custo = 11, consulta_sit_cliente_sefaz = 1, gerar_nota_remessa = 1
 where sequencial_categoria_pedido = 7104;

insert into karvo_ven.produto (sequencial_produto, codigo_produto, descricao) values
    (7101, 7101, 'PICANHA RESFRIADA KG'), (7102, 7102, 'CAIXA DE COSTELA');
update karvo_ven.produto set unidade_peso = 'KG', unidade_medida = 'KG', peso_bruto = 1.05 where sequencial_produto = 7101;
update karvo_ven.produto set unidade_peso = 'KG', unidade_medida = 'CX', peso_bruto = 20 where sequencial_produto = 7102;

insert into karvo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) values (71, 7100, 'EQUIPE TESTE');
insert into karvo_fin.regiao_venda (sequencial_regiao_venda, nome) values (71, 'REGIÃO TESTE');
)";

// Doubles inner quotes so that the text stays one SQL string: D'OESTE becomes 'D''OESTE'. Empty
// text gives '' here, unlike the QVariant overload, which gives null.
QString literal(const QString& texto)
{
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Chooses the SQL form by the type held: unset, null or empty text becomes null, other text is
// quoted, and the rest goes in bare, so 1 stays 1. Callers wrap a QString in QVariant when an
// empty field must reach the table as null.
QString literal(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("null");
    if (v.typeId() == QMetaType::QString)
        return v.toString().isEmpty() ? QStringLiteral("null") : literal(v.toString());
    return v.toString();
}

// Fifteen significant digits keep the plant's keys whole: 7100001 prints as 7100001, where Qt's
// default of six would give 7.1e+06 and lose the last digit.
QString num(double d)
{
    return QString::number(d, 'g', 15);
}

// An invalid date becomes null, so a test can make an order without one.
QString data(const QDate& d)
{
    return d.isValid() ? QStringLiteral("timestamp '%1'").arg(d.toString(Qt::ISODate)) : QStringLiteral("null");
}

} // namespace

PlantaDeTeste::PlantaDeTeste()
{
    // The text is UTF-8 with accented names, hence fromUtf8. Its keys are written out as numbers
    // that repeat the constants in planta.h, so a change to kEmpresa or a category must be made in
    // both places.
    sql(QString::fromUtf8(kCadastros));
    // These rows depend on the login's generated name, so they are kept apart from the fixed text.
    // The single arg fills all three %1 markers.
    sql(QStringLiteral(R"(
insert into karvo_ven.equipe_venda_usuario (id_equipe_venda, username) values (71, '%1');
insert into karvo_fin.regiao_usuario (sequencial_regiao_venda, usuario) values (71, '%1');
insert into karvo_rh.funcionario (codigo_funcionario, nome, username, alterar_pedidos, visualiza_pedidos_usuario,
                                  permite_gerar_rom_tela_pedido)
values (71601, 'USUÁRIO DE TESTE', '%1', 0, 0, 1);
)")
            .arg(usuario()));
    conexao = banco.conecta(login);
    QSqlQuery q(conexao);
    if (!q.exec(QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \"") + banco.senhaPapel() + QStringLiteral("\"")))
        throw std::runtime_error("SET ROLE failed");
    // Attached last, once the role is enabled, so whatever runs through db has the role's rights.
    db.SetHandle(&conexao);
}

PlantaDeTeste::~PlantaDeTeste()
{
    // db was given the address of conexao, so it is detached before the members are destroyed.
    db.SetHandle(nullptr);
}

// No row, a null and an empty text all come back as an empty string; a test that must tell them
// apart should count rows instead. A failing query throws.
QString PlantaDeTeste::valor(const QString& consulta)
{
    QSqlQuery q(banco.admin());
    if (!q.exec(consulta))
        throw std::runtime_error(QString("query failed: " + q.lastError().text() + " in " + consulta).toStdString());
    return q.next() && !q.value(0).isNull() ? q.value(0).toString() : QString();
}

// Writes the order and its items and returns the order's key. Team, region and collection type are
// fixed at 71, and the loading order starts at 0 until poeNoRomaneio sets it.
double PlantaDeTeste::novoPedido(const Pedido& p)
{
    // The first order without a key gets 7100001, the next 7100002. A key given by the test leaves
    // the counter alone, so it should lie outside that run.
    const double chave = p.sequencial != 0 ? p.sequencial : proximoPedido_++;
    // Each arg call fills the lowest markers still open, so the calls must keep the order %1 to
    // %15. The call with three values fills %6 to %8, fechado fills %9, and the last call fills
    // %10 to %15.
    QString texto
        = QStringLiteral(R"(
insert into karvo_ven.pedido (sequencial_pedido, codigo_empresa) values (%1, 71);
update karvo_ven.pedido
   set numero_pedido = %2, codigo_cliente = %3, codigo_representante = %4, sequencial_categoria_pedido = %5,
       data_emissao = %6, data_entrega = %7, situacao = %8, fechado = %9, situacao_producao = %10,
       situacao_sintegra = %11, codigo_modalidade_frete = %12, tipo_frete = %13, usuario_digitacao = %14,
       codigo_cliente_remessa = %15, id_equipe_venda = 71, sequencial_regiao_venda = 71, id_especie_cobranca = 71,
       ordem_carregamento = 0
 where sequencial_pedido = %1;
)")
              .arg(num(chave))
              .arg(literal(p.numero.isEmpty() ? num(chave) : p.numero))
              .arg(num(p.cliente))
              .arg(num(p.representante))
              .arg(num(p.categoria))
              .arg(data(p.emissao), data(p.entrega), literal(p.situacao))
              .arg(p.fechado)
              .arg(literal(QVariant(p.situacaoProducao)), literal(QVariant(p.situacaoSintegra)),
                  literal(p.modalidadeFrete), literal(QVariant(p.tipoFrete)),
                  literal(p.usuarioDigitacao.isEmpty() ? usuario() : p.usuarioDigitacao), literal(p.clienteRemessa));
    for (const Item& i : p.itens) {
        const double item = proximoItem_++;
        // The unit type follows the product: 7101 is measured in KG and gets 'P', 7102 in CX and
        // gets 'U'. A product that is not in the table would give null.
        texto += QStringLiteral(R"(
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) values (%1, %2, %3);
update karvo_ven.item_pedido set quantidade = %4, valor_unitario = %5, quantidade_expedido = 0,
       tipo_unidade = (select case when unidade_medida = 'KG' then 'P' else 'U' end
                         from karvo_ven.produto where sequencial_produto = %3)
 where sequencial_item_pedido = %1;
)")
                     .arg(num(item))
                     .arg(num(chave))
                     .arg(num(i.produto))
                     .arg(num(i.quantidade))
                     .arg(num(i.valor));
    }
    // Order and items go in one text, with the order first so that its items have a row to refer
    // to. An empty item list leaves just the order.
    sql(texto);
    return chave;
}

double PlantaDeTeste::novoRomaneio(const QString& dono, int expedido)
{
    const double chave = proximoRomaneio_++;
    // The list is dated by the database clock, to the second, and not by the fixed period in
    // contexto().
    sql(QStringLiteral(R"(
insert into karvo_ven.romaneio (sequencial_romaneio, codigo_empresa) values (%1, 71);
update karvo_ven.romaneio set data = localtimestamp(0), usuario_visto = %2, expedido = %3,
       codigo_objeto_custo = 11, sequencial_regiao_venda = 71
 where sequencial_romaneio = %1;
)")
            .arg(num(chave))
            .arg(literal(dono.isEmpty() ? usuario() : dono))
            .arg(expedido));
    return chave;
}

// Sets the link on the order's row alone. A key that matches no order updates nothing and raises
// no error, so pass the one novoPedido returned.
void PlantaDeTeste::poeNoRomaneio(double pedido, double romaneio, int ordem)
{
    sql(QStringLiteral("update karvo_ven.pedido set sequencial_romaneio = %1, ordem_carregamento = %2"
                       " where sequencial_pedido = %3")
            .arg(num(romaneio))
            .arg(ordem)
            .arg(num(pedido)));
}

void PlantaDeTeste::expedeItem(double pedido)
{
    // The lot key is the highest one plus 1, or 1 in an empty table. min() picks the order's first
    // item, and as an aggregate it yields a row even for an order without items, with a null item
    // key, so the order needs at least one. The item's quantidade_expedido stays as it was.
    sql(QStringLiteral(R"(
insert into karvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido)
select coalesce((select max(id_item_pedido_lote) from karvo_ven.item_pedido_lote), 0) + 1, min(sequencial_item_pedido)
  from karvo_ven.item_pedido where sequencial_pedido = %1;
)")
            .arg(num(pedido)));
}

// The default order dates, 28 and 30 December 2026, fall inside this period, so an order made with
// defaults is within it. The edit dates start equal to the filter dates.
ContextoRomaneio PlantaDeTeste::contexto()
{
    ContextoRomaneio c;
    c.codigoEmpresa = kEmpresa;
    c.data = TDateTime::From(QDate(2026, 12, 1));
    c.dataFinal = TDateTime::From(QDate(2026, 12, 31));
    c.dataEdit = c.data;
    c.dataFinalEdit = c.dataFinal;
    c.eqpVenda = QStringLiteral("0");
    c.regVenda = QStringLiteral("0");
    c.filtroDigitacaoPedido = QStringLiteral("E");
    // Points at the plant's own db, so the context must not be used after the plant is gone.
    c.banco = &db;
    return c;
}

} // namespace karvo::test
