-- The Boa Compra chain (head office 30001, store 30006) gets three more stores, one of them blocked, so that
-- an order of the chain can be shared among its stores; and the commission entries of order 100104.

insert into karvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_pessoa, cpf_cnpj, inscricao_estadual,
                                endereco, numero, bairro, cidade, uf, cep, fone, email, ativa, ignorar_consulta_sefaz) values
    (10015, 2015, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA TRINDADE', 'J', '11.223.344/0003-48', '10.234.569-4',
     'AVENIDA MANOEL MONTEIRO', '1400', 'CENTRO', 'TRINDADE', 'GO', '75380-000', '(62) 3506-2200',
     'trindade@boacompra.com.br', 1, 0),
    (10016, 2016, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA SENADOR CANEDO', 'J', '11.223.344/0004-29',
     '10.234.570-8', 'AVENIDA DOM EMANUEL', '310', 'VILA GALVÃO', 'SENADOR CANEDO', 'GO', '75250-000',
     '(62) 3532-4100', 'canedo@boacompra.com.br', 1, 0),
    (10017, 2017, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA INHUMAS', 'J', '11.223.344/0005-00', '10.234.571-6',
     'RUA GOIÁS', '77', 'CENTRO', 'INHUMAS', 'GO', '75400-000', '(62) 3511-0900', 'inhumas@boacompra.com.br', 1, 0);
select setval('karvo_ven.sq_entidade', 10017);

insert into karvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc_matriz, ativo, cgc, uf,
                               tipo_pessoa, endereco, numero, bairro, cep, sequencial_situacao_cliente,
                               tipo_limite_pedido, sequencial_regiao_venda) values
    (30009, 10015, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA TRINDADE', '11.223.344/0001-86', 1,
     '11.223.344/0003-48', 'GO', 'J', 'AVENIDA MANOEL MONTEIRO', '1400', 'CENTRO', '75380-000', 1701, 'P', 801),
    (30010, 10016, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA SENADOR CANEDO', '11.223.344/0001-86', 1,
     '11.223.344/0004-29', 'GO', 'J', 'AVENIDA DOM EMANUEL', '310', 'VILA GALVÃO', '75250-000', 1701, 'P', 801),
    (30011, 10017, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA INHUMAS', '11.223.344/0001-86', 1,
     '11.223.344/0005-00', 'GO', 'J', 'RUA GOIÁS', '77', 'CENTRO', '75400-000', 1701, 'P', 801);
select setval('karvo_fin.sq_cliente', 30011);

-- Inhumas was released once and blocked again later.
insert into karvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo,
                                                  tipo_motivo, usuario) values
    (4, 30011, date '2026-11-03', 'L', 'CADASTRO ATUALIZADO', 1, 'ANA'),
    (5, 30011, date '2026-12-10', 'B', 'TÍTULO EM ATRASO', 1, 'ANA');
select setval('karvo_fin.sq_historico_bloqueio_cliente', 5);

insert into karvo_fin.especie_comissao (id_especie_comissao, nome, operacao) values
    (1, 'COMISSÃO SOBRE VENDA', 'C'),
    (2, 'ESTORNO DE COMISSÃO', 'D');

insert into karvo_fin.conta_corrente_agente (codigo_representante, id_especie_comissao, sequencial_pedido,
                                             data_criacao, data_liberacao, documento, sequencial_titulo_liberacao,
                                             valor_base, aliquota_comissao, valor_comissao) values
    (40003, 1, 100104, current_date - 1, null, '100104', null, 1850.00, 3.0000, 55.50),
    (40003, 2, 100104, current_date, null, '100104', null, 200.00, 3.0000, 6.00);
