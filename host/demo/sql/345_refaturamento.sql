-- A returns bulletin of the invoiced order 100106 whose goods are to be sold again: the picanha came back from
-- the customer, the contrafilé goes to customer 30001 only, and the liver was found on the truck without a
-- returned item of its own.
insert into karvo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,
                                              id_motivo_devolucao_venda, observacao, pendente_refaturamento,
                                              codigo_empresa, tipo_refaturamento, refaturamento) values
    (3003, 100106, 'D', 3, 'CARGA DEVOLVIDA POR AVARIA NA EMBALAGEM', 0, 1, 'T', 1);

insert into karvo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
    sequencial_produto, quantidade, peso, valor_unitario, codigo_unidade_medida, codigo_motivo_devolucao_venda,
    sequencial_item_pedido, cliente_destino_refaturamento) values
    (4001, 3003, 5001, 4, 10.000, 73.4000, 'KG', 30, 1000011, null),
    (4002, 3003, 5003, 2, 8.500, 48.2000, null, 30, 1000012, 30001),
    (4003, 3003, 5005, 3, 6.000, 12.9000, 'KG', 30, null, null);

select setval('karvo_ven.sq_boletim_ocorrencia_dev_item', 4003);
