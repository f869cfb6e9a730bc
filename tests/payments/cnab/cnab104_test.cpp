/*
 * Checks bank 104's rule in both directions, for the 400 and 240 column layouts. Remittance tests
 * fill a collection, generate the lines and compare slices of them; return tests compose records,
 * have them read and compare the resulting titles. Some reads call the rule directly on a list of
 * lines, while others go through a file and the collection's own LerRetorno, which is where a
 * refused file must leave the collection as it was. Slices taken with mid count from 0, whereas
 * Registro and the error messages count positions from 1, so mid(220, 3) is positions 221-223.
 */
#include "apoio.h"

#include "payments/banks/arquivos.h"

#include <gtest/gtest.h>

using namespace apoio;

namespace {

// The result of the lookup is dereferenced at once, so a rule must be registered under this key
// before a test runs.
const RegraBanco& Caixa()
{
    return *BuscaRegra(u"TBanco104"_qs);
}

// Passes the rule as its own first argument and drops the boolean result, so callers judge by the
// lines or by the exception. The unsupported layout test calls GerarRemessa itself because it
// needs that result.
QStringList Remessa(TCobrancaBancaria& f)
{
    QStringList l;
    Caixa().GerarRemessa(Caixa(), f, l);
    return l;
}

// Titles are numbered from 123 upwards, so two titles get 123 and 124. File number 7 and
// 01/07/2024 09:30:05 are the values that the header checks look for. Passing 0 gives an empty
// collection with these file settings, for tests that add titles of their own.
std::unique_ptr<TCobrancaBancaria> Colecao(int titulos, TLayoutArquivo layout)
{
    auto f = std::make_unique<TCobrancaBancaria>();
    f->LayoutArquivo = layout;
    f->NumeroArquivo = 7;
    f->DataArquivo = QDateTime(QDate(2024, 7, 1), QTime(9, 30, 5));
    for (int i = 0; i < titulos; ++i) {
        auto t = Titulo(u"104");
        t->NossoNumero = QString::number(123 + i);
        f->Titulos.Add(*t);
    }
    return f;
}

// File header of a 240 column return. Position 143 carries the direction, "2" for a return;
// passing "1" gives a header the reader must refuse. The name starts with two blanks on purpose,
// so that the tests see it trimmed. No file number or date is put here, because the tests expect
// both from the batch header.
QString Cabecalho240(const QString& tipo143 = u"2"_qs)
{
    return Registro(240)
        .poe(1, u"104"_qs)
        .poe(8, u"0"_qs)
        .poe(18,
            u"2"
            u"12345678000195"
            u"0000000000012345"_qs)
        .poe(53,
            u"00057"
            u"3"
            u"000000012345"
            u"6"_qs)
        .poe(73, u"  SAO JOAO & CIA"_qs)
        .poe(143, tipo143);
}

// Batch header, the source of the file number (positions 184-191, here 42 with leading blanks) and
// the file date (192-199, here 15/01/2024). Positions 9-11 must read T01 for a collection return;
// a refusal test passes T02.
QString Lote240(const QString& tipo = u"T01"_qs)
{
    return Registro(240)
        .poe(1, u"1040001"_qs)
        .poe(9, tipo)
        .poe(184,
            u"    0042"
            u"15012024"_qs);
}

// First half of a returned title, with movement 06 at positions 16-17. The due date and the amount
// are joined before being placed, so vencimento must be 8 characters and valor 15, or the amount
// leaves positions 82-96. Eight zeros stand for no due date.
QString SegmentoT(const QString& nn, const QString& valor, const QString& vencimento = u"10062024"_qs)
{
    return Registro(240)
        .poe(14, u"T"_qs)
        .poe(16, u"06"_qs)
        .poe(47, nn)
        .poe(59, u"NF55"_qs)
        .poe(74, vencimento + valor)
        .poe(133,
            u"1"
            u"000012345678901"
            u"PAGADOR UM"_qs)
        .poe(199,
            u"000000000000250"
            u"MOTIVO0001"_qs);
}

// Second half of a title. mora must be 15 digits: it fills positions 18-32, and the 45 zeros after
// it fill the next three amounts, up to position 77. A mora of another width would shift them.
QString SegmentoU(const QString& mora, const QString& credito = u"16062024"_qs)
{
    return Registro(240)
        .poe(14, u"U"_qs)
        .poe(18, mora + QString(45, u'0'))
        .poe(108,
            u"000000000000003"
            u"000000000000004"_qs)
        .poe(146, credito);
}

// Wraps the details between two header and two trailer records. The first detail is therefore
// record 3 of the file, which is how the record numbers expected in the error messages are worked
// out.
QStringList Retorno240(const QStringList& detalhes)
{
    QStringList r{Cabecalho240(), Lote240()};
    r << detalhes << Registro(240).poe(8, u"5"_qs) << Registro(240).poe(1, u"10499999"_qs);
    return r;
}

} // namespace

