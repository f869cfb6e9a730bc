#pragma once
// Pure text and date helpers, mostly for the dot-matrix layouts that print at fixed columns: every
// width, pad character and trimming rule here is exact. "Blank" is the space character only.

#include "platform/values/datetime.h"

#include <QtCore/QString>
#include <cstdint>

namespace karvo {

QString SomenteNumeros(const QString& texto);
// `texto` without surrounding blanks, preceded by enough blanks to fill `tamanho`; never cut.
QString AlinhaDireita(const QString& texto, int tamanho);
QString TiraEspacos(const QString& texto);
QString TiraEspacosEsquerda(const QString& texto);
QString TiraEspacosDireita(const QString& texto);
QString ReplicaCaractere(QChar caractere, int quantidade);
QString ReplicaTexto(const QString& texto, int quantidade);
// "Janeiro" ... "Dezembro"; empty outside 1 to 12.
QString NomeMes(int mes);

struct TDataHora {
    std::uint16_t ano, mes, dia, hora, minuto, segundo, milissegundo;
};
void DecodificaDataHora(TDataHora& registro, TDateTime data);
TDataHora DecodificaDataHora(TDateTime data);

// Widened with blanks after the existing blanks, left to right, to `largura`; cut when longer.
QString JustificaTexto(const QString& texto, int largura);
// `valor` to `casas` decimals, halves to the even neighbour.
double Arredonda(int casas, double valor);
TDateTime PrimeiroDiaMes(TDateTime data);

// Every occurrence of `procurado` replaced by `novo` in one pass, left to right.
QString SubstituiTodos(const QString& texto, const QString& procurado, const QString& novo);
// The lines of `texto`, each trimmed and followed by one blank, joined and trimmed.
QString TextoEmUmaLinha(const QString& texto);

} // namespace karvo
