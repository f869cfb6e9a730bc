-- Routines of the order items: the price row of a product under an order's conditions, the table unit price
-- of commission composition 'O', the gross weight of a quantity, the discounts a condition grants, and the
-- ERP's own work on items: both unit codes in step, the item's criteria and reservations leaving with it,
-- and the automatic cut of what the stock cannot serve when an order closes.

-- Both unit codes of an item in step: a change of either is the item's unit.
create or replace function karvo_ven.item_pedido_unidade() returns trigger
    language plpgsql
as $$
begin
    if new.tipo_unidade_medida in ('KG', 'UN') then
        new.tipo_unidade_medida := case new.tipo_unidade_medida when 'KG' then 'P' else 'U' end;
    end if;
    if tg_op = 'INSERT' then
        if new.tipo_unidade_medida is null then
            new.tipo_unidade_medida := new.tipo_unidade;
        else
            new.tipo_unidade := new.tipo_unidade_medida;
        end if;
    elsif new.tipo_unidade_medida is distinct from old.tipo_unidade_medida and new.tipo_unidade_medida is not null then
        new.tipo_unidade := new.tipo_unidade_medida;
    elsif new.tipo_unidade is distinct from old.tipo_unidade then
        new.tipo_unidade_medida := new.tipo_unidade;
    end if;
    return new;
end
$$;

drop trigger if exists tg_item_pedido_unidade on karvo_ven.item_pedido;
create trigger tg_item_pedido_unidade before insert or update on karvo_ven.item_pedido
    for each row execute function karvo_ven.item_pedido_unidade();

-- An item leaves with its shipping criteria and its box and pallet reservations. The tables belong to the
-- item screen's side and may be missing from a database without it.
create or replace function karvo_ven.item_pedido_dependentes() returns trigger
    language plpgsql
as $$
declare
    t text;
begin
    foreach t in array array['karvo_ven.criterio_expedicao', 'karvo_ven.item_reserva_caixa',
                             'karvo_ven.item_reserva_pallet', 'karvo_ven.item_pedido_log'] loop
        if to_regclass(t) is not null then
            execute format('delete from %s where sequencial_item_pedido = $1', t) using old.sequencial_item_pedido;
        end if;
    end loop;
    return old;
end
$$;

drop trigger if exists tg_item_pedido_dependentes on karvo_ven.item_pedido;
create trigger tg_item_pedido_dependentes before delete on karvo_ven.item_pedido
    for each row execute function karvo_ven.item_pedido_dependentes();

-- The release granted for an item, else for its customer, agent, table, condition and product on the day:
-- the newest one wins. The release table belongs to the price release side and may be missing.
create or replace function karvo_ven.pkg_tabela_preco__preco_liberado(
    p_sequencial_tabela_preco numeric, p_sequencial_produto numeric, p_codigo_empresa numeric,
    p_codigo_cliente numeric, p_sequencial_condicao_pagamento numeric, p_data timestamp,
    p_codigo_representante numeric, p_sequencial_item_pedido numeric, p_quantidade_prevista numeric,
    out preco_liberado numeric, out venda_liberada numeric)
    language plpgsql stable
as $$
begin
    preco_liberado := 0;
    venda_liberada := 0;
    if to_regclass('karvo_ven.liberacao_preco') is null then
        return;
    end if;
    execute $q$
        select l.preco_liberado, coalesce(l.venda_liberada, 0)
          from karvo_ven.liberacao_preco l
         where l.sequencial_produto = $2
           and l.sequencial_tabela_preco = $1
           and l.codigo_empresa = $3
           and l.codigo_cliente = $4
           and l.codigo_representante = $7
           and (l.sequencial_condicao_pagamento is null or l.sequencial_condicao_pagamento = $5)
           and (l.sequencial_item_pedido is null or l.sequencial_item_pedido = $8)
           and date_trunc('day', $6) between date_trunc('day', l.data_vencimento)
                                          and date_trunc('day', coalesce(l.data_vencimento_final, l.data_vencimento))
           and (coalesce(l.peso_minimo_liberacao, 0) = 0 or coalesce($9, 0) = 0 or l.peso_minimo_liberacao = $9)
         order by case when l.sequencial_item_pedido = $8 then 0 else 1 end, l.id_liberacao_preco desc
         fetch first 1 row only $q$
      into preco_liberado, venda_liberada
      using p_sequencial_tabela_preco, p_sequencial_produto, p_codigo_empresa, p_codigo_cliente,
            p_sequencial_condicao_pagamento, p_data, p_codigo_representante, p_sequencial_item_pedido,
            p_quantidade_prevista;
    preco_liberado := coalesce(preco_liberado, 0);
    venda_liberada := coalesce(venda_liberada, 0);
