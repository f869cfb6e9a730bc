-- Price releases: a price below the table authorised for one customer, agent, table, condition, product and
-- company on a day or a window of days; the discount ranges each login may grant; the default products of the
-- release sheet; the table price a release starts from. Registers that other areas also extend get their
-- columns only when missing.

create sequence karvo_ven.sq_liberacao_preco start with 1;

create table karvo_ven.liberacao_preco (
    id_liberacao_preco            numeric(12)   not null,
    codigo_cliente                numeric(10)   not null,
    codigo_empresa                numeric(4)    not null,
    codigo_representante          numeric(10)   not null,
    sequencial_tabela_preco       numeric(10)   not null,
    sequencial_condicao_pagamento numeric(10),
    sequencial_produto            numeric(10)   not null,
    preco_anterior                numeric(15,4) default 0,
    preco_liberado                numeric(15,4) not null,
    data_vencimento               timestamp(0)  not null,
    data_vencimento_final         timestamp(0),
    comissao                      numeric(7,4)  default 0,
    altera_comissao               numeric(1)    default 0,
    preco_custo_anterior          numeric(15,4) default 0,
    preco_custo_liberado          numeric(15,4) default 0,
    altera_preco_custo            numeric(1)    default 0,
    venda_liberada                numeric(1)    default 0,
    liberado_preco_fora_alcada    numeric(1)    default 0,
    peso_minimo_liberacao         numeric(15,3),
    rede                          numeric(1)    default 0,
    sequencial_item_pedido        numeric(12),
    -- The screens write no user: the releasing login is the one that stores the row.
    usuario                       varchar(30)   not null default upper(session_user::text),
    constraint pk_liberacao_preco primary key (id_liberacao_preco),
    constraint fk_liberacao_preco_cliente foreign key (codigo_cliente) references karvo_fin.cliente (codigo_cliente),
    constraint fk_liberacao_preco_repres foreign key (codigo_representante)
        references karvo_fin.representante (codigo_representante),
    constraint fk_liberacao_preco_tabela foreign key (sequencial_tabela_preco)
        references karvo_ven.tabela_preco (sequencial_tabela_preco),
    constraint fk_liberacao_preco_produto foreign key (sequencial_produto)
        references karvo_ven.produto (sequencial_produto),
    constraint fk_liberacao_preco_condicao foreign key (sequencial_condicao_pagamento)
        references karvo_ven.condicao_pagamento (sequencial_condicao_pagamento),
    constraint ck_liberacao_preco_janela check (data_vencimento_final is null
                                                or data_vencimento_final >= data_vencimento)
);
create index ix_liberacao_preco_chaves on karvo_ven.liberacao_preco (codigo_empresa, codigo_cliente,
                                                                     codigo_representante, sequencial_tabela_preco,
                                                                     sequencial_produto, data_vencimento);
create index ix_liberacao_preco_item on karvo_ven.liberacao_preco (sequencial_item_pedido);

-- Discount ranges: TIPO_FAIXA 'V' bounds a discount in currency per unit, any other a percentage.
create sequence karvo_ven.sq_faixa_liberacao_preco;

create table karvo_ven.faixa_liberacao_preco (
    id_faixa_liberacao_preco numeric(10)   not null default nextval('karvo_ven.sq_faixa_liberacao_preco'),
    descricao                varchar(60),
    percentual_minimo        numeric(15,4) not null,
    percentual_maximo        numeric(15,4) not null,
    tipo_faixa               varchar(1)    not null default 'P',
    constraint pk_faixa_liberacao_preco primary key (id_faixa_liberacao_preco),
    constraint ck_faixa_liberacao_limites check (percentual_maximo >= percentual_minimo)
);

create table karvo_ven.faixa_liberacao_preco_user (
    id_faixa_liberacao_preco numeric(10) not null,
    usuario                  varchar(30) not null,
    constraint pk_faixa_liberacao_preco_user primary key (id_faixa_liberacao_preco, usuario),
    constraint fk_faixa_liberacao_user_faixa foreign key (id_faixa_liberacao_preco)
        references karvo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco)
);
create index ix_faixa_liberacao_preco_user on karvo_ven.faixa_liberacao_preco_user (usuario);

