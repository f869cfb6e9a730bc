// The text report of a collection: its file, then every title with its people.
#include "payments/boleto/cobranca.h"
#include "payments/boleto/digitos.h"

namespace karvo::cobranca {
namespace {

// Pairs an occurrence with its wording in the report. The text points to a string literal, which
// lives as long as the program, so nothing has to free it.
struct TextoOcorrencia {
    TTipoOcorrencia tipo;
    const char16_t* texto;
};
// The lookup goes by `tipo`, not by position, so entries may stand in any order. If one `tipo`
// were listed twice, the first entry would win. An occurrence left out still prints, with the
// general wording at the end of TextoDaOcorrencia.
constexpr TextoOcorrencia kOcorrencias[] = {
    {toRemessaRegistrar, u"Registrar o título no banco"},
    {toRemessaBaixar, u"Baixar o título no banco"},
    {toRemessaDebitarEmConta, u"Debitar em conta"},
    {toRemessaConcederAbatimento, u"Conceder abatimento"},
    {toRemessaCancelarAbatimento, u"Cancelar abatimento"},
    {toRemessaConcederDesconto, u"Conceder desconto"},
    {toRemessaCancelarDesconto, u"Cancelar desconto"},
    {toRemessaAlterarVencimento, u"Alterar vencimento"},
    {toRemessaProtestar, u"Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, u"Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, u"Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, u"Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, u"Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, u"Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, u"Registro do título foi recusado"},
    {toRetornoComandoRecusado, u"Comando recusado"},
    {toRetornoLiquidado, u"O título foi liquidado"},
    {toRetornoBaixado, u"O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, u"Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, u"Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, u"Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, u"Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, u"Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, u"Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, u"Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, u"Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, u"Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, u"Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, u"Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, u"Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, u"Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, u"Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, u"Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, u"Recebimento de instrução para protestar título"},
    {toRetornoProtestado, u"Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, u"Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, u"Protesto sustado"},
    {toRetornoDebitoEmConta, u"Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, u"Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, u"Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, u"Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, u"Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, u"Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, u"Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, u"Juros dispensados"},
    {toRetornoManutencaoTituloVencido, u"Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, u"Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, u"Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, u"Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, u"Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, u"Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, u"Débito de tarifas"},
    {toRetornoOutrasOcorrencias, u"Outra ocorrência de retorno"},
};

QString TextoDaOcorrencia(TTipoOcorrencia tipo)
{
    for (const auto& o : kOcorrencias)
        if (o.tipo == tipo)
            return QString::fromUtf16(o.texto);
    return QStringLiteral("Outra ocorrência não identificada");
}

// Decides whether an optional field gets its line: blanks alone count as empty. The trim serves
// this test only, so a caller that wants the value printed without blanks around it trims it
// again.
bool TemTexto(const QString& s)
{
    return !s.trimmed().isEmpty();
}

// An invalid date gives an empty string, because QDate::toString does.
QString Data(const QDate& d)
{
    return d.toString(u"dd/MM/yyyy");
}
// Prints the day and drops the time of day. LinhasDoTitulo tests IsZero before each call, so an
// unset date leaves its line out.
QString Data(TDateTime d)
{
    return d.ToQDate().toString(u"dd/MM/yyyy");
}

QString Valor(Money v)
{
    return QString::fromStdString(v.toBr(2));
}

// Appends the block of one person and serves both the CEDENTE and the SACADO of a title. The name
// line follows the kind of registration; the address and bank lines appear only when they have
// something to show.
void LinhasDaPessoa(QStringList& r, const TPessoa& p)
{
    // There is no default: a TipoInscricao outside these three adds no name line, and the address
    // and bank lines below are still tried.
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        r << u" Nome / CPF      : " + p.Nome + u" / "
                + FormatarMascara(u"!###\\.###\\.###\\.###\\-##;0; "_qs, p.NumeroCPFCGC);
        break;
    case tiPessoaJuridica:
        r << u" Nome / CNPJ     : " + p.Nome + u" / "
                + FormatarMascara(u"!##\\.###\\.###\\/####\\-##;0; "_qs, p.NumeroCPFCGC);
        break;
    case tiOutro:
        r << u" Nome / Inscrição: " + p.Nome + u" / " + p.NumeroCPFCGC;
        break;
    }
    const TEndereco& e = p.Endereco;
    // The parts are joined for a single test, so one filled part is enough to print the whole
    // line. The separators are fixed: with only the city filled, the dashes around the empty parts
    // still appear.
    if (TemTexto(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado.texto() + e.CEP.texto()))
        r << u" Endereço        : " + e.Rua + u" " + e.Numero + u" " + e.Complemento + u" - " + e.Bairro + u" - "
                + e.Cidade + u" - " + e.Estado.texto() + u" - " + FormatarMascara(u"#####\\-##;0; "_qs, e.CEP);
    const TContaBancaria& a = p.ContaBancaria;
    // The bank code alone decides: an agency or account number without it is not printed.
    if (TemTexto(a.Banco.Codigo()))
        r << u" Banco/Ag./Conta : " + a.Banco.Codigo() + u"-" + a.Banco.Digito() + u" - " + a.Banco.Nome() + u" / "
                + a.CodigoAgencia.trimmed() + u" / " + a.NumeroConta.trimmed() + u"-" + a.DigitoConta.trimmed();
}

// Appends the entries of one title in a fixed order. Texts are left out when blank, dates when
// zero and most amounts unless above zero, while the occurrence, the document amount and both
// people's headings are printed for every title.
void LinhasDoTitulo(QStringList& r, const TTitulo& t)
{
    r << QString();
    r << u"Tipo ocorrência  : " + TextoDaOcorrencia(t.TipoOcorrencia);
    if (TemTexto(t.MotivoRejeicaoComando))
        r << u"Motivo rejeição  : " + t.MotivoRejeicaoComando;
    if (TemTexto(t.SeuNumero))
        r << u"Seu número       : " + t.SeuNumero;
    if (TemTexto(t.NossoNumero)) {
        QString nn = u"Nosso número     : " + t.NossoNumero;
        // The check digit is worked out only when the assignor's account has exactly 1 here; any
        // other value prints the number alone.
        if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1)
            nn += u"-" + t.CalcularDigitoNossoNumero();
        r << nn;
    }
    if (TemTexto(t.Carteira))
        r << u"Carteira         : " + t.Carteira;
    if (TemTexto(t.NumeroDocumento))
        r << u"Número documento : " + t.NumeroDocumento;
    if (!t.DataDocumento.IsZero())
        r << u"Data documento   : " + Data(t.DataDocumento);
    if (!t.DataVencimento.IsZero())
        r << u"Data vencimento  : " + Data(t.DataVencimento);
    if (!t.DataOcorrencia.IsZero())
        r << u"Data ocorrência  : " + Data(t.DataOcorrencia);
    if (!t.DataCredito.IsZero())
        r << u"Data crédito     : " + Data(t.DataCredito);
    // Printed even when zero, unlike the amounts below, which need to be above `zero`, a
    // default-built Money; a negative amount leaves its line out too.
    r << u"Valor documento  : " + Valor(t.ValorDocumento);
    const Money zero;
    if (t.ValorDespesaCobranca > zero)
        r << u"Despesa cobrança : " + Valor(t.ValorDespesaCobranca);
    if (!t.DataAbatimento.IsZero())
        r << u"Abatimento até   : " + Data(t.DataAbatimento);
    if (t.ValorAbatimento > zero)
        r << u"Valor abatimento : " + Valor(t.ValorAbatimento);
    // The date changes what the same amount is called. A ValorDesconto of 2,00 with DataDesconto
    // set gives two entries, the limit date and 2,00 as discount per day; without the date it
    // gives one entry, 2,00 as the discount.
    if (t.ValorDesconto > zero) {
        if (!t.DataDesconto.IsZero())
            r << u"Desconto até     : " + Data(t.DataDesconto) << u"Vr. desconto/dia : " + Valor(t.ValorDesconto);
        else
            r << u"Valor desconto   : " + Valor(t.ValorDesconto);
    }
    // Same choice as for the discount: with a start date the amount is labelled as interest per
    // day, without one as a single sum.
    if (t.ValorMoraJuros > zero) {
        if (!t.DataMoraJuros.IsZero())
            r << u"Juros a partir de: " + Data(t.DataMoraJuros) << u"Valor juros/dia  : " + Valor(t.ValorMoraJuros);
        else
            r << u"Valor mora/juros : " + Valor(t.ValorMoraJuros);
    }
    if (t.ValorOutrosCreditos > zero)
        r << u"Outros acréscimos: " + Valor(t.ValorOutrosCreditos);
    if (t.ValorIOF > zero)
        r << u"Valor IOF        : " + Valor(t.ValorIOF);
    // Needs a credit date, not an amount above zero. A document of 100,00 with 2,50 of collection
    // cost, 10,00 of rebate and 1,20 of interest, the rest zero, gives 100,00 - 2,50 - 10,00 +
    // 1,20 = 88,70. ValorOutrasDespesas is taken off here although no line of its own shows it, so
    // the printed lines alone may not add up to this value.
    if (!t.DataCredito.IsZero())
        r << u"Valor do crédito : "
                + Valor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto
                    + t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas);
    if (!t.DataProtesto.IsZero())
        r << u"Protestar em     : " + Data(t.DataProtesto);
    if (!t.DataBaixa.IsZero())
        r << u"Baixar em        : " + Data(t.DataBaixa);
    r << u"CEDENTE"_qs;
    LinhasDaPessoa(r, t.Cedente);
    // Code and digit are tested together, so either one is enough for the line; each is trimmed on
    // its own when printed.
    if (TemTexto(t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente))
        r << u" Código cedente  : " + t.Cedente.CodigoCedente.trimmed() + u"-"
                + t.Cedente.DigitoCodigoCedente.trimmed();
    r << u"SACADO"_qs;
    LinhasDaPessoa(r, t.Sacado);
    QString instrucoes;
    // The instructions become one list entry with line breaks inside: "A" and "B" give
    // "A\r\nB\r\n". Code that takes each entry of the report as one line must allow for this.
    for (const QString& l : t.Instrucoes)
        instrucoes += l + u"\r\n";
    // Trimming also removes the line breaks added above, so a list of blank instructions prints
    // neither the heading nor the text.
    if (TemTexto(instrucoes))
        r << u"<INSTRUÇÕES>     :"_qs << instrucoes;
    r << QString() << QString(80, u'-');
}

} // namespace

