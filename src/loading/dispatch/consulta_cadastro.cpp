/*
 * Keeps the replaceable factory for registry query forms, together with the default it starts
 * from.
 */
#include "loading/dispatch/consulta_cadastro.h"

#include "platform/values/errors.h"

namespace karvo::expedicao {

namespace {

class ConsultaIndisponivel : public ConsultaCadastro {
public:
    int ConsultaCNPJ(double, const QString&, const QString&) override
    {
        throw Exception(QStringLiteral("A consulta ao cadastro de contribuintes não está disponível neste módulo."));
    }
    QString XMLCadastro() const override { return {}; }
};

} // namespace

FabricaConsultaCadastro& FabricaDeConsultaCadastro()
{
    // Built on the first call, so start-up code in another unit can assign through the returned
    // reference.
    static FabricaConsultaCadastro fabrica = [](QWidget*) { return std::make_unique<ConsultaIndisponivel>(); };
    return fabrica;
}

} // namespace karvo::expedicao
