-- What the order item screen reads and writes beside the item itself: the product's line, material, units
-- and stock, the agents' lines, FIFO campaigns, shipping criteria, box and pallet reservations, sales orders,
-- slaughter destinations and the inbound invoices an indirect export is linked to.

-- Products as the item screen knows them.
alter table karvo_ven.produto
    add column if not exists sequencial_linha              numeric(10),
    add column if not exists forma_expedicao_padrao        varchar(1)  default 'L',
    add column if not exists permite_producao_encomenda    numeric(1)  default 0,
    add column if not exists permite_carregar_producao_dia numeric(1)  default 0,
    add column if not exists tipo_classificacao            varchar(5),
    add column if not exists forma_movimentacao            varchar(1)  default 'C',
    add column if not exists principal                     numeric(1)  default 1,
    add column if not exists tempo_incubacao               numeric(5);

-- The shipping unit type is the product's sale type under the name the screens read.
do $$
begin
    if not exists (select 1 from information_schema.columns
                    where table_schema = 'karvo_ven' and table_name = 'produto'
                      and column_name = 'tipo_unidade_expedicao') then
        alter table karvo_ven.produto
            add column tipo_unidade_expedicao varchar(1) generated always as (tipo_unidade) stored;
    end if;
end
$$;

create table if not exists karvo_ven.linha (
    sequencial_linha numeric(10) not null,
    descricao        varchar(60) not null,
    constraint pk_linha primary key (sequencial_linha)
);

-- Product lines an agent may sell, with the discount the agent may grant on them.
alter table karvo_ven.linha_representante add column if not exists desconto numeric(7,4) default 0;

alter table karvo_mat.material
    add column if not exists descricao     varchar(100),
    add column if not exists tipo_material varchar(1) default 'P';

create table if not exists karvo_mat.historico_bloqueio_material (
    id_historico_bloqueio_material numeric(12)  not null,
    codigo_material                numeric(10)  not null,
    data                           timestamp(0) not null,
    tipo                           varchar(1)   not null,
    motivo                         varchar(100),
    constraint pk_historico_bloqueio_material primary key (id_historico_bloqueio_material)
);
create index if not exists ix_historico_bloqueio_material
    on karvo_mat.historico_bloqueio_material (codigo_material, data);

alter table karvo_mat.unidade_medida add column if not exists descricao varchar(60);

-- Units a material may be invoiced in besides its own.
alter table karvo_mat.conversao_unidade add column if not exists fator numeric(12,4) default 1;

-- Warehouse chambers and addresses where boxes and pallets stand.
create table if not exists karvo_mat.camara (
    id_camara            numeric(10) not null,
    codigo_camara        numeric(10) not null,
    descricao            varchar(60) not null,
    nao_disponivel_venda numeric(1)  not null default 0,
    constraint pk_camara primary key (id_camara)
);
create table if not exists karvo_mat.endereco_almoxarifado (
    id_endereco_almoxarifado numeric(12) not null,
    codigo_almoxarifado      numeric(10) not null,
    id_camara                numeric(10) not null,
    descricao                varchar(60) not null,
    constraint pk_endereco_almoxarifado primary key (id_endereco_almoxarifado),
    constraint fk_endereco_almoxarifado_camara foreign key (id_camara) references karvo_mat.camara (id_camara)
);

alter table karvo_ven.parametros
    add column if not exists almoxarifado_padrao           numeric(10),
    add column if not exists id_camara_separacao           numeric(10),
    add column if not exists habilita_criterio_faturamento numeric(1) default 0;

alter table karvo.config_karvo
    add column if not exists versao_estoque_comercial numeric(1) default 1,
    add column if not exists utiliza_exportacao       numeric(1) default 0,
    add column if not exists utiliza_comissao_pedido  numeric(1) default 0;

alter table karvo_ven.categoria_pedido add column if not exists venda_exportacao_indireta numeric(1) default 0;

