/*
 * Rounds decimal values for prices and reads the price row of one product through a single query
 * object. The roundings go through ArredondaDecimal, and Truncar does its digit test on whole
 * numbers so that binary fractions cannot tip a half. For prices, the constructor sets the SQL,
 * ConsultaPrecoMinimoTabela binds the conditions and opens the query, and Linha copies the current
 * row into a plain struct. Linha therefore depends on an earlier ConsultaPrecoMinimoTabela call,
 * and the next call replaces the row it reads.
 */
#include "orders/items/precos.h"

#include "platform/values/rounding.h"

namespace karvo::pedidos {
namespace {

// A decimal value as a whole number of 10^-10 units, read from its shortest decimal text.
__int128 EmUnidades(double valor)
{
    // Rounding to 10 decimals first leaves at most 10 fraction digits, the scale of the result.
    // The digit loop below relies on plain notation, digits with at most one point after the sign.
    const QString texto = TextoDecimal(ArredondaDecimal(valor, 10, Arredondamento::MetadeParaPar));
    bool negativo = texto.startsWith(u'-');
    const QString corpo = negativo ? texto.mid(1) : texto;
    const qsizetype ponto = corpo.indexOf(u'.');
    QString inteira = ponto < 0 ? corpo : corpo.left(ponto);
    QString fracao = ponto < 0 ? QString() : corpo.mid(ponto + 1);
    // Zeros are added on the right to fix the scale: 2.345 becomes "2" and "3450000000", read
    // together as 23450000000.
    fracao = fracao.leftJustified(10, u'0');
    __int128 n = 0;
    const QString digitos = inteira + fracao;
    for (QChar c : digitos)
        n = n * 10 + (c.unicode() - u'0');
    return negativo ? -n : n;
}

} // namespace

// The count of decimals comes first, the reverse of ArredondaDecimal. Swapped arguments would
// still compile, because int and double convert to each other.
double ArredondaValor(int casas, double valor)
{
    return ArredondaDecimal(valor, casas, Arredondamento::MetadeParaPar);
}

// Unlike Truncar, this drops the remaining digits whatever they are: at two decimals 2.345 gives
// 2.34 here and 2.35 there.
double TruncaValor(int casas, double valor)
{
    return ArredondaDecimal(valor, casas, Arredondamento::Truncar);
}

double Truncar(double valor)
{
    // Negative values are cut toward zero at two decimals; the nudge of a ten-thousandth of a cent that
    // positive values get would otherwise turn -2.34 into -2.33.
    if (valor < 0)
        return ArredondaDecimal(valor, 2, Arredondamento::Truncar);
    constexpr __int128 kUm = 10'000'000'000; // 10^10 units
    const __int128 n = EmUnidades(valor);
    const __int128 inteiro = n / kUm;
    // For 2.345 this is 3450010000, so 34 cents and a next digit of 5. The nudge also lifts values
    // a millionth short of the half: 2.344999 reaches digit 5 and gives 2.35, while 2.344998 stays
    // at 2.34.
    const __int128 c = n % kUm + 10'000;       // fraction x 100 + 0.0001, in 10^-8 units of a cent
    const __int128 centavos = c / 100'000'000; // whole cents
    const __int128 digito = (c % 100'000'000) / 10'000'000;
    // The nudge can make centavos 100, and the sum carries it into the whole part: 2.999999 gives
    // 200 + 100 cents, which is 3.00. The total in cents has to fit a long long.
    const double resultado = static_cast<double>(static_cast<long long>(inteiro * 100 + centavos)) / 100.0;
    // Adding 0.01 in binary can leave a tail, so the sum is rounded to two decimals again.
    return ArredondaDecimal(resultado + (digito >= 5 ? 0.01 : 0.0), 2, Arredondamento::MetadeParaPar);
}

namespace {

constexpr char16_t kSqlPrecoDoItem[] = uR"(SELECT PPL.*
  FROM TABLE(KARVO_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO, :CODIGO_EMPRESA,
                                                       :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA,
                                                       :SEQUENCIAL_LINHA, :SEQUENCIAL_REGIAO_VENDA,
                                                       :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA,
                                                       :ID_SECAO_COMERCIAL, :PESO, :QUANTIDADE_PREVISTA,
                                                       :SEQUENCIAL_ITEM_PEDIDO, :ID_CAMPANHA_FIFO)) PPL)";

} // namespace

