#include "shell/direitos.h"

#include "platform/data/query.h"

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

} // namespace karvo
