/*
 * Writes a title into a boleto form and picks the layout a title needs. PreencheBoleto checks the
 * bank's number, reads the barcode and gathers the shared texts once, applying the bank's own rule
 * to them. It then fills the delivery receipt, the payer's receipt, the registration stub and the
 * compensation stub in turn. For the stubs the same functions run with a different name suffix.
 * Layouts differ in the controls they hold, and a lookup of a missing one throws, so branches on
 * the layout type guard those accesses.
 */
#include "payments/boleto/layout/preenchimento.h"

#include "payments/boleto/erro.h"
#include "payments/boleto/regra_banco.h"
#include "payments/boleto/relogio.h"

#include <QPainter>

namespace karvo::cobranca {
namespace {

// An invalid date gives an empty text, which leaves the box blank.
QString Data(const QDate& d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy") : QString();
}
// A title's date prints as its day, whatever its time of day; zero prints nothing.
QString Data(TDateTime d)
{
    return d.IsZero() ? QString() : Data(d.ToQDate());
}
QString Valor(Money v)
{
    return QString::fromStdString(v.toBr(2));
}
QString Reais(Money v)
{
    return u"R$ " + Valor(v);
}
// Zero and negative amounts leave the box blank instead of printing a figure.
QString ValorSePositivo(Money v)
{
    return v > Money() ? Valor(v) : QString();
}

// This mask has places for 11 digits, the next one for 14.
const QString kMascaraCpf = u"!000\\.000\\.000\\-00;0; "_qs;
const QString kMascaraCnpj = u"!00\\.000\\.000\\/0000\\-00;0; "_qs;

// The texts every part of the page shares, computed once at the start of the fill.
struct Textos {
    // The bank code is kept as text, leading zeros included, and is compared as such further down
    // ("001", "033").
    QString codigo, correspondente;
    TextosBoleto impressos;    // agency/code, nosso número, portfolio, kind, bank's use
    CabecalhoBoleto cabecalho; // the bank's header on the default layout
    QString cip;
    // One entry for each instruction, in print order; they are joined with line breaks when a stub
    // is filled.
    QStringList instrucoes;
};

// Rejects a number that cannot be printed, with two kinds of error: a character that is not a
// digit raises EConvertError, an empty or all-zero number raises ErroCobranca. "00012" passes,
// "000" fails as blank, and "00A" fails as not numeric because that test comes first. Surrounding
// blanks are ignored for the test but remain in the title.
void ConfereNossoNumero(const TTitulo& t)
{
    const QString nn = t.NossoNumero.trimmed();
    std::int64_t valor = 0;
    bool digitos = !nn.isEmpty();
    for (QChar c : nn)
        digitos = digitos && c.isDigit();
    if (!nn.isEmpty() && !digitos)
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(t.NossoNumero));
    // `valor` ends as 0 or 1, a mark that some digit is not zero. The number itself is never
    // computed, so its length cannot overflow anything.
    for (QChar c : nn)
        valor = valor || c != u'0';
    if (nn.isEmpty() || valor == 0)
        throw ErroCobranca(u"Nosso Número em branco ou Inválido (" + t.NossoNumero + u")!");
}

// Composes the standard instruction lines from the title's dates and amounts: protest, rebate,
// discount, interest, in that order. A line appears when its date or amount is set, and none does
// unless the title asks for them with the value 1.
QStringList LinhasPadrao(const TTitulo& t)
{
    QStringList r;
    if (t.GeraObsevacaoPadraoVariaveis != 1)
        return r;
    if (!t.DataProtesto.IsZero())
        r << u"Protestar em " + Data(t.DataProtesto);
    // A rebate without a date of its own borrows the due date; the discount and the interest below
    // drop the date phrase instead.
    if (!t.ValorAbatimento.isZero())
        r << u"Conceder abatimento de " + Reais(t.ValorAbatimento) + u" para pagamento até "
                + Data(!t.DataAbatimento.IsZero() ? t.DataAbatimento : t.DataVencimento);
    if (!t.ValorDesconto.isZero())
        r << u"Conceder desconto de " + Reais(t.ValorDesconto)
                + (!t.DataDesconto.IsZero() ? u" para pagamento até " + Data(t.DataDesconto) : QString());
    if (!t.ValorMoraJuros.isZero())
        r << u"Cobrar juros de " + Reais(t.ValorMoraJuros) + u" por dia de atraso"
                + (!t.DataMoraJuros.IsZero() ? u" para pagamento a partir de " + Data(t.DataMoraJuros) : QString());
    return r;
}

// The separators are fixed, so an empty part leaves its own behind: without a number the street is
// followed by a comma, two blanks and a dash.
QString EnderecoDoCedente(const TCedente& c)
{
    const TEndereco& e = c.Endereco;
    return e.Rua + u", " + e.Numero + u" - " + e.CEP.texto() + u" " + e.Bairro + u" " + e.Cidade + u" "
        + e.Estado.texto();
}

// Gathers the texts once so that the parts of the page cannot disagree. General values come first
// and the bank's rule is applied afterwards, because the rule receives them to change as it needs.
Textos TextosDoTitulo(TTitulo& t, TipoFormulario tipo)
{
    Textos x;
    const TContaBancaria& a = t.Cedente.ContaBancaria;
    x.codigo = CodigoBanco(a.Banco.Codigo());
    x.correspondente = a.BancoCorrespondente;
    // For bank 399 on these layouts the beneficiary code stands alone, without the agency and
    // slash in front.
    const bool soCodigo = x.codigo == u"399" && (tipo == TipoFormulario::Boleto || tipo == TipoFormulario::SemRegistro);
    x.impressos.AgenciaCodigoCedente
        = soCodigo ? t.Cedente.CodigoCedente : a.CodigoAgencia + u"/" + t.Cedente.CodigoCedente;
    // The check digit is added when the account asks for it, except on the unregistered layout:
    // number 123 with digit 4 prints as 123-4.
    x.impressos.NossoNumero = a.ImprimirDigitoBoleto == 1 && tipo != TipoFormulario::SemRegistro
        ? t.NossoNumero + u"-" + t.DigitoNossoNumero()
        : t.NossoNumero;
    x.impressos.Carteira = t.Carteira;
    x.cip = a.CIP;
    // Rules are found by "TBanco" and the code. A bank without one keeps the general texts and a
    // default header.
    if (const RegraBanco* regra = BuscaRegra(u"TBanco" + x.codigo)) {
        // The formatter is optional. The document kind and the bank's use are not set above, so
        // without a formatter they keep their initial values.
        if (regra->FormatarBoleto)
            regra->FormatarBoleto(Campos(t, *regra), x.impressos);
        // The header may depend on the correspondent bank, hence it is asked for here instead of
        // reading the rule's own field.
        x.cabecalho = regra->Cabecalho(x.correspondente);
    }

    const QStringList padrao = LinhasPadrao(t);
    // For bank 329 on the default layout the title's own instructions precede the standard ones;
    // in other cases they follow them.
    const bool qi = x.codigo == u"329" && tipo == TipoFormulario::Boleto;
    if (qi)
        x.instrucoes << t.Instrucoes;
    x.instrucoes << padrao;
    if (!qi)
        x.instrucoes << t.Instrucoes;
    // With correspondent 320 more lines close the list. The default and 104 layouts get three (the
    // notice, the name with CNPJ, the address), the unregistered one gets the last two, and the
    // 021 layout none.
    if (x.correspondente == u"320") {
        const TCedente& c = t.Cedente;
        if (tipo == TipoFormulario::Boleto || tipo == TipoFormulario::Boleto104)
            x.instrucoes << u"Titulo cedido fiduciariamente, não pagar diretamente a " + c.RazaoSocial;
        if (tipo != TipoFormulario::Boleto021)
            x.instrucoes << c.RazaoSocial + u" CNPJ: " + c.NumeroCPFCGC << EnderecoDoCedente(c);
    }
    return x;
}

// What one part of the page is called in its controls' names.
struct Parte {
    QString sufixo; // "Entrega", "", "2", "3"
    QString bandaNome;
    // Used when the default layout prints a bank's short name in place of a logo. It differs by
    // part because the header sits at a different height in each.
    int topoAsa; // where a bank's short name sits
};

// Sets one control's text. A name the layout lacks throws, so controls that exist on some layouts
// alone need a check before this call.
void Texto(FormularioBoleto& f, const QString& nome, const QString& texto)
{
    f[nome].text = texto;
}

// The bank's name drawn where its logo goes, or the logo a hosting form gave the bank.
void MostraLogo(TReportItem& logo, const QString& codigo, const QString& nomeBanco, bool desenhaNome)
{
    // The picture is taken at fill time and captured by the paint function, so a logo defined
    // later shows only after another fill.
    const QImage figura = LogoBanco(codigo);
    logo.visible = true;
    logo.paint = [figura, nomeBanco, desenhaNome](QPainter& p, const QRectF& r) {
        if (!figura.isNull()) {
            // The picture is stretched to the control's rectangle, whatever its own proportions.
            p.drawImage(r, figura);
        } else if (desenhaNome) {
            QFont fonte(QStringLiteral("Arial"));
            // A size in pixels follows the painter's units, so the name scales with the page just
            // as the rectangle does.
            fonte.setPixelSize(12);
            fonte.setBold(true);
            p.setFont(fonte);
            p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, nomeBanco);
        }
    };
}

