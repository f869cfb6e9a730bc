-- Closing and reopening an order: the order's close marks, the validation that refuses an order that may
-- not be closed, transfer orders, returns bulletins, and the store-chain generation that the close calls.

alter table karvo_ven.pedido
    add column if not exists revalidar_pedido  numeric(1) default 0,
    add column if not exists situacao_producao varchar(2),
    add column if not exists pedido_refaturado numeric(1) default 0;

alter table karvo_ven.romaneio
    add column if not exists placa_veiculo varchar(8),
    add column if not exists numero_lacre  varchar(40);

alter table karvo_fin.especie_cobranca
    add column if not exists tipo_integracao_api      numeric(2),
    add column if not exists id_integracao_api        numeric(10),
    add column if not exists id_auto_texto_integracao numeric(10);

-- Transfers between plants; TRANSF_SEQUENCIAL_PEDIDO is the sales order the transfer generated.
alter table karvo_pcp.ordem_transferencia add column if not exists transf_sequencial_pedido numeric(12);
create index if not exists ix_ordem_transferencia_pedido on karvo_pcp.ordem_transferencia (transf_sequencial_pedido);

-- Returns bulletins; PENDENTE_REFATURAMENTO = 1 while a re-invoicing order made from one awaits invoicing.
alter table karvo_ven.boletim_ocorrencia_dev add column if not exists pendente_refaturamento numeric(1) default 0;

-- Why an order may not be closed, or null when it may. Card orders are not held to the credit limit nor to
-- the per-order limit, as on the order screen; the per-day limit holds for every order.
create or replace function karvo_ven.pkg_pedido__validar_pedido(p_sequencial_pedido numeric) returns varchar
    language plpgsql stable
as $$
declare
    v_pedido     record;
    v_item       record;
    v_cartao     boolean;
    v_valor      numeric;
    v_disponivel numeric;
    v_limite     numeric;
    v_dia        numeric;
