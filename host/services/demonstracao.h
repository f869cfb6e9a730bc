#pragma once
// The outside services of the demo plant: the three stand-ins on loopback with credentials made for this
// run, their registers filled from the plant's customers, and the ERP's settings pointed at them.

#include "host/services/cep_soap.h"
#include "host/services/checkout_cartao.h"
#include "host/services/gerenciador_nfe.h"

#include <QtSql/QSqlDatabase>

namespace karvo::host::servicos {

// The integration API of the demo's card species.
inline constexpr int kApiCheckoutDemo = 71;

class ServicosDeDemonstracao {
public:
    // Starts the services and writes their addresses and credentials into the settings on `erp`; raises
    // with the server's message when a setting cannot be written.
    explicit ServicosDeDemonstracao(QSqlDatabase& erp);

    CheckoutCartao& checkout() { return *checkout_; }
    GerenciadorNFe& gerenciador() { return *gerenciador_; }
    CepSoap& cep() { return *cep_; }

private:
    std::unique_ptr<CheckoutCartao> checkout_;
    std::unique_ptr<GerenciadorNFe> gerenciador_;
    std::unique_ptr<CepSoap> cep_;
};

// IBGE code of a city of the demo's region; empty when unknown.
std::string CodigoIbge(const std::string& cidade, const std::string& uf);

} // namespace karvo::host::servicos
