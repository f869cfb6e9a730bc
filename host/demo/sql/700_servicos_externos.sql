-- The outside services of the demo plant. Addresses and credentials are left empty here: the development
-- host starts its stand-ins of the services and writes them in at every start.

-- Registry queries go through the fiscal-document manager with its headers and credentials ('M').
insert into karvo_nfe.parametros (codigo_empresa, edoc_grupo, mensageiro)
select codigo_empresa, 'KARVO', 'M' from karvo_fis.empresa
on conflict (codigo_empresa) do nothing;

-- The card checkout API and its resources.
insert into karvo_mat.integracao_api (id_integracao_api, nome, url) values (71, 'CHECKOUT CARTÃO DE CRÉDITO', null);
insert into karvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) values
    (7101, 71, 'Token',                                 'api/public/v2/token'),
    (7102, 71, 'CriarLinkPagamento',                    'api/public/v1/products'),
    (7103, 71, 'AtualizarLinkPagamento',                'api/public/v1/products'),
    (7104, 71, 'ExcluirLinkPagamento',                  'api/public/v1/products'),
    (7105, 71, 'ConsultarLinkPagamento',                'api/public/v1/products'),
    (7106, 71, 'ConsultarPagamentoIDLink',              'api/public/v1/products'),
    (7107, 71, 'ConsultarPagamentoCheckoutOrderNumber', 'api/public/v2/orders'),
    (7108, 71, 'CapturarTransacao',                     'api/public/v2/orders'),
    (7109, 71, 'CancelarTransacao',                     'api/public/v2/orders');

-- Card species pay through the checkout; the plant pre-authorises 10 % above the order's value.
insert into karvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo)
select 970, 'CARTÃO DE CRÉDITO (LINK DE PAGAMENTO)', 'CT'
 where not exists (select 1 from karvo_fin.especie_cobranca where tipo = 'CT');
update karvo_fin.especie_cobranca
   set tipo_integracao_api = 1, id_integracao_api = 71, percentual_pre_autorizacao = 10
 where tipo = 'CT';

-- Cities the postal-code lookup has already met.
insert into karvo_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
select v.id, v.id, v.descricao, v.uf, v.ibge
  from (values (4901, 'GOIÂNIA', 'GO', 5208707), (4902, 'ANÁPOLIS', 'GO', 5201108), (4903, 'RIO VERDE', 'GO', 5218805),
               (4904, 'BRASÍLIA', 'DF', 5300108), (4905, 'CUIABÁ', 'MT', 5103403)) v (id, descricao, uf, ibge)
 where not exists (select 1 from karvo_fin.cidade c where c.uf = v.uf and c.descricao = v.descricao);