end
$$;

-- The price row of a product under an order's conditions, one row:
--   VENDA_LIBERADA   1 when the table holds the product for the condition and allows its sale (or a release forces it)
--   PRECO_TABELA     the table price; PRECO_MINIMO_TABELA the table's own minimum (the price when none)
--   PRECO_MINIMO     that minimum, lowered by the table's band for the planned quantity when the table varies by units sold
--   PRECO_LIBERADO   the released price, 0 without a release
--   PRECO_ACORDO     the price agreed with the customer on the day, 0 without an agreement
--   PRECO_MAXIMO     the highest price allowed; with none set, no price is too high
--   PRECO_PROMOCAO   the promotional price on the day, 0 outside its window
--   PRECO_FIFO       the FIFO campaign's price of the product, 0 without the campaign
--   TABELA_PRECO_BASE, NUMERO_TABELA_BASE, SEQUENCIAL_PRODUTO_BASE, PRECO_BASE: the base table, the product in it and its price
--   PESO_MINIMO_NEGOCIADO the minimum weight negotiated at the table's price
create or replace function karvo_ven.pkg_tabela_preco__ppl_tabela_preco(
    p_sequencial_tabela_preco numeric, p_sequencial_produto numeric, p_codigo_empresa numeric,
    p_codigo_cliente numeric, p_sequencial_condicao_pagamento numeric, p_data timestamp,
    p_sequencial_linha numeric, p_sequencial_regiao_venda numeric, p_codigo_representante numeric,
    p_id_especie_cobranca numeric, p_id_secao_comercial numeric, p_peso numeric, p_quantidade_prevista numeric,
    p_sequencial_item_pedido numeric, p_id_campanha_fifo numeric)
    returns table (venda_liberada numeric, preco_fifo numeric, preco_tabela numeric, preco_liberado numeric,
                   peso_minimo_negociado numeric, preco_acordo numeric, preco_maximo numeric,
                   tabela_preco_base numeric, preco_minimo numeric, preco_minimo_tabela numeric,
                   sequencial_produto_base numeric, numero_tabela_base numeric, preco_base numeric,
                   preco_promocao numeric)
    language plpgsql stable
as $$
declare
    v_tabela   karvo_ven.tabela_preco%rowtype;
    v_item     karvo_ven.item_preco%rowtype;
    v_base     karvo_ven.tabela_preco%rowtype;
    v_faixa    numeric;
    v_acordo   numeric;
    v_liberado numeric;
    v_forcada  numeric;
    v_data     timestamp := coalesce(p_data, localtimestamp(0));
