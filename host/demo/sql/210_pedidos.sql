-- Orders of the demo plant in every situation, dated around the day the database was made: open, pending,
-- approved, being dispatched, dispatched, invoiced (one twice, after a cancelled invoice), cancelled,
-- rejected, closed below the species minimum, moved to the branch, an export order in containers, a card
-- payment, a salesman's own, a failed registry query, a contract order, last month's, and team orders of the
-- Rio Verde branch. Loading lists from 60001, invoices from 70001, fiscal documents from 80001.

insert into karvo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, numero_lacre, expedido, usuario) values
    (60001, 1, current_date, null, 0, 'CARLA'),
    (60002, 1, current_date - 1, 'LC-558812', 1, 'CARLA'),
    (60003, 1, current_date - 2, 'LC-558790', 1, 'CARLA'),
    (60004, 1, current_date - 7, 'LC-558511', 1, 'CARLA'),
    (60005, 1, current_date - 36, 'LC-557002', 1, 'CARLA');
select setval('karvo_ven.sq_romaneio', 60005);

insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido,
                              codigo_cliente, codigo_representante, sequencial_tabela_preco,
                              sequencial_condicao_pagamento, id_especie_cobranca, sequencial_regiao_venda,
                              data_emissao, data_chegada, data_criacao, data_entrega, situacao, fechado,
                              sequencial_romaneio, usuario_digitacao, usuario_criacao, situacao_sintegra,
                              id_equipe_venda, situacao_producao, tipo_frete, codigo_modalidade_frete, mercado,
                              pedido_cliente, forma_pedido, desconto_promocional, desconto_especial,
                              desconto_duplicata, desconto_concedido, valor_frete, data_faturamento,
                              data_cancelamento, usuario_cancelamento, sequencial_motivo_cancelamento)
select v.seq, v.seq::text, v.emp, v.cat, v.cli, v.rep, v.tab, v.cond, v.esp, v.reg,
       current_date + v.emissao, current_date + v.emissao, current_date + v.emissao + interval '8 hours 40 minutes',
       current_date + v.entrega, v.sit, v.fech, v.rom, v.usuario, v.usuario, v.sintegra, v.equipe, v.producao,
       case when v.emp = 2 then 'F' else 'C' end, case when v.emp = 2 then 1 else 0 end, 'I',
       coalesce(v.pedido_cliente, 'S/N'), 'T', v.desconto, 0, 0, 0, 0,
       case when v.sit = 'F' then current_date + v.emissao + 1 end,
       case when v.sit = 'C' then current_date + v.emissao + 1 end,
       case when v.sit = 'C' then 'ANA' end,
       case when v.sit = 'C' then 3 end
  from (values
    (100101, 1, 401, 30001, 40001, 1201, 1102, 901, 801,   0,    2, 'A', 0, null::numeric, 'ANA',   'H', null::numeric, null, null, 0),
    (100102, 1, 401, 30002, 40001, 1201, 1102, 901, 805,   0,    3, 'E', 1, null,          'ANA',   'H', null, null, 'OC 88120', 0),
    (100103, 1, 406, 30006, 40001, 1201, 1101, 901, 801,  -1,    1, 'A', 1, null,          'ANA',   'H', null, 'PL', null, 1.5),
    (100104, 1, 401, 30001, 40003, 1201, 1102, 901, 801,  -1,    0, 'A', 1, 60001,         'BRUNO', 'H', null, 'PR', null, 0),
    (100105, 1, 401, 30005, 40002, 1201, 1103, 901, 802,  -2,    0, 'A', 1, 60002,         'ANA',   'H', null, 'FI', null, 0),
    (100106, 1, 402, 30003, 40003, 1202, 1102, 904, 803,  -3,   -1, 'F', 1, 60003,         'BRUNO', 'H', null, null, '4500123', 0),
    (100107, 1, 401, 30001, 40001, 1201, 1102, 901, 801,  -4, null, 'C', 1, null,          'ANA',   'H', null, null, null, 0),
    (100108, 1, 403, 30007, 40002, 1201, 1101, 903, 802,  -5, null, 'R', 1, null,          'ANA',   'H', null, null, null, 0),
    (100109, 1, 401, 30002, 40001, 1201, 1102, 901, 805,   0, null, 'E', 1, null,          'ANA',   'H', null, null, null, 0),
    (100110, 1, 401, 30001, 40001, 1201, 1102, 901, 801,  -8,   -6, 'F', 1, 60004,         'ANA',   'H', null, null, null, 0),
    (100111, 1, 401, 30006, 40001, 1201, 1102, 901, 801,  -2, null, 'A', 1, null,          'ANA',   'H', null, null, null, 0),
    (100112, 1, 402, 30003, 40004, 1206, 1102, 901, 803,  -1, null, 'A', 1, null,          'ANA',   'H', null, null, null, 0),
    (100113, 1, 401, 30001, 40001, 1201, 1101, 902, 801,   0,    1, 'E', 1, null,          'ANA',   'H', null, null, null, 0),
    (100114, 1, 401, 30005, 40003, 1201, 1102, 901, 802,  -3,    5, 'A', 1, null,          'BRUNO', 'H', null, null, null, 0),
    (100115, 1, 401, 30001, 40001, 1201, 1102, 901, 801,   0, null, 'A', 1, null,          'ANA',   'N', null, null, null, 0),
    (100116, 1, 401, 30002, 40001, 1201, 1102, 901, 805, -20, null, 'A', 1, null,          'ANA',   'H', null, null, null, 0),
    (100117, 1, 401, 30004, 40002, 1203, 1102, 901, 804, -40,  -35, 'F', 1, 60005,         'ANA',   'H', null, null, null, 0),
    (100118, 1, 404, 30007, 40002, 1201, 1102, 901, 802,  -1,    3, 'A', 0, null,          'ANA',   'H', null, null, null, 0),
    (200001, 2, 401, 30005, 40003, 1205, 1102, 901, 802,   0,    2, 'E', 1, null,          'BRUNO', 'H', 1303, null, null, 0),
    (200002, 2, 401, 30001, 40001, 1205, 1102, 901, 801,  -1,    1, 'A', 1, null,          'ANA',   'H', 1302, null, null, 0),
    (200003, 2, 401, 30007, 40002, 1205, 1101, 903, 802,   0, null, 'A', 0, null,          'ANA',   'H', 1303, null, null, 0)
  ) as v (seq, emp, cat, cli, rep, tab, cond, esp, reg, emissao, entrega, sit, fech, rom, usuario, sintegra, equipe,
          producao, pedido_cliente, desconto);
