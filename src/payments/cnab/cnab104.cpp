// Bank 104: remittance and return files in CNAB240 and CNAB400.
#include "payments/banks/arquivos.h"
#include "payments/boleto/digitos.h"
#include "payments/boleto/erro.h"
#include "payments/cnab/comum.h"
#include "payments/cnab/registro.h"

#include <cmath>

namespace karvo::cobranca {
namespace {

const QString kNome = QStringLiteral("Caixa Econ. Federal");

[[noreturn]] void OutroBanco()
{
    throw ErroCobranca(QStringLiteral("Este não é um retorno de cobrança do banco 104 - %1").arg(kNome));
}

// ---- CNAB400 ----

constexpr FaixaRetorno kRetorno400[] = {
    {1, 1, toRetornoRegistroConfirmado},
    {2, 2, toRetornoBaixado},
    {23, 24, toRetornoBaixado},
    {3, 3, toRetornoAbatimentoConcedido},
    {4, 4, toRetornoAbatimentoCancelado},
    {5, 5, toRetornoVencimentoAlterado},
    {6, 12, toRetornoDadosAlterados},
    {30, 30, toRetornoDadosAlterados},
    {20, 20, toRetornoTituloEmSer},
    {21, 22, toRetornoLiquidado},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoEncaminhadoACartorio},
    {27, 27, toRetornoProtestoSustado},
    {28, 29, toRetornoProtestoOuSustacaoEstornado},
    {31, 32, toRetornoDebitoTarifas},
    {33, 33, toRetornoBaixaOuLiquidacaoEstornada},
    {99, 99, toRetornoRegistroRecusado},
};

QString Cabecalho400(const TCobrancaBancaria& f)
{
    const TTitulo& t = f.Titulos[0];
    const TContaBancaria& a = t.Cedente.ContaBancaria;
    return RegistroEscrito(400, QStringLiteral("cabeçalho do arquivo"))
        .fixo(1, 11, u"01REMESSA01"_qs)
        .alfa(12, 26, u"COBRANCA"_qs)
        .num(27, 30, a.CodigoAgencia)
        .num(31, 41, a.NumeroConta)
        .alfa(42, 42, a.DigitoConta)
        .brancos(43, 46)
        .alfa(47, 76, t.Cedente.Nome)
        .num(77, 79, a.Banco.Codigo())
        .alfa(80, 94, u"C ECON FEDERAL"_qs)
        .data(95, 100, f.DataArquivo.date())
        .brancos(101, 389)
        .num(390, 394, QString::number(f.NumeroArquivo))
        .fixo(395, 400, u"000001"_qs)
        .texto();
}

// Every title goes as "01" and without interest, discount, IOF or rebate: the bank's agreement.
QString Detalhe400(const TTitulo& t, int indice)
{
    const TCedente& c = t.Cedente;
    const TContaBancaria& a = c.ContaBancaria;
    const TPessoa& s = t.Sacado;
    const TEndereco& e = s.Endereco;
    return RegistroEscrito(400, IdentificaTitulo(t))
        .fixo(1, 1, u"1"_qs)
        .fixo(2, 3, Inscricao2(c.TipoInscricao))
        .num(4, 17, c.NumeroCPFCGC)
        .num(18, 21, a.CodigoAgencia)
        .num(22, 32, a.NumeroConta)
        .alfa(33, 33, a.DigitoConta)
        .brancos(34, 35)
        .fixo(36, 37, u"00"_qs)
        .alfa(38, 62, t.SeuNumero)
        .num(63, 72, t.NossoNumero)
        .num(73, 73, t.CalcularDigitoNossoNumero())
        .brancos(74, 76)
        .alfa(77, 106, InstrucoesEmLinha(t.Instrucoes))
        .num(107, 108, t.Carteira)
        .fixo(109, 110, u"01"_qs)
        .alfa(111, 120, t.SeuNumero)
        .data(121, 126, t.DataVencimento)
        .valor(127, 139, t.ValorDocumento)
        .num(140, 142, a.Banco.Codigo())
        .zeros(143, 147)
        .fixo(148, 149, u"09"_qs)
        .fixo(150, 150, u"N"_qs)
        .data(151, 156, t.DataDocumento)
        .brancos(157, 160)
        .zeros(161, 173)
        .zeros(174, 179)
        .zeros(180, 218)
        .fixo(219, 220, Inscricao2(s.TipoInscricao))
        .num(221, 234, s.NumeroCPFCGC)
        .alfa(235, 274, s.Nome)
        .alfa(275, 314, EnderecoCompleto(e))
        .alfa(315, 326, e.Bairro)
        .fixo(327, 334, CepArquivo(e))
        .alfa(335, 349, e.Cidade)
        .fixo(350, 351, EstadoArquivo(e))
        .zeros(352, 357)
        .zeros(358, 367)
        .brancos(368, 389)
        .fixo(390, 391, u"00"_qs)
        .fixo(392, 393, u"00"_qs)
        .fixo(394, 394, u"1"_qs)
        .num(395, 400, QString::number(indice + 2))
        .texto();
}

// ---- CNAB240 ----

constexpr CodigoRemessa kMovimentos[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtesto, u"10"},
    {toRemessaDispensarJuros, u"31"},
    {toRemessaAlterarNomeEnderecoSacado, u"31"},
};