// Fills the header of one part: logo or bank name, payment place caption and bank code. The three
// special layouts each finish in their own branch; what follows them is for the default layout,
// where the bank's rule decides the look.
void CabecalhoDoBanco(FormularioBoleto& f, TTitulo& t, const Textos& x, const Parte& parte)
{
    const QString& s = parte.sufixo;
    const TipoFormulario tipo = f.tipo();
    const QString nome = t.Cedente.ContaBancaria.Banco.Nome();
    const QString rotuloNome = u"txtNomeBanco"_qs + s;
    const QString digito = t.Cedente.ContaBancaria.Banco.Digito();
    // Code 104 with digit 0 gives 104-0.
    const QString codigoPadrao = x.codigo + u"-" + digito;

    // This branch has to return before the bank name is written, because the 021 layout has no
    // control for it.
    if (tipo == TipoFormulario::Boleto021) {
        // The form's own logo stays; the captions keep their design text.
        MostraLogo(f[f.Logos(s).first()], x.codigo, nome, true);
        Texto(f, u"txtCodigoBanco"_qs + s, codigoPadrao);
        return;
    }
    Texto(f, rotuloNome, nome);
    // The default layout stacks the logo controls of several banks on the same spot. They are all
    // hidden first, so that just the one chosen below appears.
    for (const QString& logo : f.Logos(s)) {
        f[logo].paint = nullptr;
        f[logo].visible = false;
    }
    if (tipo == TipoFormulario::Boleto104) {
        MostraLogo(f[f.Logos(s).first()], x.codigo, nome, true);
        // The logo control already draws the name when it has no picture, so the text control is
        // emptied to keep the name from printing twice.
        Texto(f, rotuloNome, QString());
        f.TrazParaFrente(f.Logos(s).first());
        Texto(f, u"lblLocalPagamento"_qs + s, u"Local de Pagamento"_qs);
        Texto(f, u"txtCodigoBanco"_qs + s, codigoPadrao);
        return;
    }
    if (tipo == TipoFormulario::SemRegistro) {
        // The name stays in its text control here, so the logo control draws a picture or nothing.
        MostraLogo(f[f.Logos(s).first()], x.codigo, nome, false);
        Texto(f, u"lblLocalPagamento"_qs + s, u"Local de Pagamento (Pagar preferencialmente em agência do HSBC)"_qs);
        Texto(f, u"txtCodigoBanco"_qs + s, codigoPadrao);
        return;
    }

    // The default layout: the bank's own logo when it has one.
    const CabecalhoBoleto& cabecalho = x.cabecalho;
    // Empty when the bank's header has no logo in this part. Otherwise the form must hold a
    // control of that name, or the lookup below throws.
    const QString logo = LogoNaParte(cabecalho, s);
    QFont fonte = f[rotuloNome].font;
    fonte.setPointSizeF(cabecalho.pontosNome);
    f[rotuloNome].font = fonte;
    if (!logo.isEmpty()) {
        // With `nomeSobreLogo` the name is left as text over the picture, and the logo control
        // must not draw it a second time. Without it the logo control takes over the name and the
        // text is cleared.
        MostraLogo(f[logo], x.codigo, nome, !cabecalho.nomeSobreLogo);
        if (!cabecalho.nomeSobreLogo) {
            Texto(f, rotuloNome, QString());
            f.TrazParaFrente(logo);
        }
    } else if (cabecalho.nomeCurto) {
        // A short name is used only where there is no logo. It is set in 19 points, replacing the
        // size the header gave a moment ago, and moved to the part's own height.
        Texto(f, rotuloNome, QString::fromUtf16(cabecalho.nomeCurto));
        fonte.setPointSizeF(19);
        f[rotuloNome].font = fonte;
        f[rotuloNome].rect.moveTop(parte.topoAsa);
        f.TrazParaFrente(rotuloNome);
    }

    // The fallback caption quotes the name control's current text, so this step has to follow the
    // choice of name above.
    Texto(f, u"lblLocalPagamento"_qs + s,
        cabecalho.local
            ? QString::fromUtf16(cabecalho.local)
            : u"Local de Pagamento (Pagável preferencialmente em qualquer Agência " + f[rotuloNome].text + u")");
    // The delivery receipt may have a code text of its own. Without it the header's general one is
    // used, and without that the plain code and digit.
    const char16_t* caixa = s == u"Entrega" && cabecalho.codigoEntrega ? cabecalho.codigoEntrega : cabecalho.codigo;
    Texto(f, u"txtCodigoBanco"_qs + s, caixa ? QString::fromUtf16(caixa) : codigoPadrao);
}

