-- The demo plant's sales registers. Key ranges: regions 801, sectors 851, species 901, payment conditions 1101
-- (codes 11), price tables 1201 (numbers 21), teams 1301 (codes 31), sections 1401, ports 1501, ICMS groups 1601
-- (codes 61), customer situations 1701, indexes 1801, cities 1901 (IBGE codes 52...), warehouses 1951,
-- products 5001 (codes 7001), agents 40001, fiscal models 151.

insert into karvo_mat.estado (uf, nome, codigo_regiao_uf, codigo_ibge) values
    ('GO', 'GOIÁS', 10, 52), ('DF', 'DISTRITO FEDERAL', 11, 53), ('MT', 'MATO GROSSO', 12, 51),
    ('SP', 'SÃO PAULO', 20, 35), ('PR', 'PARANÁ', 21, 41), ('EX', 'EXTERIOR', 99, null);

insert into karvo_fin.cidade (id_cidade, nome, uf, codigo_ibge) values
    (1901, 'GOIÂNIA', 'GO', 5208707), (1902, 'ANÁPOLIS', 'GO', 5201108), (1903, 'BRASÍLIA', 'DF', 5300108),
    (1904, 'CUIABÁ', 'MT', 5103403), (1905, 'RIO VERDE', 'GO', 5218805), (1906, 'APARECIDA DE GOIÂNIA', 'GO', 5201405),
    (1907, 'JATAÍ', 'GO', 5211909), (1908, 'MINEIROS', 'GO', 5213103), (1909, 'TRINDADE', 'GO', 5221403),
    (1910, 'SANTOS', 'SP', 3548500);

insert into karvo_fin.cep (cep, id_cidade, logradouro, bairro) values
    ('74043-011', 1901, 'AVENIDA ANHANGUERA', 'SETOR CENTRAL'), ('74230-100', 1901, 'AVENIDA T-63', 'SETOR BUENO'),
    ('74140-090', 1901, 'RUA 15', 'SETOR OESTE'), ('75020-030', 1902, 'RUA BARÃO DO RIO BRANCO', 'CENTRO'),
    ('71200-030', 1903, 'SIA TRECHO 3', 'ZONA INDUSTRIAL'), ('78060-900', 1904, 'AVENIDA FERNANDO CORRÊA', 'JARDIM DAS AMÉRICAS'),
    ('75906-100', 1905, 'RUA AUGUSTA', 'VILA MARIA'), ('75903-300', 1905, 'RUA DAS MANGUEIRAS', 'JARDIM GOIÁS'),
    ('75905-020', 1905, 'AVENIDA PRESIDENTE VARGAS', 'SETOR INDUSTRIAL'),
    ('74912-105', 1906, 'AVENIDA INDEPENDÊNCIA', 'JARDIM TIRADENTES'), ('75803-210', 1907, 'RUA 7', 'SETOR AEROPORTO'),
    ('75830-000', 1908, null, 'CENTRO'), ('75832-899', 1908, 'RODOVIA BR-364', 'ZONA RURAL'),
    ('75380-000', 1909, 'RODOVIA GO-060', 'ZONA INDUSTRIAL'), ('74675-090', 1901, 'RUA DO FRIO', 'POLO EMPRESARIAL');

insert into karvo_fin.setor_venda (sequencial_setor_venda, descricao) values
    (851, 'SETOR GOIÁS'), (852, 'SETOR CENTRO-OESTE');

insert into karvo_fin.regiao_venda (sequencial_regiao_venda, nome, sequencial_setor_venda) values
    (801, 'GOIÂNIA E ENTORNO', 851), (802, 'SUDOESTE GOIANO', 851), (803, 'DISTRITO FEDERAL', 852),
    (804, 'MATO GROSSO', 852), (805, 'EIXO ANÁPOLIS', 851);

insert into karvo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) values
    (1701, 'NORMAL'), (1702, 'ESPECIAL'), (1703, 'RESTRITO');

