/*
 * Answers postal-code lookups sent as SOAP calls. The POST handler hands each request to responde,
 * which checks that the body parses, then the action and namespace, then the authentication value,
 * and only then searches the address list. Resposta turns the matches into a SOAP array and Falha
 * turns a refusal into a fault; both wrap their text with Envelope and escape values with
 * EscapaXml from gerenciador_nfe. The address list is shared between Inclui and the handler, under
 * estado_.
 */
#include "host/services/cep_soap.h"

#include "host/services/gerenciador_nfe.h"

#include <cstring>
#include <pugixml.hpp>

namespace karvo::host::servicos {

namespace {

// "SOAP-ENV:Body" gives "Body", and a name without a colon comes back whole. The result points
// into nome, so it lives only as long as that text does.
const char* LocalName(const char* nome)
{
    const char* doisPontos = std::strrchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

// Compares local names, so the client may choose its own prefixes. With no match, or a null node,
// it returns a null node, which pugixml lets the caller search again; lookups can therefore be
// chained without a test at each level.
pugi::xml_node Filho(pugi::xml_node no, const char* nome)
{
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element && std::strcmp(LocalName(f.name()), nome) == 0)
            return f;
    return {};
}

pugi::xml_node PrimeiroElemento(pugi::xml_node no)
{
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element)
            return f;
    return {};
}

// The namespace of an element's name, from the declarations on it and its ancestors.
std::string NamespaceDe(pugi::xml_node no)
{
    // For "NS1:ConsultaCep" the attribute sought is "xmlns:NS1"; for a name without a prefix it is
    // "xmlns". The walk goes upward from the element, so the nearest declaration wins.
    const std::string nome = no.name();
    const auto doisPontos = nome.find(':');
    const std::string atributo = doisPontos == std::string::npos ? "xmlns" : "xmlns:" + nome.substr(0, doisPontos);
    for (pugi::xml_node n = no; n; n = n.parent())
        if (const pugi::xml_attribute a = n.attribute(atributo.c_str()))
            return a.value();
    return {};
}

// Changes ASCII letters only ('a' is 97, 'A' is 65). The bytes of accented letters stay as they
// are, so those match only in the same case.
std::string Maiusculas(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return s;
}

// An empty parte matches any text, so a search field left out of the call does not narrow the
// result.
bool Contem(const std::string& texto, const std::string& parte)
{
    return parte.empty() || Maiusculas(texto).find(Maiusculas(parte)) != std::string::npos;
}

std::string Falha(const std::string& texto)
{
    return CepSoap::Envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>" + EscapaXml(texto)
        + "</faultstring></SOAP-ENV:Fault>");
}

std::string Resposta(const std::string& operacao, const std::vector<CepSoap::Endereco>& lista, bool multiReferencia)
{
    std::string itens, valores;
    int id = 0;
    for (const auto& e : lista) {
        const auto campo = [](const char* n, const std::string& v) {
            return std::string("<") + n + " xsi:type=\"xsd:string\">" + EscapaXml(v) + "</" + n + ">";
        };
        const std::string campos = campo("cod_munic", e.cod_munic) + campo("cep", e.cep) + campo("endereco", e.endereco)
            + campo("uf", e.uf) + campo("nome_munic", e.nome_munic) + campo("bairro", e.bairro);
        // With two addresses the items become references to #1 and #2, and the structures with
        // those ids go into valores, placed after the response element. They stand outside the
        // element that declares NS2, so each one has to declare it again.
        if (multiReferencia) {
            const std::string n = std::to_string(++id);
            itens += "<item href=\"#" + n + "\"/>";
            valores += "<NS2:CepStruct id=\"" + n
                + "\" xsi:type=\"NS2:CepStruct\" SOAP-ENC:root=\"0\" xmlns:NS2=\"urn:ActionWebService\">" + campos
                + "</NS2:CepStruct>";
        } else {
            itens += "<item xsi:type=\"NS2:CepStruct\">" + campos + "</item>";
        }
    }
    return CepSoap::Envelope("<NS1:" + operacao
        + "Response xmlns:NS1=\"urn:U_SDM-ISDMCep\" xmlns:NS2=\"urn:ActionWebService\">"
          "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:CepStruct["
        + std::to_string(lista.size()) + "]\">" + itens + "</return></NS1:" + operacao + "Response>" + valores);
}

} // namespace

