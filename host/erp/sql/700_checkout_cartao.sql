-- Card checkout: the outside APIs the integration reaches with their resources and call log, the card columns
-- of an order, its card-transaction history, the receivable titles an order was invoiced into, and the
-- package routines the checkout calls. Shared tables are created only when missing.

create table if not exists karvo_mat.integracao_api (
    id_integracao_api numeric(10)   not null,
    nome              varchar(100)  not null,
    url               varchar(500),
    usuario           varchar(200),
    senha             varchar(500),
    token             varchar(4000),
    validade_token    timestamp(0),
    constraint pk_integracao_api primary key (id_integracao_api)
);

create table if not exists karvo_mat.integracao_recurso (
    id_integracao_recurso numeric(10)  not null,
    id_integracao_api     numeric(10)  not null,
    nome_recurso          varchar(100) not null,
    stored_procedure      varchar(500),
    frequencia            numeric(10),
    id_job                numeric(10),
    resolve_automatico    numeric(1)   default 0,
    ponteiro_integracao   varchar(30),
    ultima_mensagem       varchar(200),
    constraint pk_integracao_recurso primary key (id_integracao_recurso),
    constraint fk_integracao_recurso_api foreign key (id_integracao_api)
        references karvo_mat.integracao_api (id_integracao_api)
);
create index if not exists ix_integracao_recurso_nome on karvo_mat.integracao_recurso (id_integracao_api, upper(nome_recurso));

create sequence if not exists karvo_mat.sq_integracao_log;
create table if not exists karvo_mat.integracao_log (
    id_integracao_log      numeric(12)  not null,
    id_integracao_recurso  numeric(10)  not null,
    timestamp_log          varchar(30),
    identificador          varchar(30),
    chave                  varchar(60),
    situacao               varchar(100),
    resolve_integracao     numeric(1),
    id_resolve_integracao  numeric(12),
    json_envio             text,
    json_retorno           text,
    mensagem_retorno       text,
    constraint pk_integracao_log primary key (id_integracao_log),
    constraint fk_integracao_log_recurso foreign key (id_integracao_recurso)
        references karvo_mat.integracao_recurso (id_integracao_recurso)
);
create index if not exists ix_integracao_log_chave on karvo_mat.integracao_log (chave);

-- Payment species: TIPO_INTEGRACAO_API 1 sends card orders to the checkout API of ID_INTEGRACAO_API; the
-- pre-authorisation asks that much per cent above the order's value.
alter table karvo_fin.especie_cobranca
    add column if not exists descricao                  varchar(60),
    add column if not exists tipo                       varchar(2),
    add column if not exists tipo_integracao_api        numeric(2),
    add column if not exists id_integracao_api          numeric(10),
    add column if not exists percentual_pre_autorizacao numeric(7,4) default 0;

alter table karvo_ven.pedido
    add column if not exists numero_pedido              varchar(20),
    add column if not exists id_especie_cobranca        numeric(10),
    add column if not exists situacao                   varchar(1),
    add column if not exists data_entrega               timestamp(0),
    add column if not exists data_alteracao             timestamp(0),
    add column if not exists cartao_situacao            varchar(1),
    add column if not exists id_link                    varchar(100),
    add column if not exists url_link                   varchar(300),
    add column if not exists order_number_link          varchar(100),
    add column if not exists percentual_pre_autorizacao numeric(7,4);

alter table karvo_ven.produto
    add column if not exists descricao             varchar(120),
    add column if not exists peso_liquido          numeric(12,4),
    add column if not exists codigo_unidade_medida varchar(6),
    add column if not exists codigo_unidade_peso   varchar(6);

alter table karvo_ven.item_pedido
    add column if not exists valor_unitario      numeric(15,4),
    add column if not exists tipo_unidade_medida varchar(2),
    add column if not exists expedido            numeric(1) default 0,
    add column if not exists quantidade_peso     numeric(15,3),
    add column if not exists quantidade_expedido numeric(15,3),
    add column if not exists peso_medio_estoque  numeric(15,4),
    add column if not exists embalagem           varchar(1);

create sequence if not exists karvo_ven.sq_historico_transacao_cartao;
create table if not exists karvo_ven.historico_transacao_cartao (
    id_historico_transacao_cartao numeric(12)   not null,
    sequencial_pedido             numeric(12)   not null,
    operacao                      varchar(1)    not null,
    data                          timestamp(0)  not null,
    data_evento                   timestamp(0),
    vigencia_autorizacao          timestamp(0),
    valor                         numeric(15,2),
    status                        numeric(2),
    bandeira                      varchar(40),
    codigo_autorizacao            varchar(40),
    link_preautorizacao           varchar(300),
    motivo                        varchar(400),
    constraint pk_historico_transacao_cartao primary key (id_historico_transacao_cartao),
    constraint ck_historico_cartao_operacao check (operacao in ('A', 'C', 'P', 'F', 'V'))
);
create index if not exists ix_historico_cartao_pedido on karvo_ven.historico_transacao_cartao (sequencial_pedido);

