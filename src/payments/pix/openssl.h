#pragma once
// Keys and certificate signing requests through OpenSSL, for the bank's certificate endpoints.

#include <QByteArray>
#include <QString>

#include <memory>

namespace karvo::pix {

struct TAssuntoCSR {
    QString CommonName, Organization, OrganizationalUnit, Locality, State, Country;
};

class TUtilitarioOpenSSL {
public:
    TUtilitarioOpenSSL();
    ~TUtilitarioOpenSSL();

    // PEM or DER, plain or encrypted under the password; false when it does not read.
    bool CarregarChavePrivada(const QByteArray& conteudo, const QByteArray& senha = {});
    bool CarregarChavePrivadaDeArquivo(const QString& arquivo, const QByteArray& senha = {});
    // The request signed with SHA-512 by the loaded key, as PEM text; EPixException without a key.
    QString CriarCSR(const TAssuntoCSR& assunto) const;

private:
    struct Chave;
    std::unique_ptr<Chave> chave_;
};

} // namespace karvo::pix