update karvo_fin.cliente c
   set cgc = e.cpf_cnpj, uf = e.uf, tipo_pessoa = e.tipo_pessoa, endereco = e.endereco, numero = e.numero,
       bairro = e.bairro, cep = e.cep, sequencial_situacao_cliente = 1701, tipo_limite_pedido = 'P'
  from karvo_ven.entidade e
 where e.id_entidade = c.id_entidade;
update karvo_fin.cliente set sequencial_regiao_venda = 801 where codigo_cliente in (30001, 30006, 30008);
update karvo_fin.cliente set sequencial_regiao_venda = 805 where codigo_cliente = 30002;
update karvo_fin.cliente set sequencial_regiao_venda = 803, sequencial_situacao_cliente = 1702 where codigo_cliente = 30003;
update karvo_fin.cliente set sequencial_regiao_venda = 804, sequencial_situacao_cliente = 1703 where codigo_cliente = 30004;
update karvo_fin.cliente set sequencial_regiao_venda = 802 where codigo_cliente in (30005, 30007);
update karvo_fin.cliente set tabela_cliente = 23 where codigo_cliente = 30004;

insert into karvo_fin.representante (codigo_representante, id_entidade, tipo_agente, venda_padrao, comissao) values
    (40001, 10009, 'V', 'T', 2.5), (40002, 10010, 'V', 'V', 3.0), (40003, 10012, 'V', 'V', 1.5),
    (40004, 10011, 'G', 'T', 0);

insert into karvo_fin.cliente_representante (codigo_cliente, codigo_representante)
select c.codigo_cliente, r.codigo_representante
  from karvo_fin.cliente c, karvo_fin.representante r
 where (r.codigo_representante = 40001 and c.codigo_cliente in (30001, 30002, 30006, 30008))
    or (r.codigo_representante = 40002 and c.codigo_cliente in (30004, 30005, 30007))
    or (r.codigo_representante = 40003 and c.codigo_cliente in (30001, 30003, 30005))
    or r.codigo_representante = 40004;

insert into karvo_fin.regiao_representante (sequencial_regiao_venda, codigo_representante)
select g.sequencial_regiao_venda, r.codigo_representante
  from karvo_fin.regiao_venda g, karvo_fin.representante r
 where (r.codigo_representante = 40001 and g.sequencial_regiao_venda in (801, 805))
    or (r.codigo_representante = 40002 and g.sequencial_regiao_venda in (802, 804))
    or (r.codigo_representante = 40003 and g.sequencial_regiao_venda in (801, 802, 803))
    or r.codigo_representante = 40004;

insert into karvo_fin.regiao_usuario (sequencial_regiao_venda, usuario) values
    (801, 'BRUNO'), (802, 'BRUNO'), (803, 'BRUNO'),
    (801, 'ANA'), (802, 'ANA'), (803, 'ANA'), (804, 'ANA'), (805, 'ANA'),
    (801, 'CARLA'), (802, 'CARLA'), (803, 'CARLA'), (804, 'CARLA'), (805, 'CARLA');

insert into karvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, valida_minimo_parcelas, valor_minimo_parcela) values
    (901, 'BOLETO BANCÁRIO', 'BO', 1, 150.00), (902, 'CARTÃO DE CRÉDITO', 'CT', 0, 0), (903, 'DINHEIRO', 'DI', 0, 0),
    (904, 'DEPÓSITO EM CONTA', 'DE', 0, 0), (905, 'CHEQUE PRÉ-DATADO', 'CH', 1, 500.00);

insert into karvo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)
select r.codigo_representante, s.id_especie_cobranca,
       case s.id_especie_cobranca when 901 then 300 when 905 then 500 else 0 end
  from karvo_fin.representante r, karvo_fin.especie_cobranca s
 where s.id_especie_cobranca <> 904;

insert into karvo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) values
    (30003, 904, 1), (30003, 901, 0);

