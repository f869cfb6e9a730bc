-- Order categories, keys from 401.

insert into karvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, necessita_aprovacao,
                                        bloqueio_por_limite, sub_operacao, gerar_nota_remessa, utiliza_cota_estoque,
                                        permite_distribuir_pedido, tolerancia) values
    (401, 'VENDA MERCADO INTERNO', 1, 0, 1, '5101', 0, 0, 0, 2.00),
    (402, 'VENDA EXPORTAÇÃO', 1, 1, 0, '7101', 0, 0, 0, 0.50),
    (403, 'BONIFICAÇÃO', 1, 1, 0, '5910', 0, 0, 0, 0),
    (404, 'VENDA PARA ENTREGA FUTURA', 1, 0, 1, '5922', 1, 1, 0, 2.00),
    (405, 'TRANSFERÊNCIA ENTRE FILIAIS', 0, 0, 0, '5151', 0, 0, 0, 0),
    (406, 'VENDA REDE DE SUPERMERCADOS', 1, 0, 1, '5101', 0, 0, 1, 2.00);
select setval('karvo_ven.sq_categoria_pedido', 406);
