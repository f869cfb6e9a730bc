#pragma once
// Fixed-width records of remittance and return files, positions counted from 1 with both ends
// included, exactly as the bank layouts list them.

#include "platform/values/datetime.h"
#include "platform/values/money.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace karvo::cobranca {

// Builds one record field after field. Each field must start where the previous one ended and have
// the width its positions give, so a table typed wrongly fails the first time it is written.
class RegistroEscrito {
public:
    // `contexto` names the title or file in the errors of bad values.
    RegistroEscrito(int tamanho, QString contexto);

    RegistroEscrito& fixo(int inicio, int fim, const QString& texto); // exactly as given
    RegistroEscrito& num(int inicio, int fim, const QString& texto);  // right-aligned, zeros in front
    RegistroEscrito& alfa(int inicio, int fim, const QString& texto); // left-aligned, blanks after
    RegistroEscrito& brancos(int inicio, int fim);
    RegistroEscrito& zeros(int inicio, int fim);
    // Cents with zeros in front; refuses negative amounts and amounts that do not fit.
    RegistroEscrito& valor(int inicio, int fim, Money valor);
    // "ddmmyy" (6 positions) or "ddmmyyyy" (8); refuses an empty date.
    RegistroEscrito& data(int inicio, int fim, const QDate& data);
    // The day of a date-time (zero is an empty date); its time of day is not written.
    RegistroEscrito& data(int inicio, int fim, TDateTime data);
    RegistroEscrito& hora(int inicio, int fim, const QTime& hora); // "hhmmss"

    // The finished record; every position must have been written.
    QString texto() const;

private:
    void confere(int inicio, int fim, qsizetype largura) const;
    RegistroEscrito& poe(int inicio, int fim, const QString& campo);

    int tamanho_;
    QString contexto_;
    QString texto_;
};

// Reads the fields of one record of a return file; a field that should hold a number or a date and
// does not raises a message that names the line and the positions.
class RegistroLido {
public:
    RegistroLido(const QString& linha, int numeroLinha);

    QString texto(int inicio, int fim) const;
    QString aparado(int inicio, int fim) const { return texto(inicio, fim).trimmed(); }
    std::int64_t inteiro(int inicio, int fim, bool apara = false) const;
    // Cents read as a whole number, so 0000000010050 is 100,50; `apara` drops blanks around it first.
    Money valor(int inicio, int fim, bool apara = false) const;
    // A two-digit year above 69 is 19xx. With `zeroEhVazio`, zeros or blanks mean no date.
    QDate data6(int inicio, int fim, bool zeroEhVazio = false) const;
    QDate data8(int inicio, int fim, bool zeroEhVazio = false) const;

private:
    [[noreturn]] void recusa(const QString& molde, int inicio, int fim) const;
    QDate data(int inicio, int fim, bool seculo, bool zeroEhVazio) const;
    const QString& linha_;
    int numero_;
};

// Strict conversion of a whole number: leading blanks and a sign are allowed, nothing else.
bool LeInteiro(QStringView texto, std::int64_t& valor);

} // namespace karvo::cobranca