begin
    select p.sequencial_pedido, coalesce(p.numero_pedido, p.sequencial_pedido::text) numero, p.situacao,
           p.codigo_cliente, p.codigo_empresa, p.data_emissao, p.sequencial_categoria_pedido,
           p.sequencial_condicao_pagamento, p.id_especie_cobranca, e.tipo tipo_especie,
           c.ativo cliente_ativo, c.razao_social, c.bloqueio_limite, c.tipo_limite_pedido, c.limite_pedido,
           c.cgc_matriz, ctg.bloqueio_por_limite, ctg.tolerancia, ctg.ativa categoria_ativa
      into v_pedido
      from karvo_ven.pedido p
      left join karvo_fin.cliente c on c.codigo_cliente = p.codigo_cliente
      left join karvo_ven.categoria_pedido ctg on ctg.sequencial_categoria_pedido = p.sequencial_categoria_pedido
      left join karvo_fin.especie_cobranca e on e.id_especie_cobranca = p.id_especie_cobranca
     where p.sequencial_pedido = p_sequencial_pedido;
    if not found then
        return 'Pedido ' || p_sequencial_pedido || ' não encontrado.';
    elsif v_pedido.situacao = 'C' then
        return 'O pedido ' || v_pedido.numero || ' está cancelado e não pode ser fechado.';
    elsif v_pedido.situacao = 'F' then
        return 'O pedido ' || v_pedido.numero || ' já foi faturado.';
    elsif v_pedido.codigo_cliente is null then
        return 'O pedido ' || v_pedido.numero || ' não tem cliente.';
    elsif v_pedido.cliente_ativo <> 1 then
        return 'O cliente ' || v_pedido.razao_social || ' está inativo.';
    elsif v_pedido.sequencial_categoria_pedido is null or v_pedido.categoria_ativa <> 1 then
        return 'O pedido ' || v_pedido.numero || ' não tem uma categoria ativa.';
    elsif v_pedido.sequencial_condicao_pagamento is null then
        return 'O pedido ' || v_pedido.numero || ' não tem condição de pagamento.';
    elsif v_pedido.id_especie_cobranca is null then
        return 'O pedido ' || v_pedido.numero || ' não tem espécie de cobrança.';
    end if;

    if not exists (select 1 from karvo_ven.item_pedido i where i.sequencial_pedido = p_sequencial_pedido) then
        return 'O pedido ' || v_pedido.numero || ' não tem itens.';
    end if;
    for v_item in
        select coalesce(pr.descricao, i.sequencial_produto::text) descricao
          from karvo_ven.item_pedido i
          left join karvo_ven.produto pr on pr.sequencial_produto = i.sequencial_produto
         where i.sequencial_pedido = p_sequencial_pedido
           and coalesce(i.valor_unitario, 0) <= 0
         order by i.sequencial_item_pedido
    loop
        return 'O produto ' || v_item.descricao || ' está com valor unitário zerado.';
    end loop;

    v_cartao := v_pedido.tipo_especie = 'CT';
    v_valor := karvo_ven.pkg_pedido__valor_credito_pedido(p_sequencial_pedido);

    if not v_cartao and v_pedido.bloqueio_por_limite = 1 and v_pedido.bloqueio_limite = 1 then
        v_disponivel := round(karvo_fin.pkg_cliente__limite_credito(v_pedido.codigo_cliente)
                                  * (1 + coalesce(v_pedido.tolerancia, 0) / 100)
                              - karvo_fin.pkg_cliente__valor_debito(v_pedido.codigo_cliente)
                              - karvo_fin.pkg_cliente__pedidos_pendentes(v_pedido.codigo_cliente,
                                                                          p_sequencial_pedido, 0), 2);
        if v_valor > v_disponivel then
            return 'Limite de crédito do cliente ultrapassado: o pedido soma '
                || to_char(v_valor, 'FM999G999G990D00') || ' e o crédito disponível é '
                || to_char(v_disponivel, 'FM999G999G990D00') || '.';
        end if;
    end if;

    -- the customer's own limit, else the head office's when the customer has none
    v_limite := case when coalesce(v_pedido.limite_pedido, 0) > 0 then v_pedido.limite_pedido
                     when coalesce(v_pedido.limite_pedido, 0) = 0 then
                         coalesce((select max(m.limite_pedido) from karvo_fin.cliente m
                                    where m.cgc = v_pedido.cgc_matriz and m.limite_pedido > 0), 0)
                     else 0 end;
    if v_limite > 0 then
        if coalesce(v_pedido.tipo_limite_pedido, 'P') = 'D' then
            select coalesce(sum(karvo_ven.pkg_pedido__valor_credito_pedido(o.sequencial_pedido)), 0) into v_dia
              from karvo_ven.pedido o
             where o.codigo_cliente = v_pedido.codigo_cliente
               and o.sequencial_pedido <> p_sequencial_pedido
               and o.situacao <> 'C'
               and date_trunc('day', o.data_emissao) = date_trunc('day', v_pedido.data_emissao);
            if v_dia + v_valor > v_limite then
                return 'Valor do Pedido Ultrapassou o limite por Dia do Cliente !';
            end if;
        elsif not v_cartao and v_valor > v_limite then
            return 'O valor do pedido (' || to_char(v_valor, 'FM999G999G990D00')
                || ') ultrapassa o limite por pedido do cliente (' || to_char(v_limite, 'FM999G999G990D00') || ').';
        end if;
    end if;
    return null;
end
$$;

-- The generation of store-chain child orders and its undo belong to the distribution's own routines, which
-- replace these. Until then an order without distribution passes through, and one with it is refused, so
-- that a close never marks a distributed order closed without its child orders.
create or replace procedure karvo_ven.pkg_pedido__gera_pedido_distribuicao_rede(p_sequencial_pedido numeric)
    language plpgsql
as $$
begin
    if exists (select 1 from karvo_ven.pedido
                where sequencial_pedido = p_sequencial_pedido and distribuicao_rede = 1) then
        perform karvo_ora.raise_application_error(-20001,
            'A geração da distribuição de rede não está disponível nesta base.');
    end if;
end
$$;

create or replace procedure karvo_ven.pkg_pedido__gera_pedido_distribuicao_filho(p_sequencial_pedido numeric)
    language plpgsql
as $$
begin
    if exists (select 1 from karvo_ven.pedido
                where sequencial_pedido = p_sequencial_pedido and distribuir_pedido_filho = 1) then
        perform karvo_ora.raise_application_error(-20001,
            'A geração dos pedidos filhos não está disponível nesta base.');
    end if;
end
$$;

create or replace procedure karvo_ven.pkg_pedido__desfaz_pedido_distrib_rede(p_sequencial_pedido numeric)
    language plpgsql
as $$
begin
    if exists (select 1 from karvo_ven.pedido where sequencial_pedido_origem = p_sequencial_pedido) then
        perform karvo_ora.raise_application_error(-20001,
            'O desfazimento da distribuição de rede não está disponível nesta base.');
    end if;
end
$$;
