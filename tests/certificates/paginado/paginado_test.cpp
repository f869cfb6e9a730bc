#include "certificates/exportacoes.h"
#include "tests/certificates/suporte/ambiente.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;
using namespace karvo::certificados;

TEST(Paginado, DemoShipmentPrintsOnePlinmorGuide)
{
    Ambiente a;
    Impressao p(host::PedidosDoRomaneio(80001, QStringLiteral("Data_Base")));
    ImpressaoGuiaTransitoPlinmor(p.ponteiro);
    ASSERT_EQ(p.formulario.rd1.Paginas().size(), 1u);
    std::printf("%s\n", qPrintable(Pagina(p.formulario.rd1, 1)));
}
