// `./run boleto BANK FILE.pdf [--pix]`: prints a demonstration title of a bank to a PDF file, no display
// needed; with --pix the title also carries the QR code of a PIX charge location.
#include "host/commands.h"

#include "payments/boleto/cobranca.h"
#include "payments/boleto/impressao.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"

#include <cstdio>

namespace karvo::host {
namespace {

using namespace karvo::cobranca;

// Builds a complete title in memory from fixed sample data. Only the bank code, taken as typed on
// the command line, and the dates change between runs. The caller owns the result.
std::unique_ptr<TTitulo> TituloDeDemonstracao(const QString& banco)
{
    // The references taken below (`c`, `a`, `s`) point into this title, so each assignment through
    // them fills the title itself and nothing has to be copied back.
    auto t = std::make_unique<TTitulo>();
    TCedente& c = t->Cedente;
    c.TipoInscricao = tiPessoaJuridica;
    c.Nome = u"Frigorífico Vale do Rio Verde Ltda"_qs;
    c.RazaoSocial = c.Nome;
    c.NumeroCPFCGC = u"12345678000195"_qs;
    c.EnderecoCedente = u"Rodovia SP-330, km 212 - Distrito Industrial - Lins/SP - 16400-000"_qs;
    c.CodigoCedente = u"1234567"_qs;
    c.DigitoCodigoCedente = u"8"_qs;
    c.CodigoConvenio = u"1234567"_qs;
    c.CodigoEmpresaBanco = u"12345678"_qs;
    TContaBancaria& a = c.ContaBancaria;
    a.Banco.setCodigo(banco);
    a.CodigoAgencia = u"1234"_qs;
    a.DigitoAgencia = u"5"_qs;
    a.PostoAgencia = u"07"_qs;
    a.NumeroConta = u"12345"_qs;
    a.DigitoConta = u"6"_qs;
    a.ImprimirDigitoBoleto = 1;
    t->NossoNumero = u"12345678"_qs;
    t->SeuNumero = u"NF 48213/1"_qs;
    t->NumeroDocumento = u"48213/1"_qs;
    t->Carteira = u"109"_qs;
    t->Parcela = u"1"_qs;
    t->EspecieDocumento = edDuplicataMercantil;
    t->DataDocumento = Now();
    t->DataProcessamento = t->DataDocumento;
    // Adding an integer to a date adds days: a title issued on 1 March falls due on 29 March, and
    // interest counts from 30 March, the day after.
    t->DataVencimento = t->DataDocumento + 28;
    // Amounts are given in whole cents, so no rounding enters: 1873450 is 18,734.50 and the
    // interest of 621 is 6.21.
    t->ValorDocumento = Money::fromCents(1873450);
    t->GeraObsevacaoPadraoVariaveis = 1;
    t->ValorMoraJuros = Money::fromCents(621);
    t->DataMoraJuros = t->DataVencimento + 1;
    t->Instrucoes
        = QStringList{u"Não receber após 30 dias do vencimento."_qs, u"Carne bovina resfriada - pedido 48213."_qs};
    TPessoa& s = t->Sacado;
    s.TipoInscricao = tiPessoaJuridica;
    s.Nome = u"Supermercados Bom Preço S.A."_qs;
    s.NumeroCPFCGC = u"98765432000110"_qs;
    s.Endereco.Rua = u"Avenida das Nações"_qs;
    s.Endereco.Numero = u"1500"_qs;
    s.Endereco.Complemento = u"Doca 3"_qs;
    s.Endereco.Bairro = u"Centro"_qs;
    s.Endereco.Cidade = u"Bauru"_qs;
    s.Endereco.Estado = u"SP"_qs;
    s.Endereco.CEP = u"17010000"_qs;
    return t;
}

// A location the bank had already created for the title: its QR code is built again from it, so no
// request leaves the machine.
void ComPix(TTitulo& t)
{
    // The key and receiver data repeat the beneficiary of the demonstration title. All fields, the
    // location included, are filled before GerarLocationPix runs on them.
    TEmissaoQrCode& e = t.EmissaoQrCode;
    e.Gerar = 1;
    e.ChavePIX = u"12345678000195"_qs;
    e.RecebedorNome = u"Frigorifico Vale do Rio Verde"_qs;
    e.RecebedorCidade = u"Lins"_qs;
    e.RecebedorUF = u"SP"_qs;
    e.RecebedorCEP = u"16400000"_qs;
    e.idLocation = u"7436"_qs;
    e.Location = u"pix.example.com/qr/v2/cobv/5b1f3c0e8a2d4e6f9b7c1d3e5f7a9b2c"_qs;
    t.GerarLocationPix();
}

int ImprimeBoleto(const QStringList& argumentos)
{
    QStringList args = argumentos;
    // Removing the flag wherever it stands leaves the positional arguments: `BANK --pix out.pdf`
    // still yields two.
    const bool pix = args.removeAll(u"--pix"_qs) > 0;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: ./run boleto BANK FILE.pdf [--pix]\n");
        return 2;
    }
    try {
        auto t = TituloDeDemonstracao(args[0]);
        // Must come before the PDF is written, or the page would lack the QR code.
        if (pix)
            ComPix(*t);
        GravaPdfDoBoleto(*t, args[1]);
        // Reached only when the PDF call did not throw, so a failed print leaves standard output
        // empty.
        std::printf("%s\n", qPrintable(t->CodigoBarra().Codigo));
        if (pix)
            std::printf("%s\n", qPrintable(t->QRCodePix.QrCode));
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}

Registra registra{{u"boleto"_qs,
    u"boleto BANK FILE.pdf [--pix]  prints a demonstration boleto of a bank, with --pix its PIX QR code too"_qs,
    ImprimeBoleto}};

} // namespace
} // namespace karvo::host
