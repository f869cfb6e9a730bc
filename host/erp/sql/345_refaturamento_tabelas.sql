-- Re-invoicing from returns bulletins: what a bulletin asks for, its returned goods, the loading list and the
-- orders that sell those goods again.

-- REFATURAMENTO is 1 when the goods are to be sold again; the company's parameters decide their traceability.
alter table karvo_ven.boletim_ocorrencia_dev
    add column if not exists codigo_empresa     numeric(4),
    add column if not exists tipo_refaturamento varchar(1),
    add column if not exists refaturamento      numeric(1) default 0;

-- The goods of a bulletin. A null unit is kilograms; the returned order item may be unknown; a null
-- destination customer lets any customer's order take the goods.
create sequence if not exists karvo_ven.sq_boletim_ocorrencia_dev_item;
create table if not exists karvo_ven.boletim_ocorrencia_dev_item (
    id_boletim_ocorrencia_dev_item numeric(12)   not null default nextval('karvo_ven.sq_boletim_ocorrencia_dev_item'),
    id_boletim_ocorrencia_dev      numeric(12)   not null,
    sequencial_produto             numeric(10)   not null,
    quantidade                     numeric(15,3) not null default 0,
    peso                           numeric(15,3) not null default 0,
    valor_unitario                 numeric(15,4) not null default 0,
    codigo_unidade_medida          varchar(6),
    codigo_motivo_devolucao_venda  numeric(10),
    sequencial_item_pedido         numeric(12),
    cliente_destino_refaturamento  numeric(10),
    constraint pk_boletim_ocorrencia_dev_item primary key (id_boletim_ocorrencia_dev_item),
    constraint fk_boletim_dev_item_boletim foreign key (id_boletim_ocorrencia_dev)
        references karvo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev),
    constraint fk_boletim_dev_item_produto foreign key (sequencial_produto)
        references karvo_ven.produto (sequencial_produto)
);
create index if not exists ix_boletim_dev_item_boletim
    on karvo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto);

-- One row links a bulletin, the loading list of its re-invoicing orders and one of those orders.
alter table karvo_ven.boletim_pedido_refaturado add column if not exists sequencial_romaneio numeric(12);
create sequence if not exists karvo_ven.sq_boletim_pedido_refaturado start with 1001;
create index if not exists ix_boletim_refaturado_boletim on karvo_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev);

-- Whether the company follows re-invoiced goods lot by lot (they are loaded again) or ships them as they are.
alter table karvo_ven.parametros add column if not exists rastreabilidade_refaturamento numeric(1) default 0;

-- The loading list's vehicle and carrier as the re-invoicing list records them.
alter table karvo_ven.romaneio
    add column if not exists uf_placa                  varchar(2),
    add column if not exists liberado                  numeric(1) default 0,
    add column if not exists sequencial_transportadora numeric(10);

-- A product's composition as the order screens read it: each part is the component product kept in the warehouse.
alter table karvo_ven.composicao
    add column if not exists sequencial_produto_filho numeric(10) generated always as (sequencial_produto_item) stored;

-- An item stored without a unit price (goods whose returned item is unknown) is priced 0, as the column's default.
create or replace function karvo_ven.item_pedido_valor_unitario() returns trigger
    language plpgsql
as $$
begin
    new.valor_unitario := coalesce(new.valor_unitario, 0);
    return new;
end
$$;
drop trigger if exists tg_item_pedido_valor_unitario on karvo_ven.item_pedido;
create trigger tg_item_pedido_valor_unitario before insert on karvo_ven.item_pedido
    for each row execute function karvo_ven.item_pedido_valor_unitario();