begin
    select * into v_tabela from karvo_ven.tabela_preco t where t.sequencial_tabela_preco = p_sequencial_tabela_preco;
    select * into v_item
      from karvo_ven.item_preco ip
     where ip.sequencial_tabela_preco = p_sequencial_tabela_preco
       and ip.sequencial_produto = p_sequencial_produto
       and (coalesce(v_tabela.tipo_preco, 'UN') <> 'CO'
            or ip.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento)
     order by ip.sequencial_item_preco
     fetch first 1 row only;

    select l.preco_liberado, l.venda_liberada into v_liberado, v_forcada
      from karvo_ven.pkg_tabela_preco__preco_liberado(p_sequencial_tabela_preco, p_sequencial_produto,
               p_codigo_empresa, p_codigo_cliente, p_sequencial_condicao_pagamento, v_data, p_codigo_representante,
               p_sequencial_item_pedido, p_quantidade_prevista) l;

    preco_tabela := coalesce(v_item.preco, 0);
    preco_minimo_tabela := coalesce(v_item.preco_minimo, v_item.preco, 0);
    preco_minimo := preco_minimo_tabela;
    if coalesce(v_tabela.variacao_unidade_vendida, 0) > 0 and v_item.sequencial_item_preco is not null then
        select f.preco_minimo into v_faixa
          from karvo_ven.item_preco_faixa f
         where f.sequencial_item_preco = v_item.sequencial_item_preco
           and f.quantidade_inicial <= coalesce(p_quantidade_prevista, 0)
         order by f.quantidade_inicial desc
         fetch first 1 row only;
        preco_minimo := coalesce(v_faixa, preco_minimo);
    end if;

    venda_liberada := case
        when v_item.sequencial_item_preco is not null and coalesce(v_item.venda_liberada, 1) = 1
             and (coalesce(v_tabela.tipo_preco, 'UN') <> 'CA'
                  or exists (select 1 from karvo_ven.tabela_preco_condicao tc
                              where tc.sequencial_tabela_preco = p_sequencial_tabela_preco
                                and tc.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento)) then 1
        when v_forcada = 1 then 1
        else 0 end;
    preco_liberado := coalesce(v_liberado, 0);
    -- A release authorises its price below the table's minimum.
    if preco_liberado > 0 then
        preco_minimo := least(preco_minimo, preco_liberado);
    end if;

    select a.preco into v_acordo
      from karvo_ven.acordo_preco a
     where a.codigo_cliente = p_codigo_cliente and a.sequencial_produto = p_sequencial_produto
       and date_trunc('day', v_data) between a.data_inicial and coalesce(a.data_final, date_trunc('day', v_data))
     order by a.data_inicial desc
     fetch first 1 row only;
    -- Without an agreement there is no agreed price: the form ranks a promotion or the minimum next.
    preco_acordo := coalesce(v_acordo, 0);

    preco_maximo := coalesce(v_item.preco_maximo, 9999999999.9999);
    preco_promocao := case when v_item.preco_promocao > 0
                                and v_data >= coalesce(v_item.data_inicio_promocao, v_data)
                                and date_trunc('day', v_data) <= coalesce(v_item.data_fim_promocao, v_data)
                           then v_item.preco_promocao else 0 end;
    peso_minimo_negociado := coalesce(v_item.peso_minimo_negociado, 0);

    preco_fifo := 0;
    if coalesce(p_id_campanha_fifo, 0) > 0 then
        select coalesce(ci.preco, 0) into preco_fifo
          from karvo_ven.campanha_fifo c
          join karvo_ven.campanha_fifo_item ci on ci.id_campanha_fifo = c.id_campanha_fifo
         where c.id_campanha_fifo = p_id_campanha_fifo and ci.sequencial_produto = p_sequencial_produto
           and date_trunc('day', v_data) between date_trunc('day', c.data_vigencia_inicial)
                                              and date_trunc('day', c.data_vigencia_final);
        preco_fifo := coalesce(preco_fifo, 0);
    end if;

    tabela_preco_base := coalesce(v_tabela.sequencial_tabela_preco_base, 0);
    preco_base := 0;
    if tabela_preco_base <> 0 then
        select * into v_base from karvo_ven.tabela_preco t where t.sequencial_tabela_preco = tabela_preco_base;
        numero_tabela_base := v_base.numero_tabela;
        select ip.sequencial_produto, ip.preco into sequencial_produto_base, preco_base
          from karvo_ven.item_preco ip
         where ip.sequencial_tabela_preco = tabela_preco_base and ip.sequencial_produto = p_sequencial_produto
         order by ip.sequencial_item_preco
         fetch first 1 row only;
        preco_base := coalesce(preco_base, 0);
    end if;
    return next;
end
$$;

-- The table unit price that commission composition 'O' pays over: the table price of the product for the
-- condition, moved by the condition's own surcharge where the table links it.
create or replace function karvo_ven.pkg_tabela_preco__valor_unitario_tabela(
    p_sequencial_tabela_preco numeric, p_sequencial_produto numeric, p_sequencial_linha numeric,
    p_sequencial_condicao_pagamento numeric, p_codigo_cliente numeric, p_sequencial_regiao_venda numeric)
    returns numeric
    language sql stable
as $$
    select ip.preco
      from karvo_ven.item_preco ip
      join karvo_ven.tabela_preco t on t.sequencial_tabela_preco = ip.sequencial_tabela_preco
     where ip.sequencial_tabela_preco = p_sequencial_tabela_preco
       and ip.sequencial_produto = p_sequencial_produto
       and (t.tipo_preco <> 'CO' or ip.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento)
     order by ip.sequencial_item_preco
     fetch first 1 row only
$$;

-- Gross weight of a quantity of a product: a weight given is net weight plus the packaging of its units,
-- else the units at the product's gross weight. No packaging counted for a package of 0.
create or replace function karvo_ven.peso_bruto_produto(
    p_sequencial_produto numeric, p_peso numeric, p_tara numeric, p_quantidade numeric) returns numeric
    language sql stable
as $$
    select round(case when coalesce(p_peso, 0) > 0
                      then p_peso + coalesce(p_quantidade, 0) * greatest(coalesce(p.peso_bruto, 0) - coalesce(p.peso_liquido, 0), 0)
                                    / coalesce(nullif(p.quantidade_embalagem, 0), 1)
                      else coalesce(p_quantidade, 0) * coalesce(p.peso_bruto, 0)
                 end + coalesce(p_tara, 0), 3)
      from karvo_ven.produto p
     where p.sequencial_produto = p_sequencial_produto
