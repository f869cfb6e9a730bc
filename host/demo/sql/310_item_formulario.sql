-- The plant's product lines, materials, stock, campaigns and export purchases that the order item screen works
-- with. Rows other screens may also bring are inserted only when missing.

insert into karvo_ven.linha (sequencial_linha, descricao) values
    (2101, 'BOVINOS RESFRIADOS'), (2102, 'BOVINOS CONGELADOS'), (2103, 'INDUSTRIALIZADOS')
on conflict do nothing;

update karvo_ven.produto
   set sequencial_linha = case when sequencial_produto in (5001, 5002, 5003, 5007) then 2101
                               when sequencial_produto in (5004, 5005) then 2102 else 2103 end,
       forma_expedicao_padrao = case when sequencial_produto in (5006, 5008) then 'B' else 'L' end,
       permite_producao_encomenda = case when sequencial_produto = 5002 then 1 else 0 end,
       permite_carregar_producao_dia = case when sequencial_produto in (5001, 5006) then 1 else 0 end,
       tipo_classificacao = case when sequencial_produto = 5007 then 'CCO' end,
       forma_movimentacao = case when sequencial_produto = 5008 then 'L' else 'C' end,
       principal = 1,
       tempo_incubacao = case when sequencial_produto = 5006 then 24 end
 where sequencial_produto between 5001 and 5008;

-- Agent 40003 sells only the chilled line; 40002 no processed goods; the discount is open on processed goods.
insert into karvo_ven.linha_representante (sequencial_linha, codigo_representante, desconto) values
    (2101, 40001, 0), (2102, 40001, 0), (2103, 40001, 5),
    (2101, 40002, 0), (2102, 40002, 0),
    (2101, 40003, 0),
    (2101, 40004, 0), (2102, 40004, 0), (2103, 40004, 0)
on conflict do nothing;

insert into karvo_mat.material (codigo_material, descricao, tipo_material)
select p.codigo_material, p.descricao, 'P' from karvo_ven.produto p where p.codigo_material is not null
on conflict do nothing;
insert into karvo_mat.material (codigo_material, descricao, tipo_material) values (91099, 'FRETE SOBRE VENDAS', 'S')
on conflict do nothing;

-- The ribs' material was blocked and stays so; the liver's was blocked and released again.
insert into karvo_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, data, tipo,
                                                   motivo) values
    (2151, 91004, current_date - 3, 'B', 'LAUDO MICROBIOLÓGICO PENDENTE'),
    (2152, 91005, current_date - 9, 'B', 'INVENTÁRIO'),
    (2153, 91005, current_date - 2, 'L', 'INVENTÁRIO CONCLUÍDO')
on conflict do nothing;

insert into karvo_mat.unidade_medida (codigo_unidade_medida, descricao) values
    ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA'), ('UN', 'UNIDADE'), ('PC', 'PEÇA')
on conflict do nothing;

insert into karvo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) values
    (91006, 'UN', 36), (91006, 'PC', 36), (91001, 'PC', 1.2)
on conflict do nothing;

insert into karvo_mat.camara (id_camara, codigo_camara, descricao, nao_disponivel_venda) values
    (2201, 1, 'CÂMARA 01 - RESFRIADOS', 0), (2202, 2, 'CÂMARA 02 - CONGELADOS', 0),
    (2203, 3, 'CÂMARA DE SEPARAÇÃO', 0), (2204, 4, 'CÂMARA DE QUARENTENA', 1)
on conflict do nothing;

insert into karvo_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara, descricao) values
    (2301, 1951, 2201, 'RUA A - POSIÇÃO 01'), (2302, 1951, 2202, 'RUA B - POSIÇÃO 01'),
    (2303, 1951, 2203, 'DOCA DE SEPARAÇÃO'), (2304, 1951, 2204, 'QUARENTENA 01'),
    (2305, 1951, 2201, 'RUA A - POSIÇÃO 02')
on conflict do nothing;

update karvo_ven.parametros
   set almoxarifado_padrao = 1951, id_camara_separacao = 2203, habilita_criterio_faturamento = 1
 where codigo_empresa = 1;

-- Hamburger boxes: two full pallets of six, one in quarantine, one just produced (still incubating), one in
-- the separation chamber; picanha boxes weighed one by one.
insert into karvo_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado) values
    (2401, 'C', 2301), (2402, 'C', 2305), (2403, 'C', 2304), (2404, 'I', 2301), (2405, 'C', 2302),
    (2406, 'C', 2303), (2407, 'F', 2301)
on conflict do nothing;

insert into karvo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, numero_caixa, quantidade, peso_liquido,
                                    data_producao, data_validade, id_pallet, id_endereco_almoxarifado, expedido,
                                    cancelado, codigo_sif)
select 241000 + n, 5006, 880000 + n, 1, 4.320,
       case when n between 19 and 21 then localtimestamp(0) else current_date - 10 + (n % 6) end,
       current_date + 170 + (n % 6),
       case when n <= 6 then 2401 when n <= 12 then 2402 when n <= 16 then 2403 when n <= 18 then 2406
            when n <= 21 then 2404 else 2407 end,
       2301, 0, 0, '4271'
  from generate_series(1, 23) as n
