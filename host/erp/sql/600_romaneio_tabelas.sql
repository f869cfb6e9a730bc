-- Loading lists: what the loading-list screens and the dispatch check read and write. Each table has one
-- definition, in the first file that needs it; the columns these screens need of a table defined earlier are
-- added here when missing, so that this file still says what the screens read.

create sequence if not exists karvo_ven.sq_romaneio start with 60001;

alter table karvo_ven.romaneio
    add column if not exists codigo_empresa          numeric(4),
    add column if not exists data                    timestamp(0) default localtimestamp(0),
    add column if not exists data_saida              timestamp(0),
    add column if not exists sequencial_regiao_venda numeric(10),
    add column if not exists usuario_visto           varchar(30),
    add column if not exists codigo_objeto_custo     numeric(10),
    add column if not exists codigo_modalidade_frete varchar(10),
    add column if not exists expedido                numeric(1) not null default 0,
    add column if not exists observacoes             varchar(4000),
    add column if not exists numero_lacre            varchar(40),
    add column if not exists local_expedicao         varchar(1);
create index if not exists ix_romaneio_usuario_visto on karvo_ven.romaneio (usuario_visto, expedido);

-- The goods of a list once it is being loaded; a list with rows here is never deleted by the screens.
create table if not exists karvo_ven.item_romaneio (
    id_item_romaneio    numeric(12) not null,
    sequencial_romaneio numeric(12) not null,
    sequencial_produto  numeric(10),
    quantidade          numeric(15,3),
    constraint pk_item_romaneio primary key (id_item_romaneio)
);
create index if not exists ix_item_romaneio_romaneio on karvo_ven.item_romaneio (sequencial_romaneio);

-- Commission types: COMPOSICAO 'S' standard, 'O' over the price, 'R' pass-through, 'M' margin. An agent
-- paid by pass-through who is also the customer makes a "Marchant" order.
create table if not exists karvo_fin.tipo_comissao (
    id_tipo_comissao numeric(10) not null,
    descricao        varchar(60) not null,
    composicao       varchar(1)  not null default 'S',
    constraint pk_tipo_comissao primary key (id_tipo_comissao),
    constraint ck_tipo_comissao_composicao check (composicao in ('S', 'O', 'R', 'M'))
);

alter table karvo_fin.representante
    add column if not exists id_entidade      numeric(12) not null,
    add column if not exists id_tipo_comissao numeric(10);

-- Delivery places of a customer other than its own address.
create index if not exists ix_local_entrega_cliente on karvo_fin.local_entrega (codigo_cliente);

alter table karvo_fin.cidade
    add column if not exists nome varchar(100) not null,
    add column if not exists uf   varchar(2) not null;

alter table karvo_fin.cep
    add column if not exists id_cidade numeric(10),
    add column if not exists bairro    varchar(100);

alter table karvo_fin.situacao_cliente
    add column if not exists descricao varchar(60) not null;

alter table karvo_fin.cliente
    add column if not exists cgc                         varchar(18),
    add column if not exists uf                          varchar(2),
    add column if not exists tipo_pessoa                 varchar(1) default 'J',
    add column if not exists endereco                    varchar(100),
    add column if not exists numero                      varchar(10),
    add column if not exists bairro                      varchar(60),
    add column if not exists cep                         varchar(9),
    add column if not exists cidade                      varchar(60),
    add column if not exists sequencial_situacao_cliente numeric(10),
    add column if not exists tabela_cliente              numeric(10);

-- Payment species and what a customer and an agent may use of them.
alter table karvo_fin.especie_cobranca
    add column if not exists descricao varchar(60) not null,
    add column if not exists tipo      varchar(2) not null;

alter table karvo_fin.especie_cobranca_repres
    add column if not exists pedido_minimo numeric(15,2) default 0;

alter table karvo_ven.condicao_pagamento
    add column if not exists codigo_condicao_pagamento numeric(10) not null,
    add column if not exists descricao                 varchar(60) not null;

alter table karvo_ven.tabela_preco
    add column if not exists numero_tabela numeric(10) not null,
    add column if not exists descricao     varchar(60) not null;

-- Receivable titles and post-dated cheques: what the overdue-customer check counts.
create sequence if not exists karvo_fin.sq_titulo_receber start with 900001;

