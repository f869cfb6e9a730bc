/*
 * Keeps a list of lines and calls OnChange after its edits. Every edit ends in mudou, which calls
 * the handler at once or, inside an update, leaves a mark that the outermost EndUpdate turns into
 * one call.
 */
#include "platform/values/strings.h"

#include "platform/values/errors.h"

namespace karvo {

const QString& TStrings::operator[](int i) const
{
    if (i < 0 || i >= Count())
        throw EDatabaseError(QStringLiteral("Índice de linha fora dos limites (%1)").arg(i));
    return linhas_[i];
}

// The discarded read is the range check: it raises before anything changes.
void TStrings::Set(int i, const QString& linha)
{
    (void)(*this)[i];
    linhas_[i] = linha;
    mudou();
}

void TStrings::Add(const QString& linha)
{
    linhas_.append(linha);
    mudou();
}

void TStrings::Insert(int i, const QString& linha)
{
    if (i < 0 || i > Count())
        throw EDatabaseError(QStringLiteral("Índice de linha fora dos limites (%1)").arg(i));
    linhas_.insert(i, linha);
    mudou();
}

void TStrings::Delete(int i)
{
    (void)(*this)[i];
    linhas_.removeAt(i);
    mudou();
}

void TStrings::Clear()
{
    if (linhas_.isEmpty())
        return;
    linhas_.clear();
    mudou();
}

int TStrings::IndexOf(const QString& linha) const
{
    return static_cast<int>(linhas_.indexOf(linha));
}

QString TStrings::Text() const
{
    QString t;
    for (const QString& l : linhas_)
        t += l + QStringLiteral("\r\n");
    return t;
}

void TStrings::SetText(const QString& texto)
{
    QString t = texto;
    // CR LF has to go first, or its CR and LF would count as two breaks. "a\r\nb\r\n" then splits
    // into a, b and an empty tail, which is dropped so that Text and SetText agree.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList linhas = t.split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    Assign(linhas);
}

void TStrings::Assign(const QStringList& linhas)
{
    linhas_ = linhas;
    mudou();
}

void TStrings::EndUpdate()
{
    // An unmatched call is ignored, and the mark is cleared before the handler runs so that edits
    // made there can set it anew.
    if (atualizando_ > 0 && --atualizando_ == 0 && pendente_) {
        pendente_ = false;
        if (OnChange)
            OnChange();
    }
}

void TStrings::mudou()
{
    if (atualizando_ > 0) {
        pendente_ = true;
        return;
    }
    if (OnChange)
        OnChange();
}

} // namespace karvo
