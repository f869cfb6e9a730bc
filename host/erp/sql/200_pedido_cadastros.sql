-- The sales registers an order header is made of: places, regions and sectors, agents and their customers,
-- payment species and conditions, price tables, products and their ICMS groups, sales teams, commercial
-- sections and ports, and the companies each login may work in.

-- Places. The state's region code is the destination that ICMS groups are kept by.
create table karvo_mat.estado (
    uf               varchar(2)  not null,
    nome             varchar(60) not null,
    codigo_regiao_uf numeric(3)  not null,
    codigo_ibge      numeric(2),
    constraint pk_estado primary key (uf)
);

create table karvo_fin.cidade (
    id_cidade   numeric(10)  not null,
    nome        varchar(100) not null,
    uf          varchar(2)   not null,
    codigo_ibge numeric(7),
    constraint pk_cidade primary key (id_cidade),
    constraint fk_cidade_estado foreign key (uf) references karvo_mat.estado (uf)
);

create table karvo_fin.cep (
    cep         varchar(9)   not null,
    id_cidade   numeric(10),
    logradouro  varchar(100),
    bairro      varchar(100),
    constraint pk_cep primary key (cep),
    constraint fk_cep_cidade foreign key (id_cidade) references karvo_fin.cidade (id_cidade)
);

-- Sales sectors group the regions; a region is where a customer buys.
create table karvo_fin.setor_venda (
    sequencial_setor_venda numeric(10) not null,
    descricao              varchar(60) not null,
    constraint pk_setor_venda primary key (sequencial_setor_venda)
);

create table karvo_fin.regiao_venda (
    sequencial_regiao_venda numeric(10) not null,
    nome                    varchar(60) not null,
    sequencial_setor_venda  numeric(10),
    ativa                   numeric(1)  not null default 1,
    constraint pk_regiao_venda primary key (sequencial_regiao_venda),
    constraint fk_regiao_venda_setor foreign key (sequencial_setor_venda)
        references karvo_fin.setor_venda (sequencial_setor_venda)
);

-- The regions a login may see and sell in when it may not see them all.
create table karvo_fin.regiao_usuario (
    sequencial_regiao_venda numeric(10) not null,
    usuario                 varchar(30) not null,
    constraint pk_regiao_usuario primary key (sequencial_regiao_venda, usuario),
    constraint fk_regiao_usuario_regiao foreign key (sequencial_regiao_venda)
        references karvo_fin.regiao_venda (sequencial_regiao_venda)
);
create index ix_regiao_usuario_usuario on karvo_fin.regiao_usuario (usuario);

create table karvo_fin.situacao_cliente (
    sequencial_situacao_cliente numeric(10) not null,
    descricao                   varchar(60) not null,
    constraint pk_situacao_cliente primary key (sequencial_situacao_cliente)
);

-- What an order needs of a customer beyond its entity.
alter table karvo_fin.cliente
    add column cgc                           varchar(18),
    add column uf                            varchar(2),
    add column tipo_pessoa                   varchar(1) not null default 'J',
    add column endereco                      varchar(100),
    add column numero                        varchar(10),
    add column bairro                        varchar(60),
    add column cep                           varchar(9),
    add column sequencial_regiao_venda       numeric(10),
    add column sequencial_situacao_cliente   numeric(10),
    add column suframa                       varchar(20),
    add column data_validade_suframa         timestamp(0),
    add column tabela_cliente                numeric(10),
    add column tipo_limite_pedido            varchar(1),
    add column exige_inf_pedido_compra_xml   numeric(1) default 0,
    add column ignorar_limite_credito_matriz numeric(1) default 0,
    add constraint ck_cliente_tipo_pessoa check (tipo_pessoa in ('F', 'J')),
    add constraint fk_cliente_regiao foreign key (sequencial_regiao_venda)
        references karvo_fin.regiao_venda (sequencial_regiao_venda),
    add constraint fk_cliente_situacao foreign key (sequencial_situacao_cliente)
        references karvo_fin.situacao_cliente (sequencial_situacao_cliente);

-- Agents: the sales representatives, each an entity.
create table karvo_fin.representante (
    codigo_representante numeric(10)  not null,
    id_entidade          numeric(12)  not null,
    tipo_agente          varchar(1)   not null default 'V',
    venda_padrao         varchar(1),
    comissao             numeric(7,4) default 0,
    constraint pk_representante primary key (codigo_representante),
    constraint uk_representante_entidade unique (id_entidade),
    constraint fk_representante_entidade foreign key (id_entidade) references karvo_ven.entidade (id_entidade)
);