TEST(Caixa400, RemessaComInstrucoesEDigito)
{
    auto f = Colecao(1, laCNAB400);
    TTitulo& t = f->Titulos[0];
    t.Instrucoes = QStringList{u"ATENCAO"_qs, u"NAO RECEBER APOS VENCIMENTO"_qs};
    t.TipoOcorrencia = toRemessaBaixar;
    t.Carteira = u"1"_qs;
    QStringList l = Remessa(*f);
    ASSERT_EQ(l.size(), 3);
    // Agency 57 is padded to 0057 and account 12345 to 00000012345, followed by its digit 6. The
    // agency digit 3 does not appear in this layout's header.
    EXPECT_EQ(l[0].left(46), u"01REMESSA01COBRANCA       0057000000123456    ");
    EXPECT_EQ(l[0].mid(76, 18), u"104C ECON FEDERAL ");
    // File number 7 in five digits, then the record's sequence number in six. The detail ends in
    // 000002 and the trailer in 000003.
    EXPECT_EQ(l[0].right(11), u"00007000001");
    const QString& d = l[1];
    // The number is padded to ten digits and its check digit takes the eleventh column. The
    // expected digit comes from the title itself, so this line checks where the digit is placed,
    // not its value.
    EXPECT_EQ(d.mid(62, 11), u"0000000123" + t.CalcularDigitoNossoNumero());
    // The two instructions are separated by two blanks and cut at 30 columns: 7 + 2 + 21
    // characters, which drops the end of VENCIMENTO.
    EXPECT_EQ(d.mid(76, 30), u"ATENCAO  NAO RECEBER APOS VENC");
    EXPECT_EQ(d.mid(106, 4), u"0101"); // portfolio, then "01" whatever the command
    EXPECT_EQ(d.mid(110, 10), u"NF55      ");
    EXPECT_EQ(d.mid(147, 3), u"09N");
    EXPECT_EQ(d.mid(160, 58), QString(58, u'0'));
    EXPECT_EQ(d.mid(389, 11), u"00001000002");
    EXPECT_EQ(l[2], u"9" + QString(393, u' ') + u"000003");

    // The first title belongs to bank 104 and the second to 341. One foreign title is enough to
    // refuse the remittance.
    auto g = Colecao(1, laCNAB400);
    g->Titulos.Add(*Titulo(u"341"));
    EXPECT_EQ(Mensagem([&] { Remessa(*g); }), u"Titulo não pertence ao banco 104 - Caixa Econ. Federal");
}

