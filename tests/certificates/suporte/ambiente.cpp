/*
 * Builds the data and the printed form that certificate tests run on, then reads back what the
 * layout placed. A test holds one environment, inserts orders and invoices through it, and
 * constructs the print object over those orders, which looks the database up by name. The readers
 * take the resulting print object and count pages from 1. The environment has to outlive the
 * prints, since the named database disappears with it.
 */
#include "tests/certificates/suporte/ambiente.h"

#include <gtest/gtest.h>

namespace karvo::test {

Ambiente::Ambiente()
    : conexao(banco.conecta())
{
    dataBase = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
    // The handle is the address of a member, so the environment must stay where it was
    // constructed.
    dataBase->SetHandle(&conexao);
}

Ambiente::~Ambiente()
{
    // The named database goes first, while the connection it points to still exists.
    dataBase.reset();
}

QSqlDatabase Ambiente::outraConexao()
{
    return banco.conecta();
}

// Keys derive from the order: order 101001 with two lines gets items 101001001 and 101001002, so
// more than 999 lines would run into the next order's range. Loading lists and products tolerate
// repeats, letting several orders share them; a product that already exists keeps its first
// comestivel, whatever a later call passes.
qint64 CriaRemessa(Ambiente& a, int linhas, qint64 romaneio, qint64 pedido, int comestivel)
{
    a.sql(QStringLiteral(R"(
insert into karvo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, placa_veiculo, placa_carreta,
                                data_saida, numero_lacre)
     values (%1, 1, 150001, 'ABC1D23', null, timestamp '2026-12-28 08:30:00', '0099001')
on conflict do nothing;
insert into karvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
                              observacao_certificado)
     values (%2, 1, 30003, %1, null);
insert into karvo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, especie_volume, embalagem,
                               quantidade_embalagem, sif, comestivel)
     select 71000 + g, 5000 + g, 'PRODUTO ' || lpad(g::text, 3, '0'), 'CAIXA', 'CAIXA 20 KG', 1, 4271, %4
       from generate_series(1, %3) g
on conflict do nothing;
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)
     select %2 * 1000 + g, %2, 71000 + g, g from generate_series(1, %3) g;
insert into karvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido)
     select %2 * 1000 + g, %2 * 1000 + g from generate_series(1, %3) g;
insert into karvo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, codigo_sif, data_producao, data_validade)
     select %2 * 1000 + g, %2 * 1000 + g, '4271', date '2026-12-20', date '2027-01-20' from generate_series(1, %3) g;
)")
              .arg(romaneio)
              .arg(pedido)
              .arg(linhas)
              .arg(comestivel));
    // Order 101001 gets invoice key 91001 and invoice number 51001.
    AdicionaNota(a, pedido, pedido - 10000, pedido - 50000, linhas, 1);
    return pedido;
}

void AdicionaNota(Ambiente& a, qint64 pedido, qint64 sequencialNota, qint64 nota, int linhas, int primeiroProduto)
{
    a.sql(QStringLiteral(R"(
insert into karvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_pedido,
                                  sequencial_romaneio, situacao, data_emissao, marca)
     select %1, %2, 1, p.codigo_cliente, p.sequencial_pedido, p.sequencial_romaneio, 'G',
            timestamp '2026-12-27 10:00:00', 'MARCA TESTE'
       from karvo_ven.pedido p where p.sequencial_pedido = %3;
insert into karvo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, especie_volume, embalagem,
                               quantidade_embalagem, sif, comestivel)
     select 71000 + g, 5000 + g, 'PRODUTO ' || lpad(g::text, 3, '0'), 'CAIXA', 'CAIXA 20 KG', 1, 4271, 1
       from generate_series(%4, %4 + %5 - 1) g
on conflict do nothing;
insert into karvo_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto, quantidade,
                                          peso, volumes)
     select %1 * 1000 + g, %1, 71000 + g, g, 100.5 * g, g from generate_series(%4, %4 + %5 - 1) g;
)")
              .arg(sequencialNota)
              .arg(nota)
              .arg(pedido)
              .arg(primeiroProduto)
              .arg(linhas));
}

// f and ponteiro both refer to the form inside formulario, which is therefore declared before
// them.
Impressao::Impressao(const std::vector<qint64>& pedidos, const QString& exportacao)
    : formulario(pedidos, 1, QStringLiteral("Data_Base"))
    , f(formulario.form)
    , ponteiro(&formulario.form)
{
    formulario.Prepara();
    if (!exportacao.isEmpty())
        formulario.PreparaPagina(exportacao);
    formulario.rd1.Abrir();
    formulario.rd2.Abrir();
}

const TColocacao* Em(const TRDprint& rd, int pagina, int linha, int coluna)
{
    if (pagina < 1 || pagina > int(rd.Paginas().size()))
        return nullptr;
    const TColocacao* achado = nullptr;
    // The scan runs to the end, so when two placements share a spot the later one is returned.
    for (const TColocacao& c : rd.Paginas()[pagina - 1].colocacoes)
        if (c.linha == linha && c.coluna == coluna)
            achado = &c;
    return achado;
}

QString TextoEm(const TRDprint& rd, int pagina, int linha, int coluna)
{
    const TColocacao* c = Em(rd, pagina, linha, coluna);
    return c ? c->texto : QString();
}

// An expected empty text also passes when nothing was placed there, which lets a test assert a
// blank spot.
void Confere(const TRDprint& rd, const std::vector<Esperado>& esperados)
{
    for (const Esperado& e : esperados) {
        const TColocacao* c = Em(rd, e.pagina, e.linha, e.coluna);
        EXPECT_EQ((c ? c->texto : QString()).toStdString(), e.texto.toStdString())
            << "page " << e.pagina << " line " << e.linha << " column " << e.coluna;
        // A font left at its default has no bits set and is not compared.
        if (c && e.fonte.bits() != 0) {
            EXPECT_EQ(c->fonte.bits(), e.fonte.bits())
                << "font at page " << e.pagina << " line " << e.linha << " column " << e.coluna;
        }
    }
}

std::vector<int> LinhasUsadas(const TRDprint& rd, int pagina)
{
    std::vector<int> linhas;
    for (const TColocacao& c : rd.Paginas()[pagina - 1].colocacoes)
        if (!c.texto.trimmed().isEmpty() && std::find(linhas.begin(), linhas.end(), c.linha) == linhas.end())
            linhas.push_back(c.linha);
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

QString Pagina(const TRDprint& rd, int pagina)
{
    return rd.LinhasTexto(pagina).join(QLatin1Char('\n'));
}

TDateTime Hoje5DeMarco()
{
    // Later than the lots' expiry of 20 January 2027 written by CriaRemessa.
    return TDateTime::From(QDateTime(QDate(2027, 3, 5), QTime(9, 0)));
}

QString Repete(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

} // namespace karvo::test
