#pragma once
// The taxpayer-registry query as the dispatch check uses it: one query form per check, asked for a
// company customer's registration and read for its raw answer.

#include <QtCore/QString>
#include <functional>
#include <memory>

class QWidget;

namespace karvo::expedicao {

// Result codes of ConsultaCNPJ.
enum ResultadoConsulta : int {
    kCadastroAtivo = 0,
    kCadastroInativo = 1,
    kSemDadosCadastrais = -1,
    kFalhaComunicacao = 9,
};

class ConsultaCadastro {
public:
    virtual ~ConsultaCadastro() = default;
    // May raise.
    virtual int ConsultaCNPJ(double codigoEmpresa, const QString& cnpj, const QString& uf) = 0;
    // The raw answer of the last query.
    virtual QString XMLCadastro() const = 0;
};

// Makes the registry query form of one check, owned by `dono`. Until the registry query is part of the
// module it makes one whose every query raises, which the check records as a customer it could not query.
using FabricaConsultaCadastro = std::function<std::unique_ptr<ConsultaCadastro>(QWidget* dono)>;
FabricaConsultaCadastro& FabricaDeConsultaCadastro();

} // namespace karvo::expedicao
