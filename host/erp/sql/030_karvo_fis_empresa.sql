-- Companies (plants and branches) of the group.

create table karvo_fis.empresa (
    codigo_empresa     numeric(4)   not null,
    razao_social       varchar(100) not null,
    nome_fantasia      varchar(60),
    cgc                varchar(18)  not null,
    inscricao_estadual varchar(20),
    endereco           varchar(100),
    numero             varchar(10),
    bairro             varchar(60),
    cidade             varchar(60),
    uf                 varchar(2),
    cep                varchar(9),
    telefone           varchar(20),
    email              varchar(100),
    sif                varchar(10),
    logotipo           bytea,
    ativa              numeric(1)   not null default 1,
    data_cadastro      timestamp(0) not null default localtimestamp(0),
    constraint pk_empresa primary key (codigo_empresa),
    constraint uk_empresa_cgc unique (cgc),
    constraint ck_empresa_ativa check (ativa in (0, 1))
);