// corpo goes in unescaped, so callers escape their values first. The xsd, xsi and SOAP-ENC
// prefixes that Resposta writes are declared here.
std::string CepSoap::Envelope(const std::string& corpo)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>)"
           R"(<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" )"
           R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
           R"(xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/">)"
           R"(<SOAP-ENV:Body SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">)"
        + corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

CepSoap::CepSoap(std::string hashAut)
    : hashAut_(std::move(hashAut))
{
    Registra("POST", kCaminho, [this](const Recebido& r, const std::smatch&, httplib::Response& res) {
        int status = 200;
        const std::string corpo = responde(r, status);
        res.status = status;
        res.set_content(corpo, "text/xml; charset=utf-8");
    });
}

void CepSoap::Inclui(Endereco e)
{
    std::lock_guard trava(estado_);
    enderecos_.push_back(std::move(e));
}

std::string CepSoap::responde(const Recebido& r, int& status) const
{
    // Starts as a failure, so each early return below goes out with status 500; only the end of
    // the method sets 200.
    status = 500;
    pugi::xml_document doc;
    if (!doc.load_buffer(r.corpo.data(), r.corpo.size()))
        return Falha("Requisição SOAP inválida");
    const pugi::xml_node chamada = PrimeiroElemento(Filho(Filho(doc, "Envelope"), "Body"));
    if (!chamada)
        return Falha("Requisição SOAP inválida");
    const std::string operacao = LocalName(chamada.name());
    std::string acao = r.cabecalho("SOAPAction");
    // The header may carry the action in quotes. Requiring two characters keeps a lone quote from
    // being taken as a pair.
    if (acao.size() >= 2 && acao.front() == '"' && acao.back() == '"')
        acao = acao.substr(1, acao.size() - 2);
    if (acao != "urn:U_SDM-ISDMCep#" + operacao || NamespaceDe(chamada) != "urn:U_SDM-ISDMCep")
        return Falha("Ação SOAP desconhecida");
    const auto parametro = [&](const char* nome) { return std::string(Filho(chamada, nome).text().as_string()); };
    // With no configured value every call is refused, even one that also sends an empty pHashAut.
    if (hashAut_.empty() || parametro("pHashAut") != hashAut_)
        return Falha("Autenticação inválida");

    std::vector<Endereco> achados;
    std::lock_guard trava(estado_);
    if (operacao == "ConsultaCep") {
        // The postal code is compared exactly as stored, so a list kept as digits finds "01310100"
        // but not "01310-100".
        for (const Endereco& e : enderecos_)
            if (e.cep == parametro("cep"))
                achados.push_back(e);
    } else if (operacao == "ConsultaEndereco") {
        // A missing or unreadable limit counts as 0, and the test before each address then ends
        // the search at once with an empty, successful answer.
        const int limite = Filho(chamada, "limit").text().as_int(0);
        for (const Endereco& e : enderecos_) {
            if (static_cast<int>(achados.size()) >= limite)
                break;
            if (Contem(e.endereco, parametro("endereco")) && Contem(e.bairro, parametro("bairro"))
                && Contem(e.nome_munic, parametro("nome_munic")) && Contem(e.uf, parametro("uf")))
                achados.push_back(e);
        }
    } else {
        return Falha("Operação desconhecida: " + operacao);
    }
    status = 200;
    return Resposta(operacao, achados, MultiReferencia);
}

} // namespace karvo::host::servicos
