// The built module as the ERP sees it: a library that exports exactly its entry points, with C linkage,
// and that loads and unloads cleanly.
#include "certificates/lista_impressoes.h"

#include <QtCore/QProcess>
#include <QtWidgets/QApplication>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// The three of the order workbench and one print export a layout of the list.
const std::set<std::string> kExportacoes = {"DBSync", "LibExit", "Ex_F_DigitacaoPedido",
#define KARVO_NOME_EXPORTADO(rotina, Formulario, pagina) "ex_" #rotina,
    KARVO_IMPRESSOES_CERTIFICADOS(KARVO_NOME_EXPORTADO)
#undef KARVO_NOME_EXPORTADO
};

std::set<std::string> SimbolosExportados(const QString& arquivo)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), arquivo});
    EXPECT_TRUE(nm.waitForFinished());
    std::set<std::string> nomes;
    for (const QByteArray& linha : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> partes = linha.simplified().split(' ');
        // Absolute symbols are the version nodes of the export map, not functions.
        if (partes.size() == 3 && partes[1] != "A")
            nomes.insert(partes[2].toStdString());
    }
    return nomes;
}

TEST(Exportacoes, SomenteOsPontosDeEntradaComLigacaoC)
{
    EXPECT_EQ(SimbolosExportados(QStringLiteral(KARVO_MODULE_PATH)), kExportacoes);
}

TEST(Exportacoes, CarregaChamaEDescarrega)
{
    void* modulo = dlopen(KARVO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(modulo, nullptr) << dlerror();
    for (const std::string& nome : kExportacoes)
        EXPECT_NE(dlsym(modulo, nome.c_str()), nullptr) << nome;
    // The life cycle's own functions stay inside the module.
    EXPECT_EQ(dlsym(modulo, "_ZN5karvo16InicializaModuloEv"), nullptr);

    // Loading started the module; the order list needs the host's database, so before DBSync the export
    // fails as a C++ exception that the host can catch.
    auto digitacao = reinterpret_cast<void (*)(void*, bool)>(dlsym(modulo, "Ex_F_DigitacaoPedido"));
    try {
        digitacao(nullptr, true);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STRNE(e.what(), "");
    }

    reinterpret_cast<void (*)()>(dlsym(modulo, "LibExit"))();
    EXPECT_EQ(dlclose(modulo), 0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
