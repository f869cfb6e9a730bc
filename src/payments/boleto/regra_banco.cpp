/*
 * Copies the account, beneficiary and title texts into the short-named parts the banks' recipes
 * use. The parts are copies, but the title and the rule are kept by reference and must outlive the
 * Campos.
 */
#include "payments/boleto/regra_banco.h"

#include <algorithm>

namespace karvo::cobranca {

Campos::Campos(const TTitulo& titulo, const RegraBanco& r)
    : t(titulo)
    , regra(r)
{
    const TCedente& c = titulo.Cedente;
    const TContaBancaria& a = c.ContaBancaria;
    ag.s = a.CodigoAgencia;
    dag.s = a.DigitoAgencia;
    posto.s = a.PostoAgencia;
    conta.s = a.NumeroConta;
    dconta.s = a.DigitoConta;
    corr.s = a.BancoCorrespondente;
    agcorr.s = a.CodigoAgenciaCorrespondente;
    tcontr.s = a.TipoContrato;
    ncontr.s = a.NumeroContrato;
    dcontr.s = a.DigitoContrato;
    tconta.s = a.TipoConta;
    uso.s = a.UsoBanco;
    ced.s = c.CodigoCedente;
    dced.s = c.DigitoCodigoCedente;
    conv.s = c.CodigoConvenio;
    emp.s = c.CodigoEmpresaBanco;
    nn.s = titulo.NossoNumero;
    cart.s = titulo.Carteira;
    parc.s = titulo.Parcela;
    jul.s = titulo.DataJuliana;
    // A zero date becomes an invalid QDate instead of a real day.
    venc = titulo.DataVencimento.IsZero() ? QDate() : titulo.DataVencimento.ToQDate();
}

QString Campos::DV() const
{
    return regra.CalcularDigitoNossoNumero(*this);
}

QString Campos::c7() const
{
    // "12345" gives "0012345"; a nine-digit code keeps its nine digits, so nothing is cut.
    return ced(std::max<int>(7, static_cast<int>(ced.size())));
}

QString IdentificaTitulo(const TTitulo& t)
{
    return QStringLiteral("Nosso número: %1 / Seu número: %2").arg(t.NossoNumero, t.SeuNumero);
}

} // namespace karvo::cobranca