-- Pallets and the boxes on them. The boxes' table is the one the sanitary documents mark, as they create it.
create table if not exists karvo_pcp.lote_entrada (
    id_lote_entrada     numeric(12) not null,
    id_item_pedido_lote numeric(12),
    codigo_sif          varchar(10),
    data_producao       date,
    data_validade       date,
    tipo_documento      varchar(1),
    numero_documento    numeric(12),
    constraint pk_lote_entrada primary key (id_lote_entrada),
    constraint ck_lote_entrada_tipo check (tipo_documento in ('G', 'C'))
);
create table if not exists karvo_pcp.pallet (
    id_pallet                numeric(12) not null,
    situacao                 varchar(1)  not null default 'C',
    id_endereco_almoxarifado numeric(12),
    constraint pk_pallet primary key (id_pallet)
);
alter table karvo_pcp.lote_entrada
    add column if not exists sequencial_produto       numeric(10),
    add column if not exists numero_caixa             numeric(12),
    add column if not exists quantidade               numeric(12,3) default 1,
    add column if not exists peso_liquido             numeric(12,3) default 0,
    add column if not exists data_impressa            timestamp(0),
    add column if not exists data_etiqueta            timestamp(0),
    add column if not exists id_pallet                numeric(12),
    add column if not exists id_endereco_almoxarifado numeric(12),
    add column if not exists expedido                 numeric(1) default 0,
    add column if not exists cancelado                numeric(1) default 0;
create index if not exists ix_lote_entrada_produto on karvo_pcp.lote_entrada (sequencial_produto, expedido, cancelado);
create index if not exists ix_lote_entrada_pallet on karvo_pcp.lote_entrada (id_pallet);

-- A separation of a pallet that was not undone keeps it out of sale.
create table if not exists karvo_ven.lote_separacao_ocorrencia (
    id_lote_separacao_ocorrencia numeric(12)  not null,
    id_pallet                    numeric(12)  not null,
    data                         timestamp(0) not null default localtimestamp(0),
    data_estorno                 timestamp(0),
    constraint pk_lote_separacao_ocorrencia primary key (id_lote_separacao_ocorrencia)
);

create sequence if not exists karvo_ven.sq_item_reserva_caixa;
create table if not exists karvo_ven.item_reserva_caixa (
    id_item_reserva_caixa     numeric(12)  not null default nextval('karvo_ven.sq_item_reserva_caixa'),
    sequencial_item_pedido    numeric(12)  not null,
    id_lote_entrada           numeric(12)  not null,
    data_reserva              timestamp(0) not null default localtimestamp(0),
    usuario_reserva           varchar(30),
    id_lote_separacao_leitura numeric(12),
    data_cancelamento         timestamp(0),
    usuario_cancelamento      varchar(30),
    constraint pk_item_reserva_caixa primary key (id_item_reserva_caixa),
    constraint uk_item_reserva_caixa unique (id_lote_entrada)
);
create index if not exists ix_item_reserva_caixa_item on karvo_ven.item_reserva_caixa (sequencial_item_pedido);

create sequence if not exists karvo_ven.sq_item_reserva_pallet;
create table if not exists karvo_ven.item_reserva_pallet (
    id_item_reserva_pallet    numeric(12)   not null default nextval('karvo_ven.sq_item_reserva_pallet'),
    sequencial_item_pedido    numeric(12)   not null,
    id_pallet                 numeric(12)   not null,
    data_reserva              timestamp(0)  not null default localtimestamp(0),
    usuario_reserva           varchar(30),
    id_lote_separacao_leitura numeric(12),
    data_cancelamento         timestamp(0),
    usuario_cancelamento      varchar(30),
    quantidade_reservada      numeric(12,3) not null default 0,
    constraint pk_item_reserva_pallet primary key (id_item_reserva_pallet)
);
create index if not exists ix_item_reserva_pallet_item on karvo_ven.item_reserva_pallet (sequencial_item_pedido);
create index if not exists ix_item_reserva_pallet_pallet on karvo_ven.item_reserva_pallet (id_pallet);

