#include "apoio.h"

#include "payments/banks/arquivos.h"

#include <gtest/gtest.h>

using namespace apoio;

namespace {

QString B(int n)
{
    return QString(n, u' ');
}
QString Z(int n)
{
    return QString(n, u'0');
}

// Header and detail of bank 341 typed from the layout table, field by field.
QString CabecalhoEsperado(const QString& codigo, const QString& nome15)
{
    return u"01REMESSA01"
           u"COBRANCA"
        + B(7)
        + u"0057"
          u"00"
          u"12345"
          u"6"
        + B(8) + u"SAO JOAO & CIA" + B(16) + codigo + nome15 + u"010724" + B(294) + u"000001";
}

QString DetalheEsperado(const QString& codigo)
{
    return u"1"
           u"02"
           u"12345678000195"
           u"0057"
           u"00"
           u"12345"
           u"6"
        + B(8) + u"NF55" + B(21) + u"00000123" + Z(13) + u"109" + B(21)
        + u"I"
          u"01"
          u"NF55-1"
        + B(4)
        + u"100624"
          u"0000000123456"
        + codigo + Z(5)
        + u"01"
          u"N"
          u"020524"
        + B(4) + Z(13) + u"000000" + Z(13) + Z(13) + Z(13)
        + u"01"
          u"00012345678901"
        + u"FRIGORIFICO BOA CARNE" + B(9) + B(10) + u"RUA DAS FLORES 10 SALA 2" + B(16) + u"CENTRO" + B(6)
        + u"13101000"
          u"LINS"
        + B(11) + u"SP" + B(43) + u"000002";
}

QStringList Remessa(TCobrancaBancaria& f)
{
    QStringList linhas;
    const RegraBanco* r = BuscaRegra(u"TBanco" + f.Titulos[0].Cedente.ContaBancaria.Banco.Codigo());
    r->GerarRemessa(*r, f, linhas);
    return linhas;
}

QString DetalheRetorno(const QString& ocorrencia, const QString& valor, const QString& credito)
{
    return Registro(400)
        .poe(1,
            u"1"
            u"02"
            u"12345678000195"
            u"0057"
            u"00"
            u"12345"
            u"6"_qs)
        .poe(38, u"NF55"_qs)
        .poe(63, u"00000123"_qs)
        .poe(83, u"109"_qs)
        .poe(109, ocorrencia)
        .poe(153, valor)
        .poe(174, u"01"_qs)
        .poe(176, Z(13))
        .poe(215, Z(13) + Z(13) + u"0000000000200")
        .poe(267,
            u"0000000000150"
            u"0000000000010")
        .poe(296, credito)
        .poe(325, u"PAGADOR UM"_qs);
}

QStringList Retorno(const QString& banco, const QStringList& detalhes)
{
    QStringList r{Registro(400)
                      .poe(1, u"02RETORNO01COBRANCA"_qs)
                      .poe(47, u"  SAO JOAO & CIA  "_qs)
                      .poe(77, banco)
                      .poe(95, u"150124"_qs)
                      .poe(109, u"  42 "_qs)};
    r << detalhes << Registro(400).poe(1, u"9"_qs);
    return r;
}

} // namespace

TEST(Cnab400, RemessaDoItauCampoACampo)
{
    TCobrancaBancaria f;
    f.DataArquivo = QDateTime(QDate(2024, 7, 1), QTime(9, 30));
    f.Titulos.Add(*Titulo(u"341"));
    QStringList l = Remessa(f);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], CabecalhoEsperado(u"341"_qs, u"BANCO ITAU S.A."_qs));
    EXPECT_EQ(l[1], DetalheEsperado(u"341"_qs));
    EXPECT_EQ(l[2], u"9" + B(393) + u"000003");

    // The same file for 653, which prints the first fifteen letters of its name.
    TCobrancaBancaria v;
    v.DataArquivo = f.DataArquivo;
    v.Titulos.Add(*Titulo(u"653"));
    QStringList lv = Remessa(v);
    EXPECT_EQ(lv[0], CabecalhoEsperado(u"653"_qs, u"BANCO INDUSVAL "_qs));
    EXPECT_EQ(lv[1], DetalheEsperado(u"653"_qs));
}

