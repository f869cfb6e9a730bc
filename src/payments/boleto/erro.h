#pragma once
// The one error of the collection area: a Portuguese message for the user, kept as QString.

#include <QString>

#include <stdexcept>

namespace karvo::cobranca {

class ErroCobranca : public std::runtime_error {
public:
    explicit ErroCobranca(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
        , mensagem_(mensagem)
    {
    }
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// A text that should hold a whole number and does not, as the platform's strict conversion says it.
[[noreturn]] void ErroInteiroInvalido(const QString& texto);

} // namespace karvo::cobranca