constexpr CodigoEspecie kEspecies240[] = {
    {edCheque, u"01"},
    {edDuplicataMercantil, u"02"},
    {edDuplicataMercantialIndicacao, u"03"},
    {edDuplicataServico, u"04"},
    {edDuplicataServicoIndicacao, u"05"},
    {edDuplicataRural, u"06"},
    {edLetraCambio, u"07"},
    {edNotaCreditoComercial, u"08"},
    {edNotaCreditoExportacao, u"09"},
    {edNotaCreditoIndustrial, u"10"},
    {edNotaCreditoRural, u"11"},
    {edNotaPromissoria, u"12"},
    {edNotaPromissoriaRural, u"13"},
    {edTriplicataMercantil, u"14"},
    {edTriplicataServico, u"15"},
    {edNotaSeguro, u"16"},
    {edRecibo, u"17"},
    {edFatura, u"18"},
    {edNotaDebito, u"19"},
    {edApoliceSeguro, u"20"},
    {edMensalidadeEscolar, u"21"},
    {edParcelaConsorcio, u"22"},
};

constexpr FaixaRetorno kRetorno240[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {30, 30, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {17, 17, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {12, 12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, 13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, 14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {24, 24, toRetornoRetiradoDeCartorio},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoComandoRecusado},
    {27, 27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, 28, toRetornoDebitoTarifas},
    {36, 36, toRetornoRecebimentoInstrucaoConcederDesconto},
    {37, 37, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {43, 43, toRetornoProtestoOuSustacaoEstornado},
    {44, 44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, 45, toRetornoDadosAlterados},
};

QString Inscricao1(TTipoInscricao tipo, const char16_t* outro)
{
    return tipo == tiPessoaFisica ? u"1"_qs : tipo == tiPessoaJuridica ? u"2"_qs : QString::fromUtf16(outro);
}

// Check digit of agency and account together.
QString DigitoAgenciaConta(const TContaBancaria& a)
{
    return Modulo11(Formatar(a.CodigoAgencia, 5) + Formatar(a.NumeroConta, 12), 9, false);
}

QString CabecalhoArquivo240(const TCobrancaBancaria& f)
{
    const TCedente& c = f.Titulos[0].Cedente;
    const TContaBancaria& a = c.ContaBancaria;
    return RegistroEscrito(240, QStringLiteral("cabeçalho do arquivo"))
        .fixo(1, 3, u"104"_qs)
        .fixo(4, 7, u"0000"_qs)
        .fixo(8, 8, u"0"_qs)
        .brancos(9, 17)
        .fixo(18, 18, Inscricao1(c.TipoInscricao, u"3"))
        .num(19, 32, c.NumeroCPFCGC)
        .num(33, 48, c.CodigoCedente)
        .brancos(49, 52)
        .num(53, 57, a.CodigoAgencia)
        .num(58, 58, a.DigitoAgencia)
        .num(59, 70, a.NumeroConta)
        .num(71, 71, a.DigitoConta)
        .fixo(72, 72, DigitoAgenciaConta(a))
        .alfa(73, 102, c.Nome)
        .alfa(103, 132, u"CAIXA ECONOMICA FEDERAL"_qs)
        .brancos(133, 142)
        .fixo(143, 143, u"1"_qs)
        .data(144, 151, f.DataArquivo.date())
        .hora(152, 157, f.DataArquivo.time())
        .num(158, 163, QString::number(f.NumeroArquivo))
        .fixo(164, 166, u"030"_qs)
        .zeros(167, 171)
        .brancos(172, 191)
        .alfa(192, 211, f.TipoMovimento == tmRemessaTeste ? u"REMESSA-TESTE"_qs : QString())
        .brancos(212, 240)
        .texto();
}

QString CabecalhoLote240(const TCobrancaBancaria& f)
{
    const TCedente& c = f.Titulos[0].Cedente;
    const TContaBancaria& a = c.ContaBancaria;
    return RegistroEscrito(240, QStringLiteral("cabeçalho do lote"))
        .fixo(1, 3, u"104"_qs)
        .fixo(4, 7, u"0001"_qs)
        .fixo(8, 8, u"1"_qs)
        .fixo(9, 9, u"R"_qs)
        .fixo(10, 11, u"01"_qs)
        .fixo(12, 13, u"00"_qs)
        .fixo(14, 16, u"020"_qs)
        .brancos(17, 17)
        .fixo(18, 18, Inscricao1(c.TipoInscricao, u"3"))
        .num(19, 33, c.NumeroCPFCGC)
        .num(34, 49, c.CodigoCedente)
        .brancos(50, 53)
        .num(54, 58, a.CodigoAgencia)
        .num(59, 59, a.DigitoAgencia)
        .num(60, 71, a.NumeroConta)
        .num(72, 72, a.DigitoConta)
        .fixo(73, 73, DigitoAgenciaConta(a))
        .alfa(74, 103, c.Nome)
        .brancos(104, 183)
        .num(184, 191, QString::number(f.NumeroArquivo))
        .data(192, 199, f.DataArquivo.date())
        .brancos(200, 207)
        .brancos(208, 240)
        .texto();
}

// Whole days from the due date to a later protest or write-off date, the fraction of a day dropped
// (a due date at 22:00 and a protest at 06:00 five days later are four whole days); refused when
// they do not fit.
QString DiasAposVencimento(const TTitulo& t, TDateTime data, int largura, const char16_t* oque)
{
    const qint64 dias = static_cast<qint64>(std::trunc(data - t.DataVencimento));
    if (dias >= (largura == 2 ? 100 : 1000))
        throw ErroCobranca(QStringLiteral("Prazo de %1 de %2 dias após o vencimento não cabe no arquivo - %3")
                               .arg(QString::fromUtf16(oque))
                               .arg(dias)
                               .arg(IdentificaTitulo(t)));
    return QString::number(dias);
}

QString SegmentoP(const TTitulo& t, int indice, const QString& movimento)
{
    const TContaBancaria& a = t.Cedente.ContaBancaria;
    static const char16_t* const kEmissao[] = {u"11", u"22", u"41", u"52"};
    RegistroEscrito r(240, IdentificaTitulo(t));
    r.fixo(1, 3, u"104"_qs)
        .fixo(4, 7, u"0001"_qs)
        .fixo(8, 8, u"3"_qs)
        .num(9, 13, QString::number(2 * indice + 1))
        .fixo(14, 14, u"P"_qs)
        .brancos(15, 15)
        .fixo(16, 17, movimento)
        .num(18, 22, a.CodigoAgencia)
        .num(23, 23, a.DigitoAgencia)
        .num(24, 35, a.NumeroConta)
        .num(36, 36, a.DigitoConta)
        .fixo(37, 37, DigitoAgenciaConta(a))
        .brancos(38, 46)
        .num(47, 57, t.NossoNumero)
        .fixo(58, 60, u"111"_qs)
        .fixo(61, 62, QString::fromUtf16(kEmissao[t.EmissaoBoleto]))
        .num(63, 73, t.SeuNumero)
        .brancos(74, 77)
        .data(78, 85, t.DataVencimento)
        .valor(86, 100, t.ValorDocumento)
        .zeros(101, 105)
        .brancos(106, 106)
        .fixo(107, 108, CodigoDaEspecie(kEspecies240, t.EspecieDocumento))
        .fixo(109, 109, t.AceiteDocumento == adSim ? u"A"_qs : u"N"_qs)
        .data(110, 117, t.DataDocumento);

    const bool juros = t.ValorMoraJuros > Money();
    r.fixo(118, 118, juros ? u"1"_qs : u"4"_qs);
    if (juros && !t.DataMoraJuros.IsZero())
        r.data(119, 126, t.DataMoraJuros);
    else
        r.zeros(119, 126);
    if (juros)
        r.valor(127, 141, t.ValorMoraJuros);
    else
        r.zeros(127, 141);

    const bool desconto = t.ValorDesconto > Money();
    r.fixo(142, 142, desconto ? u"1"_qs : u"0"_qs);
    if (desconto && !t.DataDesconto.IsZero())
        r.data(143, 150, t.DataDesconto);
    else
        r.zeros(143, 150);
    if (desconto)
        r.valor(151, 165, t.ValorDesconto);
    else
        r.zeros(151, 165);

    r.valor(166, 180, t.ValorIOF).valor(181, 195, t.ValorAbatimento).alfa(196, 220, t.SeuNumero);
    if (!t.DataProtesto.IsZero() && t.DataProtesto > t.DataVencimento)
        r.fixo(221, 221, u"1"_qs).num(222, 223, DiasAposVencimento(t, t.DataProtesto, 2, u"protesto"));
    else
        r.fixo(221, 221, u"3"_qs).fixo(222, 223, u"00"_qs);
    if (!t.DataBaixa.IsZero() && t.DataBaixa > t.DataVencimento)
        r.fixo(224, 224, u"1"_qs).num(225, 227, DiasAposVencimento(t, t.DataBaixa, 3, u"baixa"));
    else
        r.fixo(224, 224, u"2"_qs).fixo(225, 227, u"000"_qs);
    return r.fixo(228, 229, u"09"_qs).brancos(230, 240).texto();
}

QString SegmentoQ(const TTitulo& t, int indice, const QString& movimento)
{
    const TPessoa& s = t.Sacado;
    const TEndereco& e = s.Endereco;
    return RegistroEscrito(240, IdentificaTitulo(t))
        .fixo(1, 3, u"104"_qs)
        .fixo(4, 7, u"0001"_qs)
        .fixo(8, 8, u"3"_qs)
        .num(9, 13, QString::number(2 * indice + 2))
        .fixo(14, 14, u"Q"_qs)
        .brancos(15, 15)
        .fixo(16, 17, movimento)
        .fixo(18, 18, Inscricao1(s.TipoInscricao, u"9"))
        .num(19, 33, s.NumeroCPFCGC)
        .alfa(34, 73, s.Nome)
        .alfa(74, 113, EnderecoCompleto(e))
        .alfa(114, 128, e.Bairro)
        .fixo(129, 136, CepArquivo(e))
        .alfa(137, 151, e.Cidade)
        .fixo(152, 153, EstadoArquivo(e))
        .fixo(154, 154, u"0"_qs)
        .zeros(155, 169)
        .brancos(170, 209)
        .brancos(210, 212)
        .brancos(213, 232)
        .brancos(233, 240)
        .texto();
}

QString TrailerLote240(int titulos)
{
    return RegistroEscrito(240, QStringLiteral("trailer do lote"))
        .fixo(1, 3, u"104"_qs)
        .fixo(4, 7, u"0001"_qs)
        .fixo(8, 8, u"5"_qs)
        .brancos(9, 17)
        .num(18, 23, QString::number(2 * titulos + 2))
        .zeros(24, 29)
        .zeros(30, 46)
        .brancos(47, 69)
        .zeros(70, 75)
        .zeros(76, 92)
        .brancos(93, 123)
        .brancos(124, 240)
        .texto();
}

QString TrailerArquivo240(int titulos)
{
    return RegistroEscrito(240, QStringLiteral("trailer do arquivo"))
        .fixo(1, 3, u"104"_qs)
        .fixo(4, 7, u"9999"_qs)
        .fixo(8, 8, u"9"_qs)
        .brancos(9, 17)
        .fixo(18, 23, u"000001"_qs)
        .num(24, 29, QString::number(2 * titulos + 4))
        .brancos(30, 35)
        .brancos(36, 240)
        .texto();
}

void ConfereBanco240(const TTitulo& t)
{
    if (CodigoBanco(t.Cedente.ContaBancaria.Banco.Codigo()) != u"104")
        throw ErroCobranca(
            QStringLiteral("O título (Nosso Número: %1) não pertence ao banco 104 (%2)").arg(t.NossoNumero, kNome));
}

} // namespace

bool GerarRemessa104(const RegraBanco& regra, TCobrancaBancaria& f, QStringList& remessa)
{
    if (f.LayoutArquivo == laCNAB240)
        return GerarRemessaCNAB240(regra, f, remessa);
    if (f.LayoutArquivo == laCNAB400)
        return GerarRemessaCNAB400(regra, f, remessa);
    return false;
}

bool LerRetorno104(const RegraBanco& regra, TCobrancaBancaria& f, const QStringList& retorno)
{
    f.Titulos.Clear();
    if (retorno.isEmpty())
        RetornoVazio();
    const qsizetype tamanho = retorno[0].size();
    if (tamanho == 240) {
        f.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(regra, f, retorno);
    }
    if (tamanho == 400) {
        f.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(regra, f, retorno);
    }
    f.LayoutArquivo = laOutro;
    throw ErroCobranca(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
}

bool GerarRemessaCNAB400(const RegraBanco&, TCobrancaBancaria& f, QStringList& remessa)
{
    remessa.clear();
    remessa << Cabecalho400(f);
    for (int i = 0; i < f.Titulos.Count(); ++i) {
        const TTitulo& t = f.Titulos[i];
        if (CodigoBanco(t.Cedente.ContaBancaria.Banco.Codigo()) != u"104")
            throw ErroCobranca(QStringLiteral("Titulo não pertence ao banco 104 - %1").arg(kNome));
        remessa << Detalhe400(t, i);
    }
    remessa << RegistroEscrito(400, QStringLiteral("trailer do arquivo"))
                   .fixo(1, 1, u"9"_qs)
                   .brancos(2, 394)
                   .num(395, 400, QString::number(f.Titulos.Count() + 2))
                   .texto();
    return true;
}

bool LerRetornoCNAB400(const RegraBanco&, TCobrancaBancaria& f, const QStringList& retorno)
{
    f.Titulos.Clear();
    if (retorno.isEmpty())
        RetornoVazio();
    if (retorno[0].size() != 400) {
        f.LayoutArquivo = laOutro;
        throw ErroCobranca(
            QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes").arg(retorno[0].size()));
    }
    f.LayoutArquivo = laCNAB400;
    const QString& cabecalho = retorno[0];
    if (cabecalho.left(19) != u"02RETORNO01COBRANCA")
        throw ErroCobranca(f.NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB400");
    if (cabecalho.mid(76, 3) != u"104")
        OutroBanco();
    ConfereRetornoInteiro(retorno, 400, f.NomeArquivo, 1);

    RegistroLido h(cabecalho, 1);
    const QString nomeCedente = h.aparado(47, 76);
    const QString banco = h.texto(77, 79);
    f.DataArquivo = QDateTime(h.data6(95, 100), QTime(0, 0));
    f.NumeroArquivo = static_cast<int>(h.inteiro(390, 394, true));

    auto titulo = std::make_unique<TTitulo>();
    for (qsizetype i = 1; i < retorno.size() - 1; ++i) {
        if (!retorno[i].startsWith(u'1'))
            continue;
        RegistroLido d(retorno[i], static_cast<int>(i + 1));
        TTitulo& t = *titulo;
        TCedente& c = t.Cedente;
        TContaBancaria& a = c.ContaBancaria;
        c.TipoInscricao = InscricaoLida(d.texto(2, 3), u"01"_qs, u"02"_qs);
        c.NumeroCPFCGC = d.texto(4, 17);
        a.Banco.setCodigo(banco);
        c.Nome = nomeCedente;
        a.CodigoAgencia = d.texto(18, 21);
        a.NumeroConta = d.texto(22, 32);
        a.DigitoConta = d.texto(33, 33);
        t.SeuNumero = d.texto(38, 62);
        t.NossoNumero = d.texto(63, 72);
        t.TipoOcorrencia = OcorrenciaDoCodigo(kRetorno400, d.inteiro(80, 82));
        t.MotivoRejeicaoComando = d.texto(80, 82);
        t.Carteira = d.texto(107, 108);
        t.ValorDocumento = d.valor(153, 165);
        t.ValorDespesaCobranca = d.valor(176, 188);
        t.ValorIOF = d.valor(215, 227);
        t.ValorAbatimento = d.valor(228, 240);
        t.ValorDesconto = d.valor(241, 253);
        t.ValorMoraJuros = d.valor(267, 279);
        t.ValorOutrosCreditos = d.valor(280, 292, true);
        t.DataCredito = TDateTime::From(d.data6(294, 299, true));
        t.Sacado.Nome = d.texto(325, 354);
        f.Titulos.Add(t);
    }
    return true;
}

bool GerarRemessaCNAB240(const RegraBanco&, TCobrancaBancaria& f, QStringList& remessa)
{
    remessa.clear();
    ConfereBanco240(f.Titulos[0]);
    remessa << CabecalhoArquivo240(f) << CabecalhoLote240(f);
    for (int i = 0; i < f.Titulos.Count(); ++i) {
        const TTitulo& t = f.Titulos[i];
        ConfereBanco240(t);
        auto movimento = CodigoDaOcorrencia(kMovimentos, t.TipoOcorrencia);
        if (!movimento)
            OcorrenciaInvalida(t);
        remessa << SegmentoP(t, i, *movimento) << SegmentoQ(t, i, *movimento);
    }
    remessa << TrailerLote240(f.Titulos.Count()) << TrailerArquivo240(f.Titulos.Count());
    return true;
}

bool LerRetornoCNAB240(const RegraBanco&, TCobrancaBancaria& f, const QStringList& retorno)
{
    f.Titulos.Clear();
    if (retorno.isEmpty())
        RetornoVazio();
    if (retorno[0].size() != 240) {
        f.LayoutArquivo = laOutro;
        throw ErroCobranca(
            QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %1 bytes").arg(retorno[0].size()));
    }
    f.LayoutArquivo = laCNAB240;
    const QString& cabecalho = retorno[0];
    if (cabecalho.mid(142, 1) != u"2")
        throw ErroCobranca(f.NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB240");
    if (cabecalho.left(3) != u"104")
        OutroBanco();
    if (cabecalho.mid(7, 1) != u"0")
        throw ErroCobranca(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    if (retorno.size() < 2 || retorno[1].mid(8, 3) != u"T01")
        throw ErroCobranca(QStringLiteral("Este não é um lote de retorno de cobrança"));
    ConfereRetornoInteiro(retorno, 240, f.NomeArquivo, 8);

    RegistroLido h(cabecalho, 1);
    RegistroLido lote(retorno[1], 2);
    f.NumeroArquivo = static_cast<int>(lote.inteiro(184, 191, true));
    f.DataArquivo = QDateTime(lote.data8(192, 199), QTime(0, 0));

    // Each segment T starts a title of its own; its segment U, when it follows, completes it. A U
    // with no T before it belongs to a title whose T is missing or spoilt: the file is refused rather
    // than lose that title or give its values to another one.
    const qsizetype fim = retorno.size() - 2;
    qsizetype i = 2;
    while (i < fim) {
        const QString segmento = retorno[i].mid(13, 1);
        if (segmento == u"U")
            throw ErroCobranca(
                QStringLiteral("O arquivo de retorno %1 tem um segmento U sem o segmento T do seu título (registro %2)")
                    .arg(f.NomeArquivo)
                    .arg(i + 1));
        if (segmento != u"T") {
            ++i; // a segment of another kind: no title of its own
            continue;
        }
        TTitulo t;
        TCedente& c = t.Cedente;
        TContaBancaria& a = c.ContaBancaria;
        a.Banco.setCodigo(h.texto(1, 3));
        c.TipoInscricao = InscricaoLida(h.texto(18, 18), u"1"_qs, u"2"_qs);
        c.NumeroCPFCGC = h.texto(19, 32);
        c.CodigoCedente = h.texto(33, 48);
        a.CodigoAgencia = h.texto(53, 57);
        a.DigitoAgencia = h.texto(58, 58);
        a.NumeroConta = h.texto(59, 70);
        a.DigitoConta = h.texto(71, 71);
        c.Nome = h.aparado(73, 102);

        RegistroLido d(retorno[i], static_cast<int>(i + 1));
        t.TipoOcorrencia = OcorrenciaDoCodigo(kRetorno240, d.inteiro(16, 17));
        t.NossoNumero = d.texto(47, 56);
        t.SeuNumero = d.texto(59, 69);
        t.DataVencimento = TDateTime::From(d.data8(74, 81, true));
        t.ValorDocumento = d.valor(82, 96);
        t.Sacado.TipoInscricao = InscricaoLida(d.texto(133, 133), u"1"_qs, u"2"_qs);
        t.Sacado.NumeroCPFCGC = d.texto(134, 148);
        t.Sacado.Nome = d.aparado(149, 188);
        t.ValorDespesaCobranca = d.valor(199, 213);
        t.MotivoRejeicaoComando = d.texto(214, 223);
        ++i;
        if (i < retorno.size() && retorno[i].mid(13, 1) == u"U") {
            RegistroLido u(retorno[i], static_cast<int>(i + 1));
            t.ValorMoraJuros = u.valor(18, 32);
            t.ValorDesconto = u.valor(33, 47);
            t.ValorAbatimento = u.valor(48, 62);
            t.ValorIOF = u.valor(63, 77);
            t.ValorOutrasDespesas = u.valor(108, 122, true);
            t.ValorOutrosCreditos = u.valor(123, 137, true);
            t.DataCredito = TDateTime::From(u.data8(146, 153, true));
            ++i;
        }
        f.Titulos.Add(t);
    }
    return true;
}

} // namespace karvo::cobranca