TEST(Cnab400, CamposVariaveisDoDetalhe)
{
    TCobrancaBancaria f;
    f.DataArquivo = QDateTime(QDate(2024, 7, 1), QTime());
    auto t = Titulo(u"341");
    t->DataDesconto = karvo::EncodeDate(2024, 3, 5);
    t->ValorDesconto = Money::fromCents(5);
    t->AceiteDocumento = adSim;
    t->EspecieDocumento = edWarrant;
    t->Cedente.NumeroCPFCGC = u"12.345.678/0001-95"_qs;
    t->TipoOcorrencia = toRemessaAlterarNumeroControle;
    f.Titulos.Add(*t);
    QString d = Remessa(f)[1];
    EXPECT_EQ(d.mid(173, 6), u"050324");
    // Dates late in the day are written as their own days.
    t->DataVencimento = karvo::EncodeDate(2024, 6, 30) + karvo::EncodeTime(23, 59, 59, 999).Value();
    t->DataDocumento = karvo::EncodeDate(2024, 5, 31) + karvo::EncodeTime(23, 59, 0).Value();
    t->DataDesconto = karvo::EncodeDate(2024, 3, 5) + karvo::EncodeTime(18, 0, 0).Value();
    f.Titulos.Clear();
    f.Titulos.Add(*t);
    const QString tarde = Remessa(f)[1];
    EXPECT_EQ(tarde.mid(120, 6), u"300624");
    EXPECT_EQ(tarde.mid(150, 6), u"310524");
    EXPECT_EQ(tarde.mid(173, 6), u"050324");
    EXPECT_EQ(d.mid(179, 13), u"0000000000005");
    EXPECT_EQ(d.mid(149, 1), u"A");
    EXPECT_EQ(d.mid(147, 2), u"99");
    EXPECT_EQ(d.mid(3, 14), u"45.678/0001-95"); // punctuation is kept: the last 14 characters
    EXPECT_EQ(d.mid(108, 2), u"08");
}

