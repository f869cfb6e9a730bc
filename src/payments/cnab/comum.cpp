/*
 * Translates between domain values and the codes and texts of the bank files. The lookups search
 * linearly through tables supplied by each layout, so the layouts differ in data and share the
 * code. A failed lookup falls back to a general value, except for remittance commands, where the
 * caller has to decide. The remaining functions format address and registration fields, raise the
 * shared errors and check that a return is whole before its records are read.
 */
#include "payments/cnab/comum.h"

#include "payments/banks/regra.h"
#include "payments/boleto/digitos.h"
#include "payments/boleto/erro.h"

namespace karvo::cobranca {

// Answers nullopt for an unlisted command, since no neutral code exists that could stand in for
// it.
std::optional<QString> CodigoDaOcorrencia(std::span<const CodigoRemessa> tabela, TTipoOcorrencia tipo)
{
    for (const auto& c : tabela)
        if (c.tipo == tipo)
            return QString::fromUtf16(c.codigo);
    return std::nullopt;
}

// Both ends of a range count, and the first range that contains the code wins.
TTipoOcorrencia OcorrenciaDoCodigo(std::span<const FaixaRetorno> tabela, std::int64_t codigo)
{
    for (const auto& f : tabela)
        if (codigo >= f.de && codigo <= f.ate)
            return f.tipo;
    return toRetornoOutrasOcorrencias;
}

QString CodigoDaEspecie(std::span<const CodigoEspecie> tabela, TEspecieDocumento especie)
{
    for (const auto& c : tabela)
        if (c.especie == especie)
            return QString::fromUtf16(c.codigo);
    return QStringLiteral("99");
}

TEspecieDocumento EspecieDoCodigo(std::span<const EspecieLida> tabela, std::int64_t codigo)
{
    for (const auto& e : tabela)
        if (e.codigo == codigo)
            return e.especie;
    return edOutros;
}

void OcorrenciaInvalida(const TTitulo& t)
{
    throw ErroCobranca(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                           .arg(t.NossoNumero, t.SeuNumero));
}

QString Inscricao2(TTipoInscricao tipo)
{
    return tipo == tiPessoaFisica ? u"01"_qs : tipo == tiPessoaJuridica ? u"02"_qs : u"03"_qs;
}

// The caller passes the two codes, so layouts with other codes can share this; whatever matches
// neither becomes tiOutro.
TTipoInscricao InscricaoLida(const QString& codigo, const QString& fisica, const QString& juridica)
{
    return codigo == fisica ? tiPessoaFisica : codigo == juridica ? tiPessoaJuridica : tiOutro;
}

// The separating blanks are written even when a part is empty, so a street alone ends in two
// blanks.
QString EnderecoCompleto(const TEndereco& e)
{
    return e.Rua + u" " + e.Numero + u" " + e.Complemento;
}

// Passes true where RegistroEscrito::num passes false, so the two paddings are not
// interchangeable.
QString CepArquivo(const TEndereco& e)
{
    return Formatar(e.CEP, 8, true, u'0');
}

QString EstadoArquivo(const TEndereco& e)
{
    return Formatar(e.Estado, 2, false, u' ');
}

QString InstrucoesEmLinha(const QStringList& linhas)
{
    QString texto;
    for (const QString& l : linhas)
        texto += l + u"\r\n";
    // Each line adds a carriage return and a line feed, and each of them becomes one blank: the
    // lines A and B give "A  B  ". Breaks inside a line are replaced as well, so none can split a
    // record.
    texto.replace(u'\r', u' ').replace(u'\n', u' ');
    return texto;
}

void RetornoVazio()
{
    throw ErroCobranca(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

void ConfereRetornoInteiro(const QStringList& retorno, int tamanho, const QString& nomeArquivo, int posicaoTipoTrailer)
{
    // A blank line holds no record (a file whose breaks were converted twice has one after each record).
    for (qsizetype i = 0; i < retorno.size(); ++i)
        if (!retorno[i].isEmpty() && retorno[i].size() != tamanho)
            throw ErroCobranca(
                QStringLiteral("O arquivo de retorno %1 está incompleto ou corrompido: o registro %2 tem %3 "
                               "caracteres em vez de %4")
                    .arg(nomeArquivo)
                    .arg(i + 1)
                    .arg(retorno[i].size())
                    .arg(tamanho));
    // Trailing blank lines are passed over to find the last real record. It must not be the first
    // line, so a header alone is refused, and so is an empty list, where ultimo starts at -1.
    qsizetype ultimo = retorno.size() - 1;
    while (ultimo > 0 && retorno[ultimo].isEmpty())
        --ultimo;
    // posicaoTipoTrailer is one-based, as in the layouts, while mid counts from zero.
    if (ultimo < 1 || retorno[ultimo].mid(posicaoTipoTrailer - 1, 1) != u"9")
        throw ErroCobranca(QStringLiteral("O arquivo de retorno %1 está incompleto: falta o registro final (trailer)")
                               .arg(nomeArquivo));
}

} // namespace karvo::cobranca
