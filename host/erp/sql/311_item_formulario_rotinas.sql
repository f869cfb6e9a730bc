-- Stock, quota, average weight and commission routines the order item screen calls.

-- Boxes in stock: not shipped or cancelled, standing (on their pallet's address, else their own) in a
-- warehouse of the company, produced by the given day. A warehouse of 0 means every one of the company.
create or replace function karvo_mat.caixas_em_estoque(
    p_codigo_empresa numeric, p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp)
    returns table (sequencial_produto numeric, quantidade numeric, peso numeric)
    language sql stable
as $$
    select l.sequencial_produto, coalesce(l.quantidade, 1), coalesce(l.peso_liquido, 0)
      from karvo_pcp.lote_entrada l
      join karvo_ven.produto p on p.sequencial_produto = l.sequencial_produto
      left join karvo_pcp.pallet pl on pl.id_pallet = l.id_pallet
      join karvo_mat.endereco_almoxarifado e
        on e.id_endereco_almoxarifado = coalesce(pl.id_endereco_almoxarifado, l.id_endereco_almoxarifado)
      join karvo_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado
     where p.codigo_material = p_codigo_material
       and coalesce(l.expedido, 0) = 0 and coalesce(l.cancelado, 0) = 0
       and (p_codigo_empresa is null or a.codigo_empresa = p_codigo_empresa)
       and (coalesce(p_codigo_almoxarifado, 0) = 0 or a.codigo_almoxarifado = p_codigo_almoxarifado)
       and coalesce(l.data_impressa, l.data_etiqueta, l.data_producao) < date_trunc('day', p_data) + interval '1 day'
$$;

-- Stock of a material's products as production left it: units and weight.
create or replace function karvo_mat.pkg_saldo_estoque__ppl_saldo_disponivel(
    p_codigo_empresa numeric, p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp)
    returns table (sequencial_produto numeric, qtde_disponivel_producao numeric, peso_disponivel_producao numeric)
    language sql stable
as $$
    select c.sequencial_produto, sum(c.quantidade), sum(c.peso)
      from karvo_mat.caixas_em_estoque(p_codigo_empresa, p_codigo_almoxarifado, p_codigo_material, p_data) c
     group by c.sequencial_produto
$$;

-- Stock left for sale: what stands in the warehouse less what open orders due to ship by the shipment day
-- still have to take of it (weight items in units at the product's net weight).
create or replace function karvo_mat.pkg_saldo_estoque__ppl_saldo_comercial_disponivel(
    p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp, p_data_embarque timestamp)
    returns table (sequencial_produto numeric, quantidade_disponivel numeric, peso_disponivel numeric)
    language sql stable
as $$
    with estoque as (
        select c.sequencial_produto, sum(c.quantidade) as quantidade, sum(c.peso) as peso
          from karvo_mat.caixas_em_estoque(null, p_codigo_almoxarifado, p_codigo_material, p_data) c
         group by c.sequencial_produto),
    vendido as (
        select i.sequencial_produto,
               sum(case when i.tipo_unidade = 'U' then i.quantidade
                        else i.quantidade / coalesce(nullif(p.peso_liquido, 0), 1) end) as quantidade,
               sum(case when i.tipo_unidade = 'U' then i.quantidade * coalesce(p.peso_liquido, 0)
                        else i.quantidade end) as peso
          from karvo_ven.item_pedido i
          join karvo_ven.pedido pe on pe.sequencial_pedido = i.sequencial_pedido
          join karvo_ven.produto p on p.sequencial_produto = i.sequencial_produto
         where p.codigo_material = p_codigo_material
           and pe.situacao not in ('C', 'F', 'R')
           and coalesce(i.expedido, 0) = 0
           and coalesce(pe.data_embarque, pe.data_entrega, pe.data_emissao) < date_trunc('day', p_data_embarque) + interval '1 day'
         group by i.sequencial_produto)
    select p.sequencial_produto,
           round(coalesce(e.quantidade, 0) - coalesce(v.quantidade, 0), 3),
           round(coalesce(e.peso, 0) - coalesce(v.peso, 0), 3)
      from karvo_ven.produto p
      left join estoque e on e.sequencial_produto = p.sequencial_produto
      left join vendido v on v.sequencial_produto = p.sequencial_produto
     where p.codigo_material = p_codigo_material
       and (e.sequencial_produto is not null or v.sequencial_produto is not null)
$$;

-- Units of a product still within its sales quota: the quota of the region (and sector) that holds the day,
-- less the units of the company's orders in that region and period that are not cancelled. In a FIFO
-- campaign the campaign's own quantity of the product, less what its items took.
create or replace function karvo_ven.pkg_disponibilidade_produto__estoque_disponivel_cota(
    p_codigo_empresa numeric, p_sequencial_produto numeric, p_sequencial_regiao_venda numeric,
    p_sequencial_setor_venda numeric, p_data timestamp, p_id_campanha_fifo numeric) returns numeric
    language plpgsql stable
as $$
declare
    v_cota   numeric;
    v_inicio timestamp;
    v_fim    timestamp;
    v_usado  numeric;
begin
    if coalesce(p_id_campanha_fifo, 0) > 0 then
        select ci.quantidade into v_cota
          from karvo_ven.campanha_fifo_item ci
         where ci.id_campanha_fifo = p_id_campanha_fifo and ci.sequencial_produto = p_sequencial_produto;
        if v_cota is null then
            return 0;
        end if;
        select coalesce(sum(case when i.tipo_unidade = 'U' then i.quantidade
                                 else i.quantidade / coalesce(nullif(p.peso_liquido, 0), 1) end), 0)
          into v_usado
          from karvo_ven.item_pedido i
          join karvo_ven.pedido pe on pe.sequencial_pedido = i.sequencial_pedido
          join karvo_ven.produto p on p.sequencial_produto = i.sequencial_produto
         where i.id_campanha_fifo = p_id_campanha_fifo and i.sequencial_produto = p_sequencial_produto
           and pe.situacao <> 'C';
        return round(v_cota - v_usado, 3);
    end if;

    select c.quantidade, c.data_inicial, c.data_final into v_cota, v_inicio, v_fim
      from karvo_ven.cota_produto c
     where c.codigo_empresa = p_codigo_empresa and c.sequencial_produto = p_sequencial_produto
       and (c.sequencial_regiao_venda is null or c.sequencial_regiao_venda = p_sequencial_regiao_venda)
       and (c.sequencial_setor_venda is null or c.sequencial_setor_venda = p_sequencial_setor_venda)
       and date_trunc('day', p_data) between date_trunc('day', c.data_inicial) and date_trunc('day', c.data_final)
     order by c.sequencial_setor_venda nulls last, c.sequencial_regiao_venda nulls last, c.id_cota_produto
     fetch first 1 row only;
    if v_cota is null then
        return 0;
    end if;
    select coalesce(sum(case when i.tipo_unidade = 'U' then i.quantidade
                             else i.quantidade / coalesce(nullif(p.peso_liquido, 0), 1) end), 0)
      into v_usado
      from karvo_ven.item_pedido i
      join karvo_ven.pedido pe on pe.sequencial_pedido = i.sequencial_pedido
      join karvo_ven.produto p on p.sequencial_produto = i.sequencial_produto
     where i.sequencial_produto = p_sequencial_produto and pe.codigo_empresa = p_codigo_empresa
       and pe.situacao <> 'C'
       and (p_sequencial_regiao_venda is null or pe.sequencial_regiao_venda = p_sequencial_regiao_venda)
       and date_trunc('day', pe.data_emissao) between date_trunc('day', v_inicio) and date_trunc('day', v_fim);
    return round(v_cota - v_usado, 3);
end
$$;

-- Average weight of one unit of a product in the company's stock (a warehouse of 0: all of them); 0 when
-- nothing stands in stock.
create or replace function karvo_ven.pkg_item_pedido__peso_medio(
    p_sequencial_produto numeric, p_codigo_empresa numeric, p_data timestamp, p_codigo_almoxarifado numeric)
    returns numeric
    language sql stable
as $$
    select coalesce(round(sum(c.peso) / nullif(sum(c.quantidade), 0), 4), 0)
      from karvo_ven.produto p
      cross join lateral karvo_mat.caixas_em_estoque(p_codigo_empresa, p_codigo_almoxarifado, p.codigo_material,
                                                      p_data) c
     where p.sequencial_produto = p_sequencial_produto and c.sequencial_produto = p.sequencial_produto
$$;

-- The commission of an order's agent on a product. Types composed by product line ('O', 'M') take the line's
-- commission and have none (null) for a line they do not list; other types, and agents without a type, take
-- the agent's own percentage.
create or replace function karvo_ven.pkg_pedido__comissao(
    p_sequencial_pedido numeric, p_sequencial_produto numeric, p_sequencial_tabela_preco numeric) returns numeric
    language plpgsql stable
as $$
declare
    v_tipo       numeric;
    v_composicao varchar(1);
    v_comissao   numeric;
    v_linha      numeric;
begin
    select r.id_tipo_comissao, t.composicao, r.comissao into v_tipo, v_composicao, v_comissao
      from karvo_ven.pedido pe
      join karvo_fin.representante r on r.codigo_representante = pe.codigo_representante
      left join karvo_fin.tipo_comissao t on t.id_tipo_comissao = r.id_tipo_comissao
     where pe.sequencial_pedido = p_sequencial_pedido;
    if not found then
        return null;
    end if;
    if v_composicao in ('O', 'M') then
        select p.sequencial_linha into v_linha from karvo_ven.produto p where p.sequencial_produto = p_sequencial_produto;
        select tl.comissao into v_comissao
          from karvo_fin.tipo_comissao_linha tl
         where tl.id_tipo_comissao = v_tipo and tl.sequencial_linha = v_linha;
        return v_comissao;
    end if;
    return coalesce(v_comissao, 0);
end
$$;