TEST(Cnab400, RemessaRecusaTituloInvalido)
{
    TCobrancaBancaria f;
    f.DataArquivo = QDateTime(QDate(2024, 7, 1), QTime());
    auto t = Titulo(u"341");
    t->TipoOcorrencia = toRemessaConcederDesconto;
    f.Titulos.Add(*t);
    EXPECT_EQ(Mensagem([&] { Remessa(f); }), u"Ocorrência inválida em remessa - Nosso número: 123 / Seu número: NF55");

    TCobrancaBancaria g;
    g.DataArquivo = f.DataArquivo;
    g.Titulos.Add(*Titulo(u"341"));
    g.Titulos.Add(*Titulo(u"237"));
    EXPECT_EQ(Mensagem([&] { Remessa(g); }), u"Titulo não pertence ao banco 341 - Banco Itaú S.A.");

    TCobrancaBancaria h;
    h.DataArquivo = f.DataArquivo;
    auto caro = Titulo(u"341");
    caro->ValorDocumento = Money::fromUnits(100'000'000'000LL);
    h.Titulos.Add(*caro);
    EXPECT_TRUE(Mensagem([&] { Remessa(h); }).contains(u"não cabe nas posições 127-139"));
    h.Titulos[0].ValorDocumento = -Money::fromCents(1);
    EXPECT_TRUE(Mensagem([&] { Remessa(h); }).contains(u"não cabe"));
}

TEST(Cnab400, RetornoDoItau)
{
    TCobrancaBancaria f;
    const RegraBanco* r = BuscaRegra(u"TBanco341"_qs);
    QStringList linhas = Retorno(u"341"_qs,
        {DetalheRetorno(u"06"_qs, u"0000000010050"_qs, u"160124"_qs),
            Registro(400).poe(1, u"5"_qs), // not a detail: skipped
            DetalheRetorno(u"99"_qs, u"0000000000001"_qs, u"000000"_qs),
            DetalheRetorno(u"02"_qs, u"0000000000002"_qs, u"      "_qs)});
    ASSERT_TRUE(r->LerRetorno(*r, f, linhas));
    EXPECT_EQ(f.DataArquivo.date(), QDate(2024, 1, 15));
    EXPECT_EQ(f.NumeroArquivo, 42);
    ASSERT_EQ(f.Titulos.Count(), 3);
    const TTitulo& t = f.Titulos[0];
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.ValorDocumento, Money::fromCents(10050));
    EXPECT_EQ(t.Cedente.Nome, u"SAO JOAO & CIA");
    EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), u"341");
    EXPECT_EQ(t.Cedente.CodigoCedente, u"12345");
    EXPECT_EQ(t.Cedente.DigitoCodigoCedente, u"6");
    EXPECT_EQ(t.SeuNumero, u"NF55" + B(21));
    EXPECT_EQ(t.NossoNumero, u"00000123");
    EXPECT_EQ(t.Carteira, u"109");
    EXPECT_EQ(t.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(t.ValorDesconto, Money::fromCents(200));
    EXPECT_EQ(t.ValorMoraJuros, Money::fromCents(150));
    EXPECT_EQ(t.ValorOutrosCreditos, Money::fromCents(10));
    EXPECT_EQ(t.DataCredito, karvo::EncodeDate(2024, 1, 16));
    EXPECT_EQ(t.Sacado.TipoInscricao, tiOutro);
    EXPECT_EQ(t.Sacado.Nome, u"PAGADOR UM" + B(20));
    EXPECT_EQ(f.Titulos[1].TipoOcorrencia, toRetornoOutrasOcorrencias);
    // A confirmation without a credit date has none, and the titles after it are read as well.
    EXPECT_TRUE(f.Titulos[1].DataCredito.IsZero());
    EXPECT_TRUE(f.Titulos[2].DataCredito.IsZero());
    EXPECT_EQ(f.Titulos[2].TipoOcorrencia, toRetornoRegistroConfirmado);

    linhas[0].replace(94, 6, u"150175"_qs);
    r->LerRetorno(*r, f, linhas);
    EXPECT_EQ(f.DataArquivo.date(), QDate(1975, 1, 15));
}

TEST(Cnab400, RetornoRecusado)
{
    TCobrancaBancaria f;
    f.NomeArquivo = u"itau.ret"_qs;
    const RegraBanco* r = BuscaRegra(u"TBanco341"_qs);
    auto le = [&](const QStringList& l) { return Mensagem([&] { r->LerRetorno(*r, f, l); }); };
    EXPECT_EQ(le({}), u"O retorno está vazio. Não há dados para processar");
    EXPECT_EQ(le(Retorno(u"237"_qs, {})), u"Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A.");
    QStringList remessa = Retorno(u"341"_qs, {});
    remessa[0].replace(0, 11, u"01REMESSA01"_qs);
    EXPECT_EQ(le(remessa), u"itau.ret não é um arquivo de retorno de cobrança");

    // A bad date or number names the record and the positions, and refuses the whole file: read as the
    // clerk reads it, neither the titles before it nor the header's date and number reach the collection.
    for (const char16_t* banco : {u"341", u"653"}) {
        QStringList ruim = Retorno(QString::fromUtf16(banco),
            {DetalheRetorno(u"06"_qs, u"0000000000001"_qs, u"160124"_qs),
                DetalheRetorno(u"06"_qs, u"0000000000001"_qs, u"310224"_qs)});
        QTemporaryDir dir;
        TCobrancaBancaria g;
        GravaRetorno(g, dir, ruim);
        g.NumeroArquivo = 7;
        EXPECT_EQ(Mensagem([&] { g.LerRetorno(); }), u"'310224' não é uma data válida (registro 3, posições 296-301)");
        EXPECT_EQ(g.Titulos.Count(), 0);
        EXPECT_EQ(g.NumeroArquivo, 7);
        EXPECT_FALSE(g.DataArquivo.isValid());
        ruim[2] = DetalheRetorno(u"0X"_qs, u"0000000000001"_qs, u"160124"_qs);
        GravaRetorno(g, dir, ruim);
        EXPECT_EQ(
            Mensagem([&] { g.LerRetorno(); }), u"'0X' não é um valor inteiro válido (registro 3, posições 109-110)");
        EXPECT_EQ(g.Titulos.Count(), 0);
    }

    // A file cut in a record or at a record's end loses titles: it is refused.
    QStringList cortado = Retorno(u"341"_qs,
        {DetalheRetorno(u"06"_qs, u"0000000000001"_qs, u"160124"_qs),
            DetalheRetorno(u"06"_qs, u"0000000000001"_qs, u"160124"_qs)});
    cortado.removeLast();
    EXPECT_TRUE(le(cortado).contains(u"falta o registro final"));
    cortado.last().chop(150);
    EXPECT_TRUE(le(cortado).contains(u"o registro 3 tem 250 caracteres"));
}