-- Receivable titles and the orders they were invoiced from.
-- The card checkout names a title by SEQUENCIAL_TITULO_RECEBER, the finance screens by its id.
alter table karvo_fin.titulo_receber
    add column if not exists sequencial_titulo_receber numeric(12) generated always as (id_titulo_receber) stored;
create table if not exists karvo_fin.relacionamento_titulo_receber (
    sequencial_titulo_receber numeric(12) not null,
    sequencial_pedido         numeric(12) not null,
    constraint pk_relacionamento_titulo_receber primary key (sequencial_titulo_receber, sequencial_pedido)
);
create index if not exists ix_relacionamento_titulo_pedido on karvo_fin.relacionamento_titulo_receber (sequencial_pedido);

-- Payment links sent to the customer, for the notification service to pick up.
create table if not exists karvo_ven.notificacao_link_pagamento (
    sequencial_pedido numeric(12)  not null,
    data              timestamp(0) not null default localtimestamp(0),
    url_link          varchar(300),
    enviada           numeric(1)   not null default 0
);
create index if not exists ix_notificacao_link_pedido on karvo_ven.notificacao_link_pagamento (sequencial_pedido);

-- The value of an order's items, each valued as the order's own item value has it: by weight where the item
-- is weighed or priced per kilogram, each item rounded to the cent.
create or replace function karvo_ven.pkg_pedido__valor_itens(p_sequencial_pedido numeric) returns numeric
    language sql stable
as $$
    select coalesce(sum(karvo_ven.pkg_item_pedido__calcular_valor_total(
               i.expedido, i.tipo_unidade, i.quantidade_peso, i.valor_unitario, i.quantidade_expedido, i.quantidade,
               i.peso_medio_estoque, pr.unidade_peso, pr.unidade_medida, pr.peso_liquido, c.codigo_pais_empresa,
               p.codigo_indice, c.codigo_moeda_estrangeira1, 2)), 0)
      from karvo_ven.item_pedido i
      join karvo_ven.pedido p on p.sequencial_pedido = i.sequencial_pedido
      left join karvo_ven.produto pr on pr.sequencial_produto = i.sequencial_produto
      left join karvo.config_karvo c on c.id_config_karvo = 1
     where i.sequencial_pedido = p_sequencial_pedido
$$;

-- The order takes its species' pre-authorisation margin.
create or replace procedure karvo_ven.pkg_pedido__atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric)
    language plpgsql
as $$
begin
    update karvo_ven.pedido p
       set percentual_pre_autorizacao = coalesce((select e.percentual_pre_autorizacao
                                                    from karvo_fin.especie_cobranca e
                                                   where e.id_especie_cobranca = p.id_especie_cobranca), 0)
     where p.sequencial_pedido = p_sequencial_pedido;
end
$$;

-- What the card is pre-authorised for: the items' value plus the order's margin, to the cent.
create or replace function karvo_ven.pkg_pedido__busca_valor_pre_autorizacao(p_sequencial_pedido numeric)
    returns numeric
    language sql stable
as $$
    select round(karvo_ven.pkg_pedido__valor_itens(p.sequencial_pedido)
                 * (1 + coalesce(p.percentual_pre_autorizacao, 0) / 100), 2)
      from karvo_ven.pedido p
     where p.sequencial_pedido = p_sequencial_pedido
$$;

create or replace procedure karvo_ven.pkg_pedido__inserir_notificacao_link_pgto(p_sequencial_pedido numeric)
    language plpgsql
as $$
begin
    insert into karvo_ven.notificacao_link_pagamento (sequencial_pedido, url_link)
    select p.sequencial_pedido, p.url_link from karvo_ven.pedido p where p.sequencial_pedido = p_sequencial_pedido;
end
$$;

-- Replication mode: changes made while it is on are not sent back to the other sites.
create or replace procedure karvo.pkg_rpl__enable_replication_mode()
    language plpgsql
as $$
begin
    perform set_config('karvo.replicacao', '1', false);
end
$$;

create or replace procedure karvo.pkg_rpl__disable_replication_mode()
    language plpgsql
as $$
begin
    perform set_config('karvo.replicacao', '0', false);
end
$$;