create table karvo_fin.cliente_representante (
    codigo_cliente       numeric(10) not null,
    codigo_representante numeric(10) not null,
    constraint pk_cliente_representante primary key (codigo_cliente, codigo_representante),
    constraint fk_cliente_repres_cliente foreign key (codigo_cliente) references karvo_fin.cliente (codigo_cliente),
    constraint fk_cliente_repres_repres foreign key (codigo_representante)
        references karvo_fin.representante (codigo_representante)
);
create index ix_cliente_representante_repres on karvo_fin.cliente_representante (codigo_representante);

create table karvo_fin.regiao_representante (
    sequencial_regiao_venda numeric(10) not null,
    codigo_representante    numeric(10) not null,
    constraint pk_regiao_representante primary key (sequencial_regiao_venda, codigo_representante),
    constraint fk_regiao_repres_regiao foreign key (sequencial_regiao_venda)
        references karvo_fin.regiao_venda (sequencial_regiao_venda),
    constraint fk_regiao_repres_repres foreign key (codigo_representante)
        references karvo_fin.representante (codigo_representante)
);

-- Payment species (boleto, card, cash ...). TIPO 'CT' is a card payment.
create table karvo_fin.especie_cobranca (
    id_especie_cobranca    numeric(10)   not null,
    descricao              varchar(60)   not null,
    tipo                   varchar(2)    not null,
    valida_minimo_parcelas numeric(1)    not null default 0,
    valor_minimo_parcela   numeric(15,2) default 0,
    constraint pk_especie_cobranca primary key (id_especie_cobranca)
);

create table karvo_fin.especie_cobranca_cliente (
    codigo_cliente      numeric(10) not null,
    id_especie_cobranca numeric(10) not null,
    padrao              numeric(1)  not null default 0,
    constraint pk_especie_cobranca_cliente primary key (codigo_cliente, id_especie_cobranca),
    constraint fk_especie_cliente_cliente foreign key (codigo_cliente) references karvo_fin.cliente (codigo_cliente),
    constraint fk_especie_cliente_especie foreign key (id_especie_cobranca)
        references karvo_fin.especie_cobranca (id_especie_cobranca)
);

-- The species an agent may sell with, and the smallest order he may take in each.
create table karvo_fin.especie_cobranca_repres (
    codigo_representante numeric(10)   not null,
    id_especie_cobranca  numeric(10)   not null,
    pedido_minimo        numeric(15,2) default 0,
    constraint pk_especie_cobranca_repres primary key (codigo_representante, id_especie_cobranca),
    constraint fk_especie_repres_repres foreign key (codigo_representante)
        references karvo_fin.representante (codigo_representante),
    constraint fk_especie_repres_especie foreign key (id_especie_cobranca)
        references karvo_fin.especie_cobranca (id_especie_cobranca)
);

-- A region may restrict the species sold in it; a region without rows takes any.
create table karvo_fin.regiao_especie_cobranca (
    sequencial_regiao_venda numeric(10) not null,
    id_especie_cobranca     numeric(10) not null,
    constraint pk_regiao_especie_cobranca primary key (sequencial_regiao_venda, id_especie_cobranca),
    constraint fk_regiao_especie_regiao foreign key (sequencial_regiao_venda)
        references karvo_fin.regiao_venda (sequencial_regiao_venda),
    constraint fk_regiao_especie_especie foreign key (id_especie_cobranca)
        references karvo_fin.especie_cobranca (id_especie_cobranca)
);

-- Currencies and price indexes of price tables.
create table karvo_fin.indice (
    codigo_indice numeric(10) not null,
    descricao     varchar(60) not null,
    cifra         varchar(5),
    constraint pk_indice primary key (codigo_indice)
);

-- Payment conditions: a code the clerk types, and its parcels.
create table karvo_ven.condicao_pagamento (
    sequencial_condicao_pagamento numeric(10) not null,
    codigo_condicao_pagamento     numeric(10) not null,
    descricao                     varchar(60) not null,
    ativa                         numeric(1)  not null default 1,
    constraint pk_condicao_pagamento primary key (sequencial_condicao_pagamento),
    constraint uk_condicao_pagamento_codigo unique (codigo_condicao_pagamento)
);