select setval('karvo_ven.sq_pedido', 100118);
select setval('karvo_ven.sq_pedido_rio_verde', 200003);

update karvo_ven.pedido set codigo_empresa_movido = 2, situacao_movido = 'M' where sequencial_pedido = 100111;
update karvo_ven.pedido set cartao_situacao = 'P' where sequencial_pedido = 100113;
update karvo_ven.pedido set id_contrato = 9001 where sequencial_pedido = 100116;
update karvo_ven.pedido set codigo_cliente_remessa = 30005, situacao_sefaz_remessa = 'H' where sequencial_pedido = 100118;
update karvo_ven.pedido set sequencial_porto = 1501 where sequencial_pedido = 100112;
update karvo_ven.pedido
   set observacao_pedido = 'Entregar na doca 3 até as 10h.', observacao = 'Paletizar por produto.',
       observacao_nota = 'Pedido do comprador: OC 88120.'
 where sequencial_pedido = 100102;

insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, sequencial_tabela_preco, quantidade,
                                   quantidade_original, valor_unitario, tipo_unidade, expedido, quantidade_expedido,
                                   quantidade_peso, peso_medio_estoque, peso_bruto, modo_embarque)
select v.pedido, v.produto, p.sequencial_tabela_preco, v.quantidade, v.quantidade, v.preco, r.tipo_unidade,
       v.expedido, v.expedida, v.pesado, v.medio, round(v.quantidade * coalesce(v.medio, r.peso_liquido) * 1.02, 3),
       v.modo
  from (values
    (100101, 5001,  30.000, 69.90, 0,   0.000,    0.000, null::numeric, null),
    (100101, 5006,  12.000, 98.00, 0,   0.000,    0.000, 4.3100, null),
    (100102, 5002,  80.000, 42.50, 0,   0.000,    0.000, null, null),
    (100102, 5004, 120.000, 24.90, 0,   0.000,    0.000, null, null),
    (100103, 5003,  50.000, 45.90, 0,   0.000,    0.000, null, null),
    (100103, 5008,  20.000, 89.50, 0,   0.000,    0.000, 5.0200, null),
    (100104, 5001,  40.000, 69.90, 1,  40.000,   40.350, null, null),
    (100104, 5002,  60.000, 42.50, 0,   0.000,    0.000, null, null),
    (100105, 5007,   4.000, 21.50, 1,   4.000,  251.200, 62.8000, 'B'),
    (100105, 5005,  50.000, 12.90, 1,  50.000,   49.800, null, null),
    (100106, 5001,  25.000, 73.40, 1,  25.000,   25.120, null, null),
    (100106, 5003,  40.000, 48.20, 1,  40.000,   39.650, null, null),
    (100107, 5002,  30.000, 42.50, 0,   0.000,    0.000, null, null),
    (100108, 5005,  20.000, 12.90, 0,   0.000,    0.000, null, null),
    (100109, 5005,  10.000, 12.90, 0,   0.000,    0.000, null, null),
    (100110, 5001,  15.000, 69.90, 1,  15.000,   15.080, null, null),
    (100110, 5004,  60.000, 24.90, 1,  60.000,   60.400, null, null),
    (100111, 5003,  35.000, 45.90, 0,   0.000,    0.000, null, null),
    (100112, 5002, 900.000,  8.08, 0,   0.000,    0.000, null, null),
    (100113, 5006,   5.000, 98.00, 0,   0.000,    0.000, 4.3200, null),
    (100114, 5004,  40.000, 24.90, 0,   0.000,    0.000, null, null),
    (100114, 5001,  10.000, 61.50, 0,   0.000,    0.000, null, null),
    (100115, 5003,  22.000, 45.90, 0,   0.000,    0.000, null, null),
    (100116, 5002, 200.000, 40.10, 0,   0.000,    0.000, null, null),
    (100117, 5002, 150.000, 39.95, 1, 150.000,  149.300, null, null),
    (100118, 5008,  10.000, 89.50, 0,   0.000,    0.000, 5.0000, null),
    (200001, 5001,  20.000, 68.50, 0,   0.000,    0.000, null, null),
    (200002, 5004,  80.000, 24.40, 0,   0.000,    0.000, null, null),
    (200003, 5005,  15.000, 12.60, 0,   0.000,    0.000, null, null)
  ) as v (pedido, produto, quantidade, preco, expedido, expedida, pesado, medio, modo)
  join karvo_ven.pedido p on p.sequencial_pedido = v.pedido
  join karvo_ven.produto r on r.sequencial_produto = v.produto
 order by v.pedido, v.produto;

