#pragma once
// The taxpayer-registry query: whether a tax number is registered and active in a state, through the
// fiscal-document manager server over HTTP or through the certificate kit's NF-e component, with answers
// kept for a day in KARVO.CACHE_CADASTRO. Parsing the answer is pure; the query reads its settings and the
// cache on "Data_Base".

#include "loading/postal/cep.h"

#include <QtCore/QString>
#include <functional>
#include <memory>

namespace karvo {

enum class TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

struct TXMLCadastro {
    QString XML, SituacaoRetorno, MotivoRetorno, SituacaoCadastro, Nome, Fantasia, CNPJ, IE, Endereco, Numero, Bairro,
        Cidade, CEP, UF, RegimeApuracao, CNAE;
    bool FalhaComunicacao = false;
};

// The certificate kit's NF-e component, which a host may supply. Its query raises when the authority
// cannot be reached.
class ComponenteNFe {
public:
    virtual ~ComponenteNFe() = default;
    bool DiagnosticMode = false;
    bool AtualizarArquivoServidores = false;
    QString CNPJ, UF, CaminhoCertificado, SenhaCertificado;
    virtual void LoadConfig(const QString& arquivo) = 0;
    virtual QString ConsultarCadastro(const QString& aDocumento, const QString& aTpDocumento, const QString& aUF) = 0;
};
// Empty when no component is installed: that route then fails as a communication failure.
std::function<std::unique_ptr<ComponenteNFe>()>& FabricaComponenteNFe();

// The text between the first "<tag>" and the first "</tag>"; empty when either is missing.
QString GetValueTag(const QString& sTag, const QString& sXML);
bool FindString(const QString& sSubString, const QString& sString);
// Standard decoding of HTML named and numeric character references.
QString DecodificaHtml(const QString& texto);
// Whether a fetched answer is kept in KARVO.CACHE_CADASTRO: one that the cache holds whole and that
// carries a status. Any other answer writes nothing there.
bool CabeNoCache(const QString& resposta);
// An XML answer whose outer element never closes, or that opens a registration block it does not close,
// was cut on the way: it is neither kept nor read, and the query counts as a failed communication. Plain
// texts (the manager's exception answers) are never cut.
bool RespostaCortada(const QString& resposta);

// The city of an IBGE municipality code in a state; empty when none.
using BuscaCidade = std::function<QString(const QString& codigoIbge, const QString& uf)>;
// The first KARVO_FIN.CIDADE row of that code and state, on "Data_Base".
QString CidadeDoCadastro(const QString& codigoIbge, const QString& uf);
// Fills `cadastro` from the answer text in cadastro.XML: the first registration block, or the cleaned
// exception text. Only a city named by its code alone is looked up.
void LeRespostaCadastro(TXMLCadastro& cadastro, const BuscaCidade& cidadeDoCodigo);

class JanelaSefaz;

// The registry query of one owner (the order list or the dispatch check). The owners only query; the
// texts its window shows are kept in the members named after its labels, and ConsultaNovoCNPJ shows it.
class TF_SEFAZ {
public:
    TF_SEFAZ();
    ~TF_SEFAZ();
    TF_SEFAZ(const TF_SEFAZ&) = delete;
    TF_SEFAZ& operator=(const TF_SEFAZ&) = delete;

    TTipoDocumentoConsulta _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    double _CodigoEmpresa = 0;
    TXMLCadastro XMLCadastro;
    QString LProgresso, L_nome, R_endereco1, L_cep;
    // Called whenever LProgresso changes, so that a form can repaint it.
    std::function<void()> AoProgredir;

    // 0 active, 1 not active, -1 no registration data, 9 the component route failed to communicate.
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    void Inicializa(double CodigoEmpresa);
    // Shows the query to a user for this tax number; the address chosen is in XMLCadastro afterwards.
    // 0 answered (and the postal code confirmed), 1 not active, 3 postal code unknown to the service,
    // -1 no registration data (or no query made), 9 communication failure.
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);
    QString NomeDocumento() const;
    // The postal-code query of this form, which confirms the postal code of an answer.
    TF_CEP& F_CEP() { return _F_CEP; }
    // The walk over the blocks of a multi-registration answer (status 112), given the customer's state
    // registration on file; it fills XMLCadastro and the labels from the block it stops at.
    int CaminhadaMultiplosCadastros(
        const QString& resposta, const QString& inscricao, const BuscaCidade& cidadeDoCodigo);

private:
    void ExecutaConsultaCadastro(const QString& documento, const QString& uf, TXMLCadastro& cadastro);
    void CarregaConfiguracaoNFe(ComponenteNFe& nfe, const QString& cnpj, const QString& uf,
        const QString& caminhoCertificado, const QString& senhaCertificado);
    void Progresso(const QString& texto);
    int CaminhadaMultiplosCadastros(const QString& resposta);

    TF_CEP _F_CEP;
    std::unique_ptr<JanelaSefaz> janela_; // made when first shown
};

} // namespace karvo
