-- The fiscal freight modalities the order detail offers.
insert into karvo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) values
    (0, 'CONTRATAÇÃO DO FRETE POR CONTA DO REMETENTE (CIF)'),
    (1, 'CONTRATAÇÃO DO FRETE POR CONTA DO DESTINATÁRIO (FOB)'),
    (2, 'CONTRATAÇÃO DO FRETE POR CONTA DE TERCEIROS'),
    (3, 'TRANSPORTE PRÓPRIO POR CONTA DO REMETENTE'),
    (4, 'TRANSPORTE PRÓPRIO POR CONTA DO DESTINATÁRIO'),
    (9, 'SEM OCORRÊNCIA DE TRANSPORTE')
on conflict do nothing;

insert into karvo_ven.motivo_devolucao_venda (id_motivo_devolucao_venda, codigo, descricao) values
    (1, 10, 'CLIENTE AUSENTE'), (2, 20, 'ESTABELECIMENTO FECHADO'), (3, 30, 'AVARIA NA CARGA')
on conflict do nothing;

-- Each commercial section of a customer carries the price table its orders use.
update karvo_ven.secao_comercial_cliente set sequencial_tabela_preco = 1201 where codigo_cliente in (30001, 30006);
