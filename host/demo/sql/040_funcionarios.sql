-- Employees with a database login (codes from 601). The logins themselves, with passwords, are made on the
-- server when the development host starts for the first time.

insert into karvo_rh.funcionario (codigo_funcionario, nome, username, id_entidade, visualizar_pedidos,
                                  visualiza_pedidos_usuario, visualizar_regioes, alterar_pedidos, altera_pedido_aprovado,
                                  cancelar_pedido, permite_reabrir_pedido, permite_gerar_rom_tela_pedido,
                                  permite_cliente_dev_romaneio, permite_liberar_preco_venda,
                                  permite_prec_fora_fx_liberacao, libera_pedido_sem_sintegra, visualiza_frete_pedido,
                                  visualiza_criterio_expedicao, permite_visualizar_comissao, modo_alteracao_comissao,
                                  permite_desativar_validacao) values
    -- sales manager: sees and changes everything
    (601, 'ANA PAULA MENDES', 'ANA', 10011, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1),
    -- salesman: only his own orders, no cancelling, no price release
    (602, 'BRUNO CARVALHO NETO', 'BRUNO', 10012, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0),
    -- dispatch: loading lists and overdue customers, no order changes
    (603, 'CARLA SOUZA LIMA', 'CARLA', 10013, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, null, 0),
    -- a slaughter-floor employee without a login
    (604, 'JOSÉ RIBAMAR COSTA', null, null, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, 0);
select setval('karvo_rh.sq_funcionario', 604);

insert into karvo.permissao_usuario (username, no_insert, no_update, no_delete) values
    ('BRUNO', 0, 0, 1),
    ('CARLA', 1, 1, 1);
