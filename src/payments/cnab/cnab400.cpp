// CNAB400 remittance and return of banks 341 and 653, which differ only in their code and name.
#include "payments/banks/arquivos.h"
#include "payments/boleto/erro.h"
#include "payments/cnab/comum.h"
#include "payments/cnab/registro.h"

namespace karvo::cobranca {
namespace {

// A command missing from this table has no code to write, so Detalhe raises for it instead of
// sending the title under some default.
constexpr CodigoRemessa kOcorrencias[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaDispensarJuros, u"47"},
};

// Several kinds share one code, so a round trip can lose detail: edDuplicataMercantialIndicacao
// goes out as 01, and 01 is read back as edDuplicataMercantil. A kind that is not listed goes out
// as 99.
constexpr CodigoEspecie kEspecies[] = {
    {edDuplicataMercantil, u"01"},
    {edDuplicataMercantialIndicacao, u"01"},
    {edNotaPromissoria, u"02"},
    {edNotaPromissoriaRural, u"02"},
    {edNotaSeguro, u"03"},
    {edMensalidadeEscolar, u"04"},
    {edRecibo, u"05"},
    {edContrato, u"06"},
    {edCosseguros, u"07"},
    {edDuplicataServico, u"08"},
    {edDuplicataServicoIndicacao, u"08"},
    {edLetraCambio, u"09"},
    {edNotaDebito, u"13"},
};

// The ranges do not overlap, so their order has no effect; a new one must keep to that, because
// the first match wins. Code 17 falls in 16-17 and gives toRetornoComandoRecusado, while code 10
// is in no range and gives toRetornoOutrasOcorrencias.
constexpr FaixaRetorno kRetorno[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {8, 8, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {11, 11, toRetornoTituloEmSer},
    {12, 12, toRetornoAbatimentoConcedido},
    {13, 13, toRetornoAbatimentoCancelado},
    {14, 14, toRetornoVencimentoAlterado},
    {16, 17, toRetornoComandoRecusado},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {32, 32, toRetornoProtestado},
    {34, 34, toRetornoDespesasProtesto},
    {45, 45, toRetornoDespesasProtesto},
    {35, 35, toRetornoDespesasSustacaoProtesto},
    {46, 46, toRetornoDespesasSustacaoProtesto},
    {26, 30, toRetornoDebitoTarifas},
    {33, 33, toRetornoDebitoTarifas},
    {36, 44, toRetornoDebitoTarifas},
    {48, 48, toRetornoDebitoTarifas},
    {51, 56, toRetornoDebitoTarifas},
};

// Reading counterpart of kEspecies, with one kind for each code. Codes absent here, 99 among them,
// are read as edOutros.
constexpr EspecieLida kEspeciesLidas[] = {
    {1, edDuplicataMercantil},
    {2, edNotaPromissoria},
    {3, edNotaSeguro},
    {4, edMensalidadeEscolar},
    {5, edRecibo},
    {6, edContrato},
    {7, edCosseguros},
    {8, edDuplicataServico},
    {9, edLetraCambio},
    {13, edNotaDebito},
};

// The header has one assignor and one account, both taken from the first title, so the list must
// hold at least one title.
QString Cabecalho(const TCobrancaBancaria& f)
{
    const TTitulo& t = f.Titulos[0];
    const TCedente& c = t.Cedente;
    const TContaBancaria& a = c.ContaBancaria;
    return RegistroEscrito(400, QStringLiteral("cabeçalho do arquivo"))
        .fixo(1, 11, u"01REMESSA01"_qs)
        .alfa(12, 26, u"COBRANCA"_qs)
        .num(27, 30, a.CodigoAgencia)
        .fixo(31, 32, u"00"_qs)
        .num(33, 37, a.NumeroConta)
        .alfa(38, 38, a.DigitoConta)
        .brancos(39, 46)
        .alfa(47, 76, c.Nome)
        .num(77, 79, a.Banco.Codigo())
        .alfa(80, 94, a.Banco.Nome())
        .data(95, 100, f.DataArquivo.date())
        .brancos(101, 394)
        .fixo(395, 400, u"000001"_qs)
        .texto();
}

// Writes the record of one title, where indice is its zero-based place in the list. Fields must
// stay in ascending order without gaps, since RegistroEscrito refuses a field that does not start
// right after the previous one.
QString Detalhe(const TTitulo& t, int indice)
{
    const TCedente& c = t.Cedente;
    const TContaBancaria& a = c.ContaBancaria;
    const TPessoa& s = t.Sacado;
    const TEndereco& e = s.Endereco;
    auto ocorrencia = CodigoDaOcorrencia(kOcorrencias, t.TipoOcorrencia);
    // OcorrenciaInvalida does not return, which is what makes it valid to dereference ocorrencia
    // further down.
    if (!ocorrencia)
        OcorrenciaInvalida(t);
    // The title's identification becomes the context that is quoted when an amount or a date
    // cannot be written.
    RegistroEscrito r(400, IdentificaTitulo(t));
    r.fixo(1, 1, u"1"_qs)
        .fixo(2, 3, Inscricao2(c.TipoInscricao))
        .num(4, 17, c.NumeroCPFCGC)
        .num(18, 21, a.CodigoAgencia)
        .fixo(22, 23, u"00"_qs)
        .num(24, 28, a.NumeroConta)
        .alfa(29, 29, a.DigitoConta)
        .brancos(30, 37)
        .alfa(38, 62, t.SeuNumero)
        .num(63, 70, t.NossoNumero)
        .zeros(71, 83)
        .num(84, 86, t.Carteira)
        .brancos(87, 107)
        .fixo(108, 108, u"I"_qs)
        .fixo(109, 110, *ocorrencia)
        .alfa(111, 120, t.NumeroDocumento)
        .data(121, 126, t.DataVencimento)
        .valor(127, 139, t.ValorDocumento)
        .num(140, 142, a.Banco.Codigo())
        .zeros(143, 147)
        .fixo(148, 149, CodigoDaEspecie(kEspecies, t.EspecieDocumento))
        .fixo(150, 150, t.AceiteDocumento == adSim ? u"A"_qs : u"N"_qs)
        .data(151, 156, t.DataDocumento)
        .brancos(157, 160)
        .valor(161, 173, t.ValorMoraJuros);
    // A discount date is optional, but data() raises on a blank date, so its absence is written as
    // zeros here. The due date and the document date above have no such branch and must be filled
    // in. Both branches cover 174-179, so the chain can go on at 180.
    if (!t.DataDesconto.IsZero())
        r.data(174, 179, t.DataDesconto);
    else
        r.zeros(174, 179);
    return r.valor(180, 192, t.ValorDesconto)
        .valor(193, 205, t.ValorIOF)
        .valor(206, 218, t.ValorAbatimento)
        .fixo(219, 220, Inscricao2(s.TipoInscricao))
        .num(221, 234, s.NumeroCPFCGC)
        .alfa(235, 264, s.Nome)
        .brancos(265, 274)
        .alfa(275, 314, EnderecoCompleto(e))
        .alfa(315, 326, e.Bairro)
        .fixo(327, 334, CepArquivo(e))
        .alfa(335, 349, e.Cidade)
        .fixo(350, 351, EstadoArquivo(e))
        .brancos(352, 394)
        .num(395, 400, QString::number(indice + 2))
        .texto();
}

// The sequence number counts the header and the trailer too. With 3 titles the header is 1, the
// details are 2 to 4 and the trailer is 3 + 2 = 5, written as 000005.
QString Trailer(int titulos)
{
    return RegistroEscrito(400, QStringLiteral("trailer do arquivo"))
        .fixo(1, 1, u"9"_qs)
        .brancos(2, 394)
        .num(395, 400, QString::number(titulos + 2))
        .texto();
}

} // namespace

// Fills remessa with header, details and trailer in file order. If a title raises, remessa is left
// with the records written so far and no trailer, so it must not be used after an exception.
bool GerarRemessa341(const RegraBanco& regra, TCobrancaBancaria& f, QStringList& remessa)
{
    remessa.clear();
    remessa << Cabecalho(f);
    for (int i = 0; i < f.Titulos.Count(); ++i) {
        const TTitulo& t = f.Titulos[i];
        // A file goes to a single bank, so each title is compared with regra, including the first
        // one, whose account has already supplied the header.
        if (CodigoBanco(t.Cedente.ContaBancaria.Banco.Codigo()) != regra.Codigo())
            throw ErroCobranca(
                QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(regra.Codigo(), regra.GetNomeBanco()));
        remessa << Detalhe(t, i);
    }
    remessa << Trailer(f.Titulos.Count());
    return true;
}

// Replaces the titles in f with those of the return. They are cleared before the checks, so after
// an exception f no longer has its former titles and may hold only part of the new ones.
bool LerRetorno341(const RegraBanco& regra, TCobrancaBancaria& f, const QStringList& retorno)
{
    f.Titulos.Clear();
    if (retorno.isEmpty())
        RetornoVazio();
    const QString& cabecalho = retorno[0];
    // The kind of file is tested before the record lengths, so that a file of another kind is
    // reported as such and not as a corrupted return.
    if (cabecalho.left(19) != u"02RETORNO01COBRANCA")
        throw ErroCobranca(f.NomeArquivo + u" não é um arquivo de retorno de cobrança");
    // mid counts from zero, so this is positions 77-79, where Cabecalho writes the bank code.
    if (cabecalho.mid(76, 3) != regra.Codigo())
        throw ErroCobranca(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2")
                               .arg(regra.Codigo(), regra.GetNomeBanco()));
    // From here on each non-blank line is known to have 400 characters, so the fixed positions
    // below exist in it.
    ConfereRetornoInteiro(retorno, 400, f.NomeArquivo, 1);

    RegistroLido h(cabecalho, 1);
    const QString nomeCedente = h.aparado(47, 76);
    const QString banco = h.texto(77, 79);
    f.DataArquivo = QDateTime(h.data6(95, 100), QTime(0, 0));
    f.NumeroArquivo = static_cast<int>(h.inteiro(109, 113, true));

    // One object serves all the detail records. The assignments in the loop are unconditional; a
    // field set only in some cases would carry over the value of the previous record.
    auto titulo = std::make_unique<TTitulo>();
    // Skips the header and the last line. When blank lines follow the trailer, the trailer is not
    // the last line, but it starts with 9 and the test below drops it.
    for (qsizetype i = 1; i < retorno.size() - 1; ++i) {
        if (!retorno[i].startsWith(u'1'))
            continue;
        // The line number is one-based and is quoted in conversion errors.
        RegistroLido d(retorno[i], static_cast<int>(i + 1));
        TTitulo& t = *titulo;
        TCedente& c = t.Cedente;
        TContaBancaria& a = c.ContaBancaria;
        c.Nome = nomeCedente;
        c.TipoInscricao = InscricaoLida(d.texto(2, 3), u"01"_qs, u"02"_qs);
        c.NumeroCPFCGC = d.texto(4, 17);
        a.Banco.setCodigo(banco);
        a.CodigoAgencia = d.texto(18, 21);
        a.NumeroConta = d.texto(24, 28);
        // The layout has no separate assignor code here, so the account number and its digit serve
        // as one.
        c.CodigoCedente = a.NumeroConta;
        a.DigitoConta = d.texto(29, 29);
        c.DigitoCodigoCedente = a.DigitoConta;
        t.SeuNumero = d.texto(38, 62);
        t.NossoNumero = d.texto(63, 70);
        t.Carteira = d.texto(83, 85);
        t.TipoOcorrencia = OcorrenciaDoCodigo(kRetorno, d.inteiro(109, 110));
        t.ValorDocumento = d.valor(153, 165);
        // Blank is tested first because inteiro() raises on an empty field, which would stop the
        // reading of the whole file.
        t.EspecieDocumento
            = d.texto(174, 175).trimmed().isEmpty() ? edOutros : EspecieDoCodigo(kEspeciesLidas, d.inteiro(174, 175));
        t.ValorDespesaCobranca = d.valor(176, 188);
        t.ValorIOF = d.valor(215, 227);
        t.ValorAbatimento = d.valor(228, 240);
        t.ValorDesconto = d.valor(241, 253);
        t.ValorMoraJuros = d.valor(267, 279);
        // The flag trims the field, so digits followed by blanks are accepted; an entirely blank
        // field still raises.
        t.ValorOutrosCreditos = d.valor(280, 292, true);
        // With the flag set, blanks or zeros mean that there is no credit date and do not raise.
        t.DataCredito = TDateTime::From(d.data6(296, 301, true));
        t.Sacado.TipoInscricao = tiOutro;
        t.Sacado.Nome = d.texto(325, 354);
        f.Titulos.Add(t);
    }
    return true;
}

} // namespace karvo::cobranca
