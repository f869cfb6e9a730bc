#pragma once
// How a target states the contract it holds a parser to.

#include "platform/values/errors.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>
#include <exception>

namespace karvo::fuzz {

// Prints what broke and aborts: the fuzzer keeps the input, the replay fails.
[[noreturn]] void Quebra(const char* alvo, const QString& motivo);

inline void Exige(bool cumprido, const char* alvo, const QString& motivo)
{
    if (!cumprido)
        Quebra(alvo, motivo);
}

// Runs one parse: true when it returned, false when it raised the module's own `Erro`; any other exception
// breaks the contract.
template <class Erro = Exception, class F> bool Cumpre(const char* alvo, F&& parse)
{
    try {
        parse();
        return true;
    } catch (const Erro&) {
        return false;
    } catch (const std::exception& e) {
        Quebra(alvo, QStringLiteral("exceção estranha ao módulo: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        Quebra(alvo, QStringLiteral("exceção sem tipo"));
    }
}

inline QByteArray Bytes(const std::uint8_t* dados, std::size_t tamanho)
{
    return QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
}

// A file of the input's bytes, in a private folder of the program, for readers that open a file by name.
QString ArquivoCom(const QByteArray& conteudo, const char* nome);

} // namespace karvo::fuzz
