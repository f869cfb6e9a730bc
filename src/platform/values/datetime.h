#pragma once
// Dates as the screens compute with them: a day number counted from 30/12/1899, with the time of
// day as its fraction, so that date - date is days and date + n adds days. Text is "dd/mm/yyyy".

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <compare>
#include <optional>

namespace karvo {

class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double dias)
        : dias_(dias)
    {
    }
    // An invalid QDateTime gives the zero date (30/12/1899 00:00).
    static TDateTime From(const QDateTime& momento);
    static TDateTime From(const QDate& dia);

    constexpr double Value() const { return dias_; }
    constexpr bool IsZero() const { return dias_ == 0; }
    QDateTime ToQDateTime() const; // local time, to the nearest millisecond
    QDate ToQDate() const;
    QTime ToQTime() const;

    friend constexpr TDateTime operator+(TDateTime d, double dias) { return TDateTime(d.dias_ + dias); }
    friend constexpr TDateTime operator-(TDateTime d, double dias) { return TDateTime(d.dias_ - dias); }
    friend constexpr double operator-(TDateTime a, TDateTime b) { return a.dias_ - b.dias_; }
    friend constexpr auto operator<=>(TDateTime, TDateTime) = default;

private:
    double dias_ = 0;
};

struct TDataDecodificada {
    int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0, milissegundo = 0;
};

// Raise EConvertError on a date that does not exist.
TDateTime EncodeDate(int ano, int mes, int dia);
TDateTime EncodeTime(int hora, int minuto, int segundo, int milissegundo = 0);
TDataDecodificada Decode(TDateTime d);

TDateTime DateOf(TDateTime d); // midnight of the same day
TDateTime TimeOf(TDateTime d); // the time of day alone
TDateTime IncMonth(TDateTime d, int meses = 1);
TDateTime StartOfTheMonth(TDateTime d);
TDateTime EndOfTheMonth(TDateTime d); // last day, 23:59:59.999
int DayOfWeek(TDateTime d);           // 1 Sunday ... 7 Saturday

// "dd/mm/yyyy"; DateTimeToStr adds " hh:nn:ss" unless the time is midnight.
QString DateToStr(TDateTime d);
QString TimeToStr(TDateTime d);
QString DateTimeToStr(TDateTime d);
// Accepts "d/m/yy", "dd/mm/yyyy" and either followed by "hh:nn" or "hh:nn:ss".
std::optional<TDateTime> TryStrToDateTime(const QString& texto);
TDateTime StrToDate(const QString& texto);     // raises EConvertError
TDateTime StrToDateTime(const QString& texto); // raises EConvertError

// Mask letters: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm, "/" and ":" as
// themselves, quoted text literal. Month and day names are Portuguese.
QString FormatDateTime(const QString& mascara, TDateTime d);

} // namespace karvo
