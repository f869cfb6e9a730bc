#pragma once
// The JSON objects of the PIX API: locations, immediate and due-date charges, payments and problem
// details. Each clears itself and reads and writes its JSON text; only members that hold something
// are written, amounts as decimal text with two places, and every text is UTF-8 with \u escapes.

#include "platform/values/money.h"

#include <nlohmann/json_fwd.hpp>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace karvo::pix {

using Json = nlohmann::ordered_json;

enum TPixTipoCobranca { tcoNenhuma, tcoCob, tcoCobV };
enum TPixStatusCobranca { stcNENHUM, stcATIVA, stcCONCLUIDA, stcREMOVIDA_PELO_USUARIO_RECEBEDOR, stcREMOVIDA_PELO_PSP };
enum TPixValoresModalidade { pvmNenhum, pvmValorFixo, pvmPercentual };
enum TPixJurosModalidade {
    pjmNenhum,
    pjmValorDiasCorridos,
    pjmPercentualDiaDiasCorridos,
    pjmPercentualMesDiasCorridos,
    pjmPercentualAnoDiasCorridos,
    pjmValorDiasUteis,
    pjmPercentualDiaDiasUteis,
    pjmPercentualMesDiasUteis,
    pjmPercentualAnoDiasUteis
};
enum TPixDescontoModalidade {
    pdmNenhum,
    pdmValorFixo,
    pdmPercentual,
    pdmValorDiaCorrido,
    pdmValorDiaUtil,
    pdmPercentualDiaCorrido,
    pdmPercentualDiaUtil
};

QString StatusCobrancaParaTexto(TPixStatusCobranca s);
TPixStatusCobranca TextoParaStatusCobranca(const QString& s);

// Every schema object clears itself, reads its JSON text (raising EPixException on text that is no
// JSON object) and writes it; ler and escrever work on the parsed value.
#define KARVO_PIX_ESQUEMA(T)                                                                                           \
    void Clear()                                                                                                       \
    {                                                                                                                  \
        *this = T{};                                                                                                   \
    }                                                                                                                  \
    void setAsJSON(const std::string& texto);                                                                          \
    std::string AsJSON() const;                                                                                        \
    void ler(const Json& j);                                                                                           \
    void escrever(Json& j) const;

struct TPixViolacao {
    QString razao, propriedade, valor;
};

class TPixProblema {
public:
    KARVO_PIX_ESQUEMA(TPixProblema)
    QString type, title, detail, correlationId;
    int status = 0;
    QList<TPixViolacao> violacoes;
};

class TPixLocationCobSolicitada {
public:
    KARVO_PIX_ESQUEMA(TPixLocationCobSolicitada)
    TPixTipoCobranca tipoCob = tcoNenhuma;
};

class TPixLocationCompleta {
public:
    KARVO_PIX_ESQUEMA(TPixLocationCompleta)
    qint64 id = 0;
    QString location, txid;
    TPixTipoCobranca tipoCob = tcoNenhuma;
    QDateTime criacao;
};

struct TPixDevedor {
    QString cpf, cnpj, nome;
};

struct TPixModalidadeValor {
    int modalidade = 0;
    Money valorPerc;
};

struct TPixDescontoDataFixa {
    QDate data;
    Money valorPerc;
};

struct TPixDesconto {
    int modalidade = 0;
    QList<TPixDescontoDataFixa> descontoDataFixa;
    Money valorPerc;
};

struct TPixPagamento {
    QString endToEndId, txid, infoPagador;
    Money valor;
    QDateTime horario;
};

class TPixCobSolicitada {
public:
    KARVO_PIX_ESQUEMA(TPixCobSolicitada)
    int calendarioExpiracao = 0;
    TPixDevedor devedor;
    Money valorOriginal;
    bool valorModalidadeAlteracao = false;
    QString chave, solicitacaoPagador;
};

class TPixCobGerada : public TPixCobSolicitada {
public:
    KARVO_PIX_ESQUEMA(TPixCobGerada)
    QString txid, location, pixCopiaECola;
    int revisao = 0;
    TPixLocationCompleta loc;
    TPixStatusCobranca status = stcNENHUM;
    QDateTime calendarioCriacao;
};

class TPixCobCompleta : public TPixCobGerada {
public:
    KARVO_PIX_ESQUEMA(TPixCobCompleta)
    QList<TPixPagamento> pix;
};

class TPixCobVSolicitada {
public:
    KARVO_PIX_ESQUEMA(TPixCobVSolicitada)
    QDate calendarioDataDeVencimento;
    int calendarioValidadeAposVencimento = 0;
    TPixDevedor devedor;
    Money valorOriginal;
    TPixModalidadeValor multa, juros, abatimento;
    TPixDesconto desconto;
    QString chave, solicitacaoPagador;
};

class TPixCobVGerada : public TPixCobVSolicitada {
public:
    KARVO_PIX_ESQUEMA(TPixCobVGerada)
    QString txid, pixCopiaECola;
    int revisao = 0;
    TPixLocationCompleta loc;
    TPixStatusCobranca status = stcNENHUM;
    QDateTime calendarioCriacao;
};

// A revision sends only what changes; here the status of a removal.
class TPixCobVRevisada {
public:
    KARVO_PIX_ESQUEMA(TPixCobVRevisada)
    TPixStatusCobranca status = stcNENHUM;
};

} // namespace karvo::pix
