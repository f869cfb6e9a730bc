-- Sales orders and what hangs on them: items, loading lists, containers, invoices, reserved invoice numbers,
-- occurrences, grouping and distribution, route-planner returns, integration state; and the customer's block
-- history and registry occurrences that an order's save reads and writes.

-- Loading lists. EXPEDIDO <> 0 once the list was sent to dispatch.
create sequence karvo_ven.sq_romaneio start with 60001;

create table karvo_ven.romaneio (
    sequencial_romaneio numeric(12)  not null,
    codigo_empresa      numeric(4)   not null,
    data                timestamp(0) not null default localtimestamp(0),
    numero_lacre        varchar(40),
    expedido            numeric(1)   not null default 0,
    usuario             varchar(30),
    constraint pk_romaneio primary key (sequencial_romaneio),
    constraint fk_romaneio_empresa foreign key (codigo_empresa) references karvo_fis.empresa (codigo_empresa)
);

-- Order headers. NUMERO_PEDIDO is the number the clerk types; orders made here number it with the key,
-- orders that came from elsewhere may have none.
create table karvo_ven.pedido (
    sequencial_pedido              numeric(12)   not null,
    numero_pedido                  varchar(20),
    codigo_empresa                 numeric(4)    not null,
    sequencial_romaneio            numeric(12),
    sequencial_categoria_pedido    numeric(10),
    codigo_cliente                 numeric(10),
    sequencial_tabela_preco        numeric(10),
    sequencial_condicao_pagamento  numeric(10),
    codigo_representante           numeric(10),
    sequencial_cota                numeric(10),
    sequencial_transportadora      numeric(10),
    sequencial_redespacho          numeric(10),
    sequencial_motivo_cancelamento numeric(10),
    data_emissao                   timestamp(0),
    comissao                       numeric(7,4)  default 0,
    data_chegada                   timestamp(0),
    tipo_frete                     varchar(1),
    desconto_promocional           numeric(12,6) default 0,
    desconto_concedido             numeric(15,4) default 0,
    desconto_especial              numeric(7,4)  default 0,
    desconto_duplicata             numeric(7,4)  default 0,
    observacao                     varchar(4000),
    observacao_nota                varchar(4000),
    observacao_corpo_nota          varchar(4000),
    observacao_certificado         varchar(4000),
    observacao_frete               varchar(4000),
    observacao_pedido              varchar(4000),
    observacao_nota_remessa        varchar(4000),
    pedido_cliente                 varchar(15),
    valor                          numeric(15,4),
    situacao                       varchar(1)    not null default 'A',
    fechado                        numeric(1)    default 0,
    data_aprovacao                 timestamp(0),
    data_alteracao                 timestamp(0),
    data_cancelamento              timestamp(0),
    usuario_cancelamento           varchar(30),
    preferencia_faturamento        numeric(2),
    data_faturamento               timestamp(0),
    mercado                        varchar(1)    default 'I',
    percentual_faturamento         numeric(7,4)  default 0,
    percentual_recebimento         numeric(7,4)  default 0,
    valor_frete                    numeric(15,4) default 0,
    codigo_natureza_operacao       numeric(10),
    codigo_natureza_remessa        numeric(10),
    sequencial_fatura              numeric(12),
    usuario_digitacao              varchar(30),
    impresso                       numeric(1)    default 0,
    forma_pedido                   varchar(1),
    hora_chegada                   varchar(5),
    data_agendamento               timestamp(0),
    usuario_agendamento            varchar(30),
    motivo_agendamento             varchar(200),
    id_especie_cobranca            numeric(10),
    codigo_erro                    numeric(6),
    ordem_carregamento             numeric(5)    default 0,
    hora_inicial                   varchar(5),
    hora_final                     varchar(5),
    reimprimir_nota                numeric(1)    default 0,
    sequencial_regiao_venda        numeric(10),
    sequencial_pedido_origem       numeric(12),
    data_impressao_nota            timestamp(0),
    motivo_pendencia               varchar(200),
    usuario_aprovacao              varchar(30),
    sequencial_pedido_principal    numeric(12),
    id_movimento_cheque            numeric(12),
    formato_troca                  varchar(1),
    data_entrega                   timestamp(0),
    id_cheque_troca                numeric(12),
    data_vencimento                timestamp(0),
    id_safra_cultura               numeric(10),
    id_tipo_faturamento            numeric(10),
    usuario_criacao                varchar(30),
    id_propriedade_rural           numeric(10),
    quantidade_itens               numeric(6),
    entrega_imediata               numeric(1)    default 0,
    valor_negociado                numeric(15,4),
    codigo_empresa_transferencia   numeric(4),
    percentual_frete               numeric(7,4),
    margem_pedido                  numeric(9,4),
    usuario_alteracao              varchar(30),
    id_contrato                    numeric(12),
    expedido                       numeric(1)    default 0,
    bk_usuario_aprovacao           varchar(30),
    bk_usuario_cancelamento        varchar(30),
    sequencial_local_entrega       numeric(12),
    id_secao_comercial             numeric(10),
    abatimento_titulo              numeric(15,4),
    pedido_plataforma              numeric(1)    default 0,
    despesa_adicional              numeric(15,4),
    id_equipe_venda                numeric(10),
    abatimento_titulo_devolucao    numeric(15,4),
    numero_pedido_afv              varchar(30),
    sequencial_romaneio_anterior   numeric(12),
    caixa_postal                   varchar(20),
    aceita_pedido_parcial          numeric(1)    default 0,
    valor_seguro                   numeric(15,4),
    situacao_sintegra              varchar(1),
    sequencial_porto               numeric(10),
    usuario_inclusao_romaneio      varchar(30),
    data_inclusao_romaneio         timestamp(0),
    sequencial_romaneio_antecipado numeric(12),
    codigo_cliente_remessa         numeric(10),
    origem                         varchar(1),
    destaca_frete_seguro_nota_exp  numeric(1)    default 0,
    situacao_sefaz_expedicao       varchar(1),
    situacao_sefaz_faturamento     varchar(1),
    condicao_desconto_valor        numeric(7,4),
    condicao_desconto_acrescer     numeric(7,4),
    data_embarque                  timestamp(0),
    nota_devolucao                 numeric(12),
    codigo_indice                  numeric(10),
    codigo_empresa_destino         numeric(4),
    data_destino                   timestamp(0),
    usuario_destino                varchar(30),
    obs_cont                       varchar(60),
    serie_reservado_nota           varchar(3),
    numero_reservado_nota          numeric(9),
    data_criacao                   timestamp(0)  default localtimestamp(0),
    quantidade_prevista            numeric(15,3),
    cartao_situacao                varchar(1),
    distribuicao_rede              numeric(1)    default 0,
    codigo_modalidade_frete        numeric(1),
    cobrar_frete_venda             numeric(1)    default 0,
    reentrega                      numeric(1)    default 0,
    situacao_sefaz_remessa         varchar(1),
    situacao_producao              varchar(2),
    codigo_empresa_movido          numeric(4),
    situacao_movido                varchar(1),
    distribuir_pedido_filho        numeric(1)    default 0,
    constraint pk_pedido primary key (sequencial_pedido),
    constraint fk_pedido_empresa foreign key (codigo_empresa) references karvo_fis.empresa (codigo_empresa),
    constraint fk_pedido_cliente foreign key (codigo_cliente) references karvo_fin.cliente (codigo_cliente),
    constraint fk_pedido_representante foreign key (codigo_representante)
        references karvo_fin.representante (codigo_representante),
    constraint fk_pedido_categoria foreign key (sequencial_categoria_pedido)
        references karvo_ven.categoria_pedido (sequencial_categoria_pedido),
    constraint fk_pedido_condicao foreign key (sequencial_condicao_pagamento)
        references karvo_ven.condicao_pagamento (sequencial_condicao_pagamento),
    constraint fk_pedido_especie foreign key (id_especie_cobranca)
        references karvo_fin.especie_cobranca (id_especie_cobranca),
    constraint fk_pedido_romaneio foreign key (sequencial_romaneio) references karvo_ven.romaneio (sequencial_romaneio),
    constraint ck_pedido_situacao check (situacao in ('E', 'A', 'C', 'F', 'R')),
    constraint ck_pedido_fechado check (fechado in (0, 1)),
    constraint ck_pedido_sintegra check (situacao_sintegra in ('H', 'B', 'N', 'F')),
    constraint ck_pedido_sefaz_remessa check (situacao_sefaz_remessa in ('H', 'B', 'N', 'F'))
);
create index ix_pedido_empresa_emissao on karvo_ven.pedido (codigo_empresa, data_emissao);
create index ix_pedido_empresa_faturamento on karvo_ven.pedido (codigo_empresa, data_faturamento);
create index ix_pedido_numero on karvo_ven.pedido (numero_pedido);
create index ix_pedido_cliente on karvo_ven.pedido (codigo_cliente, data_entrega);
create index ix_pedido_romaneio on karvo_ven.pedido (sequencial_romaneio);
create index ix_pedido_representante on karvo_ven.pedido (codigo_representante);