-- Which stock dispatch may fill an item with: production or expiry dates, or a lot.
create sequence if not exists karvo_ven.sq_criterio_expedicao;
create table if not exists karvo_ven.criterio_expedicao (
    id_criterio_expedicao  numeric(12)   not null,
    sequencial_item_pedido numeric(12)   not null,
    data_inicial           timestamp(0),
    data_final             timestamp(0),
    quantidade             numeric(15,3),
    usuario_criacao        varchar(30),
    automatico             numeric(1)    default 0,
    numero_lote            varchar(30),
    criterio               varchar(1)    not null default 'P',
    constraint pk_criterio_expedicao primary key (id_criterio_expedicao),
    constraint ck_criterio_expedicao check (criterio in ('P', 'V', 'L'))
);
create index if not exists ix_criterio_expedicao_item on karvo_ven.criterio_expedicao (sequencial_item_pedido);

create table if not exists karvo_ven.ordem_venda_item (
    id_ordem_venda_item numeric(12) not null,
    id_ordem_venda      numeric(12) not null,
    sequencial_produto  numeric(10) not null,
    quantidade          numeric(15,3),
    constraint pk_ordem_venda_item primary key (id_ordem_venda_item)
);

alter table karvo_pec.destino_abate
    add column if not exists sigla varchar(10),
    add column if not exists ativo numeric(1) default 1;

-- Users who may change an item's shipping form where the company locks it.
create table if not exists karvo_ven.usuario_forma_expedicao (
    usuario        varchar(30) not null,
    codigo_empresa numeric(4)  not null,
    constraint pk_usuario_forma_expedicao primary key (usuario, codigo_empresa)
);

-- Returned goods and the orders that invoice them again.
create table if not exists karvo_ven.devolucao_pedido (
    id_devolucao_pedido numeric(12)  not null,
    sequencial_pedido   numeric(12)  not null,
    data                timestamp(0) default localtimestamp(0),
    constraint pk_devolucao_pedido primary key (id_devolucao_pedido)
);
create table if not exists karvo_ven.devolucao_pedido_refaturado (
    id_devolucao_pedido_refaturado numeric(12) not null,
    id_devolucao_pedido            numeric(12) not null,
    sequencial_pedido              numeric(12) not null,
    constraint pk_devolucao_pedido_refaturado primary key (id_devolucao_pedido_refaturado)
);

-- FIFO sales campaigns: a company's price for older stock, for some agents, tables and products.
create table if not exists karvo_ven.campanha_fifo_representante (
    id_campanha_fifo     numeric(10) not null,
    codigo_representante numeric(10) not null,
    constraint pk_campanha_fifo_representante primary key (id_campanha_fifo, codigo_representante)
);
create table if not exists karvo_ven.campanha_fifo_tabela_preco (
    id_campanha_fifo        numeric(10) not null,
    sequencial_tabela_preco numeric(10) not null,
    constraint pk_campanha_fifo_tabela_preco primary key (id_campanha_fifo, sequencial_tabela_preco)
);
alter table karvo_ven.campanha_fifo_item
    add column if not exists preco      numeric(15,4),
    add column if not exists quantidade numeric(15,3);

-- Sales quotas of a product for a region (and sector) over a period.
create table if not exists karvo_ven.cota_produto (
    id_cota_produto         numeric(12)  not null,
    codigo_empresa          numeric(4)   not null,
    sequencial_produto      numeric(10)  not null,
    sequencial_regiao_venda numeric(10),
    sequencial_setor_venda  numeric(10),
    data_inicial            timestamp(0) not null,
    data_final              timestamp(0) not null,
    quantidade              numeric(15,3) not null,
    constraint pk_cota_produto primary key (id_cota_produto)
);

-- Commission of an agent's commission type for a product line.
create table if not exists karvo_fin.tipo_comissao_linha (
    id_tipo_comissao numeric(10)  not null,
    sequencial_linha numeric(10)  not null,
    comissao         numeric(7,4) not null,
    constraint pk_tipo_comissao_linha primary key (id_tipo_comissao, sequencial_linha)
);

