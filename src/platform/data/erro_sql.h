#pragma once
// The user's text of a database error. Private to the data folder.

#include <QtCore/QString>

class QSqlError;

namespace karvo::data {

// The server's text ("ORA-20001: ...") when there is one, else the driver's.
QString MensagemDe(const QSqlError& erro);

} // namespace karvo::data
