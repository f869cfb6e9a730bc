-- What the order detail form reads beside the order: transfer orders, the fiscal freight modalities, the
-- re-delivery history and the invoice link of a child order.

create table if not exists karvo_pcp.ordem_transferencia (
    id_ordem_transferencia   numeric(12) not null,
    codigo_empresa_origem    numeric(4),
    codigo_empresa_destino   numeric(4),
    transf_sequencial_pedido numeric(12),
    data_criacao             timestamp(0) default localtimestamp(0),
    constraint pk_ordem_transferencia primary key (id_ordem_transferencia)
);
create index if not exists ix_ordem_transferencia_pedido on karvo_pcp.ordem_transferencia (transf_sequencial_pedido);

-- Freight modalities of the fiscal document (0 issuer, 1 recipient, 2 third party, 3 own by issuer, 4 own by
-- recipient, 9 none). 3 and 4 exist from layout version 4 on.
create table if not exists karvo_fis.modalidade_frete_nfe (
    codigo_modalidade_frete numeric(1)   not null,
    descricao               varchar(120) not null,
    constraint pk_modalidade_frete_nfe primary key (codigo_modalidade_frete)
);

alter table karvo_ven.parametros
    add column if not exists frete_padrao   numeric(1) default 0,
    add column if not exists versao_xml_nfe varchar(10) default '4.00';

alter table karvo_fin.cliente
    add column if not exists endereco                varchar(100),
    add column if not exists numero                  varchar(10),
    add column if not exists bairro                  varchar(60),
    add column if not exists cidade                  varchar(60),
    add column if not exists cep                     varchar(9),
    add column if not exists codigo_modalidade_frete numeric(1),
    add column if not exists cobrar_frete_venda      numeric(1) default 0;

create table if not exists karvo_fin.local_entrega (
    sequencial_local_entrega numeric(12)  not null,
    codigo_cliente           numeric(10)  not null,
    endereco                 varchar(100),
    numero                   varchar(10),
    bairro                   varchar(60),
    cidade                   varchar(60),
    uf                       varchar(2),
    cep                      varchar(9),
    constraint pk_local_entrega primary key (sequencial_local_entrega)
);
create index if not exists ix_local_entrega_cliente on karvo_fin.local_entrega (codigo_cliente);
alter table karvo_fin.local_entrega
    add column if not exists endereco varchar(100),
    add column if not exists numero   varchar(10),
    add column if not exists bairro   varchar(60),
    add column if not exists cidade   varchar(60),
    add column if not exists uf       varchar(2),
    add column if not exists cep      varchar(9);

-- The invoice document of an outgoing note: SEQUENCIAL_NOTA is the note's key, TIPO_DOCUMENTO 1 the NF-e;
-- SITUACAO 'A' authorised, 'D' denied.
alter table karvo_nfe.nota_fiscal
    add column if not exists sequencial_nota numeric(12),
    add column if not exists tipo_documento  numeric(2) default 1;
create index if not exists ix_nota_fiscal_nota on karvo_nfe.nota_fiscal (sequencial_nota);

-- Returns bulletins, their reasons and the re-deliveries they caused.
create table if not exists karvo_ven.motivo_devolucao_venda (
    id_motivo_devolucao_venda numeric(10) not null,
    codigo                    numeric(10),
    descricao                 varchar(100) not null,
    constraint pk_motivo_devolucao_venda primary key (id_motivo_devolucao_venda)
);

create table if not exists karvo_ven.boletim_ocorrencia_dev (
    id_boletim_ocorrencia_dev numeric(12)  not null,
    sequencial_pedido         numeric(12),
    operacao                  varchar(1),
    id_motivo_devolucao_venda numeric(10),
    observacao                varchar(400),
    pendente_refaturamento    numeric(1) default 0,
    data_criacao              timestamp(0) default localtimestamp(0),
    constraint pk_boletim_ocorrencia_dev primary key (id_boletim_ocorrencia_dev)
);
alter table karvo_ven.boletim_ocorrencia_dev
    add column if not exists sequencial_pedido         numeric(12),
    add column if not exists operacao                  varchar(1),
    add column if not exists id_motivo_devolucao_venda numeric(10),
    add column if not exists observacao                varchar(400);
create index if not exists ix_boletim_ocorrencia_dev_pedido on karvo_ven.boletim_ocorrencia_dev (sequencial_pedido);

create table if not exists karvo_ven.controle_pedido_entregas (
    id_controle_pedido_entregas   numeric(12) not null,
    sequencial_pedido             numeric(12) not null,
    id_boletim_ocorrencia_dev     numeric(12),
    sequencial_romaneio_reentrega numeric(12),
    usuario                       varchar(30),
    data                          timestamp(0) default localtimestamp(0),
    constraint pk_controle_pedido_entregas primary key (id_controle_pedido_entregas)
);
create index if not exists ix_controle_pedido_entregas_pedido on karvo_ven.controle_pedido_entregas (sequencial_pedido);

-- The customer's name as the company shows it: company or trade name by the company's TIPO_NOME_CLIENTE.
create or replace function karvo_fin.pkg_cliente__retorna_nome_cliente(p_codigo_cliente numeric,
                                                                        p_codigo_empresa numeric) returns varchar
    language sql stable
as $$
    select substr(case when p.tipo_nome_cliente = 'R' then c.razao_social
                       else coalesce(c.nome_fantazia, c.razao_social) end, 1, 100)::varchar
      from karvo_fin.cliente c
      left join karvo_ven.parametros p on p.codigo_empresa = p_codigo_empresa
     where c.codigo_cliente = p_codigo_cliente
$$;

-- The delivery place as one line of text, or the customer's own address for place 0.
create or replace function karvo_fin.pkg_cliente__retorna_local_entrega(p_codigo_cliente numeric,
                                                                         p_sequencial_local_entrega numeric)
    returns varchar
    language sql stable
as $$
    select coalesce(
               (select l.endereco || ', ' || l.numero || ' - ' || l.bairro || ' - ' || l.cidade || '/' || l.uf
                  from karvo_fin.local_entrega l
                 where l.codigo_cliente = p_codigo_cliente
                   and l.sequencial_local_entrega = p_sequencial_local_entrega),
               (select c.endereco || ', ' || c.numero || ' - ' || c.bairro || ' - ' || c.cidade || '/' || c.uf
                  from karvo_fin.cliente c
                 where c.codigo_cliente = p_codigo_cliente))::varchar
$$;


-- A customer's agent link is ended, not deleted; a customer's section carries the price table to use.
alter table karvo_fin.cliente_representante
    add column if not exists data_exclusao    timestamp(0),
    add column if not exists usuario_exclusao varchar(30);
alter table karvo_ven.secao_comercial_cliente
    add column if not exists sequencial_tabela_preco numeric(10);
