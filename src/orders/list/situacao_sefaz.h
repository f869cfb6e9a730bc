#pragma once
// The taxpayer-registry query as the order list uses it: one query form per list, asked for a customer's
// registration and read for its raw answer.

#include <QtCore/QString>
#include <functional>
#include <memory>

namespace karvo::pedidos {

class ConsultaCadastroContribuinte {
public:
    virtual ~ConsultaCadastroContribuinte() = default;
    // 0 active, 1 not active, 2 active, -1 no usable answer, 9 communication failure; may raise.
    virtual int ConsultaCNPJ(double codigoEmpresa, const QString& cnpj, const QString& uf) = 0;
    // The raw answer of the last query.
    virtual QString XMLCadastro() const = 0;
};

// Makes the registry query form of one list, through the dispatch check's factory of registry queries: until
// the registry query is part of the module its queries raise, which the list takes as a query not made.
using FabricaConsultaCadastro = std::function<std::unique_ptr<ConsultaCadastroContribuinte>()>;
FabricaConsultaCadastro& CriaConsultaCadastro();

} // namespace karvo::pedidos
