#include "shell/direitos.h"

#include "platform/data/query.h"
#include "platform/values/errors.h"

#include <QtCore/QRegularExpression>

namespace karvo {

namespace {

constexpr auto kDireitos
    = R"(SELECT NVL(karvo.pkg_karvo.get_NO_INSERT,0) NO_INSERT, NVL(karvo.pkg_karvo.get_NO_UPDATE,0) NO_UPDATE, NVL(karvo.pkg_karvo.get_NO_DELETE,0) NO_DELETE from DUAL)";

} // namespace

Direitos LeDireitos()
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf8(kDireitos));
    q.Open();
    return {q.FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1,
        q.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1,
        q.FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1};
}

int LeDireito(TQuery& permissoes, const QString& coluna)
{
    permissoes.Close();
    permissoes.Open();
    return permissoes.FieldByName(coluna).AsInteger();
}

bool TemDireito(const QString& coluna)
{
    // The name goes into the statement's text, so only a plain column name is accepted. The pattern ends
    // at the end of the text: a "$" would also let a final line break through.
    static const QRegularExpression kColuna(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*\\z"));
    if (!kColuna.match(coluna).hasMatch())
        throw Exception(QStringLiteral("Direito inválido: ") + coluna);
    TQuery q;
    q.SQL().SetText(QStringLiteral("SELECT NVL(MAX(") + coluna
        + QStringLiteral("), 0) DIREITO FROM KARVO_RH.FUNCIONARIO WHERE USERNAME = USER"));
    return LeDireito(q, QStringLiteral("DIREITO")) == 1;
}

} // namespace karvo