-- Order items. QUANTIDADE is kilograms for a weight item and units for a unit item; QUANTIDADE_PESO is the
-- weight weighed at dispatch and QUANTIDADE_EXPEDIDO what was shipped; PESO_MEDIO_ESTOQUE the average weight
-- of a unit in stock.
create sequence karvo_ven.sq_item_pedido start with 1000001;

create table karvo_ven.item_pedido (
    sequencial_item_pedido  numeric(12)   not null default nextval('karvo_ven.sq_item_pedido'),
    sequencial_pedido       numeric(12)   not null,
    sequencial_produto      numeric(10)   not null,
    sequencial_tabela_preco numeric(10),
    quantidade              numeric(15,3) not null default 0,
    quantidade_original     numeric(15,3),
    quantidade_corte        numeric(15,3),
    valor_unitario          numeric(15,4) not null default 0,
    tipo_unidade            varchar(1)    not null default 'P',
    expedido                numeric(1)    not null default 0,
    quantidade_expedido     numeric(15,3) default 0,
    quantidade_peso         numeric(15,3) default 0,
    peso_medio_estoque      numeric(15,4),
    peso_bruto              numeric(15,3),
    modo_embarque           varchar(1),
    data_criacao            timestamp(0)  default localtimestamp(0),
    constraint pk_item_pedido primary key (sequencial_item_pedido),
    constraint fk_item_pedido_pedido foreign key (sequencial_pedido) references karvo_ven.pedido (sequencial_pedido),
    constraint fk_item_pedido_produto foreign key (sequencial_produto) references karvo_ven.produto (sequencial_produto),
    constraint ck_item_pedido_tipo_unidade check (tipo_unidade in ('P', 'U'))
);
create index ix_item_pedido_pedido on karvo_ven.item_pedido (sequencial_pedido);