create table if not exists karvo_fin.titulo_receber (
    id_titulo_receber    numeric(12)   not null,
    codigo_empresa_local numeric(4)    not null,
    codigo_cliente       numeric(10)   not null,
    numero_titulo        varchar(20)   not null,
    id_especie_cobranca  numeric(10),
    data_emissao         timestamp(0),
    data_vencimento      timestamp(0)  not null,
    data_baixa           timestamp(0),
    valor                numeric(15,2) not null,
    constraint pk_titulo_receber primary key (id_titulo_receber)
);
create index if not exists ix_titulo_receber_cliente on karvo_fin.titulo_receber (codigo_cliente, codigo_empresa_local);

create table if not exists karvo_fin.motivo_devolucao (
    id_motivo_devolucao numeric(10) not null,
    descricao           varchar(60) not null,
    constraint pk_motivo_devolucao primary key (id_motivo_devolucao)
);

create sequence if not exists karvo_fin.sq_cheque_pre start with 910001;

create table if not exists karvo_fin.cheque_pre (
    id_cheque_pre        numeric(12)   not null,
    codigo_empresa_local numeric(4)    not null,
    codigo_cliente       numeric(10)   not null,
    numero_cheque        numeric(10)   not null,
    vencimento           timestamp(0)  not null,
    data_baixa           timestamp(0),
    valor                numeric(15,2) not null,
    constraint pk_cheque_pre primary key (id_cheque_pre)
);
create index if not exists ix_cheque_pre_cliente on karvo_fin.cheque_pre (codigo_cliente, codigo_empresa_local);

-- A cheque's movements; TIPO 2 is its return by the bank, for the reason given.
create table if not exists karvo_fin.movimento_cheque_pre (
    id_movimento_cheque_pre numeric(12)  not null,
    id_cheque_pre           numeric(12)  not null,
    tipo                    numeric(2)   not null,
    data                    timestamp(0) not null default localtimestamp(0),
    id_motivo_devolucao     numeric(10),
    constraint pk_movimento_cheque_pre primary key (id_movimento_cheque_pre)
);
create index if not exists ix_movimento_cheque_pre on karvo_fin.movimento_cheque_pre (id_cheque_pre);

-- Sales teams and regions, and the logins that belong to them.
alter table karvo_ven.equipe_venda
    add column if not exists codigo_equipe_venda numeric(10) not null,
    add column if not exists descricao           varchar(60) not null;

alter table karvo_fin.regiao_venda
    add column if not exists nome varchar(60) not null;

-- Products and order items as the weights and values of a list read them.
alter table karvo_ven.produto
    add column if not exists codigo_produto numeric(10),
    add column if not exists descricao      varchar(100),
    add column if not exists unidade_peso   varchar(3) default 'KG',
    add column if not exists unidade_medida varchar(3) default 'KG',
    add column if not exists peso_bruto     numeric(12,4) default 0;

alter table karvo_ven.item_pedido
    add column if not exists sequencial_pedido   numeric(12),
    add column if not exists sequencial_produto  numeric(10),
    add column if not exists quantidade          numeric(15,3) default 0,
    add column if not exists quantidade_expedido numeric(15,3) default 0,
    add column if not exists valor_unitario      numeric(15,4) default 0,
    add column if not exists tipo_unidade        varchar(1) default 'P';

-- An order's state in the route planners' integration; missing counts as 'P' (pending).
alter table karvo_ven.pedido_integracao
    add column if not exists codigo_empresa numeric(4),
    add column if not exists situacao       varchar(1);

-- The screens know the unit columns and the integration state by these names; where the tables keep them
-- under others, the names are computed columns over those.
do $$
declare
    nomes text[][] := array[
        ['item_pedido', 'tipo_unidade_medida', 'tipo_unidade', 'varchar(1)'],
        ['produto', 'codigo_unidade_peso', 'unidade_peso', 'varchar(3)'],
        ['produto', 'codigo_unidade_medida', 'unidade_medida', 'varchar(3)'],
        ['pedido_integracao', 'situacao_integracao', 'situacao', 'varchar(1)']];
    i int;
begin
    for i in 1 .. array_length(nomes, 1) loop
        if not exists (select 1 from information_schema.columns
                        where table_schema = 'karvo_ven' and table_name = nomes[i][1] and column_name = nomes[i][2])
        then
            execute format('alter table karvo_ven.%I add column %I %s generated always as (%I) stored',
                           nomes[i][1], nomes[i][2], nomes[i][4], nomes[i][3]);
        end if;
    end loop;