$$;

-- The discount condition that applies to an order: the most specific row of the company for the customer,
-- the agent, the payment species and the condition (a null column matches every value).
create or replace function karvo_ven.pkg_condicao_desconto__condicao(
    p_codigo_empresa numeric, p_codigo_representante numeric, p_codigo_cliente numeric,
    p_id_especie_cobranca numeric, p_sequencial_condicao_pagamento numeric) returns karvo_ven.condicao_desconto
    language sql stable
as $$
    select c.*
      from karvo_ven.condicao_desconto c
     where (c.codigo_empresa is null or c.codigo_empresa = p_codigo_empresa)
       and (c.codigo_representante is null or c.codigo_representante = p_codigo_representante)
       and (c.codigo_cliente is null or c.codigo_cliente = p_codigo_cliente)
       and (c.id_especie_cobranca is null or c.id_especie_cobranca = p_id_especie_cobranca)
       and (c.sequencial_condicao_pagamento is null or c.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento)
     order by (c.codigo_cliente is not null)::int + (c.codigo_representante is not null)::int
              + (c.id_especie_cobranca is not null)::int + (c.sequencial_condicao_pagamento is not null)::int
              + (c.codigo_empresa is not null)::int desc, c.id_condicao_desconto desc
     fetch first 1 row only
$$;

