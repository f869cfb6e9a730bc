-- The taxpayer-registry query and the postal-code lookup: the fiscal-document settings of each company, the
-- registry answers kept for a day, cities and postal codes, and what the query reads of a customer. Tables
-- that other areas of the ERP also use are created only when missing, and the columns needed here are added.

-- Fiscal-document settings. MENSAGEIRO 'N' queries through the certificate kit's component; any other value
-- through the fiscal-document manager server, 'M' with its headers, credentials and time-out.
create table if not exists karvo_nfe.parametros (
    codigo_empresa numeric(4) not null,
    constraint pk_nfe_parametros primary key (codigo_empresa),
    constraint fk_nfe_parametros_empresa foreign key (codigo_empresa) references karvo_fis.empresa (codigo_empresa)
);
alter table karvo_nfe.parametros
    add column if not exists edoc_host           varchar(200),
    add column if not exists edoc_porta          varchar(10),
    add column if not exists edoc_grupo          varchar(60),
    add column if not exists edoc_usuario        varchar(100),
    add column if not exists edoc_senha          varchar(200),
    add column if not exists mensageiro          varchar(1),
    add column if not exists caminho_certificado varchar(500),
    add column if not exists senha_certificado   varchar(200);

-- Registry answers, one per document and state; DATA is the time the answer was stored.
create table if not exists karvo.cache_cadastro (
    cnpj varchar(20)   not null,
    uf   varchar(2)    not null,
    xml  varchar(4000) not null,
    data timestamp(0)  not null default localtimestamp(0),
    constraint pk_cache_cadastro primary key (cnpj, uf)
);
create index if not exists ix_cache_cadastro_data on karvo.cache_cadastro (data);

alter table karvo_fin.cliente
    add column if not exists cgc                varchar(18),
    add column if not exists inscricao_estadual varchar(20);

alter table karvo_fin.cidade
    add column if not exists codigo                numeric(10),
    add column if not exists descricao             varchar(100),
    add column if not exists uf                    varchar(2),
    add column if not exists codigo_municipio_ibge numeric(7);
-- The order screens name a city NOME and its IBGE code CODIGO_IBGE, the registry and the postal-code lookup
-- DESCRICAO and CODIGO_MUNICIPIO_IBGE: both pairs are kept equal whichever one a statement writes.
create or replace function karvo_fin.cidade_nomes() returns trigger
    language plpgsql
as $$
begin
    if tg_op = 'UPDATE' then
        -- The column the statement changed wins, also when it clears it.
        if new.nome is distinct from old.nome then
            new.descricao := new.nome;
        elsif new.descricao is distinct from old.descricao then
            new.nome := new.descricao;
        end if;
        if new.codigo_ibge is distinct from old.codigo_ibge then
            new.codigo_municipio_ibge := new.codigo_ibge;
        elsif new.codigo_municipio_ibge is distinct from old.codigo_municipio_ibge then
            new.codigo_ibge := new.codigo_municipio_ibge;
        end if;
    else
        new.nome := coalesce(new.nome, new.descricao);
        new.descricao := coalesce(new.nome, new.descricao);
        new.codigo_ibge := coalesce(new.codigo_ibge, new.codigo_municipio_ibge);
        new.codigo_municipio_ibge := new.codigo_ibge;
    end if;
    new.codigo := coalesce(new.codigo, new.id_cidade);
    return new;
end
$$;
drop trigger if exists tg_cidade_nomes on karvo_fin.cidade;
create trigger tg_cidade_nomes before insert or update on karvo_fin.cidade
    for each row execute function karvo_fin.cidade_nomes();
update karvo_fin.cidade set descricao = nome where descricao is null;
create index if not exists ix_cidade_uf_descricao on karvo_fin.cidade (uf, descricao);
create index if not exists ix_cidade_ibge on karvo_fin.cidade (codigo_municipio_ibge, uf);
create sequence if not exists karvo_fin.sq_cidade start with 5001;

-- Postal codes, written "00000-000".
alter table karvo_fin.cep
    add column if not exists logradouro    varchar(100),
    add column if not exists codigo_cidade numeric(10),
    add column if not exists bairro        varchar(100);

-- CODIGO_CIDADE is the city of the postal code; the order screens read it as ID_CIDADE.
create or replace function karvo_fin.cep_cidade() returns trigger
    language plpgsql
as $$
begin
    if tg_op = 'UPDATE' and new.codigo_cidade is distinct from old.codigo_cidade
       and new.id_cidade is not distinct from old.id_cidade then
        new.id_cidade := new.codigo_cidade;
    end if;
    new.id_cidade := coalesce(new.id_cidade, new.codigo_cidade);
    new.codigo_cidade := new.id_cidade;
    return new;
end
$$;
drop trigger if exists tg_cep_cidade on karvo_fin.cep;
create trigger tg_cep_cidade before insert or update on karvo_fin.cep
    for each row execute function karvo_fin.cep_cidade();
update karvo_fin.cep set codigo_cidade = id_cidade where codigo_cidade is null;

-- The postal-code service: its address, and the authentication value and client information it expects
-- with every call.
alter table karvo.config_karvo
    add column if not exists ws_cep_endereco varchar(300),
    add column if not exists ws_cep_hash_aut varchar(200),
    add column if not exists ws_cep_info     varchar(200);

-- Only the digits of a text (null when there are none, as Oracle has an empty text).
create or replace function karvo.so_numero(p_texto text) returns text
    language sql immutable
as $$
    select nullif(regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g'), '')
$$;
