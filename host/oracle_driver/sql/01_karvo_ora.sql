-- Support objects of the host's Oracle-dialect driver. Sessions of the driver run with
-- search_path = karvo_ora, oracle, pg_catalog, public: the operators and functions below shadow the
-- built-in ones of the same signature, so that expressions behave as the ERP's SQL expects.
CREATE SCHEMA IF NOT EXISTS karvo_ora;
CREATE EXTENSION IF NOT EXISTS pgcrypto SCHEMA karvo_ora;
GRANT USAGE ON SCHEMA karvo_ora TO PUBLIC;
GRANT USAGE ON SCHEMA oracle TO PUBLIC;

-- The application role; logins get it granted and enable it with SET ROLE ... IDENTIFIED BY.
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'karvo_user') THEN
        CREATE ROLE karvo_user NOLOGIN;
    END IF;
END $$;

-- Password-protected roles: only a hash is kept, and only the functions below read it.
CREATE TABLE karvo_ora.senha_papel (
    papel name PRIMARY KEY,
    hash text NOT NULL
);
REVOKE ALL ON karvo_ora.senha_papel FROM PUBLIC;

CREATE FUNCTION karvo_ora.define_senha_papel(p_papel text, p_senha text) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = karvo_ora, pg_catalog AS $$
    INSERT INTO karvo_ora.senha_papel (papel, hash)
    VALUES (lower(p_papel), karvo_ora.crypt(p_senha, karvo_ora.gen_salt('bf', 8)))
    ON CONFLICT (papel) DO UPDATE SET hash = excluded.hash;
$$;
REVOKE EXECUTE ON FUNCTION karvo_ora.define_senha_papel(text, text) FROM PUBLIC;

