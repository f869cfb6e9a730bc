-- Order items as the order detail keeps them: the item's prices, weights, billing criterion, customer
-- references and campaign, the price rules a product is sold under, and the lookups the item checks read.

-- Item columns. The dataset shows the unit as "KG"/"UN"; the stored codes are 'P'/'U', kept in both the
-- ERP's own TIPO_UNIDADE and TIPO_UNIDADE_MEDIDA.
alter table karvo_ven.item_pedido
    add column if not exists tipo_unidade_medida            varchar(2),
    add column if not exists valor_unitario_tabela          numeric(15,4),
    add column if not exists valor_unitario_minimo          numeric(15,4),
    add column if not exists valor_unitario_us              numeric(15,4),
    add column if not exists acrescimo_financeiro           numeric(15,4) default 0,
    add column if not exists desconto                       numeric(15,4) default 0,
    add column if not exists data_validade                  timestamp(0),
    add column if not exists preco_custo                    numeric(15,4) default 0,
    add column if not exists rotulo                         varchar(30),
    add column if not exists peso_minimo_expedicao          numeric(12,3),
    add column if not exists peso_minimo_negociado          numeric(15,3),
    add column if not exists id_contrato                    numeric(12),
    add column if not exists id_tabela_pcp                  numeric(12),
    add column if not exists comissao                       numeric(7,4),
    add column if not exists sequencial_produto_faturamento numeric(10),
    add column if not exists unidade_medida_faturamento     varchar(3),
    add column if not exists quantidade_faturamento         numeric(15,3),
    add column if not exists valor_unitario_faturamento     numeric(15,4),
    add column if not exists permite_carregar_producao_dia  numeric(1)    default 0,
    add column if not exists quantidade_peso_bruto          numeric(15,3),
    add column if not exists id_ordem_venda                 numeric(12),
    add column if not exists id_destino_abate               numeric(10),
    add column if not exists limite_credito_cliente         numeric(15,2),
    add column if not exists codigo_item_pedido_cliente     numeric(10),
    add column if not exists codigo_produto_cliente         varchar(60),
    add column if not exists quantidade_auxiliar            numeric(15,3),
    add column if not exists observacao                     varchar(2000),
    add column if not exists numero_drawnback               varchar(30),
    add column if not exists desativar_contrato             numeric(1)    default 0,
    add column if not exists trava_qtde_item_refaturado     numeric(1)    default 0,
    add column if not exists id_campanha_fifo               numeric(10),
    add column if not exists produto_encomenda              numeric(1)    default 0,
    add column if not exists quantidade_resgatada           numeric(15,3),
    add column if not exists data_corte                     timestamp(0),
    add column if not exists usuario_corte                  varchar(30),
    add column if not exists justificativa_corte            varchar(100),
    add column if not exists data_descarte                  timestamp(0),
    add column if not exists usuario_descarte               varchar(30);

-- A product's line (the agent may sell only the lines he is given) and its classification.
alter table karvo_ven.produto
    add column if not exists sequencial_linha   numeric(10),
    add column if not exists tipo_classificacao varchar(5);

create table if not exists karvo_ven.linha_representante (
    sequencial_linha     numeric(10) not null,
    codigo_representante numeric(10) not null,
    constraint pk_linha_representante primary key (sequencial_linha, codigo_representante)
);

create table if not exists karvo_mat.material (
    codigo_material numeric(10) not null,
    constraint pk_material primary key (codigo_material)
);
alter table karvo_mat.material
    add column if not exists descricao     varchar(100),
    add column if not exists tipo_material varchar(1) default 'P';

create table if not exists karvo_mat.unidade_medida (
    codigo_unidade_medida varchar(3) not null,
    constraint pk_unidade_medida primary key (codigo_unidade_medida)
);
alter table karvo_mat.unidade_medida add column if not exists descricao varchar(60);

create table if not exists karvo_mat.conversao_unidade (
    codigo_material          numeric(10) not null,
    unidade_medida_conversao varchar(3)  not null,
    constraint pk_conversao_unidade primary key (codigo_material, unidade_medida_conversao)
);

create table if not exists karvo_pec.destino_abate (
    id_destino_abate numeric(10) not null,
    descricao        varchar(60) not null,
    constraint pk_destino_abate primary key (id_destino_abate)
);

create table if not exists karvo_ven.ordem_venda (
    id_ordem_venda numeric(12)  not null,
    descricao      varchar(100) not null,
    constraint pk_ordem_venda primary key (id_ordem_venda)
);

