-- Credit of the demo customers: limits and blocks, open titles, a credit bureau, the request permission, and
-- the replicated history of two customers (one up to date, one whose last refresh failed). Items and products
-- carry their measure type and units as the item screen writes them.

update karvo_ven.item_pedido set tipo_unidade_medida = tipo_unidade where tipo_unidade_medida is null;
update karvo_ven.produto
   set codigo_unidade_medida = coalesce(codigo_unidade_medida, unidade_medida),
       codigo_unidade_peso = coalesce(codigo_unidade_peso, unidade_peso);

update karvo_fin.cliente c set inscricao_estadual = e.inscricao_estadual
  from karvo_ven.entidade e where e.id_entidade = c.id_entidade and c.inscricao_estadual is null;

-- Boa Compra's head office lends its limit to the Aparecida branch; Pampa has a per-day limit; Planalto is
-- analysed by the credit bureau.
update karvo_fin.cliente set limite_credito = 50000, limite_pedido = 20000, bloqueio_limite = 1
 where codigo_cliente = 30001;
update karvo_fin.cliente set limite_credito = 0, limite_pedido = 0, bloqueio_limite = 1 where codigo_cliente = 30006;
update karvo_fin.cliente set limite_credito = 30000, limite_pedido = 8000, bloqueio_limite = 1,
                             tipo_limite_pedido = 'D'
 where codigo_cliente = 30002;
update karvo_fin.cliente set limite_credito = 120000, limite_pedido = 0, bloqueio_limite = 0, forma_analise_credito = 2
 where codigo_cliente = 30003;
update karvo_fin.cliente set limite_credito = 80000, limite_pedido = 40000, bloqueio_limite = 1
 where codigo_cliente = 30004;
update karvo_fin.cliente set limite_credito = 6000, limite_pedido = 3000, bloqueio_limite = 1
 where codigo_cliente = 30005;
update karvo_fin.cliente set limite_credito = 2500, limite_pedido = -1, bloqueio_limite = 1
 where codigo_cliente = 30007;


insert into karvo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao) values (2, 'BUREAU DE CRÉDITO');

insert into karvo_ven.permissao_analise_credito (usuario, codigo_empresa, solicitar_credito) values
    ('ANA', 1, 1), ('CARLA', 1, 1), ('BRUNO', 1, 0);

insert into karvo_fin.titulo_receber (id_titulo_receber, codigo_empresa_local, codigo_cliente, numero_titulo,
                                      id_especie_cobranca, data_emissao, data_vencimento, data_baixa, valor)
select v.id, 1, v.cli, v.numero, 901, current_date - v.emissao, current_date - v.emissao + 28,
       case when v.baixado then current_date - 1 end, v.valor
  from (values (950001, 30001, 'DM-10011/1', 20, 8400.00, false),
               (950002, 30006, 'DM-10012/1', 12, 3150.00, false),
               (950003, 30002, 'DM-10013/1', 40, 2200.00, true),
               (950004, 30002, 'DM-10014/1', 10, 4875.50, false),
               (950005, 30005, 'DM-10015/1', 35, 1980.00, false)) as v (id, cli, numero, emissao, valor, baixado)
 where not exists (select 1 from karvo_fin.titulo_receber t where t.id_titulo_receber = v.id);

insert into karvo_ven.historico_limite_credito_rpl (codigo_cliente, codigo_empresa_local, data_atualizacao,
                                                    valor_credito_total, valor_debito_financeiro,
                                                    valor_debito_pedidos_pendentes, valor_debito_total,
                                                    valor_disponivel, observacao_atualizacao, situacao_atualizacao)
values (30004, 1, current_date - 1 + interval '7 hours', 80000, 0, 12500, 12500, 67500,
        'ATUALIZADO PELA MATRIZ', 1),
       (30005, 1, current_date - 3 + interval '7 hours', 6000, 1980, 0, 1980, 4020,
        'FALHA NA ÚLTIMA ATUALIZAÇÃO', 0);
