// Return files of the banks that read them, opened as the clerk opens one: through the collection, which
// reads the file, takes the layout from the first record's length and the bank from that record, and hands
// the lines to the bank's rule.

#include "alvos.h"
#include "contrato.h"

#include "payments/banks/arquivos.h"
#include "payments/boleto/cobranca.h"
#include "payments/cnab/ansi.h"

namespace karvo::fuzz {

namespace {

using namespace karvo::cobranca;

// Whatever the reader leaves in these after a refusal was written by it.
const QDateTime kDataAntes(QDate(1901, 2, 3), QTime(4, 5, 6));
constexpr int kNumeroAntes = -7;

// The file's records as the collection sees them: a blank line after the trailer is none.
QStringList Registros(const QByteArray& conteudo)
{
    QStringList linhas = LinhasDoArquivo(conteudo);
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QString BancoDoCabecalho(const QString& cabecalho)
{
    return cabecalho.size() == 240 ? cabecalho.left(3) : cabecalho.mid(76, 3);
}

// A return that was read: layout and bank are the header's, and each detail record gave one title, in the
// file's order (CNAB400: the lines from the second to the last but one that start with "1"; CNAB240: the
// segments T before the two trailers).
void ConfereLido(const char* alvo, const TCobrancaBancaria& f, const QStringList& registros)
{
    Exige(registros.size() >= 3, alvo, QStringLiteral("retorno de %1 linhas lido").arg(registros.size()));
    const QString& cabecalho = registros[0];
    const bool de240 = cabecalho.size() == 240;
    Exige(de240 || cabecalho.size() == 400, alvo,
        QStringLiteral("retorno lido com um cabeçalho de %1 caracteres").arg(cabecalho.size()));
    Exige(f.LayoutArquivo == (de240 ? laCNAB240 : laCNAB400), alvo, QStringLiteral("layout trocado"));
    Exige(f.TipoMovimento == tmRetorno, alvo, QStringLiteral("retorno lido sem movimento de retorno"));
    Exige(f.DataArquivo.isValid() && f.DataArquivo != kDataAntes, alvo, QStringLiteral("retorno lido sem data"));

    QList<qsizetype> detalhes;
    if (de240) {
        for (qsizetype i = 2; i < registros.size() - 2; ++i)
            if (registros[i].mid(13, 1) == u"T")
                detalhes << i;
    } else {
        for (qsizetype i = 1; i < registros.size() - 1; ++i)
            if (registros[i].startsWith(u'1'))
                detalhes << i;
    }
    Exige(f.Titulos.Count() == detalhes.size(), alvo,
        QStringLiteral("%1 títulos lidos de %2 registros de detalhe").arg(f.Titulos.Count()).arg(detalhes.size()));
    const QString banco = BancoDoCabecalho(cabecalho);
    for (qsizetype k = 0; k < detalhes.size(); ++k) {
        const TTitulo& t = f.Titulos[static_cast<int>(k)];
        const QString& d = registros[detalhes[k]];
        Exige(t.Cedente.ContaBancaria.Banco.Codigo() == banco, alvo,
            QStringLiteral("título do banco %1 num retorno do banco %2")
                .arg(t.Cedente.ContaBancaria.Banco.Codigo(), banco));
        // CNAB240 has the nosso número at 47-56 of segment T; the CNAB400 banks all have the seu número at 38-62.
        Exige(de240 ? t.NossoNumero == d.mid(46, 10) : t.SeuNumero == d.mid(37, 25), alvo,
            QStringLiteral("título %1 não é o do registro %2").arg(k + 1).arg(detalhes[k] + 1));
    }
}

// Not read, and said so: fewer than three records (no rule is asked, layout and movement stay), or a bank
// that reads no return files.
void ConfereNaoLido(const char* alvo, const TCobrancaBancaria& f, const QStringList& registros)
{
    if (registros.size() < 3) {
        Exige(f.LayoutArquivo == laOutro && f.TipoMovimento == tmOutro, alvo,
            QStringLiteral("arquivo curto mudou o layout ou o movimento"));
        return;
    }
    const RegraBanco* regra = BuscaRegra(u"TBanco" + BancoDoCabecalho(registros[0]));
    Exige(regra && regra->LerRetorno == SemRetorno, alvo,
        QStringLiteral("retorno de %1 linhas não lido sem motivo").arg(registros.size()));
}

int Retorno(const char* alvo, const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray conteudo = Bytes(dados, tamanho);
    TCobrancaBancaria f;
    f.NomeArquivo = ArquivoCom(conteudo, "retorno.ret");
    f.DataArquivo = kDataAntes;
    f.NumeroArquivo = kNumeroAntes;
    f.LayoutArquivo = laOutro;
    f.TipoMovimento = tmOutro;
    bool lido = false;
    const bool respondeu = Cumpre(alvo, [&] { lido = f.LerRetorno(); });
    if (!lido) {
        // A return that is not read writes nothing: no title, and the file's date and number as they were.
        Exige(
            f.Titulos.Count() == 0, alvo, QStringLiteral("retorno não lido deixou %1 títulos").arg(f.Titulos.Count()));
        Exige(f.DataArquivo == kDataAntes && f.NumeroArquivo == kNumeroAntes, alvo,
            QStringLiteral("retorno não lido mudou a data ou o número do arquivo"));
    }
    const QStringList registros = Registros(conteudo);
    if (lido)
        ConfereLido(alvo, f, registros);
    else if (respondeu)
        ConfereNaoLido(alvo, f, registros);
    // The report of what was read never fails: every title's bank is one with a rule.
    if (lido)
        Exige(Cumpre(alvo, [&] { f.GerarRelatorio(); }), alvo, QStringLiteral("relatório do retorno lido falhou"));
    return 0;
}

} // namespace

int FuzzRetornoCnab400(const std::uint8_t* dados, std::size_t tamanho)
{
    return Retorno("retorno_cnab400", dados, tamanho);
}

int FuzzRetornoCnab240(const std::uint8_t* dados, std::size_t tamanho)
{
    return Retorno("retorno_cnab240", dados, tamanho);
}

} // namespace karvo::fuzz
