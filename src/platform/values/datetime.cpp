/*
 * Converts between day numbers, calendar fields and text. Almost everything passes through two
 * helpers: partes splits a day number into whole days and milliseconds, and junta puts them back
 * together, so rounding and the sign rule for dates before the epoch live in one place. Calendar
 * arithmetic is left to QDate, reached by adding the whole days to kEpoca. Parsing returns an
 * empty optional on bad text, and the StrTo functions turn that into EConvertError.
 */
#include "platform/values/datetime.h"

#include "platform/values/errors.h"

#include <cmath>

namespace karvo {
namespace {

constexpr qint64 kMsDia = 86400000;
// Day 0. Whole day numbers are offsets from this date, negative before it.
const QDate kEpoca(1899, 12, 30);

// Indexed by month - 1.
const char16_t* const kMeses[] = {u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho", u"julho", u"agosto",
    u"setembro", u"outubro", u"novembro", u"dezembro"};
// Sunday comes first, to match QDate::dayOfWeek() % 7, which turns Qt's Sunday (7) into 0.
const char16_t* const kDias[]
    = {u"domingo", u"segunda-feira", u"terça-feira", u"quarta-feira", u"quinta-feira", u"sexta-feira", u"sábado"};

// Whole days and milliseconds of the day; the fraction is the time even before the epoch.
std::pair<qint64, qint64> partes(double valor)
{
    // Truncation goes toward zero, so -1.25 splits into day -1 and 0.25, which is 29/12/1899
    // 06:00. Both 0.25 and -0.25 give day 0 at 06:00.
    double inteiro = std::trunc(valor);
    qint64 dias = static_cast<qint64>(inteiro);
    qint64 ms = std::llround(std::fabs(valor - inteiro) * kMsDia);
    // Rounding can reach a full day: 1.999999999999 yields 86400000 ms, which becomes day 2 at 0
    // ms. Without this step the time would be out of range for QTime.
    if (ms >= kMsDia) {
        ms -= kMsDia;
        dias += valor < 0 ? -1 : 1;
    }
    return {dias, ms};
}

TDateTime junta(qint64 dias, qint64 ms)
{
    double frac = static_cast<double>(ms) / kMsDia;
    // Before the epoch the time is subtracted, mirroring partes: day -1 with 21600000 ms gives
    // -1.25, not -0.75.
    return TDateTime(dias < 0 ? static_cast<double>(dias) - frac : static_cast<double>(dias) + frac);
}

} // namespace

TDateTime TDateTime::From(const QDateTime& momento)
{
    if (!momento.isValid())
        return {};
    // Takes the date and time as the QDateTime shows them, without converting between time zones.
    return junta(kEpoca.daysTo(momento.date()), momento.time().msecsSinceStartOfDay());
}

TDateTime TDateTime::From(const QDate& dia)
{
    if (!dia.isValid())
        return {};
    return TDateTime(static_cast<double>(kEpoca.daysTo(dia)));
}

QDateTime TDateTime::ToQDateTime() const
{
    return QDateTime(ToQDate(), ToQTime());
}

QDate TDateTime::ToQDate() const
{
    return kEpoca.addDays(partes(dias_).first);
}

QTime TDateTime::ToQTime() const
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(partes(dias_).second));
}

TDateTime EncodeDate(int ano, int mes, int dia)
{
    QDate d(ano, mes, dia);
    // QDate accepts years before 1, so they are refused separately.
    if (!d.isValid() || ano < 1)
        throw EConvertError(QStringLiteral("Data inválida: %1/%2/%3").arg(dia).arg(mes).arg(ano));
    return TDateTime::From(d);
}

TDateTime EncodeTime(int hora, int minuto, int segundo, int milissegundo)
{
    if (hora < 0 || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59 || milissegundo < 0
        || milissegundo > 999)
        throw EConvertError(QStringLiteral("Hora inválida: %1:%2:%3").arg(hora).arg(minuto).arg(segundo));
    return junta(0, ((hora * 60 + minuto) * 60 + segundo) * 1000 + milissegundo);
}

