-- Accounting inconsistencies of the online posting. A posting that finds problems notes them with
-- registra_inconsistencia and fails with a CTB_ONLINE error; the caller then copies the notes into the list
-- (grava_inconsistencia), shows it, and empties notes and list (zera_inconsistencia and a DELETE). Notes and
-- list are private to the connection, like the other scratch tables, and survive its commits.

create table karvo_fis.inconsistencia_pendente_linha (
    sessao         integer        not null default pg_backend_pid(),
    codigo_empresa numeric(4),
    data           timestamp(0)   not null default date_trunc('day', localtimestamp(0)),
    chave          numeric(12),
    especie        varchar(10),
    documento      varchar(20),
    descricao_erro varchar(4000)  not null
);
create index inconsistencia_pendente_sessao on karvo_fis.inconsistencia_pendente_linha (sessao);
revoke all on karvo_fis.inconsistencia_pendente_linha from karvo_user;

create table karvo_fis.inconsistencia_contabilizacao_linha (
    sessao         integer        not null default pg_backend_pid(),
    codigo_empresa numeric(4),
    data           timestamp(0),
    chave          numeric(12),
    especie        varchar(10),
    documento      varchar(20),
    descricao_erro varchar(4000)
);
create index inconsistencia_contabilizacao_sessao on karvo_fis.inconsistencia_contabilizacao_linha (sessao);
revoke all on karvo_fis.inconsistencia_contabilizacao_linha from karvo_user;

create view karvo_fis.inconsistencia_contabilizacao with (security_barrier) as
    select codigo_empresa, data, chave, especie, documento, descricao_erro
      from karvo_fis.inconsistencia_contabilizacao_linha
     where sessao = pg_backend_pid();

-- Notes one problem of the posting running in this session; the company defaults to the session's.
create procedure karvo_fis.pkg_inconsistencia_contabil__registra_inconsistencia(
    p_chave numeric, p_especie varchar, p_documento varchar, p_descricao varchar, p_codigo_empresa numeric default null)
    language plpgsql security definer set search_path = pg_catalog, pg_temp
as $$
begin
    insert into karvo_fis.inconsistencia_pendente_linha (codigo_empresa, chave, especie, documento, descricao_erro)
    values (coalesce(p_codigo_empresa, karvo.pkg_karvo__get_empresa()), p_chave, p_especie, p_documento,
            coalesce(p_descricao, 'Inconsistência não descrita'));
end
$$;

create procedure karvo_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
    language plpgsql security definer set search_path = pg_catalog, pg_temp
as $$
begin
    insert into karvo_fis.inconsistencia_contabilizacao_linha
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    select p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
      from karvo_fis.inconsistencia_pendente_linha p
     where p.sessao = pg_backend_pid();
end
$$;

create procedure karvo_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
    language plpgsql security definer set search_path = pg_catalog, pg_temp
as $$
begin
    delete from karvo_fis.inconsistencia_pendente_linha where sessao = pg_backend_pid();
end
$$;
