-- Database routines of the loading lists.

-- The gross weight of an order in kilograms: a weight item weighs its quantity, a unit item its quantity
-- times the product's gross weight.
create or replace function karvo_ven.calcula_peso_itens_pedido(p_sequencial_pedido numeric) returns numeric
    language sql stable
as $$
    select coalesce(sum(case when i.tipo_unidade_medida = 'U' then i.quantidade * coalesce(p.peso_bruto, 0)
                             else i.quantidade end), 0)
      from karvo_ven.item_pedido i
      left join karvo_ven.produto p on p.sequencial_produto = i.sequencial_produto
     where i.sequencial_pedido = p_sequencial_pedido
$$;

-- Moves an order of a list one place in the load order by swapping positions with its neighbour: the
-- order with the nearest smaller position (p_sentido -1) or the nearest greater one (+1). The first order
-- does not move up, nor the last one down.
create or replace procedure karvo_ven.pkg_pedido__move_ordem_carregamento(
    p_sequencial_romaneio numeric, p_sequencial_pedido numeric, p_sentido integer)
    language plpgsql
as $$
declare
    v_posicao  numeric;
    v_vizinho  numeric;
    v_pos_viz  numeric;
begin
    perform 1 from karvo_ven.romaneio where sequencial_romaneio = p_sequencial_romaneio for update;
    select coalesce(ordem_carregamento, 0) into v_posicao
      from karvo_ven.pedido
     where sequencial_pedido = p_sequencial_pedido and sequencial_romaneio = p_sequencial_romaneio;
    if not found then
        perform karvo_ora.raise_application_error(-20001,
            'Pedido ' || p_sequencial_pedido || ' não pertence ao romaneio ' || p_sequencial_romaneio || '!');
    end if;
    select p.sequencial_pedido, coalesce(p.ordem_carregamento, 0) into v_vizinho, v_pos_viz
      from karvo_ven.pedido p
     where p.sequencial_romaneio = p_sequencial_romaneio
       and p.sequencial_pedido <> p_sequencial_pedido
       and ((p_sentido < 0 and coalesce(p.ordem_carregamento, 0) < v_posicao)
            or (p_sentido > 0 and coalesce(p.ordem_carregamento, 0) > v_posicao))
     order by case when p_sentido < 0 then -coalesce(p.ordem_carregamento, 0)
                   else coalesce(p.ordem_carregamento, 0) end, p.sequencial_pedido
     limit 1;
    if not found then
        return;
    end if;
    update karvo_ven.pedido set ordem_carregamento = v_pos_viz where sequencial_pedido = p_sequencial_pedido;
    update karvo_ven.pedido set ordem_carregamento = v_posicao where sequencial_pedido = v_vizinho;
end
$$;

create or replace procedure karvo_ven.pkg_pedido__adianta_ordem_carregamento(
    p_sequencial_romaneio numeric, p_sequencial_pedido numeric)
    language plpgsql
as $$
begin
    call karvo_ven.pkg_pedido__move_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, -1);
end
$$;

create or replace procedure karvo_ven.pkg_pedido__retarda_ordem_carregamento(
    p_sequencial_romaneio numeric, p_sequencial_pedido numeric)
    language plpgsql
as $$
begin
    call karvo_ven.pkg_pedido__move_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, 1);
end
$$;
