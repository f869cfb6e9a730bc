-- Package routines of the order workbench's dialogs: what was sold of the stock allocated for a day,
-- cancelling an order, and moving an order to another company of the user.

-- What was sold of each product's allocation on a company's day: the items of the day's orders that are not
-- cancelled, by the order's sales region and by its sales team.
create or replace procedure karvo_ven.pkg_disponibilidade__recalcula_vendido(p_codigo_empresa numeric,
                                                                            p_data timestamp)
    language plpgsql
as $$
begin
    update karvo_ven.disponibilidade_regiao dr
       set vendido = coalesce((
               select sum(i.quantidade)
                 from karvo_ven.pedido p
                 join karvo_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido
                where p.codigo_empresa = dv.codigo_empresa
                  and p.data_emissao >= dv.data and p.data_emissao < dv.data + interval '1 day'
                  and p.situacao <> 'C'
                  and p.sequencial_regiao_venda = dr.sequencial_regiao_venda
                  and i.sequencial_produto = dp.sequencial_produto), 0)
      from karvo_ven.disponibilidade_produto dp
      join karvo_ven.disponibilidade_venda dv on dv.id_disponibilidade_venda = dp.id_disponibilidade_venda
     where dp.id_disponibilidade_produto = dr.id_disponibilidade_produto
       and dv.codigo_empresa = p_codigo_empresa
       and dv.data = date_trunc('day', p_data);

    update karvo_ven.disponibilidade_equipe_venda de
       set vendido = coalesce((
               select sum(i.quantidade)
                 from karvo_ven.pedido p
                 join karvo_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido
                where p.codigo_empresa = dv.codigo_empresa
                  and p.data_emissao >= dv.data and p.data_emissao < dv.data + interval '1 day'
                  and p.situacao <> 'C'
                  and p.id_equipe_venda = de.id_equipe_venda
                  and i.sequencial_produto = dp.sequencial_produto), 0)
      from karvo_ven.disponibilidade_produto dp
      join karvo_ven.disponibilidade_venda dv on dv.id_disponibilidade_venda = dp.id_disponibilidade_venda
     where dp.id_disponibilidade_produto = de.id_disponibilidade_produto
       and dv.codigo_empresa = p_codigo_empresa
       and dv.data = date_trunc('day', p_data);
end;
$$;

-- Cancels an order on a date for a reason. An order already cancelled (the card payment's query may have
-- done it) is cancelled again with this reason and date; an invoiced order whose invoice stands is refused.
-- The order leaves its loading list, and its items go back to the day's stock for sale.
create or replace procedure karvo_ven.pkg_pedido__cancelar(p_sequencial_pedido numeric, p_data timestamp,
                                                          p_sequencial_motivo numeric)
    language plpgsql
as $$
declare
    v_pedido karvo_ven.pedido%rowtype;
begin
    select * into v_pedido from karvo_ven.pedido where sequencial_pedido = p_sequencial_pedido for update;
    if not found then
        perform karvo_ora.raise_application_error(-20001, 'Pedido ' || p_sequencial_pedido || ' não encontrado.');
    end if;
    if not exists (select 1 from karvo_ven.motivo_cancelamento
                    where sequencial_motivo_cancelamento = p_sequencial_motivo) then
        perform karvo_ora.raise_application_error(-20001, 'Motivo de cancelamento ' || coalesce(p_sequencial_motivo::text, '')
            || ' não cadastrado.');
    end if;
    if exists (select 1 from karvo_mat.nota_saida ns
                where ns.sequencial_pedido = p_sequencial_pedido and coalesce(ns.situacao, ' ') <> 'C') then
        perform karvo_ora.raise_application_error(-20001, 'O pedido ' || v_pedido.numero_pedido
            || ' possui nota fiscal de saída. Cancele a nota antes do pedido.');
    end if;
    update karvo_ven.pedido
       set situacao = 'C',
           data_cancelamento = p_data,
           usuario_cancelamento = upper(session_user::text),
           sequencial_motivo_cancelamento = p_sequencial_motivo,
           sequencial_romaneio = null,
           ordem_carregamento = null,
           data_alteracao = localtimestamp(0)
     where sequencial_pedido = p_sequencial_pedido;
    if v_pedido.data_emissao is not null then
        call karvo_ven.pkg_disponibilidade__recalcula_vendido(v_pedido.codigo_empresa, v_pedido.data_emissao);
    end if;