-- Suppliers and inbound invoice items, which indirect exports are linked to.
create table if not exists karvo_mat.fornecedor (
    codigo_fornecedor numeric(10)  not null,
    razao_social      varchar(100) not null,
    constraint pk_fornecedor primary key (codigo_fornecedor)
);
alter table karvo_mat.nota_entrada
    add column if not exists codigo_fornecedor numeric(10),
    add column if not exists especie           varchar(5) default 'NF-e',
    add column if not exists id_nota_fiscal    numeric(12);
do $$
begin
    if not exists (select 1 from information_schema.columns
                    where table_schema = 'karvo_mat' and table_name = 'nota_entrada'
                      and column_name = 'nota_entrada') then
        alter table karvo_mat.nota_entrada
            add column nota_entrada numeric(9) generated always as (numero_nota) stored;
    end if;
end
$$;
create table if not exists karvo_mat.item_entrada (
    id_item_entrada          numeric(12)   not null,
    sequencial_nota_entrada  numeric(12)   not null,
    codigo_material          numeric(10)   not null,
    quantidade               numeric(15,3) not null,
    unidade_medida           varchar(3),
    codigo_natureza_operacao numeric(7,3),
    constraint pk_item_entrada primary key (id_item_entrada)
);
create index if not exists ix_item_entrada_nota on karvo_mat.item_entrada (sequencial_nota_entrada, codigo_material);

-- What outbound invoices already exported of an inbound invoice's material.
create table if not exists karvo_mat.item_nota_servico (
    id_item_nota_servico  numeric(12) not null,
    sequencial_nota_saida numeric(12) not null,
    constraint pk_item_nota_servico primary key (id_item_nota_servico)
);
create table if not exists karvo_mat.item_nota_exportacao (
    id_item_nota_exportacao numeric(12)   not null,
    id_item_nota_servico    numeric(12)   not null,
    sequencial_nota_entrada numeric(12)   not null,
    codigo_material         numeric(10)   not null,
    quantidade              numeric(15,3) not null,
    constraint pk_item_nota_exportacao primary key (id_item_nota_exportacao)
);

create sequence if not exists karvo_ven.sq_item_pedido_exportacao;
create index if not exists ix_item_pedido_exportacao_item on karvo_ven.item_pedido_exportacao (sequencial_item_pedido);

-- Item columns the item screen writes or reads that the list and the loading side do not know.
alter table karvo_ven.item_pedido
    add column if not exists id_campanha_fifo         numeric(10),
    add column if not exists numero_drawnback         varchar(30),
    add column if not exists id_destino_abate         numeric(10),
    add column if not exists id_ordem_venda           numeric(12),
    add column if not exists desativar_contrato       numeric(1) default 0,
    add column if not exists permite_carregar_producao_dia numeric(1) default 0;

-- Kinds of price table; a kind may forbid changing the proposed price.
create table if not exists karvo_ven.tipo_tabela (
    id_tipo_tabela numeric(10) not null,
    descricao      varchar(60) not null,
    constraint pk_tipo_tabela primary key (id_tipo_tabela)
);
alter table karvo_ven.tipo_tabela add column if not exists permitir_alterar_preco numeric(1) default 1;
alter table karvo_ven.tabela_preco add column if not exists id_tipo_tabela numeric(10);

-- The foreign currency of the plant under the name the item totals read.
do $$
begin
    if not exists (select 1 from information_schema.columns
                    where table_schema = 'karvo' and table_name = 'config_karvo'
                      and column_name = 'moeda_estrangeira1') then
        alter table karvo.config_karvo
            add column moeda_estrangeira1 numeric(10) generated always as (codigo_moeda_estrangeira1) stored;
    end if;
end
$$;

-- How many units of a component one unit of a composed product holds.
alter table karvo_ven.composicao add column if not exists quantidade numeric(12,3) default 1;
