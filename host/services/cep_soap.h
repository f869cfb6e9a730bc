#pragma once
// Stand-in of the postal-code SOAP service: the addresses of one postal code and the postal codes of an
// address, SOAP 1.1 in RPC style with SOAP encoding. A call without the expected authentication value, or
// one it cannot read, is answered with a SOAP fault.

#include "host/services/servico_local.h"

#include <atomic>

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

    // Writes each address of an answer once, after the answer, and the array items as references
    // to them (href="#id"), as a multi-reference SOAP 1.1 service does; otherwise in place.
    std::atomic<bool> MultiReferencia = false;

private:
    std::string responde(const Recebido& r, int& status) const;

    std::string hashAut_;
    mutable std::mutex estado_;
    std::vector<Endereco> enderecos_;
};

} // namespace karvo::host::servicos