TDataDecodificada Decode(TDateTime d)
{
    // For 3725004 ms the divisions below give 1 hour, 62 % 60 = 2 minutes, 3725 % 60 = 5 seconds
    // and 4 milliseconds.
    auto [dias, ms] = partes(d.Value());
    QDate dia = kEpoca.addDays(dias);
    TDataDecodificada r;
    r.ano = dia.year();
    r.mes = dia.month();
    r.dia = dia.day();
    r.hora = static_cast<int>(ms / 3600000);
    r.minuto = static_cast<int>(ms / 60000 % 60);
    r.segundo = static_cast<int>(ms / 1000 % 60);
    r.milissegundo = static_cast<int>(ms % 1000);
    return r;
}

TDateTime DateOf(TDateTime d)
{
    // Goes through partes rather than plain truncation, so a value within half a millisecond of
    // the next midnight counts as the next day, in agreement with Decode and ToQDate.
    return TDateTime(static_cast<double>(partes(d.Value()).first));
}

TDateTime TimeOf(TDateTime d)
{
    // The result is never negative, even for a date before the epoch.
    return junta(0, partes(d.Value()).second);
}

TDateTime IncMonth(TDateTime d, int meses)
{
    auto [dias, ms] = partes(d.Value());
    // addMonths falls back to the last day when the target month is shorter: 31/01/2023 plus 1
    // gives 28/02/2023. The time of day is kept, and a negative count goes back.
    return junta(kEpoca.daysTo(kEpoca.addDays(dias).addMonths(meses)), ms);
}

TDateTime StartOfTheMonth(TDateTime d)
{
    QDate dia = d.ToQDate();
    return TDateTime::From(QDate(dia.year(), dia.month(), 1));
}

TDateTime EndOfTheMonth(TDateTime d)
{
    QDate dia = d.ToQDate();
    // The last millisecond of the day, so that a "<=" comparison takes in times during the final
    // day.
    return junta(kEpoca.daysTo(QDate(dia.year(), dia.month(), dia.daysInMonth())), kMsDia - 1);
}

int DayOfWeek(TDateTime d)
{
    // Qt counts Monday 1 to Sunday 7: Sunday gives 7 % 7 + 1 = 1 and Saturday 6 + 1 = 7.
    return d.ToQDate().dayOfWeek() % 7 + 1;
}