insert into karvo_nfe.nota_fiscal (id_nota_fiscal, situacao, id_modelo_documento_efd, chave_acesso) values
    (80001, 'I', 151, '52261247382915000172550010000152311000152316'),
    (80002, 'C', 151, '52261247382915000172550010000151981000151989'),
    (80003, 'I', 151, '52261247382915000172550010000151991000151994'),
    (80004, 'I', 151, '52261147382915000172550010000149021000149027');

insert into karvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida, serie,
                                  especie, situacao, data_emissao, id_nota_fiscal) values
    (70001, 1, 100106, 15231, '1', 'NF-e', 'F', current_date - 2, 80001),
    (70002, 1, 100110, 15198, '1', 'NF-e', 'C', current_date - 7, 80002),
    (70003, 1, 100110, 15199, '1', 'NF-e', 'F', current_date - 7 + interval '2 hours', 80003),
    (70004, 1, 100117, 14902, '1', 'NF-e', 'F', current_date - 39, 80004);

insert into karvo_ven.container (id_container, sequencial_pedido, numero_container) values (1, 100112, 'MSCU 482913-7');

-- An approved order raised again twice from returns bulletins, and a pending one back from the route planner.
insert into karvo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev,
                                                 sequencial_pedido) values
    (1, 3001, 100103), (2, 3002, 100103);
insert into karvo_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador,
                                                   sequencial_pedido, codigo_empresa) values (9101, 71, 100102, 1);
