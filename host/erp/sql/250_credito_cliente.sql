-- Customer credit: the limits and switches kept on the customer, the finance package's credit figures, the
-- due dates of a payment condition, and the credit history replicated from the head office with its refresh.
--
-- A branch that does not ignore its head office's limit (IGNORAR_LIMITE_CREDITO_MATRIZ <> 1) buys on the
-- network's credit: the head office's limit, against the debit and pending orders of the whole network.

alter table karvo_fin.cliente
    add column if not exists inscricao_estadual    varchar(20),
    add column if not exists limite_credito        numeric(15,2) default 0,
    add column if not exists limite_pedido         numeric(15,2),
    add column if not exists bloqueio_limite       numeric(1)    default 0,
    add column if not exists forma_analise_credito numeric(1)    default 1;

alter table karvo_ven.item_pedido
    add column if not exists tipo_unidade_medida    varchar(2),
    add column if not exists quantidade_peso        numeric(15,3),
    add column if not exists quantidade_expedido    numeric(15,3),
    add column if not exists limite_credito_cliente numeric(15,2);

alter table karvo_ven.produto
    add column if not exists codigo_unidade_medida varchar(6),
    add column if not exists codigo_unidade_peso   varchar(6);

-- Outside credit bureaus; a customer whose FORMA_ANALISE_CREDITO is 2 is analysed by the bureau of that id.
create table if not exists karvo_fin.tipo_analise_credito (
    id_tipo_analise_credito numeric(10) not null,
    descricao               varchar(60) not null,
    supplier_logotipo       bytea,
    constraint pk_tipo_analise_credito primary key (id_tipo_analise_credito)
);

-- Who may raise a credit-limit request, per company.
create table if not exists karvo_ven.permissao_analise_credito (
    usuario           varchar(30) not null,
    codigo_empresa    numeric(4)  not null,
    solicitar_credito numeric(1)  not null default 0,
    constraint pk_permissao_analise_credito primary key (usuario, codigo_empresa)
);

-- The credit situation of a customer as the head office last computed it.
create sequence if not exists karvo_ven.sq_historico_limite_credito_rpl;

create table if not exists karvo_ven.historico_limite_credito_rpl (
    id_historico_limite_credito    numeric(12)   not null default nextval('karvo_ven.sq_historico_limite_credito_rpl'),
    codigo_cliente                 numeric(10)   not null,
    codigo_empresa_local           numeric(4),
    data_atualizacao               timestamp(0)  not null default localtimestamp(0),
    valor_credito_total            numeric(15,2),
    valor_debito_financeiro        numeric(15,2),
    valor_debito_pedidos_pendentes numeric(15,2),
    valor_debito_total             numeric(15,2),
    valor_disponivel               numeric(15,2),
    observacao_atualizacao         varchar(200),
    situacao_atualizacao           numeric(1)    not null default 1,
    constraint pk_historico_limite_credito_rpl primary key (id_historico_limite_credito)
);
create index if not exists ix_historico_limite_credito_cli
    on karvo_ven.historico_limite_credito_rpl (codigo_cliente, data_atualizacao);

-- The customers whose debit and pending orders count against a customer's credit, and whose limit it is.
create or replace function karvo_fin.pkg_cliente__titular_credito(p_codigo_cliente numeric) returns numeric
    language plpgsql stable
as $$
declare
    v_titular numeric;
begin
    select coalesce(m.codigo_cliente, c.codigo_cliente) into v_titular
      from karvo_fin.cliente c
      left join lateral (select h.codigo_cliente from karvo_fin.cliente h
                          where h.cgc = c.cgc_matriz
                          order by h.codigo_cliente fetch first 1 row only) m
             on c.cgc_matriz is not null and coalesce(c.ignorar_limite_credito_matriz, 0) <> 1
     where c.codigo_cliente = p_codigo_cliente;
    return v_titular;
end
$$;

create or replace function karvo_fin.pkg_cliente__clientes_credito(p_codigo_cliente numeric) returns setof numeric
    language sql stable
as $$
    select r.codigo_cliente
      from karvo_fin.cliente r, karvo_fin.cliente t
     where t.codigo_cliente = karvo_fin.pkg_cliente__titular_credito(p_codigo_cliente)
       and (r.codigo_cliente = t.codigo_cliente
            or (r.cgc_matriz = t.cgc and coalesce(r.ignorar_limite_credito_matriz, 0) <> 1))
$$;

create or replace function karvo_fin.pkg_cliente__limite_credito(p_codigo_cliente numeric) returns numeric
    language plpgsql stable
as $$
begin
    return (select coalesce(t.limite_credito, 0)
              from karvo_fin.cliente t
             where t.codigo_cliente = karvo_fin.pkg_cliente__titular_credito(p_codigo_cliente));
end
$$;

-- Receivable titles not yet settled.
create or replace function karvo_fin.pkg_cliente__valor_debito(p_codigo_cliente numeric) returns numeric
    language plpgsql stable
as $$
begin
    return (select coalesce(sum(t.valor), 0)
              from karvo_fin.titulo_receber t
             where t.data_baixa is null
               and t.codigo_cliente in (select karvo_fin.pkg_cliente__clientes_credito(p_codigo_cliente)));