TEST(Caixa400, Retorno)
{
    // A detail record that differs from its siblings just in the three digit code at positions
    // 80-82. The amount 0000000010050 is in cents, that is 100.50, and the zeros at 294-299 leave
    // the credit date empty.
    auto detalhe = [](const QString& ocorrencia) -> QString {
        return Registro(400)
            .poe(1,
                u"1"
                u"02"
                u"12345678000195"
                u"0057"
                u"00000012345"
                u"6"_qs)
            .poe(38, u"NF55"_qs)
            .poe(63, u"0000000123"_qs)
            .poe(80, ocorrencia)
            .poe(107, u"01"_qs)
            .poe(153, u"0000000010050"_qs)
            .poe(176, QString(13, u'0'))
            .poe(215, QString(52, u'0'))
            .poe(267, QString(26, u'0'))
            .poe(294, u"000000"_qs);
    };
    QStringList r{Registro(400)
                      .poe(1, u"02RETORNO01COBRANCA"_qs)
                      .poe(47, u"SAO JOAO"_qs)
                      .poe(77, u"104"_qs)
                      .poe(95, u"150124"_qs)
                      .poe(390, u"   12"_qs),
        detalhe(u"021"_qs), detalhe(u"099"_qs), detalhe(u"050"_qs), Registro(400).poe(1, u"9"_qs)};
    TCobrancaBancaria f;
    ASSERT_TRUE(Caixa().LerRetorno(Caixa(), f, r));
    EXPECT_EQ(f.LayoutArquivo, laCNAB400);
    EXPECT_EQ(f.DataArquivo.date(), QDate(2024, 1, 15));
    EXPECT_EQ(f.NumeroArquivo, 12);
    ASSERT_EQ(f.Titulos.Count(), 3);
    EXPECT_EQ(f.Titulos[0].TipoOcorrencia, toRetornoLiquidado);
    // The code is kept as text beside the occurrence it was translated to, so the bank's own
    // number is still available when the translation is the general "other" one.
    EXPECT_EQ(f.Titulos[0].MotivoRejeicaoComando, u"021");
    EXPECT_EQ(f.Titulos[0].ValorDocumento, Money::fromCents(10050));
    EXPECT_EQ(f.Titulos[0].Cedente.ContaBancaria.NumeroConta, u"00000012345");
    EXPECT_EQ(f.Titulos[1].TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(f.Titulos[2].TipoOcorrencia, toRetornoOutrasOcorrencias);

    // The rest of the table at the edges of its ranges.
    const struct {
        const char16_t* codigo;
        TTipoOcorrencia tipo;
    } faixas[] = {
        {u"000", toRetornoOutrasOcorrencias},
        {u"002", toRetornoBaixado},
        {u"006", toRetornoDadosAlterados},
        {u"012", toRetornoDadosAlterados},
        {u"013", toRetornoOutrasOcorrencias},
        {u"019", toRetornoOutrasOcorrencias},
        {u"020", toRetornoTituloEmSer},
        {u"022", toRetornoLiquidado},
        {u"023", toRetornoBaixado},
        {u"024", toRetornoBaixado},
        {u"025", toRetornoProtestado},
        {u"026", toRetornoEncaminhadoACartorio},
        {u"027", toRetornoProtestoSustado},
        {u"028", toRetornoProtestoOuSustacaoEstornado},
        {u"029", toRetornoProtestoOuSustacaoEstornado},
        {u"030", toRetornoDadosAlterados},
        {u"031", toRetornoDebitoTarifas},
        {u"032", toRetornoDebitoTarifas},
        {u"033", toRetornoBaixaOuLiquidacaoEstornada},
        {u"034", toRetornoOutrasOcorrencias},
        {u"098", toRetornoOutrasOcorrencias},
        {u"100", toRetornoOutrasOcorrencias},
    };
    // Same header and trailer, with one detail per row of the table. f still holds the three
    // titles of the previous read, so a count equal to the table's size also shows that reading
    // replaces the list instead of adding to it.
    QStringList bordas{r.first()};
    for (const auto& c : faixas)
        bordas << detalhe(QString::fromUtf16(c.codigo));
    bordas << r.last();
    ASSERT_TRUE(Caixa().LerRetorno(Caixa(), f, bordas));
    ASSERT_EQ(f.Titulos.Count(), std::size(faixas));
    for (int i = 0; i < f.Titulos.Count(); ++i)
        EXPECT_EQ(f.Titulos[i].TipoOcorrencia, faixas[i].tipo) << QString::fromUtf16(faixas[i].codigo).toStdString();

    // A bad record refuses the whole file: read as the clerk reads it, the titles before it are not kept.
    r[3] = detalhe(u"0X0"_qs);
    QTemporaryDir dir;
    TCobrancaBancaria ruim;
    GravaRetorno(ruim, dir, r);
    // A value unlike the 12 in the file's header. Finding 7 after the failure shows that the
    // header, although it was good, did not reach the collection; the date, never set here, must
    // likewise stay invalid.
    ruim.NumeroArquivo = 7;
    EXPECT_TRUE(Mensagem([&] { ruim.LerRetorno(); }).contains(u"registro 4, posições 80-82"));
    EXPECT_EQ(ruim.Titulos.Count(), 0);
    EXPECT_EQ(ruim.NumeroArquivo, 7);
    EXPECT_FALSE(ruim.DataArquivo.isValid());

    // Calls the 400 column reader directly with a line one character short. The length is refused
    // before the layout is recorded, so the collection still has its initial laOutro.
    TCobrancaBancaria g;
    QStringList curto{QString(399, u' ')};
    EXPECT_EQ(Mensagem([&] { LerRetornoCNAB400(Caixa(), g, curto); }),
        u"Tamanho de registro diferente de 400 bytes. Tamanho = 399 bytes");
    EXPECT_EQ(g.LayoutArquivo, laOutro);
}

TEST(Caixa240, RemessaDeDoisTitulos)
{
    // Two titles make 8 records: file header, batch header, a P and a Q segment for each title,
    // batch trailer and file trailer. The first title has interest, discount, protest and
    // write-off dates; the second has none, to show the values written in their absence.
    auto f = Colecao(2, laCNAB240);
    f->TipoMovimento = tmRemessaTeste;
    TTitulo& t = f->Titulos[0];
    t.ValorMoraJuros = Money::fromCents(33);
    t.DataMoraJuros = karvo::EncodeDate(2024, 6, 11);
    t.ValorDesconto = Money::fromUnits(5);
    t.DataProtesto = karvo::EncodeDate(2024, 6, 15);
    t.DataBaixa = karvo::EncodeDate(2024, 6, 10); // not after the due date
    t.EmissaoBoleto = ebBancoReemite;
    QStringList l = Remessa(*f);
    ASSERT_EQ(l.size(), 8);
    for (const QString& r : l)
        EXPECT_EQ(r.size(), 240);
    // DV of 00057 000000012345, weights 2..9 from the right: 5*2 + 4*3 + 3*4 + 2*5 + 1*6 + 7*6 + 5*7 = 127,
    // 127 mod 11 = 6, 11 - 6 = 5.
    EXPECT_EQ(l[0].mid(52, 20),
        u"00057"
        u"3"
        u"000000012345"
        u"6"
        u"5");
    // Position 143 is "1" for a file going to the bank, the opposite of the "2" that the return
    // reader demands. The date, the time and the file number 7 in six digits follow.
    EXPECT_EQ(l[0].mid(142, 24),
        u"1"
        u"01072024"
        u"093005"
        u"000007"
        u"030");
    EXPECT_EQ(l[0].mid(191, 20), u"REMESSA-TESTE       ");
    EXPECT_EQ(l[1].left(17), u"10400011R0100020 ");
    // The batch header repeats the file number in eight digits and the date, at the same positions
    // from which the return reader takes them.
    EXPECT_EQ(l[1].mid(183, 16),
        u"00000007"
        u"01072024");
    const QString& p = l[2];
    // The five digits before the segment letter count segments across the whole batch and do not
    // restart for each title: P is 1 and Q is 2 for the first title, then 3 and 4 for the second.
    EXPECT_EQ(p.mid(8, 9), u"00001P 01");
    EXPECT_EQ(p.mid(46, 16),
        u"00000000123"
        u"111"
        u"41");
    EXPECT_EQ(p.mid(77, 23),
        u"10062024"
        u"000000000123456");
    EXPECT_EQ(p.mid(106, 3), u"02N");
    EXPECT_EQ(p.mid(117, 24),
        u"1"
        u"11062024"
        u"000000000000033");
    // The discount of 5 units is written as 500 cents. It was given no date, so the date field
    // holds eight zeros while the code still says that a discount exists.
    EXPECT_EQ(p.mid(141, 24),
        u"1"
        u"00000000"
        u"000000000000500");
    // Protest on 15/06 against a due date of 10/06 gives code 1 and 05 days. The write-off falls
    // on the due date itself, which does not count as later, so it gets code 2 and 000 days.
    EXPECT_EQ(p.mid(220, 9),
        u"105"
        u"2000"
        u"09");
    EXPECT_EQ(l[3].mid(8, 9), u"00002Q 01");
    EXPECT_EQ(l[3].mid(17, 16),
        u"1"
        u"000012345678901");
    EXPECT_EQ(l[4].mid(8, 9), u"00003P 01");
    // Without interest the code is 4 and the date and amount are zeros. Without protest or
    // write-off dates the codes are 3 and 2, each followed by zero days.
    EXPECT_EQ(l[4].mid(117, 24), u"4" + QString(23, u'0'));
    EXPECT_EQ(l[4].mid(220, 6), u"300200");
    EXPECT_EQ(l[5].mid(8, 6), u"00004Q");
    // The batch trailer counts itself and the batch header: 1 + 4 segments + 1 = 6. The file
    // trailer gives one batch and all 8 records, its own included.
    EXPECT_EQ(l[6].mid(17, 6), u"000006");
    EXPECT_EQ(l[7].mid(17, 12),
        u"000001"
        u"000008");

    f->TipoMovimento = tmRemessa;
    EXPECT_EQ(Remessa(*f)[0].mid(191, 20), QString(20, u' '));
}

TEST(Caixa240, DiasDeProtestoEBaixaSaoDiasInteirosEntreDataHoras)
{
    // Due on 10/06/2024 at 22:30. Days from it, fraction dropped:
    // protest 15/06 06:00 is 4 days 7 h 30 min -> 04; write-off 10/07 07:15 is 29 days 8 h 45 min -> 029;
    // protest 16/06 22:30 is exactly 6 days -> 06; write-off 11/06 22:29 is 23 h 59 min -> 000 with code 1.
    using karvo::EncodeDate;
    using karvo::EncodeTime;
    // A time of day as a fraction of a day, to be added to a date.
    const auto hora = [](int h, int m) { return EncodeTime(h, m, 0).Value(); };
    struct Caso {
        karvo::TDateTime protesto, baixa;
        const char16_t* campos; // positions 221-227
    } casos[] = {
        {EncodeDate(2024, 6, 15) + hora(6, 0), EncodeDate(2024, 7, 10) + hora(7, 15), u"1041029"},
        {EncodeDate(2024, 6, 16) + hora(22, 30), EncodeDate(2024, 6, 11) + hora(22, 29), u"1061000"},
        {EncodeDate(2024, 6, 10) + hora(8, 0), karvo::TDateTime(), u"3002000"}, // before the due time
    };
    for (const Caso& c : casos) {
        auto t = Titulo(u"104");
        t->DataVencimento = EncodeDate(2024, 6, 10) + hora(22, 30);
        t->DataDocumento = EncodeDate(2024, 5, 2) + hora(23, 59);
        t->DataProtesto = c.protesto;
        t->DataBaixa = c.baixa;
        // Listed through a copy, as a hosting form adds its titles: the times of day go along.
        auto f = Colecao(0, laCNAB240);
        f->Titulos.Add(*t);
        // Index 2 is the first title's P segment, after the file header and the batch header.
        const QString p = Remessa(*f)[2];
        EXPECT_EQ(p.mid(220, 7), QString::fromUtf16(c.campos)) << karvo::DateTimeToStr(c.protesto).toStdString();
        // The dates themselves are written as their days.
        EXPECT_EQ(p.mid(77, 8), u"10062024");
        // The document date was set at 23:59. It must be written as 02/05 and not be rounded up to
        // the next day.
        EXPECT_EQ(p.mid(109, 8), u"02052024");
    }

    // Due at the first and at the last minute of a day, across the end of a month (February 2026 has
    // 28 days), and a protest on the due day itself a few hours later: later than the due date, so
    // code 1, and no whole day, so 00.
    struct Outro {
        karvo::TDateTime vencimento, protesto, baixa;
        const char16_t* vence;  // positions 78-85
        const char16_t* campos; // positions 221-227
    } outros[] = {
        {EncodeDate(2026, 1, 31), EncodeDate(2026, 2, 5) + hora(23, 59), EncodeDate(2026, 3, 2), u"31012026",
            u"1051030"},
        {EncodeDate(2026, 1, 31) + hora(23, 59), EncodeDate(2026, 2, 5), EncodeDate(2026, 3, 2) + hora(23, 58),
            u"31012026", u"1041029"},
        {EncodeDate(2026, 3, 10) + hora(9, 0), EncodeDate(2026, 3, 10) + hora(15, 0),
            EncodeDate(2026, 3, 10) + hora(9, 0), u"10032026", u"1002000"},
        {EncodeDate(2026, 3, 10) + EncodeTime(23, 59, 59, 999).Value(), EncodeDate(2026, 3, 11),
            EncodeDate(2026, 3, 10) + hora(23, 59), u"10032026", u"1002000"},
    };
    // Row 1 has 5 days 23 h 59 min to protest, so 05, and exactly 30 days to write-off. Row 2
    // starts at 23:59 and has 4 days and 1 minute, so 04, then 29 days 23 h 59 min, so 029. In row
    // 3 the write-off equals the due moment, hence code 2. In row 4 the protest is one millisecond
    // after the due time: code 1 with 00 days.
    for (const Outro& c : outros) {
        auto f = Colecao(0, laCNAB240);
        auto t = Titulo(u"104");
        t->DataVencimento = c.vencimento;
        t->DataProtesto = c.protesto;
        t->DataBaixa = c.baixa;
        f->Titulos.Add(*t);
        const QString p = Remessa(*f)[2];
        EXPECT_EQ(p.mid(77, 8), QString::fromUtf16(c.vence)) << karvo::DateTimeToStr(c.vencimento).toStdString();
        EXPECT_EQ(p.mid(220, 7), QString::fromUtf16(c.campos)) << karvo::DateTimeToStr(c.vencimento).toStdString();
    }
}

TEST(Caixa240, RemessaRecusada)
{
    auto f = Colecao(1, laCNAB240);
    // The 240 column layout has no code for this command and refuses it, naming the title by both
    // of its numbers. The same collection is then accepted once its layout is switched to 400.
    f->Titulos[0].TipoOcorrencia = toRemessaDebitarEmConta;
    EXPECT_EQ(Mensagem([&] { Remessa(*f); }), u"Ocorrência inválida em remessa - Nosso número: 123 / Seu número: NF55");
    f->LayoutArquivo = laCNAB400;
    EXPECT_EQ(Remessa(*f).size(), 3); // CNAB400 sends "01" for every command

    auto g = Colecao(1, laCNAB240);
    // The protest field has two digits, so 99 days is the most it can hold. 18/09 is 20 + 31 + 31
    // + 18 = 100 days after 10/06 and must be refused instead of being cut; 17/09 gives 99 and is
    // written as code 1 plus 99.
    g->Titulos[0].DataProtesto = karvo::EncodeDate(2024, 9, 18); // 100 days after the due date
    EXPECT_TRUE(Mensagem([&] { Remessa(*g); }).contains(u"100 dias"));
    g->Titulos[0].DataProtesto = karvo::EncodeDate(2024, 9, 17);
    EXPECT_EQ(Remessa(*g)[2].mid(220, 3), u"199");

    auto h = Colecao(1, laCNAB240);
    // Changes the bank of a title already in the list. The message differs from the 400 column one
    // and names the title, so each layout's wording has its own check.
    h->Titulos[0].Cedente.ContaBancaria.Banco.setCodigo(u"341"_qs);
    EXPECT_EQ(Mensagem([&] { Remessa(*h); }),
        u"O título (Nosso Número: 123) não pertence ao banco 104 (Caixa Econ. Federal)");

    // A layout the rule does not generate is reported by returning false, not by an exception, and
    // the caller's list must keep what it held.
    auto o = Colecao(1, laOutro);
    QStringList intacta{u"x"_qs};
    EXPECT_FALSE(Caixa().GerarRemessa(Caixa(), *o, intacta));
    EXPECT_EQ(intacta, QStringList{u"x"_qs});
}

TEST(Caixa240, RetornoCadaSegmentoTComecaUmTitulo)
{
    // Three T segments must give three titles, whether or not a U follows. The U completes the
    // title opened by the T just before it, while the Y record adds nothing.
    QStringList r = Retorno240({SegmentoT(u"0000000001"_qs, u"000000000010050"_qs), SegmentoU(u"000000000000150"_qs),
        SegmentoT(u"0000000002"_qs, u"000000000000100"_qs, u"00000000"_qs),
        SegmentoU(u"000000000000000"_qs, u"00000000"_qs),
        SegmentoT(u"0000000003"_qs, u"000000000000200"_qs), // no U of its own
        Registro(240).poe(14, u"Y"_qs)});                   // another kind: skipped
    TCobrancaBancaria f;
    // The layout is taken from the records, not from what the collection held before: it starts as
    // laOutro and must end as laCNAB240.
    f.LayoutArquivo = laOutro;
    ASSERT_TRUE(Caixa().LerRetorno(Caixa(), f, r));
    EXPECT_EQ(f.LayoutArquivo, laCNAB240);
    EXPECT_EQ(f.NumeroArquivo, 42);
    EXPECT_EQ(f.DataArquivo.date(), QDate(2024, 1, 15));
    ASSERT_EQ(f.Titulos.Count(), 3);
    const TTitulo& a = f.Titulos[0];
    EXPECT_EQ(a.NossoNumero, u"0000000001");
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(a.ValorDocumento, Money::fromCents(10050));
    EXPECT_EQ(a.DataVencimento, karvo::EncodeDate(2024, 6, 10));
    EXPECT_EQ(a.ValorDespesaCobranca, Money::fromCents(250));
    EXPECT_EQ(a.MotivoRejeicaoComando, u"MOTIVO0001");
    EXPECT_EQ(a.Sacado.Nome, u"PAGADOR UM");
    EXPECT_EQ(a.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(a.Cedente.Nome, u"SAO JOAO & CIA");
    // The code keeps its leading zeros because it is text, whereas the name above it loses the two
    // blanks placed before it in the header.
    EXPECT_EQ(a.Cedente.CodigoCedente, u"0000000000012345");
    EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), u"104");
    EXPECT_EQ(a.ValorMoraJuros, Money::fromCents(150));
    EXPECT_EQ(a.ValorOutrasDespesas, Money::fromCents(3));
    EXPECT_EQ(a.ValorOutrosCreditos, Money::fromCents(4));
    EXPECT_EQ(a.DataCredito, karvo::EncodeDate(2024, 6, 16));
    // Zeros in the due and credit dates mean no date.
    EXPECT_TRUE(f.Titulos[1].DataVencimento.IsZero());
    EXPECT_TRUE(f.Titulos[1].DataCredito.IsZero());
    EXPECT_EQ(f.Titulos[1].ValorMoraJuros, Money());
    // A T without its U keeps nothing of the title before it.
    EXPECT_EQ(f.Titulos[2].NossoNumero, u"0000000003");
    EXPECT_EQ(f.Titulos[2].ValorMoraJuros, Money());
    EXPECT_TRUE(f.Titulos[2].DataCredito.IsZero());
}

