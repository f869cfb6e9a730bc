/*
 * Holds the data of a bank slip and derives its check digit and barcode. The bank code stored in
 * the payee's account selects a rule through BuscaRegra, and that rule supplies the parts that
 * differ by bank, fed with the fields Campos takes from the title. Missing rules and unusable
 * values end in ErroCobranca, so callers get either a complete result or an exception. TTituloList
 * owns its titles and relies on TTitulo::Assign to copy them.
 */
#include "payments/boleto/cobranca.h"

#include "payments/boleto/erro.h"
#include "payments/boleto/regra_banco.h"

namespace karvo::cobranca {

void TEndereco::Assign(const TEndereco& o)
{
    Rua = o.Rua;
    Numero = o.Numero;
    Complemento = o.Complemento;
    Bairro = o.Bairro;
    Cidade = o.Cidade;
    Estado = o.Estado;
    CEP = o.CEP;
    EMail = o.EMail;
}

// Stores the code zero-filled to three characters. 000 is kept as an empty string, so an empty
// code means that no bank is set, which Digito relies on.
void TBanco::setCodigo(const QString& codigo)
{
    QString v = Formatar(codigo, 3, false, u'0');
    if (v == u"000")
        v.clear();
    if (v != codigo_)
        codigo_ = v;
}

QString TBanco::Digito() const
{
    return codigo_.isEmpty() ? QString() : Modulo11(codigo_, 9, false);
}

// An unknown bank and a known bank without a name fail with different messages.
QString TBanco::Nome() const
{
    QString codigo = CodigoBanco(codigo_);
    const RegraBanco* regra = BuscaRegra(u"TBanco" + codigo);
    if (!regra)
        throw ErroCobranca(QStringLiteral("O banco %1 não está disponível").arg(codigo));
    if (!regra->nome)
        throw ErroCobranca(QStringLiteral("O nome do banco %1 não está disponível").arg(codigo));
    return regra->GetNomeBanco();
}

void TContaBancaria::Assign(const TContaBancaria& o)
{
    Banco.Assign(o.Banco);
    CodigoAgencia = o.CodigoAgencia;
    DigitoAgencia = o.DigitoAgencia;
    PostoAgencia = o.PostoAgencia;
    NumeroConta = o.NumeroConta;
    DigitoConta = o.DigitoConta;
    NomeCliente = o.NomeCliente;
    TipoConta = o.TipoConta;
    UsoBanco = o.UsoBanco;
    TipoContrato = o.TipoContrato;
    NumeroContrato = o.NumeroContrato;
    DigitoContrato = o.DigitoContrato;
}

// Nested values are copied through their own Assign, so a field added to one of them has to be
// added there too.
void TPessoa::Assign(const TPessoa& o)
{
    TipoInscricao = o.TipoInscricao;
    NumeroCPFCGC = o.NumeroCPFCGC;
    Nome = o.Nome;
    EnderecoCedente = o.EnderecoCedente;
    RazaoSocial = o.RazaoSocial;
    Endereco.Assign(o.Endereco);
    ContaBancaria.Assign(o.ContaBancaria);
}

void TCedente::Assign(const TCedente& o)
{
    TPessoa::Assign(o);
    CodigoConvenio = o.CodigoConvenio;
    CodigoCedente = o.CodigoCedente;
    DigitoCodigoCedente = o.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = o.LinhaDigitavelRecibPagador;
    Cedente7posicoes = o.Cedente7posicoes;
}

TTitulo::TTitulo(QObject* owner)
    : QObject(owner)
    , LocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"))
{
}

TTitulo::~TTitulo() = default;

// QObject cannot be copied, so this member-by-member copy stands in for it, and a new field is
// lost in TTituloList::Add unless it is listed here. ChaveASBACE is not carried over; CodigoBarra
// sets it.
void TTitulo::Assign(const TTitulo& o)
{
    OcorrenciaOriginal = o.OcorrenciaOriginal;
    TipoOcorrencia = o.TipoOcorrencia;
    MotivoRejeicaoComando = o.MotivoRejeicaoComando;
    Cedente.Assign(o.Cedente);
    Sacado.Assign(o.Sacado);
    SacadoAvalista.Assign(o.SacadoAvalista);
    LocalPagamento = o.LocalPagamento;
    SeuNumero = o.SeuNumero;
    NossoNumero = o.NossoNumero;
    NumeroDocumento = o.NumeroDocumento;
    Carteira = o.Carteira;
    AceiteDocumento = o.AceiteDocumento;
    ImprimeComprovanteEntrega = o.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = o.ImprimeFichaRegistro;
    EspecieDocumento = o.EspecieDocumento;
    DataProcessamento = o.DataProcessamento;
    DataDocumento = o.DataDocumento;
    DataVencimento = o.DataVencimento;
    DataOcorrencia = o.DataOcorrencia;
    DataCredito = o.DataCredito;
    DataAbatimento = o.DataAbatimento;
    DataDesconto = o.DataDesconto;
    DataMoraJuros = o.DataMoraJuros;
    DataProtesto = o.DataProtesto;
    DataBaixa = o.DataBaixa;
    ValorDocumento = o.ValorDocumento;
    ValorDespesaCobranca = o.ValorDespesaCobranca;
    ValorAbatimento = o.ValorAbatimento;
    ValorDesconto = o.ValorDesconto;
    ValorMoraJuros = o.ValorMoraJuros;
    ValorIOF = o.ValorIOF;
    ValorOutrasDespesas = o.ValorOutrasDespesas;
    ValorOutrosCreditos = o.ValorOutrosCreditos;
    DescontoAbatimento = o.DescontoAbatimento;
    ValorCobrado = o.ValorCobrado;
    Instrucoes = o.Instrucoes;
    EmissaoBoleto = o.EmissaoBoleto;
    Parcela = o.Parcela;
    TipoIdentificadorBoleto = o.TipoIdentificadorBoleto;
    CobrancaRegistrada = o.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = o.GeraObsevacaoPadraoVariaveis;
}

// The rule may exist without this calculation, so the function pointer is tested before the call.
QString TTitulo::CalcularDigitoNossoNumero() const
{
    QString codigo = CodigoBanco(Cedente.ContaBancaria.Banco.Codigo());
    const RegraBanco* regra = BuscaRegra(u"TBanco" + codigo);
    if (!regra)
        throw ErroCobranca(QStringLiteral("Os boletos para o banco %1 não estão disponíveis").arg(codigo));
    if (!regra->CalcularDigitoNossoNumero)
        throw ErroCobranca(
            QStringLiteral("O cálculo do dígito do nosso número para o banco %1 não está disponível").arg(codigo));
    return regra->CalcularDigitoNossoNumero(Campos(*this, *regra));
}

// Builds 43 digits without the general check digit, computes that digit over them and inserts it
// in fifth place, giving 44. The parts are bank (3), the fixed 9, due-date factor (4), value in
// cents (10) and the bank's free field (25). It is not const because it also updates ChaveASBACE.
TCodigoBarras TTitulo::CodigoBarra()
{
    const QString codigo = CodigoBanco(Cedente.ContaBancaria.Banco.Codigo());
    const RegraBanco* regra = BuscaRegra(u"TBanco" + codigo);
    if (!regra)
        throw ErroCobranca(QStringLiteral("Os boletos para o banco %1 não estão disponíveis").arg(codigo));
    if (!regra->GetCampoLivreCodigoBarra)
        throw ErroCobranca(
            QStringLiteral("A geração de código de barras para títulos do banco %1 não está disponível").arg(codigo));

    // Always throws, so the code after each check can count on the condition having been met.
    auto recusa = [&](const QString& motivo) {
        throw ErroCobranca(QStringLiteral("Código de barras inválido (banco %1 - %2): %3")
                               .arg(codigo, IdentificaTitulo(*this), motivo));
    };
    if (DataVencimento.IsZero())
        recusa(QStringLiteral("vencimento em branco"));
    if (DataVencimento < EncodeDate(1997, 10, 7))
        recusa(QStringLiteral("vencimento %1 anterior a 07/10/1997").arg(DateToStr(DataVencimento)));
    // Ten digits hold at most 9,999,999,999 cents. A value of 1234.56 is 123456 cents and is
    // written 0000123456.
    const std::int64_t centavos = ValorDocumento.cents();
    if (centavos < 0 || centavos > 9'999'999'999)
        recusa(
            QStringLiteral("valor %1 fora do campo de 10 dígitos").arg(QString::fromStdString(ValorDocumento.toBr())));

    const QString fator = Formatar(FatorVencimento(DataVencimento), 4, false, u'0');
    const QString valor = QStringLiteral("%1").arg(centavos, 10, 10, QChar(u'0'));
    const QString livre = regra->GetCampoLivreCodigoBarra(Campos(*this, *regra));
    const QString juntos = codigo + u"9" + fator + valor + livre;
    // The parts before the free field take 18 characters, so a total of 43 leaves exactly 25 for
    // it. The range test admits ASCII digits only, whereas QChar::isDigit would also accept those
    // of other scripts.
    bool soDigitos = juntos.size() == 43;
    for (QChar c : juntos)
        soDigitos = soDigitos && c >= u'0' && c <= u'9';
    if (!soDigitos)
        recusa(QStringLiteral("campo livre '%1' não tem 25 dígitos").arg(livre));

    // Set only once every check has passed, so a refused title keeps its earlier key. For banks
    // other than 021 it is cleared, which stops a key from surviving a change of bank.
    ChaveASBACE = codigo == u"021" ? livre : QString();
    // The general check digit is never 0: remainders 0 and 1 give 1.
    QString dv = Modulo11(juntos, 9, false);
    if (dv == u"0")
        dv = QStringLiteral("1");
    // The first four characters are the bank and the 9; the check digit goes between them and the
    // remaining 39.
    return TCodigoBarras(juntos.left(4) + dv + juntos.mid(4));
}

QString TTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const
{
    // Decimal sum of three decimal texts; a text that is no number raises like the platform.
    Money soma;
    for (const QString& v : {Valor1, Valor2, Valor3}) {
        auto m = Money::parse(v.toStdString());
        if (!m)
            throw ErroCobranca(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(v));
        soma += *m;
    }
    // Shortest decimal text with the Brazilian decimal comma, as the module writes numbers.
    QString texto = QString::fromStdString(soma.toPlain(4));
    // Trimming ends as soon as the point is gone, which protects the zeros of whole numbers:
    // 12.5000 becomes 12.5, and 100.0000 becomes 100 rather than 1.
    while (texto.contains(u'.') && (texto.endsWith(u'0') || texto.endsWith(u'.')))
        texto.chop(1);
    return texto.replace(u'.', u',');
}

// The reference points into the list's own object, so it is valid only until that title is removed
// or replaced.
TTitulo& TTituloList::Items(int indice) const
{
    ConfereIndice(indice, Count() - 1);
    return *itens_[static_cast<std::size_t>(indice)];
}

// The limit is inclusive. Access passes Count() - 1, which refuses every index on an empty list,
// while Insert passes Count() so that it can append.
void TTituloList::ConfereIndice(int indice, int limite) const
{
    if (indice < 0 || indice > limite)
        throw ErroCobranca(QStringLiteral("Índice da lista fora dos limites (%1)").arg(indice));
}

// Stores a copy, so later changes to the caller's title do not reach the list. Returns the index
// of the new item.
int TTituloList::Add(const TTitulo& titulo)
{
    auto copia = std::make_unique<TTitulo>();
    copia->Assign(titulo);
    itens_.push_back(std::move(copia));
    return Count() - 1;
}

// Takes ownership instead of copying. The pointer must not be null, because Items dereferences it
// without a test.
void TTituloList::Insert(int indice, std::unique_ptr<TTitulo> titulo)
{
    ConfereIndice(indice, Count());
    itens_.insert(itens_.begin() + indice, std::move(titulo));
}

// The title previously at this index is destroyed, and the others keep their positions.
void TTituloList::SetItem(int indice, std::unique_ptr<TTitulo> titulo)
{
    ConfereIndice(indice, Count() - 1);
    itens_[static_cast<std::size_t>(indice)] = std::move(titulo);
}

// Compares addresses, not contents: the title given to Add is not found, since the list holds its
// copy. Use the address of what Items returns.
int TTituloList::IndexOf(const TTitulo* titulo) const
{
    for (int i = 0; i < Count(); ++i)
        if (itens_[static_cast<std::size_t>(i)].get() == titulo)
            return i;
    return -1;
}

// Destroys the title found, leaving the caller's pointer dangling, and moves later items down by
// one. Returns the index it had, or -1 with the list unchanged.
int TTituloList::Remove(const TTitulo* titulo)
{
    int i = IndexOf(titulo);
    if (i >= 0)
        itens_.erase(itens_.begin() + i);
    return i;
}

// A non-null owner becomes the QObject parent and deletes this object along with itself.
TCobrancaBancaria::TCobrancaBancaria(QObject* owner)
    : QObject(owner)
{
}

TCobrancaBancaria::~TCobrancaBancaria() = default;

} // namespace karvo::cobranca