end;
$$;

-- Moves a closed order that is on no loading list to another company the user may work in: the order is
-- cancelled in its company (reason 1) and goes on, with the same number and its items, under a new key of the
-- destination company, which records where it came from and the situation it had there.
create or replace procedure karvo_ven.pkg_pedido__mover_pedido_empresa(p_sequencial_pedido_origem numeric,
                                                                      p_codigo_empresa_destino numeric)
    language plpgsql
as $$
declare
    v_pedido    karvo_ven.pedido%rowtype;
    v_sequencia text;
    v_novo      numeric;
    v_agora     timestamp(0) := localtimestamp(0);
begin
    select * into v_pedido from karvo_ven.pedido where sequencial_pedido = p_sequencial_pedido_origem for update;
    if not found then
        perform karvo_ora.raise_application_error(-20001,
            'Pedido ' || p_sequencial_pedido_origem || ' não encontrado.');
    end if;
    if v_pedido.codigo_empresa = p_codigo_empresa_destino then
        perform karvo_ora.raise_application_error(-20001, 'O pedido já pertence à empresa ' || p_codigo_empresa_destino || '.');
    end if;
    if not exists (select 1 from karvo.empresas_permitidas where codigo_empresa = p_codigo_empresa_destino) then
        perform karvo_ora.raise_application_error(-20001,
            'Empresa ' || coalesce(p_codigo_empresa_destino::text, '') || ' não permitida para o usuário.');
    end if;
    if v_pedido.situacao = 'C' then
        perform karvo_ora.raise_application_error(-20001, 'O pedido ' || v_pedido.numero_pedido || ' está cancelado.');
    end if;
    if coalesce(v_pedido.fechado, 0) = 0 then
        perform karvo_ora.raise_application_error(-20001, 'O pedido ' || v_pedido.numero_pedido || ' está aberto.');
    end if;
    if coalesce(v_pedido.sequencial_romaneio, 0) > 0 then
        perform karvo_ora.raise_application_error(-20001, 'O pedido ' || v_pedido.numero_pedido
            || ' está no romaneio ' || v_pedido.sequencial_romaneio || '.');
    end if;
    if exists (select 1 from karvo_mat.nota_saida ns
                where ns.sequencial_pedido = p_sequencial_pedido_origem and coalesce(ns.situacao, ' ') <> 'C') then
        perform karvo_ora.raise_application_error(-20001, 'O pedido ' || v_pedido.numero_pedido
            || ' possui nota fiscal de saída.');
    end if;

    select lower(coalesce(sq_pedido, 'karvo_ven.sq_pedido')) into v_sequencia
      from karvo_ven.parametros where codigo_empresa = p_codigo_empresa_destino;
    v_novo := nextval(coalesce(v_sequencia, 'karvo_ven.sq_pedido'));

    insert into karvo_ven.pedido
    select (jsonb_populate_record(p, jsonb_build_object(
               'sequencial_pedido', v_novo,
               'codigo_empresa', p_codigo_empresa_destino,
               'codigo_empresa_movido', p.codigo_empresa,
               'situacao_movido', p.situacao,
               'sequencial_romaneio', null,
               'ordem_carregamento', null,
               'impresso', 0,
               'data_alteracao', v_agora,
               'usuario_alteracao', upper(session_user::text)))).*
      from karvo_ven.pedido p
     where p.sequencial_pedido = p_sequencial_pedido_origem;

    insert into karvo_ven.item_pedido
    select (jsonb_populate_record(i, jsonb_build_object(
               'sequencial_item_pedido', nextval('karvo_ven.sq_item_pedido'),
               'sequencial_pedido', v_novo))).*
      from karvo_ven.item_pedido i
     where i.sequencial_pedido = p_sequencial_pedido_origem
     order by i.sequencial_item_pedido;

    update karvo_ven.pedido
       set situacao = 'C',
           data_cancelamento = v_agora,
           usuario_cancelamento = upper(session_user::text),
           sequencial_motivo_cancelamento = 1,
           codigo_empresa_destino = p_codigo_empresa_destino,
           data_destino = v_agora,
           usuario_destino = upper(session_user::text),
           data_alteracao = v_agora
     where sequencial_pedido = p_sequencial_pedido_origem;

    if v_pedido.data_emissao is not null then
        call karvo_ven.pkg_disponibilidade__recalcula_vendido(v_pedido.codigo_empresa, v_pedido.data_emissao);
        call karvo_ven.pkg_disponibilidade__recalcula_vendido(p_codigo_empresa_destino, v_pedido.data_emissao);
    end if;
