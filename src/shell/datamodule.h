#pragma once
// The module-wide data module: the database every query of the module reaches by the name "Data_Base",
// the language dispatcher and the grid's localizer.

#include "platform/data/database.h"
#include "shell/idioma.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

namespace karvo {

struct ConfiguracaoConexao;

class TDataModule_Library {
public:
    TDataModule_Library();
    ~TDataModule_Library();
    TDataModule_Library(const TDataModule_Library&) = delete;
    TDataModule_Library& operator=(const TDataModule_Library&) = delete;

    TsiLangDispatcher siLangDispatcher_Main;
    TcxLocalizer cxLocalizer;
    TDatabase Database1{QStringLiteral("Data_Base")};

    void DataModuleCreate();
    // Only a connection the module opened itself runs this; attaching the host's session does not.
    void Database1AfterConnect(TDatabase& Sender);
    void SetEmpresa(double codigo_empresa);

    // The parameters Database1 holds until the host binds its session.
    static QStringList ParametrosIniciais(const ConfiguracaoConexao& configuracao);
    // The connection Database1 opens by itself from its parameters.
    static QSqlDatabase AbreConexaoPropria(TDatabase& banco, const ConfiguracaoConexao& configuracao);
};

extern TDataModule_Library* DataModule_Library;

// The "*BDE*" rows the host wrote into the session table, as "NAME=value" lines in their order, read
// and deleted on Database1.
void LeParametrosSessao(QStringList& parametros);

// One session row: NAME and C_VALUE.
struct LinhaSessao {
    QString nome, valor;
};
// The rows as parameter lines, one a row: its name without "*BDE*", "=", its value.
QStringList ParametrosSessao(const std::vector<LinhaSessao>& linhas);
// The language the session's "LANGUAGE" line selects; Portuguese when it holds no number.
int IdiomaDaSessao(const TDatabase& banco);

// The company of a "DEFAULT COMPANY" text: 1 when it is empty or no number.
double EmpresaPadrao(const QString& texto);

} // namespace karvo
