/*
 * Checks how a title becomes a barcode, a typeable line and printed texts under each bank's rule,
 * mostly against strings worked out by hand. A typical test builds a title with Titulo, fills in
 * the members its bank reads and asks it for its check digit or barcode, which the title can give
 * only if a rule is registered for its bank. CampoLivre cuts the bank's own part out of the
 * barcode, Mensagem turns a refusal into comparable text, and Formata calls the rule directly for
 * the printed texts. Where a result depends on the current year, a test clock is set first.
 */
#include "payments/banks/regra.h"
#include "payments/boleto/cobranca.h"
#include "payments/boleto/erro.h"
#include "platform/values/clock.h"

#include <gtest/gtest.h>

using namespace karvo::cobranca;
using karvo::Money;

namespace {

// The amount and due date are filled in because CodigoBarra refuses a blank date. They give the
// fixed digits 1021 (15 March 2025) and 0000010000 (100.00 in cents) in these barcodes.
std::unique_ptr<TTitulo> Titulo(const char16_t* banco)
{
    auto t = std::make_unique<TTitulo>();
    t->Cedente.ContaBancaria.Banco.setCodigo(QString::fromUtf16(banco));
    t->ValorDocumento = Money::fromUnits(100);
    t->DataVencimento = karvo::EncodeDate(2025, 3, 15);
    return t;
}

// Nineteen digits come before the free field: bank 3, currency 1, check digit 1, due date factor
// 4, amount 10. The 25 that follow are laid out by the bank's rule.
QString CampoLivre(TTitulo& t)
{
    return t.CodigoBarra().Codigo.mid(19);
}

// Without an exception the answer is "(nada)", so a refusal that stops happening fails the
// comparison. Exceptions of other types are not caught and fail the test by themselves.
QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const karvo::Exception& e) {
        return e.Message();
    }
    return u"(nada)"_qs;
}

// The default texts are markers: one that comes back unchanged shows that the rule left that text
// to the caller. The bank must have a registered rule, since the result of BuscaRegra is used at
// once.
TextosBoleto Formata(const TTitulo& t, TextosBoleto b = {u"ag"_qs, u"nn"_qs, u"cart"_qs, u"esp"_qs, u"uso"_qs})
{
    const RegraBanco* r = BuscaRegra(u"TBanco" + t.Cedente.ContaBancaria.Banco.Codigo());
    r->FormatarBoleto(Campos(t, *r), b);
    return b;
}

} // namespace

TEST(Bancos, TrintaEQuatroRegrasComNomesEOperacoes)
{
    const auto& regras = RegrasRegistradas();
    ASSERT_EQ(regras.size(), 34u);
    // First and last entry pin the order of the registry, which a count alone would not.
    EXPECT_EQ(regras.front()->Codigo(), u"707");
    EXPECT_EQ(regras.back()->Codigo(), u"637");
    for (const auto* r : regras) {
        // Getting the same pointer back also proves the codes unique: of two rules with one code,
        // one would not be found.
        EXPECT_EQ(BuscaRegra(u"TBanco" + r->Codigo()), r);
        EXPECT_TRUE(r->nome && r->CalcularDigitoNossoNumero && r->GetCampoLivreCodigoBarra && r->FormatarBoleto
            && r->GerarRemessa && r->LerRetorno);
    }
    EXPECT_EQ(BuscaRegra(u"TBanco229"_qs), nullptr);
    EXPECT_EQ(BuscaRegra(u"TBanco212"_qs)->GetNomeBanco(), u" Banco Original S/A");
}