insert into karvo_fin.regiao_especie_cobranca (sequencial_regiao_venda, id_especie_cobranca) values
    (804, 901), (804, 904);

insert into karvo_fin.indice (codigo_indice, descricao, cifra) values (1801, 'REAL', 'R$'), (1802, 'DÓLAR AMERICANO', 'US$');
update karvo.config_karvo set codigo_moeda_estrangeira1 = 1802;

insert into karvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) values
    (1101, 11, 'À VISTA'), (1102, 12, '28 DIAS'), (1103, 13, '28/35/42 DIAS'), (1104, 14, '7 DIAS'),
    (1105, 15, 'A COMBINAR');

insert into karvo_ven.parcela_condicao (sequencial_condicao_pagamento, numero_parcela, dias, percentual) values
    (1101, 1, 0, 100), (1102, 1, 28, 100), (1103, 1, 28, 33.3333), (1103, 2, 35, 33.3333), (1103, 3, 42, 33.3334),
    (1104, 1, 7, 100);

insert into karvo_fin.especie_cobranca_condicao (id_especie_cobranca, sequencial_condicao_pagamento) values
    (902, 1101), (902, 1104), (903, 1101);

insert into karvo_fin.condicao_situacao (sequencial_condicao_pagamento, sequencial_situacao_cliente, codigo_empresa)
select c.sequencial_condicao_pagamento, s.sequencial_situacao_cliente, null
  from karvo_ven.condicao_pagamento c, karvo_fin.situacao_cliente s
 where s.sequencial_situacao_cliente in (1701, 1702) or c.sequencial_condicao_pagamento = 1101;

insert into karvo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) values
    (1601, 61, 'CARNES BOVINAS IN NATURA'), (1602, 62, 'MIÚDOS BOVINOS'), (1603, 63, 'INDUSTRIALIZADOS');

insert into karvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo_modelo, descricao) values
    (151, '55', 'NOTA FISCAL ELETRÔNICA'), (152, '65', 'NOTA FISCAL DE CONSUMIDOR ELETRÔNICA');

update karvo_ven.categoria_pedido set id_modelo_documento_efd = 151;
update karvo_ven.categoria_pedido set venda_exportacao_indireta = 1 where sequencial_categoria_pedido = 402;
update karvo_ven.categoria_pedido set gera_consistencia_entrada = 1 where sequencial_categoria_pedido = 404;
update karvo_ven.categoria_pedido set permissao_empresa = 1 where sequencial_categoria_pedido = 406;
insert into karvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, necessita_aprovacao,
                                        bloqueio_por_limite, sub_operacao, retorno_benef_terceiro,
                                        id_modelo_documento_efd) values
    (407, 'RETORNO DE INDUSTRIALIZAÇÃO', 1, 0, 0, '5902', 1, 151);
select setval('karvo_ven.sq_categoria_pedido', 407);

-- Every group has its rate for every category and destination, except processed goods sold for future
-- delivery to Mato Grosso.
insert into karvo_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, destino, sequencial_categoria_pedido,
                                       aliquota)
select row_number() over (order by g.sequencial_grupo_icms, e.codigo_regiao_uf, c.sequencial_categoria_pedido),
       g.sequencial_grupo_icms, e.codigo_regiao_uf, c.sequencial_categoria_pedido,
       case when e.uf = 'GO' then 17 when e.uf = 'EX' then 0 else 12 end
  from karvo_ven.grupo_icms g, karvo_mat.estado e, karvo_ven.categoria_pedido c
 where not (g.sequencial_grupo_icms = 1603 and e.uf = 'MT' and c.sequencial_categoria_pedido = 404);