create table karvo_ven.parcela_condicao (
    sequencial_condicao_pagamento numeric(10)  not null,
    numero_parcela                numeric(3)   not null,
    dias                          numeric(4)   not null,
    percentual                    numeric(7,4) not null,
    constraint pk_parcela_condicao primary key (sequencial_condicao_pagamento, numero_parcela),
    constraint fk_parcela_condicao foreign key (sequencial_condicao_pagamento)
        references karvo_ven.condicao_pagamento (sequencial_condicao_pagamento)
);

-- The conditions a species may be sold under; a species without rows takes every condition.
create table karvo_fin.especie_cobranca_condicao (
    id_especie_cobranca           numeric(10) not null,
    sequencial_condicao_pagamento numeric(10) not null,
    constraint pk_especie_cobranca_condicao primary key (id_especie_cobranca, sequencial_condicao_pagamento),
    constraint fk_especie_condicao_especie foreign key (id_especie_cobranca)
        references karvo_fin.especie_cobranca (id_especie_cobranca),
    constraint fk_especie_condicao_condicao foreign key (sequencial_condicao_pagamento)
        references karvo_ven.condicao_pagamento (sequencial_condicao_pagamento)
);

-- The conditions a customer situation may buy under, in every company (null) or in one.
create table karvo_fin.condicao_situacao (
    sequencial_condicao_pagamento numeric(10) not null,
    sequencial_situacao_cliente   numeric(10) not null,
    codigo_empresa                numeric(4),
    constraint fk_condicao_situacao_condicao foreign key (sequencial_condicao_pagamento)
        references karvo_ven.condicao_pagamento (sequencial_condicao_pagamento),
    constraint fk_condicao_situacao_situacao foreign key (sequencial_situacao_cliente)
        references karvo_fin.situacao_cliente (sequencial_situacao_cliente)
);
create index ix_condicao_situacao on karvo_fin.condicao_situacao (sequencial_condicao_pagamento,
                                                                  sequencial_situacao_cliente);

-- Products and the ICMS groups their taxes are kept by.
create table karvo_ven.grupo_icms (
    sequencial_grupo_icms numeric(10) not null,
    codigo_grupo_icms     numeric(10) not null,
    descricao             varchar(60) not null,
    constraint pk_grupo_icms primary key (sequencial_grupo_icms)
);

create table karvo_ven.item_grupo_icms (
    id_item_grupo_icms          numeric(10)  not null,
    sequencial_grupo_icms       numeric(10)  not null,
    destino                     numeric(3)   not null,
    sequencial_categoria_pedido numeric(10)  not null,
    aliquota                    numeric(7,4) not null default 0,
    constraint pk_item_grupo_icms primary key (id_item_grupo_icms),
    constraint uk_item_grupo_icms unique (sequencial_grupo_icms, destino, sequencial_categoria_pedido),
    constraint fk_item_grupo_icms_grupo foreign key (sequencial_grupo_icms)
        references karvo_ven.grupo_icms (sequencial_grupo_icms),
    constraint fk_item_grupo_icms_categoria foreign key (sequencial_categoria_pedido)
        references karvo_ven.categoria_pedido (sequencial_categoria_pedido)
);

-- A product is sold by weight (TIPO_UNIDADE 'P', quantities in kilograms) or by the unit ('U', valued by the
-- average stock weight of a unit, or the net weight when there is none).
create table karvo_ven.produto (
    sequencial_produto    numeric(10)   not null,
    codigo_produto        numeric(10)   not null,
    descricao             varchar(100),
    sequencial_grupo_icms numeric(10),
    tipo_unidade          varchar(1)    not null default 'P',
    unidade_peso          varchar(3)    default 'KG',
    unidade_medida        varchar(3)    default 'KG',
    peso_liquido          numeric(12,4) default 0,
    peso_bruto            numeric(12,4) default 0,
    quantidade_embalagem  numeric(9,3)  default 1,
    permite_peso_padrao   numeric(1)    default 0,
    romaneio_composicao   numeric(1)    default 0,
    peso_minimo_expedicao numeric(12,3) default 0,
    codigo_material       numeric(10),
    ativo                 numeric(1)    not null default 1,
    constraint pk_produto primary key (sequencial_produto),
    constraint uk_produto_codigo unique (codigo_produto),
    constraint fk_produto_grupo_icms foreign key (sequencial_grupo_icms)
        references karvo_ven.grupo_icms (sequencial_grupo_icms),
    constraint ck_produto_tipo_unidade check (tipo_unidade in ('P', 'U'))
);