TEST(Caixa240, MovimentosLidosNasBordasDaTabela)
{
    // Codes with a meaning of their own next to neighbours without one: 17 is a payment and 18
    // falls to "other". Two codes may share a meaning, as 03 and 30 both do for a refused
    // registration.
    const struct {
        const char16_t* codigo;
        TTipoOcorrencia tipo;
    } casos[] = {
        {u"01", toRetornoOutrasOcorrencias},
        {u"02", toRetornoRegistroConfirmado},
        {u"03", toRetornoRegistroRecusado},
        {u"04", toRetornoOutrasOcorrencias},
        {u"17", toRetornoLiquidado},
        {u"18", toRetornoOutrasOcorrencias},
        {u"24", toRetornoRetiradoDeCartorio},
        {u"26", toRetornoComandoRecusado},
        {u"27", toRetornoRecebimentoInstrucaoAlterarDados},
        {u"28", toRetornoDebitoTarifas},
        {u"29", toRetornoOutrasOcorrencias},
        {u"30", toRetornoRegistroRecusado},
        {u"36", toRetornoRecebimentoInstrucaoConcederDesconto},
        {u"37", toRetornoRecebimentoInstrucaoCancelarDesconto},
        {u"38", toRetornoOutrasOcorrencias},
        {u"43", toRetornoProtestoOuSustacaoEstornado},
        {u"44", toRetornoBaixaOuLiquidacaoEstornada},
        {u"45", toRetornoDadosAlterados},
        {u"46", toRetornoOutrasOcorrencias},
    };
    QStringList detalhes;
    for (const auto& c : casos) {
        QString t = SegmentoT(u"0000000001"_qs, u"000000000000100"_qs);
        // Offset 15 is position 16, where the movement code starts. Replacing two characters with
        // two keeps the record at 240 columns. A U follows each T, so title i of the result
        // corresponds to row i of the table.
        detalhes << t.replace(15, 2, QString::fromUtf16(c.codigo)) << SegmentoU(u"000000000000000"_qs);
    }
    TCobrancaBancaria f;
    ASSERT_TRUE(Caixa().LerRetorno(Caixa(), f, Retorno240(detalhes)));
    ASSERT_EQ(f.Titulos.Count(), std::size(casos));
    for (int i = 0; i < f.Titulos.Count(); ++i)
        EXPECT_EQ(f.Titulos[i].TipoOcorrencia, casos[i].tipo) << QString::fromUtf16(casos[i].codigo).toStdString();
}