-- The products every release sheet lists first, for all companies.
create sequence karvo_ven.sq_liberacao_preco_produto;

create table karvo_ven.liberacao_preco_produto (
    id_liberacao_preco_produto numeric(12) not null,
    sequencial_produto         numeric(10) not null,
    constraint pk_liberacao_preco_produto primary key (id_liberacao_preco_produto),
    constraint fk_liberacao_preco_produto foreign key (sequencial_produto)
        references karvo_ven.produto (sequencial_produto)
);
create index ix_liberacao_preco_produto on karvo_ven.liberacao_preco_produto (sequencial_produto);

-- What the releases read of the registers.
alter table karvo_ven.tabela_preco
    add column if not exists cancelado numeric(1) default 0;

alter table karvo_ven.produto
    add column if not exists sequencial_linha numeric(10);

-- A product's price in a table: the discount it may be sold with, the quantity bands of a table that varies by
-- unit sold (up to FAIXAn the price moves by VLR_DESCONTO_FAIXAn), the cost and whether the table blocks it.
alter table karvo_ven.item_preco
    add column if not exists desconto           numeric(7,4)  default 0,
    add column if not exists permite_desconto   numeric(1)    default 0,
    add column if not exists faixa1             numeric(15,3),
    add column if not exists faixa2             numeric(15,3),
    add column if not exists faixa3             numeric(15,3),
    add column if not exists faixa4             numeric(15,3),
    add column if not exists faixa5             numeric(15,3),
    add column if not exists faixa6             numeric(15,3),
    add column if not exists vlr_desconto_faixa  numeric(15,4) default 0,
    add column if not exists vlr_desconto_faixa2 numeric(15,4) default 0,
    add column if not exists vlr_desconto_faixa3 numeric(15,4) default 0,
    add column if not exists vlr_desconto_faixa4 numeric(15,4) default 0,
    add column if not exists vlr_desconto_faixa5 numeric(15,4) default 0,
    add column if not exists vlr_desconto_faixa6 numeric(15,4) default 0,
    add column if not exists preco_custo        numeric(15,4),
    add column if not exists venda_liberada     numeric(1)    default 1;

-- A condition linked to a table may raise or lower its prices, rounded to PRECISAO decimals.
alter table karvo_ven.tabela_preco_condicao
    add column if not exists acrescimo       numeric(7,4) default 0,
    add column if not exists precisao        integer      default 2,
    add column if not exists limite_desconto numeric(7,4) default 0;

alter table karvo_fin.condicao_situacao
    add column if not exists principal numeric(1) default 0;

-- A customer's link to an agent is ended, not deleted.
alter table karvo_fin.cliente_representante
    add column if not exists data_exclusao    timestamp(0),
    add column if not exists usuario_exclusao varchar(30);

alter table karvo_fin.cliente_tabela_preco
    add column if not exists padrao numeric(1) default 0;

alter table karvo_ven.parametros
    add column if not exists liberar_preco_acordo_qtde_neg numeric(1) default 0;

-- One price row per product and table, with the table's settings beside it.
create or replace view karvo_ven.v_tabela_preco_variacao as
    select distinct on (ip.sequencial_tabela_preco, ip.sequencial_produto)
           ip.sequencial_tabela_preco, ip.sequencial_produto, ip.sequencial_condicao_pagamento,
           ip.preco, ip.preco_minimo, ip.desconto, ip.permite_desconto, t.variacao_unidade_vendida,
           ip.faixa1, ip.faixa2, ip.faixa3, ip.faixa4, ip.faixa5, ip.faixa6,
           ip.vlr_desconto_faixa, ip.vlr_desconto_faixa2, ip.vlr_desconto_faixa3, ip.vlr_desconto_faixa4,
           ip.vlr_desconto_faixa5, ip.vlr_desconto_faixa6, ip.preco_custo, ip.venda_liberada,
           t.numero_tabela, t.codigo_empresa, t.tipo_preco
      from karvo_ven.item_preco ip
      join karvo_ven.tabela_preco t on t.sequencial_tabela_preco = ip.sequencial_tabela_preco
     order by ip.sequencial_tabela_preco, ip.sequencial_produto, ip.sequencial_item_preco;