end
$$;

-- The value of an order's items, each to the cent: what was weighed or shipped once an item is expedited,
-- else what was ordered (a unit sold by the kilogram at the product's net weight).
create or replace function karvo_ven.pkg_pedido__valor_credito_pedido(p_sequencial_pedido numeric) returns numeric
    language plpgsql stable
as $$
begin
    return (select coalesce(sum(round(coalesce(
               case when i.expedido = 1 then
                        case when i.tipo_unidade_medida = 'U' and p.codigo_unidade_medida = 'KG' then
                                 coalesce(nullif(i.quantidade_peso, 0), i.quantidade * p.peso_liquido)
                             when i.tipo_unidade_medida = 'U' then coalesce(nullif(i.quantidade_expedido, 0), i.quantidade)
                             else coalesce(nullif(i.quantidade_peso, 0), i.quantidade) end
                    else
                        case when i.tipo_unidade_medida = 'U' and p.codigo_unidade_medida = 'KG' then
                                 i.quantidade * p.peso_liquido
                             else coalesce(i.quantidade, 0) end
               end * i.valor_unitario, 0), 2)), 0)
              from karvo_ven.item_pedido i
              join karvo_ven.produto p on p.sequencial_produto = i.sequencial_produto
             where i.sequencial_pedido = p_sequencial_pedido);
end
$$;

-- Orders awaiting approval or approved and not yet invoiced. p_sequencial_pedido leaves one order out and
-- p_codigo_empresa keeps one company's; 0 for either means none.
create or replace function karvo_fin.pkg_cliente__pedidos_pendentes(
    p_codigo_cliente numeric, p_sequencial_pedido numeric, p_codigo_empresa numeric) returns numeric
    language plpgsql stable
as $$
begin
    return (select coalesce(sum(karvo_ven.pkg_pedido__valor_credito_pedido(pd.sequencial_pedido)), 0)
              from karvo_ven.pedido pd
             where pd.codigo_cliente in (select karvo_fin.pkg_cliente__clientes_credito(p_codigo_cliente))
               and pd.situacao in ('E', 'A')
               and pd.sequencial_pedido <> coalesce(p_sequencial_pedido, 0)
               and (coalesce(p_codigo_empresa, 0) = 0 or pd.codigo_empresa = p_codigo_empresa)
               and not exists (select 1 from karvo_mat.nota_saida ns
                                where ns.sequencial_pedido = pd.sequencial_pedido and ns.situacao <> 'C'));
end
$$;

-- The due dates of a condition's instalments counted from a date, each moved to the company's next business
-- day. A date before 1900 stands for no date at all (the screens' zero date): the count starts today.
create or replace function karvo_ven.pkg_pedido__vencimento_titulos(
    p_data timestamp, p_sequencial_condicao_pagamento numeric, p_codigo_empresa numeric) returns varchar
    language plpgsql stable
as $$
declare
    v_base timestamp(0) := case when p_data is null or p_data < timestamp '1900-01-01' then current_date
                                else date_trunc('day', p_data) end;
begin
    return (select string_agg(to_char(karvo_fin.pkg_financeiro__vencimento_prorrogado(
                                          p_codigo_empresa, v_base + make_interval(days => pc.dias::integer)),
                                      'DD/MM/YYYY'), ' - ' order by pc.numero_parcela)
              from karvo_ven.parcela_condicao pc
             where pc.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento);
end
$$;

-- Brings the customer's replicated credit up to date: one new history row with the figures as they stand.
-- P_ATUALIZOU answers 1 when the row was written, 0 for a customer that does not exist.
create or replace procedure karvo_ven.atualiza_hist_credito_cliente(
    p_codigo_cliente numeric, inout p_atualizou numeric, p_empresa_local numeric)
    language plpgsql
as $$
declare
    v_credito   numeric;
    v_debito    numeric;
    v_pendentes numeric;
begin
    p_atualizou := 0;
    if not exists (select 1 from karvo_fin.cliente where codigo_cliente = p_codigo_cliente) then
        return;
    end if;
    v_credito := karvo_fin.pkg_cliente__limite_credito(p_codigo_cliente);
    v_debito := karvo_fin.pkg_cliente__valor_debito(p_codigo_cliente);
    v_pendentes := karvo_fin.pkg_cliente__pedidos_pendentes(p_codigo_cliente, 0, 0);
    insert into karvo_ven.historico_limite_credito_rpl (
        codigo_cliente, codigo_empresa_local, data_atualizacao, valor_credito_total, valor_debito_financeiro,
        valor_debito_pedidos_pendentes, valor_debito_total, valor_disponivel, observacao_atualizacao,
        situacao_atualizacao)
    values (p_codigo_cliente, p_empresa_local, localtimestamp(0), v_credito, v_debito, v_pendentes,
            v_debito + v_pendentes, v_credito - v_debito - v_pendentes,
            'ATUALIZADO EM ' || to_char(localtimestamp(0), 'DD/MM/YYYY HH24:MI'), 1);
    p_atualizou := 1;
end
$$;
