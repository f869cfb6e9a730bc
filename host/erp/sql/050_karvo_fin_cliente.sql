-- Customers: the commercial side of an entity.

create sequence karvo_fin.sq_cliente start with 30001;

create table karvo_fin.cliente (
    codigo_cliente numeric(10)  not null,
    id_entidade    numeric(12)  not null,
    razao_social   varchar(100) not null,
    nome_fantazia  varchar(60),
    cgc_matriz     varchar(18),
    ativo          numeric(1)   not null default 1,
    data_cadastro  timestamp(0) not null default localtimestamp(0),
    constraint pk_cliente primary key (codigo_cliente),
    constraint uk_cliente_entidade unique (id_entidade),
    constraint fk_cliente_entidade foreign key (id_entidade) references karvo_ven.entidade (id_entidade),
    constraint ck_cliente_ativo check (ativo in (0, 1))
);
create index ix_cliente_cgc_matriz on karvo_fin.cliente (cgc_matriz);
