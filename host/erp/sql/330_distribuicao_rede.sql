-- Store-chain distribution: the delivery dates of child orders for the same customer, the agents' commission
-- entries shown beside an order, and the routines that make the child orders of a distributed order at its
-- approval and undo them when it is reopened.

create sequence if not exists karvo_ven.sq_pedido_distr_rede_entrega;

create table if not exists karvo_ven.pedido_distrib_rede_entrega (
    id_pedido_distr_rede_entrega numeric(12)  not null,
    sequencial_pedido            numeric(12)  not null,
    data_entrega                 timestamp(0) not null,
    constraint pk_pedido_distrib_rede_entrega primary key (id_pedido_distr_rede_entrega),
    constraint fk_distrib_rede_entrega_pedido foreign key (sequencial_pedido)
        references karvo_ven.pedido (sequencial_pedido)
);
create index if not exists ix_distrib_rede_entrega_pedido
    on karvo_ven.pedido_distrib_rede_entrega (sequencial_pedido, data_entrega);

-- Commission species: 'C' credits the agent, 'D' debits.
create table if not exists karvo_fin.especie_comissao (
    id_especie_comissao numeric(10) not null,
    nome                varchar(60) not null,
    operacao            varchar(1)  not null,
    constraint pk_especie_comissao primary key (id_especie_comissao),
    constraint ck_especie_comissao_operacao check (operacao in ('C', 'D'))
);

create sequence if not exists karvo_fin.sq_conta_corrente_agente;

create table if not exists karvo_fin.conta_corrente_agente (
    id_conta_corrente_agente    numeric(12)   not null default nextval('karvo_fin.sq_conta_corrente_agente'),
    codigo_representante        numeric(10),
    id_especie_comissao         numeric(10)   not null,
    sequencial_pedido           numeric(12),
    data_criacao                timestamp(0)  not null default localtimestamp(0),
    data_liberacao              timestamp(0),
    documento                   varchar(30),
    sequencial_titulo_liberacao numeric(12),
    valor_base                  numeric(15,2) default 0,
    aliquota_comissao           numeric(7,4)  default 0,
    valor_comissao              numeric(15,2) default 0,
    constraint pk_conta_corrente_agente primary key (id_conta_corrente_agente),
    constraint fk_conta_corrente_agente_especie foreign key (id_especie_comissao)
        references karvo_fin.especie_comissao (id_especie_comissao)
);
create index if not exists ix_conta_corrente_agente_pedido on karvo_fin.conta_corrente_agente (sequencial_pedido);

-- One child order of a distributed order: the parent's header for `p_cliente`, delivered on `p_entrega` (the
-- parent's date when null), holding of each item the quantity of distribution column `p_coluna`. Nothing is
-- made when no item has a quantity there. Returns the child's key, or null.
create or replace function karvo_ven.pkg_pedido__gera_pedido_distribuicao_coluna(
    p_sequencial_pedido numeric, p_coluna integer, p_cliente numeric, p_entrega timestamp)
    returns numeric
    language plpgsql
as $$
declare
    v_sequencia text;
    v_novo      numeric;
    v_empresa   numeric;
    v_agora     timestamp(0) := localtimestamp(0);
    v_itens     integer;