on conflict do nothing;

insert into karvo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, numero_caixa, quantidade, peso_liquido,
                                    data_producao, data_validade, id_pallet, id_endereco_almoxarifado, expedido,
                                    cancelado, codigo_sif)
select 242000 + n, 5001, 890000 + n, 1, 1.100 + n * 0.050, current_date - 5, current_date + 25, 2405, 2302,
       case when n = 10 then 1 else 0 end, 0, '4271'
  from generate_series(1, 10) as n
on conflict do nothing;

-- A FIFO campaign of the head office on hamburgers for agent 40001 under table 21, and one of the Rio Verde
-- branch on the same product.
insert into karvo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial,
                                     data_vigencia_final) values
    (2501, 1, 'QUEIMA DE ESTOQUE HAMBÚRGUER', current_date - 10, current_date + 20),
    (2502, 2, 'CAMPANHA RIO VERDE HAMBÚRGUER', current_date - 10, current_date + 20),
    (2503, 1, 'CAMPANHA DE OUTUBRO', current_date - 90, current_date - 60)
on conflict do nothing;
insert into karvo_ven.campanha_fifo_representante (id_campanha_fifo, codigo_representante) values
    (2501, 40001), (2502, 40001), (2503, 40001)
on conflict do nothing;
insert into karvo_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) values
    (2501, 1201), (2502, 1205), (2503, 1201)
on conflict do nothing;
insert into karvo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco, quantidade) values
    (2501, 5006, 85.0000, 100), (2502, 5006, 84.0000, 50), (2503, 5006, 80.0000, 40)
on conflict do nothing;

insert into karvo_ven.cota_produto (id_cota_produto, codigo_empresa, sequencial_produto, sequencial_regiao_venda,
                                    sequencial_setor_venda, data_inicial, data_final, quantidade) values
    (2551, 1, 5001, null, null, current_date - 30, current_date + 30, 500),
    (2552, 1, 5006, 801, null, current_date - 30, current_date + 30, 120)
on conflict do nothing;

insert into karvo_pec.destino_abate (id_destino_abate, descricao, sigla, ativo) values
    (2601, 'MERCADO INTERNO', 'MI', 1), (2602, 'UNIÃO EUROPEIA', 'UE', 1), (2603, 'CHINA', 'CN', 0)
on conflict do nothing;

insert into karvo_ven.ordem_venda (id_ordem_venda, descricao) values
    (2701, 'CONTRATO HAMBÚRGUER 2027'), (2702, 'CONTRATO CORTES NOBRES')
on conflict do nothing;
insert into karvo_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade) values
    (2711, 2701, 5006, 1000), (2712, 2702, 5001, 2000), (2713, 2702, 5003, 2000)
on conflict do nothing;

-- Commission by product line for agent 40002's commission type.
insert into karvo_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) values
    (2751, 'COMISSÃO POR LINHA', 'O'), (2752, 'COMISSÃO SIMPLES', 'S')
on conflict do nothing;
insert into karvo_fin.tipo_comissao_linha (id_tipo_comissao, sequencial_linha, comissao) values
    (2751, 2101, 4.0), (2751, 2102, 3.5)
on conflict do nothing;
update karvo_fin.representante set id_tipo_comissao = 2751 where codigo_representante = 40002;
update karvo_fin.representante set id_tipo_comissao = 2752 where codigo_representante = 40001;

-- Purchases for export: picanha bought under 1501, partly exported already, and a note fully taken.
insert into karvo_mat.fornecedor (codigo_fornecedor, razao_social) values
    (2801, 'FRIGORÍFICO PARCEIRO LTDA'), (2802, 'CARNES DO CERRADO S.A.')
on conflict do nothing;
insert into karvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, numero_nota, serie, codigo_entidade,
                                    data_entrada, codigo_fornecedor, especie) values
    (2901, 1, 5501, '1', null, current_date - 12, 2801, 'NF-e'),
    (2902, 1, 5502, '1', null, current_date - 11, 2802, 'NF-e'),
    (2903, 1, 5503, '2', null, current_date - 10, 2802, 'NF-e')
on conflict do nothing;
insert into karvo_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
                                    unidade_medida, codigo_natureza_operacao) values
    (2911, 2901, 91001, 500, 'KG', 1501), (2912, 2902, 91001, 80, 'KG', 2501), (2913, 2903, 91001, 300, 'KG', 1102)
on conflict do nothing;

-- Table 21 keeps its prices; the Christmas promotion lets the clerk change them.
insert into karvo_ven.tipo_tabela (id_tipo_tabela, descricao, permitir_alterar_preco) values
    (2851, 'PREÇO FIXO', 0), (2852, 'PREÇO NEGOCIÁVEL', 1)
on conflict do nothing;
update karvo_ven.tabela_preco set id_tipo_tabela = 2851 where sequencial_tabela_preco in (1201, 1205);
update karvo_ven.tabela_preco set id_tipo_tabela = 2852 where sequencial_tabela_preco = 1207;
