#pragma once
// A bank's rules: stateless functions found by the rule's name, "TBanco" and the three-digit bank
// code. A missing function is an operation the bank does not offer.

#include "payments/boleto/cobranca.h"
#include "payments/boleto/digitos.h"

namespace karvo::cobranca {

struct RegraBanco;

// A member of the title as the recipes name it: x(n) fits it right-aligned with zeros.
struct Parte {
    QString s;
    QString operator()(int n) const { return Formatar(s, n, false, u'0'); }
    QString esquerda(int n) const { return Formatar(s, n, true, u'0'); }
    QString branco(int n) const { return Formatar(s, n, false, u' '); }
    QString esquerdaBranco(int n) const { return Formatar(s, n, true, u' '); }
    operator const QString&() const { return s; }
    qsizetype size() const { return s.size(); }
    bool operator==(const char16_t* outro) const { return s == QStringView(outro); }
};

// The short names of the recipes, taken from one title.
struct Campos {
    Campos(const TTitulo& titulo, const RegraBanco& regra);

    const TTitulo& t;
    const RegraBanco& regra;
    Parte ag, dag, posto, conta, dconta, corr, agcorr, tcontr, ncontr, dcontr, tconta, uso;
    Parte ced, dced, conv, emp, nn, cart, parc, jul;
    QDate venc;

    // The bank's own check digit of the same title.
    QString DV() const;
    // c7: the beneficiary code in seven digits, or in its own length when longer.
    QString c7() const;
};

// The five texts a boleto prints that the bank may lay out its own way.
struct TextosBoleto {
    QString AgenciaCodigoCedente, NossoNumero, Carteira, EspecieDocumento, UsoBanco;
};

struct RegraBanco {
    const char16_t* codigo;
    const char16_t* nome; // GetNomeBanco
    QString (*CalcularDigitoNossoNumero)(const Campos&);
    QString (*GetCampoLivreCodigoBarra)(const Campos&);
    void (*FormatarBoleto)(const Campos&, TextosBoleto&);
    bool (*GerarRemessa)(const RegraBanco&, TCobrancaBancaria&, QStringList&);
    bool (*LerRetorno)(const RegraBanco&, TCobrancaBancaria&, const QStringList&);

    QString Codigo() const { return QString::fromUtf16(codigo); }
    QString GetNomeBanco() const { return QString::fromUtf16(nome); }
};

// "TBanco341" -> its rule, or null.
const RegraBanco* BuscaRegra(const QString& nomeClasse);
// Every registered rule, in the order they were registered.
const std::vector<const RegraBanco*>& RegrasRegistradas();

// The code a bank is looked up by: three digits, zeros in front.
inline QString CodigoBanco(const QString& codigo)
{
    return Formatar(codigo, 3, false, u'0');
}

// Check-digit recipes shared by several banks.
QString M10(const QString& t);
QString M11(const QString& t);
QString ReceitaP(const QString& t);
QString Modulo11Safra(const QString& t);
QString Modulo10Rural(const QString& t);
QString Modulo10Asbace(const QString& t);
QString Modulo11Asbace(const QString& k, QString& d1);
QString ChaveAsbace(const QString& k);
QString CalcularDVSicoob(const QString& t);
// Bank 399's Julian date of unregistered boletos: day of the year and the year's last digit ("0751").
int DataJuliano(const QDate& data);

// "Nosso número: 123 / Seu número: X", the way errors name a title.
QString IdentificaTitulo(const TTitulo& t);

} // namespace karvo::cobranca