create table if not exists karvo_ven.campanha_fifo (
    id_campanha_fifo      numeric(10)  not null,
    codigo_empresa        numeric(4)   not null,
    descricao             varchar(100) not null,
    data_vigencia_inicial timestamp(0) not null,
    data_vigencia_final   timestamp(0) not null,
    constraint pk_campanha_fifo primary key (id_campanha_fifo)
);
create table if not exists karvo_ven.campanha_fifo_item (
    id_campanha_fifo   numeric(10) not null,
    sequencial_produto numeric(10) not null,
    constraint pk_campanha_fifo_item primary key (id_campanha_fifo, sequencial_produto)
);
alter table karvo_ven.campanha_fifo_item
    add column if not exists preco      numeric(15,4),
    add column if not exists quantidade numeric(15,3);

create sequence if not exists karvo_ven.sq_item_pedido_exportacao;
create table if not exists karvo_ven.item_pedido_exportacao (
    id_item_pedido_exportacao numeric(12)   not null,
    sequencial_item_pedido    numeric(12)   not null,
    sequencial_nota_entrada   numeric(12)   not null,
    codigo_material           numeric(10)   not null,
    quantidade_exportada      numeric(15,3) not null,
    numero_re                 varchar(30),
    constraint pk_item_pedido_exportacao primary key (id_item_pedido_exportacao)
);
create index if not exists ix_item_pedido_exportacao_item on karvo_ven.item_pedido_exportacao (sequencial_item_pedido);

-- The chain distribution of an item: the stores of the customer's network and what each takes.
do $$
declare
    n integer;
begin
    for n in 1 .. 50 loop
        execute format('alter table karvo_ven.pedido_distribuicao_rede
                            add column if not exists codigo_cliente_%s numeric(10),
                            add column if not exists quantidade_%s numeric(15,3)', n, n);
    end loop;
end
$$;
alter table karvo_ven.pedido_distribuicao_rede alter column codigo_cliente drop not null;
alter table karvo_ven.pedido_distribuicao_rede alter column quantidade drop not null;

-- Price rules of a product in a table: the highest price it may be sold for (none: no limit), a promotion
-- with its window, the minimum weight negotiated at its price and whether it may be sold at all.
alter table karvo_ven.item_preco
    add column if not exists preco_maximo              numeric(15,4),
    add column if not exists preco_promocao            numeric(15,4),
    add column if not exists data_inicio_promocao      timestamp(0),
    add column if not exists data_fim_promocao         timestamp(0),
    add column if not exists peso_minimo_negociado     numeric(15,3),
    add column if not exists venda_liberada            numeric(1) default 1;

-- A table that varies by units sold lowers the minimum price from a quantity of the order on.
create table if not exists karvo_ven.item_preco_faixa (
    sequencial_item_preco numeric(12)   not null,
    quantidade_inicial    numeric(15,3) not null,
    preco_minimo          numeric(15,4) not null,
    constraint pk_item_preco_faixa primary key (sequencial_item_preco, quantidade_inicial),
    constraint fk_item_preco_faixa_item foreign key (sequencial_item_preco)
        references karvo_ven.item_preco (sequencial_item_preco) on delete cascade
);

-- A table may have a base table whose prices it may not go under.
alter table karvo_ven.tabela_preco add column if not exists sequencial_tabela_preco_base numeric(10);

-- Prices agreed with a customer for a product over a period.
create table if not exists karvo_ven.acordo_preco (
    id_acordo_preco    numeric(12)   not null,
    codigo_cliente     numeric(10)   not null,
    sequencial_produto numeric(10)   not null,
    preco              numeric(15,4) not null,
    data_inicial       timestamp(0)  not null,
    data_final         timestamp(0),
    constraint pk_acordo_preco primary key (id_acordo_preco)
);
create index if not exists ix_acordo_preco_cliente on karvo_ven.acordo_preco (codigo_cliente, sequencial_produto);

-- Discount rights of an agent, the customer's right to special discounts, and the SUFRAMA rate of an ICMS
-- group; the discounts a condition grants.
alter table karvo_fin.representante
    add column if not exists desconto_promocional numeric(1) default 0,
    add column if not exists desconto_concedido   numeric(1) default 0,
    add column if not exists desconto_especial    numeric(1) default 0;
alter table karvo_fin.cliente add column if not exists permitir_desconto_especial numeric(1) default 0;
alter table karvo_ven.item_grupo_icms add column if not exists desconto_suframa numeric(7,4) default 0;
alter table karvo_ven.condicao_desconto
    add column if not exists desconto_promocional     numeric(7,4) default 0,
    add column if not exists desconto_promocional_ate numeric(7,4) default 0,
    add column if not exists desconto_especial        numeric(7,4) default 0,
    add column if not exists desconto_especial_ate    numeric(7,4) default 0,
    add column if not exists desconto_financeiro_ate  numeric(7,4) default 0;

-- The approval billing method: orders above an item's maximum price go for approval.
alter table karvo.config_karvo drop constraint if exists ck_config_karvo_calculo;
alter table karvo.config_karvo add constraint ck_config_karvo_calculo
    check (calculo_faturamento in ('METODO_C', 'METODO_J', 'METODO_M', 'METODO_O'));