end;
$$;

-- The customer package's figures, made here only where no other part of the ERP has made them.
do $$
begin
    if to_regprocedure('karvo_fin.pkg_cliente__limite_credito(numeric)') is null then
        execute $f$
            create function karvo_fin.pkg_cliente__limite_credito(p_codigo_cliente numeric) returns numeric
                language plpgsql stable
            as $b$ begin return (select coalesce(limite_credito, 0) from karvo_fin.cliente where codigo_cliente = p_codigo_cliente); end $b$
        $f$;
    end if;
    if to_regprocedure('karvo_fin.pkg_cliente__valor_debito(numeric)') is null then
        execute $f$
            create function karvo_fin.pkg_cliente__valor_debito(p_codigo_cliente numeric) returns numeric
                language plpgsql stable
            as $b$ begin return (select coalesce(sum(valor), 0) from karvo_fin.titulo_receber
                    where codigo_cliente = p_codigo_cliente and data_baixa is null); end $b$
        $f$;
    end if;
    if to_regprocedure('karvo_fin.pkg_cliente__pedidos_pendentes(numeric,numeric,numeric)') is null then
        -- The value of the customer's orders not cancelled, invoiced or rejected, leaving out one order and,
        -- when given, counting only one company.
        execute $f$
            create function karvo_fin.pkg_cliente__pedidos_pendentes(p_codigo_cliente numeric,
                                                                   p_sequencial_pedido numeric,
                                                                   p_codigo_empresa numeric) returns numeric
                language plpgsql stable
            as $b$ begin return (select coalesce(sum(i.quantidade * i.valor_unitario), 0)
                     from karvo_ven.pedido p
                     join karvo_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido
                    where p.codigo_cliente = p_codigo_cliente
                      and p.situacao in ('E', 'A')
                      and p.sequencial_pedido <> coalesce(p_sequencial_pedido, 0)
                      and (coalesce(p_codigo_empresa, 0) = 0 or p.codigo_empresa = p_codigo_empresa)); end $b$
        $f$;
    end if;
    if to_regprocedure('karvo_fin.pkg_cliente__retorna_nome_cliente(numeric,numeric)') is null then
        -- The name the company's sales parameters choose: the corporate name ("R") or the trade name.
        execute $f$
            create function karvo_fin.pkg_cliente__retorna_nome_cliente(p_codigo_cliente numeric,
                                                                      p_codigo_empresa numeric) returns varchar
                language plpgsql stable
            as $b$ begin return (select case when pa.tipo_nome_cliente = 'R' then c.razao_social
                               else coalesce(c.nome_fantazia, c.razao_social) end
                     from karvo_fin.cliente c
                     left join karvo_ven.parametros pa on pa.codigo_empresa = p_codigo_empresa
                    where c.codigo_cliente = p_codigo_cliente); end $b$
        $f$;
    end if;
end;
$$;