TEST(Caixa240, SegmentoUSemOSeuTRecusaOArquivo)
{
    // A U is the second half of the title whose T comes right before it. One with no T (at the start,
    // after another U, or after a segment of another kind) has lost its title: reading on would either
    // drop that title's payment or give it to the title before.
    const QString t = SegmentoT(u"0000000001"_qs, u"000000000010050"_qs);
    const QString u = SegmentoU(u"000000000000150"_qs);
    const QString y = Registro(240).poe(14, u"Y"_qs);
    const struct {
        // With the first detail at record 3, a leading U is record 3, and a third detail is record
        // 5. In the last row the empty line is record 6: it still counts in the numbering, and it
        // separates the T at 5 from the U at 7, which is refused.
        QStringList detalhes;
        int registro;
    } casos[] = {
        {{u, t, u}, 3},
        {{t, u, u}, 5},
        {{t, y, u}, 5},
        {{t, u, t, QString(), u}, 7},
    };
    for (const auto& c : casos) {
        QTemporaryDir dir;
        TCobrancaBancaria f;
        GravaRetorno(f, dir, Retorno240(c.detalhes));
        EXPECT_EQ(Mensagem([&] { f.LerRetorno(); }),
            u"O arquivo de retorno " + f.NomeArquivo + u" tem um segmento U sem o segmento T do seu título (registro "
                + QString::number(c.registro) + u")");
        // Two of the rows hold a complete T and U pair before the stray segment. Even that
        // finished title must not stay in the collection.
        EXPECT_EQ(f.Titulos.Count(), 0);
    }
}

