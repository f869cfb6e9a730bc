/*
 * Decides how a released price below the previous one is treated, using the percentage bands of
 * the database user and a permission to go outside them. AplicaRegraFaixa reads the bands, has
 * them judged and turns the verdict into a Reacao, which MostraAviso can show. The permission
 * query belongs to the caller and must go through PreparaPermissaoUsuario before the rule runs.
 */
#include "orders/release/regra_faixa.h"

#include "platform/forms/dialogs.h"

namespace karvo::liberacao {
namespace {

constexpr char16_t kSqlFaixas[] = uR"(SELECT F.PERCENTUAL_MINIMO, F.PERCENTUAL_MAXIMO, F.TIPO_FAIXA
  FROM KARVO_VEN.FAIXA_LIBERACAO_PRECO F
  JOIN KARVO_VEN.FAIXA_LIBERACAO_PRECO_USER U ON U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO
 WHERE TRIM(U.USUARIO) = TRIM(USER)
 ORDER BY F.PERCENTUAL_MINIMO)";

constexpr char16_t kSqlPermissao[] = uR"(SELECT PERMITE_PREC_FORA_FX_LIBERACAO
  FROM KARVO_RH.FUNCIONARIO
 WHERE USERNAME = TRIM(USER))";

} // namespace

std::vector<FaixaLiberacao> LeFaixasDoUsuario()
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf16(kSqlFaixas));
    q.Open();
    std::vector<FaixaLiberacao> faixas;
    for (q.First(); !q.Eof(); q.Next())
        faixas.push_back({q.FieldByName(QStringLiteral("PERCENTUAL_MINIMO")).AsMoney(),
            q.FieldByName(QStringLiteral("PERCENTUAL_MAXIMO")).AsMoney(),
            q.FieldByName(QStringLiteral("TIPO_FAIXA")).AsString()});
    return faixas;
}

void PreparaPermissaoUsuario(TQuery& Q_PermissaoUsuario)
{
    Q_PermissaoUsuario.SQL().SetText(QString::fromUtf16(kSqlPermissao));
}

bool PermiteForaDaFaixa(TQuery& Q_PermissaoUsuario)
{
    // Reopening reads the flag afresh on each check instead of reusing an earlier answer.
    Q_PermissaoUsuario.Close();
    Q_PermissaoUsuario.Open();
    return Q_PermissaoUsuario.FieldByName(QStringLiteral("PERMITE_PREC_FORA_FX_LIBERACAO")).AsFloat() != 0;
}

Reacao AplicaRegraFaixa(Money anterior, Money liberado, ModoFaixa modo, TQuery& Q_PermissaoUsuario)
{
    // An equal or higher price needs no check: 10.00 released at 10.00 returns an empty reaction
    // without touching the database.
    if (!(anterior > liberado))
        return {};
    std::vector<FaixaLiberacao> faixas = LeFaixasDoUsuario();
    if (modo == ModoFaixa::ExigePorTipo)
        faixas = EnvelopesPorTipo(faixas);
    const Veredito v = AvaliaFaixa(anterior, liberado, faixas);
    // The short circuit queries the permission only when the verdict depends on it.
    const bool permite = v.PrecisaPermissao() && PermiteForaDaFaixa(Q_PermissaoUsuario);
    return ReageAoVeredito(v, modo, permite);
}

void MostraAviso(const Reacao& reacao)
{
    if (!reacao.aviso.isEmpty())
        MessageDlg(reacao.aviso, mtWarning, {mbOK});
}

} // namespace karvo::liberacao