-- Changes of an item's price; LIBERACAO = 1 is a released price.
create sequence karvo_ven.sq_item_pedido_log;

create table karvo_ven.item_pedido_log (
    id_item_pedido_log     numeric(12)   not null default nextval('karvo_ven.sq_item_pedido_log'),
    sequencial_item_pedido numeric(12)   not null,
    liberacao              numeric(1)    not null default 0,
    valor_unitario         numeric(15,4),
    usuario                varchar(30),
    data                   timestamp(0)  not null default localtimestamp(0),
    constraint pk_item_pedido_log primary key (id_item_pedido_log)
);
create index ix_item_pedido_log_item on karvo_ven.item_pedido_log (sequencial_item_pedido);

-- Slaughter lots an item is to be shipped from.
create sequence karvo_ven.sq_item_pedido_lote;

create table karvo_ven.item_pedido_lote (
    id_item_pedido_lote    numeric(12)   not null default nextval('karvo_ven.sq_item_pedido_lote'),
    sequencial_item_pedido numeric(12)   not null,
    constraint pk_item_pedido_lote primary key (id_item_pedido_lote)
);
create index ix_item_pedido_lote_item on karvo_ven.item_pedido_lote (sequencial_item_pedido);

-- Warehouses. Those of type 'T' keep stock of others, related to the entity that owns it.
create table karvo_mat.almoxarifado (
    codigo_almoxarifado     numeric(10) not null,
    codigo_empresa          numeric(4)  not null,
    descricao               varchar(60) not null,
    tipo_almoxarifado       varchar(1)  not null default 'P',
    id_entidade_relacionada numeric(12),
    constraint pk_almoxarifado primary key (codigo_almoxarifado),
    constraint fk_almoxarifado_entidade foreign key (id_entidade_relacionada)
        references karvo_ven.entidade (id_entidade)
);

