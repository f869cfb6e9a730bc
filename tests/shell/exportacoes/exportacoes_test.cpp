// The built module as the ERP sees it: a library that exports exactly its entry points, with C linkage,
// and that loads and unloads cleanly.
#include <QtCore/QProcess>
#include <QtWidgets/QApplication>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// The three of the order workbench and the 38 print exports of the transit guides and certificates.
const std::set<std::string> kExportacoes = {
    "DBSync",
    "LibExit",
    "Ex_F_DigitacaoPedido",
    "ex_ImpressaoCertificadoSanitarioZunderalValtresa",
    "ex_ImpressaoGuiaTransitoPlinmor",
    "ex_ImpressaoGuiaTransitoWexholm",
    "ex_ImpressaoGuiaTransitoZunderalValtresa",
    "ex_impressao_certificado_sanitario_avulso_ostrabel",
    "ex_impressao_certificado_sanitario_brastel",
    "ex_impressao_certificado_sanitario_brastel_dunvik",
    "ex_impressao_certificado_sanitario_drenquist",
    "ex_impressao_certificado_sanitario_hendraval",
    "ex_impressao_certificado_sanitario_morlaven",
    "ex_impressao_certificado_sanitario_narvesk",
    "ex_impressao_certificado_sanitario_ostrabel",
    "ex_impressao_certificado_sanitario_pelistro",
    "ex_impressao_certificado_sanitario_siskarn",
    "ex_impressao_certificado_sanitario_tolbek_alimentos",
    "ex_impressao_certificado_sanitario_wexholm",
    "ex_impressao_certificado_sanitario_yarnholt",
    "ex_impressao_certificado_sanitario_yarnholtnorte",
    "ex_impressao_certificado_sanitario_zunderal",
    "ex_impressao_certificado_sanitario_zunderal_fostrane",
    "ex_impressao_certificado_sanitario_zunderal_telvoria",
    "ex_impressao_guia_transito_avulso_ostrabel",
    "ex_impressao_guia_transito_brastel",
    "ex_impressao_guia_transito_brastel_dunvik",
    "ex_impressao_guia_transito_drenquist",
    "ex_impressao_guia_transito_grendola",
    "ex_impressao_guia_transito_kelvarno",
    "ex_impressao_guia_transito_morlaven",
    "ex_impressao_guia_transito_narvesk",
    "ex_impressao_guia_transito_ostrabelbel",
    "ex_impressao_guia_transito_plinmor_orvetta",
    "ex_impressao_guia_transito_qualdren",
    "ex_impressao_guia_transito_tolbek_alimentos",
    "ex_impressao_guia_transito_valtresa",
    "ex_impressao_guia_transito_yarnholt",
    "ex_impressao_guia_transito_yarnholtnorte",
    "ex_impressao_guia_transito_zunderal",
    "ex_impressao_guia_transito_zunderal_fostrane",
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