// Builds the report in memory and returns it as a list: a heading with the file's data between two
// double rules, then the block of each title in the order of Titulos. With no titles only the
// heading comes back.
QStringList TCobrancaBancaria::GerarRelatorio() const
{
    // Both tables are indexed directly by the value of the enumeration, so their order must follow
    // that of LayoutArquivo and TipoMovimento. A new enumerator needs its text at the same
    // position, or the index runs past the end.
    static const char16_t* const kLayout[] = {u"CNAB240", u"CNAB400", u"Outro"};
    static const char16_t* const kMovimento[]
        = {u"Remessa", u"Retorno", u"Remessa - Teste", u"Retorno - Teste", u"Outro"};
    QStringList r;
    QString data;
    // Midnight counts as "no time given" and prints the day alone; any other time is printed to
    // the second. An invalid DataArquivo leaves `data` empty, but its label still appears in the
    // heading.
    if (DataArquivo.isValid())
        data = DataArquivo.time() == QTime(0, 0) ? Data(DataArquivo.date())
                                                 : DataArquivo.toString(u"dd/MM/yyyy HH:mm:ss");
    r << QString(80, u'=') << QString() << u"Nome do arquivo  : " + NomeArquivo
      << u"Número do arquivo: " + QString::number(NumeroArquivo) << u"Data do arquivo  : " + data
      << u"Layout do arquivo: " + QString::fromUtf16(kLayout[LayoutArquivo])
      << u"Tipo de movimento: " + QString::fromUtf16(kMovimento[TipoMovimento]) << QString() << QString(80, u'=');
    for (int i = 0; i < Titulos.Count(); ++i)
        LinhasDoTitulo(r, Titulos[i]);
    return r;
}

} // namespace karvo::cobranca
