/*
 * Supplies the title, file and record text that bank file tests work from. Lines are composed by
 * placing text at fixed columns, saved as a Latin-1 file, and read back by the collection whose
 * NomeArquivo was pointed at it. When a refusal is expected, the call is wrapped so that the
 * exception's text can be compared.
 */
#pragma once
// Titles, files and field builders shared by the file tests.

#include "payments/boleto/cobranca.h"
#include "payments/boleto/erro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace apoio {

using namespace karvo::cobranca;
using karvo::Money;

inline std::unique_ptr<TTitulo> Titulo(const char16_t* banco)
{
    auto t = std::make_unique<TTitulo>();
    TCedente& c = t->Cedente;
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = u"12345678000195"_qs;
    c.Nome = u"São João & Cia"_qs;
    c.CodigoCedente = u"12345"_qs;
    c.ContaBancaria.Banco.setCodigo(QString::fromUtf16(banco));
    c.ContaBancaria.CodigoAgencia = u"57"_qs;
    c.ContaBancaria.DigitoAgencia = u"3"_qs;
    c.ContaBancaria.NumeroConta = u"12345"_qs;
    c.ContaBancaria.DigitoConta = u"6"_qs;
    t->SeuNumero = u"NF55"_qs;
    t->NossoNumero = u"123"_qs;
    t->NumeroDocumento = u"NF55-1"_qs;
    t->Carteira = u"109"_qs;
    t->EspecieDocumento = edDuplicataMercantil;
    t->DataVencimento = karvo::EncodeDate(2024, 6, 10);
    t->DataDocumento = karvo::EncodeDate(2024, 5, 2);
    t->ValorDocumento = Money::fromCents(123456);
    TPessoa& s = t->Sacado;
    s.TipoInscricao = tiPessoaFisica;
    s.NumeroCPFCGC = u"12345678901"_qs;
    s.Nome = u"Frigorífico Boa Carne"_qs;
    s.Endereco.Rua = u"Rua das Flores"_qs;
    s.Endereco.Numero = u"10"_qs;
    s.Endereco.Complemento = u"Sala 2"_qs;
    s.Endereco.Bairro = u"Centro"_qs;
    s.Endereco.CEP = u"1310100"_qs;
    s.Endereco.Cidade = u"Lins"_qs;
    s.Endereco.Estado = u"SP"_qs;
    return t;
}

// Catches karvo::Exception alone; other exception types reach the test framework. The "(nada)"
// result makes a call that threw nothing fail the comparison.
inline QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const karvo::Exception& e) {
        return e.Message();
    }
    return u"(nada)"_qs;
}

// Writes the lines with CR LF and points the collection at the file.
inline void GravaRetorno(TCobrancaBancaria& f, const QTemporaryDir& dir, const QStringList& linhas)
{
    // The name is the same on each call, so a second write to one directory replaces the first
    // file. The directory must outlive the read.
    f.NomeArquivo = dir.filePath(u"retorno.ret"_qs);
    QFile a(f.NomeArquivo);
    a.open(QIODevice::WriteOnly);
    for (const QString& l : linhas)
        a.write(l.toLatin1() + "\r\n");
}

// A record of `tamanho` blanks with texts put at positions counted from 1.
struct Registro {
    explicit Registro(int tamanho)
        : texto(tamanho, u' ')
    {
    }
    Registro& poe(int inicio, const QString& s)
    {
        // Overwrites s.size() characters from column inicio. Text running past the end would
        // lengthen the record, so callers must keep it within tamanho.
        texto.replace(inicio - 1, s.size(), s);
        return *this;
    }
    template <qsizetype N> Registro& poe(int inicio, const char16_t (&s)[N])
    {
        // N counts the literal's terminating null, which must stay out of the record.
        return poe(inicio, QString::fromUtf16(s, N - 1));
    }
    operator QString() const { return texto; }
    QString texto;
};

} // namespace apoio