TEST(Cnab400, RetornoDo653LidoDoArquivoEmQualquerQuebraDeLinha)
{
    // The bank comes from positions 77-79 of the header. CR LF after every record, LF or CR with no break
    // after the last record, and breaks converted twice on the way (CR CR LF: a blank line after every
    // record) all give the same title.
    // Every amount differs from its neighbours', so one read from the wrong positions shows.
    QString detalhe = DetalheRetorno(u"08"_qs, u"0000000123456"_qs, u"170124"_qs);
    detalhe.replace(175, 13, u"0000000000111"_qs)
        .replace(214, 26,
            u"0000000000222"
            u"0000000000333"_qs)
        .replace(279, 13, u"           10"_qs);
    const QStringList registros = Retorno(u"653"_qs, {detalhe});
    const struct {
        const char* quebra;
        bool depoisDoUltimo;
    } formas[] = {{"\r\n", true}, {"\n", false}, {"\r", false}, {"\r\r\n", true}};
    for (const auto& forma : formas) {
        QTemporaryDir dir;
        TCobrancaBancaria f;
        f.NomeArquivo = dir.filePath(u"retorno.ret"_qs);
        QByteArray bytes;
        for (qsizetype i = 0; i < registros.size(); ++i) {
            bytes += registros[i].toLatin1();
            if (i + 1 < registros.size() || forma.depoisDoUltimo)
                bytes += forma.quebra;
        }
        QFile a(f.NomeArquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(bytes);
        a.close();
        const std::string caso = QByteArray(forma.quebra).toHex().toStdString();
        ASSERT_TRUE(f.LerRetorno()) << caso << ": " << Mensagem([&] { f.LerRetorno(); }).toStdString();
        EXPECT_EQ(f.LayoutArquivo, laCNAB400) << caso;
        EXPECT_EQ(f.TipoMovimento, tmRetorno) << caso;
        EXPECT_EQ(f.NumeroArquivo, 42) << caso;
        EXPECT_EQ(f.DataArquivo, QDateTime(QDate(2024, 1, 15), QTime(0, 0))) << caso;
        ASSERT_EQ(f.Titulos.Count(), 1) << caso;
        const TTitulo& t = f.Titulos[0];
        EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), u"653");
        EXPECT_EQ(t.Cedente.Nome, u"SAO JOAO & CIA");
        EXPECT_EQ(t.Cedente.NumeroCPFCGC, u"12345678000195");
        EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, u"0057");
        EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, u"12345");
        EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, u"6");
        EXPECT_EQ(t.NossoNumero, u"00000123");
        EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado); // 08
        EXPECT_EQ(t.ValorDocumento, Money::fromCents(123456));
        EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
        EXPECT_EQ(t.Cedente.CodigoCedente, u"12345");
        EXPECT_EQ(t.Cedente.DigitoCodigoCedente, u"6");
        EXPECT_EQ(t.SeuNumero, u"NF55" + B(21));
        EXPECT_EQ(t.Carteira, u"109");
        EXPECT_EQ(t.EspecieDocumento, edDuplicataMercantil);
        EXPECT_EQ(t.ValorDespesaCobranca, Money::fromCents(111));
        EXPECT_EQ(t.ValorIOF, Money::fromCents(222));
        EXPECT_EQ(t.ValorAbatimento, Money::fromCents(333));
        EXPECT_EQ(t.ValorDesconto, Money::fromCents(200));
        EXPECT_EQ(t.ValorMoraJuros, Money::fromCents(150));
        EXPECT_EQ(t.ValorOutrosCreditos, Money::fromCents(10));
        EXPECT_EQ(t.Sacado.TipoInscricao, tiOutro);
        EXPECT_EQ(t.DataCredito, karvo::EncodeDate(2024, 1, 17));
        EXPECT_EQ(t.Sacado.Nome, u"PAGADOR UM" + B(20));
    }
}