// Gives the beneficiary's name in capitals with the additions the case needs. On the 021 layout
// these appear on the registration stub alone. Correspondent 707 is tested first and returns at
// once, so its bank name is never combined with a CNPJ.
QString NomeDoCedente(const TTitulo& t, const Textos& x, TipoFormulario tipo, const QString& s)
{
    QString nome = t.Cedente.Nome.toUpper();
    const bool comAcrescimos = tipo != TipoFormulario::Boleto021 || s == u"2";
    if (!comAcrescimos)
        return nome;
    if (x.correspondente == u"707")
        return nome + u" / BANCO DAYCOVAL S.A";
    const bool comCnpj = tipo == TipoFormulario::SemRegistro || x.correspondente == u"637";
    if (comCnpj && !t.Cedente.NumeroCPFCGC.isEmpty())
        nome += u"      CNPJ: " + t.Cedente.NumeroCPFCGC;
    return nome;
}

// Shows or hides the Pix code of one stub. The two branches set the same properties, so filling a
// form again with a title that has no code undoes the narrower memo and smaller type of the
// previous one.
void QrCode(FormularioBoleto& f, TTitulo& t, const QString& s)
{
    if (f.tipo() != TipoFormulario::Boleto)
        return;
    TReportItem& img = f[u"ImgQRCode"_qs + s];
    TReportItem& memo = f[u"txtInstrucoes"_qs + s];
    QFont fonte = memo.font;
    if (t.EmissaoQrCode.Gerar == 1 && !t.QRCodePix.QrCode.isEmpty()) {
        const QImage qr = operacoesPix().QrCodeParaBitmap(t.QRCodePix.QrCode);
        img.image = qr;
        img.paint = [qr](QPainter& p, const QRectF& r) { DesenhaModulos(p, r, qr); };
        img.visible = true;
        // The memo starts at 7 or 8, so 368 units end it at 376 at most, clear of the picture at
        // 381.
        memo.rect.setWidth(368);
        fonte.setPointSizeF(6);
    } else {
        img.image = QImage();
        img.paint = nullptr;
        img.visible = false;
        // Back to the width and type size the layout was built with.
        memo.rect.setWidth(502);
        fonte.setPointSizeF(7);
    }
    memo.font = fonte;
}

