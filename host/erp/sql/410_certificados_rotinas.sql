-- Database routines the certificate layouts call.

-- The equipment a vehicle of the fleet carries, as printed after "Rodoviario".
create or replace function karvo_fro.descricao_equipamento(p_codigo_veiculo numeric) returns varchar
    language sql stable
as $$
    select descricao_equipamento from karvo_fro.veiculo where codigo_veiculo = p_codigo_veiculo
$$;

-- The date a firm is invoicing for: the one set in its sales parameters, else the day of its latest
-- invoice still valid; null for a firm that has invoiced nothing.
create or replace function karvo_ven.pkg_nota_saida__data_faturamento(p_codigo_empresa numeric) returns timestamp
    language sql stable
as $$
    select coalesce((select data_faturamento::timestamp from karvo_ven.parametros where codigo_empresa = p_codigo_empresa),
                    (select date_trunc('day', max(data_emissao)) from karvo_mat.nota_saida
                      where codigo_empresa = p_codigo_empresa and situacao in ('G', 'I')))
$$;
