#include "shell/conexoes.h"

#include "shell/datamodule.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <stdexcept>

namespace karvo {

TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

namespace {

QDateTime RelogioDoServidor()
{
    QSqlQuery consulta(DataModule_Library->Database1.Connection());
    if (!consulta.exec(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")) || !consulta.next())
        throw std::runtime_error(consulta.lastError().text().toStdString());
    return consulta.value(0).toDateTime();
}

} // namespace

ConexoesDoModulo& Conexoes()
{
    static ConexoesDoModulo conexoes{
        .DataHoraServidor = RelogioDoServidor,
        .DataHoraLocal = [] { return QDateTime::currentDateTime(); },
    };
    return conexoes;
}

} // namespace karvo