TEST(Bancos, ItauDoExemploCompleto)
{
    auto t = Titulo(u"341");
    TContaBancaria& a = t->Cedente.ContaBancaria;
    a.CodigoAgencia = u"57"_qs;
    a.NumeroConta = u"12345"_qs;
    t->Cedente.CodigoCedente = u"1234"_qs;
    t->Cedente.DigitoCodigoCedente = u"5"_qs;
    t->Carteira = u"109"_qs;
    t->NossoNumero = u"12345678"_qs;
    EXPECT_EQ(t->DigitoNossoNumero(), u"0");
    TCodigoBarras c = t->CodigoBarra();
    // The free field is carteira 109, nosso número 12345678 with its digit 0, agency 0057, account
    // 12345 with its digit 7, then 000. The 7 is calculated, as the title has no DigitoConta.
    EXPECT_EQ(c.Codigo, u"34191102100000100001091234567800057123457000");
    // The free field is split 5, 10 and 10: 3419 + 10912 closes with digit 3, 3456780005 with 6,
    // 7123457000 with 1. Then come the barcode's check digit 1, the factor 1021 and the amount.
    EXPECT_EQ(c.LinhaDigitavel(), u"34191.09123 34567.800056 71234.570001 1 10210000010000");
    EXPECT_EQ(t->ChaveASBACE, u"");
    TextosBoleto b = Formata(*t);
    // The printed account comes from CodigoCedente and its digit, while the barcode above took
    // NumeroConta.
    EXPECT_EQ(b.AgenciaCodigoCedente, u"0057/01234-5");
    EXPECT_EQ(b.NossoNumero, u"109/12345678-0");
    EXPECT_EQ(b.Carteira, u"109");
    EXPECT_EQ(b.EspecieDocumento, u"DM");
}

TEST(Bancos, CamposLivresCalculadosAMao)
{
    // Bradesco without correspondent: ag(4) cart(2) nn(11) conta(7) "0".
    auto b237 = Titulo(u"237");
    b237->Cedente.ContaBancaria.CodigoAgencia = u"1234"_qs;
    b237->Cedente.ContaBancaria.NumeroConta = u"12345"_qs;
    b237->Carteira = u"9"_qs;
    b237->NossoNumero = u"1"_qs;
    EXPECT_EQ(CampoLivre(*b237), u"1234090000000000100123450");

    // Family A (707): DV = M10 of 1234 101 0000000001; from the right 1*2 + 1*2 + 1*2 + 4 + 3*2 + 2
    // + 1*2 = 20, so 0.
    auto a = Titulo(u"707");
    a->Cedente.ContaBancaria.CodigoAgencia = u"1234"_qs;
    a->Cedente.CodigoConvenio = u"1234567"_qs;
    a->Carteira = u"101"_qs;
    a->NossoNumero = u"1"_qs;
    EXPECT_EQ(a->DigitoNossoNumero(), u"0");
    EXPECT_EQ(CampoLivre(*a), u"1234101123456700000000010");

    // Caixa: k = 1234567 000 0 000 0 000000001; M11: 1*2 + 7*3 + 6*4 + 5*5 + 4*6 + 3*7 + 2*8 + 1*9 = 142,
    // 142 mod 11 = 10, 11 - 10 = 1.
    auto c = Titulo(u"104");
    c->Cedente.CodigoCedente = u"123456"_qs;
    c->Cedente.DigitoCodigoCedente = u"7"_qs;
    c->NossoNumero = u"1"_qs;
    EXPECT_EQ(CampoLivre(*c), u"1234567000000000000000011");
    // The seventeen digits are shuffled: 3-5, 1, 6-8, 2, 9-17.
    c->NossoNumero = u"12345678901234567"_qs;
    // After the seven cedente digits: 345, 1, 678, 2, 901234567.
    EXPECT_TRUE(CampoLivre(*c).startsWith(u"123456734516782901234567"));

    // Sicoob: 0001 000000001 0 0000001 weighted 3 1 9 7 ...: 1*7 + 1*3 + 1*3 = 13, 13 mod 11 = 2, DV 9.
    auto s = Titulo(u"756");
    s->Cedente.ContaBancaria.CodigoAgencia = u"1"_qs;
    s->Cedente.CodigoCedente = u"000000001"_qs;
    s->Cedente.DigitoCodigoCedente = u"0"_qs;
    s->NossoNumero = u"1"_qs;
    s->Carteira = u"1"_qs;
    s->Parcela = u"1"_qs;
    EXPECT_EQ(s->DigitoNossoNumero(), u"9");
    // Read as 1, 0001, 01, 0000010, 0000001 with its digit 9, then the parcela, filled with zeros
    // on the right to 100. A parcela of three digits goes in as given.
    EXPECT_EQ(CampoLivre(*s), u"1000101000001000000019100");
    s->Parcela = u"001"_qs;
    EXPECT_TRUE(CampoLivre(*s).endsWith(u"001"));
}