begin
    execute format('select count(*) from karvo_ven.item_pedido i
                      join karvo_ven.pedido_distribuicao_rede d on d.sequencial_item_pedido = i.sequencial_item_pedido
                     where i.sequencial_pedido = $1 and coalesce(d.quantidade_%s, 0) > 0', p_coluna)
        into v_itens using p_sequencial_pedido;
    if v_itens = 0 then
        return null;
    end if;

    select codigo_empresa into v_empresa from karvo_ven.pedido where sequencial_pedido = p_sequencial_pedido;
    select lower(coalesce(sq_pedido, 'karvo_ven.sq_pedido')) into v_sequencia
      from karvo_ven.parametros where codigo_empresa = v_empresa;
    v_novo := nextval(coalesce(v_sequencia, 'karvo_ven.sq_pedido'));

    insert into karvo_ven.pedido
    select (jsonb_populate_record(p, jsonb_build_object(
               'sequencial_pedido', v_novo,
               'numero_pedido', v_novo::text,
               'codigo_cliente', p_cliente,
               'sequencial_pedido_origem', p_sequencial_pedido,
               'distribuicao_rede', 0,
               'distribuir_pedido_filho', 0,
               'data_entrega', coalesce(p_entrega, p.data_entrega),
               'situacao', 'A',
               'fechado', 1,
               'data_cancelamento', null,
               'usuario_cancelamento', null,
               'sequencial_motivo_cancelamento', null,
               'sequencial_romaneio', null,
               'ordem_carregamento', null,
               'impresso', 0,
               'data_alteracao', v_agora,
               'usuario_alteracao', upper(session_user::text)))).*
      from karvo_ven.pedido p
     where p.sequencial_pedido = p_sequencial_pedido;

    execute format('insert into karvo_ven.item_pedido
                    select (jsonb_populate_record(i, jsonb_build_object(
                               ''sequencial_item_pedido'', nextval(''karvo_ven.sq_item_pedido''),
                               ''sequencial_pedido'', $2,
                               ''quantidade'', d.quantidade_%1$s,
                               ''quantidade_original'', d.quantidade_%1$s,
                               ''quantidade_corte'', null,
                               ''expedido'', 0,
                               ''quantidade_expedido'', 0,
                               ''quantidade_peso'', 0,
                               ''data_criacao'', $3))).*
                      from karvo_ven.item_pedido i
                      join karvo_ven.pedido_distribuicao_rede d on d.sequencial_item_pedido = i.sequencial_item_pedido
                     where i.sequencial_pedido = $1 and coalesce(d.quantidade_%1$s, 0) > 0
                     order by i.sequencial_item_pedido', p_coluna)
        using p_sequencial_pedido, v_novo, v_agora;

    update karvo_ven.pedido
       set valor = (select coalesce(sum(round(coalesce(i.valor_unitario, 0) * coalesce(i.quantidade, 0), 2)), 0)
                      from karvo_ven.item_pedido i where i.sequencial_pedido = v_novo),
           quantidade_itens = (select count(*) from karvo_ven.item_pedido i where i.sequencial_pedido = v_novo)
     where sequencial_pedido = v_novo;
    return v_novo;
end
$$;

-- The customer of each used distribution column of an order: taken from the order's first distribution row
-- (by key) that has one.
create or replace function karvo_ven.pkg_pedido__cliente_coluna_distribuicao(p_sequencial_pedido numeric,
                                                                            p_coluna integer) returns numeric
    language plpgsql stable
as $$
declare
    v_cliente numeric;
begin
    execute format('select d.codigo_cliente_%1$s
                      from karvo_ven.pedido_distribuicao_rede d
                      join karvo_ven.item_pedido i on i.sequencial_item_pedido = d.sequencial_item_pedido
                     where i.sequencial_pedido = $1 and d.codigo_cliente_%1$s is not null
                     order by d.id_pedido_distribuicao_rede
                     limit 1', p_coluna)
        into v_cliente using p_sequencial_pedido;
    return v_cliente;
end
$$;

-- A distributed order (chain switch on) becomes one child order per store of its columns at its approval: an
-- order still pending approval waits, and one already generated is left alone. The parent is then cancelled.
create or replace procedure karvo_ven.pkg_pedido__gera_pedido_distribuicao_rede(p_sequencial_pedido numeric)
    language plpgsql
as $$
declare
    v_pedido  karvo_ven.pedido%rowtype;
    v_cliente numeric;
    v_filhos  integer := 0;
begin
    select * into v_pedido from karvo_ven.pedido where sequencial_pedido = p_sequencial_pedido for update;
    if not found or coalesce(v_pedido.distribuicao_rede, 0) <> 1 or v_pedido.situacao <> 'A' then
        return;
    end if;
    if exists (select 1 from karvo_ven.pedido where sequencial_pedido_origem = p_sequencial_pedido) then
        return;
    end if;
    for n in 1 .. 50 loop
        v_cliente := karvo_ven.pkg_pedido__cliente_coluna_distribuicao(p_sequencial_pedido, n);
        if v_cliente is not null
           and karvo_ven.pkg_pedido__gera_pedido_distribuicao_coluna(p_sequencial_pedido, n, v_cliente, null) is not null then
            v_filhos := v_filhos + 1;
        end if;
    end loop;
    if v_filhos = 0 then
        perform karvo_ora.raise_application_error(-20001, 'O pedido ' || coalesce(v_pedido.numero_pedido, '')
            || ' não possui quantidades distribuídas para as lojas da rede.');
    end if;
    update karvo_ven.pedido
       set situacao = 'C',
           data_cancelamento = localtimestamp(0),
           usuario_cancelamento = upper(session_user::text),
           data_alteracao = localtimestamp(0)
     where sequencial_pedido = p_sequencial_pedido;
end
$$;

-- Child orders for the same customer: delivery k in date order takes distribution column k.
create or replace procedure karvo_ven.pkg_pedido__gera_pedido_distribuicao_filho(p_sequencial_pedido numeric)
    language plpgsql
as $$
declare
    v_pedido  karvo_ven.pedido%rowtype;
    v_entrega record;
    v_coluna  integer := 0;
    v_filhos  integer := 0;
begin
    select * into v_pedido from karvo_ven.pedido where sequencial_pedido = p_sequencial_pedido for update;
    if not found or coalesce(v_pedido.distribuir_pedido_filho, 0) <> 1 or v_pedido.situacao <> 'A' then
        return;
    end if;
    if exists (select 1 from karvo_ven.pedido where sequencial_pedido_origem = p_sequencial_pedido) then
        return;
    end if;
    for v_entrega in select e.data_entrega
                       from karvo_ven.pedido_distrib_rede_entrega e
                      where e.sequencial_pedido = p_sequencial_pedido
                      order by e.data_entrega
                      limit 50 loop
        v_coluna := v_coluna + 1;
        if karvo_ven.pkg_pedido__gera_pedido_distribuicao_coluna(p_sequencial_pedido, v_coluna,
               v_pedido.codigo_cliente, v_entrega.data_entrega) is not null then
            v_filhos := v_filhos + 1;
        end if;
    end loop;
    if v_filhos = 0 then
        perform karvo_ora.raise_application_error(-20001, 'O pedido ' || coalesce(v_pedido.numero_pedido, '')
            || ' não possui quantidades distribuídas para as datas de entrega.');
    end if;
end
$$;

-- Undoes the generation: the child orders go with their items, unless one of them is already invoiced or
-- on a loading list.
create or replace procedure karvo_ven.pkg_pedido__desfaz_pedido_distrib_rede(p_sequencial_pedido numeric)
    language plpgsql
as $$
declare
    v_filho record;
begin
    for v_filho in select sequencial_pedido, coalesce(numero_pedido, sequencial_pedido::text) numero, situacao,
                          sequencial_romaneio
                     from karvo_ven.pedido
                    where sequencial_pedido_origem = p_sequencial_pedido
                    for update loop
        if v_filho.situacao = 'F' then
            perform karvo_ora.raise_application_error(-20001, 'O pedido filho ' || v_filho.numero
                || ' já foi faturado e a distribuição não pode ser desfeita.');
        end if;
        if v_filho.sequencial_romaneio is not null then
            perform karvo_ora.raise_application_error(-20001, 'O pedido filho ' || v_filho.numero
                || ' está no romaneio ' || v_filho.sequencial_romaneio || ' e a distribuição não pode ser desfeita.');
        end if;
    end loop;
    delete from karvo_ven.item_pedido
     where sequencial_pedido in (select sequencial_pedido from karvo_ven.pedido
                                  where sequencial_pedido_origem = p_sequencial_pedido);
    delete from karvo_ven.pedido where sequencial_pedido_origem = p_sequencial_pedido;
end
$$;
