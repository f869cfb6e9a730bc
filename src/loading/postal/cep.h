#pragma once
// The postal-code lookup: the SOAP client of the postal-code service and the single-code query that makes
// sure the code found, and its city, exist in KARVO_FIN.CEP and KARVO_FIN.CIDADE.

#include <QtCore/QString>
#include <memory>
#include <vector>

namespace karvo {

struct CepStruct {
    QString cod_munic, cep, endereco, uf, nome_munic, bairro;
};
using CepStructArray = std::vector<CepStruct>;

// The service's SOAP interface (RPC style, SOAP encoding). Its address, authentication value and client
// information are settings of KARVO.CONFIG_KARVO; a fault or a failed exchange raises.
class ISDMCep {
public:
    QString endereco, hashAut, info;
    CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) const;
    CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
        const QString& nome_munic, const QString& uf, int limit, const QString& pInfo) const;
};
// The SOAP form at the configured address (the service's default when none is set).
ISDMCep GetISDMCep();

// The SOAP envelope of a call and the array of an answer (pure; a fault or an unreadable answer raises).
QByteArray EnvelopeSoap(const QString& operacao, const std::vector<std::pair<QString, QString>>& parametros);
CepStructArray LeRespostaSoap(const QByteArray& resposta);

struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio, CEP, Endereco, UF, Municipio, Bairro;
};

class JanelaCep;

class TF_CEP {
public:
    TF_CEP();
    ~TF_CEP();
    TF_CEP(const TF_CEP&) = delete;
    TF_CEP& operator=(const TF_CEP&) = delete;

    TDadosCEP Dados;
    // 0 found, -1 not found or badly formed ("00000-000"), 9 failure; never raises.
    int Consulta(const QString& pCEP);
    // Shows the address search; -2 when it is not confirmed, else Consulta of the chosen row's code.
    int Pesquisa();
    void Inicializa();
    void SincronizaTabelas();

private:
    // Made at the first search and kept, with its last search, until this goes.
    std::unique_ptr<JanelaCep> janela_;
};

// "12345678" -> "12345-678"; an empty text stays empty.
QString ComHifenCep(const QString& cep);

} // namespace karvo