CREATE FUNCTION karvo_ora.confere_senha_papel(p_papel text, p_senha text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = karvo_ora, pg_catalog AS $$
    SELECT coalesce((SELECT hash = karvo_ora.crypt(p_senha, hash) FROM karvo_ora.senha_papel
                      WHERE papel = lower(p_papel)), false);
$$;

-- Application errors: the message carries the Oracle code, which the driver reports as it stands.
CREATE FUNCTION karvo_ora.raise_application_error(p_codigo integer, p_texto text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF p_codigo NOT BETWEEN -20999 AND -20000 THEN
        RAISE EXCEPTION 'ORA-21000: error number argument to raise_application_error of % is out of range',
            p_codigo;
    END IF;
    RAISE EXCEPTION USING MESSAGE = format('ORA%s: %s', p_codigo, p_texto),
        ERRCODE = 'P0001';
END $$;

-- Called by the driver right after it connects: rows of connection-private scratch tables left by an
-- earlier backend with the same process id go away. The ERP adds its own tables in karvo.limpa_sessao.
CREATE FUNCTION karvo_ora.inicia_sessao() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = karvo_ora, oracle, pg_catalog, public AS $$
DECLARE
    rotina regprocedure := to_regprocedure('karvo.limpa_sessao()');
BEGIN
    IF rotina IS NULL THEN
        RETURN;
    ELSIF (SELECT prokind FROM pg_proc WHERE oid = rotina) = 'p' THEN
        CALL karvo.limpa_sessao();
    ELSE
        PERFORM karvo.limpa_sessao();
    END IF;
END $$;

-- The clock: one value for the whole statement, to the second, in the session's time zone.
CREATE FUNCTION karvo_ora.sysdate() RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$ SELECT statement_timestamp()::timestamp(0) $$;

-- Numbers as text, as the session's NLS settings write them: no trailing zeros, no leading zero before
-- the decimal separator (0.25 reads ",25"), the separator from karvo.nls_numeric_characters.
CREATE FUNCTION karvo_ora.separador_decimal() RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT left(coalesce(nullif(current_setting('karvo.nls_numeric_characters', true), ''), ',.'), 1)
$$;

CREATE FUNCTION karvo_ora.numero_texto(n numeric) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    t text;
BEGIN
    IF n IS NULL THEN
        RETURN NULL;
    END IF;
    t := trim_scale(n)::text;
    IF t LIKE '0.%' THEN
        t := substr(t, 2);
    ELSIF t LIKE '-0.%' THEN
        t := pg_catalog.textcat('-', substr(t, 3));
    END IF;
    RETURN replace(t, '.', karvo_ora.separador_decimal());
END $$;

CREATE FUNCTION karvo_ora.to_char(n numeric) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.numero_texto(n) $$;

-- The session's currency symbols: L is NLS_CURRENCY, C the ISO code of the NLS_ISO_CURRENCY territory and U
-- NLS_DUAL_CURRENCY. A session that set none is Brazilian, as its separators are.
CREATE FUNCTION karvo_ora.codigo_iso_moeda(territorio text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE upper(territorio)
        WHEN 'BRAZIL' THEN 'BRL' WHEN 'AMERICA' THEN 'USD' WHEN 'ARGENTINA' THEN 'ARS' WHEN 'PARAGUAY' THEN 'PYG'
        WHEN 'URUGUAY' THEN 'UYU' WHEN 'CHILE' THEN 'CLP' WHEN 'SPAIN' THEN 'EUR' WHEN 'PORTUGAL' THEN 'EUR'
    END
$$;

CREATE FUNCTION karvo_ora.simbolo_moeda(elemento text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE upper(elemento)
        WHEN 'L' THEN coalesce(nullif(current_setting('karvo.nls_currency', true), ''), 'R$')
        WHEN 'U' THEN coalesce(nullif(current_setting('karvo.nls_dual_currency', true), ''), 'R$')
        ELSE karvo_ora.codigo_iso_moeda(coalesce(nullif(current_setting('karvo.nls_iso_currency', true), ''), 'BRAZIL'))
    END
$$;

-- Formats with D and G take the session's separators; '.' and ',' in a format stay literal. A currency
-- element (L, C or U) stands first, after FM, or last: its symbol sits next to the digits, after a leading
-- sign, and without FM the result is as wide as the format with ten characters for the symbol, the
-- longest that the NLS parameters hold.
CREATE FUNCTION karvo_ora.to_char(n numeric, formato text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    separadores text := coalesce(nullif(current_setting('karvo.nls_numeric_characters', true), ''), ',.');
    f text := formato;
    preenche boolean := true;
    antes boolean;
    moeda text;
    t text;
BEGIN
    IF n IS NULL OR formato IS NULL THEN
        RETURN NULL;
    END IF;
    IF f !~* '[LCU]' THEN
        IF f ~* '[DG]' THEN
            t := pg_catalog.to_char(n, regexp_replace(regexp_replace(f, '[Dd]', '.', 'g'), '[Gg]', ',', 'g'));
            t := translate(t, '.,', separadores);
        ELSE
            t := pg_catalog.to_char(n, f);
        END IF;
        -- More digits than the format holds: the whole width of the format without FM, the sign's place
        -- included, is # (the server keeps the separators and the sign's blank).
        IF strpos(t, '#') > 0 THEN
            IF upper(left(f, 2)) = 'FM' THEN
                RETURN karvo_ora.to_char(n, substr(f, 3));
            END IF;
            RETURN repeat('#', length(t));
        END IF;
        RETURN t;
    END IF;
    IF upper(left(f, 2)) = 'FM' THEN
        preenche := false;
        f := substr(f, 3);
    END IF;
    IF f ~* '^[LCU]' THEN
        antes := true;
        moeda := karvo_ora.simbolo_moeda(left(f, 1));
        f := substr(f, 2);
    ELSIF f ~* '[LCU]$' THEN
        antes := false;
        moeda := karvo_ora.simbolo_moeda(right(f, 1));
        f := left(f, -1);
    END IF;
    IF moeda IS NULL OR f ~* '[LCU]' THEN
        RAISE EXCEPTION 'ORA-01481: invalid number format model';
    END IF;
    t := karvo_ora.to_char(n, pg_catalog.textcat('FM', f));
    IF strpos(t, '#') > 0 THEN
        RETURN repeat('#', length(karvo_ora.to_char(n, f)) + 10);
    END IF;
    IF NOT antes THEN
        t := pg_catalog.textcat(t, moeda);
    ELSIF left(t, 1) IN ('-', '+', '<') THEN
        t := pg_catalog.textcat(pg_catalog.textcat(left(t, 1), moeda), substr(t, 2));
    ELSE
        t := pg_catalog.textcat(moeda, t);
    END IF;
    IF preenche THEN
        t := lpad(t, length(karvo_ora.to_char(n, f)) + 10);
    END IF;
    RETURN t;
END $$;

-- Whole numbers take the same formats (the server's own to_char would be an exact match for them), and a
-- text given a format is read as a number first, as Oracle converts it. A text alone stays as it is.
CREATE FUNCTION karvo_ora.to_char(n integer, formato text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.to_char(n::numeric, formato) $$;
CREATE FUNCTION karvo_ora.to_char(n bigint, formato text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.to_char(n::numeric, formato) $$;
CREATE FUNCTION karvo_ora.to_char(t text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT t $$;

-- ALTER SESSION SET NLS_...: the setting karvo.nls_..., which the functions above read. NLS_ISO_CURRENCY
-- names a territory, and NLS_DATE_FORMAT is also the format of a date given no format.
CREATE FUNCTION karvo_ora.altera_sessao(p_nome text, p_valor text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF p_nome = 'nls_iso_currency' AND karvo_ora.codigo_iso_moeda(p_valor) IS NULL THEN
        RAISE EXCEPTION 'ORA-12705: Cannot access NLS data files or invalid environment specified';
    END IF;
    PERFORM set_config(pg_catalog.textcat('karvo.', p_nome),
        CASE WHEN p_nome = 'nls_iso_currency' THEN upper(p_valor) ELSE p_valor END, false);
    IF p_nome = 'nls_date_format' THEN
        PERFORM set_config('orafce.nls_date_format', p_valor, false);
    END IF;
END $$;

-- || skips nulls, and takes numbers as text; the result of two nulls is null ('' is null).
CREATE FUNCTION karvo_ora.concatena(a text, b text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(pg_catalog.textcat(coalesce(a, ''), coalesce(b, '')), '') $$;
CREATE FUNCTION karvo_ora.concatena(a text, b numeric) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.concatena(a, karvo_ora.numero_texto(b)) $$;
CREATE FUNCTION karvo_ora.concatena(a numeric, b text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.concatena(karvo_ora.numero_texto(a), b) $$;
CREATE FUNCTION karvo_ora.concatena(a text, b integer) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.concatena(a, b::numeric) $$;
CREATE FUNCTION karvo_ora.concatena(a integer, b text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.concatena(a::numeric, b) $$;
CREATE FUNCTION karvo_ora.concatena(a text, b bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.concatena(a, b::numeric) $$;
CREATE FUNCTION karvo_ora.concatena(a bigint, b text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.concatena(a::numeric, b) $$;
CREATE OPERATOR karvo_ora.|| (LEFTARG = text, RIGHTARG = text, FUNCTION = karvo_ora.concatena);
CREATE OPERATOR karvo_ora.|| (LEFTARG = text, RIGHTARG = numeric, FUNCTION = karvo_ora.concatena);
CREATE OPERATOR karvo_ora.|| (LEFTARG = numeric, RIGHTARG = text, FUNCTION = karvo_ora.concatena);
CREATE OPERATOR karvo_ora.|| (LEFTARG = text, RIGHTARG = integer, FUNCTION = karvo_ora.concatena);
CREATE OPERATOR karvo_ora.|| (LEFTARG = integer, RIGHTARG = text, FUNCTION = karvo_ora.concatena);
CREATE OPERATOR karvo_ora.|| (LEFTARG = text, RIGHTARG = bigint, FUNCTION = karvo_ora.concatena);
CREATE OPERATOR karvo_ora.|| (LEFTARG = bigint, RIGHTARG = text, FUNCTION = karvo_ora.concatena);

-- Division of whole numbers is exact: 5/2 is 2.5.
CREATE FUNCTION karvo_ora.divide(a integer, b integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a::numeric / b $$;
CREATE FUNCTION karvo_ora.divide(a bigint, b bigint) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a::numeric / b $$;
CREATE FUNCTION karvo_ora.divide(a integer, b bigint) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a::numeric / b $$;
CREATE FUNCTION karvo_ora.divide(a bigint, b integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a::numeric / b $$;
CREATE OPERATOR karvo_ora./ (LEFTARG = integer, RIGHTARG = integer, FUNCTION = karvo_ora.divide);
CREATE OPERATOR karvo_ora./ (LEFTARG = bigint, RIGHTARG = bigint, FUNCTION = karvo_ora.divide);
CREATE OPERATOR karvo_ora./ (LEFTARG = integer, RIGHTARG = bigint, FUNCTION = karvo_ora.divide);
CREATE OPERATOR karvo_ora./ (LEFTARG = bigint, RIGHTARG = integer, FUNCTION = karvo_ora.divide);

-- Date arithmetic in days: date - date is a number of days, date + n adds days (fractions are hours).
CREATE FUNCTION karvo_ora.dias_entre(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT (extract(epoch FROM a) - extract(epoch FROM b)) / 86400 $$;
CREATE OPERATOR karvo_ora.- (LEFTARG = timestamp, RIGHTARG = timestamp, FUNCTION = karvo_ora.dias_entre);
CREATE FUNCTION karvo_ora.soma_dias(a timestamp, n numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT a + n * interval '1 day' $$;
CREATE FUNCTION karvo_ora.subtrai_dias(a timestamp, n numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT a - n * interval '1 day' $$;
CREATE OPERATOR karvo_ora.+ (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = karvo_ora.soma_dias);
CREATE OPERATOR karvo_ora.- (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = karvo_ora.subtrai_dias);
-- Whole days get operators of their own: an exact match beats orafce's, which would clash with ours.
CREATE FUNCTION karvo_ora.soma_dias(a timestamp, n integer) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT a + n * interval '1 day' $$;
CREATE FUNCTION karvo_ora.subtrai_dias(a timestamp, n integer) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT a - n * interval '1 day' $$;
CREATE OPERATOR karvo_ora.+ (LEFTARG = timestamp, RIGHTARG = integer, FUNCTION = karvo_ora.soma_dias);
CREATE OPERATOR karvo_ora.- (LEFTARG = timestamp, RIGHTARG = integer, FUNCTION = karvo_ora.subtrai_dias);
CREATE FUNCTION karvo_ora.soma_dias(a timestamp, n bigint) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT a + n * interval '1 day' $$;
CREATE FUNCTION karvo_ora.subtrai_dias(a timestamp, n bigint) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT a - n * interval '1 day' $$;
CREATE OPERATOR karvo_ora.+ (LEFTARG = timestamp, RIGHTARG = bigint, FUNCTION = karvo_ora.soma_dias);
CREATE OPERATOR karvo_ora.- (LEFTARG = timestamp, RIGHTARG = bigint, FUNCTION = karvo_ora.subtrai_dias);

-- LIKE and UPPER take numbers, as text.
CREATE FUNCTION karvo_ora.parece(a numeric, padrao text) RETURNS boolean
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.numero_texto(a) LIKE padrao $$;
CREATE FUNCTION karvo_ora.nao_parece(a numeric, padrao text) RETURNS boolean
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.numero_texto(a) NOT LIKE padrao $$;
CREATE OPERATOR karvo_ora.~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = karvo_ora.parece);
CREATE OPERATOR karvo_ora.!~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = karvo_ora.nao_parece);
CREATE FUNCTION karvo_ora.upper(n numeric) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.numero_texto(n) $$;
CREATE FUNCTION karvo_ora.lower(n numeric) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.numero_texto(n) $$;

-- A text compared with a number is read as a number, as Oracle converts it.
CREATE FUNCTION karvo_ora.texto_numero(t text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT replace(t, karvo_ora.separador_decimal(), '.')::numeric $$;
CREATE FUNCTION karvo_ora.igual(a text, b numeric) RETURNS boolean
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.texto_numero(a) = b $$;
CREATE FUNCTION karvo_ora.igual(a numeric, b text) RETURNS boolean
LANGUAGE sql STABLE AS $$ SELECT a = karvo_ora.texto_numero(b) $$;
CREATE FUNCTION karvo_ora.diferente(a text, b numeric) RETURNS boolean
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.texto_numero(a) <> b $$;
CREATE FUNCTION karvo_ora.diferente(a numeric, b text) RETURNS boolean
LANGUAGE sql STABLE AS $$ SELECT a <> karvo_ora.texto_numero(b) $$;
CREATE OPERATOR karvo_ora.= (LEFTARG = text, RIGHTARG = numeric, FUNCTION = karvo_ora.igual);
CREATE OPERATOR karvo_ora.= (LEFTARG = numeric, RIGHTARG = text, FUNCTION = karvo_ora.igual);
CREATE OPERATOR karvo_ora.<> (LEFTARG = text, RIGHTARG = numeric, FUNCTION = karvo_ora.diferente);
CREATE OPERATOR karvo_ora.<> (LEFTARG = numeric, RIGHTARG = text, FUNCTION = karvo_ora.diferente);

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA karvo_ora TO PUBLIC;
REVOKE EXECUTE ON FUNCTION karvo_ora.define_senha_papel(text, text) FROM PUBLIC;

CREATE FUNCTION karvo_ora.papel_protegido(p_papel text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = karvo_ora, pg_catalog AS $$
    SELECT EXISTS (SELECT FROM karvo_ora.senha_papel WHERE papel = lower(p_papel));
$$;
GRANT EXECUTE ON FUNCTION karvo_ora.papel_protegido(text) TO PUBLIC;

-- Oracle's UID: a number for the session's login.
CREATE FUNCTION karvo_ora.uid() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT oid::bigint::numeric FROM pg_roles WHERE rolname = session_user $$;
GRANT EXECUTE ON FUNCTION karvo_ora.uid() TO PUBLIC;

-- Dates are timestamps to the second: TO_DATE gives one, so that date arithmetic above applies to it.
CREATE FUNCTION karvo_ora.to_date(t text, formato text) RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$ SELECT pg_catalog.to_timestamp(t, formato)::timestamp(0) $$;
CREATE FUNCTION karvo_ora.to_date(t text) RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$ SELECT t::timestamp(0) $$;
-- Columns of orafce's date domain take the same arithmetic.
CREATE FUNCTION karvo_ora.dias_entre(a oracle.date, b oracle.date) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT karvo_ora.dias_entre(a::timestamp, b::timestamp) $$;
CREATE OPERATOR karvo_ora.- (LEFTARG = oracle.date, RIGHTARG = oracle.date, FUNCTION = karvo_ora.dias_entre);
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA karvo_ora TO PUBLIC;
REVOKE EXECUTE ON FUNCTION karvo_ora.define_senha_papel(text, text) FROM PUBLIC;

-- The third argument (keep the error stack) changes nothing here: there is one error at a time.
CREATE FUNCTION karvo_ora.raise_application_error(p_codigo integer, p_texto text, p_pilha boolean) RETURNS void
LANGUAGE sql AS $$ SELECT karvo_ora.raise_application_error(p_codigo, p_texto) $$;

-- SQLCODE and SQLERRM of a block's exception handler, as Oracle numbers and words them.
CREATE FUNCTION karvo_ora.sqlcode(p_estado text, p_mensagem text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN p_mensagem ~ '^ORA-[0-9]{5}' THEN -substr(p_mensagem, 5, 5)::integer
        WHEN p_estado = 'P0002' THEN 100
        WHEN p_estado = 'P0003' THEN -1422
        WHEN p_estado = '23505' THEN -1
        WHEN p_estado = '22012' THEN -1476
        WHEN p_estado = '23502' THEN -1400
        WHEN p_estado = '23514' THEN -2290
        WHEN p_estado = '23503' AND p_mensagem ~ '(still referenced|update or delete)' THEN -2292
        WHEN p_estado = '23503' THEN -2291
        WHEN p_estado = '22001' THEN -12899
        WHEN p_estado = '22003' THEN -1438
        WHEN p_estado IN ('22007', '22008') THEN -1843
        WHEN p_estado = '22P02' AND p_mensagem ~ '(date|timestamp)' THEN -1858
        WHEN p_estado = '22P02' THEN -1722
        WHEN p_estado = '42P01' THEN -942
        WHEN p_estado = '42501' THEN -1031
        WHEN p_estado = '20000' THEN -6592
        ELSE -20000
    END
$$;
CREATE FUNCTION karvo_ora.sqlerrm(p_estado text, p_mensagem text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN p_mensagem ~ '^ORA-[0-9]{5}' THEN p_mensagem
        WHEN p_estado = 'P0002' THEN 'ORA-01403: no data found'
        WHEN p_estado = 'P0003' THEN 'ORA-01422: exact fetch returns more than requested number of rows'
        WHEN p_estado = '23505' THEN 'ORA-00001: unique constraint (' || upper(substring(p_mensagem from '"([^"]+)"'))
                                     || ') violated'
        WHEN p_estado = '22012' THEN 'ORA-01476: divisor is equal to zero'
        WHEN p_estado = '23502' THEN 'ORA-01400: cannot insert NULL into ("'
                                     || upper(substring(p_mensagem from 'relation "([^"]+)"')) || '"."'
                                     || upper(substring(p_mensagem from 'column "([^"]+)"')) || '")'
        WHEN p_estado = '23514' THEN 'ORA-02290: check constraint (' || upper(substring(p_mensagem from
                                     'constraint "([^"]+)"')) || ') violated'
        WHEN p_estado = '23503' AND p_mensagem ~ '(still referenced|update or delete)' THEN
             'ORA-02292: integrity constraint (' || upper(substring(p_mensagem from 'constraint "([^"]+)"'))
             || ') violated - child record found'
        WHEN p_estado = '23503' THEN 'ORA-02291: integrity constraint (' || upper(substring(p_mensagem from
                                     'constraint "([^"]+)"')) || ') violated - parent key not found'
        WHEN p_estado = '22001' THEN 'ORA-12899: value too large for column (' || p_mensagem || ')'
        WHEN p_estado = '22003' THEN 'ORA-01438: value larger than specified precision allowed for this column'
        WHEN p_estado IN ('22007', '22008') THEN 'ORA-01843: not a valid month'
        WHEN p_estado = '22P02' AND p_mensagem ~ '(date|timestamp)' THEN
             'ORA-01858: a non-numeric character was found where a numeric was expected'
        WHEN p_estado = '22P02' THEN 'ORA-01722: invalid number'
        WHEN p_estado = '42P01' THEN 'ORA-00942: table or view does not exist'
        WHEN p_estado = '42501' THEN 'ORA-01031: insufficient privileges'
        WHEN p_estado = '20000' THEN 'ORA-06592: CASE not found while executing CASE statement'
        ELSE 'ORA-20000: ' || p_mensagem
    END
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA karvo_ora TO PUBLIC;
REVOKE EXECUTE ON FUNCTION karvo_ora.define_senha_papel(text, text) FROM PUBLIC;

-- TO_NUMBER reads the session's decimal separator, as implicit conversions do.
CREATE FUNCTION karvo_ora.to_number(t text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.texto_numero(trim(t)) $$;
GRANT EXECUTE ON FUNCTION karvo_ora.to_number(text) TO PUBLIC;
CREATE FUNCTION karvo_ora.to_char(t text, formato text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.to_char(karvo_ora.texto_numero(trim(t)), formato) $$;
GRANT EXECUTE ON FUNCTION karvo_ora.to_char(text, text) TO PUBLIC;

-- REPLACE as Oracle has it: a missing or null replacement removes what was searched for, and a null search
-- leaves the text as it is (an empty text is null here, so REPLACE(x, ',', '') drops the commas).
CREATE FUNCTION karvo_ora.replace(t text, procurado text, novo text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN procurado IS NULL THEN t ELSE pg_catalog.replace(t, procurado, coalesce(novo, '')) END
$$;
CREATE FUNCTION karvo_ora.replace(t text, procurado text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT karvo_ora.replace(t, procurado, NULL) $$;
GRANT EXECUTE ON FUNCTION karvo_ora.replace(text, text, text), karvo_ora.replace(text, text) TO PUBLIC;

-- NVL answers in its first argument's type and converts the second to it: a text to a number (ORA-01722
-- when it is none) or to a date, a number or a date to its text. Values of one family go through as
-- COALESCE has them, in their common type.
CREATE FUNCTION karvo_ora.nvl(a anycompatible, b anycompatible) RETURNS anycompatible
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(a, b) $$;
CREATE FUNCTION karvo_ora.nvl(a text, b text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(a, b) $$;
CREATE FUNCTION karvo_ora.nvl(a text, b numeric) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(a, karvo_ora.numero_texto(b)) $$;
CREATE FUNCTION karvo_ora.nvl(a numeric, b text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce(a, karvo_ora.texto_numero(b)) $$;
CREATE FUNCTION karvo_ora.nvl(a text, b timestamp) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(a, oracle.to_char(b)) $$;
CREATE FUNCTION karvo_ora.nvl(a timestamp, b text) RETURNS timestamp
LANGUAGE sql STABLE AS $$ SELECT coalesce(a, karvo_ora.to_date(b)) $$;

-- LISTAGG's result is a VARCHAR2 of SQL, at most 4000 bytes.
CREATE FUNCTION karvo_ora.listagg_limite(t text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF octet_length(t) > 4000 THEN
        RAISE EXCEPTION 'ORA-01489: result of string concatenation is too long';
    END IF;
    RETURN t;
END $$;

-- The first element of an aggregated array: MAX and MIN ... KEEP (DENSE_RANK FIRST|LAST ORDER BY ...).
CREATE FUNCTION karvo_ora.primeiro(a anyarray) RETURNS anyelement
LANGUAGE sql IMMUTABLE AS $$ SELECT a[1] $$;

-- number || number is the text of both.
CREATE FUNCTION karvo_ora.concatena(a numeric, b numeric) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.concatena(karvo_ora.numero_texto(a), karvo_ora.numero_texto(b)) $$;
CREATE FUNCTION karvo_ora.concatena(a integer, b integer) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.concatena(a::numeric, b::numeric) $$;
CREATE FUNCTION karvo_ora.concatena(a bigint, b bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT karvo_ora.concatena(a::numeric, b::numeric) $$;
CREATE OPERATOR karvo_ora.|| (LEFTARG = numeric, RIGHTARG = numeric, FUNCTION = karvo_ora.concatena);
CREATE OPERATOR karvo_ora.|| (LEFTARG = integer, RIGHTARG = integer, FUNCTION = karvo_ora.concatena);
CREATE OPERATOR karvo_ora.|| (LEFTARG = bigint, RIGHTARG = bigint, FUNCTION = karvo_ora.concatena);
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA karvo_ora TO PUBLIC;
REVOKE EXECUTE ON FUNCTION karvo_ora.define_senha_papel(text, text) FROM PUBLIC;
