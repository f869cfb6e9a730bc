#pragma once
// Routines every certificate layout shares: the consignee and destination decision, line-break
// removal, the report's columns, and the common print formats.

#include "certificates/formulario.h"

#include <QString>
#include <QStringList>

namespace karvo::certificados {

using Form = TF_CertificadoInspecao;

// Columns of a query's current row, by name.
QString Texto(TQuery* q, const char* coluna);
double Numero(TQuery* q, const char* coluna);
qint64 Inteiro(TQuery* q, const char* coluna);
TDateTime Data(TQuery* q, const char* coluna);

bool Vazio(const QString& texto); // nothing but blanks
// `typed` when its trimmed text is not empty, else `padrao`.
QString Preferido(const QString& digitado, const QString& padrao);

// Decides once per form whether consignee and destination print as "DIVERSOS", and refreshes the
// current pair (and, under "METODO_C", the reference pair) at every call.
void VerificaConsignatarioDestinoDiversos(Form& f);
// Carriage returns and line feeds within the trimmed length become blanks.
QString RemoveQuebraLinha(const QString& texto);
bool MetodoC(); // the configuration's billing method is "METODO_C"
QString TipoDocumentoCertificado(const Form& f);

// "1.234,500" right-aligned to `largura`, and quantities with two or three decimals.
QString Peso(double valor, int largura = 15);
QString Quantidade(double valor, int largura);
QString Quantidade3(double valor, int largura);

QString Dia(TDateTime d);
QString Mes(TDateTime d); // Portuguese month name
QString Ano(TDateTime d, bool quatroDigitos);
TDateTime Hoje();

bool TemHoraLacre(const Form& f);
QString HoraLacre(const Form& f); // long time format, whatever the value
bool TemVias(const Form& f);
QString Vias(const Form& f); // value formatted "00"

// The memo's lines as its control wraps them, and a memo cut to its first `n` lines.
QStringList LinhasDoMemo(const TMemoCertificado& memo);
void MantemLinhasDoMemo(TMemoCertificado& memo, int n);

// Puts a memo's text back when the print ends, however it ends.
class RestauraMemo {
public:
    RestauraMemo(TMemoCertificado& memo, QString texto)
        : memo_(memo)
        , texto_(std::move(texto))
    {
    }
    ~RestauraMemo() { memo_.Text = texto_; }
    RestauraMemo(const RestauraMemo&) = delete;
    RestauraMemo& operator=(const RestauraMemo&) = delete;

private:
    TMemoCertificado& memo_;
    QString texto_;
};

// The firm's billing date; today's date when the database gives no row, a null or an error.
TDateTime DataFaturamento(qint64 empresa);
// Legal name of a firm, read from the firms table.
QString RazaoSocialEmpresa(int codigoEmpresa);

} // namespace karvo::certificados
