/*
 * Answers taxpayer-registry queries over HTTP from a list held in memory. The GET handler checks
 * the credentials, the required parameters and the group, in that order, and then lets Resposta
 * search the list and write the XML. Inclui and Resposta share the list under estado_. EscapaXml
 * is also used by the postal-code service.
 */
#include "host/services/gerenciador_nfe.h"

#include <QtCore/QByteArray>

namespace karvo::host::servicos {

namespace {

std::string Digitos(const std::string& s)
{
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9')
            d.push_back(c);
    return d;
}

// Escapes the value but not the name, so the name must already be valid as an XML element name.
std::string Tag(const char* nome, const std::string& valor)
{
    return std::string("<") + nome + ">" + EscapaXml(valor) + "</" + nome + ">";
}

} // namespace

// Goes through the text once, character by character, so the ampersand of an entity it has just
// written is not escaped again.
std::string EscapaXml(const std::string& texto)
{
    std::string s;
    for (char c : texto) {
        switch (c) {
        case '&':
            s += "&amp;";
            break;
        case '<':
            s += "&lt;";
            break;
        case '>':
            s += "&gt;";
            break;
        case '"':
            s += "&quot;";
            break;
        case '\'':
            s += "&#39;";
            break;
        default:
            s.push_back(c);
        }
    }
    return s;
}

GerenciadorNFe::GerenciadorNFe(std::string grupo, std::string usuario, std::string senha)
    : grupo_(std::move(grupo))
    , usuario_(std::move(usuario))
    , senha_(std::move(senha))
{
    Registra("GET", kCaminho, [this](const Recebido& r, const std::smatch&, httplib::Response& res) {
        res.status = 200;
        // An empty user name turns the check off even when a password was given.
        if (!usuario_.empty()) {
            const std::string esperado
                = "Basic " + QByteArray::fromStdString(usuario_ + ":" + senha_).toBase64().toStdString();
            if (r.cabecalho("Authorization") != esperado) {
                res.status = 401;
                res.set_content("EspdManNFeException: Usuário ou senha inválidos.", "text/plain; charset=utf-8");
                return;
            }
        }
        // The first missing parameter, in this order, is the one reported. These errors and the
        // group error keep status 200 as plain text, so a client has to tell them by the body;
        // only wrong credentials change the status. The value of cnpj is required but not used in
        // the search.
        for (const char* chave : {"grupo", "cnpj", "CNPJConsCad", "UF"}) {
            if (r.parametro(chave).empty()) {
                res.set_content(
                    std::string("EXCEPTION|Parâmetro ") + chave + " não informado;", "text/plain; charset=utf-8");
                return;
            }
        }
        if (!grupo_.empty() && r.parametro("grupo") != grupo_) {
            res.set_content(
                "EspdManNFeException|Grupo " + r.parametro("grupo") + " não encontrado;", "text/plain; charset=utf-8");
            return;
        }
        res.set_content(Resposta(r.parametro("CNPJConsCad"), r.parametro("UF")), "text/xml; charset=utf-8");
    });
}

// Does not look for duplicates: two entries with the same document and state are how a query comes
// to report several registrations.
void GerenciadorNFe::Inclui(Cadastro c)
{
    std::lock_guard trava(estado_);
    cadastros_.push_back(std::move(c));
}

std::string GerenciadorNFe::Resposta(const std::string& documento, const std::string& uf) const
{
    // Matches are copied under the lock, so the XML can be built after it is released while Inclui
    // adds more.
    std::vector<Cadastro> achados;
    {
        std::lock_guard trava(estado_);
        for (const Cadastro& c : cadastros_)
            if (Digitos(c.cnpj) == Digitos(documento) && c.uf == uf)
                achados.push_back(c);
    }
    // Begins as the rejection and is replaced according to the count: one match gives 111, two or
    // more give 112. With none, 259 stays and the answer carries no infCad block.
    std::string cStat = "259", motivo = "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF";
    if (achados.size() == 1) {
        cStat = "111";
        motivo = "Consulta cadastro com uma ocorrência";
    } else if (achados.size() > 1) {
        cStat = "112";
        motivo = "Consulta cadastro com mais de uma ocorrência";
    }
    std::string xml
        = R"(<?xml version="1.0" encoding="UTF-8"?><retConsCad versao="2.00" xmlns="http://www.portalfiscal.inf.br/nfe"><infCons>)";
    xml += Tag("verAplic", "GO-SVC-2.00") + Tag("cStat", cStat) + Tag("xMotivo", motivo) + Tag("UF", uf)
        + Tag("CNPJ", Digitos(documento)) + Tag("dhCons", DataIso() + "-03:00") + Tag("cUF", "52");
    for (const Cadastro& c : achados) {
        xml += "<infCad>" + Tag("IE", c.ie) + Tag("CNPJ", Digitos(c.cnpj)) + Tag("UF", c.uf) + Tag("cSit", c.cSit)
            + Tag("indCredNFe", "1") + Tag("indCredCTe", "4") + Tag("xNome", c.xNome);
        // The trade name, and the address complement below, are left out when empty; the other
        // fields are written even without a value.
        if (!c.xFant.empty())
            xml += Tag("xFant", c.xFant);
        xml += Tag("xRegApur", c.xRegApur) + Tag("CNAE", c.cnae) + Tag("dIniAtiv", "2009-03-02");
        // Clearing comEndereco drops the whole address block, which gives a client the case of a
        // registration without an address.
        if (c.comEndereco) {
            xml += "<ender>" + Tag("xLgr", c.xLgr) + Tag("nro", c.nro);
            if (!c.xCpl.empty())
                xml += Tag("xCpl", c.xCpl);
            xml += Tag("xBairro", c.xBairro) + Tag("cMun", c.cMun) + Tag("xMun", c.xMun) + Tag("CEP", c.cep)
                + "</ender>";
        }
        xml += "</infCad>";
    }
    xml += "</infCons></retConsCad>";
    return xml;
}

} // namespace karvo::host::servicos