insert into karvo_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_grupo_icms, tipo_unidade,
                               unidade_peso, unidade_medida, peso_liquido, peso_bruto, quantidade_embalagem,
                               permite_peso_padrao, romaneio_composicao, peso_minimo_expedicao, codigo_material) values
    (5001, 7001, 'PICANHA BOVINA RESFRIADA', 1601, 'P', 'KG', 'KG', 1.2000, 1.2500, 1, 0, 0, 0.900, 91001),
    (5002, 7002, 'ALCATRA COMPLETA RESFRIADA', 1601, 'P', 'KG', 'KG', 4.5000, 4.6000, 1, 0, 0, 3.500, 91002),
    (5003, 7003, 'CONTRAFILÉ BOVINO RESFRIADO', 1601, 'P', 'KG', 'KG', 3.8000, 3.9000, 1, 0, 0, 3.000, 91003),
    (5004, 7004, 'COSTELA BOVINA EM TIRAS CONGELADA', 1601, 'P', 'KG', 'KG', 2.0000, 2.1000, 1, 1, 0, 0, 91004),
    (5005, 7005, 'FÍGADO BOVINO CONGELADO', 1602, 'P', 'KG', 'KG', 1.0000, 1.0500, 1, 1, 0, 0, 91005),
    (5006, 7006, 'HAMBÚRGUER BOVINO CX 36 UN', 1603, 'U', 'KG', 'CX', 4.3200, 4.6000, 36, 0, 0, 0, 91006),
    (5007, 7007, 'TRASEIRO BOVINO COM OSSO', 1601, 'U', 'KG', 'KG', 62.5000, 63.0000, 1, 0, 0, 50.000, 91007),
    (5008, 7008, 'LINGUIÇA TOSCANA CX 5 KG', 1603, 'U', 'KG', 'CX', 5.0000, 5.3000, 1, 0, 1, 0, 91008);

insert into karvo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao, tipo_preco,
                                    tipo_qtde_negociada, variacao_unidade_vendida, codigo_indice) values
    (1201, 21, null, 'TABELA GOIÁS', 'UN', null, 0, 1801),
    (1202, 22, null, 'TABELA DISTRITO FEDERAL', 'CA', null, 0, 1801),
    (1203, 23, null, 'TABELA ATACADO', 'CO', null, 0, 1801),
    (1204, 24, null, 'TABELA MIX CHURRASCO', 'UN', 'P', 1, 1801),
    (1205, 21, 2, 'TABELA GOIÁS - RIO VERDE', 'UN', null, 0, 1801),
    (1206, 25, null, 'TABELA EXPORTAÇÃO', 'UN', 'I', 1, 1802),
    (1207, 26, null, 'TABELA PROMOCIONAL DE NATAL', 'UN', null, 0, 1801);

insert into karvo_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao, usuario) values
    (1, 1201, date '2026-01-05', 'A', 'ANA'), (2, 1207, date '2026-11-20', 'A', 'ANA'),
    (3, 1207, date '2026-12-26', 'B', 'ANA');

insert into karvo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
select t.sequencial_tabela_preco, r.codigo_representante
  from karvo_ven.tabela_preco t, karvo_fin.representante r
 where t.sequencial_tabela_preco in (1201, 1202, 1204, 1205, 1207) or r.codigo_representante = 40004
    or (t.sequencial_tabela_preco = 1203 and r.codigo_representante = 40001);

insert into karvo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco) values (30004, 1203), (30003, 1206);

insert into karvo_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento) values
    (1202, 1102), (1202, 1103);

insert into karvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento, preco,
                                  preco_minimo, fator)