QString DateToStr(TDateTime d)
{
    return d.ToQDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString TimeToStr(TDateTime d)
{
    return d.ToQTime().toString(QStringLiteral("hh:mm:ss"));
}

QString DateTimeToStr(TDateTime d)
{
    QString t = DateToStr(d);
    // Milliseconds count too: half a second past midnight still adds " 00:00:00".
    if (partes(d.Value()).second != 0)
        t += u' ' + TimeToStr(d);
    return t;
}

std::optional<TDateTime> TryStrToDateTime(const QString& texto)
{
    QString t = texto.trimmed();
    // Skipping empty sections lets several spaces stand between date and time.
    QString parteData = t.section(u' ', 0, 0, QString::SectionSkipEmpty);
    QString parteHora = t.section(u' ', 1, -1, QString::SectionSkipEmpty);
    QStringList d = parteData.split(u'/');
    if (d.size() != 3)
        return std::nullopt;
    bool ok1 = false, ok2 = false, ok3 = false;
    int dia = d[0].toInt(&ok1), mes = d[1].toInt(&ok2), ano = d[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || d[2].size() > 4 || d[2].isEmpty())
        return std::nullopt;
    // Years of one or two digits pivot at 50: "49" is 2049 and "50" is 1950. Three or four digits
    // are taken as written.
    if (d[2].size() <= 2)
        ano += ano < 50 ? 2000 : 1900;
    QDate data(ano, mes, dia);
    if (!data.isValid())
        return std::nullopt;
    qint64 ms = 0;
    if (!parteHora.isEmpty()) {
        QStringList h = parteHora.split(u':');
        // Seconds may be left out and stay 0, but an hour alone is refused.
        if (h.size() < 2 || h.size() > 3)
            return std::nullopt;
        int v[3] = {0, 0, 0};
        int milis = 0;
        for (qsizetype i = 0; i < h.size(); ++i) {
            QString parte = h[i];
            if (i == 2 && parte.contains(u'.')) {
                bool ok = false;
                // The digits after the point are a fraction, so they are padded on the right to
                // three and cut there: ".5" is 500 ms and ".12345" is 123 ms.
                milis = parte.section(u'.', 1).leftJustified(3, u'0').left(3).toInt(&ok);
                if (!ok)
                    return std::nullopt;
                parte = parte.section(u'.', 0, 0);
            }
            bool ok = false;
            v[i] = parte.toInt(&ok);
            if (!ok)
                return std::nullopt;
        }
        // toInt accepts a sign, hence the checks below zero. 24:00 is refused.
        if (v[0] > 23 || v[1] > 59 || v[2] > 59 || v[0] < 0 || v[1] < 0 || v[2] < 0)
            return std::nullopt;
        ms = ((v[0] * 60 + v[1]) * 60 + v[2]) * 1000 + milis;
    }
    return junta(kEpoca.daysTo(data), ms);
}

TDateTime StrToDate(const QString& texto)
{
    // A time after the date is accepted, checked and then dropped.
    if (auto d = TryStrToDateTime(texto))
        return DateOf(*d);
    throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

TDateTime StrToDateTime(const QString& texto)
{
    if (auto d = TryStrToDateTime(texto))
        return *d;
    throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(texto));
}

QString FormatDateTime(const QString& mascara, TDateTime d)
{
    // One left-to-right pass over the mask: each turn handles a quoted text, an am/pm mark, a run
    // of one letter or a single literal character, then moves i past it. Letters match in either
    // case.
    TDataDecodificada p = Decode(d);
    QDate dia = d.ToQDate();
    QString r;
    bool depoisDeHora = false; // 'm' right after an hour means minutes
    auto dois = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    const qsizetype n = mascara.size();
    for (qsizetype i = 0; i < n;) {
        QChar c = mascara[i];
        QChar m = c.toLower();
        // Length of the run of `letra` starting at i, which is captured by reference and so is
        // always the current position.
        auto corrida = [&](QChar letra) {
            qsizetype j = i;
            while (j < n && mascara[j].toLower() == letra)
                ++j;
            return j - i;
        };
        if (c == u'"' || c == u'\'') {
            // Inside one kind of quote the other is plain text. An unclosed quote runs to the end
            // of the mask.
            qsizetype fim = mascara.indexOf(c, i + 1);
            if (fim < 0)
                fim = n;
            r += mascara.mid(i + 1, fim - i - 1);
            i = fim + 1;
            continue;
        }
        if (m == u'a' && mascara.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
            // Adds only the mark; the hour itself is still printed on the 24-hour scale.
            r += p.hora < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        qsizetype k = 1;
        if (m == u'd') {
            k = corrida(u'd');
            if (k == 1)
                r += QString::number(p.dia);
            else if (k == 2)
                r += dois(p.dia);
            else if (k == 3)
                r += QString::fromUtf16(kDias[dia.dayOfWeek() % 7]).left(3);
            else if (k == 4)
                r += QString::fromUtf16(kDias[dia.dayOfWeek() % 7]);
            else
                r += DateToStr(d);
            depoisDeHora = false;
        } else if (m == u'm') {
            k = corrida(u'm');
            // In "hh:mm" the mm is minutes, while in "dd/mm" it is the month. Three or more
            // letters mean the month name even after an hour.
            if (depoisDeHora && k <= 2)
                r += k == 1 ? QString::number(p.minuto) : dois(p.minuto);
            else if (k == 1)
                r += QString::number(p.mes);
            else if (k == 2)
                r += dois(p.mes);
            else if (k == 3)
                r += QString::fromUtf16(kMeses[p.mes - 1]).left(3);
            else
                r += QString::fromUtf16(kMeses[p.mes - 1]);
            depoisDeHora = false;
        } else if (m == u'y') {
            k = corrida(u'y');
            r += k <= 2 ? dois(p.ano % 100) : QString::number(p.ano).rightJustified(4, u'0');
            depoisDeHora = false;
        } else if (m == u'h') {
            k = corrida(u'h');
            r += k == 1 ? QString::number(p.hora) : dois(p.hora);
            depoisDeHora = true;
        } else if (m == u'n') {
            k = corrida(u'n');
            r += k == 1 ? QString::number(p.minuto) : dois(p.minuto);
            depoisDeHora = false;
        } else if (m == u's') {
            k = corrida(u's');
            r += k == 1 ? QString::number(p.segundo) : dois(p.segundo);
            depoisDeHora = false;
        } else if (m == u'z') {
            k = corrida(u'z');
            r += k < 3 ? QString::number(p.milissegundo) : QString::number(p.milissegundo).rightJustified(3, u'0');
        } else {
            r += c; // separators keep an hour's 'm' as minutes ("hh:mm")
        }
        i += k;
    }
    return r;
}

} // namespace karvo