TEST(Bancos, VariantesDoCampoLivre)
{
    auto bb = Titulo(u"001");
    bb->NossoNumero = u"5"_qs;
    bb->Carteira = u"17"_qs;
    bb->Cedente.CodigoConvenio = u"1234567"_qs;
    // The length of the convênio picks the layout. With seven digits: six zeros, the nosso número
    // in 17 digits and the carteira; with six: nosso número in 11, agency in 4, cedente in 8 and
    // carteira in 2. Both add up to 25.
    EXPECT_EQ(CampoLivre(*bb), u"000000" + QString(16, u'0') + u"5" + u"17");
    bb->Cedente.CodigoConvenio = u"123456"_qs;
    bb->Cedente.ContaBancaria.CodigoAgencia = u"1"_qs;
    bb->Cedente.CodigoCedente = u"2"_qs;
    EXPECT_EQ(CampoLivre(*bb),
        u"00000000005"
        u"0001"
        u"00000002"
        u"17");

    auto san = Titulo(u"033");
    san->Cedente.CodigoCedente = u"7"_qs;
    san->Carteira = u"101"_qs;
    san->NossoNumero = u"1234567"_qs;
    EXPECT_EQ(CampoLivre(*san).mid(8, 5), u"00000"); // seven digits: five zeros before them
    san->NossoNumero = u"12345678"_qs;
    EXPECT_EQ(CampoLivre(*san).mid(8, 12), u"000012345678");

    auto hsbc = Titulo(u"399");
    hsbc->CobrancaRegistrada = 0;
    hsbc->Cedente.CodigoCedente = u"1"_qs;
    hsbc->NossoNumero = u"12345"_qs;
    // The last three digits of the nosso número are dropped, so 12345 enters as 12, filled to 13
    // digits. The four zeros after it are the place of DataJuliana, still unset here.
    EXPECT_EQ(CampoLivre(*hsbc),
        u"0000001"
        u"0000000000012"
        u"0000"
        u"2");
    // Day of the year, then the last digit of the year: 075 and 1.
    hsbc->DataJuliana = u"0751"_qs;
    EXPECT_EQ(CampoLivre(*hsbc).mid(20, 4), u"0751");
    // A nosso número of three digits or fewer leaves nothing of itself for the free field.
    hsbc->NossoNumero = u"12"_qs;
    EXPECT_EQ(CampoLivre(*hsbc).mid(7, 13), u"0000000000000");

    // Correspondent 422 puts the current year into the check digit and the free field.
    auto brad = Titulo(u"237");
    brad->Cedente.ContaBancaria.BancoCorrespondente = u"422"_qs;
    brad->NossoNumero = u"1"_qs;
    QString em2025, em2026;
    {
        // The barcode has to be built while this clock is in scope, because the rule reads the
        // year during the call.
        karvo::RelogioDeTeste r(karvo::TDateTime::From(QDateTime(QDate(2025, 5, 1), QTime(10, 0))));
        em2025 = brad->CodigoBarra().Codigo;
    }
    {
        karvo::RelogioDeTeste r(karvo::TDateTime::From(QDateTime(QDate(2026, 5, 1), QTime(10, 0))));
        em2026 = brad->CodigoBarra().Codigo;
    }
    EXPECT_EQ(em2025.mid(25, 2), u"25");
    EXPECT_EQ(em2026.mid(25, 2), u"26");
    EXPECT_NE(em2025, em2026);
}