-- Price tables. TIPO_PRECO says which conditions a table serves: 'CA' the conditions listed for it, 'CO' the
-- conditions its prices are kept by, 'UN' any condition. Several companies may keep a table of one number.
create table karvo_ven.tabela_preco (
    sequencial_tabela_preco  numeric(10) not null,
    numero_tabela            numeric(10) not null,
    codigo_empresa           numeric(4),
    descricao                varchar(60) not null,
    tipo_preco               varchar(2)  not null default 'UN',
    tipo_qtde_negociada      varchar(1),
    variacao_unidade_vendida numeric(1)  default 0,
    codigo_indice            numeric(10),
    constraint pk_tabela_preco primary key (sequencial_tabela_preco),
    constraint fk_tabela_preco_indice foreign key (codigo_indice) references karvo_fin.indice (codigo_indice),
    constraint ck_tabela_preco_tipo check (tipo_preco in ('CA', 'CO', 'UN'))
);
create index ix_tabela_preco_numero on karvo_ven.tabela_preco (numero_tabela, codigo_empresa);

create table karvo_ven.ocorrencia_tabela_preco (
    id_ocorrencia_tabela_preco numeric(12)  not null,
    sequencial_tabela_preco    numeric(10)  not null,
    data                       timestamp(0) not null,
    situacao                   varchar(1)   not null,
    usuario                    varchar(30),
    constraint pk_ocorrencia_tabela_preco primary key (id_ocorrencia_tabela_preco),
    constraint fk_ocorrencia_tabela foreign key (sequencial_tabela_preco)
        references karvo_ven.tabela_preco (sequencial_tabela_preco)
);
create index ix_ocorrencia_tabela_preco on karvo_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data);

create table karvo_ven.tabela_preco_representante (
    sequencial_tabela_preco numeric(10) not null,
    codigo_representante    numeric(10) not null,
    constraint pk_tabela_preco_representante primary key (sequencial_tabela_preco, codigo_representante)
);

create table karvo_fin.cliente_tabela_preco (
    codigo_cliente          numeric(10) not null,
    sequencial_tabela_preco numeric(10) not null,
    constraint pk_cliente_tabela_preco primary key (codigo_cliente, sequencial_tabela_preco)
);

create table karvo_ven.tabela_preco_condicao (
    sequencial_tabela_preco       numeric(10) not null,
    sequencial_condicao_pagamento numeric(10) not null,
    constraint pk_tabela_preco_condicao primary key (sequencial_tabela_preco, sequencial_condicao_pagamento)
);

-- A product's price in a table (under one condition, for tables of type 'CO'). FATOR is how much of the
-- product makes one negotiated unit of a mix order.
create sequence karvo_ven.sq_item_preco;

create table karvo_ven.item_preco (
    sequencial_item_preco         numeric(12)   not null default nextval('karvo_ven.sq_item_preco'),
    sequencial_tabela_preco       numeric(10)   not null,
    sequencial_produto            numeric(10)   not null,
    sequencial_condicao_pagamento numeric(10),
    preco                         numeric(15,4) not null,
    preco_minimo                  numeric(15,4),
    fator                         numeric(12,4) default 1,
    constraint pk_item_preco primary key (sequencial_item_preco),
    constraint fk_item_preco_tabela foreign key (sequencial_tabela_preco)
        references karvo_ven.tabela_preco (sequencial_tabela_preco),
    constraint fk_item_preco_produto foreign key (sequencial_produto) references karvo_ven.produto (sequencial_produto)
);
create index ix_item_preco_tabela on karvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto);

