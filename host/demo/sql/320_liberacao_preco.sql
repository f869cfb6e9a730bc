-- The demo plant's price releases: the discount ranges of the sales logins, the release sheet's default
-- products, costs and quantity bands of the price rows, and a few releases granted this month.

insert into karvo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, descricao, percentual_minimo, percentual_maximo,
                                             tipo_faixa) values
    (1, 'ATÉ 5%', 0, 5, 'P'), (2, 'DE 5% A 10%', 5.01, 10, 'P'), (3, 'ATÉ R$ 2,00 POR KG', 0.50, 2.00, 'V'),
    (4, 'ATÉ 3%', 0, 3, 'P');
select setval('karvo_ven.sq_faixa_liberacao_preco', 4);

insert into karvo_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario) values
    (1, 'ANA'), (2, 'ANA'), (3, 'ANA'), (4, 'BRUNO');

insert into karvo_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto) values
    (1, 5001), (2, 5002), (3, 5003);
select setval('karvo_ven.sq_liberacao_preco_produto', 3);

update karvo_ven.item_preco set preco_custo = round(preco * 0.72, 2), permite_desconto = 0, venda_liberada = 1;
-- The mix table varies by the quantity sold: up to 100 kg the list price, then 0.50 and 1.00 off.
update karvo_ven.item_preco
   set faixa1 = 100, faixa2 = 500, faixa3 = null, vlr_desconto_faixa = 0, vlr_desconto_faixa2 = -0.50,
       vlr_desconto_faixa3 = -1.00
 where sequencial_tabela_preco = 1204;
update karvo_fin.condicao_situacao set principal = 1 where sequencial_condicao_pagamento = 1101;
update karvo_fin.cliente_tabela_preco set padrao = 1 where codigo_cliente = 30004 and sequencial_tabela_preco = 1203;
update karvo_ven.parametros set liberar_preco_acordo_qtde_neg = 1 where codigo_empresa = 1;

insert into karvo_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, codigo_representante,
                                       sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_produto,
                                       preco_anterior, preco_liberado, data_vencimento, data_vencimento_final,
                                       comissao, altera_comissao, preco_custo_anterior, preco_custo_liberado,
                                       altera_preco_custo, venda_liberada, liberado_preco_fora_alcada,
                                       peso_minimo_liberacao, rede, sequencial_item_pedido, usuario) values
    (1, 30001, 1, 40001, 1201, null, 5004, 24.90, 23.90, date_trunc('month', localtimestamp(0)),
     date_trunc('month', localtimestamp(0)) + interval '27 days', 0, 0, 17.93, 0, 0, 1, 0, 0, 0, null, 'ANA'),
    (2, 30002, 1, 40001, 1201, null, 5005, 12.90, 12.40, date_trunc('day', localtimestamp(0)), null, 1.5, 1,
     9.29, 0, 0, 1, 0, 0, 0, null, 'ANA'),
    (3, 30005, 1, 40002, 1202, 1102, 5002, 44.63, 40.00, date_trunc('day', localtimestamp(0)), null, 0, 0,
     30.60, 0, 0, 1, 1, 0, 0, null, 'ANA');
select setval('karvo_ven.sq_liberacao_preco', 3);
