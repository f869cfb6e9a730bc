// Customer 30921 (entity 2921, no credit block, the address of the demo's first customer, which the header's
// checks ask for) and the card checkout's API 91 with its token and link resources and the card species 9921
// that uses it; "%1" is the checkout's address. The closing tests add their orders of this customer.
#pragma once

namespace karvo::test {

inline constexpr char kClienteDoFechamentoComCheckout[] = R"(
insert into karvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_pessoa, cpf_cnpj, cidade, uf, cep)
values (10921, 2921, 'CLIENTE DO FECHAMENTO LTDA', 'FECHAMENTO', 'J', '95.000.000/0001-55', 'GOIÂNIA', 'GO', '74043-011');
insert into karvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, uf, sequencial_regiao_venda,
                               limite_credito, bloqueio_limite)
values (30921, 10921, 'CLIENTE DO FECHAMENTO LTDA', 'FECHAMENTO', '95.000.000/0001-55', 'GO', 801, 0, 0);
insert into karvo_fin.cliente_representante (codigo_cliente, codigo_representante) values (30921, 40001);
update karvo_ven.entidade e set (endereco, numero, bairro, cidade, uf, cep, inscricao_estadual) =
       (select endereco, numero, bairro, cidade, uf, cep, inscricao_estadual from karvo_ven.entidade where id_entidade = 10001)
 where e.id_entidade = 10921;
update karvo_fin.cliente c set (endereco, numero, bairro, cep, sequencial_situacao_cliente) =
       (select endereco, numero, bairro, cep, sequencial_situacao_cliente from karvo_fin.cliente where codigo_cliente = 30001)
 where c.codigo_cliente = 30921;
insert into karvo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
values (91, 'CHECKOUT', '%1/', 'cliente-9', 'segredo-do-cliente-9');
insert into karvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
values (911, 91, 'token', 'api/public/v2/token'), (912, 91, 'CriarLinkPagamento', 'api/public/v1/products');
insert into karvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api, id_integracao_api,
                                        percentual_pre_autorizacao)
values (9921, 'CARTÃO PELO LINK', 'CT', 1, 91, 0);
insert into karvo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) values (40001, 9921, 0);
)";

} // namespace karvo::test
