-- What is still to be re-invoiced of a bulletin's product for one destination (a null destination is the goods
-- any customer may take): the bulletin's quantity, weight and gross weight less what the bulletin's other
-- re-invoicing orders already took. An order not cancelled counts; p_sequencial_pedido_refatura is left out, so
-- that an order may recount its own items. Each result is 0 when nothing is left.
--
-- A weight item ('P') holds the weight as its quantity and the boxes as its shipped quantity; a unit item holds
-- the boxes as its quantity and the weighed weight apart.
create or replace procedure karvo_ven.pkg_boletim_pedido_refaturado__quantidaderefaturamento(
    p_id_boletim_ocorrencia numeric, p_sequencial_produto numeric, p_sequencial_pedido_refatura numeric,
    p_cliente_destino numeric, inout p_quantidade_refaturar numeric, inout p_peso_refaturar numeric,
    inout p_qtde_peso_bruto_refatura numeric)
    language plpgsql
as $$
declare
    v_quantidade numeric;
    v_peso       numeric;
    v_qtde_feita numeric;
    v_peso_feito numeric;
begin
    select coalesce(sum(i.quantidade), 0), coalesce(sum(i.peso), 0)
      into v_quantidade, v_peso
      from karvo_ven.boletim_ocorrencia_dev_item i
     where i.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia
       and i.sequencial_produto = p_sequencial_produto
       and i.cliente_destino_refaturamento is not distinct from p_cliente_destino;

    select coalesce(sum(case when ip.tipo_unidade_medida = 'P' then ip.quantidade_expedido else ip.quantidade end), 0),
           coalesce(sum(case when ip.tipo_unidade_medida = 'P' then ip.quantidade else ip.quantidade_peso end), 0)
      into v_qtde_feita, v_peso_feito
      from karvo_ven.item_pedido ip
      join karvo_ven.pedido p on p.sequencial_pedido = ip.sequencial_pedido
     where ip.sequencial_produto = p_sequencial_produto
       and p.situacao <> 'C'
       and p.sequencial_pedido <> coalesce(p_sequencial_pedido_refatura, 0)
       and p.sequencial_pedido in (select b.sequencial_pedido
                                     from karvo_ven.boletim_pedido_refaturado b
                                    where b.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia)
       and (case when p_cliente_destino is not null then p.codigo_cliente = p_cliente_destino
                 -- goods for any customer: the orders of customers who have goods of their own are theirs
                 else not exists (select 1
                                    from karvo_ven.boletim_ocorrencia_dev_item d
                                   where d.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia
                                     and d.sequencial_produto = p_sequencial_produto
                                     and d.cliente_destino_refaturamento = p.codigo_cliente)
            end);

    p_quantidade_refaturar := greatest(v_quantidade - v_qtde_feita, 0);
    p_peso_refaturar := greatest(v_peso - v_peso_feito, 0);
    p_qtde_peso_bruto_refatura := case when p_quantidade_refaturar > 0 or p_peso_refaturar > 0
        then coalesce(karvo_ven.peso_bruto_produto(p_sequencial_produto, p_peso_refaturar, 0, p_quantidade_refaturar), 0)
        else 0 end;
end
$$;