// Fills the boxes of one stub, chosen by the suffix `s`. Exceptions for single banks sit beside
// the box they affect, except for the last block, which blanks boxes already written.
void CamposDoCanhoto(FormularioBoleto& f, TTitulo& t, const Textos& x, const QString& s)
{
    const TipoFormulario tipo = f.tipo();
    const bool antigo = tipo == TipoFormulario::SemRegistro;
    const bool hsbc = x.codigo == u"399" && tipo == TipoFormulario::Boleto;
    TReportItem& local = f[u"txtLocalPagamento"_qs + s];
    // Bank 409 keeps the payment place as typed; for the others it is put in capitals.
    local.text = x.codigo == u"409" ? t.LocalPagamento : t.LocalPagamento.toUpper();
    if (tipo == TipoFormulario::Boleto || tipo == TipoFormulario::Boleto021) {
        QFont fonte = local.font;
        fonte.setPointSizeF(x.codigo == u"001" && tipo == TipoFormulario::Boleto ? 7 : 8);
        local.font = fonte;
    }
    Texto(f, u"txtDataVencimento"_qs + s, Data(t.DataVencimento));
    Texto(f, u"txtNomeCedente"_qs + s, NomeDoCedente(t, x, tipo, s));
    Texto(f, u"txtAgenciaCodigoCedente"_qs + s, x.impressos.AgenciaCodigoCedente);

    // Beneficiary's address under its name, or the name alone lower down.
    if (!antigo) {
        // Tops within the band, one row each for receipt, registration and compensation. The first
        // three values are used with an address and the last two without. The shift of the stub is
        // already included: the registration address is at 72, which is 76 - 4.
        static const struct {
            qreal endereco, nome, rotulo, nomeSem, rotuloSem;
        } kPosicoes[] = {{74, 61, 63, 71, 61}, {72, 59, 61, 68, 59}, {76, 63, 65, 72, 61}};
        const auto& p = kPosicoes[s.isEmpty() ? 0 : s == u"2" ? 1 : 2];
        // The compensation stub of the 021 layout goes without the address even when the title has
        // one.
        const bool comEndereco
            = !t.Cedente.EnderecoCedente.isEmpty() && !(tipo == TipoFormulario::Boleto021 && s == u"3");
        TReportItem& end = f[u"txtEnderecoCedente"_qs + s];
        if (comEndereco) {
            end.text = t.Cedente.EnderecoCedente;
            end.visible = true;
            end.rect.moveTop(p.endereco);
            f[u"txtNomeCedente"_qs + s].rect.moveTopLeft(QPointF(48, p.nome));
            f[u"lblNomeCedente"_qs + s].rect.moveTop(p.rotulo);
        } else {
            end.text.clear();
            end.visible = false;
            // Sending the control back rebuilds the band, so `end` must not be used after this;
            // the next lines look their controls up by name again.
            f.EnviaParaTras(u"txtEnderecoCedente"_qs + s);
            // With no address the name moves from beside its caption (left 48) to below it (left
            // 8).
            f[u"txtNomeCedente"_qs + s].rect.moveTopLeft(QPointF(8, p.nomeSem));
            f[u"lblNomeCedente"_qs + s].rect.moveTop(p.rotuloSem);
        }
    }

    const QString& resp = t.Cedente.ContaBancaria.BoletoResponsabilidade;
    QString instr;
    if (tipo == TipoFormulario::Boleto104)
        instr = resp == u"S" ? (s == u"2" ? u"Instruções (Texto de Responsabilidade do Sacador/Avalista.)"_qs
                                          : u"Instruções (Texto de Responsabilidade do Sacador/Avalista)"_qs)
                             : u"Instruções (Texto de Responsabilidade do Beneficiário)"_qs;
    else if (!antigo)
        instr = resp == u"S"
            ? u"Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)"_qs
            : u"Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"_qs;
    // The unregistered layout leaves `instr` empty and so keeps the caption it was built with.
    if (!instr.isEmpty())
        Texto(f, u"lblInstrucoes"_qs + s, instr);

    Texto(f, u"txtDataDocumento"_qs + s, Data(t.DataDocumento));
    Texto(f, u"txtNumeroDocumento"_qs + s, t.NumeroDocumento);
    // The registration stub spells this name differently, just as the layout does. The check that
    // follows covers the layouts without the box.
    const QString cip = s == u"2" ? u"txtCip2"_qs : u"txtCIP"_qs + s;
    if (f.tem(cip))
        Texto(f, cip, x.cip);
    Texto(f, u"txtEspecieDocumento"_qs + s, antigo ? QString() : hsbc ? u"PD"_qs : x.impressos.EspecieDocumento);
    Texto(f, u"txtAceite"_qs + s, antigo ? QString() : t.AceiteDocumento == adSim ? u"S"_qs : u"N"_qs);
    // The processing date is the day of the fill, not a date of the title.
    Texto(f, u"txtDataProcessamento"_qs + s, antigo ? QString() : Data(Agora().date()));
    Texto(f, u"txtNossoNumero"_qs + s, x.impressos.NossoNumero);
    Texto(f, u"txtUsoBanco"_qs + s, x.impressos.UsoBanco);
    const bool santander = x.codigo == u"033" && tipo == TipoFormulario::Boleto;
    // For bank 033 on the default layout, portfolio 101 is printed as RCR; other portfolios print
    // as the shared texts give them.
    Texto(f, u"txtCarteira"_qs + s, santander && x.impressos.Carteira == u"101" ? u"RCR"_qs : x.impressos.Carteira);
    Texto(f, u"txtEspecieMoeda"_qs + s, hsbc || antigo ? u"REAL"_qs : u"R$"_qs);
    Texto(f, u"txtQuantidadeMoeda"_qs + s, QString());
    Texto(f, u"txtValorMoeda"_qs + s, QString());
    Texto(f, u"txtValorDocumento"_qs + s, Valor(t.ValorDocumento));
    Texto(f, u"txtInstrucoes"_qs + s, x.instrucoes.join(u'\n'));
    Texto(f, u"txtValorDescontoAbatimento"_qs + s, ValorSePositivo(t.DescontoAbatimento));
    Texto(f, u"txtValorDescontoAbatimentoB"_qs + s, QString());
    Texto(f, u"txtValorMoraMulta"_qs + s, QString());
    Texto(f, u"txtValorMoraMultaB"_qs + s, ValorSePositivo(t.ValorOutrosCreditos));
    Texto(f, u"txtValorCobrado"_qs + s, ValorSePositivo(t.ValorCobrado));

    const TPessoa& sac = t.Sacado;
    Texto(f, u"txtSacadoNome"_qs + s, sac.Nome.toUpper());
    // The type of registration selects the mask. With neither type the number prints as stored,
    // without a prefix.
    Texto(f, u"txtSacadoCPFCGC"_qs + s,
        sac.TipoInscricao == tiPessoaFisica         ? u"CPF: " + FormatarMascara(kMascaraCpf, sac.NumeroCPFCGC)
            : sac.TipoInscricao == tiPessoaJuridica ? u"CNPJ: " + FormatarMascara(kMascaraCnpj, sac.NumeroCPFCGC)
                                                    : sac.NumeroCPFCGC);
    const TEndereco& e = sac.Endereco;
    Texto(f, u"txtSacadoRuaNumeroComplemento"_qs + s,
        QString(e.Rua + u", " + e.Numero + u"   " + e.Complemento).toUpper());
    Texto(f, u"txtSacadoCEPBairroCidadeEstado"_qs + s,
        QString(FormatarMascara(u"00000-000;0; "_qs, e.CEP) + u"    " + e.Bairro + u"    " + e.Cidade + u"    "
            + e.Estado.texto())
            .toUpper());
    // Repeats the bank's number, but stays blank on the unregistered layout and for unregistered
    // titles of bank 399.
    Texto(f, u"txtCodigoBaixa"_qs + s,
        antigo || (x.codigo == u"399" && t.CobrancaRegistrada == 0) ? QString() : x.impressos.NossoNumero);
    if (!t.SacadoAvalista.Nome.isEmpty()) {
        Texto(f, u"txtSacadoAvalistaNome"_qs + s, t.SacadoAvalista.Nome.toUpper());
        Texto(f, u"txtSacadoAvalistaCPFCGC"_qs + s,
            u"CNPJ: " + FormatarMascara(kMascaraCnpj, t.SacadoAvalista.NumeroCPFCGC));
    } else {
        Texto(f, u"txtSacadoAvalistaNome"_qs + s, QString());
        Texto(f, u"txtSacadoAvalistaCPFCGC"_qs + s, QString());
        // The caption is cleared along with the values, so no empty guarantor line is left on the
        // page.
        Texto(f, u"lblSacadoAvalista"_qs + s, QString());
    }
    // Unregistered titles of bank 341 leave these boxes blank, two captions among them. This must
    // stay after the assignments above, which would otherwise fill the boxes again.
    if (x.codigo == u"341" && t.CobrancaRegistrada == 0 && tipo == TipoFormulario::Boleto) {
        for (const char16_t* c : {u"txtCarteira", u"txtValorDescontoAbatimento", u"txtValorCobrado",
                 u"txtValorMoraMultaB", u"lblOutrasDeducoes", u"lblOutrosAcrescimos"})
            Texto(f, QString::fromUtf16(c) + s, QString());
    }
    if (antigo)
        Texto(f, u"txtParcela"_qs + s, t.Parcela);
    // The receipt's control is numbered 1, so the empty suffix is replaced as it was when the
    // layout was built.
    if (tipo == TipoFormulario::Boleto021)
        Texto(f, u"txtChaveASBACE"_qs + (s.isEmpty() ? u"1"_qs : s), u"CHAVE ASBACE: " + t.ChaveASBACE);
}