TEST(Bancos, ReceitasDeDigitoDeBancosIsolados)
{
    // A remainder of 1 gives the letter P: 6*2 = 12, 12 mod 11 = 1.
    EXPECT_EQ(ReceitaP(u"6"_qs), u"P");
    EXPECT_EQ(ReceitaP(u"0"_qs), u"0");
    // 1*2 + 1*3 ... remainder 0 gives 1 and remainder 1 gives 0.
    EXPECT_EQ(Modulo11Safra(u"0"_qs), u"1");
    // The same sum as for ReceitaP above, 12 mod 11 = 1, but here it gives a digit and not the
    // letter P.
    EXPECT_EQ(Modulo11Safra(u"6"_qs), u"0");
    // "16": 6*2 -> 3, + 1 -> d1 = 6; "166" raw mod 11 is 1, so d1 becomes 7; "167" -> 36 mod 11 = 3 -> 8.
    EXPECT_EQ(ChaveAsbace(u"16"_qs), u"78");
    // "1": d1 = 10 - 2 = 8; "18": 8*2 + 1*3 = 19, 19 mod 11 = 8 -> 3.
    EXPECT_EQ(ChaveAsbace(u"1"_qs), u"83");
    // Weights 0 1 9 7 3 ... from the left: "01" -> 1, 10 - 1 = 9.
    EXPECT_EQ(Modulo10Rural(u"01"_qs), u"9");
    // 16 March 2021 is day 75 of a year ending in 1.
    EXPECT_EQ(DataJuliano(QDate(2021, 3, 16)), 751);
}

TEST(Bancos, BanestesGuardaAChaveNoTitulo)
{
    auto t = Titulo(u"021");
    t->NossoNumero = u"123"_qs;
    t->Cedente.ContaBancaria.NumeroConta = u"1234567890"_qs;
    t->Cedente.ContaBancaria.DigitoConta = u"1"_qs;
    // Building the barcode is what fills ChaveASBACE, so this call has to come before the member
    // is read.
    QString codigo = t->CodigoBarra().Codigo;
    EXPECT_EQ(t->ChaveASBACE, codigo.mid(19));
    EXPECT_EQ(codigo.mid(19, 23),
        u"00000123"
        u"12345678901"
        u"4021");
    // The last two digits are the key over the 23 before them, hence 19 + 23 = 42.
    EXPECT_EQ(codigo.mid(42), ChaveAsbace(codigo.mid(19, 23)));
    EXPECT_EQ(t->DigitoNossoNumero().size(), 2);
}

