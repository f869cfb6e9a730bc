-- Product cuts of the demo plant: three hamburger boxes of a closed order of customer 30001 that the plant
-- could not deliver, still pending, and four kilograms of sirloin of another of its orders, discarded.
update karvo_ven.item_pedido
   set quantidade_original = quantidade + 3, quantidade_corte = 3, quantidade_resgatada = 0,
       data_corte = localtimestamp(0) - interval '1 day', usuario_corte = 'ANA',
       justificativa_corte = 'FALTA DE ESTOQUE NA EXPEDIÇÃO'
 where sequencial_pedido = 100113 and sequencial_produto = 5006;

update karvo_ven.item_pedido
   set quantidade_original = quantidade + 4, quantidade_corte = 4, quantidade_resgatada = 0,
       data_corte = localtimestamp(0) - interval '3 days', usuario_corte = 'ANA',
       justificativa_corte = 'PRODUÇÃO ABAIXO DO PREVISTO',
       data_descarte = localtimestamp(0) - interval '2 days', usuario_descarte = 'CARLA'
 where sequencial_pedido = 100115 and sequencial_produto = 5003;
