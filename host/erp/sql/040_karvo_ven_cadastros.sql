-- Entities (every person or firm the plant deals with), order categories and the sales parameters of
-- each company.

create sequence karvo_ven.sq_entidade start with 10001;

create table karvo_ven.entidade (
    id_entidade            numeric(12)  not null,
    codigo_entidade        numeric(10)  not null,
    nome                   varchar(100) not null,
    fantasia               varchar(60),
    tipo_pessoa            varchar(1)   not null default 'J',
    cpf_cnpj               varchar(18),
    inscricao_estadual     varchar(20),
    endereco               varchar(100),
    numero                 varchar(10),
    bairro                 varchar(60),
    cidade                 varchar(60),
    uf                     varchar(2),
    cep                    varchar(9),
    fone                   varchar(20),
    email                  varchar(100),
    ativa                  numeric(1)   not null default 1,
    ignorar_consulta_sefaz numeric(1)   not null default 0,
    data_cadastro          timestamp(0) not null default localtimestamp(0),
    constraint pk_entidade primary key (id_entidade),
    constraint uk_entidade_codigo unique (codigo_entidade),
    constraint ck_entidade_tipo_pessoa check (tipo_pessoa in ('F', 'J')),
    constraint ck_entidade_ativa check (ativa in (0, 1))
);
create index ix_entidade_cpf_cnpj on karvo_ven.entidade (cpf_cnpj);
create index ix_entidade_nome on karvo_ven.entidade (upper(nome));

create sequence karvo_ven.sq_categoria_pedido start with 401;

create table karvo_ven.categoria_pedido (
    sequencial_categoria_pedido   numeric(10)  not null,
    descricao                     varchar(60)  not null,
    ativa                         numeric(1)   not null default 1,
    necessita_aprovacao           numeric(1)   not null default 0,
    bloqueio_por_limite           numeric(1)   not null default 0,
    sub_operacao                  varchar(10),
    gerar_nota_remessa            numeric(1)   default 0,
    informar_qtde_aux_mov_estoque numeric(1)   default 0,
    utiliza_cota_estoque          numeric(1)   default 0,
    permite_distribuir_pedido     numeric(1)   default 0,
    tolerancia                    numeric(5,2) default 0,
    constraint pk_categoria_pedido primary key (sequencial_categoria_pedido),
    constraint ck_categoria_pedido_ativa check (ativa in (0, 1))
);

-- Orders are numbered by a sequence that each company may name; companies without one share this.
create sequence karvo_ven.sq_pedido start with 100001;

create table karvo_ven.parametros (
    codigo_empresa                 numeric(4)  not null,
    sq_pedido                      varchar(61),
    consultar_sefaz_cadastro       numeric(1)  not null default 0,
    consultar_sefaz_pedido         numeric(1)  not null default 0,
    consultar_sefaz_romaneio       numeric(1)  not null default 0,
    consultar_sefaz_expedicao      numeric(1)  not null default 0,
    consultar_sefaz_fat_saida      numeric(1)  not null default 0,
    consultar_sefaz_oc_originacao  numeric(1)  not null default 0,
    consultar_sefaz_fat_originacao numeric(1)  not null default 0,
    constraint pk_parametros primary key (codigo_empresa),
    constraint fk_parametros_empresa foreign key (codigo_empresa) references karvo_fis.empresa (codigo_empresa)
);
