/*
 * Exercises the records that describe a slip and the list that holds them: a new title's defaults,
 * the bank code with its check digit, fixed-size texts, and copying against ownership. A title
 * enters a list in two ways: Add stores a copy that leaves some fields at their defaults, while
 * Insert takes over the very object it is given. Lookups go by address or by class, and the list
 * destroys what it still holds when its collection goes out of scope.
 */
#include "payments/boleto/cobranca.h"
#include "payments/boleto/erro.h"

#include <gtest/gtest.h>

using namespace karvo::cobranca;
using karvo::Money;

TEST(Modelo, TituloNovoTemOsPadroes)
{
    TTitulo t;
    EXPECT_EQ(t.LocalPagamento, u"PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.EmissaoQrCode.Gerar, 0);
}

TEST(Modelo, CodigoDoBancoEDigito)
{
    TBanco b;
    // The code is padded to three digits before anything else uses it. The digit for "001" is then
    // 1*2 = 2 and 11 - 2 = 9.
    b.setCodigo(u"1"_qs);
    EXPECT_EQ(b.Codigo(), u"001");
    EXPECT_EQ(b.Digito(), u"9");
    EXPECT_EQ(b.Nome(), u"Banco do Brasil SA");
    // A code made up of zeros means no bank, like an empty one, and so it has no check digit
    // either.
    for (const char16_t* vazio : {u"0", u"000", u""}) {
        b.setCodigo(QString::fromUtf16(vazio));
        EXPECT_EQ(b.Codigo(), u"");
        EXPECT_EQ(b.Digito(), u"");
    }
    // 341: 3*4 + 4*3 + 1*2 = 26, 26 mod 11 = 4, 11 - 4 = 7; 104: 12 mod 11 = 1 -> 10 -> 0.
    struct {
        const char16_t *codigo, *digito;
    } casos[] = {{u"341", u"7"}, {u"237", u"2"}, {u"001", u"9"}, {u"104", u"0"}};
    for (auto c : casos) {
        b.setCodigo(QString::fromUtf16(c.codigo));
        EXPECT_EQ(b.Digito(), QString::fromUtf16(c.digito));
    }
    // An unlisted code is accepted here; the exception comes when the name is asked for.
    b.setCodigo(u"999"_qs);
    try {
        b.Nome();
        // Reached only if Nome() returns, so that a call that does not throw fails the test
        // instead of skipping the message check.
        FAIL();
    } catch (const ErroCobranca& e) {
        EXPECT_EQ(e.mensagem(), u"O banco 999 não está disponível");
    }
}

TEST(Modelo, EstadoECepGuardamNoMaximoSeuTamanho)
{
    TEndereco e;
    // Assigning a longer text is no error: the excess is cut from the right, "SPX" to "SP" and
    // nine digits to eight.
    e.Estado = u"SPX"_qs;
    e.CEP = u"013101001"_qs;
    EXPECT_EQ(e.Estado.texto(), u"SP");
    EXPECT_EQ(e.CEP.texto(), u"01310100");
}

TEST(Modelo, AddGuardaUmaCopiaSemOsCamposQueAssignPula)
{
    TTitulo origem;
    origem.NossoNumero = u"123"_qs;
    origem.DataJuliana = u"1234"_qs;
    origem.TipoImpressaoBoleto = 7;
    origem.ValorDocumento = Money::fromCents(1050);
    origem.Instrucoes = QStringList{u"A"_qs, u"B"_qs};
    TContaBancaria& a = origem.Cedente.ContaBancaria;
    a.Banco.setCodigo(u"341"_qs);
    a.CodigoAgencia = u"0057"_qs;
    a.BancoCorrespondente = u"422"_qs;
    a.CIP = u"130"_qs;
    a.ImprimirDigitoBoleto = 1;
    origem.Cedente.IdentificacaoEmpresa = u"X"_qs;
    origem.Cedente.CodigoEmpresaBanco = u"Y"_qs;
    origem.Cedente.CodigoCedente = u"1234"_qs;
    origem.Sacado.Endereco.Cidade = u"Lins"_qs;

    TTituloList lista;
    EXPECT_EQ(lista.Add(origem), 0);
    // Changed after Add, so the "123" read below proves that the list holds its own title.
    origem.NossoNumero = u"999"_qs;
    const TTitulo& copia = lista[0];
    EXPECT_NE(&copia, &origem);
    EXPECT_EQ(copia.NossoNumero, u"123");
    EXPECT_EQ(copia.ValorDocumento, Money::fromCents(1050));
    EXPECT_EQ(copia.Instrucoes, (QStringList{u"A"_qs, u"B"_qs}));
    EXPECT_EQ(copia.Cedente.ContaBancaria.Banco.Codigo(), u"341");
    EXPECT_EQ(copia.Cedente.ContaBancaria.CodigoAgencia, u"0057");
    EXPECT_EQ(copia.Cedente.CodigoCedente, u"1234");
    EXPECT_EQ(copia.Sacado.Endereco.Cidade, u"Lins");
    // From here on come the fields that the copy skips. Each was set to something else above, so
    // an empty text or a 0 shows that it was left out and not copied.
    EXPECT_EQ(copia.DataJuliana, u"");
    EXPECT_EQ(copia.TipoImpressaoBoleto, 0);
    EXPECT_EQ(copia.Cedente.ContaBancaria.BancoCorrespondente, u"");
    EXPECT_EQ(copia.Cedente.ContaBancaria.CIP, u"");
    EXPECT_EQ(copia.Cedente.ContaBancaria.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(copia.Cedente.IdentificacaoEmpresa, u"");
    EXPECT_EQ(copia.Cedente.CodigoEmpresaBanco, u"");
}

// Adds nothing to its base; it exists to tell a search by exact class from one that also accepts
// derived classes.
struct TituloDerivado : TTitulo { };

TEST(Modelo, ListaDeTitulos)
{
    TTituloList lista;
    // The raw pointer is kept for the lookups by address only. The list owns the object from the
    // next line on, and the pointer is not used again after Remove.
    auto* proprio = new TTitulo;
    lista.Insert(0, std::unique_ptr<TTitulo>(proprio));
    lista.Insert(1, std::make_unique<TituloDerivado>());
    EXPECT_EQ(lista.IndexOf(proprio), 0);
    // With true only the exact class matches, so the title at 0 is passed over here and the
    // derived one would not count as a TTitulo. With false a derived object matches its base,
    // which is why the search from index 1 finds it.
    EXPECT_EQ(lista.FindInstanceOf<TituloDerivado>(true), 1);
    EXPECT_EQ(lista.FindInstanceOf<TTitulo>(true), 0);
    EXPECT_EQ(lista.FindInstanceOf<TTitulo>(false, 1), 1);
    // A start index equal to the count is allowed and finds nothing, whereas Items throws for an
    // index outside the list.
    EXPECT_EQ(lista.FindInstanceOf<TTitulo>(false, lista.Count()), -1);
    EXPECT_THROW(lista.Items(2), ErroCobranca);
    EXPECT_THROW(lista.Items(-1), ErroCobranca);
    // Remove answers with the index the title had, and with -1 for a title the list does not hold.
    EXPECT_EQ(lista.Remove(proprio), 0);
    EXPECT_EQ(lista.Count(), 1);
    TTitulo fora;
    EXPECT_EQ(lista.Remove(&fora), -1);
}

TEST(Modelo, ColecaoLiberaSeusTitulos)
{
    // Counts living objects through a reference to the test's own counter. The list destroys its
    // titles as TTitulo, so this destructor runs only because the base destructor is virtual; the
    // override here would not compile otherwise.
    struct Contado : TTitulo {
        explicit Contado(int& n)
            : vivos(n)
        {
            ++vivos;
        }
        ~Contado() override { --vivos; }
        int& vivos;
    };
    // Declared outside the inner block because the destructors write to it while that block ends.
    int vivos = 0;
    {
        TCobrancaBancaria cobranca;
        EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
        EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
        cobranca.Titulos.Insert(0, std::make_unique<Contado>(vivos));
        cobranca.Titulos.Insert(1, std::make_unique<Contado>(vivos));
        EXPECT_EQ(vivos, 2);
    }
    EXPECT_EQ(vivos, 0);
}

TEST(Modelo, ModuloHsbcSomaTextosDecimais)
{
    TTitulo t;
    // Either decimal mark is accepted on the way in, and the sum is written with a comma: 1.5 +
    // 2.25 + 3 = 6.75.
    EXPECT_EQ(t.ModuloHsbc(u"1,5"_qs, u"2.25"_qs, u"3"_qs), u"6,75");
    EXPECT_THROW(t.ModuloHsbc(u"x"_qs, u"1"_qs, u"1"_qs), karvo::Exception);
}
