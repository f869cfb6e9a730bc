#pragma once
// Stand-in of the postal-code SOAP service: the addresses of one postal code and the postal codes of an
// address, SOAP 1.1 in RPC style with SOAP encoding. A call without the expected authentication value, or
// one it cannot read, is answered with a SOAP fault.

#include "host/services/servico_local.h"

namespace karvo::host::servicos {

class CepSoap : public ServicoLocal {
public:
    static constexpr const char* kCaminho = "/WS/ConsultaCepWS.dll/soap/ISDMCep";

    struct Endereco {
        std::string cod_munic, cep, endereco, uf, nome_munic, bairro;
    };

    explicit CepSoap(std::string hashAut);
    void Inclui(Endereco e);

    // Answers a SOAP body of its own, to show the client an answer it must refuse.
    static std::string Envelope(const std::string& corpo);

private:
    std::string responde(const Recebido& r, int& status) const;

    std::string hashAut_;
    mutable std::mutex estado_;
    std::vector<Endereco> enderecos_;
};

} // namespace karvo::host::servicos
