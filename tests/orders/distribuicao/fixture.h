#pragma once
// Orders of the Boa Compra chain (head office 30001; stores 30006, 30009, 30010 and the blocked 30011), issued
// today by agent 40001, each with two weight items: 20 kg of picanha (5001) at 25.00 and 10 kg of contrafilé
// (5003) at 41.00.
//   930001 open, "Distribuição Rede": column 1 is store 30006 (12 and 4), column 2 store 30009 (8 and 6)
//   930002 open, child orders for the same customer, no delivery dates yet
//   930003 open, "Distribuição Rede", pending approval, with the rows of 930001's shape
constexpr char kFixtureDistribuicao[] = R"(
insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido,
       codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
       id_especie_cobranca, sequencial_regiao_venda, data_emissao, data_entrega, situacao, fechado,
       usuario_digitacao, situacao_sintegra, pedido_cliente, distribuicao_rede, distribuir_pedido_filho)
select v.seq, v.seq::text, 1, 406, 30001, 40001, 1201, 1101, 901, 801, current_date, current_date + 2, v.sit, 0,
       'ANA', 'H', 'S/N', v.rede, v.filho
  from (values (930001, 'A', 1, 0), (930002, 'A', 0, 1), (930003, 'E', 1, 0)) v (seq, sit, rede, filho);
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade, tipo_unidade_medida, expedido)
values (9930011, 930001, 5001, 20, 25, 'P', 'P', 0), (9930012, 930001, 5003, 10, 41, 'P', 'P', 0),
       (9930021, 930002, 5001, 20, 25, 'P', 'P', 0), (9930022, 930002, 5003, 10, 41, 'P', 'P', 0),
       (9930031, 930003, 5001, 20, 25, 'P', 'P', 0), (9930032, 930003, 5003, 10, 41, 'P', 'P', 0);
insert into karvo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,
       codigo_cliente_1, quantidade_1, codigo_cliente_2, quantidade_2)
values (993001, 9930011, 30006, 12, 30009, 8), (993002, 9930012, 30006, 4, 30009, 6),
       (993031, 9930031, 30006, 12, 30009, 8), (993032, 9930032, 30006, 4, 30009, 6);
)";
