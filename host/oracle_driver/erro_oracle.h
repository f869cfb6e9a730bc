#pragma once
// An error with an Oracle text ("ORA-00942: table or view does not exist").

#include <QtCore/QString>

#include <stdexcept>

namespace karvo::host::ora {

class ErroOracle : public std::runtime_error {
public:
    ErroOracle(int codigo, const QString& texto);
    int codigo() const { return codigo_; }
    // "ORA-nnnnn: texto"
    const QString& mensagem() const { return mensagem_; }

private:
    int codigo_;
    QString mensagem_;
};

QString TextoOra(int codigo, const QString& texto);

} // namespace karvo::host::ora
