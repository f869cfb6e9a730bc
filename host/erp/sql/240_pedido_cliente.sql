-- What the order header's customer, agent, category, price table, condition and species fields read beyond
-- the sales registers: live agent links, default marks, cancelled tables, the situation's principal
-- condition, the entry notes a return is invoiced against, the entity view and the customer's name.

-- An agent link is dropped by stamping who dropped it and when; only a link without both is live.
alter table karvo_fin.cliente_representante
    add column if not exists data_exclusao    timestamp(0),
    add column if not exists usuario_exclusao varchar(30);

-- CATEGORIA_DEFAULT is the plant's main category; FATURAMENTO_PRODUTO_FALTA makes an order of the category
-- invoice goods missing from an earlier delivery, against the customer's returns note.
alter table karvo_ven.categoria_pedido
    add column if not exists categoria_default              numeric(1) default 0,
    add column if not exists faturamento_produto_falta      numeric(1) default 0,
    add column if not exists utiliza_numeracao_nf_reservada numeric(1) default 0;

-- The default mark of a category for one agent or one customer.
alter table karvo_ven.categoria_pedido_representante add column if not exists "default" numeric(1) default 0;
alter table karvo_ven.categoria_pedido_cliente add column if not exists "default" numeric(1) default 0;

alter table karvo_ven.tabela_preco add column if not exists cancelado numeric(1) default 0;

-- The table a customer with several buys by.
alter table karvo_fin.cliente_tabela_preco add column if not exists padrao numeric(1) default 0;

-- The condition a situation proposes when it allows several.
alter table karvo_fin.condicao_situacao add column if not exists principal numeric(1) default 0;

-- Entry notes: their customer, kind and state ('F' closed and 'C' cancelled are no longer open), and the
-- entry category that says whether a note asks for a returns bulletin.
create table if not exists karvo_mat.categoria_nota_entrada (
    sequencial_categoria_entrada numeric(10) not null,
    descricao                    varchar(60) not null,
    solicitar_boletim_ocorrencia numeric(1)  not null default 0,
    constraint pk_categoria_nota_entrada primary key (sequencial_categoria_entrada)
);

alter table karvo_mat.nota_entrada
    add column if not exists codigo_cliente               numeric(10),
    add column if not exists especie                      varchar(5),
    add column if not exists data_emissao                 timestamp(0),
    add column if not exists situacao                     varchar(1) default 'A',
    add column if not exists sequencial_categoria_entrada numeric(10);
create index if not exists ix_nota_entrada_cliente on karvo_mat.nota_entrada (codigo_cliente, codigo_empresa);

-- The entities as the search screens list them.
create or replace view karvo_ven.v_entidade as
    select e.id_entidade, e.codigo_entidade, e.nome, e.fantasia, e.cpf_cnpj, e.cep, e.uf, e.cidade, e.ativa
      from karvo_ven.entidade e;

-- The customer's name as the company shows it: the legal name where its parameters say 'R', else the trade
-- name (the legal name when it has none). Null for an unknown customer.
create or replace function karvo_fin.pkg_cliente__retorna_nome_cliente(p_codigo_cliente numeric,
                                                                        p_codigo_empresa numeric)
    returns varchar
    language sql stable
as $$
    select case when coalesce((select p.tipo_nome_cliente from karvo_ven.parametros p
                                where p.codigo_empresa = p_codigo_empresa), 'F') = 'R' then c.razao_social
                else coalesce(c.nome_fantazia, c.razao_social) end::varchar
      from karvo_fin.cliente c
     where c.codigo_cliente = p_codigo_cliente
$$;