create view karvo_mat.v_almoxarifado as
    select a.codigo_almoxarifado, a.codigo_empresa, a.descricao, a.tipo_almoxarifado,
           case a.tipo_almoxarifado when 'T' then 'Estoque de Terceiro' when 'P' then 'Estoque Próprio'
                else 'Outros' end as descricao_tipo,
           a.id_entidade_relacionada
      from karvo_mat.almoxarifado a;

-- A product's composition kept in a warehouse (the parts a carcass is cut into).
create sequence karvo_ven.sq_composicao;

create table karvo_ven.composicao (
    id_composicao          numeric(12) not null default nextval('karvo_ven.sq_composicao'),
    sequencial_produto     numeric(10) not null,
    sequencial_produto_item numeric(10) not null,
    codigo_almoxarifado    numeric(10) not null,
    constraint pk_composicao primary key (id_composicao),
    constraint fk_composicao_almoxarifado foreign key (codigo_almoxarifado)
        references karvo_mat.almoxarifado (codigo_almoxarifado)
);
create index ix_composicao_sequencial_produto on karvo_ven.composicao (sequencial_produto);

-- Containers of an export order.
create table karvo_ven.container (
    id_container      numeric(12) not null,
    sequencial_pedido numeric(12) not null,
    numero_container  varchar(20) not null,
    constraint pk_container primary key (id_container),
    constraint fk_container_pedido foreign key (sequencial_pedido) references karvo_ven.pedido (sequencial_pedido)
);
create index ix_container_pedido on karvo_ven.container (sequencial_pedido);

-- Fiscal documents as the tax authority sees them: 'G' generated, 'I' authorised, 'C' cancelled, 'R' denied,
-- 'D' typed and not yet transmitted.
create table karvo_nfe.nota_fiscal (
    id_nota_fiscal          numeric(12) not null,
    situacao                varchar(1)  not null,
    id_modelo_documento_efd numeric(10),
    chave_acesso            varchar(44),
    constraint pk_nota_fiscal primary key (id_nota_fiscal),
    constraint fk_nota_fiscal_modelo foreign key (id_modelo_documento_efd)
        references karvo_fis.modelo_documento_efd (id_modelo_documento_efd)
);

-- Outgoing invoices of an order, NOTA_SAIDA their number. SITUACAO 'C' is a cancelled invoice.
create table karvo_mat.nota_saida (
    sequencial_nota_saida numeric(12)  not null,
    codigo_empresa        numeric(4)   not null,
    sequencial_pedido     numeric(12),
    nota_saida            numeric(10),
    serie                 varchar(3),
    especie               varchar(5)   default 'NF-e',
    situacao              varchar(1)   not null default 'F',
    data_emissao          timestamp(0) not null default localtimestamp(0),
    id_nota_fiscal        numeric(12),
    constraint pk_nota_saida primary key (sequencial_nota_saida),
    constraint fk_nota_saida_pedido foreign key (sequencial_pedido) references karvo_ven.pedido (sequencial_pedido),
    constraint fk_nota_saida_nota_fiscal foreign key (id_nota_fiscal) references karvo_nfe.nota_fiscal (id_nota_fiscal)
);
create index ix_nota_saida_pedido on karvo_mat.nota_saida (sequencial_pedido);

