-- The session's current company, the user's insert/update/delete rights and the session's language
-- settings. Package state lives in settings of the connection.

create procedure karvo.pkg_karvo__set_empresa(p_codigo_empresa numeric)
    language plpgsql
as $$
begin
    if p_codigo_empresa is null
       or not exists (select 1 from karvo_fis.empresa e where e.codigo_empresa = p_codigo_empresa) then
        perform karvo_ora.raise_application_error(-20001,
            'Empresa ' || coalesce(p_codigo_empresa::text, '(nula)') || ' não cadastrada!');
    end if;
    perform set_config('karvo.empresa', p_codigo_empresa::text, false);
end
$$;

create function karvo.pkg_karvo__get_empresa() returns numeric
    language sql stable
as $$
    select nullif(current_setting('karvo.empresa', true), '')::numeric
$$;

-- Rights are kept per login; a login without a row lacks nothing.
create function karvo.pkg_karvo__get_no_insert() returns numeric
    language sql stable
as $$
    select p.no_insert from karvo.permissao_usuario p where p.username = upper(session_user::text)
$$;

create function karvo.pkg_karvo__get_no_update() returns numeric
    language sql stable
as $$
    select p.no_update from karvo.permissao_usuario p where p.username = upper(session_user::text)
$$;

create function karvo.pkg_karvo__get_no_delete() returns numeric
    language sql stable
as $$
    select p.no_delete from karvo.permissao_usuario p where p.username = upper(session_user::text)
$$;

-- Brazilian session settings: day-month-year dates, the comma as the decimal separator, and the real as
-- the currency (its symbol, its ISO code through the territory, and the same symbol as the dual currency).
create procedure karvo.set_nls_parameters()
    language plpgsql
as $$
begin
    perform set_config('datestyle', 'ISO, DMY', false);
    perform set_config('karvo.nls_date_format', 'DD/MM/YYYY', false);
    perform set_config('karvo.nls_numeric_characters', ',.', false);
    perform set_config('orafce.nls_date_format', 'DD/MM/YYYY', false);
    perform set_config('karvo.nls_currency', 'R$', false);
    perform set_config('karvo.nls_iso_currency', 'BRAZIL', false);
    perform set_config('karvo.nls_dual_currency', 'R$', false);
end
$$;
