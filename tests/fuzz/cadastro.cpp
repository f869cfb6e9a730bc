// The fiscal-document manager's registry answer, its multi-registration walk, and the postal-code SOAP
// answer. The city lookup of the registry answer is a table of two cities in place of KARVO_FIN.CIDADE.

#include "alvos.h"
#include "contrato.h"

#include "loading/postal/cep.h"
#include "loading/registry/cadastro.h"
#include "shell/texto.h"

namespace karvo::fuzz {

namespace {

QString CidadeConhecida(const QString& codigo, const QString& uf)
{
    if (codigo == u"3550308" && uf == u"SP")
        return QStringLiteral("SAO PAULO");
    if (codigo == u"4106902" && uf == u"PR")
        return QStringLiteral("CURITIBA");
    return {};
}

} // namespace

int FuzzRespostaCadastro(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "resposta_cadastro";
    TXMLCadastro cadastro;
    cadastro.XML = QString::fromUtf8(Bytes(dados, tamanho));
    Exige(Cumpre(alvo, [&] { LeRespostaCadastro(cadastro, CidadeConhecida); }), alvo,
        QStringLiteral("a leitura da resposta levantou uma exceção"));
    bool cortada = false;
    Exige(Cumpre(alvo, [&] { cortada = RespostaCortada(cadastro.XML); }), alvo,
        QStringLiteral("a verificação do corte levantou uma exceção"));
    // Only an XML answer can be cut (a byte-order mark before it aside): the manager's plain texts are read
    // as they come.
    QStringView inicio = QStringView(cadastro.XML).trimmed();
    if (inicio.startsWith(u'\uFEFF'))
        inicio = inicio.mid(1).trimmed();
    Exige(!cortada || inicio.startsWith(u'<'), alvo, QStringLiteral("um texto simples dado por cortado"));
    const bool excecao = cadastro.XML.contains(u"EXCEPTION") || cadastro.XML.contains(u"EspdManNFeException");
    if (excecao) {
        Exige(cadastro.SituacaoRetorno.isEmpty() && cadastro.SituacaoCadastro.isEmpty(), alvo,
            QStringLiteral("uma resposta de exceção deu situação"));
        Exige(!cadastro.MotivoRetorno.contains(u'|') && !cadastro.MotivoRetorno.contains(u';'), alvo,
            QStringLiteral("o texto da exceção ficou com separadores"));
    } else {
        Exige(cadastro.CEP == SomenteNumeros(cadastro.CEP), alvo, QStringLiteral("CEP com outros caracteres"));
        // The cache keeps exactly the answers it holds whole from which a status is read: any other
        // answer writes nothing there.
        Exige(CabeNoCache(cadastro.XML) == (cadastro.XML.size() <= 4000 && !cadastro.SituacaoRetorno.isEmpty()), alvo,
            QStringLiteral("o cache guardaria uma resposta sem situação ou maior que a coluna"));
    }
    // Decoding makes no character that the answer did not hold: no NUL, no half of a surrogate pair.
    const bool nulNaResposta = cadastro.XML.contains(QChar(0));
    for (const QString* campo :
        {&cadastro.Nome, &cadastro.Fantasia, &cadastro.Endereco, &cadastro.Bairro, &cadastro.Cidade}) {
        Exige(nulNaResposta || !campo->contains(QChar(0)), alvo, QStringLiteral("NUL decodificado"));
        Exige(campo->isValidUtf16(), alvo, QStringLiteral("texto decodificado com metade de um par"));
    }
    return 0;
}

// The first line is the customer's state registration on file; the rest is the answer.
int FuzzCaminhadaCadastros(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "caminhada_cadastros";
    const QString texto = QString::fromUtf8(Bytes(dados, tamanho));
    const qsizetype quebra = texto.indexOf(u'\n');
    // The registration on file comes through the database's digits filter.
    const QString inscricao = quebra < 0 ? QString() : SomenteNumeros(texto.left(quebra));
    const QString resposta = quebra < 0 ? texto : texto.mid(quebra + 1);
    TF_SEFAZ sefaz;
    int resultado = -1;
    Exige(Cumpre(alvo, [&] { resultado = sefaz.CaminhadaMultiplosCadastros(resposta, inscricao, CidadeConhecida); }),
        alvo, QStringLiteral("a caminhada levantou uma exceção"));
    Exige(resultado == 0 || resultado == 1, alvo, QStringLiteral("resultado %1").arg(resultado));
    if (!resposta.contains(u"<infCad>"))
        Exige(resultado == 0 && sefaz.XMLCadastro.Nome.isEmpty() && sefaz.L_nome.isEmpty(), alvo,
            QStringLiteral("uma resposta sem bloco preencheu o cadastro"));
    else
        Exige((resultado == 0) == (sefaz.XMLCadastro.SituacaoCadastro == u"1"), alvo,
            QStringLiteral("resultado %1 com situação %2").arg(resultado).arg(sefaz.XMLCadastro.SituacaoCadastro));
    return 0;
}

int FuzzRespostaCep(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "resposta_cep";
    CepStructArray lista;
    Cumpre(alvo, [&] { lista = LeRespostaSoap(Bytes(dados, tamanho)); });
    return 0;
}

} // namespace karvo::fuzz