end
$$;

alter table karvo_ven.pedido
    add column if not exists numero_pedido               varchar(20),
    add column if not exists codigo_empresa              numeric(4),
    add column if not exists codigo_cliente              numeric(10),
    add column if not exists codigo_cliente_remessa      numeric(10),
    add column if not exists codigo_representante        numeric(10),
    add column if not exists sequencial_romaneio         numeric(12),
    add column if not exists ordem_carregamento          numeric(5) default 0,
    add column if not exists usuario_inclusao_romaneio   varchar(30),
    add column if not exists data_inclusao_romaneio      timestamp(0),
    add column if not exists situacao                    varchar(1) default 'A',
    add column if not exists fechado                     numeric(1) default 0,
    add column if not exists situacao_sintegra           varchar(1),
    add column if not exists situacao_producao           varchar(2),
    add column if not exists codigo_modalidade_frete     numeric(1),
    add column if not exists tipo_frete                  varchar(1),
    add column if not exists local_expedicao             varchar(1),
    add column if not exists situacao_sefaz_expedicao    varchar(1),
    add column if not exists situacao_sefaz_remessa      varchar(1),
    add column if not exists id_equipe_venda             numeric(10),
    add column if not exists sequencial_regiao_venda     numeric(10),
    add column if not exists sequencial_categoria_pedido numeric(10),
    add column if not exists sequencial_tabela_preco     numeric(10),
    add column if not exists sequencial_condicao_pagamento numeric(10),
    add column if not exists id_especie_cobranca         numeric(10),
    add column if not exists sequencial_local_entrega    numeric(12),
    add column if not exists data_emissao                timestamp(0),
    add column if not exists data_entrega                timestamp(0),
    add column if not exists usuario_digitacao           varchar(30);
create index if not exists ix_pedido_empresa_emissao on karvo_ven.pedido (codigo_empresa, data_emissao);

-- What a category and a company decide about loading lists, and who may change or release them.
alter table karvo_ven.categoria_pedido
    add column if not exists codigo_objeto_custo        numeric(10),
    add column if not exists consulta_sit_cliente_sefaz numeric(1) default 1,
    add column if not exists gerar_nota_remessa         numeric(1) default 0;

alter table karvo_ven.parametros
    add column if not exists utiliza_ordem_carregamento  numeric(1) default 0,
    add column if not exists filtro_digitacao_pedido     varchar(1),
    add column if not exists frete_padrao                numeric(1) default 0,
    add column if not exists validar_tipo_frete_romaneio numeric(1) default 0,
    add column if not exists utiliza_ordem_entrega       numeric(1) default 0,
    add column if not exists layout_exportacao_dados     numeric(2) default 0,
    add column if not exists valida_cliente_dev_romaneio numeric(1) default 0;

alter table karvo_pcp.parametros
    add column if not exists utiliza_producao_encomenda numeric(1) default 0;

alter table karvo_rh.funcionario
    add column if not exists permite_alterar_rom_integrado numeric(1) default 0;

-- A customer's blocks and releases (the latest row by date, then key, is its state) and its occurrences.
create sequence if not exists karvo_fin.sq_historico_bloqueio_cliente;

alter table karvo_fin.historico_bloqueio_cliente
    add column if not exists codigo_cliente numeric(10) not null,
    add column if not exists data           timestamp(0) not null,
    add column if not exists tipo           varchar(1) not null,
    add column if not exists motivo         varchar(200),
    add column if not exists tipo_motivo    numeric(3),
    add column if not exists usuario        varchar(30);
create index if not exists ix_historico_bloqueio_cliente on karvo_fin.historico_bloqueio_cliente (codigo_cliente, data);

create sequence if not exists karvo_fin.sq_ocorrencia_cliente;

alter table karvo_fin.ocorrencia_cliente
    add column if not exists codigo_cliente  numeric(10) not null,
    add column if not exists data            timestamp(0) not null,
    add column if not exists tipo_consulta   varchar(1),
    add column if not exists tipo_ocorrencia numeric(2),
    add column if not exists historico       varchar(200),
    add column if not exists data_criacao    timestamp(0),
    add column if not exists usuario         varchar(30),
    add column if not exists nome_arquivo    varchar(100),
    add column if not exists arquivo         text;
create index if not exists ix_ocorrencia_cliente_cliente on karvo_fin.ocorrencia_cliente (codigo_cliente);
