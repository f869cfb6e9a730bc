-- Entities: customers (supermarkets, butchers, distributors), sales agents, employees and a carrier.
-- Ids run from 10001, entity codes from 2001 and customer codes from 30001.

insert into karvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_pessoa, cpf_cnpj, inscricao_estadual,
                                endereco, numero, bairro, cidade, uf, cep, fone, email, ativa, ignorar_consulta_sefaz) values
    (10001, 2001, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA CENTRO', 'J', '11.223.344/0001-86', '10.234.567-8',
     'AVENIDA ANHANGUERA', '5120', 'SETOR CENTRAL', 'GOIÂNIA', 'GO', '74043-011', '(62) 3224-1000',
     'compras@boacompra.com.br', 1, 0),
    (10002, 2002, 'CASA DE CARNES PAMPA LTDA', 'CASA DE CARNES PAMPA', 'J', '25.814.736/0001-24', '10.345.678-0',
     'RUA BARÃO DO RIO BRANCO', '812', 'CENTRO', 'ANÁPOLIS', 'GO', '75020-030', '(62) 3324-7788',
     'pampa.carnes@gmail.com', 1, 0),
    (10003, 2003, 'DISTRIBUIDORA DE ALIMENTOS PLANALTO LTDA', 'PLANALTO ALIMENTOS', 'J', '36.925.814/0001-84',
     '07.456.789/001-23', 'SIA TRECHO 3, LOTE 625', '625', 'ZONA INDUSTRIAL', 'BRASÍLIA', 'DF', '71200-030',
     '(61) 3362-9000', 'pedidos@planaltoalimentos.com.br', 1, 0),
    (10004, 2004, 'ATACADISTA DO CENTRO-OESTE S/A', 'ATACADISTA CENTRO-OESTE', 'J', '74.185.296/0001-07',
     '13.567.890-1', 'AVENIDA FERNANDO CORRÊA DA COSTA', '3300', 'JARDIM DAS AMÉRICAS', 'CUIABÁ', 'MT', '78060-900',
     '(65) 3618-2500', 'carnes@atacadistaco.com.br', 1, 0),
    (10005, 2005, 'AÇOUGUE E MERCEARIA SÃO JORGE LTDA', 'AÇOUGUE SÃO JORGE', 'J', '85.296.374/0001-59', 'ISENTO',
     'RUA AUGUSTA', '147', 'VILA MARIA', 'RIO VERDE', 'GO', '75906-100', '(64) 3621-4410', null, 1, 1),
    (10006, 2006, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA APARECIDA', 'J', '11.223.344/0002-67', '10.234.568-6',
     'AVENIDA INDEPENDÊNCIA', '2200', 'JARDIM TIRADENTES', 'APARECIDA DE GOIÂNIA', 'GO', '74912-105',
     '(62) 3281-1000', 'compras@boacompra.com.br', 1, 0),
    (10007, 2007, 'JOÃO BATISTA FERREIRA', 'AÇOUGUE DO JOÃO', 'F', '123.456.789-09', null,
     'RUA 7', '55', 'SETOR AEROPORTO', 'JATAÍ', 'GO', '75803-210', '(64) 99912-3344', null, 1, 0),
    (10008, 2008, 'CHURRASCARIA TROPEIRO LTDA', 'TROPEIRO GRILL', 'J', '96.374.185/0001-73', '10.678.901-2',
     'AVENIDA T-63', '1540', 'SETOR BUENO', 'GOIÂNIA', 'GO', '74230-100', '(62) 3251-0707', null, 0, 0),
    (10009, 2101, 'MARCOS ANTÔNIO REPRESENTAÇÕES COMERCIAIS LTDA', 'MARCOS REPRESENTAÇÕES', 'J',
     '15.935.745/0001-10', null, 'RUA 15', '320', 'SETOR OESTE', 'GOIÂNIA', 'GO', '74140-090', '(62) 99801-5566',
     'marcos@marcosrep.com.br', 1, 0),
    (10010, 2102, 'LUCIANA PEREIRA DA SILVA', 'LUCIANA REPRESENTANTE', 'F', '987.654.321-00', null,
     'RUA DAS MANGUEIRAS', '18', 'JARDIM GOIÁS', 'RIO VERDE', 'GO', '75903-300', '(64) 99655-1020', null, 1, 0),
    (10011, 2201, 'ANA PAULA MENDES', 'ANA PAULA', 'F', '456.123.789-55', null,
     'RUA 4', '90', 'CENTRO', 'MINEIROS', 'GO', '75830-000', '(64) 99930-1111', 'ana.mendes@frigocaiapo.com.br', 1, 0),
    (10012, 2202, 'BRUNO CARVALHO NETO', 'BRUNO', 'F', '741.258.963-64', null,
     'RUA 12', '410', 'VILA NOVA', 'MINEIROS', 'GO', '75830-000', '(64) 99930-2222', 'bruno.neto@frigocaiapo.com.br', 1, 0),
    (10013, 2203, 'CARLA SOUZA LIMA', 'CARLA', 'F', '852.147.963-82', null,
     'AVENIDA ANTÔNIO CARLOS', '77', 'CENTRO', 'MINEIROS', 'GO', '75830-000', '(64) 99930-3333', 'carla.lima@frigocaiapo.com.br', 1, 0),
    (10014, 2301, 'TRANSPORTADORA RODOFRIO LTDA', 'RODOFRIO', 'J', '35.715.964/0001-09', '10.789.012-3',
     'RODOVIA GO-060, KM 3', 'S/N', 'ZONA INDUSTRIAL', 'TRINDADE', 'GO', '75380-000', '(62) 3505-9000',
     'trafego@rodofrio.com.br', 1, 0);
select setval('karvo_ven.sq_entidade', 10014);

insert into karvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc_matriz, ativo) values
    (30001, 10001, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA CENTRO', '11.223.344/0001-86', 1),
    (30002, 10002, 'CASA DE CARNES PAMPA LTDA', 'CASA DE CARNES PAMPA', '25.814.736/0001-24', 1),
    (30003, 10003, 'DISTRIBUIDORA DE ALIMENTOS PLANALTO LTDA', 'PLANALTO ALIMENTOS', '36.925.814/0001-84', 1),
    (30004, 10004, 'ATACADISTA DO CENTRO-OESTE S/A', 'ATACADISTA CENTRO-OESTE', '74.185.296/0001-07', 1),
    (30005, 10005, 'AÇOUGUE E MERCEARIA SÃO JORGE LTDA', 'AÇOUGUE SÃO JORGE', '85.296.374/0001-59', 1),
    (30006, 10006, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA APARECIDA', '11.223.344/0001-86', 1),
    (30007, 10007, 'JOÃO BATISTA FERREIRA', 'AÇOUGUE DO JOÃO', null, 1),
    (30008, 10008, 'CHURRASCARIA TROPEIRO LTDA', 'TROPEIRO GRILL', '96.374.185/0001-73', 0);
select setval('karvo_fin.sq_cliente', 30008);
