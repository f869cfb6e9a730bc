-- Tables of the order workbench's dialogs: cancellation reasons, the stock allocated for sale by region and by
-- sales team, the card answers' meanings, credit-limit requests, and the tax columns the order print reads. Tables another file may have made get only their missing columns.

create table if not exists karvo_ven.motivo_cancelamento (
    sequencial_motivo_cancelamento numeric(10)  not null,
    descricao                      varchar(100) not null,
    constraint pk_motivo_cancelamento primary key (sequencial_motivo_cancelamento)
);

-- The sales parameter tells the print model by letter ("B" is the compact model).
alter table karvo_ven.parametros alter column modelo_impressao_pedido drop default;
alter table karvo_ven.parametros
    alter column modelo_impressao_pedido type varchar(2)
    using case when modelo_impressao_pedido is null or modelo_impressao_pedido = 0 then null
               else modelo_impressao_pedido::text end;

-- Stock allocated for sale on a day: one row per company and day, one per product, and the product's share
-- for each sales region or sales team with what was sold of it.
create sequence if not exists karvo_ven.sq_disponibilidade_venda;
create table if not exists karvo_ven.disponibilidade_venda (
    id_disponibilidade_venda numeric(12)  not null default nextval('karvo_ven.sq_disponibilidade_venda'),
    codigo_empresa           numeric(4)   not null,
    data                     timestamp(0) not null,
    constraint pk_disponibilidade_venda primary key (id_disponibilidade_venda),
    constraint uk_disponibilidade_venda unique (codigo_empresa, data),
    constraint fk_disponibilidade_venda_empresa foreign key (codigo_empresa)
        references karvo_fis.empresa (codigo_empresa)
);

create sequence if not exists karvo_ven.sq_disponibilidade_produto;
create table if not exists karvo_ven.disponibilidade_produto (
    id_disponibilidade_produto numeric(12) not null default nextval('karvo_ven.sq_disponibilidade_produto'),
    id_disponibilidade_venda   numeric(12) not null,
    sequencial_produto         numeric(10) not null,
    constraint pk_disponibilidade_produto primary key (id_disponibilidade_produto),
    constraint uk_disponibilidade_produto unique (id_disponibilidade_venda, sequencial_produto),
    constraint fk_disponibilidade_produto_venda foreign key (id_disponibilidade_venda)
        references karvo_ven.disponibilidade_venda (id_disponibilidade_venda) on delete cascade,
    constraint fk_disponibilidade_produto_produto foreign key (sequencial_produto)
        references karvo_ven.produto (sequencial_produto)
);

create table if not exists karvo_ven.disponibilidade_regiao (
    id_disponibilidade_produto numeric(12)   not null,
    sequencial_regiao_venda    numeric(10)   not null,
    quantidade_inicial         numeric(15,3) default 0,
    quantidade_realocada       numeric(15,3) default 0,
    vendido                    numeric(15,3) default 0,
    constraint pk_disponibilidade_regiao primary key (id_disponibilidade_produto, sequencial_regiao_venda),
    constraint fk_disponibilidade_regiao_produto foreign key (id_disponibilidade_produto)
        references karvo_ven.disponibilidade_produto (id_disponibilidade_produto) on delete cascade,
    constraint fk_disponibilidade_regiao_regiao foreign key (sequencial_regiao_venda)
        references karvo_fin.regiao_venda (sequencial_regiao_venda)
);

create table if not exists karvo_ven.disponibilidade_equipe_venda (
    id_disponibilidade_produto numeric(12)   not null,
    id_equipe_venda            numeric(10)   not null,
    quantidade_inicial         numeric(15,3) default 0,
    quantidade_realocada       numeric(15,3) default 0,
    vendido                    numeric(15,3) default 0,
    constraint pk_disponibilidade_equipe_venda primary key (id_disponibilidade_produto, id_equipe_venda),
    constraint fk_disponibilidade_equipe_produto foreign key (id_disponibilidade_produto)
        references karvo_ven.disponibilidade_produto (id_disponibilidade_produto) on delete cascade,
    constraint fk_disponibilidade_equipe_equipe foreign key (id_equipe_venda)
        references karvo_ven.equipe_venda (id_equipe_venda)
);

-- What the card acquirer's answer codes mean.
create table if not exists karvo_ven.motivo_autorizacao_pagamento (
    codigo_resposta varchar(10)  not null,
    significado     varchar(400) not null,
    constraint pk_motivo_autorizacao_pagamento primary key (codigo_resposta)
);

-- Credit-limit requests; the credit department evaluates them outside the module.
create sequence if not exists karvo_fin.sq_limite_solicitacao;
create table if not exists karvo_fin.limite_solicitacao (
    id_limite_solicitacao       numeric(12)   not null,
    codigo_cliente              numeric(10)   not null,
    data                        timestamp(0)  not null,
    usuario                     varchar(30)   not null,
    valor_solicitado            numeric(15,2),
    motivo                      varchar(128),
    situacao                    varchar(1)    not null default 'P',
    origem                      varchar(2)    not null default 'MA',
    data_situacao               timestamp(0),
    valor_anterior              numeric(15,2),
    valor_aprovado              numeric(15,2),
    valor_recomendado           numeric(15,2),
    observacao                  varchar(400),
    sequencial_situacao_cliente numeric(10),
    situacao_aprovada           numeric(10),
    data_aprovacao              timestamp(0),
    usuario_aprovacao           varchar(30),
    constraint pk_limite_solicitacao primary key (id_limite_solicitacao),
    constraint fk_limite_solicitacao_cliente foreign key (codigo_cliente)
        references karvo_fin.cliente (codigo_cliente),
    constraint ck_limite_solicitacao_situacao check (situacao in ('P', 'E', 'A', 'C')),
    constraint ck_limite_solicitacao_origem check (origem in ('MA', 'TE', 'EN', 'ES', 'PD', 'PW', 'FC'))
);
create index if not exists ix_limite_solicitacao_data on karvo_fin.limite_solicitacao (data, codigo_cliente);

-- Tax data of the products the order print reads: the fiscal classification with its IPI rate, and whether
-- the company pays IPI at all.
create table if not exists karvo_fis.classificacao_fiscal (
    id_classificacao_fiscal numeric(10)  not null,
    codigo_ncm              varchar(10)  not null,
    descricao               varchar(100),
    aliquota_ipi            numeric(7,4) default 0,
    constraint pk_classificacao_fiscal primary key (id_classificacao_fiscal)
);
alter table karvo_ven.produto
    add column if not exists id_classificacao_fiscal numeric(10),
    add column if not exists tipo_classificacao      varchar(3);
alter table karvo_fis.empresa add column if not exists incide_ipi numeric(1) default 0;
alter table karvo_ven.pedido
    add column if not exists impresso        numeric(1) default 0,
    add column if not exists codigo_empresa_movido numeric(4),
    add column if not exists situacao_movido varchar(1);
