// A clerk's session on the demo plant with the release screens' own settings: the login's ranges and its
// out-of-range permission.
#pragma once

#include "tests/support/aplicacao.h"
#include "tests/support/clerk/clerk.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtWidgets/QApplication>

namespace karvo::test {

struct AmbienteLiberacao {
    Aplicacao app;
    SessaoDePedidos sessao;

    // A range of the session's login ("P" percentage, "V" value per unit).
    void faixa(const char* minimo, const char* maximo, const char* tipo = "P")
    {
        sessao.sql(QStringLiteral("insert into karvo_ven.faixa_liberacao_preco (percentual_minimo, percentual_maximo,"
                                  " tipo_faixa) values (%1, %2, '%3');"
                                  "insert into karvo_ven.faixa_liberacao_preco_user values"
                                  " (currval('karvo_ven.sq_faixa_liberacao_preco'), '%4');")
                       .arg(QString::fromLatin1(minimo), QString::fromLatin1(maximo), QString::fromLatin1(tipo),
                           sessao.usuario()));
    }
    void permiteForaDaFaixa(bool permite)
    {
        sessao.sql(QStringLiteral("update karvo_rh.funcionario set permite_prec_fora_fx_liberacao = %1"
                                  " where username = '%2'")
                       .arg(permite ? 1 : 0)
                       .arg(sessao.usuario()));
    }
    QVariant valor(const QString& consulta) { return sessao.valor(consulta); }
};

} // namespace karvo::test
