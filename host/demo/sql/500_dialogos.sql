-- The demo plant's data for the workbench dialogs: cancellation reasons, today's stock for sale by region at
-- the head office and by team at the Rio Verde branch, the card answers' meanings, what the moved order was
-- at the branch, tax data for the order print, and credit-limit requests.

insert into karvo_ven.motivo_cancelamento (sequencial_motivo_cancelamento, descricao) values
    (1, 'PEDIDO MOVIDO PARA OUTRA EMPRESA'), (2, 'DESISTÊNCIA DO CLIENTE'), (3, 'FALTA DE PRODUTO'),
    (4, 'ERRO DE DIGITAÇÃO'), (5, 'PREÇO NÃO ACEITO');

-- Today's allocations: three products for Goiânia (one with nothing allocated), one for the Eixo Anápolis
-- region; at the branch two products for the interior team.
insert into karvo_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data) values
    (1, 1, current_date), (2, 2, current_date), (3, 1, current_date - 1);
select setval('karvo_ven.sq_disponibilidade_venda', 3);
insert into karvo_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda,
                                               sequencial_produto) values
    (11, 1, 5001), (12, 1, 5002), (13, 1, 5005), (14, 1, 5006), (21, 2, 5001), (22, 2, 5005), (31, 3, 5001);
select setval('karvo_ven.sq_disponibilidade_produto', 31);
insert into karvo_ven.disponibilidade_regiao (id_disponibilidade_produto, sequencial_regiao_venda,
                                              quantidade_inicial, quantidade_realocada) values
    (11, 801, 500, 20), (12, 801, 0, 40), (13, 801, 300, -50), (14, 801, 100, 0), (12, 805, 1000, 0),
    (13, 805, 80, 0), (31, 801, 90, 0);
insert into karvo_ven.disponibilidade_equipe_venda (id_disponibilidade_produto, id_equipe_venda,
                                                    quantidade_inicial, quantidade_realocada) values
    (21, 1303, 200, 0), (22, 1303, 60, 15), (21, 1302, 70, 0);
call karvo_ven.pkg_disponibilidade__recalcula_vendido(1, current_date);
call karvo_ven.pkg_disponibilidade__recalcula_vendido(2, current_date);

insert into karvo_ven.motivo_autorizacao_pagamento (codigo_resposta, significado) values
    ('00', 'Transação autorizada com sucesso.'), ('05', 'Não autorizada. Entre em contato com o banco emissor.'),
    ('51', 'Saldo insuficiente.'), ('57', 'Transação não permitida para o cartão.');

-- The order moved from the branch had been approved there.
update karvo_ven.pedido set situacao_movido = 'A' where sequencial_pedido = 100111;

-- Tax data: the hamburger pays 5 % IPI where the company recovers it; the head office does.
insert into karvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao, aliquota_ipi) values
    (1701, '02013000', 'CARNES DE BOVINO DESOSSADAS, FRESCAS OU REFRIGERADAS', 0),
    (1702, '16025000', 'PREPARAÇÕES DE CARNE BOVINA', 5);
update karvo_ven.produto set id_classificacao_fiscal = case when sequencial_grupo_icms = 1603 then 1702 else 1701 end;
update karvo_ven.produto set tipo_classificacao = 'CCO' where sequencial_produto = 5008;
update karvo_fis.empresa set incide_ipi = 1 where codigo_empresa = 1;
update karvo.config_karvo set recupera_ipi = 1;

-- Credit analysis is on at the head office.
update karvo_ven.parametros set ativar_controle_anali_credito = 1 where codigo_empresa = 1;

insert into karvo_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado,
                                          motivo, situacao, origem, data_situacao, valor_anterior, valor_aprovado,
                                          data_aprovacao, usuario_aprovacao) values
    (1, 30001, current_date - 3 + interval '10 hours', 'ANA', 80000, 'Aumento de volume no fim de ano.', 'A', 'MA',
     current_date - 2, 50000, 70000, current_date - 2 + interval '15 hours', 'CREDITO'),
    (2, 30002, current_date - 1 + interval '11 hours', 'ANA', 30000, 'Nova loja do cliente.', 'P', 'PD',
     null, null, null, null, null),
    (3, 30005, current_date + interval '8 hours', 'BRUNO', 12000, 'Compra de oportunidade.', 'E', 'TE',
     current_date, null, null, null, null);
select setval('karvo_fin.sq_limite_solicitacao', 3);