// Fills the delivery receipt or switches its band off. When it is off the function returns early
// and the controls keep what they held.
void Entrega(FormularioBoleto& f, TTitulo& t, const Textos& x)
{
    TReportBand& banda = f.banda(kBandaEntrega);
    banda.enabled = t.ImprimeComprovanteEntrega == aSim;
    if (!banda.enabled)
        return;
    const TipoFormulario tipo = f.tipo();
    CabecalhoDoBanco(f, t, x, {u"Entrega"_qs, kBandaEntrega, 5});
    Texto(f, u"txtLocalPagamentoEntrega"_qs, x.codigo == u"409" ? t.LocalPagamento : t.LocalPagamento.toUpper());
    Texto(f, u"txtDataVencimentoEntrega"_qs, Data(t.DataVencimento));
    QString nome = t.Cedente.Nome.toUpper();
    // On the unregistered layout the name takes the same additions as on the stubs. The other
    // layouts add at most the bank name of correspondent 707, never the CNPJ.
    if (tipo == TipoFormulario::SemRegistro)
        nome = NomeDoCedente(t, x, tipo, u"Entrega"_qs);
    else if (tipo != TipoFormulario::Boleto021 && x.correspondente == u"707")
        nome += u" / BANCO DAYCOVAL S.A";
    Texto(f, u"txtNomeCedenteEntrega"_qs, nome);
    Texto(f, u"txtAgenciaCodigoCedenteEntrega"_qs, x.impressos.AgenciaCodigoCedente);
    Texto(f, u"txtNumeroDocumentoEntrega"_qs, t.NumeroDocumento);
    Texto(f, u"txtDataProcessamentoEntrega"_qs, Data(Agora().date()));
    Texto(f, u"txtNossoNumeroEntrega"_qs, x.impressos.NossoNumero);
    Texto(f, u"txtEspecieMoedaEntrega"_qs, x.codigo == u"399" ? u"REAL"_qs : u"R$"_qs);
    Texto(f, u"txtValorDocumentoEntrega"_qs, Valor(t.ValorDocumento));
    Texto(f, u"txtSacadoNomeEntrega"_qs, t.Sacado.Nome.toUpper());
}