-- Whether the session's login works in a company (1) or not (0).
create or replace function karvo.permissao_empresa(p_codigo_empresa numeric) returns numeric
    language sql stable
as $$
    select case when exists (select 1 from karvo.empresas_permitidas e where e.codigo_empresa = p_codigo_empresa)
                then 1 else 0 end::numeric
$$;

-- The lowest price a product may be sold for in a table under a customer's conditions: its minimum price (its
-- price when it has none), moved by the condition's surcharge or discount when the table links that condition.
-- A table of type 'CO' prices by condition; the others have one price per product. Null when the table does
-- not hold the product. Company, day, product line, region and the optional agent are where a plant's own
-- price policies hook in; this ERP keeps none.
create or replace function karvo_ven.pkg_tabela_preco__preco_minimo(
    p_sequencial_tabela_preco numeric, p_sequencial_produto numeric, p_codigo_empresa numeric,
    p_codigo_cliente numeric, p_sequencial_condicao_pagamento numeric, p_data timestamp,
    p_sequencial_linha numeric, p_sequencial_regiao_venda numeric, p_codigo_representante numeric default null)
    returns numeric
    language sql stable
as $$
    select round(b.preco + round(b.preco * coalesce(tc.acrescimo, 0) / 100, coalesce(tc.precisao, 2)::integer)
                 - round(b.preco * coalesce(tc.limite_desconto, 0) / 100, coalesce(tc.precisao, 2)::integer), 4)
      from (select coalesce(ip.preco_minimo, ip.preco) preco
              from karvo_ven.item_preco ip
              join karvo_ven.tabela_preco t on t.sequencial_tabela_preco = ip.sequencial_tabela_preco
             where ip.sequencial_tabela_preco = p_sequencial_tabela_preco
               and ip.sequencial_produto = p_sequencial_produto
               and (t.tipo_preco <> 'CO'
                    or ip.sequencial_condicao_pagamento = coalesce(p_sequencial_condicao_pagamento, 0))
             order by ip.sequencial_item_preco
             fetch first 1 row only) b
      left join karvo_ven.tabela_preco_condicao tc
             on tc.sequencial_tabela_preco = p_sequencial_tabela_preco
            and tc.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento
$$;

-- The items that come in from a returns bulletin, through an insert of their own.
alter table karvo_ven.item_pedido
    add column if not exists tipo_unidade_medida            varchar(1),
    add column if not exists permite_carregar_producao_dia  numeric(1)    default 0,
    add column if not exists unidade_medida_faturamento     varchar(3),
    add column if not exists valor_unitario_faturamento     numeric(15,4),
    add column if not exists quantidade_faturamento         numeric(15,3),
    add column if not exists sequencial_produto_faturamento numeric(10),
    add column if not exists valor_unitario_tabela          numeric(15,4),
    add column if not exists quantidade_peso_bruto          numeric(15,3),
    add column if not exists trava_qtde_item_refaturado     numeric(1)    default 0;

-- An item stored without its original quantity keeps the quantity it was ordered with.
create or replace function karvo_ven.item_pedido_quantidade_original() returns trigger
    language plpgsql
as $$
begin
    if new.quantidade_original is null then
        new.quantidade_original := new.quantidade;
    end if;
    return new;
end
$$;

drop trigger if exists tg_item_pedido_quantidade_original on karvo_ven.item_pedido;
create trigger tg_item_pedido_quantidade_original before insert on karvo_ven.item_pedido
    for each row execute function karvo_ven.item_pedido_quantidade_original();
