-- What the transit guides and sanitary certificates read: products, loading lists, orders and their
-- items, outgoing invoices, the slaughter lots shipped for each order item, and the certificate
-- composition of a product. Tables that the order files define are not defined again: the columns the
-- documents need are added to them when missing.

alter table karvo_ven.produto
    add column if not exists codigo_produto          numeric(10),
    add column if not exists descricao_faturamento   varchar(120),
    add column if not exists descricao_certificado   varchar(120),
    add column if not exists especie_volume          varchar(20),
    add column if not exists embalagem               varchar(40),
    add column if not exists quantidade_embalagem    numeric(10,3),
    add column if not exists sif                     numeric(6),
    add column if not exists comestivel              numeric(1);

create table if not exists karvo_fro.veiculo (
    codigo_veiculo        numeric(10)  not null,
    placa                 varchar(8)   not null,
    descricao_equipamento varchar(200),
    constraint pk_veiculo primary key (codigo_veiculo)
);

alter table karvo_ven.romaneio
    add column if not exists codigo_empresa  numeric(4),
    add column if not exists codigo_veiculo  numeric(10),
    add column if not exists placa_veiculo   varchar(8),
    add column if not exists placa_carreta   varchar(8),
    add column if not exists placa_carreta2  varchar(8),
    add column if not exists data_saida      timestamp(0),
    add column if not exists numero_lacre    varchar(40);

alter table karvo_ven.pedido
    add column if not exists codigo_empresa         numeric(4),
    add column if not exists codigo_cliente         numeric(10),
    add column if not exists sequencial_romaneio    numeric(10),
    add column if not exists observacao_certificado varchar(2000);
create index if not exists ix_pedido_romaneio on karvo_ven.pedido (sequencial_romaneio);

alter table karvo_ven.item_pedido
    add column if not exists sequencial_pedido  numeric(12),
    add column if not exists sequencial_produto numeric(10),
    add column if not exists quantidade         numeric(14,3);
create index if not exists ix_item_pedido_pedido on karvo_ven.item_pedido (sequencial_pedido, sequencial_produto);

-- Lots shipped for an order item, and the slaughter lots behind them, which the documents mark with their
-- kind and number.
alter table karvo_ven.item_pedido_lote
    add column if not exists sequencial_item_pedido numeric(12) not null;
create index if not exists ix_item_pedido_lote_item on karvo_ven.item_pedido_lote (sequencial_item_pedido);

create index if not exists ix_lote_entrada_item on karvo_pcp.lote_entrada (id_item_pedido_lote);

alter table karvo_mat.nota_saida
    add column if not exists nota_saida          numeric(10),
    add column if not exists codigo_empresa      numeric(4),
    add column if not exists codigo_cliente      numeric(10),
    add column if not exists sequencial_pedido   numeric(12),
    add column if not exists sequencial_romaneio numeric(10),
    add column if not exists situacao            varchar(1),
    add column if not exists data_emissao        timestamp(0),
    add column if not exists marca               varchar(60);
create index if not exists ix_nota_saida_pedido on karvo_mat.nota_saida (sequencial_pedido);

create table if not exists karvo_ven.item_saida_produto (
    sequencial_item_saida numeric(12) not null,
    constraint pk_item_saida_produto primary key (sequencial_item_saida)
);
alter table karvo_ven.item_saida_produto
    add column if not exists sequencial_nota_saida numeric(12),
    add column if not exists sequencial_produto    numeric(10),
    add column if not exists quantidade            numeric(14,3),
    add column if not exists peso                  numeric(14,3),
    add column if not exists volumes               numeric(10);
create index if not exists ix_item_saida_nota on karvo_ven.item_saida_produto (sequencial_nota_saida);

-- A product printed on the certificate as several lines: each row its share of the weight (percentage)
-- and a multiple of the quantity.
create table if not exists karvo_ven.composicao_certificado (
    id_composicao_certificado numeric(12)  not null,
    sequencial_produto        numeric(10)  not null,
    descricao                 varchar(120),
    quantidade                numeric(10,3),
    percentual                numeric(7,3),
    constraint pk_composicao_certificado primary key (id_composicao_certificado)
);
create index if not exists ix_composicao_produto on karvo_ven.composicao_certificado (sequencial_produto);

-- Columns the documents read from tables of other areas. A plant's inspection number is a number: the lots
-- carry it as text and are matched by its text form.
alter table karvo_fis.empresa add column if not exists estabelecimento_origem varchar(60);
alter table karvo_fis.empresa alter column sif type numeric(6) using nullif(trim(sif), '')::numeric;
alter table karvo_fin.cliente
    add column if not exists endereco varchar(100),
    add column if not exists numero   varchar(10),
    add column if not exists cidade   varchar(60),
    add column if not exists uf       varchar(2);
alter table karvo_ven.parametros
    add column if not exists imprime_dados_certificado numeric(1) default 0,
    add column if not exists soma_frete_nota           numeric(1) default 0,
    add column if not exists data_faturamento          date;

-- The products a user types on the stand-alone certificate, private to the connection.
create table if not exists karvo_ven.temp_certificado_avulsa_linha (
    sessao             integer       not null default pg_backend_pid(),
    sequencial_produto numeric(10)   not null,
    peso               numeric(14,3),
    volume             numeric(10),
    natureza           varchar(40)
);
revoke all on karvo_ven.temp_certificado_avulsa_linha from karvo_user;
create or replace view karvo_ven.temp_certificado_avulsa with (security_barrier) as
    select sequencial_produto, peso, volume, natureza
      from karvo_ven.temp_certificado_avulsa_linha
     where sessao = pg_backend_pid();
