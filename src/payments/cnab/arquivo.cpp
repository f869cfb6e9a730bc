// Remittance and return files of a collection: the bank's rule builds or reads the records, this
// file moves them to and from the disk.
#include "payments/banks/regra.h"
#include "payments/boleto/erro.h"
#include "payments/cnab/ansi.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace karvo::cobranca {
namespace {

const RegraBanco& RegraDosArquivos(const QString& codigo)
{
    const RegraBanco* regra = BuscaRegra(u"TBanco" + codigo);
    if (!regra)
        throw ErroCobranca(
            QStringLiteral("Processamento de arquivos remessa / retorno para o banco %1 não está disponível")
                .arg(codigo));
    return *regra;
}

// Written beside the target and renamed over it, so an existing file is never left half written.
void GravaLinhas(const QString& nome, const QStringList& linhas)
{
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw ErroCobranca(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(nome, arquivo.errorString()));
    QByteArray dados;
    for (const QString& l : linhas)
        dados += ParaAnsi(l) + "\r\n";
    if (arquivo.write(dados) != dados.size() || !arquivo.commit())
        throw ErroCobranca(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(nome, arquivo.errorString()));
}

} // namespace

bool TCobrancaBancaria::GerarRemessa()
{
    if (Titulos.Count() == 0)
        throw ErroCobranca(
            QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    QStringList remessa;
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste)
        TipoMovimento = tmRemessa;
    const QString codigo = CodigoBanco(Titulos[0].Cedente.ContaBancaria.Banco.Codigo());
    const RegraBanco& regra = RegraDosArquivos(codigo);
    if (!regra.GerarRemessa)
        throw ErroCobranca(
            QStringLiteral("A geração de arquivo remessa para o banco %1 não está disponível").arg(codigo));
    if (!regra.GerarRemessa(regra, *this, remessa))
        return false;
    GravaLinhas(NomeArquivo, remessa);
    return true;
}

bool TCobrancaBancaria::LerRetorno()
{
    Titulos.Clear();
    QFile arquivo(NomeArquivo);
    if (NomeArquivo.isEmpty() || !QFileInfo(NomeArquivo).isFile())
        throw ErroCobranca(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroCobranca(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(NomeArquivo, arquivo.errorString()));
    QStringList retorno = LinhasDoArquivo(arquivo.readAll());
    // A stray blank line after the trailer is not a record.
    while (!retorno.isEmpty() && retorno.last().isEmpty())
        retorno.removeLast();
    if (retorno.size() < 3)
        return false;

    const QString& primeira = retorno[0];
    QString codigo;
    if (primeira.size() == 240) {
        LayoutArquivo = laCNAB240;
        if (primeira.mid(142, 1) != u"2")
            throw ErroCobranca(NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB240");
        codigo = primeira.left(3);
    } else if (primeira.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (primeira.left(19) != u"02RETORNO01COBRANCA")
            throw ErroCobranca(NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB400");
        codigo = primeira.mid(76, 3);
    } else {
        LayoutArquivo = laOutro;
        throw ErroCobranca(NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
    }
    TipoMovimento = tmRetorno;
    const RegraBanco& regra = RegraDosArquivos(codigo);
    if (!regra.LerRetorno)
        throw ErroCobranca(
            QStringLiteral("O processamento de arquivo retorno do banco %1 não está disponível").arg(codigo));
    // A file that is not read writes nothing: the rule fills the collection as it goes, so whatever it
    // took before a bad record goes again, and the file's date and number stay as they were.
    const QDateTime dataAntes = DataArquivo;
    const int numeroAntes = NumeroArquivo;
    const auto desfaz = [&] {
        Titulos.Clear();
        DataArquivo = dataAntes;
        NumeroArquivo = numeroAntes;
    };
    try {
        if (regra.LerRetorno(regra, *this, retorno))
            return true;
    } catch (...) {
        desfaz();
        throw;
    }
    desfaz();
    return false;
}

} // namespace karvo::cobranca
