#pragma once
// The model of bank collection documents: beneficiary, payer and guarantor with their addresses and
// accounts, the title (one boleto) and the collection that writes remittance files and reads return
// files. Nothing here knows a single bank: that is the bank rules' business (payments/banks).

#include "payments/boleto/codigo_barras.h"
#include "payments/boleto/erro.h"
#include "payments/boleto/pix_titulo.h"
#include "platform/values/datetime.h"
#include "platform/values/money.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QStringList>

#include <memory>
#include <typeinfo>
#include <vector>

namespace karvo::cobranca {

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

// The first 14 are remittance commands, the rest return occurrences.
enum TTipoOcorrencia {
    toRemessaRegistrar,
    toRemessaBaixar,
    toRemessaDebitarEmConta,
    toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento,
    toRemessaConcederDesconto,
    toRemessaCancelarDesconto,
    toRemessaAlterarVencimento,
    toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada,
    toRetornoBaixado,
    toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento,
    toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto,
    toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto,
    toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada,
    toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado,
    toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
    toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio,
    toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor,
    toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas,
    toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias,
};

enum TEspecieDocumento {
    edAluguel,
    edApoliceSeguro,
    edCheque,
    edContrato,
    edContribuicaoConfederativa,
    edCosseguros,
    edDividaAtivaEstado,
    edDividaAtivaMunicipio,
    edDividaAtivaUniao,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    edOutros,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edWarrant,
};

// A short text that keeps at most N characters, as the state and postal-code fields do.
template <int N> class TextoCurto {
public:
    TextoCurto() = default;
    TextoCurto(const QString& s)
        : s_(s.left(N))
    {
    }
    TextoCurto(const char16_t* s)
        : TextoCurto(QString::fromUtf16(s))
    {
    }
    TextoCurto& operator=(const QString& s)
    {
        s_ = s.left(N);
        return *this;
    }
    operator const QString&() const { return s_; }
    const QString& texto() const { return s_; }

private:
    QString s_;
};

class TEndereco {
public:
    QString Rua, Numero, Complemento, Bairro, Cidade;
    TextoCurto<2> Estado;
    TextoCurto<8> CEP;
    QString EMail;

    void Assign(const TEndereco& origem);
};

class TBanco {
public:
    // Three digits, or empty: "1" is stored as "001", and "0" or "000" clears the code.
    const QString& Codigo() const { return codigo_; }
    void setCodigo(const QString& codigo);
    // The code's check digit (modulo 11, weights 2 to 9); empty without a code.
    QString Digito() const;
    // The bank's name from its rule; raises when the bank has none.
    QString Nome() const;

    void Assign(const TBanco& origem) { setCodigo(origem.codigo_); }

private:
    QString codigo_;
};

class TContaBancaria {
public:
    TBanco Banco;
    QString CodigoAgencia, DigitoAgencia, PostoAgencia, NumeroConta, DigitoConta;
    QString BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente, NumeroContaCorrespondente,
        DigitoContaCorrespondente;
    QString CIP, NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;
    QString BoletoResponsabilidade;

    // Leaves the correspondent fields, CIP, BoletoResponsabilidade, ImprimirDigitoBoleto and
    // NossoNumeroRegraPadrao of the target as they were: stored forms rely on it.
    void Assign(const TContaBancaria& origem);
};

class TPessoa {
public:
    virtual ~TPessoa() = default;
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC, Nome, EnderecoCedente, RazaoSocial;
    TEndereco Endereco;
    TContaBancaria ContaBancaria;

    void Assign(const TPessoa& origem);
};

class TCedente : public TPessoa {
public:
    QString CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco, CodigoCedente, DigitoCodigoCedente,
        LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;

    // IdentificacaoEmpresa and CodigoEmpresaBanco are not copied.
    void Assign(const TCedente& origem);
};

class TCobrancaBancaria;

// One title. A component: a form owns it through the QObject parent, or code does.
class TTitulo : public QObject {
public:
    explicit TTitulo(QObject* owner = nullptr);
    ~TTitulo() override;