select t.sequencial_tabela_preco, p.sequencial_produto,
       case when t.tipo_preco = 'CO' then 1102 end,
       round(b.preco * case t.sequencial_tabela_preco when 1202 then 1.05 when 1203 then 0.94 when 1205 then 0.98
                            when 1206 then 0.19 else 1 end, 2),
       round(b.minimo * case t.sequencial_tabela_preco when 1202 then 1.05 when 1203 then 0.94 when 1205 then 0.98
                             when 1206 then 0.19 else 1 end, 2),
       case when t.sequencial_tabela_preco = 1204 and p.tipo_unidade = 'P' then 10 else 1 end
  from karvo_ven.tabela_preco t
  join karvo_ven.produto p on true
  join (values (5001, 69.90, 62.00), (5002, 42.50, 38.00), (5003, 45.90, 41.00), (5004, 24.90, 21.00),
               (5005, 12.90, 10.50), (5006, 98.00, 88.00), (5007, 21.50, 19.80), (5008, 89.50, 80.00))
       as b (sequencial_produto, preco, minimo) on b.sequencial_produto = p.sequencial_produto;

insert into karvo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) values
    (1301, 31, 'EQUIPE VAREJO GOIÂNIA'), (1302, 32, 'EQUIPE ATACADO'), (1303, 33, 'EQUIPE INTERIOR');

insert into karvo_ven.equipe_venda_usuario (id_equipe_venda, username, visualiza_pedido_equipe) values
    (1301, 'ANA', 1), (1302, 'ANA', 1), (1303, 'ANA', 1), (1303, 'BRUNO', 0),
    (1301, 'CARLA', 1), (1302, 'CARLA', 1), (1303, 'CARLA', 1);

insert into karvo_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) values
    (1301, 40001), (1301, 40003), (1302, 40001), (1302, 40004), (1303, 40002), (1303, 40003);

insert into karvo_ven.secao_comercial (id_secao_comercial, descricao) values
    (1401, 'AÇOUGUE'), (1402, 'FRIOS E LATICÍNIOS'), (1403, 'RESTAURANTE');
insert into karvo_ven.secao_comercial_cliente (codigo_cliente, id_secao_comercial) values
    (30001, 1401), (30001, 1402), (30006, 1401);

insert into karvo_ven.porto (sequencial_porto, descricao, uf) values
    (1501, 'PORTO DE SANTOS', 'SP'), (1502, 'PORTO DE PARANAGUÁ', 'PR'), (1503, 'PORTO SECO DE ANÁPOLIS', 'GO');

insert into karvo_ven.modalidade_frete (codigo_modalidade_frete, descricao) values
    (0, 'POR CONTA DO REMETENTE (CIF)'), (1, 'POR CONTA DO DESTINATÁRIO (FOB)'), (2, 'POR CONTA DE TERCEIROS'),
    (3, 'TRANSPORTE PRÓPRIO DO REMETENTE'), (4, 'TRANSPORTE PRÓPRIO DO DESTINATÁRIO'),
    (9, 'SEM OCORRÊNCIA DE TRANSPORTE');

insert into karvo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante)
select c.sequencial_categoria_pedido, r.codigo_representante
  from karvo_ven.categoria_pedido c, karvo_fin.representante r
 where c.sequencial_categoria_pedido <> 405;
insert into karvo_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente)
select c.sequencial_categoria_pedido, l.codigo_cliente
  from karvo_ven.categoria_pedido c, karvo_fin.cliente l
 where c.sequencial_categoria_pedido in (401, 404, 406) or (c.sequencial_categoria_pedido = 407 and l.codigo_cliente = 30003);
insert into karvo_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) values (406, 1);

insert into karvo_ven.condicao_desconto (codigo_empresa, codigo_cliente, codigo_representante, id_especie_cobranca,
                                         sequencial_condicao_pagamento, id_secao_comercial, desconto_financeiro,
                                         desconto_financeiro_acrescido, desconto_instrucao, desconto_instrucao_acrescido,
                                         incluir_rede) values
    (1, 30001, null, null, null, null, 2.0, 0.5, 0, 0, 1),
    (1, 30001, 40001, 901, 1102, null, 3.0, 1.0, 0, 0, 0),
    (null, 30003, null, null, null, null, 0, 0, 1.5, 0.25, 0);

