#include "payments/card/mapeamento.h"

namespace karvo {

TListaCamposJSON* ListaCamposTitulo = nullptr;
TListaCamposJSON* ListaCamposImpressao = nullptr;
TListaCamposJSON* ListaCamposCedente = nullptr;
TListaCamposJSON* ListaCamposConta = nullptr;
TListaCamposJSON* ListaCamposConvenio = nullptr;

TDeDadosParaJSON::TDeDadosParaJSON(QString ANomeColunaDataSet, QString ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(std::move(ANomeColunaDataSet))
    , FNomeColunaAPI(std::move(ANomeColunaAPI))
    , FTipoDoCampoJSON(ATipoDoCampoJSon)
{
}

void TListaCamposJSON::Add(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada)
{
    itens_.emplace_back(chave, std::move(entrada));
}

int TListaCamposJSON::IndexOf(const QString& chave) const
{
    for (std::size_t i = 0; i < itens_.size(); ++i)
        if (itens_[i].first == chave)
            return static_cast<int>(i);
    return -1;
}

TDeDadosParaJSON* TListaCamposJSON::Find(const QString& chave) const
{
    const int i = IndexOf(chave);
    return i < 0 ? nullptr : Objects(i);
}

namespace {

using enum TJSONTipoCampo;

struct Campo {
    const char* coluna; // the dataset column, which is also the key; empty for a field with no column
    const char* api;
    TJSONTipoCampo tipo = tpString;
};

// The title: beneficiary account, payer and title fields, keyed by the dataset column.
const Campo kTitulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
    {"EMAIL_FINANCEIRO", "SacadoEmail"},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
    {"BAIRRO", "SacadoEnderecoBairro"},
    {"CEP", "SacadoEnderecoCep"},
    {"CIDADE", "SacadoEnderecoCidade"},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
    {"ENDERECO", "SacadoEnderecoLogradouro"},
    {"SacadoEnderecoPais", "SacadoEnderecoPais"},
    {"UF", "SacadoEnderecoUf"},
    {"NOME_CLIENTE", "SacadoNome"},
    {"SacadoTelefone", "SacadoTelefone"},
    {"SacadoCelular", "SacadoCelular"},
    {"DATA_EMISSAO", "TituloDataEmissao"},
    {"DATA_VENCIMENTO", "TituloDataVencimento"},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
    {"NUMERO_TITULO", "TituloNumeroDocumento"},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite"},
    {"TituloDocEspecie", "TituloDocEspecie"},
    {"", "TituloCodDesconto"},
    {"DATA_DESCONTO", "TituloDataDesconto"},
    {"DESCONTO", "TituloValorDescontoTaxa"},
    {"", "TituloCodDesconto2"},
    {"", "TituloDataDesconto2"},
    {"", "TituloValorDescontoTaxa2"},
    {"", "TituloCodigoJuros"},
    {"", "TituloDataJuros"},
    {"", "TituloValorJuros"},
    {"TituloCodigoMulta", "TituloCodigoMulta"},
    {"TituloDataMulta", "TituloDataMulta"},
    {"MULTA", "TituloValorMultaTaxa"},
    {"CODIGO_PROTESTO", "titulocodprotesto"},
    {"DIAS_PROTESTO", "TituloPrazoProtesto"},
    {"", "TituloCodBaixaDevolucao"},
    {"", "TituloPrazoBaixa"},
    {"", "TituloSacadorAvalista"},
    {"", "TituloSacadorAvalistaEndereco"},
    {"", "TituloSacadorAvalistaCidade"},
    {"", "TituloSacadorAvalistaCEP"},
    {"", "TituloSacadorAvalistaUF"},
    {"", "TituloInscricaoSacadorAvalista"},
    {"", "TituloEmissaoBoleto"},
    {"", "TituloCategoria"},
    {"", "TituloPostagemBoleto"},
    {"", "TituloCodEmissaoBloqueto"},
    {"", "TituloOutrosAcrescimos"},
    {"", "TituloInformacoesAdicionais"},
    {"", "TituloInstrucoes"},
    {"", "TituloParcela"},
    {"", "TituloVariacaoCarteira"},
    {"", "TituloCodigoReferencia"},
    {"", "TituloTipoCobranca"},
    {"hibrido", "hibrido", tpBoolean},
};

const Campo kImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

// The lists below carry only their keys, which are the API's field names.
struct Chave {
    const char* nome;
    TJSONTipoCampo tipo = tpString;
};

const Chave kCedente[] = {
    {"CedenteRazaoSocial"},
    {"CedenteNomeFantasia"},
    {"CedenteCPFCNPJ"},
    {"CedenteEnderecoLogradouro"},
    {"CedenteEnderecoNumero"},
    {"CedenteEnderecoComplemento"},
    {"CedenteEnderecoBairro"},
    {"CedenteEnderecoCEP"},
    {"CedenteEnderecoCidadeIBGE"},
    {"CedenteTelefone"},
    {"CedenteEmail"},
};

const Chave kConta[] = {
    {"ContaCodigoBanco"},
    {"ContaAgencia"},
    {"ContaAgenciaDV"},
    {"ContaNumero"},
    {"ContaNumeroDV"},
    {"ContaTipo"},
    {"ContaCodigoBeneficiario"},
    {"ContaCodigoEmpresa"},
    {"ContaValidacaoAtiva", tpBoolean},
    {"ContaImpressaoAtualizada", tpBoolean},
};

const Chave kConvenio[] = {
    {"ConvenioNumero"},
    {"ConvenioDescricao"},
    {"ConvenioCarteira"},
    {"ConvenioEspecie"},
    {"ConvenioPadraoCNAB"},
    {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa"},
    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},
    {"ConvenioDensidaDeRemessa", tpInteger},
    {"ConvenioApiId"},
    {"ConvenioApiKey"},
    {"ConvenioApiSecret"},
    {"ConvenioEstacao"},
    {"ConvenioNossoNumeroBanco", tpBoolean},
};

template <std::size_t N> TListaCamposJSON* ListaDeColunas(const Campo (&campos)[N])
{
    auto* lista = new TListaCamposJSON;
    for (const Campo& c : campos)
        lista->Add(QString::fromUtf8(c.coluna),
            std::make_unique<TDeDadosParaJSON>(QString::fromUtf8(c.coluna), QString::fromUtf8(c.api), c.tipo));
    return lista;
}

template <std::size_t N> TListaCamposJSON* ListaDeChaves(const Chave (&chaves)[N])
{
    auto* lista = new TListaCamposJSON;
    for (const Chave& c : chaves)
        lista->Add(QString::fromUtf8(c.nome), std::make_unique<TDeDadosParaJSON>(QString(), QString(), c.tipo));
    return lista;
}

void Libera(TListaCamposJSON*& lista)
{
    delete lista;
    lista = nullptr;
}

// The lists live as long as the library that holds them.
struct CicloDasListas {
    CicloDasListas() { CriaListasCamposJSON(); }
    ~CicloDasListas() { LiberaListasCamposJSON(); }
} ciclo;

} // namespace

void CriaListasCamposJSON()
{
    LiberaListasCamposJSON();
    ListaCamposTitulo = ListaDeColunas(kTitulo);
    ListaCamposImpressao = ListaDeColunas(kImpressao);
    ListaCamposCedente = ListaDeChaves(kCedente);
    ListaCamposConta = ListaDeChaves(kConta);
    ListaCamposConvenio = ListaDeChaves(kConvenio);
}

void LiberaListasCamposJSON()
{
    Libera(ListaCamposTitulo);
    Libera(ListaCamposImpressao);
    Libera(ListaCamposCedente);
    Libera(ListaCamposConta);
    Libera(ListaCamposConvenio);
}

} // namespace karvo
