-- A shipment ready for its transit guide and sanitary certificate: loading list 80001 of the Mineiros plant
-- with two orders of two customers, their invoices (one of them cancelled), the product lines and the
-- slaughter lots shipped for them.

update karvo_fin.cliente c
   set endereco = e.endereco, numero = e.numero, cidade = e.cidade, uf = e.uf
  from karvo_ven.entidade e
 where e.id_entidade = c.id_entidade;

update karvo_fis.empresa set estabelecimento_origem = null where codigo_empresa in (1, 2, 3);
update karvo_ven.parametros set imprime_dados_certificado = 0, soma_frete_nota = 0 where codigo_empresa in (1, 2, 3);

insert into karvo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, descricao_certificado,
                               especie_volume, embalagem, quantidade_embalagem, sif, comestivel) values
    (70001, 1101, 'TRASEIRO BOVINO RESFRIADO', 'TRASEIRO BOVINO COM OSSO RESFRIADO', 'PECA', 'FILME PLASTICO', 1, 4271, 1),
    (70002, 1102, 'DIANTEIRO BOVINO RESFRIADO', null, 'PECA', 'FILME PLASTICO', 1, 4271, 1),
    (70003, 1201, 'CONTRA FILE BOVINO RESFRIADO', 'CONTRA FILE BOVINO RESFRIADO EMBALADO A VACUO', 'CAIXA',
     'CAIXA PAPELAO 20 KG', 10, 4271, 1),
    (70004, 1301, 'CARNE BOVINA DESOSSADA CONGELADA', 'CARNE BOVINA DESOSSADA', 'CAIXA', 'CAIXA PAPELAO 25 KG', 12,
     4271, 1),
    (70005, 1901, 'SEBO BOVINO INDUSTRIAL', null, 'BOMBONA', 'BOMBONA 50 KG', 1, 4271, 0);

-- Boneless beef is certified as its two cuts, half of the weight each.
insert into karvo_ven.composicao_certificado (id_composicao_certificado, sequencial_produto, descricao, quantidade,
                                              percentual) values
    (140001, 70004, 'ACEM BOVINO DESOSSADO CONGELADO', 0, 50),
    (140002, 70004, 'PALETA BOVINA DESOSSADA CONGELADA', 0, 50);

insert into karvo_fro.veiculo (codigo_veiculo, placa, descricao_equipamento) values
    (150001, 'QTR4B21', 'CAMINHAO BAU FRIGORIFICO 14 PALLETS');

insert into karvo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, placa_veiculo, placa_carreta,
                                data_saida, numero_lacre) values
    (80001, 1, 150001, 'QTR4B21', 'RSX7C40', timestamp '2026-12-28 17:40:00', '0048213');

insert into karvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
                              observacao_certificado) values
    (100001, 1, 30001, 80001, 'PRODUTO MANTIDO SOB REFRIGERACAO ENTRE 0 E 4 GRAUS. ABATE SOB INSPECAO FEDERAL.'),
    (100002, 1, 30002, 80001, 'ENTREGA NO CENTRO DE DISTRIBUICAO, DOCA 3.');

insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) values
    (110001, 100001, 70001, 24),
    (110002, 100001, 70003, 40),
    (110003, 100001, 70004, 30),
    (110004, 100002, 70002, 18),
    (110005, 100002, 70003, 20),
    (110006, 100002, 70005, 6);

insert into karvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_pedido, sequencial_romaneio, situacao, data_emissao, marca) values
    (90001, 45001, 1, 30001, 100001, 80001, 'G', timestamp '2026-12-28 16:05:00', 'FRIGOCAIAPO'),
    (90002, 45002, 1, 30002, 100002, 80001, 'I', timestamp '2026-12-28 16:20:00', 'FRIGOCAIAPO'),
    (90003, 45003, 1, 30002, 100002, 80001, 'C', timestamp '2026-12-28 15:50:00', 'FRIGOCAIAPO');

insert into karvo_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto, quantidade,
                                          peso, volumes) values
    (91001, 90001, 70001, 24, 2412.600, 24),
    (91002, 90001, 70003, 40, 812.350, 40),
    (91003, 90001, 70004, 30, 748.200, 30),
    (91004, 90002, 70002, 18, 1534.900, 18),
    (91005, 90002, 70003, 20, 401.050, 20),
    (91006, 90002, 70005, 6, 296.000, 6),
    -- cancelled invoice: never printed
    (91007, 90003, 70002, 99, 9999.000, 99);

insert into karvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) values
    (120001, 110001), (120002, 110002), (120003, 110003), (120004, 110004), (120005, 110005), (120006, 110006),
    (120007, 110002);

-- Lot 130008 came from another plant's inspection number: the documents leave it alone.
insert into karvo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, codigo_sif, data_producao, data_validade,
                                    tipo_documento, numero_documento) values
    (130001, 120001, '4271', date '2026-12-20', date '2027-01-19', null, null),
    (130002, 120002, '4271', date '2026-12-21', date '2027-02-19', null, null),
    (130003, 120003, '4271', date '2026-12-15', date '2027-12-15', null, null),
    (130004, 120004, '4271', date '2026-12-20', date '2027-01-19', null, null),
    (130005, 120005, '4271', date '2026-12-21', date '2027-02-19', null, null),
    (130006, 120006, '4271', date '2026-12-22', date '2027-06-22', null, null),
    (130007, 120007, '4271', date '2026-12-22', date '2027-02-20', null, null),
    (130008, 120002, '4388', date '2026-12-19', date '2027-02-17', 'C', 77);
