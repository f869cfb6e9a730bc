-- The text shown to the user for a database error. A rule of the ERP's own packages already speaks to the
-- user, so its text is shown as raised; other errors get the registered text of the first code or
-- constraint they contain; anything else is shown as it came.

create function karvo.pkg_erro__mensagem_erro(p_mensagem text) returns text
    language plpgsql stable
as $$
declare
    v_inicio  integer;
    v_texto   text;
    v_fim     integer;
    v_mapeada text;
begin
    if p_mensagem is null or btrim(p_mensagem) = '' then
        return p_mensagem;
    end if;

    v_inicio := coalesce(strpos(p_mensagem, (regexp_match(p_mensagem, '(ORA-20[0-9]{3}: )'))[1]), 0);
    if v_inicio > 0 then
        v_texto := substr(p_mensagem, v_inicio + length('ORA-20000: '));
        v_fim := strpos(v_texto, E'\nORA-');
        if v_fim > 0 then
            v_texto := substr(v_texto, 1, v_fim - 1);
        end if;
        return btrim(v_texto, E' \r\n\t');
    end if;

    select m.mensagem
      into v_mapeada
      from karvo.mensagem_erro m
     where strpos(upper(p_mensagem), upper(m.padrao)) > 0
     order by m.prioridade, m.id_mensagem_erro
     fetch first 1 row only;

    return coalesce(v_mapeada, p_mensagem);
end
$$;
