#pragma once
// Stand-in of the fiscal-document manager server's taxpayer-registry query: it answers the state tax
// authority's registry answer (one registration, several, or a rejection) from the registrations it was
// given, or a text with the manager's exception marker when the request is not one it accepts.

#include "host/services/servico_local.h"

namespace karvo::host::servicos {

class GerenciadorNFe : public ServicoLocal {
public:
    static constexpr const char* kCaminho = "/ManagerAPIWeb/nfe/conscad";

    struct Cadastro {
        std::string cnpj, ie, uf, cSit = "1", xNome, xFant, xRegApur = "NORMAL", cnae = "4722901";
        bool comEndereco = true;
        std::string xLgr, nro, xCpl, xBairro, cMun, xMun, cep;
    };

    // `grupo` and the credentials the server accepts; empty credentials let any request through.
    GerenciadorNFe(std::string grupo, std::string usuario, std::string senha);
    void Inclui(Cadastro c);

    // The registry answer text for a document and state, as the authority writes it.
    std::string Resposta(const std::string& documento, const std::string& uf) const;

private:
    std::string grupo_, usuario_, senha_;
    mutable std::mutex estado_;
    std::vector<Cadastro> cadastros_;
};

// Text escaped the way the authority writes names: the five XML entities.
std::string EscapaXml(const std::string& texto);

} // namespace karvo::host::servicos
