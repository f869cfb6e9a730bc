-- What the order header proposes for a customer: default categories, the customers' own tables, species
-- and principal conditions, a dropped agent link, returns notes. Company 1 types orders by sales region,
-- company 2 by sales team; both work with these rows. Entry categories from 1981, entry notes from 60001.

-- Marcos sold to the São Jorge butcher once; the link was dropped.
insert into karvo_fin.cliente_representante (codigo_cliente, codigo_representante, data_exclusao, usuario_exclusao)
values (30005, 40001, date '2026-06-30', 'ANA');
-- Planalto (Distrito Federal) buys from Marcos too, outside his regions.
insert into karvo_fin.cliente_representante (codigo_cliente, codigo_representante) values (30003, 40001);

update karvo_ven.categoria_pedido set categoria_default = 1 where sequencial_categoria_pedido = 401;
update karvo_ven.categoria_pedido set faturamento_produto_falta = 1 where sequencial_categoria_pedido = 403;
update karvo_ven.categoria_pedido set sub_operacao = 'EXP' where sequencial_categoria_pedido = 402;
update karvo_ven.categoria_pedido set utiliza_numeracao_nf_reservada = 1 where sequencial_categoria_pedido = 404;

-- Marcos sells the domestic sale by default; Pampa buys future delivery by default.
update karvo_ven.categoria_pedido_representante set "default" = 1
 where codigo_representante = 40001 and sequencial_categoria_pedido = 401;
update karvo_ven.categoria_pedido_cliente set "default" = 1
 where codigo_cliente = 30002 and sequencial_categoria_pedido = 404;

-- Pampa keeps two tables of its own, Goiás as its default; the Christmas table was withdrawn.
insert into karvo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) values
    (30002, 1201, 1), (30002, 1204, 0);
update karvo_fin.cliente_tabela_preco set padrao = 1 where codigo_cliente in (30003, 30004);
update karvo_ven.tabela_preco set cancelado = 1 where sequencial_tabela_preco = 1207;

insert into karvo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, solicitar_boletim_ocorrencia)
values (1981, 'DEVOLUÇÃO DE VENDA', 1), (1982, 'COMPRA DE MATERIAL', 0);

insert into karvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, numero_nota, serie, codigo_entidade,
                                    data_entrada, codigo_cliente, especie, data_emissao, situacao,
                                    sequencial_categoria_entrada) values
    (60001, 1, 4411, '1', 2002, date '2026-12-18', 30002, 'NFE', date '2026-12-17', 'A', 1981),
    (60002, 1, 4412, '1', 2001, date '2026-12-19', 30001, 'NFE', date '2026-12-18', 'A', 1981),
    (60003, 1, 4398, '1', 2002, date '2026-12-02', 30002, 'NFE', date '2026-12-01', 'F', 1981),
    (60004, 1, 8120, '2', 2002, date '2026-12-20', 30002, 'NFE', date '2026-12-20', 'A', 1982);
