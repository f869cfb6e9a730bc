-- Plant-wide configuration (one row), user preferences, insert/update/delete rights and error messages.

create table karvo.config_karvo (
    id_config_karvo             numeric(1)  not null default 1,
    controla_numeracao_pedido   numeric(1)  not null default 0,
    calculo_faturamento         varchar(20) not null default 'METODO_M',
    forma_faturamento           varchar(1)  not null default 'N',
    gerar_romaneio_pedido       numeric(1)  not null default 0,
    recupera_ipi                numeric(1)  not null default 0,
    codigo_pais_empresa         numeric(5)  not null default 1058,
    multi_tabela_app_pedido     numeric(1)  not null default 0,
    limite_itens_pedido         numeric(5)  not null default 0,
    total_itens_nota            numeric(5)  not null default 0,
    ativa_log_auditoria         numeric(1)  not null default 0,
    utiliza_tabela_preco        numeric(1)  not null default 1,
    valor_unitario_tabela_preco numeric(1)  not null default 0,
    utiliza_pedido_plataforma   numeric(1)  not null default 0,
    constraint pk_config_karvo primary key (id_config_karvo),
    constraint ck_config_karvo_unica check (id_config_karvo = 1),
    constraint ck_config_karvo_calculo check (calculo_faturamento in ('METODO_C', 'METODO_J', 'METODO_M'))
);

create sequence karvo.sq_preferencia_usuario;

create table karvo.preferencia_usuario (
    id_preferencia_usuario numeric(12)  not null,
    username               varchar(30)  not null,
    form                   varchar(100) not null,
    preferencia            bytea,
    data_alteracao         timestamp(0) not null default localtimestamp(0),
    constraint pk_preferencia_usuario primary key (id_preferencia_usuario),
    constraint uk_preferencia_usuario unique (username, form)
);

-- Rights of a user on the screens of the module; a user without a row has every right.
create table karvo.permissao_usuario (
    username  varchar(30) not null,
    no_insert numeric(1)  not null default 0,
    no_update numeric(1)  not null default 0,
    no_delete numeric(1)  not null default 0,
    constraint pk_permissao_usuario primary key (username),
    constraint ck_permissao_usuario_flags check (no_insert in (0, 1) and no_update in (0, 1) and no_delete in (0, 1))
);

-- Texts shown to the user for database errors, found by the error code or constraint name the raw
-- message contains; the lowest priority number wins.
create table karvo.mensagem_erro (
    id_mensagem_erro numeric(6)    not null,
    padrao           varchar(100)  not null,
    mensagem         varchar(1000) not null,
    prioridade       numeric(3)    not null default 100,
    constraint pk_mensagem_erro primary key (id_mensagem_erro),
    constraint uk_mensagem_erro_padrao unique (padrao)
);

insert into karvo.mensagem_erro (id_mensagem_erro, padrao, mensagem, prioridade) values
    (1, 'ORA-00001', 'Registro já cadastrado. Verifique os dados informados.', 50),
    (2, 'ORA-02292', 'Este registro possui dependentes e não pode ser excluído.', 50),
    (3, 'ORA-02291', 'O registro relacionado informado não está cadastrado.', 50),
    (4, 'ORA-01400', 'Um campo obrigatório não foi informado.', 50),
    (5, 'ORA-01407', 'Um campo obrigatório não foi informado.', 50),
    (6, 'ORA-12899', 'Um valor informado é maior que o tamanho do campo.', 50),
    (7, 'ORA-01438', 'Um valor numérico informado é maior que o permitido para o campo.', 50),
    (8, 'ORA-00054', 'O registro está em uso por outro usuário. Tente novamente em instantes.', 50),
    (9, 'ORA-01017', 'Usuário ou senha inválidos.', 50),
    (10, 'ORA-03113', 'A conexão com o banco de dados foi perdida. Entre novamente no sistema.', 50),
    (11, 'ORA-03114', 'A conexão com o banco de dados foi perdida. Entre novamente no sistema.', 50),
    (12, 'ORA-12541', 'O servidor de banco de dados não está disponível.', 50),
    (13, 'ORA-01722', 'Um valor informado não é um número válido.', 60),
    (14, 'ORA-01843', 'Uma data informada não é válida.', 60),
    (15, 'ORA-01858', 'Uma data informada não é válida.', 60),
    (16, 'ORA-01476', 'Divisão por zero no cálculo.', 60),
    (17, 'ORA-01403', 'Registro não encontrado.', 60),
    (18, 'ORA-01422', 'A consulta retornou mais de um registro.', 60);
