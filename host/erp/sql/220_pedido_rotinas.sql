-- Package routines the order screens call: item values, mix factors, items waiting for a price release,
-- species allowed under a condition, and the next business day of the financial calendar.

-- The value of an item. A product is priced by weight when its measure unit is its weight unit, else by the
-- unit. What was weighed or shipped counts once the item is expedited; before that, what was ordered (a unit
-- priced by weight at its average stock weight, or its net weight). The country, index and currency
-- arguments are those of the plant and the table: prices stay in the table's currency.
create function karvo_ven.pkg_item_pedido__calcular_valor_total(
    p_expedido numeric, p_tipo_unidade varchar, p_peso_pesado numeric, p_valor_unitario numeric,
    p_quantidade_expedida numeric, p_quantidade numeric, p_peso_medio numeric, p_unidade_peso varchar,
    p_unidade_medida varchar, p_peso_liquido numeric, p_codigo_pais numeric, p_codigo_indice numeric,
    p_moeda_estrangeira numeric, p_casas numeric) returns numeric
    language sql immutable
as $$
    select round(coalesce(p_valor_unitario, 0) *
                 case
                     when p_tipo_unidade = 'U'
                          and coalesce(p_unidade_medida, 'KG') <> coalesce(p_unidade_peso, 'KG') then
                         case when p_expedido = 1 and coalesce(p_quantidade_expedida, 0) > 0
                              then p_quantidade_expedida else coalesce(p_quantidade, 0) end
                     when p_expedido = 1 and coalesce(p_peso_pesado, 0) > 0 then p_peso_pesado
                     when p_tipo_unidade = 'U' then
                         coalesce(p_quantidade, 0) * coalesce(nullif(p_peso_medio, 0), nullif(p_peso_liquido, 0), 1)
                     else coalesce(p_quantidade, 0)
                 end,
                 coalesce(p_casas, 2)::integer)
$$;

-- How many negotiated units of a mix order a quantity of a product makes in a price table.
create function karvo_ven.pkg_item_preco__calcula_fator(
    p_sequencial_tabela_preco numeric, p_sequencial_produto numeric, p_quantidade numeric) returns numeric
    language sql stable
as $$
    select coalesce(p_quantidade, 0) /
           coalesce((select nullif(ip.fator, 0)
                       from karvo_ven.item_preco ip
                      where ip.sequencial_tabela_preco = p_sequencial_tabela_preco
                        and ip.sequencial_produto = p_sequencial_produto
                      order by ip.sequencial_item_preco
                      fetch first 1 row only), 1)
$$;

-- The items of an order sold below the minimum price of its table (under its condition, for a table kept by
-- condition) whose price was not released.
create function karvo_ven.pkg_item_pedido__aguardando_liberacao_preco(
    p_sequencial_pedido numeric, p_sequencial_tabela_preco numeric, p_codigo_empresa numeric,
    p_codigo_cliente numeric, p_sequencial_condicao_pagamento numeric, p_data_emissao timestamp,
    p_sequencial_regiao_venda numeric, p_codigo_representante numeric, p_id_especie_cobranca numeric,
    p_id_secao_comercial numeric, p_quantidade_prevista numeric) returns numeric
    language sql stable
as $$
    select count(*)::numeric
      from karvo_ven.item_pedido i
     where i.sequencial_pedido = p_sequencial_pedido
       and i.valor_unitario < (select max(ip.preco_minimo)
                                 from karvo_ven.item_preco ip
                                where ip.sequencial_tabela_preco = coalesce(i.sequencial_tabela_preco,
                                                                            p_sequencial_tabela_preco)
                                  and ip.sequencial_produto = i.sequencial_produto
                                  and (ip.sequencial_condicao_pagamento is null
                                       or ip.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento))
       and not exists (select 1 from karvo_ven.item_pedido_log l
                        where l.sequencial_item_pedido = i.sequencial_item_pedido and l.liberacao = 1)
$$;

-- 1 when the species may be sold under the condition: a species with listed conditions takes only those.
create function karvo_fin.pkg_especie_cobranca__especie_cobranca_permitida(
    p_id_especie_cobranca numeric, p_sequencial_condicao_pagamento numeric) returns numeric
    language sql stable
as $$
    select case
               when p_id_especie_cobranca is null or p_sequencial_condicao_pagamento is null then 0
               when not exists (select 1 from karvo_fin.especie_cobranca_condicao c
                                 where c.id_especie_cobranca = p_id_especie_cobranca) then 1
               when exists (select 1 from karvo_fin.especie_cobranca_condicao c
                             where c.id_especie_cobranca = p_id_especie_cobranca
                               and c.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento) then 1
               else 0
           end::numeric
$$;

-- The date itself when it is a business day of the company, else the next one: Saturdays, Sundays and the
-- holidays of every company or of this one are not.
create function karvo_fin.pkg_financeiro__vencimento_prorrogado(p_codigo_empresa numeric, p_data timestamp)
    returns timestamp(0)
    language plpgsql stable
as $$
declare
    v_data timestamp(0) := date_trunc('day', p_data);
begin
    if v_data is null then
        return null;
    end if;
    while extract(isodow from v_data) in (6, 7)
          or exists (select 1 from karvo_fin.feriado f
                      where f.data = v_data and (f.codigo_empresa is null or f.codigo_empresa = p_codigo_empresa))
    loop
        v_data := v_data + interval '1 day';
    end loop;
    return v_data;
end
$$;
