// A shipment of ten times the lines must print in at most twelve times the time: a paged guide, a
// grouped single-pass certificate and a lot-marking certificate, each timed on 40 and on 400 lines, from
// the host's preparation of its form to the end of the layout.
#include "certificates/exportacoes.h"
#include "tests/certificates/suporte/ambiente.h"

#include <QtCore/QElapsedTimer>

#include <cstdio>

namespace {

using namespace karvo;
using namespace karvo::test;

using Layout = void (*)(TF_CertificadoInspecao*&);

// One print, in milliseconds.
double Tempo(qint64 pedido, Layout layout, const char* exportacao)
{
    QElapsedTimer relogio;
    relogio.start();
    Impressao p({pedido}, QString::fromLatin1(exportacao));
    layout(p.ponteiro);
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main()
{
    Ambiente a;
    const qint64 pequeno = CriaRemessa(a, 40, 81001, 101001);
    const qint64 grande = CriaRemessa(a, 400, 81002, 101002);
    struct Caso {
        const char* nome;
        Layout layout;
        const char* exportacao;
    };
    const Caso casos[] = {
        {"certificados_paginado_10x", certificados::ImpressaoGuiaTransitoPlinmor, "ex_ImpressaoGuiaTransitoPlinmor"},
        {"certificados_agrupado_10x", certificados::impressao_certificado_sanitario_ostrabel,
            "ex_impressao_certificado_sanitario_ostrabel"},
        {"certificados_marcacao_10x", certificados::impressao_certificado_sanitario_zunderal,
            "ex_impressao_certificado_sanitario_zunderal"},
    };
    for (const Caso& c : casos) {
        // The fastest of several prints of each size, taken in turns so that a busy moment of the machine
        // weighs on both.
        double t1 = 1e18, t10 = 1e18;
        for (int vez = 0; vez < 5; ++vez) {
            t1 = std::min(t1, Tempo(pequeno, c.layout, c.exportacao));
            t10 = std::min(t10, Tempo(grande, c.layout, c.exportacao));
        }
        std::fprintf(stderr, "%s: %.1f ms, %.1f ms\n", c.nome, t1, t10);
        std::printf("%s %.2f 12\n", c.nome, t10 / t1);
    }
    return 0;
}
