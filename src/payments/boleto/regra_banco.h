#pragma once
// What the title and its boleto ask of a bank: the rule found by its name, "TBanco" and the three-digit
// bank code, with stateless functions (a missing one is an operation the bank does not offer) and the
// header its boleto prints. The banks' table in payments/banks fills the registry.

#include "payments/boleto/cobranca.h"
#include "payments/boleto/digitos.h"

#include <span>
#include <vector>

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

// The logo controls of a bank on the default layout, one a part (delivery receipt, payer's receipt,
// registration stub, compensation stub); null where the part holds none.
struct LogosBoleto {
    const char16_t *entrega, *recibo, *registro, *compensacao;
};

// The bank's header on the default layout. A null text is the layout's common one: the place of
// payment "Local de Pagamento (Pagável preferencialmente em qualquer Agência " + the name label + ")",
// the code box the code, "-" and its check digit.
struct CabecalhoBoleto {
    LogosBoleto logos{};
    bool nomeSobreLogo = false;              // the name label keeps the bank's name over its logo
    const char16_t* nomeCurto = nullptr;     // a bank without a logo prints this short name large instead
    qreal pontosNome = 10;                   // the name label's size
    const char16_t* local = nullptr;         // the place-of-payment caption
    const char16_t* codigo = nullptr;        // the code box
    const char16_t* codigoEntrega = nullptr; // the delivery receipt's code box, where it differs
};

// A correspondent bank that gives the bank another header.
struct CabecalhoDoCorrespondente {
    const char16_t* correspondente;
    CabecalhoBoleto cabecalho;
};

struct RegraBanco {
    const char16_t* codigo;
    const char16_t* nome; // GetNomeBanco
    QString (*CalcularDigitoNossoNumero)(const Campos&);
    QString (*GetCampoLivreCodigoBarra)(const Campos&);
    void (*FormatarBoleto)(const Campos&, TextosBoleto&);
    bool (*GerarRemessa)(const RegraBanco&, TCobrancaBancaria&, QStringList&);
    bool (*LerRetorno)(const RegraBanco&, TCobrancaBancaria&, const QStringList&);

    CabecalhoBoleto cabecalho;
    std::span<const CabecalhoDoCorrespondente> correspondentes;

    QString Codigo() const { return QString::fromUtf16(codigo); }
    QString GetNomeBanco() const { return QString::fromUtf16(nome); }
    // The header of a title whose account has this correspondent bank.
    const CabecalhoBoleto& Cabecalho(const QString& correspondente) const
    {
        for (const CabecalhoDoCorrespondente& c : correspondentes)
            if (correspondente == QStringView(c.correspondente))
                return c.cabecalho;
        return cabecalho;
    }
};

// The registry: the banks' table (payments/banks) fills it.
// "TBanco341" -> its rule, or null.
const RegraBanco* BuscaRegra(const QString& nomeClasse);
// Every registered rule, in the order they were registered.
const std::vector<const RegraBanco*>& RegrasRegistradas();

// The code a bank is looked up by: three digits, zeros in front.
inline QString CodigoBanco(const QString& codigo)
{
    return Formatar(codigo, 3, false, u'0');
}

// "Nosso número: 123 / Seu número: X", the way errors name a title.
QString IdentificaTitulo(const TTitulo& t);

} // namespace karvo::cobranca
