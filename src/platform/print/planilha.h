#pragma once
// Workbook files written row by row: Office Open XML (.xlsx) and Excel 97 (.xls, BIFF8). Numbers and
// dates are stored as native cells. A file is written beside its target and renamed over it only when
// complete, so a failed export leaves an existing file whole.

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace karvo {

struct CelulaPlanilha {
    enum Tipo { Vazia, Numero, Texto, Data, DataHora } tipo = Vazia;
    double numero = 0;
    QString texto;
    QDateTime data;

    static CelulaPlanilha DeNumero(double n) { return {Numero, n, {}, {}}; }
    static CelulaPlanilha DeTexto(const QString& t) { return {Texto, 0, t, {}}; }
    static CelulaPlanilha DeData(const QDate& d) { return {Data, 0, {}, QDateTime(d, QTime(0, 0))}; }
    static CelulaPlanilha DeDataHora(const QDateTime& d) { return {DataHora, 0, {}, d}; }
};

class Planilha {
public:
    enum class Formato { Xlsx, Xls };
    // Starts a workbook of one sheet; nothing reaches `caminho` before fecha().
    static std::unique_ptr<Planilha> Cria(Formato formato, const QString& caminho, const QString& folha);
    virtual ~Planilha() = default;

    // Column width in characters.
    virtual void largura(int coluna, double caracteres) = 0;
    // Rows go in increasing order, from 0.
    virtual void linha(int numero, const std::vector<CelulaPlanilha>& celulas) = 0;
    // Writes the file; throws std::runtime_error with a message for the user when it cannot.
    virtual void fecha() = 0;
};

// Days since 30/12/1899, the spreadsheets' date serial.
double SerialPlanilha(const QDateTime& d);

// Opens a file with the desktop's own program for it, by an argument list (never a shell). False when
// nothing could be started. Tests replace the opener.
bool AbreNoDesktop(const QString& arquivo);
void SetAbridorDesktop(std::function<bool(const QString&)> abridor);

// Writes `conteudo` to `caminho` through a fresh temporary file renamed over it at the end, so that a link
// at `caminho` is replaced, not followed. A new file is the user's alone; a file already there keeps its
// mode. Throws with a message.
void GravaArquivoInteiro(const QString& caminho, const QByteArray& conteudo);
// Gives the open temporary file `fd` the mode of the regular file at `destino` it is about to replace.
void ModoDoArquivoSubstituido(const QByteArray& destino, int fd);
// The one wording of a workbook that could not be written.
[[noreturn]] void FalhaAoGravar(const QString& caminho, const QString& motivo);

} // namespace karvo
