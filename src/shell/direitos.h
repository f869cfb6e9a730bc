#pragma once
// The user's rights on the module's screens: the insert, update and delete rights, read once per showing
// by the list and editor bases, and the feature rights of the user's employee row, read at every action.

#include <QtCore/QString>

namespace karvo {

class TQuery;

struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// A right is lacking exactly when its flag reads 1.
Direitos LeDireitos();

// A feature right as it stands now: the permission query is closed and opened again before its column is
// read, so that a right revoked while a screen stands on a record is refused at the next action. 0 without
// a row.
int LeDireito(TQuery& permissoes, const QString& coluna);
// Whether the column of the user's KARVO_RH.FUNCIONARIO row reads 1 now. The column is a name of the code.
bool TemDireito(const QString& coluna);

} // namespace karvo
