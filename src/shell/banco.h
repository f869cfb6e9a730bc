#pragma once
// The small database helpers every screen and layout uses. Each runs its own transient query on
// the database "Data_Base" and frees it before returning, also when it fails; none keeps state.
// Database errors reach the caller unchanged unless a helper says otherwise.

#include "platform/data/query.h"
#include "platform/values/datetime.h"
#include "platform/values/money.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <memory>
#include <optional>

class QSqlDatabase;

namespace karvo {

// "<Todas>" for a code <= 0; otherwise the company's name in upper case, empty when unknown.
QString NomeEmpresa(double codigo);
// The current company's logo; nothing when there is none or anything fails.
std::optional<QImage> LogotipoEmpresa();
QString UsuarioAtual();
int CodigoUsuarioAtual();
TDateTime DataHoraServidor();
QVariant EmpresaAtual();

// The first column of the first row of `Campo` where `CampoChave` equals the text of `Valor` (and
// `Filtro`, when given); Null when no row.
QVariant BuscaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave, const QString& Filtro,
    const QVariant& Valor);
// The row's columns as input-output parameters holding their text, in column order; null when no
// row. `Valor` is bound as it is.
std::unique_ptr<TParams> BuscaCampos(const QString& Tabela, const QString& Campo, const QString& CampoChave,
    const QString& Filtro, const QVariant& Valor);
// The named column of KARVO.CONFIG_KARVO's first row; Null when the table is empty.
QVariant LeConfiguracao(const QString& campo);

// Replaces `marcador` by `texto` in every line of the query's SQL (which closes it).
void SubstituiTextoSQL(TQuery& query, const QString& marcador, const QString& texto);

// Proves a typed login: a second connection with every setting of `principal` but that user and password.
// `nome` holds the connection's name while it is open; false when the server refuses the login, and
// without connecting when the user name or the password is empty.
bool AbreConexaoDeProva(
    const QSqlDatabase& principal, const QString& prefixo, const QString& usuario, const QString& senha, QString& nome);
// Closes and forgets the proof connection named `nome`, when there is one.
void FechaConexaoDeProva(QString& nome);

// The next value of a sequence named "[schema.]name". Any failure, a name of another shape
// included, raises "Sequence <name> não existe!".
double ProximoSequencial(const QString& nome);

// Whether the dataset's current record differs from what it was (see the rule in the source).
bool RegistroAlterado(const TDataSet* query);

// The session's scratch key lists in KARVO.CLAUSULA_IN. No commit of their own.
void LimpaClausulaIn(int chave);
// Numbers (64-bit integers included) go to NUMERO, dates to DATA, text to CARACTER; any other value raises
// "Tipo de dado inválido!" before anything runs.
void InsereClausulaIn(int chave, const QVariant& valor);

// True for 0 without a query; otherwise warns and answers false for an unknown or inactive one.
bool CategoriaPedidoAtiva(double sequencial_categoria_pedido);
int EntidadeAtiva(double id_entidade);
bool EntidadeConsultaSefaz(double id_entidade);
// "ENTIDADE", "PEDIDO", "ROMANEIO", "EXPEDICAO", "FATSAIDA", "OCORIGINACAO", "FATORIGINACAO";
// `codigo_empresa` 0 is the session's company.
bool ConsultaSefazObrigatoria(const QString& processo, double codigo_empresa, double id_entidade);

// The user's own temporary folder, created private to the user, ending with its separator.
QString DiretorioTemporario();
// The whole part, plus 1 from a half up; a negative amount loses its fraction.
int ArredondaInteiro(Money valor);
QVariant IIf(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);

} // namespace karvo
