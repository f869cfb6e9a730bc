-- Scratch tables private to one connection. Each is a view over a table that keeps the owning backend in a
-- hidden column, so rows written by one session are never seen by another and survive its commits. The
-- application role reaches only the views.

create table karvo.karvo_session_linha (
    sessao  integer       not null default pg_backend_pid(),
    name    varchar(100)  not null,
    c_value varchar(4000),
    n_value numeric
);
create index karvo_session_linha_sessao on karvo.karvo_session_linha (sessao, name);
revoke all on karvo.karvo_session_linha from karvo_user;

create view karvo.karvo_session with (security_barrier) as
    select name, c_value, n_value
      from karvo.karvo_session_linha
     where sessao = pg_backend_pid();

create table karvo.clausula_in_linha (
    sessao   integer      not null default pg_backend_pid(),
    chave    numeric(5)   not null,
    numero   numeric,
    data     timestamp(0),
    caracter varchar(4000)
);
create index clausula_in_linha_chave on karvo.clausula_in_linha (sessao, chave, numero);
revoke all on karvo.clausula_in_linha from karvo_user;

create view karvo.clausula_in with (security_barrier) as
    select chave, numero, data, caracter
      from karvo.clausula_in_linha
     where sessao = pg_backend_pid();

-- Called when a connection starts: a backend pid is reused by the server, so rows left behind by an earlier
-- backend with the same pid, or by any backend that is gone, are removed before the new session writes.
create function karvo.limpa_sessao() returns void
    language plpgsql security definer set search_path = pg_catalog, pg_temp
as $$
begin
    delete from karvo.karvo_session_linha
     where sessao = pg_backend_pid()
        or sessao not in (select pid from pg_stat_activity where pid is not null);
    delete from karvo.clausula_in_linha
     where sessao = pg_backend_pid()
        or sessao not in (select pid from pg_stat_activity where pid is not null);
    delete from karvo_fis.inconsistencia_pendente_linha
     where sessao = pg_backend_pid()
        or sessao not in (select pid from pg_stat_activity where pid is not null);
    delete from karvo_fis.inconsistencia_contabilizacao_linha
     where sessao = pg_backend_pid()
        or sessao not in (select pid from pg_stat_activity where pid is not null);
end
$$;
