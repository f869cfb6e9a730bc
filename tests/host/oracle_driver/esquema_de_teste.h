// The small schema that the driver's tests run their statements on.
#pragma once

#include "tests/support/banco_de_teste.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace karvo::test {

inline QString EsquemaDeTeste()
{
    return QStringLiteral(R"(
        CREATE SCHEMA karvo_tst;
        GRANT USAGE ON SCHEMA karvo_tst TO karvo_user;
        CREATE TABLE karvo_tst.produto (codigo numeric(10) PRIMARY KEY, descricao varchar(40),
                                        preco numeric(12,4), cadastro timestamp(0), "descrição" varchar(20));
        GRANT SELECT, INSERT, UPDATE, DELETE ON karvo_tst.produto TO karvo_user;
        INSERT INTO karvo_tst.produto VALUES (10, 'Picanha', 89.9, '2024-03-01 08:30:00', 'carne'),
                                             (20, 'Alcatra', 49.5, '2024-03-05', null),
                                             (30, null, 0.25, null, null);
        CREATE SEQUENCE karvo_tst.sq_produto START 100;
        CREATE FUNCTION karvo_tst.pkg_preco__dobro(p numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT p * 2 $$;
        CREATE FUNCTION karvo_tst.pkg_preco__dez() RETURNS numeric LANGUAGE sql AS $$ SELECT 10::numeric $$;
        CREATE FUNCTION karvo_tst.codigos() RETURNS SETOF numeric LANGUAGE sql AS $$ SELECT codigo FROM karvo_tst.produto $$;
        -- A package procedure with an OUT argument, and one without arguments.
        CREATE PROCEDURE karvo_tst.pkg_preco__ajusta(p_codigo numeric, INOUT p_novo numeric) LANGUAGE plpgsql AS $$
        BEGIN
            UPDATE karvo_tst.produto SET preco = preco * 1.1 WHERE codigo = p_codigo RETURNING preco INTO p_novo;
        END $$;
        CREATE PROCEDURE karvo_tst.pkg_preco__zera_nulos() LANGUAGE sql AS $$
            UPDATE karvo_tst.produto SET preco = 0 WHERE preco IS NULL $$;
        CREATE FUNCTION karvo_tst.valida(p numeric) RETURNS void LANGUAGE plpgsql AS $$
        BEGIN
            IF p < 0 THEN PERFORM karvo_ora.raise_application_error(-20005, 'Valor negativo'); END IF;
        END $$;
    )");
}

// A suite whose statements run on one database of its own holding that schema, made before its first test
// and dropped after its last.
class ComEsquemaDeTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco_ = new BancoDeTeste;
        banco_->executaAdmin(EsquemaDeTeste());
    }
    static void TearDownTestSuite()
    {
        delete banco_;
        banco_ = nullptr;
    }
    static inline BancoDeTeste* banco_ = nullptr;
};

} // namespace karvo::test
