// What every layout shares: the consignee and destination decision, line-break removal, memo lines,
// number formats, and the module's print exports.
#include "certificates/comum.h"
#include "certificates/exportacoes.h"
#include "tests/certificates/suporte/ambiente.h"

#include <QtWidgets/QApplication>

#include <dlfcn.h>

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;
using namespace karvo::certificados;

TEST(Diversos, DecidedOnceFromTheRowCurrentAtTheFirstCall)
{
    struct Caso {
        const char* nome;
        QString referencia, destino;
        int registros;
        bool metodoC;
        QString alternativo;
        bool diversos;
    };
    // The report's first row: DISTRIBUIDORA DE ALIMENTOS PLANALTO LTDA, BRASÍLIA - DF.
    const QString cliente = QStringLiteral("DISTRIBUIDORA DE ALIMENTOS PLANALTO LTDA");
    const QString cidade = QString::fromUtf8("BRASÍLIA - DF");
    const Caso casos[] = {
        {"both differ", "A", "X", 2, false, {}, true},
        {"destination equal", "A", cidade, 2, false, {}, false},
        {"consignee equal", cliente, "X", 2, false, {}, false},
        {"one record", "A", "X", 1, false, {}, false},
        {"case counts", cliente.toLower(), cidade.toLower(), 2, false, {}, true},
        {"METODO_C takes the alternative pair", "A", "X", 2, true, cliente, false},
    };
    Ambiente a;
    CriaRemessa(a, 2);
    for (const Caso& c : casos) {
        a.sql(QStringLiteral("update karvo.config_karvo set calculo_faturamento = '%1'")
                  .arg(c.metodoC ? "METODO_C" : "METODO_M"));
        Impressao p({101001});
        p.f.ConsignatarioReferencia = c.referencia;
        p.f.DestinoReferencia = c.destino;
        p.f.ConsignatarioAlternativo = c.alternativo;
        p.f.DestinoAlternativo = c.alternativo.isEmpty() ? QString() : cidade;
        p.f.QuantidadeRegistros = c.registros;
        VerificaConsignatarioDestinoDiversos(p.f);
        EXPECT_EQ(p.f.Diversos, c.diversos) << c.nome;
        EXPECT_TRUE(p.f.DiversosVerificado);
        EXPECT_EQ(p.f.ConsignatarioAtual, cliente);
        // Later calls refresh the current pair and leave the decision alone.
        p.f.ConsignatarioReferencia = QStringLiteral("OUTRO");
        VerificaConsignatarioDestinoDiversos(p.f);
        EXPECT_EQ(p.f.Diversos, c.diversos) << c.nome;
    }
}

TEST(Textos, LineBreaksBecomeBlanksAndMemoLinesWrapAtTheControlsWidth)
{
    EXPECT_EQ(RemoveQuebraLinha(QStringLiteral("A\r\nB")), QStringLiteral("A  B"));
    EXPECT_EQ(RemoveQuebraLinha(QStringLiteral("   ")), QStringLiteral("   "));
    // Only within the trimmed length: a trailing break of an untrimmed text stays.
    EXPECT_EQ(RemoveQuebraLinha(QStringLiteral("AB\n")), QStringLiteral("AB\n"));

    TMemoCertificado memo{QStringLiteral("UM DOIS TRES\r\nQUATRO\r\n"), 8};
    EXPECT_EQ(LinhasDoMemo(memo), (QStringList{"UM DOIS", "TRES", "QUATRO"}));
    memo.Text = QStringLiteral("ABCDEFGHIJ");
    EXPECT_EQ(LinhasDoMemo(memo), (QStringList{"ABCDEFGH", "IJ"}));
    memo.Text.clear();
    EXPECT_TRUE(LinhasDoMemo(memo).isEmpty());

    // Keeping the first lines leaves their text as it was: a soft wrap keeps its blank, a line break
    // stays a line break, and nothing is added.
    struct Caso {
        QString texto;
        int colunas, linhas;
        QString fica;
    };
    const Caso casos[] = {
        {"A B C D E F", 3, 2, "A B C D"},
        {"UM DOIS\r\nTRES QUATRO", 7, 2, "UM DOIS\r\nTRES"},
        {"ABCDEFGHIJ", 4, 2, "ABCDEFGH"},
        {"A B\r\n", 3, 1, "A B\r\n"}, // one line already
        {"A B C", 3, 0, ""},
        {"", 66, 10, ""},
        // Exactly ten lines stay as they are, a final line break included; an eleventh goes, and the
        // tenth keeps the break that ends it.
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10", 5, 10, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10"},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n", 5, 10,
            "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11", 5, 10,
            "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"},
        // Words that end exactly at the width wrap at the blank after them.
        {"ABC DEF GHI", 3, 2, "ABC DEF"},
        // A word longer than the line is cut after a short one and goes on on the next line.
        {"AB CDEFGHIJ", 4, 2, "AB CDEF"},
        // A line break of its own, CR or LF alone, counts as one.
        {"A\rB\nC\r\nD", 5, 3, "A\rB\nC\r\n"},
        // An empty last line stays a line: the break that ends it is kept.
        {"A\r\n\r\nB", 5, 2, "A\r\n\r\n"},
    };
    for (const Caso& c : casos) {
        memo = {c.texto, c.colunas};
        const QStringList antes = LinhasDoMemo(memo);
        MantemLinhasDoMemo(memo, c.linhas);
        EXPECT_EQ(memo.Text, c.fica) << c.texto.toStdString();
        EXPECT_EQ(LinhasDoMemo(memo), antes.mid(0, c.linhas)) << c.texto.toStdString();
    }
}

TEST(Textos, NumbersAreBrazilianAndRightAligned)
{
    EXPECT_EQ(Peso(1234.5), QStringLiteral("      1.234,500"));
    EXPECT_EQ(Quantidade(12.005, 9), QStringLiteral("    12,01")); // ties away from zero
    EXPECT_EQ(Quantidade3(0, 9), QStringLiteral("    0,000"));
    EXPECT_EQ(Peso(123456789012.0, 5), QStringLiteral("123.456.789.012,000")); // never cut
}

TEST(Exportacoes, TheModuleExportsEveryPrintWithCLinkage)
{
    // Loading the module builds its forms, which need the application object.
    int argc = 1;
    char nome[] = "teste";
    char* argv[] = {nome};
    QApplication aplicacao(argc, argv);
    const QByteArray arquivo = qgetenv("KARVO_BUILD_DIR") + "/src/P40817_KV62948.so";
    void* modulo = dlopen(arquivo.constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(modulo, nullptr) << dlerror();
    for (const Exportacao& e : kExportacoes)
        EXPECT_NE(dlsym(modulo, e.nome), nullptr) << e.nome;
    // The layouts themselves stay inside.
    EXPECT_EQ(dlsym(modulo, "impressao_guia_transito_kelvarno"), nullptr);
    // As a host does: the module frees what its start-up made before it is unloaded.
    reinterpret_cast<void (*)()>(dlsym(modulo, "LibExit"))();
    EXPECT_EQ(dlclose(modulo), 0);
}
