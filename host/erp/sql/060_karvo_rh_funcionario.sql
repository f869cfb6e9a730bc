-- Employees. A row with USERNAME is the database login of that employee and carries the feature
-- permissions of the sales screens (1 = allowed).

create sequence karvo_rh.sq_funcionario start with 601;

create table karvo_rh.funcionario (
    codigo_funcionario             numeric(10)  not null,
    nome                           varchar(100) not null,
    username                       varchar(30),
    id_entidade                    numeric(12),
    ativo                          numeric(1)   not null default 1,
    visualizar_pedidos             numeric(1)   default 0,
    visualiza_pedidos_usuario      numeric(1)   default 0,
    visualizar_regioes             numeric(1)   default 0,
    alterar_pedidos                numeric(1)   default 0,
    altera_pedido_aprovado         numeric(1)   default 0,
    cancelar_pedido                numeric(1)   default 0,
    permite_reabrir_pedido         numeric(1)   default 0,
    permite_gerar_rom_tela_pedido  numeric(1)   default 0,
    permite_cliente_dev_romaneio   numeric(1)   default 0,
    permite_liberar_preco_venda    numeric(1)   default 0,
    permite_prec_fora_fx_liberacao numeric(1)   default 0,
    libera_pedido_sem_sintegra     numeric(1)   default 0,
    visualiza_frete_pedido         numeric(1)   default 0,
    visualiza_criterio_expedicao   numeric(1)   default 0,
    permite_visualizar_comissao    numeric(1)   default 0,
    modo_alteracao_comissao        numeric(1),
    permite_desativar_validacao    numeric(1)   default 0,
    constraint pk_funcionario primary key (codigo_funcionario),
    constraint uk_funcionario_username unique (username),
    constraint fk_funcionario_entidade foreign key (id_entidade) references karvo_ven.entidade (id_entidade),
    constraint ck_funcionario_username check (username = upper(username))
);