// Fills what the receipt has beyond the shared stub. The 104 layout always shows the digitable
// line there, while the default and 021 layouts show it on request.
void CabecalhoDoRecibo(FormularioBoleto& f, TTitulo& t)
{
    switch (f.tipo()) {
    case TipoFormulario::Boleto104:
        Texto(f, u"txtLinhaDigitavel4"_qs, t.CodigoBarra().LinhaDigitavel());
        return;
    case TipoFormulario::SemRegistro:
        Texto(f, u"txtCedenteRuaNumeroComplementoBairro"_qs, t.Cedente.Endereco.Rua);
        Texto(f, u"txtCedenteCEPEstado"_qs, t.Cedente.Endereco.Complemento);
        return;
    default:
        break;
    }
    // Title and digitable line share one strip, so one is shown in front and the other hidden
    // behind. Both branches set both sides, which lets a form be filled again with the other
    // choice.
    if (t.Cedente.LinhaDigitavelRecibPagador == u"1") {
        TReportItem& linha = f[u"txtLinhaDigitavel"_qs];
        linha.text = t.CodigoBarra().LinhaDigitavel();
        linha.visible = true;
        // `linha` is finished with before this call, since reordering replaces the controls of the
        // band.
        f.TrazParaFrente(u"txtLinhaDigitavel"_qs);
        f[u"lblReciboSacado"_qs].visible = false;
        f.EnviaParaTras(u"lblReciboSacado"_qs);
        f[u"lblReciboPagador"_qs].visible = true;
        f[u"lblReciboPagador"_qs].text = u"Recibo Pagador"_qs;
    } else {
        f[u"txtLinhaDigitavel"_qs].text.clear();
        f[u"txtLinhaDigitavel"_qs].visible = false;
        f.EnviaParaTras(u"txtLinhaDigitavel"_qs);
        f[u"lblReciboSacado"_qs].visible = true;
        f.TrazParaFrente(u"lblReciboSacado"_qs);
        f[u"lblReciboPagador"_qs].text.clear();
        f[u"lblReciboPagador"_qs].visible = false;
    }
}

} // namespace

