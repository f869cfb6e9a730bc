#include "shell/conexoes.h"

#include "platform/data/query.h"

namespace karvo {

TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

namespace {

TDateTime RelogioDoServidor()
{
    TQuery q(QStringLiteral("Q_DataHora"), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

} // namespace

ConexoesDoModulo& Conexoes()
{
    static ConexoesDoModulo conexoes{.DataHoraServidor = RelogioDoServidor};
    return conexoes;
}

} // namespace karvo
