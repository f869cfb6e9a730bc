-- The value of an order item, as the item form, the order's print and the order's situation compute it. A
-- unit item of a product kept in kilograms (its weight unit, else its measure unit, is KG) is priced per
-- kilogram: its units times the average stock weight (the product's net weight when the item has none), or
-- what was weighed once it is expedited. Any other unit item is priced per unit, by what was shipped once
-- expedited; a weight item by what was weighed once expedited, else by its quantity. Prices stay in the
-- table's currency; the value is rounded to the given decimals.
create or replace function karvo_ven.pkg_item_pedido__calcular_valor_total(
    p_expedido numeric, p_tipo_unidade varchar, p_peso_pesado numeric, p_valor_unitario numeric,
    p_quantidade_expedida numeric, p_quantidade numeric, p_peso_medio numeric, p_unidade_peso varchar,
    p_unidade_medida varchar, p_peso_liquido numeric, p_codigo_pais numeric, p_codigo_indice numeric,
    p_moeda_estrangeira numeric, p_casas numeric) returns numeric
    language sql immutable
as $$
    select round(coalesce(coalesce(p_valor_unitario, 0) *
                 case
                     when p_tipo_unidade = 'U' and coalesce(p_unidade_peso, p_unidade_medida) = 'KG' then
                         case when p_expedido = 1 and coalesce(p_peso_pesado, 0) <> 0 then p_peso_pesado
                              else p_quantidade * coalesce(p_peso_medio, p_peso_liquido, 0) end
                     when p_tipo_unidade = 'U' then
                         case when p_expedido = 1 and coalesce(p_quantidade_expedida, 0) <> 0
                              then p_quantidade_expedida else p_quantidade end
                     when p_expedido = 1 and coalesce(p_peso_pesado, 0) <> 0 then p_peso_pesado
                     else p_quantidade
                 end, 0),
                 coalesce(p_casas, 2)::integer)
$$;