-- Incoming invoices (a customer's return note is one).
create table karvo_mat.nota_entrada (
    sequencial_nota_entrada numeric(12)  not null,
    codigo_empresa          numeric(4)   not null,
    numero_nota             numeric(9)   not null,
    serie                   varchar(3)   not null,
    codigo_entidade         numeric(10),
    data_entrada            timestamp(0) not null default localtimestamp(0),
    constraint pk_nota_entrada primary key (sequencial_nota_entrada)
);

-- Invoice numbers set aside: unusable ranges, or a number reserved for one order. An order's reservation may
-- be written while its header is still being typed, so it carries the order's key without a reference.
create sequence karvo_mat.sq_inutilizacao_nfe;

create table karvo_mat.inutilizacao_nfe (
    id_inutilizacao_nfe numeric(12)   not null,
    serie               varchar(3)    not null,
    numero_inicial      numeric(9)    not null,
    numero_final        numeric(9)    not null,
    motivo              varchar(255),
    usuario_criacao     varchar(30),
    data_criacao        timestamp(0),
    codigo_empresa      numeric(4),
    sequencial_pedido   numeric(12),
    constraint pk_inutilizacao_nfe primary key (id_inutilizacao_nfe)
);
create index ix_inutilizacao_nfe_numero on karvo_mat.inutilizacao_nfe (serie, numero_inicial);
create index ix_inutilizacao_nfe_pedido on karvo_mat.inutilizacao_nfe (sequencial_pedido);

-- The numbering trail of orders where numbering is controlled; written when a number is taken, before the
-- header exists.
create sequence karvo_ven.sq_ocorrencia_pedido;

create table karvo_ven.ocorrencia_pedido (
    id_ocorrencia_pedido   numeric(12)  not null,
    sequencial_pedido      numeric(12)  not null,
    codigo_empresa         numeric(4),
    data_ult_alteracao     timestamp(0),
    status_pedido          numeric(2),
    usuario_ult_alt_pedido varchar(30),
    status_faturamento     numeric(2),
    data_pedido            timestamp(0),
    constraint pk_ocorrencia_pedido primary key (id_ocorrencia_pedido)
);
create index ix_ocorrencia_pedido_pedido on karvo_ven.ocorrencia_pedido (sequencial_pedido);

-- Orders raised again from a returns bulletin.
create table karvo_ven.boletim_pedido_refaturado (
    id_boletim_pedido_refaturado numeric(12) not null,
    id_boletim_ocorrencia_dev    numeric(12),
    sequencial_pedido            numeric(12) not null,
    constraint pk_boletim_pedido_refaturado primary key (id_boletim_pedido_refaturado)
);
create index ix_boletim_refaturado_pedido on karvo_ven.boletim_pedido_refaturado (sequencial_pedido);

-- Platform orders grouped into one invoiced order: the group (its order) and the orders it took.
create table karvo_ven.distribuicao_pedido (
    id_distribuicao_pedido numeric(12) not null,
    sequencial_pedido      numeric(12) not null,
    codigo_empresa         numeric(4),
    constraint pk_distribuicao_pedido primary key (id_distribuicao_pedido)
);
create index ix_distribuicao_pedido_pedido on karvo_ven.distribuicao_pedido (sequencial_pedido);

create table karvo_ven.item_distribuicao_pedido (
    id_item_distribuicao_pedido numeric(12) not null,
    id_distribuicao_pedido      numeric(12) not null,
    sequencial_pedido           numeric(12) not null,
    constraint pk_item_distribuicao_pedido primary key (id_item_distribuicao_pedido),
    constraint fk_item_distribuicao_grupo foreign key (id_distribuicao_pedido)
        references karvo_ven.distribuicao_pedido (id_distribuicao_pedido)
);
create index ix_item_distribuicao_pedido on karvo_ven.item_distribuicao_pedido (sequencial_pedido);

-- How an order's items are shared among the stores of a retail chain.
create sequence karvo_ven.sq_pedido_distribuicao_rede;

create table karvo_ven.pedido_distribuicao_rede (
    id_pedido_distribuicao_rede numeric(12)   not null default nextval('karvo_ven.sq_pedido_distribuicao_rede'),
    sequencial_item_pedido      numeric(12)   not null,
    codigo_cliente              numeric(10)   not null,
    quantidade                  numeric(15,3) not null default 0,
    constraint pk_pedido_distribuicao_rede primary key (id_pedido_distribuicao_rede),
    constraint fk_distribuicao_rede_item foreign key (sequencial_item_pedido)
        references karvo_ven.item_pedido (sequencial_item_pedido)
);
create index ix_distribuicao_rede_item on karvo_ven.pedido_distribuicao_rede (sequencial_item_pedido);

-- Orders that came back from the route planner.
create table karvo_ven.retorno_roteirizador_pedido (
    id_retorno_roteirizador_pedido numeric(12) not null,
    id_retorno_roteirizador        numeric(12) not null,
    sequencial_pedido              numeric(12) not null,
    codigo_empresa                 numeric(4)  not null,
    constraint pk_retorno_roteirizador_pedido primary key (id_retorno_roteirizador_pedido)
);
create index ix_retorno_roteirizador_pedido on karvo_ven.retorno_roteirizador_pedido (sequencial_pedido, codigo_empresa);

-- An order's state in the integration with the sales-force application.
create table karvo_ven.pedido_integracao (
    sequencial_pedido numeric(12)  not null,
    codigo_empresa    numeric(4),
    situacao          varchar(1),
    data              timestamp(0) default localtimestamp(0),
    constraint pk_pedido_integracao primary key (sequencial_pedido)
);

-- A customer's blocks and releases. The latest row (by date, then key) is the customer's state; TIPO 'B' is a
-- block, TIPO_MOTIVO 7 a block as inactive at the state tax authority.
create sequence karvo_fin.sq_historico_bloqueio_cliente;

create table karvo_fin.historico_bloqueio_cliente (
    id_historico_bloqueio numeric(12)  not null,
    codigo_cliente        numeric(10)  not null,
    data                  timestamp(0) not null,
    tipo                  varchar(1)   not null,
    motivo                varchar(200),
    tipo_motivo           numeric(3),
    usuario               varchar(30),
    constraint pk_historico_bloqueio_cliente primary key (id_historico_bloqueio),
    constraint ck_historico_bloqueio_tipo check (tipo in ('B', 'L'))
);
create index ix_historico_bloqueio_cliente on karvo_fin.historico_bloqueio_cliente (codigo_cliente, data);

-- A customer's occurrences: consultations and their answers.
create sequence karvo_fin.sq_ocorrencia_cliente;

create table karvo_fin.ocorrencia_cliente (
    sequencial_ocorrencia_cliente numeric(12)  not null,
    codigo_cliente                numeric(10)  not null,
    data                          timestamp(0) not null,
    tipo_consulta                 varchar(1),
    tipo_ocorrencia               numeric(2),
    historico                     varchar(200),
    data_criacao                  timestamp(0),
    usuario                       varchar(30),
    nome_arquivo                  varchar(100),
    arquivo                       text,
    constraint pk_ocorrencia_cliente primary key (sequencial_ocorrencia_cliente)
);
create index ix_ocorrencia_cliente_cliente on karvo_fin.ocorrencia_cliente (codigo_cliente);

-- Holidays of the financial calendar, for every company (null) or one.
create table karvo_fin.feriado (
    data           timestamp(0) not null,
    codigo_empresa numeric(4),
    descricao      varchar(60)
);
create index ix_feriado_data on karvo_fin.feriado (data);