    int Tag = 0;
    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento;
    TCedente Cedente;
    TPessoa Sacado;
    TPessoa SacadoAvalista;
    QString SeuNumero, NossoNumero, NumeroDocumento, Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    // Days with the time of day as their fraction; zero is no date.
    TDateTime DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito, DataAbatimento,
        DataDesconto, DataMoraJuros, DataProtesto, DataBaixa;
    Money ValorDocumento, ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorIOF,
        ValorOutrasDespesas, ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    Money DescontoAbatimento, ValorCobrado;
    QString Parcela;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;
    QString DataJuliana;
    QString ChaveASBACE; // the free field of a bank 021 barcode, refreshed by every CodigoBarra
    int GeraObsevacaoPadraoVariaveis = 0;
    TEmissaoQrCode EmissaoQrCode;
    TQrCodePIX QRCodePix;
    int TipoImpressaoBoleto = 0;

    // Copies what a listed copy needs; DataJuliana, ChaveASBACE, the PIX data and
    // TipoImpressaoBoleto stay as they were.
    void Assign(const TTitulo& origem);

    // Computed anew on every call through the bank's rule.
    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }
    TCodigoBarras CodigoBarra();

    // The printed boleto: preview, print, PDF in the user's private temporary folder, images.
    void Visualizar();
    void Imprimir();
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao);
    QImage ImagemBoleto();
    QImage ImagemFichaCompensacao();

    // PIX charges of the title, run by the PIX area.
    TQrCodePIX& GerarCobrancaImediataPix();
    TQrCodePIX& GerarCobrancaPix();
    TQrCodePIX& GerarLocationPix();
    TQrCodePIX& ConsultarLocation();
    std::shared_ptr<TConsultaImediata> ConsultarCobrancaImediataTXId();

    // Sum of three decimal texts, as text. Kept for hosting forms that call it.
    QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const;
};

// The titles of a collection; the list owns them.
class TTituloList {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    // Raises for an index outside the list.
    TTitulo& Items(int indice) const;
    TTitulo& operator[](int indice) const { return Items(indice); }

    // Appends a copy made with Assign; the caller keeps the original.
    int Add(const TTitulo& titulo);
    // Adopts the title.
    void Insert(int indice, std::unique_ptr<TTitulo> titulo);
    // Stores the title at the index; the one it replaces is freed.
    void SetItem(int indice, std::unique_ptr<TTitulo> titulo);
    // Frees the title; its former index, or -1.
    int Remove(const TTitulo* titulo);
    int IndexOf(const TTitulo* titulo) const;
    // First index from inicio on whose item is exactly a T (or derives from it); -1 when none.
    template <class T> int FindInstanceOf(bool exata, int inicio = 0) const
    {
        for (int i = std::max(inicio, 0); i < Count(); ++i) {
            const TTitulo* t = itens_[static_cast<std::size_t>(i)].get();
            if (exata ? typeid(*t) == typeid(T) : dynamic_cast<const T*>(t) != nullptr)
                return i;
        }
        return -1;
    }
    void Clear() { itens_.clear(); }

private:
    void ConfereIndice(int indice, int limite) const;
    std::vector<std::unique_ptr<TTitulo>> itens_;
};

// A remittance or return file of a list of titles.
class TCobrancaBancaria : public QObject {
public:
    explicit TCobrancaBancaria(QObject* owner = nullptr);
    ~TCobrancaBancaria() override;

    int Tag = 0;
    QString NomeArquivo;
    int NumeroArquivo = 0;
    QDateTime DataArquivo;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TTituloList Titulos;

    // Writes NomeArquivo through the first title's bank; false when that bank writes no files.
    bool GerarRemessa();
    // Reads NomeArquivo into Titulos through the bank the file names.
    bool LerRetorno();
    // The collection as readable text lines; every call builds them anew.
    QStringList GerarRelatorio() const;
    QStringList Relatorio() const { return GerarRelatorio(); }
};

} // namespace karvo::cobranca