TEST(Bancos, TitulosQueNaoDaoCodigoDeBarrasSaoRecusados)
{
    auto semBanco = Titulo(u"999");
    EXPECT_EQ(Mensagem([&] { semBanco->CodigoBarra(); }), u"Os boletos para o banco 999 não estão disponíveis");
    EXPECT_EQ(Mensagem([&] { semBanco->DigitoNossoNumero(); }), u"Os boletos para o banco 999 não estão disponíveis");
    auto b229 = Titulo(u"229");
    EXPECT_EQ(Mensagem([&] { b229->CodigoBarra(); }), u"Os boletos para o banco 229 não estão disponíveis");

    auto t = Titulo(u"341");
    t->NossoNumero = u"1"_qs;
    t->SeuNumero = u"NF1"_qs;
    t->DataVencimento = karvo::TDateTime();
    EXPECT_TRUE(Mensagem([&] { t->CodigoBarra(); }).contains(u"vencimento em branco"));
    t->DataVencimento = karvo::EncodeDate(1996, 12, 31);
    EXPECT_TRUE(Mensagem([&] { t->CodigoBarra(); }).contains(u"anterior a 07/10/1997"));
    // A valid date again, so that the amount is what gets refused next.
    t->DataVencimento = karvo::EncodeDate(2025, 3, 15);
    // The amount has ten digits of cents: 10,000,000,000 needs eleven, while 9,999,999,999 below
    // just fits.
    t->ValorDocumento = Money::fromCents(10'000'000'000);
    QString m = Mensagem([&] { t->CodigoBarra(); });
    EXPECT_TRUE(m.contains(u"Nosso número: 1 / Seu número: NF1")) << m.toStdString();
    t->ValorDocumento = Money::fromCents(9'999'999'999);
    EXPECT_EQ(t->CodigoBarra().Codigo.mid(9, 10), u"9999999999");

    // A free field of another length than 25 would make a malformed barcode.
    auto h = Titulo(u"399");
    h->NossoNumero = u"1"_qs;
    h->Cedente.ContaBancaria.BancoCorrespondente = u"637"_qs;
    h->Cedente.ContaBancaria.DigitoConta = u"123"_qs;
    EXPECT_TRUE(Mensagem([&] { h->CodigoBarra(); }).contains(u"não tem 25 dígitos"));
    // Letters in a member that enters a check digit fail the conversion.
    auto letras = Titulo(u"341");
    letras->NossoNumero = u"12A"_qs;
    // The message names 'A' and not '12A': the characters are converted one by one.
    EXPECT_EQ(Mensagem([&] { letras->CodigoBarra(); }), u"'A' não é um valor inteiro válido");
}

TEST(Bancos, TextosImpressos)
{
    auto h = Titulo(u"399");
    h->CobrancaRegistrada = 0;
    TextosBoleto b = Formata(*h);
    EXPECT_EQ(b.AgenciaCodigoCedente, u"ag");
    EXPECT_EQ(b.NossoNumero, u"nn");
    EXPECT_EQ(b.Carteira, u"cart");
    EXPECT_EQ(b.UsoBanco, u"uso");
    EXPECT_EQ(b.EspecieDocumento, u"");

    auto brad = Titulo(u"237");
    brad->Cedente.ContaBancaria.BancoCorrespondente = u"422"_qs;
    brad->Cedente.ContaBancaria.UsoBanco = u"   "_qs;
    // An account text of blanks counts as none, so the correspondent's own text is printed.
    EXPECT_EQ(Formata(*brad).UsoBanco, u"CIP130");

    auto citi = Titulo(u"745");
    citi->EspecieDocumento = edRecibo;
    // A kind this rule has no text for keeps the caller's; Caixa below clears it instead.
    EXPECT_EQ(Formata(*citi).EspecieDocumento, u"esp");
    EXPECT_EQ(Formata(*citi).Carteira, u"cart");
    citi->EspecieDocumento = edDuplicataMercantil;
    EXPECT_EQ(Formata(*citi).EspecieDocumento, u"DM");

    auto caixa = Titulo(u"104");
    caixa->Carteira = u"1"_qs;
    caixa->EspecieDocumento = edFatura;
    // The blank after the carteira is part of the printed text.
    EXPECT_EQ(Formata(*caixa).Carteira, u"1 ");
    EXPECT_EQ(Formata(*caixa).EspecieDocumento, u"FAT");
    caixa->EspecieDocumento = edWarrant;
    EXPECT_EQ(Formata(*caixa).EspecieDocumento, u"");

    auto sud = Titulo(u"347");
    sud->EspecieDocumento = edNotaSeguro;
    EXPECT_EQ(Formata(*sud).EspecieDocumento, u"03");

    auto sic = Titulo(u"748");
    sic->Cedente.ContaBancaria.CodigoAgencia = u"1"_qs;
    sic->Cedente.ContaBancaria.PostoAgencia = u"2"_qs;
    sic->Cedente.CodigoCedente = u"3"_qs;
    sic->NossoNumero = u"24123456"_qs;
    TextosBoleto s = Formata(*sic);
    // Agency and cedente are filled with zeros to four and five digits, the posto is printed as
    // given.
    EXPECT_EQ(s.AgenciaCodigoCedente, u"0001.2.00003");
    EXPECT_TRUE(s.NossoNumero.startsWith(u"24/123456-"));
    EXPECT_EQ(s.UsoBanco, u"uso"); // fit 7 keeps the caller's text when the account's is blank
}