PrecoDoItem::PrecoDoItem()
{
    // The text is set once; later calls change the parameter values and reopen the query.
    Q_PPL_TABELA_PRECO.SQL().SetText(QString::fromUtf16(kSqlPrecoDoItem));
}

void PrecoDoItem::ConsultaPrecoMinimoTabela(const CondicoesDePreco& c)
{
    TQuery& q = Q_PPL_TABELA_PRECO;
    // The query is closed before binding so that Open runs the function again with the new values.
    q.Close();
    q.ParamByName(QStringLiteral("SEQ_TABELA_PRECO")).SetAsFloat(c.tabelaPreco);
    q.ParamByName(QStringLiteral("SEQ_PRODUTO")).SetAsFloat(c.produto);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(c.empresa);
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(c.cliente);
    q.ParamByName(QStringLiteral("SEQ_CONDICAO_PAGAMENTO")).SetAsFloat(c.condicaoPagamento);
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(c.data);
    q.ParamByName(QStringLiteral("SEQUENCIAL_LINHA")).SetAsFloat(c.linha);
    q.ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsFloat(c.regiaoVenda);
    q.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(c.representante);
    q.ParamByName(QStringLiteral("SEQ_ESPECIE_COBRANCA")).SetAsFloat(c.especieCobranca);
    q.ParamByName(QStringLiteral("ID_SECAO_COMERCIAL")).SetAsFloat(c.secaoComercial);
    q.ParamByName(QStringLiteral("PESO")).SetAsFloat(c.peso);
    q.ParamByName(QStringLiteral("QUANTIDADE_PREVISTA")).SetAsFloat(c.quantidadePrevista);
    q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(c.itemPedido);
    q.ParamByName(QStringLiteral("ID_CAMPANHA_FIFO")).SetAsFloat(c.campanhaFifo);
    q.Open();
}

void PrecoDoItem::ConsultaPrecoMinimoTabela(double tabelaPreco, double produto, double empresa, double cliente,
    double condicaoPagamento, double linha, double regiaoVenda, double representante, double especieCobranca,
    double secaoComercial, double peso, double quantidadePrevista, double itemPedido, double campanhaFifo,
    TDateTime data)
{
    // The braces fill CondicoesDePreco by position, so this list must follow the order of its
    // members. Fourteen of them are doubles, and a swap would compile unnoticed.
    ConsultaPrecoMinimoTabela(
        CondicoesDePreco{tabelaPreco, produto, empresa, cliente, condicaoPagamento, linha, regiaoVenda, representante,
            especieCobranca, secaoComercial, peso, quantidadePrevista, itemPedido, campanhaFifo, data});
}

LinhaDePreco PrecoDoItem::Linha() const
{
    const TQuery& q = Q_PPL_TABELA_PRECO;
    auto num = [&](const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsFloat(); };
    LinhaDePreco l;
    l.VENDA_LIBERADA = q.FieldByName(QStringLiteral("VENDA_LIBERADA")).AsInteger();
    l.PRECO_FIFO = num("PRECO_FIFO");
    l.PRECO_TABELA = num("PRECO_TABELA");
    l.PRECO_LIBERADO = num("PRECO_LIBERADO");
    l.PESO_MINIMO_NEGOCIADO = num("PESO_MINIMO_NEGOCIADO");
    l.PRECO_ACORDO = num("PRECO_ACORDO");
    l.PRECO_MAXIMO = num("PRECO_MAXIMO");
    l.TABELA_PRECO_BASE = num("TABELA_PRECO_BASE");
    l.PRECO_MINIMO = num("PRECO_MINIMO");
    l.PRECO_MINIMO_TABELA = num("PRECO_MINIMO_TABELA");
    // Without a row the key stays a default QVariant, which is null, so callers can tell a missing
    // base product from one numbered 0.
    if (!q.IsEmpty())
        l.SEQUENCIAL_PRODUTO_BASE = q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_BASE")).Value();
    l.NUMERO_TABELA_BASE = q.FieldByName(QStringLiteral("NUMERO_TABELA_BASE")).AsString();
    l.PRECO_BASE = num("PRECO_BASE");
    l.PRECO_PROMOCAO = num("PRECO_PROMOCAO");
    return l;
}

} // namespace karvo::pedidos