TEST(Caixa240, RetornoRecusado)
{
    TCobrancaBancaria f;
    f.NomeArquivo = u"caixa.ret"_qs;
    // Reads a list of lines through the rule and returns the refusal's text. No file is opened;
    // NomeArquivo is set by hand above because one of the messages quotes it. Each case damages a
    // fresh copy of the good return r in one place.
    auto le = [&](const QStringList& l) { return Mensagem([&] { Caixa().LerRetorno(Caixa(), f, l); }); };
    QStringList r = Retorno240({SegmentoT(u"1"_qs, u"000000000000001"_qs), SegmentoU(u"000000000000001"_qs)});
    QStringList outro = r;
    outro[1] = Lote240(u"T02"_qs);
    EXPECT_EQ(le(outro), u"Este não é um lote de retorno de cobrança");
    outro = r;
    outro[0] = Cabecalho240(u"1"_qs);
    EXPECT_EQ(le(outro), u"caixa.ret não é um arquivo de retorno de cobrança com layout CNAB240");
    outro = r;
    // Offset 7 is position 8, which must be "0" in the file header.
    outro[0].replace(7, 1, u"1"_qs);
    EXPECT_EQ(
        le(outro), u"Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");
    outro = r;
    outro[0].replace(0, 3, u"341"_qs);
    EXPECT_EQ(le(outro), u"Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal");
    EXPECT_EQ(le({QString(300, u' ')}), u"Tamanho de registro inválido: 300");
    // The refusals so far concern the headers or the record length, and none of them may leave a
    // layout recorded.
    EXPECT_EQ(f.LayoutArquivo, laOutro);
    // A bad record after a good title refuses the whole file; read as the clerk reads it, the good title
    // is not kept either.
    outro = Retorno240({SegmentoT(u"1"_qs, u"000000000000001"_qs), SegmentoU(u"000000000000001"_qs),
        SegmentoT(u"2"_qs, u"000000000000001"_qs), SegmentoU(u"00000000000000X"_qs)});
    QTemporaryDir dir;
    TCobrancaBancaria g;
    GravaRetorno(g, dir, outro);
    g.NumeroArquivo = 7;
    EXPECT_TRUE(
        Mensagem([&] { g.LerRetorno(); }).contains(u"não é um valor inteiro válido (registro 6, posições 18-32)"));
    EXPECT_EQ(g.Titulos.Count(), 0);
    EXPECT_EQ(g.NumeroArquivo, 7);
    EXPECT_FALSE(g.DataArquivo.isValid());
    outro = r;
    outro[3] = SegmentoU(u"00000000000000X"_qs);
    EXPECT_TRUE(le(outro).contains(u"não é um valor inteiro válido (registro 4, posições 18-32)"));
    // All digits, yet February has no day 31: a date must exist in the calendar, and being numeric
    // is not enough.
    outro[3] = SegmentoU(u"000000000000001"_qs, u"31022024"_qs);
    EXPECT_TRUE(le(outro).contains(u"não é uma data válida"));
}

