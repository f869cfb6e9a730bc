/*
 * Parses a dataset filter by recursive descent and returns it as nested lambdas, so that a row is
 * tested without reading the text again. Compila builds an Analisador, which keeps one token ahead
 * in atual_: avanca replaces that token, and the grammar methods look at it, consume what they
 * accept and leave the next one ready. The lambdas hold their operands by value, with column
 * numbers instead of names, so they outlive the parser. Nulo, Compara and Iguais hold the rules
 * for values, and Iguais gives key matching the same idea of null, number and date as the filters
 * have.
 */
#include "platform/data/filtro.h"

#include "platform/values/datetime.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"

#include <QtCore/QDateTime>

#include <memory>
#include <vector>

namespace karvo::filtro {
namespace {

// Booleans count as numbers, so a true cell equals the constant 1. A number kept as text does not
// count here; comoNumero converts it when the other side is a number.
bool ehNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool ehData(const QVariant& v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

// No result means that the value is not a number, which sends Compara on to dates or text instead
// of taking the value as 0.
std::optional<double> comoNumero(const QVariant& v)
{
    if (ehNumero(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::QString)
        return TryStrToFloat(v.toString());
    return std::nullopt;
}

// A date without a time becomes midnight, so it is less than 08:00 of the same day. Text that does
// not parse gives an invalid QDateTime, which Compara tests before it compares.
QDateTime comoData(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (auto d = TryStrToDateTime(v.toString()))
        return d->ToQDateTime();
    return {};
}

struct Token {
    enum Tipo { Nome, Numero, Texto, Operador, Palavra, Abre, Fecha, Fim } tipo;
    QString texto;
};

class Analisador {
public:
    Analisador(const QString& e, const Resolve& r)
        : expr_(e)
        , resolve_(r)
    {
        // The grammar methods expect atual_ to be filled already. This first scan can raise, for
        // instance on a quote that is never closed.
        avanca();
    }

    Predicado expressao()
    {
        Predicado p = ou();
        // Text left after a complete expression is an error: "A = 1 B = 2" stops at B.
        if (atual_.tipo != Token::Fim)
            erro();
        return p;
    }

private:
    [[noreturn]] void erro() const
    {
        throw EDatabaseError(QStringLiteral("Expressão de filtro inválida: %1").arg(expr_));
    }

    void avanca()
    {
        while (pos_ < expr_.size() && expr_[pos_].isSpace())
            ++pos_;
        if (pos_ >= expr_.size()) {
            atual_ = {Token::Fim, {}};
            return;
        }
        QChar c = expr_[pos_];
        if (c == u'(' || c == u')') {
            atual_ = {c == u'(' ? Token::Abre : Token::Fecha, QString(c)};
            ++pos_;
        } else if (c == u'\'') {
            QString t;
            ++pos_;
            for (;;) {
                if (pos_ >= expr_.size())
                    erro();
                if (expr_[pos_] == u'\'') {
                    // A doubled quote is one quote of the text: 'D''Or' gives D'Or. The lookahead
                    // must come before the closing case, or the literal would end at the first of
                    // the two.
                    if (pos_ + 1 < expr_.size() && expr_[pos_ + 1] == u'\'') {
                        t += u'\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                t += expr_[pos_++];
            }
            atual_ = {Token::Texto, t};
        } else if (c == u'[' || c == u'"') {
            QChar fim = c == u'[' ? u']' : u'"';
            qsizetype f = expr_.indexOf(fim, pos_ + 1);
            if (f < 0)
                erro();
            // A delimited name skips the keyword test below, so a field called OR or one with
            // blanks can be written as [OR] or [Nome Completo].
            atual_ = {Token::Nome, expr_.mid(pos_ + 1, f - pos_ - 1)};
            pos_ = f + 1;
        } else if (c.isDigit() || ((c == u'-' || c == u'.') && pos_ + 1 < expr_.size() && expr_[pos_ + 1].isDigit())) {
            qsizetype i = pos_ + 1;
            while (i < expr_.size() && (expr_[i].isDigit() || expr_[i] == u'.'))
                ++i;
            // The sign belongs to the number, as the grammar has no arithmetic: "-5" is one token.
            atual_ = {Token::Numero, expr_.mid(pos_, i - pos_)};
            pos_ = i;
        } else if (c == u'<' || c == u'>' || c == u'=' || c == u'!') {
            QString op(c);
            if (pos_ + 1 < expr_.size() && (expr_[pos_ + 1] == u'=' || (c == u'<' && expr_[pos_ + 1] == u'>')))
                op += expr_[pos_ + 1];
            pos_ += op.size();
            // Both spellings of "different" become "<>", the one that primario tests.
            atual_ = {Token::Operador, op == u"!=" ? QStringLiteral("<>") : op};
        } else if (c.isLetterOrNumber() || c == u'_') {
            qsizetype i = pos_;
            while (i < expr_.size()
                && (expr_[i].isLetterOrNumber() || expr_[i] == u'_' || expr_[i] == u'$' || expr_[i] == u'#'))
                ++i;
            QString w = expr_.mid(pos_, i - pos_);
            pos_ = i;
            QString u = w.toUpper();
            bool palavra = u == u"AND" || u == u"OR" || u == u"NOT" || u == u"IS" || u == u"NULL";
            // Keywords are kept in upper case for palavra to compare; names keep their own case
            // for the resolver.
            atual_ = {palavra ? Token::Palavra : Token::Nome, palavra ? u : w};
        } else {
            erro();
        }
    }

    // Consumes the token only when it is the given keyword, so callers can probe for optional
    // words.
    bool palavra(const char16_t* p)
    {
        if (atual_.tipo == Token::Palavra && atual_.texto == p) {
            avanca();
            return true;
        }
        return false;
    }

    // OR binds loosest, then AND, then NOT: "A = 1 OR B = 2 AND C = 3" reads as A = 1 OR (B = 2
    // AND C = 3).
    Predicado ou()
    {
        Predicado a = e();
        while (palavra(u"OR")) {
            Predicado b = e();
            // The left side is captured by copy before `a` is replaced; a reference would make the
            // new predicate call itself.
            a = [a, b](const Linha& l) { return a(l) || b(l); };
        }
        return a;
    }

    Predicado e()
    {
        Predicado a = nao();
        while (palavra(u"AND")) {
            Predicado b = nao();
            a = [a, b](const Linha& l) { return a(l) && b(l); };
        }
        return a;
    }

    Predicado nao()
    {
        if (palavra(u"NOT")) {
            // Recurses so that NOT can be repeated. It takes in one whole comparison or
            // parenthesis: "NOT A = 1 AND B = 2" negates just the first comparison.
            Predicado a = nao();
            return [a](const Linha& l) { return !a(l); };
        }
        return primario();
    }

    // An operand: a field (its column) or a constant.
    struct Operando {
        int coluna = -1;
        QVariant constante;
    };

    Operando operando()
    {
        Operando o;
        if (atual_.tipo == Token::Nome) {
            // The name is resolved once, while compiling. The predicate keeps this column number,
            // so it holds only while the fields stay in the same order.
            o.coluna = resolve_(atual_.texto);
            if (o.coluna < 0)
                throw EDatabaseError(QStringLiteral("Campo '%1' não encontrado no filtro").arg(atual_.texto));
        } else if (atual_.tipo == Token::Numero) {
            o.constante = atual_.texto.toDouble();
        } else if (atual_.tipo == Token::Texto) {
            o.constante = atual_.texto;
        } else if (atual_.tipo == Token::Palavra && atual_.texto == u"NULL") {
            o.constante = QVariant();
        } else {
            erro();
        }
        avanca();
        return o;
    }

    Predicado primario()
    {
        if (atual_.tipo == Token::Abre) {
            avanca();
            Predicado p = ou();
            if (atual_.tipo != Token::Fecha)
                erro();
            avanca();
            return p;
        }
        Operando a = operando();
        if (palavra(u"IS")) {
            bool negado = palavra(u"NOT");
            if (!palavra(u"NULL"))
                erro();
            // A constant can stand on the left as well; it has column -1 and is tested itself.
            return [a, negado](const Linha& l) {
                bool nulo = Nulo(a.coluna >= 0 ? l(a.coluna) : a.constante);
                return negado ? !nulo : nulo;
            };
        }
        if (atual_.tipo != Token::Operador)
            erro();
        QString op = atual_.texto;
        avanca();
        Operando b = operando();
        return [a, b, op](const Linha& l) {
            const QVariant x = a.coluna >= 0 ? l(a.coluna) : a.constante;
            const QVariant y = b.coluna >= 0 ? l(b.coluna) : b.constante;
            // A comparison with null on either side is false, even "<>" or "= NULL"; IS NULL is
            // the way to ask for nulls. The result is plain true or false, so NOT around such a
            // comparison gives true.
            if (Nulo(x) || Nulo(y))
                return false;
            int c = Compara(x, y);
            if (op == u"=")
                return c == 0;
            if (op == u"<>")
                return c != 0;
            if (op == u"<")
                return c < 0;
            if (op == u">")
                return c > 0;
            if (op == u"<=")
                return c <= 0;
            return c >= 0;
        };
    }

    QString expr_;
    const Resolve& resolve_;
    qsizetype pos_ = 0;
    Token atual_{Token::Fim, {}};
};

} // namespace

// An empty string counts as null, which the filters, Locate's equality and the parameters of
// queries all share.
bool Nulo(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    return v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isEmpty();
}

int Compara(const QVariant& a, const QVariant& b)
{
    bool na = Nulo(a), nb = Nulo(b);
    // Two nulls are equal here, which ordering needs; the filter's comparisons test for null
    // before they call this.
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    // One numeric side is enough: the number 9 against the text "10" gives -1. Two texts are
    // compared as text, where "10" comes before "9". If either side does not convert, the next
    // rules are tried.
    if (ehNumero(a) || ehNumero(b)) {
        auto x = comoNumero(a), y = comoNumero(b);
        if (x && y)
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
    }
    if (ehData(a) || ehData(b)) {
        QDateTime x = comoData(a), y = comoData(b);
        if (x.isValid() && y.isValid())
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    // By character code, with case and without locale: "a" comes after "B".
    int c = QString::compare(a.toString(), b.toString());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool Iguais(const QVariant& valor, const QVariant& chave, bool semCaixa, bool parcial)
{
    bool nv = Nulo(valor), nc = Nulo(chave);
    if (nv || nc)
        return nv && nc;
    // For numbers and dates the case and partial options have no effect, so key 1 does not match
    // 10 even when parcial is set.
    if (ehNumero(valor) || ehNumero(chave) || ehData(valor) || ehData(chave))
        return Compara(valor, chave) == 0;
    QString v = valor.toString(), c = chave.toString();
    Qt::CaseSensitivity cs = semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return parcial ? v.startsWith(c, cs) : v.compare(c, cs) == 0;
}

Predicado Compila(const QString& expressao, const Resolve& resolve)
{
    // The parser keeps a reference to `resolve`, which is enough because it ends with this call.
    Analisador a(expressao, resolve);
    return a.expressao();
}

} // namespace karvo::filtro