TEST(Cnab400, OcorrenciasEEspeciesLidasNasBordasDasFaixas)
{
    // Positions 109-110 and 174-175 read as numbers, from the bank's tables.
    const struct {
        const char16_t* codigo;
        TTipoOcorrencia tipo;
    } ocorrencias[] = {
        {u"00", toRetornoOutrasOcorrencias},
        {u"01", toRetornoOutrasOcorrencias},
        {u"08", toRetornoLiquidado},
        {u"10", toRetornoOutrasOcorrencias},
        {u"15", toRetornoOutrasOcorrencias},
        {u"16", toRetornoComandoRecusado},
        {u"17", toRetornoComandoRecusado},
        {u"18", toRetornoOutrasOcorrencias},
        {u"25", toRetornoOutrasOcorrencias},
        {u"26", toRetornoDebitoTarifas},
        {u"30", toRetornoDebitoTarifas},
        {u"31", toRetornoOutrasOcorrencias},
        {u"33", toRetornoDebitoTarifas},
        {u"34", toRetornoDespesasProtesto},
        {u"35", toRetornoDespesasSustacaoProtesto},
        {u"36", toRetornoDebitoTarifas},
        {u"44", toRetornoDebitoTarifas},
        {u"45", toRetornoDespesasProtesto},
        {u"46", toRetornoDespesasSustacaoProtesto},
        {u"47", toRetornoOutrasOcorrencias},
        {u"48", toRetornoDebitoTarifas},
        {u"49", toRetornoOutrasOcorrencias},
        {u"50", toRetornoOutrasOcorrencias},
        {u"51", toRetornoDebitoTarifas},
        {u"56", toRetornoDebitoTarifas},
        {u"57", toRetornoOutrasOcorrencias},
    };
    const struct {
        const char16_t* codigo;
        TEspecieDocumento especie;
    } especies[] = {
        {u"  ", edOutros},
        {u"02", edNotaPromissoria},
        {u"09", edLetraCambio},
        {u"10", edOutros},
        {u"13", edNotaDebito},
        {u"99", edOutros},
    };
    QStringList detalhes;
    for (const auto& o : ocorrencias)
        detalhes << DetalheRetorno(QString::fromUtf16(o.codigo), u"0000000000001"_qs, u"160124"_qs);
    for (const auto& e : especies) {
        QString d = DetalheRetorno(u"06"_qs, u"0000000000001"_qs, u"160124"_qs);
        detalhes << d.replace(173, 2, QString::fromUtf16(e.codigo));
    }
    TCobrancaBancaria f;
    const RegraBanco* r = BuscaRegra(u"TBanco341"_qs);
    ASSERT_TRUE(r->LerRetorno(*r, f, Retorno(u"341"_qs, detalhes)));
    ASSERT_EQ(f.Titulos.Count(), std::size(ocorrencias) + std::size(especies));
    int i = 0;
    for (const auto& o : ocorrencias)
        EXPECT_EQ(f.Titulos[i++].TipoOcorrencia, o.tipo) << QString::fromUtf16(o.codigo).toStdString();
    for (const auto& e : especies)
        EXPECT_EQ(f.Titulos[i++].EspecieDocumento, e.especie) << QString::fromUtf16(e.codigo).toStdString();
}
