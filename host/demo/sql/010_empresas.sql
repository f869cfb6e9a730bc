-- The demo group: a beef packing plant in Mineiros and two branches. Company codes are 1 to 3; every other
-- kind of key starts in a range of its own, so that a key used in the wrong place finds nothing.

insert into karvo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco,
                               numero, bairro, cidade, uf, cep, telefone, email, sif, logotipo) values
    (1, 'FRIGORÍFICO SERRA DO CAIAPÓ LTDA', 'FRIGOCAIAPÓ MINEIROS', '47.382.915/0001-72', '10.456.789-1',
     'RODOVIA BR-364, KM 212', 'S/N', 'ZONA RURAL', 'MINEIROS', 'GO', '75832-899', '(64) 3661-2200',
     'comercial@frigocaiapo.com.br', '4271', decode('89504e470d0a1a0a0000000d4948445200000030000000300802000000d8606ed0000000484944415478daedd5310d00201004c11741815ca4200725e878072474574cb202a6db5a63465540404040404040404061a07b7654404040404040bf20b70702020202020202027ad64171b908de38cdc10000000049454e44ae426082', 'hex')),
    (2, 'FRIGORÍFICO SERRA DO CAIAPÓ LTDA - FILIAL RIO VERDE', 'FRIGOCAIAPÓ RIO VERDE', '47.382.915/0002-53',
     '10.456.790-5', 'AVENIDA PRESIDENTE VARGAS', '4100', 'SETOR INDUSTRIAL', 'RIO VERDE', 'GO', '75905-020',
     '(64) 3620-8800', 'rioverde@frigocaiapo.com.br', '4388', null),
    (3, 'FRIGORÍFICO SERRA DO CAIAPÓ LTDA - CD GOIÂNIA', 'FRIGOCAIAPÓ CD GOIÂNIA', '47.382.915/0003-34',
     '10.456.791-3', 'RUA DO FRIO, QUADRA 12', '300', 'POLO EMPRESARIAL', 'GOIÂNIA', 'GO', '74675-090',
     '(62) 3207-4500', 'cd@frigocaiapo.com.br', null, null);

-- The Rio Verde branch numbers its orders in a range of its own.
create sequence karvo_ven.sq_pedido_rio_verde start with 200001;

insert into karvo_ven.parametros (codigo_empresa, sq_pedido, consultar_sefaz_cadastro, consultar_sefaz_pedido,
                                  consultar_sefaz_romaneio, consultar_sefaz_expedicao, consultar_sefaz_fat_saida,
                                  consultar_sefaz_oc_originacao, consultar_sefaz_fat_originacao) values
    (1, null,                            1, 1, 1, 0, 1, 0, 0),
    (2, 'KARVO_VEN.SQ_PEDIDO_RIO_VERDE', 1, 0, 0, 1, 0, 1, 1),
    (3, null,                            0, 0, 0, 0, 0, 0, 0);

insert into karvo.config_karvo (id_config_karvo, controla_numeracao_pedido, calculo_faturamento, forma_faturamento,
                                gerar_romaneio_pedido, codigo_pais_empresa, limite_itens_pedido, total_itens_nota)
values (1, 0, 'METODO_M', 'N', 1, 1058, 40, 990);
