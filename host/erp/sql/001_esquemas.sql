-- Schemas of the ERP and the application role that every sales screen works under.
-- Roles belong to the whole cluster, so the role is created only when an earlier database made none.

create schema karvo;      -- session, configuration, rights, messages, scratch tables
create schema karvo_ven;  -- sales
create schema karvo_fin;  -- finance and customers
create schema karvo_fis;  -- fiscal data and companies
create schema karvo_pcp;  -- production and slaughter lots
create schema karvo_pec;  -- livestock and slaughter settings
create schema karvo_mat;  -- materials, invoices and integration settings
create schema karvo_nfe;  -- fiscal-document settings
create schema karvo_rh;   -- employees and their permissions
create schema karvo_fro;  -- fleet

do $$
begin
    if not exists (select 1 from pg_roles where rolname = 'karvo_user') then
        create role karvo_user nologin;
    end if;
end
$$;

-- A login reaches the ERP only after it takes on the application role, so the schemas are open to the
-- role alone; objects created later by the schema owner inherit the same grants.
do $$
declare
    esquema text;
begin
    foreach esquema in array array['karvo', 'karvo_ven', 'karvo_fin', 'karvo_fis', 'karvo_pcp', 'karvo_pec',
                                   'karvo_mat', 'karvo_nfe', 'karvo_rh', 'karvo_fro']
    loop
        execute format('revoke all on schema %I from public', esquema);
        execute format('grant usage on schema %I to karvo_user', esquema);
        execute format('alter default privileges in schema %I grant select, insert, update, delete on tables to karvo_user', esquema);
        execute format('alter default privileges in schema %I grant usage, select on sequences to karvo_user', esquema);
        execute format('alter default privileges in schema %I grant execute on routines to karvo_user', esquema);
    end loop;
end
$$;