TEST(Caixa, RetornosLidosDoArquivoCampoACampo)
{
    // Each field holds a value of its own, so a field read from a neighbour's positions shows. The
    // collection picks bank 104 from positions 77-79 (CNAB400) or 1-3 (CNAB240) of the first record.
    QTemporaryDir dir;
    // The same collection reads both files, 400 columns first and 240 afterwards, so the second
    // result also shows that layout, number and titles are replaced.
    TCobrancaBancaria f;
    GravaRetorno(f, dir,
        {Registro(400)
                .poe(1, u"02RETORNO01COBRANCA"_qs)
                .poe(47, u"  SAO JOAO  "_qs)
                .poe(77, u"104"_qs)
                .poe(95, u"311299"_qs)
                .poe(390, u"00012"_qs),
            Registro(400)
                .poe(1,
                    u"1"
                    u"01"
                    u"00012345678901"
                    u"0057"
                    u"00000012345"
                    u"6"_qs)
                .poe(38, u"NF55"_qs)
                .poe(63, u"0000000123"_qs)
                .poe(80, u"006"_qs)
                .poe(107, u"01"_qs)
                .poe(153, u"0000000010050"_qs)
                .poe(176, u"0000000000111"_qs)
                .poe(215,
                    u"0000000000222"
                    u"0000000000333"
                    u"0000000000444"_qs)
                .poe(267,
                    u"0000000000555"
                    u"          666"_qs)
                .poe(294, u"160124"_qs)
                .poe(325, u"PAGADOR DOIS"_qs),
            Registro(400).poe(1, u"9"_qs)});
    // The text after << is evaluated just on failure; it repeats the read to obtain the refusal's
    // message.
    ASSERT_TRUE(f.LerRetorno()) << Mensagem([&] { f.LerRetorno(); }).toStdString();
    EXPECT_EQ(f.LayoutArquivo, laCNAB400);
    EXPECT_EQ(f.TipoMovimento, tmRetorno);
    // The header has a two digit year: 99 is read as 1999, while the 24 in the credit date below
    // gives 2024.
    EXPECT_EQ(f.DataArquivo, QDateTime(QDate(1999, 12, 31), QTime(0, 0)));
    EXPECT_EQ(f.NumeroArquivo, 12);
    ASSERT_EQ(f.Titulos.Count(), 1);
    {
        // The block ends these references before f is read again, since they point into a list
        // that the next read replaces. It also frees the names t and a for use further down.
        const TTitulo& t = f.Titulos[0];
        const TContaBancaria& a = t.Cedente.ContaBancaria;
        EXPECT_EQ(t.Cedente.Nome, u"SAO JOAO");
        EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaFisica);
        EXPECT_EQ(t.Cedente.NumeroCPFCGC, u"00012345678901");
        EXPECT_EQ(a.Banco.Codigo(), u"104");
        EXPECT_EQ(a.CodigoAgencia, u"0057");
        EXPECT_EQ(a.NumeroConta, u"00000012345");
        EXPECT_EQ(a.DigitoConta, u"6");
        // The field is 25 columns wide and its trailing blanks are kept: 4 characters plus 21. The
        // payer's name below likewise keeps its full 30 columns, unlike the beneficiary's name,
        // which is trimmed.
        EXPECT_EQ(t.SeuNumero, u"NF55" + QString(21, u' '));
        EXPECT_EQ(t.NossoNumero, u"0000000123");
        EXPECT_EQ(t.TipoOcorrencia, toRetornoDadosAlterados);
        EXPECT_EQ(t.MotivoRejeicaoComando, u"006");
        EXPECT_EQ(t.Carteira, u"01");
        EXPECT_EQ(t.ValorDocumento, Money::fromCents(10050));
        EXPECT_EQ(t.ValorDespesaCobranca, Money::fromCents(111));
        EXPECT_EQ(t.ValorIOF, Money::fromCents(222));
        EXPECT_EQ(t.ValorAbatimento, Money::fromCents(333));
        EXPECT_EQ(t.ValorDesconto, Money::fromCents(444));
        EXPECT_EQ(t.ValorMoraJuros, Money::fromCents(555));
        // Written with leading blanks in place of zeros, and still read as 666 cents.
        EXPECT_EQ(t.ValorOutrosCreditos, Money::fromCents(666));
        EXPECT_EQ(t.DataCredito, karvo::EncodeDate(2024, 1, 16));
        EXPECT_EQ(t.Sacado.Nome, u"PAGADOR DOIS" + QString(18, u' '));
    }

    // 29/02/2024 is a valid leap day. The payer's name has blanks on both sides because this
    // layout, unlike the 400 column one, is expected to trim it.
    const QString t = Registro(240)
                          .poe(1, u"1040001300001T 17"_qs)
                          .poe(47, u"0000000321"_qs)
                          .poe(59, u"NF56"_qs)
                          .poe(74,
                              u"29022024"
                              u"000000000020075"_qs)
                          .poe(133,
                              u"2"
                              u"012345678000195"
                              u"  PAGADOR TRES  "_qs)
                          .poe(199,
                              u"000000000000099"
                              u"0A0B0C0D0E"_qs);
    const QString u = Registro(240)
                          .poe(1, u"1040001300002U 17"_qs)
                          .poe(18,
                              u"000000000000011"
                              u"000000000000022"
                              u"000000000000033"
                              u"000000000000044"_qs)
                          .poe(108,
                              u"             55"
                              u"000000000000066"_qs)
                          .poe(146, u"01032024"_qs);
    QString cabecalho = Cabecalho240();
    // Offset 17 is position 18, the beneficiary's registration type. Changing it to 1 makes it
    // differ from the payer's 2, so a swap of the two fields would show.
    cabecalho.replace(17, 1, u"1"_qs);
    GravaRetorno(f, dir,
        {cabecalho, Lote240(), t, u, Registro(240).poe(1, u"10400015"_qs), Registro(240).poe(1, u"10499999"_qs)});
    ASSERT_TRUE(f.LerRetorno()) << Mensagem([&] { f.LerRetorno(); }).toStdString();
    EXPECT_EQ(f.LayoutArquivo, laCNAB240);
    EXPECT_EQ(f.DataArquivo, QDateTime(QDate(2024, 1, 15), QTime(0, 0)));
    EXPECT_EQ(f.NumeroArquivo, 42);
    ASSERT_EQ(f.Titulos.Count(), 1);
    const TTitulo& r = f.Titulos[0];
    const TContaBancaria& a = r.Cedente.ContaBancaria;
    EXPECT_EQ(r.Cedente.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(r.Cedente.NumeroCPFCGC, u"12345678000195");
    EXPECT_EQ(r.Cedente.CodigoCedente, u"0000000000012345");
    EXPECT_EQ(r.Cedente.Nome, u"SAO JOAO & CIA");
    EXPECT_EQ(a.Banco.Codigo(), u"104");
    EXPECT_EQ(a.CodigoAgencia, u"00057");
    EXPECT_EQ(a.DigitoAgencia, u"3");
    EXPECT_EQ(a.NumeroConta, u"000000012345");
    EXPECT_EQ(a.DigitoConta, u"6");
    EXPECT_EQ(r.TipoOcorrencia, toRetornoLiquidado); // 17
    EXPECT_EQ(r.NossoNumero, u"0000000321");
    // Eleven columns in this layout, with the trailing blanks kept: 4 characters plus 7.
    EXPECT_EQ(r.SeuNumero, u"NF56" + QString(7, u' '));
    EXPECT_EQ(r.DataVencimento, karvo::EncodeDate(2024, 2, 29));
    EXPECT_EQ(r.ValorDocumento, Money::fromCents(20075));
    EXPECT_EQ(r.Sacado.TipoInscricao, tiPessoaJuridica);
    // The payer's number has 15 columns here and keeps the leading zero, while the beneficiary's
    // has 14.
    EXPECT_EQ(r.Sacado.NumeroCPFCGC, u"012345678000195");
    EXPECT_EQ(r.Sacado.Nome, u"PAGADOR TRES");
    EXPECT_EQ(r.ValorDespesaCobranca, Money::fromCents(99));
    EXPECT_EQ(r.MotivoRejeicaoComando, u"0A0B0C0D0E");
    // The amounts come as interest, discount, rebate and tax, an order different from the 400
    // column record, where tax, rebate and discount come before interest. The distinct values 11
    // to 44 would expose a mix-up.
    EXPECT_EQ(r.ValorMoraJuros, Money::fromCents(11));
    EXPECT_EQ(r.ValorDesconto, Money::fromCents(22));
    EXPECT_EQ(r.ValorAbatimento, Money::fromCents(33));
    EXPECT_EQ(r.ValorIOF, Money::fromCents(44));
    EXPECT_EQ(r.ValorOutrasDespesas, Money::fromCents(55));
    EXPECT_EQ(r.ValorOutrosCreditos, Money::fromCents(66));
    EXPECT_EQ(r.DataCredito, karvo::EncodeDate(2024, 3, 1));
}