update karvo_ven.parametros
   set utiliza_frete_pedido = 1, dias_maximo_entrega = 10, tipo_dias_maximo_entrega = 'C', filtro_digitacao_pedido = 'R',
       filtro_categoria_pedido = 0, validar_duplicidade_pedido = 1, emitir_alerta_pedido_pendente = 1,
       emitir_alert_pedido_dt_futura = 1, cancelar_aut_pedidos = 1, dias_cancelamento_pedido = 15, frete_padrao = 0,
       tipo_nome_cliente = 'F', ped_exibir_obs_corpo = 1, id_especie_cobranca_padrao = 901, consulta_sintegra = 1
 where codigo_empresa = 1;
update karvo_ven.parametros
   set utiliza_ordem_carregamento = 1, dias_maximo_entrega = 5, tipo_dias_maximo_entrega = 'U',
       filtro_digitacao_pedido = 'E', filtro_categoria_pedido = 2, tabela_preco_descentralizada = 1, frete_padrao = 1,
       tipo_nome_cliente = 'R', validar_tipo_frete_romaneio = 1, corte_automatico_pedido = 1
 where codigo_empresa = 2;
update karvo_ven.parametros set filtro_digitacao_pedido = 'R', frete_padrao = 9 where codigo_empresa = 3;

insert into karvo_ven.parametros_excecao_agente_can (codigo_representante, codigo_empresa, dias_cancelamento) values
    (40002, 1, 30);

insert into karvo_pcp.parametros (codigo_empresa, utiliza_producao_encomenda, expedicao_manual_simplificada) values
    (1, 1, 0), (2, 0, 1);

insert into karvo.usuario_empresa (username, codigo_empresa) values ('BRUNO', 1), ('CARLA', 1), ('CARLA', 2);

insert into karvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo,
                                                  tipo_motivo, usuario) values
    (1, 30002, date '2026-10-02', 'B', 'TÍTULO EM ATRASO', 1, 'ANA'),
    (2, 30002, date '2026-10-09', 'L', 'TÍTULO QUITADO', 1, 'ANA'),
    (3, 30004, date '2026-12-01', 'B', 'INADIMPLÊNCIA', 1, 'ANA');
select setval('karvo_fin.sq_historico_bloqueio_cliente', 3);

insert into karvo_fin.feriado (data, codigo_empresa, descricao) values
    (date '2026-12-25', null, 'NATAL'), (date '2027-01-01', null, 'CONFRATERNIZAÇÃO UNIVERSAL'),
    (date '2027-02-08', null, 'CARNAVAL'), (date '2027-02-09', null, 'CARNAVAL'),
    (date '2027-03-26', null, 'PAIXÃO DE CRISTO'), (date '2027-04-21', null, 'TIRADENTES'),
    (date '2027-05-01', null, 'DIA DO TRABALHO'), (date '2027-05-10', 1, 'ANIVERSÁRIO DE MINEIROS'),
    (date '2027-05-27', null, 'CORPUS CHRISTI'), (date '2027-09-07', null, 'INDEPENDÊNCIA'),
    (date '2027-10-12', null, 'NOSSA SENHORA APARECIDA'), (date '2027-11-02', null, 'FINADOS'),
    (date '2027-11-15', null, 'PROCLAMAÇÃO DA REPÚBLICA'), (date '2027-11-20', null, 'CONSCIÊNCIA NEGRA'),
    (date '2027-12-25', null, 'NATAL');

insert into karvo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, tipo_almoxarifado,
                                    id_entidade_relacionada) values
    (1951, 1, 'CÂMARA FRIA 01', 'P', null), (1952, 1, 'CÂMARA DE TERCEIROS - PLANALTO', 'T', 10003),
    (1953, 2, 'CÂMARA FRIA RIO VERDE', 'P', null);

insert into karvo_ven.composicao (sequencial_produto, sequencial_produto_item, codigo_almoxarifado) values
    (5007, 5001, 1951), (5007, 5002, 1951), (5007, 5003, 1951);