-- Sales teams: their logins (who may type and see the team's orders) and their agents.
create table karvo_ven.equipe_venda (
    id_equipe_venda     numeric(10) not null,
    codigo_equipe_venda numeric(10) not null,
    descricao           varchar(60) not null,
    constraint pk_equipe_venda primary key (id_equipe_venda),
    constraint uk_equipe_venda_codigo unique (codigo_equipe_venda)
);

create table karvo_ven.equipe_venda_usuario (
    id_equipe_venda         numeric(10) not null,
    username                varchar(30) not null,
    visualiza_pedido_equipe numeric(1)  not null default 0,
    constraint pk_equipe_venda_usuario primary key (id_equipe_venda, username),
    constraint fk_equipe_usuario_equipe foreign key (id_equipe_venda) references karvo_ven.equipe_venda (id_equipe_venda)
);
create index ix_equipe_venda_usuario_username on karvo_ven.equipe_venda_usuario (username);

create table karvo_ven.equipe_venda_membro (
    id_equipe_venda      numeric(10) not null,
    codigo_representante numeric(10) not null,
    constraint pk_equipe_venda_membro primary key (id_equipe_venda, codigo_representante),
    constraint fk_equipe_membro_equipe foreign key (id_equipe_venda) references karvo_ven.equipe_venda (id_equipe_venda),
    constraint fk_equipe_membro_repres foreign key (codigo_representante)
        references karvo_fin.representante (codigo_representante)
);

-- Commercial sections (the customer's buying departments), ports of export, freight modalities.
create table karvo_ven.secao_comercial (
    id_secao_comercial numeric(10) not null,
    descricao          varchar(60) not null,
    constraint pk_secao_comercial primary key (id_secao_comercial)
);

create table karvo_ven.secao_comercial_cliente (
    codigo_cliente     numeric(10) not null,
    id_secao_comercial numeric(10) not null,
    constraint pk_secao_comercial_cliente primary key (codigo_cliente, id_secao_comercial),
    constraint fk_secao_cliente_secao foreign key (id_secao_comercial)
        references karvo_ven.secao_comercial (id_secao_comercial)
);

create table karvo_ven.porto (
    sequencial_porto numeric(10) not null,
    descricao        varchar(60) not null,
    uf               varchar(2),
    constraint pk_porto primary key (sequencial_porto)
);

create table karvo_ven.modalidade_frete (
    codigo_modalidade_frete numeric(1)  not null,
    descricao               varchar(60) not null,
    constraint pk_modalidade_frete primary key (codigo_modalidade_frete)
);

-- Categories: what else a category decides about its orders, and who may sell it.
alter table karvo_ven.categoria_pedido
    add column retorno_benef_terceiro    numeric(1) default 0,
    add column gera_consistencia_entrada numeric(1) default 0,
    add column valida_suframa            numeric(1) default 0,
    add column venda_exportacao_indireta numeric(1) default 0,
    add column permissao_empresa         numeric(1) not null default 0,
    add column id_modelo_documento_efd   numeric(10);

create table karvo_ven.categoria_pedido_representante (
    sequencial_categoria_pedido numeric(10) not null,
    codigo_representante        numeric(10) not null,
    constraint pk_categoria_pedido_repres primary key (sequencial_categoria_pedido, codigo_representante)
);

create table karvo_ven.categoria_pedido_cliente (
    sequencial_categoria_pedido numeric(10) not null,
    codigo_cliente              numeric(10) not null,
    constraint pk_categoria_pedido_cliente primary key (sequencial_categoria_pedido, codigo_cliente)
);

create table karvo_ven.categoria_pedido_empresa (
    sequencial_categoria_pedido numeric(10) not null,
    codigo_empresa              numeric(4)  not null,
    constraint pk_categoria_pedido_empresa primary key (sequencial_categoria_pedido, codigo_empresa)
);

-- Fiscal models of documents (55 NF-e, 65 NFC-e ...).
create table karvo_fis.modelo_documento_efd (
    id_modelo_documento_efd numeric(10) not null,
    codigo_modelo           varchar(2)  not null,
    descricao               varchar(60) not null,
    constraint pk_modelo_documento_efd primary key (id_modelo_documento_efd)
);

-- Commercial agreements: discounts for a company, customer, agent, species, condition and section; a null
-- column matches any value. INCLUIR_REDE extends a customer's agreement to the stores of its chain.
create sequence karvo_ven.sq_condicao_desconto;

create table karvo_ven.condicao_desconto (
    id_condicao_desconto           numeric(12)  not null default nextval('karvo_ven.sq_condicao_desconto'),
    codigo_empresa                 numeric(4),
    codigo_cliente                 numeric(10),
    codigo_representante           numeric(10),
    id_especie_cobranca            numeric(10),
    sequencial_condicao_pagamento  numeric(10),
    id_secao_comercial             numeric(10),
    desconto_financeiro            numeric(7,4) default 0,
    desconto_financeiro_acrescido  numeric(7,4) default 0,
    desconto_instrucao             numeric(7,4) default 0,
    desconto_instrucao_acrescido   numeric(7,4) default 0,
    incluir_rede                   numeric(1)   default 0,
    constraint pk_condicao_desconto primary key (id_condicao_desconto)
);
create index ix_condicao_desconto_cliente on karvo_ven.condicao_desconto (codigo_cliente);

-- Sales parameters of a company that the order screens read.
alter table karvo_ven.parametros
    add column utiliza_ordem_carregamento    numeric(1)  default 0,
    add column utiliza_limite_credito_rpl    numeric(1)  default 0,
    add column consulta_sintegra             numeric(1)  default 0,
    add column consulta_sintegra_marchant    numeric(1)  default 0,
    add column utiliza_frete_pedido          numeric(1)  default 0,
    add column dias_maximo_entrega           numeric(4),
    add column tipo_dias_maximo_entrega      varchar(1),
    add column tabela_preco_descentralizada  numeric(1)  default 0,
    add column filtro_digitacao_pedido       varchar(1),
    add column filtro_categoria_pedido       numeric(1)  default 0,
    add column validar_tipo_frete_romaneio   numeric(1)  default 0,
    add column altera_comissao_item_pedido   numeric(1)  default 0,
    add column corte_automatico_pedido       numeric(1)  default 0,
    add column layout_exportacao_dados       numeric(2)  default 0,
    add column emitir_alerta_pedido_pendente numeric(1)  default 0,
    add column emitir_alert_pedido_dt_futura numeric(1)  default 0,
    add column cancelar_aut_pedidos          numeric(1)  default 0,
    add column dias_cancelamento_pedido      numeric(4),
    add column busca_especie_cobranca_venda  numeric(1)  default 0,
    add column ped_exibir_obs_corpo          numeric(1)  default 0,
    add column ped_exibir_obs_faturamento    numeric(1)  default 0,
    add column utiliza_estoque_reservado     numeric(1)  default 0,
    add column id_especie_cobranca_padrao    numeric(10),
    add column item_pedido_abaixo_tabela     numeric(1)  default 0,
    add column validar_duplicidade_pedido    numeric(1)  default 0,
    add column valida_cliente_dev_romaneio   numeric(1)  default 0,
    add column frete_padrao                  numeric(1)  default 0,
    add column tipo_nome_cliente             varchar(1)  default 'F',
    add column bloqueia_forma_expedicao      numeric(1)  default 0,
    add column modelo_impressao_pedido       numeric(2)  default 0,
    add column ativar_controle_anali_credito numeric(1)  default 0,
    add column utiliza_proxy                 numeric(1)  default 0,
    add column proxy                         varchar(100),
    add column porta_internet                numeric(5),
    add column usuario_sintegra              varchar(60),
    add column senha_sintegra                varchar(60),
    add column host                          varchar(100),
    add constraint ck_parametros_filtro_digitacao check (filtro_digitacao_pedido in ('R', 'E')),
    add constraint ck_parametros_tipo_dias check (tipo_dias_maximo_entrega in ('C', 'U'));

-- A per-agent exception to the days after which his open orders are cancelled.
create table karvo_ven.parametros_excecao_agente_can (
    codigo_representante numeric(10) not null,
    codigo_empresa       numeric(4)  not null,
    dias_cancelamento    numeric(4)  not null,
    constraint pk_parametros_excecao_agente primary key (codigo_representante, codigo_empresa)
);

-- Production parameters of a company.
create table karvo_pcp.parametros (
    codigo_empresa                numeric(4) not null,
    utiliza_producao_encomenda    numeric(1) default 0,
    expedicao_manual_simplificada numeric(1) default 0,
    constraint pk_pcp_parametros primary key (codigo_empresa),
    constraint fk_pcp_parametros_empresa foreign key (codigo_empresa) references karvo_fis.empresa (codigo_empresa)
);

-- The configuration's first foreign currency (the index that values an export price table).
alter table karvo.config_karvo add column codigo_moeda_estrangeira1 numeric(10);

-- The companies a login works in. A login with rows is held to them; one without rows works in every active
-- company, as the ERP's administrators do.
create table karvo.usuario_empresa (
    username       varchar(30) not null,
    codigo_empresa numeric(4)  not null,
    constraint pk_usuario_empresa primary key (username, codigo_empresa),
    constraint fk_usuario_empresa_empresa foreign key (codigo_empresa) references karvo_fis.empresa (codigo_empresa)
);

create view karvo.empresas_permitidas as
    select e.codigo_empresa
      from karvo_fis.empresa e
     where e.ativa = 1
       and (exists (select 1 from karvo.usuario_empresa u
                     where u.username = upper(session_user::text) and u.codigo_empresa = e.codigo_empresa)
            or not exists (select 1 from karvo.usuario_empresa u where u.username = upper(session_user::text)));

-- The audit trail of the screens.
create table karvo.log_karvo (
    usuario    varchar(30)  not null,
    data       timestamp(0) not null,
    form       varchar(100),
    action     varchar(100),
    observacao varchar(4000)
);
create index ix_log_karvo_data on karvo.log_karvo (data);