create or replace function karvo_ven.pkg_condicao_desconto__desconto_promocional(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
    returns numeric language sql stable
as $$ select coalesce((karvo_ven.pkg_condicao_desconto__condicao($1, $2, $3, $4, $5)).desconto_promocional, 0) $$;

create or replace function karvo_ven.pkg_condicao_desconto__desconto_promocional_ate(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
    returns numeric language sql stable
as $$ select coalesce((karvo_ven.pkg_condicao_desconto__condicao($1, $2, $3, $4, $5)).desconto_promocional_ate, 0) $$;

create or replace function karvo_ven.pkg_condicao_desconto__desconto_especial(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
    returns numeric language sql stable
as $$ select coalesce((karvo_ven.pkg_condicao_desconto__condicao($1, $2, $3, $4, $5)).desconto_especial, 0) $$;

create or replace function karvo_ven.pkg_condicao_desconto__desconto_especial_ate(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
    returns numeric language sql stable
as $$ select coalesce((karvo_ven.pkg_condicao_desconto__condicao($1, $2, $3, $4, $5)).desconto_especial_ate, 0) $$;

create or replace function karvo_ven.pkg_condicao_desconto__desconto_financeiro(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
    returns numeric language sql stable
as $$ select coalesce((karvo_ven.pkg_condicao_desconto__condicao($1, $2, $3, $4, $5)).desconto_financeiro, 0) $$;

create or replace function karvo_ven.pkg_condicao_desconto__desconto_financeiro_ate(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
    returns numeric language sql stable
as $$ select coalesce((karvo_ven.pkg_condicao_desconto__condicao($1, $2, $3, $4, $5)).desconto_financeiro_ate, 0) $$;

-- The automatic cut: when an order of a company that cuts automatically closes, each item shipped by reader
-- keeps what the stock for production of its product serves today and the rest becomes its pending cut.
-- Stock already promised to the company's other closed orders is not served twice.
create or replace function karvo_ven.pkg_item_pedido__corte_automatico(p_sequencial_pedido numeric) returns void
    language plpgsql
as $$
declare
    r           record;
    v_estoque   numeric;
    v_prometido numeric;
    v_servido   numeric;
    v_corte     numeric;
begin
    for r in
        select i.sequencial_item_pedido, i.sequencial_produto, i.quantidade, i.tipo_unidade_medida,
               p.codigo_material, pe.codigo_empresa
          from karvo_ven.item_pedido i
          join karvo_ven.pedido pe on pe.sequencial_pedido = i.sequencial_pedido
          join karvo_ven.produto p on p.sequencial_produto = i.sequencial_produto
          join karvo_ven.parametros pa on pa.codigo_empresa = pe.codigo_empresa
         where i.sequencial_pedido = p_sequencial_pedido
           and pa.corte_automatico_pedido = 1
           and i.modo_embarque = 'L'
           and coalesce(i.expedido, 0) = 0
           and i.quantidade > 0
         order by i.sequencial_item_pedido
    loop
        if to_regprocedure('karvo_mat.pkg_saldo_estoque__ppl_saldo_disponivel(numeric,numeric,numeric,timestamp)') is null then
            return;
        end if;
        execute 'select sum(case when $2 = ''U'' then s.qtde_disponivel_producao else s.peso_disponivel_producao end)
                   from karvo_mat.pkg_saldo_estoque__ppl_saldo_disponivel($1, 0, $3, date_trunc(''day'', localtimestamp)) s
                  where s.sequencial_produto = $4'
           into v_estoque
          using r.codigo_empresa, r.tipo_unidade_medida, r.codigo_material, r.sequencial_produto;
        select coalesce(sum(o.quantidade), 0) into v_prometido
          from karvo_ven.item_pedido o
          join karvo_ven.pedido op on op.sequencial_pedido = o.sequencial_pedido
         where o.sequencial_produto = r.sequencial_produto
           and op.codigo_empresa = r.codigo_empresa
           and op.fechado = 1 and op.situacao not in ('C', 'F', 'R')
           and op.sequencial_pedido <> p_sequencial_pedido
           and o.modo_embarque = 'L' and coalesce(o.expedido, 0) = 0;
        v_servido := greatest(coalesce(v_estoque, 0) - v_prometido, 0);
        if r.quantidade > v_servido then
            v_corte := r.quantidade - v_servido;
            update karvo_ven.item_pedido
               set quantidade = v_servido,
                   quantidade_corte = coalesce(quantidade_corte, 0) + v_corte,
                   quantidade_resgatada = 0,
                   data_corte = localtimestamp(0),
                   usuario_corte = upper(session_user::text),
                   justificativa_corte = 'CORTE AUTOMÁTICO: ESTOQUE INSUFICIENTE',
                   expedido = case when v_servido = 0 then 1 else expedido end
             where sequencial_item_pedido = r.sequencial_item_pedido;
        end if;
    end loop;
end
$$;

create or replace function karvo_ven.pedido_corte_automatico() returns trigger
    language plpgsql
as $$
begin
    perform karvo_ven.pkg_item_pedido__corte_automatico(new.sequencial_pedido);
    return null;
end
$$;

drop trigger if exists tg_pedido_corte_automatico on karvo_ven.pedido;
create trigger tg_pedido_corte_automatico after update of fechado on karvo_ven.pedido
    for each row when (new.fechado = 1 and old.fechado is distinct from 1)
    execute function karvo_ven.pedido_corte_automatico();

-- A product's units under both names the screens read them by (UNIDADE_MEDIDA and CODIGO_UNIDADE_MEDIDA, the
-- weight unit likewise): a change of either is the product's unit.
create or replace function karvo_ven.produto_unidades() returns trigger
    language plpgsql
as $$
begin
    if tg_op = 'INSERT' then
        if new.codigo_unidade_medida is null then
            new.codigo_unidade_medida := new.unidade_medida;
        else
            new.unidade_medida := new.codigo_unidade_medida;
        end if;
        if new.codigo_unidade_peso is null then
            new.codigo_unidade_peso := new.unidade_peso;
        else
            new.unidade_peso := new.codigo_unidade_peso;
        end if;
        return new;
    end if;
    if new.unidade_medida is distinct from old.unidade_medida then
        new.codigo_unidade_medida := new.unidade_medida;
    elsif new.codigo_unidade_medida is distinct from old.codigo_unidade_medida then
        new.unidade_medida := new.codigo_unidade_medida;
    end if;
    if new.unidade_peso is distinct from old.unidade_peso then
        new.codigo_unidade_peso := new.unidade_peso;
    elsif new.codigo_unidade_peso is distinct from old.codigo_unidade_peso then
        new.unidade_peso := new.codigo_unidade_peso;
    end if;
    return new;
end
$$;

do $$
begin
    -- Where the names are already computed columns there is nothing to keep in step.
    if exists (select 1 from information_schema.columns
                where table_schema = 'karvo_ven' and table_name = 'produto'
                  and column_name = 'codigo_unidade_medida' and is_generated = 'NEVER') then
        drop trigger if exists tg_produto_unidades on karvo_ven.produto;
        create trigger tg_produto_unidades before insert or update on karvo_ven.produto
            for each row execute function karvo_ven.produto_unidades();
        update karvo_ven.produto
           set codigo_unidade_medida = coalesce(codigo_unidade_medida, unidade_medida),
               codigo_unidade_peso = coalesce(codigo_unidade_peso, unidade_peso);
    end if;
end
$$;
