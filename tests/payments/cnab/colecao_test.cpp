#include "apoio.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace apoio;

namespace {
QByteArray Conteudo(const QString& nome)
{
    QFile a(nome);
    a.open(QIODevice::ReadOnly);
    return a.readAll();
}
} // namespace

TEST(Colecao, RemessaGravadaEmAnsiComCrLfEmTodoRegistro)
{
    QTemporaryDir dir;
    TCobrancaBancaria f;
    f.NomeArquivo = dir.filePath(u"remessa.rem"_qs);
    f.DataArquivo = QDateTime(QDate(2024, 7, 1), QTime());
    EXPECT_EQ(Mensagem([&] { f.GerarRemessa(); }),
        u"Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    EXPECT_FALSE(QFile::exists(f.NomeArquivo));

    auto t = Titulo(u"341");
    f.Titulos.Add(*t);
    ASSERT_TRUE(f.GerarRemessa());
    EXPECT_EQ(f.TipoMovimento, tmRemessa); // was tmRetorno
    QByteArray bytes = Conteudo(f.NomeArquivo);
    EXPECT_EQ(bytes.size(), 3 * 402);
    EXPECT_EQ(bytes.mid(400, 2), "\r\n");
    EXPECT_TRUE(bytes.endsWith("000003\r\n"));

    // A failing title leaves the file that was there as it was.
    f.Titulos.Add(*Titulo(u"237"));
    EXPECT_EQ(Mensagem([&] { f.GerarRemessa(); }), u"Titulo não pertence ao banco 341 - Banco Itaú S.A.");
    EXPECT_EQ(Conteudo(f.NomeArquivo), bytes);
    EXPECT_EQ(dir.path(), QFileInfo(f.NomeArquivo).path());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    f.TipoMovimento = tmRemessaTeste;
    f.Titulos.Remove(&f.Titulos[1]);
    f.GerarRemessa();
    EXPECT_EQ(f.TipoMovimento, tmRemessaTeste);
}

TEST(Colecao, BancosSemArquivosOuDesconhecidos)
{
    QTemporaryDir dir;
    TCobrancaBancaria f;
    f.NomeArquivo = dir.filePath(u"r.rem"_qs);
    f.Titulos.Add(*Titulo(u"237"));
    EXPECT_FALSE(f.GerarRemessa());
    EXPECT_FALSE(QFile::exists(f.NomeArquivo));
    f.Titulos[0].Cedente.ContaBancaria.Banco.setCodigo(u"999"_qs);
    EXPECT_EQ(Mensagem([&] { f.GerarRemessa(); }),
        u"Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
    f.Titulos[0].Cedente.ContaBancaria.Banco.setCodigo(u"212"_qs);
    EXPECT_EQ(Mensagem([&] { f.GerarRemessa(); }),
        u"Geração de arquivo remessa não está disponível para o banco 212 -  Banco Original S/A");
    f.Titulos[0].Cedente.ContaBancaria.Banco.setCodigo(u"275"_qs);
    EXPECT_EQ(Mensagem([&] { f.GerarRemessa(); }),
        u"Geração de arquivo remessa não está disponível para o banco 356 - Banco Real S.A.");
}

TEST(Colecao, RetornoEscolheLayoutEBanco)
{
    QTemporaryDir dir;
    TCobrancaBancaria f;
    f.NomeArquivo = dir.filePath(u"nada.ret"_qs);
    EXPECT_EQ(Mensagem([&] { f.LerRetorno(); }), u"O arquivo " + f.NomeArquivo + u" não foi localizado");

    const QString cab400 = Registro(400)
                               .poe(1, u"02RETORNO01COBRANCA"_qs)
                               .poe(77, u"104"_qs)
                               .poe(95, u"150124"_qs)
                               .poe(390, u"00001"_qs);
    const QString fim400 = Registro(400).poe(1, u"9"_qs);
    GravaRetorno(f, dir, {cab400, fim400});
    f.LayoutArquivo = laCNAB240;
    EXPECT_FALSE(f.LerRetorno()); // two lines: no rule is asked
    EXPECT_EQ(f.LayoutArquivo, laCNAB240);

    GravaRetorno(f, dir, {cab400, Registro(400).poe(1, u"5"_qs), fim400});
    EXPECT_TRUE(f.LerRetorno());
    EXPECT_EQ(f.LayoutArquivo, laCNAB400);
    EXPECT_EQ(f.TipoMovimento, tmRetorno);
    EXPECT_EQ(f.Titulos.Count(), 0);

    GravaRetorno(f, dir, {Registro(240).poe(143, u"1"_qs), Registro(240), Registro(240)});
    EXPECT_EQ(Mensagem([&] { f.LerRetorno(); }),
        f.NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB240");
    GravaRetorno(f, dir, {Registro(400).poe(1, u"01REMESSA01"_qs), fim400, fim400});
    EXPECT_EQ(Mensagem([&] { f.LerRetorno(); }),
        f.NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB400");
    GravaRetorno(f, dir, {QString(399, u' '), fim400, fim400});
    EXPECT_EQ(Mensagem([&] { f.LerRetorno(); }),
        f.NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
    EXPECT_EQ(f.LayoutArquivo, laOutro);
    QString outro = cab400;
    GravaRetorno(f, dir, {outro.replace(76, 3, u"999"_qs), fim400, fim400});
    EXPECT_EQ(Mensagem([&] { f.LerRetorno(); }),
        u"Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
    GravaRetorno(f, dir, {outro.replace(76, 3, u"237"_qs), fim400, fim400});
    EXPECT_FALSE(f.LerRetorno());
    GravaRetorno(f, dir, {outro.replace(76, 3, u"347"_qs), fim400, fim400});
    EXPECT_EQ(Mensagem([&] { f.LerRetorno(); }),
        u"Processamento de arquivo remessa não está disponível para o banco 347 - SUDAMERIS");
}

TEST(Colecao, RetornoLidoDoDiscoComQuebrasEUnicode)
{
    QTemporaryDir dir;
    TCobrancaBancaria f;
    f.NomeArquivo = dir.filePath(u"r.ret"_qs);
    const QString detalhe = Registro(400)
                                .poe(1,
                                    u"1"
                                    u"01"
                                    u"00000000000191"
                                    u"0057"
                                    u"00000012345"
                                    u"6"_qs)
                                .poe(80, u"021"_qs)
                                .poe(153, QString(13, u'0'))
                                .poe(176, QString(13, u'0'))
                                .poe(215, QString(78, u'0'))
                                .poe(294, u"160124"_qs)
                                .poe(325, u"JOSÉ"_qs);
    QByteArray bytes = QString(Registro(400)
                                   .poe(1, u"02RETORNO01COBRANCA"_qs)
                                   .poe(77, u"104"_qs)
                                   .poe(95, u"150124"_qs)
                                   .poe(390, u"00001"_qs)
                                   .texto
        + u"\n" + detalhe + u"\r" + Registro(400).poe(1, u"9"_qs).texto + u"\r\n\r\n")
                           .toUtf8();
    QFile a(f.NomeArquivo);
    a.open(QIODevice::WriteOnly);
    a.write("\xEF\xBB\xBF" + bytes);
    a.close();
    ASSERT_TRUE(f.LerRetorno());
    ASSERT_EQ(f.Titulos.Count(), 1);
    EXPECT_EQ(f.Titulos[0].Sacado.Nome.trimmed(), u"JOSÉ");
    EXPECT_EQ(f.Titulos[0].DataCredito, karvo::EncodeDate(2024, 1, 16));

    // Without a byte-order mark the file is read in the ANSI code page.
    a.open(QIODevice::WriteOnly);
    a.write(QString(bytes).replace(u"JOSÉ"_qs, u"JOS\u00C9"_qs).toLatin1());
    a.close();
    ASSERT_TRUE(f.LerRetorno());
    EXPECT_EQ(f.Titulos[0].Sacado.Nome.trimmed(), u"JOSÉ");

    // UTF-16 in either byte order, told by its mark.
    for (auto ordem : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder codifica(ordem, QStringConverter::Flag::WriteBom);
        a.open(QIODevice::WriteOnly);
        a.write(codifica(QString::fromUtf8(bytes)));
        a.close();
        ASSERT_TRUE(f.LerRetorno()) << Mensagem([&] { f.LerRetorno(); }).toStdString();
        ASSERT_EQ(f.Titulos.Count(), 1);
        EXPECT_EQ(f.Titulos[0].Sacado.Nome.trimmed(), u"JOSÉ");
    }
}

TEST(Colecao, Relatorio)
{
    TCobrancaBancaria f;
    f.NomeArquivo = u"x.ret"_qs;
    f.NumeroArquivo = 3;
    f.DataArquivo = QDateTime(QDate(2024, 1, 15), QTime(0, 0));
    auto t = Titulo(u"341");
    t->TipoOcorrencia = toRemessaAlterarNumeroControle;
    t->DataCredito = karvo::EncodeDate(2024, 1, 16);
    t->ValorDocumento = Money::fromUnits(100);
    t->ValorDespesaCobranca = Money::fromUnits(2);
    t->ValorMoraJuros = Money::fromCents(150);
    t->ValorDesconto = Money::fromUnits(5);
    t->Instrucoes = QStringList{u"L1"_qs, u"L2"_qs};
    f.Titulos.Add(*t);
    f.Titulos[0].Cedente.ContaBancaria.ImprimirDigitoBoleto = 1; // not copied by Add
    QStringList r = f.Relatorio();
    EXPECT_EQ(r, f.GerarRelatorio());
    EXPECT_EQ(r[0], QString(80, u'='));
    EXPECT_EQ(r[2], u"Nome do arquivo  : x.ret");
    EXPECT_EQ(r[3], u"Número do arquivo: 3");
    EXPECT_EQ(r[4], u"Data do arquivo  : 15/01/2024");
    EXPECT_EQ(r[5], u"Layout do arquivo: CNAB400");
    EXPECT_EQ(r[6], u"Tipo de movimento: Retorno");
    EXPECT_TRUE(r.contains(u"Tipo ocorrência  : Outra ocorrência não identificada"));
    // 100,00 - 2,00 - 5,00 + 1,50 = 94,50
    EXPECT_TRUE(r.contains(u"Valor do crédito : 94,50"));
    EXPECT_TRUE(r.contains(u"Valor desconto   : 5,00"));
    EXPECT_FALSE(r.join(u'|').contains(u"Desconto até"));
    EXPECT_TRUE(r.contains(u"Valor mora/juros : 1,50"));
    EXPECT_TRUE(r.contains(u"Nosso número     : 123-" + t->CalcularDigitoNossoNumero()));
    EXPECT_TRUE(r.contains(u" Nome / CNPJ     : São João & Cia / 12.345.678/0001-95"));
    EXPECT_TRUE(r.contains(u" Nome / CPF      : Frigorífico Boa Carne /    .123.456.789-01"));
    EXPECT_TRUE(r.contains(u" Endereço        : Rua das Flores 10 Sala 2 - Centro - Lins - SP - 13101-00"));
    EXPECT_TRUE(r.contains(u" Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 57 / 12345-6"));
    EXPECT_TRUE(r.contains(u" Código cedente  : 12345-"));
    EXPECT_TRUE(r.contains(u"L1\r\nL2\r\n"));
    EXPECT_EQ(r.last(), QString(80, u'-'));

    t->ValorDesconto = Money::fromUnits(5);
    t->DataDesconto = karvo::EncodeDate(2024, 1, 10);
    t->ValorMoraJuros = Money();
    t->ValorDespesaCobranca = Money::fromUnits(2);
    f.Titulos.Clear();
    f.Titulos.Add(*t);
    r = f.Relatorio();
    EXPECT_TRUE(r.contains(u"Desconto até     : 10/01/2024"));
    EXPECT_TRUE(r.contains(u"Vr. desconto/dia : 5,00"));
    EXPECT_TRUE(r.contains(u"Despesa cobrança : 2,00"));

    // A title's dates print as their days, whatever their time of day; the file's keeps its time.
    t->DataVencimento = karvo::EncodeDate(2024, 1, 31) + karvo::EncodeTime(23, 59, 0).Value();
    t->DataProtesto = karvo::EncodeDate(2024, 2, 5) + karvo::EncodeTime(6, 0, 0).Value();
    t->DataBaixa = karvo::EncodeDate(2024, 3, 1);
    f.Titulos.Clear();
    f.Titulos.Add(*t);
    f.DataArquivo = QDateTime(QDate(2024, 1, 15), QTime(23, 59, 1));
    r = f.Relatorio();
    EXPECT_EQ(r[4], u"Data do arquivo  : 15/01/2024 23:59:01");
    EXPECT_TRUE(r.contains(u"Data vencimento  : 31/01/2024"));
    EXPECT_TRUE(r.contains(u"Protestar em     : 05/02/2024"));
    EXPECT_TRUE(r.contains(u"Baixar em        : 01/03/2024"));
}