// Picks the layout by bank code, with registration mattering for bank 399 alone: registered titles
// of that bank use the default layout. The form has to be created with this type, because the fill
// goes by the form's type and does not check it against the title.
TipoFormulario FormularioDoTitulo(const TTitulo& t)
{
    const QString codigo = t.Cedente.ContaBancaria.Banco.Codigo();
    if (codigo == u"399" && t.CobrancaRegistrada == 0)
        return TipoFormulario::SemRegistro;
    if (codigo == u"104")
        return TipoFormulario::Boleto104;
    if (codigo == u"021")
        return TipoFormulario::Boleto021;
    return TipoFormulario::Boleto;
}

// Fills the whole page from one title. An invalid number throws before the form is touched,
// whereas an error further on can leave it partly filled.
void PreencheBoleto(FormularioBoleto& f, TTitulo& t)
{
    ConfereNossoNumero(t);
    const TipoFormulario tipo = f.tipo();
    // The ASBACE key printed is the one of this title's barcode, so the barcode is read first.
    TCodigoBarras barras = t.CodigoBarra();
    const Textos x = TextosDoTitulo(t, tipo);

    const QString nomeBanco = t.Cedente.ContaBancaria.Banco.Nome();
    f.relatorio().title = tipo == TipoFormulario::SemRegistro
        ? QString(u"Cobrança - " + t.NumeroDocumento + u" - " + nomeBanco + u" - Sacado: " + t.Sacado.Nome)
        : QString(u" Cobrança - " + t.NumeroDocumento + u"  " + nomeBanco + u" - Sacado: " + t.Sacado.Nome);

    Entrega(f, t, x);

    CabecalhoDoBanco(f, t, x, {QString(), kBandaRecibo, 4});
    QrCode(f, t, QString());
    CamposDoCanhoto(f, t, x, QString());
    CabecalhoDoRecibo(f, t);

    TReportBand& registro = f.banda(kBandaRegistro);
    // As with the delivery receipt, a stub that is switched off is not filled.
    registro.enabled = t.ImprimeFichaRegistro == tSim;
    if (registro.enabled) {
        CabecalhoDoBanco(f, t, x, {u"2"_qs, kBandaRegistro, 1});
        QrCode(f, t, u"2"_qs);
        CamposDoCanhoto(f, t, x, u"2"_qs);
    }

    CabecalhoDoBanco(f, t, x, {u"3"_qs, kBandaCompensacao, 5});
    QrCode(f, t, u"3"_qs);
    CamposDoCanhoto(f, t, x, u"3"_qs);
    barras = t.CodigoBarra();
    Texto(f, u"txtLinhaDigitavel3"_qs, barras.LinhaDigitavel());
    TReportItem& imagem = f[u"imgCodigoBarras3"_qs];
    // The picture is stored in the control as well as in the paint function: the handler of the
    // compensation band rebuilds the drawing from the stored one before printing. The unregistered
    // layout has no handler and depends on the function set here.
    imagem.image = barras.Imagem();
    imagem.paint = [img = imagem.image](QPainter& p, const QRectF& r) { DesenhaModulos(p, r, img); };
}

} // namespace karvo::cobranca
