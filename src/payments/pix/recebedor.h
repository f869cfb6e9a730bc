#pragma once
// The receiver printed into QR codes and signing requests, the application's data and the proxy:
// the value objects that the PIX component owns.

#include <QString>

namespace karvo::pix {

class TPixRecebedor {
public:
    const QString& Nome() const { return nome_; }
    const QString& Cidade() const { return cidade_; }
    const QString& UF() const { return uf_; }
    const QString& CEP() const { return cep_; }
    int CodCategoriaComerciante() const { return mcc_; }

    // Trimmed, cut to 25 characters, without accents.
    void setNome(const QString& valor);
    // Trimmed, cut to 15 characters, without accents.
    void setCidade(const QString& valor);
    // Trimmed; one of the federation units or EX, else EPixException.
    void setUF(const QString& valor);
    // Digits only.
    void setCEP(const QString& valor);
    // 0, or 100 to 9999, else EPixException.
    void setCodCategoriaComerciante(int valor);

    void Clear();
    void Assign(const TPixRecebedor& origem);

private:
    QString nome_, cidade_, uf_, cep_;
    int mcc_ = 0;
};

class TPixDadosAutomacao {
public:
    QString NomeSoftwareHouse, CNPJSoftwareHouse, NomeAplicacao, VersaoAplicacao;
    void Clear() { *this = {}; }
    void Assign(const TPixDadosAutomacao& origem) { *this = origem; }
};

class THttpProxy {
public:
    QString Host, Port, User, Pass;
    void Clear() { *this = {}; }
    void Assign(const THttpProxy& origem) { *this = origem; }
};

} // namespace karvo::pix
