// The registry of the 34 banks: one row each, in the order they are registered. Recipes that several
// banks share are written once above the table; x(n) fits a member to n digits with zeros in front.
#include "payments/banks/arquivos.h"
#include "payments/banks/regra.h"
#include "payments/boleto/relogio.h"

#include <QHash>

namespace karvo::cobranca {
namespace {

using T = TextosBoleto;

// How the bank's reserved box is printed.
void UsoApara(const Campos& c, T& b)
{
    b.UsoBanco = c.uso.s.trimmed();
}
void UsoComoEsta(const Campos& c, T& b)
{
    b.UsoBanco = c.uso;
}
void UsoAjusta7(const Campos& c, T& b)
{
    // x(n) fills with zeros, so an empty value would be printed as "0000000"; the test leaves the
    // box as the caller had it.
    if (!c.uso.s.trimmed().isEmpty())
        b.UsoBanco = c.uso(7);
}

bool TemConvenio7(const Campos& c)
{
    // Counts the characters as they were entered, before any fitting: an agreement written with
    // leading zeros counts them too.
    return c.conv.size() == 7;
}

// Family A: agency, portfolio, agreement and a ten-digit nosso número.
QString DigitoFamiliaA(const Campos& c)
{
    // Runs over 17 digits (4 + 3 + 10). The agreement is not part of it, although the free field
    // below carries it.
    return M10(c.ag(4) + c.cart(3) + c.nn(10));
}
QString CampoLivreFamiliaA(const Campos& c)
{
    // The barcode gives the free field 25 positions, and each bank's recipe has to fill them
    // exactly. Here 4 + 3 + 7 + 10 make 24 and the one-character c.DV() completes them.
    return c.ag(4) + c.cart(3) + c.conv(7) + c.nn(10) + c.DV();
}

// Family B: agency, portfolio, an eleven-digit nosso número and the account.
QString DigitoFamiliaB(const Campos& c)
{
    // The agency is left out: the digit covers 13 digits, portfolio (2) and number (11).
    return ReceitaP(c.cart(2) + c.nn(11));
}
QString CampoLivreFamiliaB(const Campos& c)
{
    // 4 + 2 + 11 + 7 and the closing zero make 25. The check digit is not in the field; it appears
    // only in the printed text.
    return c.ag(4) + c.cart(2) + c.nn(11) + c.conta(7) + u"0";
}

// Banks 237 and 208 follow the correspondent bank; "422" puts the current year in.
QString AnoCorrente()
{
    // Taken from Agora() at each call, so a title numbered in one year and printed again in the
    // next gets another digit, free field and printed number.
    return Formatar(QString::number(Agora().date().year()), 2);
}
QString Digito237(const Campos& c)
{
    if (c.corr == u"320")
        return ReceitaP(c.cart(2) + c.agcorr(2) + c.nn(9));
    // Year (2), nn (8) and its own digit (1) take the 11 positions that nn(11) has in the plain
    // case. The final digit therefore covers that inner digit as well.
    if (c.corr == u"422")
        return ReceitaP(c.cart(2) + AnoCorrente() + c.nn(8) + Modulo11Safra(c.nn(8)));
    // Correspondents 229 and 707 also end here: they change the free field but not the digit.
    return ReceitaP(c.cart(2) + c.nn(11));
}
QString CampoLivre237(const Campos& c)
{
    // These two correspondents put ced(7) where the other branches put conta(7); the length stays
    // 4 + 2 + 11 + 7 + 1 = 25.
    if (c.corr == u"229" || c.corr == u"707")
        return c.ag(4) + c.cart(2) + c.nn(11) + c.ced(7) + u"0";
    // The 11 positions after the portfolio must be composed as in Digito237, year + nn(8) + inner
    // digit, or the printed digit would not belong to the number in the barcode.
    if (c.corr == u"422")
        return c.ag(4) + c.cart(2) + AnoCorrente() + c.nn(8) + Modulo11Safra(c.nn(8)) + c.conta(7) + u"0";
    return c.ag(4) + c.cart(2) + c.nn(11) + c.conta(7) + u"0";
}
void Boleto237(const Campos& c, T& b)
{
    b.AgenciaCodigoCedente = c.ag(4) + u"-" + c.dag.s + u"/" + c.c7() + u"-" + c.dced.s;
    // The split number is used only without a correspondent and when the account asks for it:
    // portfolio, the first four characters of nn, nn fitted to seven, and the digit, with slashes
    // between the first three.
    if (c.corr.s.isEmpty() && c.t.Cedente.ContaBancaria.NossoNumeroRegraPadrao == 1) {
        b.NossoNumero = c.cart(3) + u"/" + Parte{c.nn.s.left(4)}(4) + u"/" + c.nn(7) + u"-" + c.DV();
        b.Carteira = c.cart(3);
        UsoAjusta7(c, b);
    } else if (c.corr == u"422") {
        b.NossoNumero = c.cart(2) + u"/" + AnoCorrente() + c.nn(8) + Modulo11Safra(c.nn) + u"-" + c.DV();
        b.Carteira = c.cart(2);
        // With correspondent 422 the reserved box is not left blank: a title without a text of its
        // own gets this fixed one.
        b.UsoBanco = c.uso.s.trimmed().isEmpty() ? u"CIP130"_qs : c.uso.s.trimmed();
    } else {
        b.NossoNumero = c.cart(2) + u"/" + c.nn(11) + u"-" + c.DV();
        b.Carteira = c.cart(2);
        UsoComoEsta(c, b);
    }
    // Set after the branches because the document kind is the same for all three.
    b.EspecieDocumento = u"DM"_qs;
}

// Printed texts shared by banks 133, 208, 274 and 457.
void BoletoCarteiraBarra(const Campos& c, T& b)
{
    b.AgenciaCodigoCedente = c.ag(4) + u"-" + c.dag.s + u"/" + c.c7() + u"-" + c.dced.s;
    // Prints the pieces that ReceitaP covers in family B, cart(2) and nn(11), so the digit can be
    // checked from the paper.
    b.NossoNumero = c.cart(2) + u"/" + c.nn(11) + u"-" + c.DV();
    b.Carteira = c.cart(2);
    b.EspecieDocumento = u"DM"_qs;
    UsoComoEsta(c, b);
}

// Printed texts of banks 212 and 246.
void BoletoAgencia5(const Campos& c, T& b)
{
    b.AgenciaCodigoCedente = c.ag(5) + u"/" + c.ced(8) + c.dced.s;
    // The agency is fitted to five digits in the line above but to four plus its own digit here;
    // the two texts are not interchangeable.
    b.NossoNumero = c.ag(4) + c.dag(1) + u"/" + c.cart(3) + u"/" + c.nn(10) + u"-" + c.DV();
    b.Carteira = c.cart(3);
    b.EspecieDocumento = u"DM"_qs;
    UsoApara(c, b);
}

// Printed texts of banks 329 and 594.
void BoletoNossoNumero11(const Campos& c, T& b)
{
    b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.c7() + u"-" + c.dced.s;
    // left(11) keeps the first eleven characters of a longer number and the fitting then fills a
    // shorter one with zeros: "123" becomes "00000000123".
    b.NossoNumero = Parte{c.nn.s.left(11)}(11) + u"-" + c.DV();
    b.Carteira = c.cart(3);
    b.EspecieDocumento = u"DM"_qs;
    UsoAjusta7(c, b);
}

// The kinds of document that banks 104, 347 and 745 print; null leaves the caller's text.
struct EspecieImpressa {
    TEspecieDocumento especie;
    // One column per bank. Null and empty differ: null keeps the text already in the boleto, an
    // empty string blanks it.
    const char16_t *b104, *b347, *b745;
};
constexpr EspecieImpressa kEspecies[] = {
    {edApoliceSeguro, u"AP", u"", nullptr},
    {edCheque, u"CH", u"", nullptr},
    {edDuplicataMercantil, u"DM", u"01", u"DM"},
    {edDuplicataMercantialIndicacao, u"DMI", u"01", u"DMI"},
    {edDuplicataRural, u"DR", u"", nullptr},
    {edDuplicataServico, u"DS", u"08", nullptr},
    {edDuplicataServicoIndicacao, u"DSI", u"08", nullptr},
    {edFatura, u"FAT", u"", nullptr},
    {edLetraCambio, u"LC", u"", nullptr},
    {edMensalidadeEscolar, u"ME", u"", nullptr},
    {edNotaCreditoComercial, u"NCC", u"", nullptr},
    {edNotaCreditoExportacao, u"NCE", u"", nullptr},
    {edNotaCreditoIndustrial, u"NCI", u"", nullptr},
    {edNotaCreditoRural, u"NCR", u"", nullptr},
    {edNotaDebito, u"ND", u"", nullptr},
    {edNotaPromissoria, u"NP", u"", nullptr},
    {edNotaPromissoriaRural, u"NPR", u"", nullptr},
    {edNotaSeguro, u"NS", u"03", nullptr},
    {edParcelaConsorcio, u"PC", u"", nullptr},
    {edRecibo, u"RC", u"05", nullptr},
    {edTriplicataMercantil, u"TM", u"", nullptr},
    {edTriplicataServico, u"TS", u"", nullptr},
};
// The pointer to member picks the bank's column. outra serves only kinds absent from kEspecies; a
// kind that is listed takes its cell even when that is null. With b745, edCheque keeps the
// caller's text and edDuplicataMercantil prints "DM".
void Especie(const Campos& c, const char16_t* EspecieImpressa::*coluna, const char16_t* outra, T& b)
{
    const char16_t* texto = outra;
    for (const auto& e : kEspecies)
        if (e.especie == c.t.EspecieDocumento)
            texto = e.*coluna;
    if (texto)
        b.EspecieDocumento = QString::fromUtf16(texto);
}

// Fills the seven positions for account and digits in bank 399's free field. Correspondent 637
// with a one-character digit gives 6 + 1; otherwise five account digits are followed by the
// digits, which outside 637 are fitted to two: account 12345 with digit 6 gives "1234506".
QString ContaHsbc(const Campos& c)
{
    if (c.corr == u"637" && c.dconta.size() == 1)
        return c.conta(6) + c.dconta.s;
    if (c.corr == u"637")
        return c.conta(5) + c.dconta.s;
    // dconta is fitted to two here, so a single digit gets a zero in front instead of shortening
    // the field.
    return c.conta(5) + c.dconta(2);
}

// Bank 237 prints another header for the titles it collects for banks 229 and 707.
constexpr CabecalhoDoCorrespondente k237PorCorrespondente[] = {
    {u"229", {.local = u"Local de Pagamento", .codigo = u"237-2"}},
    {u"707", {.local = u"Local de Pagamento", .codigo = u"237-4"}},
};

// The table. Each bank reads like its row in the bank rules: name, check digit, free field,
// printed texts, files, and the header its boleto prints.
const RegraBanco kBancos[] = {
    {u"707", u"DAYCOVAL", DigitoFamiliaA, CampoLivreFamiliaA,
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"-" + c.dag.s + u"/" + c.ced(7) + u"-" + c.dced.s;
            b.NossoNumero = c.ag(4) + c.dag.s + u"/" + c.cart(3) + u"/" + c.nn(10) + u"-" + c.DV();
            b.Carteira = c.cart(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoComoEsta(c, b);
        },
        SemRemessa, SemRetorno,
        {.logos = {nullptr, u"imgNomeBancoDaycoval1", u"imgNomeBancoDaycoval2", u"imgNomeBancoDaycoval3"}}},
    {u"237", u"BRADESCO S.A.", Digito237, CampoLivre237, Boleto237, SemRemessa, SemRetorno, {}, k237PorCorrespondente},
    {u"001", u"Banco do Brasil SA",
        [](const Campos& c) -> QString { return TemConvenio7(c) ? M11(c.nn(17)) : M11(c.nn(11)); },
        [](const Campos& c) -> QString {
            // With a seven-digit agreement the field is 6 zeros + 17 + 2 = 25 and carries neither
            // agency nor account.
            if (TemConvenio7(c))
                return u"000000" + c.nn(17) + c.cart(2);
            // The other form is 11 + 4 + 8 + 2 = 25. The choice between 17 and 11 digits has to be
            // the same in the digit, here and in the printed number.
            return c.nn(11) + c.ag(4) + c.ced(8) + c.cart(2);
        },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"-" + c.dag.s + u"/" + c.ced(8) + u"-" + c.dced.s;
            b.NossoNumero = TemConvenio7(c) ? c.nn(17) : c.nn(11);
            // The digit is printed only when the account is set to show it; the number itself does
            // not change.
            if (c.t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1)
                b.NossoNumero += u"-" + c.DV();
            b.Carteira = c.cart(2);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetorno, {.local = u"Local de Pagamento"}},
    {u"004", u"BANCO DO NORDESTE", [](const Campos& c) -> QString { return M11(c.nn(7)); },
        [](const Campos& c) -> QString {
            // 4 + 7 + 1 + 7 + 1 + 2 + 3 = 25. Formatar holds the digit to one position so that the
            // parts after it cannot shift.
            return c.ag(4) + c.conta(7) + c.dconta(1) + c.nn(7) + Formatar(c.DV(), 1) + c.cart(2) + u"000";
        },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"-" + c.dag.s + u"/" + c.ced(7) + u"-" + c.dced.s;
            b.NossoNumero = c.nn(7) + u"-" + c.DV();
            b.Carteira = c.cart(2);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetorno, {.pontosNome = 8}},
    {u"275", u"Banco Real S.A.", [](const Campos& c) -> QString { return M10(c.nn(15) + c.ag(4) + c.conta(7)); },
        [](const Campos& c) -> QString { return c.ag(4) + c.conta(7) + c.dconta(1) + c.nn(13); },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.conta(7) + u"-" + c.dconta.s;
            b.NossoNumero = c.nn(15) + u"-" + c.DV();
            b.Carteira = c.cart(1);
            // Erases the caller's document kind, unlike the rows that write "DM" over it.
            b.EspecieDocumento.clear();
            UsoApara(c, b);
        },
        RecusaRemessaComo356, RecusaRetornoComo356},
    {u"356", u"Banco Real ABN AMRO", [](const Campos& c) -> QString { return M10(c.nn(15) + c.ag(4) + c.conta(7)); },
        [](const Campos& c) -> QString {
            // The twelfth position is a digit calculated here over nn(13), agency and account, not
            // c.DV(): 4 + 7 + 1 + 13 = 25.
            return c.ag(4) + c.conta(7) + M10(c.nn(13) + c.ag(4) + c.conta(7)) + c.nn(13);
        },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.conta(7) + u"-" + M10(c.nn(7) + c.ag(4) + c.conta(7));
            b.NossoNumero = c.nn(7);
            b.Carteira = c.cart(2);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetorno,
        {.logos = {u"imgNomeBancoEntregaReal", u"imgNomeBancoReal", u"imgNomeBancoReal2", u"imgNomeBancoReal3"},
            .nomeSobreLogo = true}},
    {u"033", u"Santander", [](const Campos& c) -> QString { return c.nn.size() > 7 ? M11(c.nn(12)) : M11(c.nn(7)); },
        [](const Campos& c) -> QString {
            // Both forms give nn twelve positions, the short one as five zeros and seven digits,
            // so the field stays at 1 + 7 + 12 + 1 + 1 + 3 = 25. The limit of seven characters
            // must match the one in the digit and in the printed number.
            if (c.nn.size() > 7)
                return u"9" + c.ced(7) + c.nn(12) + c.DV() + u"0" + c.cart(3);
            return u"9" + c.ced(7) + u"00000" + c.nn(7) + c.DV() + u"0" + c.cart(3);
        },
        [](const Campos& c, T& b) {
            // A ced of more than seven characters is printed with nine; the barcode takes ced(7)
            // in either case.
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + (c.ced.size() > 7 ? c.ced(9) : c.ced(7));
            b.NossoNumero = (c.nn.size() > 7 ? c.nn(12) : c.nn(7)) + u"-" + c.DV();
            b.Carteira = c.cart(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetorno,
        {.logos = {u"imgNomeBancoEntregaSantander", u"imgNomeBancoSantander", u"imgNomeBancoSantander2",
             u"imgNomeBancoSantander3"}}},
    {u"341", u"Banco Itaú S.A.",
        [](const Campos& c) -> QString { return M10(c.ag(4) + c.conta(5) + c.cart(3) + c.nn(8)); },
        [](const Campos& c) -> QString {
            // Two digits go in: c.DV() closes portfolio and number, and a second M10 covers agency
            // and account alone. 3 + 8 + 1 + 4 + 5 + 1 + 3 = 25.
            return c.cart(3) + c.nn(8) + c.DV() + c.ag(4) + c.conta(5) + M10(c.ag(4) + c.conta(5)) + u"000";
        },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.ced(5) + u"-" + c.dced.s;
            b.NossoNumero = c.cart(3) + u"/" + c.nn(8) + u"-" + c.DV();
            b.Carteira = c.cart(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        GerarRemessa341, LerRetorno341,
        {.logos = {u"imgNomeBancoEntregaItau", u"imgNomeBancoItau", u"imgNomeBancoItau2", u"imgNomeBancoItau3"},
            .local = u"Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"}},
    {u"453", u"BANCO RURAL",
        [](const Campos& c) -> QString {
            // Covers 21 digits: agency (4), contract type (2), contract (7), contract digit (1)
            // and nn (7).
            return Modulo10Rural(c.ag(4) + c.tcontr(2) + c.ncontr(7) + c.dcontr(1) + c.nn(7));
        },
        [](const Campos& c) -> QString {
            // The agency has three digits here against four in the check digit; with the leading
            // zero the parts add up to 1 + 3 + 2 + 7 + 1 + 7 + 1 + 3 = 25.
            return u"0" + c.ag(3) + c.tcontr(2) + c.ncontr(7) + c.dcontr(1) + c.nn(7) + Formatar(c.DV(), 1) + u"000";
        },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u" " + c.tconta(2) + u"." + c.conta(7) + u"-" + c.dconta.s;
            b.NossoNumero = c.nn(7) + u"-" + c.DV();
            // A fixed text: the title's own portfolio is not printed for this bank.
            b.Carteira = u"CV"_qs;
            b.EspecieDocumento = u"DM"_qs;
            b.UsoBanco = c.uso(10);
        },
        RecusaRemessa, RecusaRetorno},
    {u"422", u"Banco Safra", [](const Campos& c) -> QString { return Modulo11Safra(c.nn(8)); },
        [](const Campos& c) -> QString {
            // 1 + 5 + 8 + 1 + 8 + 1 + 1 = 25; the first and last digits are constants.
            return u"7" + c.ag(5) + c.conta(8) + c.dced(1) + c.nn(8) + Formatar(c.DV(), 1) + u"2";
        },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(5) + u"/" + c.ced(8) + u"-" + c.dced(1);
            b.NossoNumero = c.nn(8) + u"-" + c.DV();
            b.Carteira = c.cart(2);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetorno},
    {u"399", u"HSBC",
        [](const Campos& c) -> QString {
            return c.t.CobrancaRegistrada != 0 ? Modulo11(c.nn(10), 7, false) : M11(c.nn);
        },
        [](const Campos& c) -> QString {
            // Registered titles use 10 + 1 + 4 + 7 + 3 = 25, where the 7 comes from ContaHsbc; a
            // change of its length would break the barcode.
            if (c.t.CobrancaRegistrada != 0)
                return c.nn(10) + c.DV() + c.ag(4) + ContaHsbc(c) + u"001";
            // Unregistered titles drop the last three characters of nn and add jul(4): 7 + 13 + 4
            // + 1 = 25. std::max matters for numbers shorter than three, because QString::left
            // returns the whole text for a negative length.
            return c.ced(7) + Parte{c.nn.s.left(std::max<qsizetype>(c.nn.size() - 3, 0))}(13) + c.jul(4) + u"2";
        },
        [](const Campos& c, T& b) {
            // Cleared before the early return, so an unregistered title also loses its document
            // kind while its other texts stay as the caller set them.
            b.EspecieDocumento.clear();
            if (c.t.CobrancaRegistrada != 1)
                return;
            // Splits the account in the way ContaHsbc does for the barcode: with 637 and one
            // digit, account 123456 and digit 7 print as "123456-7".
            if (c.corr == u"637" && c.dconta.size() == 1)
                b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.conta(6) + u"-" + c.dconta.s;
            else
                b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.conta(5) + u"-" + c.dconta(2);
            b.NossoNumero = c.nn(10) + u"-" + c.DV();
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetorno,
        {.logos = {u"imgNomeBancoEntrega", u"imgNomeBanco", u"imgNomeBanco2", u"imgNomeBanco03"},
            .nomeSobreLogo = true,
            .local = u"Local de Pagamento (Pagar preferencialmente em agência do HSBC)"}},
    {u"479", u"Bank Boston", [](const Campos& c) -> QString { return M11(c.nn(8)); },
        [](const Campos& c) -> QString { return c.ced(9) + c.nn(14) + c.DV() + u"8"; },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag.s + u"/" + c.ced.s;
            b.NossoNumero = c.nn.branco(14) + u"-" + c.DV();
            b.Carteira = c.cart.esquerdaBranco(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetorno},
    {u"409", u"UNIBANCO", [](const Campos& c) -> QString { return M11(c.nn(10)); },
        [](const Campos& c) -> QString {
            // Kept in a variable because it is used twice: in the field and inside the second
            // digit, M11 over "1" + nn(10) + dv.
            QString dv = c.DV();
            // 2 + 6 + 4 + 1 + 10 + 1 + 1 = 25. The due date is part of the field, 5 March 2024 as
            // 240305, so changing it changes the barcode's free field too.
            return u"04" + c.venc.toString(u"yyMMdd") + c.ag(4) + c.dag(1) + c.nn(10) + dv + M11(u"1" + c.nn(10) + dv);
        },
        [](const Campos& c, T& b) {
            QString dv = c.DV();
            b.AgenciaCodigoCedente = c.ag.branco(4) + u"-" + c.dag(1) + u"/" + c.ced(6) + u"-" + c.dced(1);
            // Repeats the second digit of the free field; the two expressions have to change
            // together.
            b.NossoNumero = u"1/" + c.nn(10) + dv + u"/" + M11(u"1" + c.nn(10) + dv);
            b.Carteira = c.cart.esquerdaBranco(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetorno, {.local = u"Local de Pagamento:   Até o vencimento pagável em qualquer Banco."}},
    {u"347", u"SUDAMERIS", [](const Campos& c) -> QString { return M11(c.cart(2) + c.nn(6)); },
        [](const Campos& c) -> QString { return c.ag(4) + c.ced(7) + M10(c.nn(13) + c.ag(4) + c.ced(7)) + c.nn(13); },
        [](const Campos& c, T& b) {
            // The last part is the same M10 over nn(13), agency and ced(7) that the free field
            // carries, so paper and barcode agree.
            b.AgenciaCodigoCedente = c.ag(4) + u"." + c.ced(7) + u"." + M10(c.nn(13) + c.ag(4) + c.ced(7));
            b.NossoNumero = c.nn(13);
            b.Carteira = c.cart.esquerdaBranco(2);
            // The empty fallback blanks the kind for documents outside kEspecies instead of
            // leaving the caller's text.
            Especie(c, &EspecieImpressa::b347, u"", b);
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetornoDitoRemessa},
    {u"653", u"Banco Indusval S. A. - Voiter", [](const Campos& c) -> QString { return M10(c.nn(8)); },
        [](const Campos& c) -> QString { return u"30000" + c.nn(8) + c.emp(8) + u"0000"; },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.ced(9) + u"-" + c.dced.s;
            b.NossoNumero = c.nn(8);
            b.Carteira = c.cart(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        GerarRemessa341, LerRetorno341,
        {.logos
            = {u"imgNomeBancoEntregaVoiter", u"imgNomeBancoVoiter", u"imgNomeBancoVoiter2", u"imgNomeBancoVoiter3"}}},
    {u"745", u"CITIBANK", [](const Campos& c) -> QString { return Modulo11b(c.nn(11)); },
        [](const Campos& c) -> QString { return u"3" + c.cart(3) + Parte{c.conv.s.trimmed()}(9) + c.nn(11) + c.DV(); },
        [](const Campos& c, T& b) {
            // Trimmed before fitting, so that spaces around the agreement do not take up any of
            // its nine positions.
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + Parte{c.conv.s.trimmed()}(9);
            b.NossoNumero = c.nn(10) + u"-" + c.DV();
            // With null as fallback, both an unlisted kind and one without a text for this bank
            // keep what the caller wrote.
            Especie(c, &EspecieImpressa::b745, nullptr, b);
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetorno},
    {u"748", u"SICREDI",
        [](const Campos& c) -> QString {
            // An empty or zero ced is fitted to "00000", and the account takes its place.
            QString c5 = c.ced(5) != u"00000" ? c.ced(5) : c.conta(5);
            return M11(c.ag(4) + c.posto(2) + c5 + c.nn(8));
        },
        [](const Campos& c) -> QString {
            // Must make the same choice as the check digit above, or the digit would cover another
            // code than the one in the field.
            QString c5 = c.ced(5) != u"00000" ? c.ced(5) : c.conta(5);
            // Builds 24 positions: 1 + 1 + 9 + 4 + 2 + 5 + 2. The nine are nn and its digit joined
            // before fitting, so the raw nn is expected to have eight characters.
            QString k = (c.t.CobrancaRegistrada == 1 ? u"1"_qs : u"3"_qs) + c.cart(1) + Formatar(c.nn.s + c.DV(), 9)
                + c.ag(4) + c.posto(2) + c5 + u"10";
            // The last position is a digit over the 24 before it, so it has to be calculated after
            // k is complete.
            return k + M11(k);
        },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"." + c.posto.s + u"." + c.ced(5);
            // Characters 1-2 and 3-8 are printed apart: "24200001" appears as "24/200001-" and
            // then the digit.
            b.NossoNumero = Parte{c.nn.s.left(2)}(2) + u"/" + Parte{c.nn.s.mid(2, 6)}(6) + u"-" + c.DV();
            b.Carteira = c.cart(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoAjusta7(c, b);
        },
        SemRemessa, SemRetorno,
        {.logos
            = {u"imgNomeBancoEntregaSicredi", u"imgNomeBancoSicredi", u"imgNomeBancoSicredi2", u"imgNomeBancoSicredi3"},
            .codigo = u"748-X"}},
    {u"756", u"SICOOB",
        [](const Campos& c) -> QString { return CalcularDVSicoob(c.ag(4) + c.ced(9) + c.dced(1) + c.nn(7)); },
        [](const Campos& c) -> QString {
            // Leading zeros are removed before fitting to six: "000012345" becomes "12345" and
            // then "012345". The parts add up to 1 + 4 + 2 + 6 + 1 + 7 + 1 + 3 = 25, the last
            // three from the instalment.
            return c.cart(1) + c.ag(4) + c.cart(2) + Parte{RemoveZerosEsquerda(c.ced)}(6) + c.dced(1) + c.nn(7)
                + Formatar(c.DV(), 1) + c.parc.esquerda(3);
        },
        [](const Campos& c, T& b) {
            // Shows the same six-digit form of ced that goes into the free field.
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + Parte{RemoveZerosEsquerda(c.ced)}(6) + c.dced.s;
            b.NossoNumero = c.nn(7);
            // As for bank 001, the account's setting decides whether the digit is printed after
            // the number.
            if (c.t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1)
                b.NossoNumero += u"-" + c.DV();
            b.Carteira = c.cart(1);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        SemRemessa, SemRetorno,
        {.logos
            = {u"imgNomeBancoEntregaSicoob", u"imgNomeBancoSicoob", u"imgNomeBancoSicoob2", u"imgNomeBancoSicoob3"}}},
    {u"104", u"Caixa Econ. Federal", [](const Campos& c) -> QString { return M11(c.nn(17)); },
        [](const Campos& c) -> QString {
            // The 17 digits are regrouped, not copied. 14123456789012345 becomes 123 + 1 + 456 + 4
            // + 789012345: the first two digits move behind the first and second groups of three.
            QString n = c.nn(17);
            // ced takes seven positions either way, ced(7) or ced(6) plus its digit. With the 17
            // regrouped digits that makes 24, and M11 over them gives the 25th.
            QString k = (c.t.Cedente.Cedente7posicoes ? c.ced(7) : c.ced(6) + c.dced(1)) + n.mid(2, 3) + n.mid(0, 1)
                + n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
            return k + M11(k);
        },
        [](const Campos& c, T& b) {
            // Follows the same Cedente7posicoes switch as the free field, but appends the digit in
            // both cases.
            b.AgenciaCodigoCedente
                = c.ag(4) + u"/" + (c.t.Cedente.Cedente7posicoes ? c.ced(7) : c.ced(6)) + u"-" + c.dced.s;
            b.NossoNumero = c.nn(17) + u"-" + c.DV();
            b.Carteira = c.cart.esquerdaBranco(2);
            Especie(c, &EspecieImpressa::b104, u"", b);
            UsoApara(c, b);
        },
        GerarRemessa104, LerRetorno104},
    {u"246", u"ABC do Brasil", DigitoFamiliaA, CampoLivreFamiliaA, BoletoAgencia5, RecusaRemessa, RecusaRetorno,
        {.logos = {u"imgNomeBancoEntregaABC", u"imgNomeBancoABC", u"imgNomeBancoABC2", u"imgNomeBancoABC3"}}},
    {u"212", u" Banco Original S/A", DigitoFamiliaA, CampoLivreFamiliaA, BoletoAgencia5, RecusaRemessa, RecusaRetorno,
        {.logos = {u"imgNomeBancoEntregaOriginal", u"imgNomeBancoOriginal", u"imgNomeBancoOriginal2",
             u"imgNomeBancoOriginal3"}}},
    {u"643", u"Banco Pine S/A", DigitoFamiliaA, CampoLivreFamiliaA,
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.ced(7);
            // The digit follows the number without a hyphen here, unlike the other family A
            // boletos.
            b.NossoNumero = c.ag(4) + u"/" + c.cart(3) + u"/" + c.nn(10) + c.DV();
            b.Carteira = c.cart(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoComoEsta(c, b);
        },
        RecusaRemessa, RecusaRetorno,
        {.logos = {u"imgNomeBancoEntregaPine", u"imgNomeBancoPine1", u"imgNomeBancoPine2", u"imgNomeBancoPine3"}}},
    {u"224", u"BANCO FIBRA", DigitoFamiliaA, CampoLivreFamiliaA,
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.ced(9) + c.dced.s;
            b.NossoNumero = c.ag(4) + u"/" + c.cart(3) + u"/" + c.nn(10) + u"-" + c.DV();
            b.Carteira = c.cart(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoComoEsta(c, b);
        },
        SemRemessa, SemRetorno,
        {.logos = {nullptr, u"imgNomeBancoFibra1", u"imgNomebancoFibra2", u"imgNomeBancoFibra3"}}},
    {u"021", u"BANESTES",
        [](const Campos& c) -> QString {
            // This bank has two check digits. The second is calculated over nn(8) with the first
            // one appended, so their order cannot be swapped; both come back as one two-part text.
            QString d1 = M11(c.nn(8));
            return d1 + Modulo11(c.nn(8) + d1, 10, false);
        },
        [](const Campos& c) -> QString {
            // Account and digit are joined before they are fitted to eleven, so the zeros land in
            // front of the account and not between it and its digit. k has 8 + 11 + 1 + 3 = 23
            // positions.
            QString k = c.nn(8) + Parte{QString(c.conta.s + c.dconta.s).left(11)}(11) + u"4" + u"021";
            // The key fills the two positions left after the 23 of k and depends on every one of
            // them.
            return k + ChaveAsbace(k);
        },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.ced(11) + u"-" + c.dced.s;
            b.NossoNumero = c.nn(8) + u"-" + c.DV();
            b.Carteira = c.cart(2);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetorno},
    {u"604", u"BANCO INDUSTRIAL DO BRASIL", DigitoFamiliaA, CampoLivreFamiliaA,
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + c.dag(1) + u"/" + c.ced(8) + c.dced(1);
            b.NossoNumero = c.ag(4) + c.dag(1) + u"/" + c.cart(3) + u"/" + c.nn(10) + u"-" + c.DV();
            b.Carteira = c.cart(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoApara(c, b);
        },
        RecusaRemessa, RecusaRetornoDitoRemessa,
        {.logos = {u"imgNomeBancoEntregaIndustrial", u"imgNomeBancoIndustrial", u"imgNomeBancoIndustrial2",
             u"imgNomeBancoIndustrial3"}}},
    {u"329", u"QI SCD", DigitoFamiliaB, CampoLivreFamiliaB, BoletoNossoNumero11, SemRemessa, SemRetorno,
        {.logos = {u"imgNomeBancoEntregaQI", u"imgNomeBancoQI", u"imgNomeBancoQI2", u"imgNomeBancoQI3"},
            .local = u"Local de Pagamento",
            .codigo = u"329-8"}},
    {u"457", u"UY3", DigitoFamiliaB, CampoLivreFamiliaB, BoletoCarteiraBarra, SemRemessa, SemRetorno,
        {.logos = {u"imgNomeBancoEntregaUY3", u"imgNomeBancoUY3", u"imgNomeBancoUY32", u"imgNomeBancoUY33"}}},
    {u"094", u"Banco FINAXIS", [](const Campos& c) -> QString { return ReceitaP(c.cart(2) + c.nn(10)); },
        [](const Campos& c) -> QString { return c.ced(12) + c.nn(10) + c.cart(2) + u"3"; },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"-" + c.dag.s + u"/" + c.c7() + u"-" + c.dced.s;
            // Cuts to the first ten characters and then fills with zeros, so "123" prints as
            // "0000000123".
            b.NossoNumero = Parte{c.nn.s.left(10)}(10) + u"-" + c.DV();
            b.Carteira = c.cart(2);
            b.EspecieDocumento = u"DM"_qs;
            UsoAjusta7(c, b);
        },
        SemRemessa, SemRetorno,
        {.logos
            = {u"imgNomeBancoEntregaFinaxis", u"imgNomeBancoFinaxis", u"imgNomeBancoFinaxis2", u"imgNomeBancoFinaxis3"},
            .codigo = u"094-1",
            .codigoEntrega = u"094-9"}},
    {u"274", u"Banco BMP", DigitoFamiliaB, CampoLivreFamiliaB, BoletoCarteiraBarra, SemRemessa, SemRetorno,
        {.logos = {u"imgNomeBancoEntregaBMP", u"imgNomeBancoBMP", u"imgNomeBancoBMP2", u"imgNomeBancoBMP3"}}},
    {u"594", u"ASA SCD.", DigitoFamiliaA, CampoLivreFamiliaA, BoletoNossoNumero11, RecusaRemessa, RecusaRetorno,
        {.nomeCurto = u"ASA"}},
    {u"133", u"CRESOL", DigitoFamiliaB, CampoLivreFamiliaB, BoletoCarteiraBarra, SemRemessa, SemRetorno,
        {.logos
            = {u"imgNomeBancoEntregaCresol", u"imgNomeBancoCresol", u"imgNomeBancoCresol2", u"imgNomeBancoCresol3"}}},
    {u"336", u"C6 BANK", [](const Campos& c) -> QString { return ReceitaP(c.cart(3) + c.nn(10)); },
        [](const Campos& c) -> QString {
            // 12 + 10 + 2 + 1 = 25. The last position tells the printing type: "3" when
            // TipoImpressaoBoleto is 0, "4" for another value.
            return c.ced(12) + c.nn(10) + c.cart(2) + (c.t.TipoImpressaoBoleto != 0 ? u"4"_qs : u"3"_qs);
        },
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"-" + c.dag.s + u"/" + c.c7() + u"-" + c.dced.s;
            // Portfolio, number and digit are printed as one run of digits with no separators.
            b.NossoNumero = c.cart(3) + c.nn(10) + c.DV();
            b.Carteira = c.cart(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoComoEsta(c, b);
        },
        SemRemessa, SemRetorno,
        {.logos
            = {u"imgNomeBancoEntregaC6Bank", u"imgNomeBancoC6Bank", u"imgNomeBancoC6Bank2", u"imgNomeBancoC6Bank3"}}},
    {u"208", u"BTG Pactual", Digito237, CampoLivre237, BoletoCarteiraBarra, SemRemessa, SemRetorno,
        {.logos = {u"imgNomeBancoEntregaBTG", u"imgNomeBancoBTG1", u"imgNomeBancoBTG2", u"imgNomeBancoBTG3"},
            .codigo = u"208-1"}},
    {u"637", u"Banco Sofisa S.A.", DigitoFamiliaA, CampoLivreFamiliaA,
        [](const Campos& c, T& b) {
            b.AgenciaCodigoCedente = c.ag(4) + u"/" + c.c7() + c.dced.s;
            // Only the first ten characters of a longer nn are printed; a shorter one is filled
            // with zeros.
            b.NossoNumero = c.ag(4) + u"/" + c.cart(3) + u"/" + Parte{c.nn.s.left(10)}(10) + u"-" + c.DV();
            b.Carteira = c.cart(3);
            b.EspecieDocumento = u"DM"_qs;
            UsoAjusta7(c, b);
        },
        RecusaRemessa, RecusaRetorno,
        {.logos
            = {u"imgNomeBancoEntregaSofisa", u"imgNomeBancoSofisa1", u"imgNomeBancoSofisa2", u"imgNomeBancoSofisa3"}}},
};

} // namespace

// The pointers lead into the constant table, which lives as long as the program, so callers may
// keep them and must not delete them. The order is that of the rows.
const std::vector<const RegraBanco*>& RegrasRegistradas()
{
    // Filled on the first call and shared afterwards; C++ guarantees a single initialisation even
    // with several threads.
    static const std::vector<const RegraBanco*> lista = [] {
        std::vector<const RegraBanco*> v;
        for (const auto& r : kBancos)
            v.push_back(&r);
        return v;
    }();
    return lista;
}

// The key is "TBanco" followed by the bank's code, as in "TBanco237". Case and leading zeros
// count: "TBanco1" does not find bank 001.
const RegraBanco* BuscaRegra(const QString& nomeClasse)
{
    // Built once from the registered list. insert replaces an existing key, so two rows with the
    // same code would leave only the later one reachable by name.
    static const QHash<QString, const RegraBanco*> porNome = [] {
        QHash<QString, const RegraBanco*> h;
        for (const auto* r : RegrasRegistradas())
            h.insert(u"TBanco" + r->Codigo(), r);
        return h;
    }();
    // An unknown name gives null, which the caller has to test before using the rule.
    return porNome.value(nomeClasse, nullptr);
}

} // namespace karvo::cobranca
