#include "payments/pix/openssl.h"

#include "payments/pix/excecoes.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QFile>

namespace karvo::pix {

struct TUtilitarioOpenSSL::Chave {
    EVP_PKEY* pkey = nullptr;
    ~Chave() { EVP_PKEY_free(pkey); }
};

namespace {

int Senha(char* buf, int size, int, void* userdata)
{
    const auto* senha = static_cast<const QByteArray*>(userdata);
    int n = std::min<int>(size, int(senha->size()));
    std::copy_n(senha->constData(), n, buf);
    return n;
}

} // namespace

TUtilitarioOpenSSL::TUtilitarioOpenSSL() = default;
TUtilitarioOpenSSL::~TUtilitarioOpenSSL() = default;

bool TUtilitarioOpenSSL::CarregarChavePrivada(const QByteArray& conteudo, const QByteArray& senha)
{
    chave_.reset();
    QByteArray s = senha;
    BIO* bio = BIO_new_mem_buf(conteudo.constData(), int(conteudo.size()));
    EVP_PKEY* k = conteudo.contains("-----BEGIN") ? PEM_read_bio_PrivateKey(bio, nullptr, Senha, &s)
                                                  : d2i_PKCS8PrivateKey_bio(bio, nullptr, Senha, &s);
    BIO_free(bio);
    if (!k && !conteudo.contains("-----BEGIN")) {
        const auto* p = reinterpret_cast<const unsigned char*>(conteudo.constData());
        k = d2i_AutoPrivateKey(nullptr, &p, long(conteudo.size()));
    }
    ERR_clear_error();
    if (!k)
        return false;
    chave_ = std::make_unique<Chave>();
    chave_->pkey = k;
    return true;
}

bool TUtilitarioOpenSSL::CarregarChavePrivadaDeArquivo(const QString& arquivo, const QByteArray& senha)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return CarregarChavePrivada(f.readAll(), senha);
}

QString TUtilitarioOpenSSL::CriarCSR(const TAssuntoCSR& assunto) const
{
    if (!chave_)
        throw EPixException(QStringLiteral("Chave privada não carregada"));
    std::unique_ptr<X509_REQ, decltype(&X509_REQ_free)> req(X509_REQ_new(), X509_REQ_free);
    X509_REQ_set_version(req.get(), 0);
    X509_NAME* nome = X509_REQ_get_subject_name(req.get());
    auto por = [nome](const char* campo, const QString& valor) {
        if (valor.isEmpty())
            return;
        QByteArray v = valor.toUtf8();
        X509_NAME_add_entry_by_txt(
            nome, campo, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(v.constData()), int(v.size()), -1, 0);
    };
    por("CN", assunto.CommonName);
    por("O", assunto.Organization);
    por("OU", assunto.OrganizationalUnit);
    por("L", assunto.Locality);
    por("ST", assunto.State);
    por("C", assunto.Country);
    if (X509_REQ_set_pubkey(req.get(), chave_->pkey) != 1
        || X509_REQ_sign(req.get(), chave_->pkey, EVP_sha512()) <= 0) {
        ERR_clear_error();
        throw EPixException(QStringLiteral("Não foi possível assinar o pedido de certificado"));
    }
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509_REQ(bio, req.get());
    char* dados = nullptr;
    long n = BIO_get_mem_data(bio, &dados);
    QString pem = QString::fromLatin1(dados, n);
    BIO_free(bio);
    return pem;
}

} // namespace karvo::pix
