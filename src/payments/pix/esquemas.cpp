#include "payments/pix/esquemas.h"

#include "payments/pix/excecoes.h"
#include "payments/pix/texto.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace karvo::pix {
namespace {

const Json* Membro(const Json& j, const char* nome)
{
    if (!j.is_object())
        return nullptr;
    auto it = j.find(nome);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

QString Texto(const Json& j, const char* nome)
{
    const Json* m = Membro(j, nome);
    if (!m)
        return {};
    if (m->is_string())
        return deUtf8(m->get<std::string>());
    if (m->is_number() || m->is_boolean())
        return deUtf8(m->dump());
    return {};
}

qint64 Inteiro(const Json& j, const char* nome)
{
    const Json* m = Membro(j, nome);
    if (!m)
        return 0;
    if (m->is_number_integer())
        return m->get<qint64>();
    if (m->is_number()) {
        // A fraction is cut; a number beyond the 64-bit range reads as none.
        double d = m->get<double>();
        return std::isfinite(d) && std::fabs(d) < 9.2e18 ? static_cast<qint64>(d) : 0;
    }
    if (m->is_boolean())
        return m->get<bool>() ? 1 : 0;
    return Texto(j, nome).trimmed().toLongLong();
}

Money Valor(const Json& j, const char* nome)
{
    QString t = Texto(j, nome);
    return Money::parse(t.toStdString()).value_or(Money());
}

QDateTime DataHora(const Json& j, const char* nome)
{
    QString t = Texto(j, nome);
    if (t.isEmpty())
        return {};
    // A time whose instant falls outside the years 1 to 9999 in UTC (9999-12-31T23:00:00-14:00) cannot be
    // written back the way the API writes times: it reads as none.
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid() || d.toUTC().date().year() < 1 || d.toUTC().date().year() > 9999)
        return {};
    return d.toLocalTime();
}

QDate Data(const Json& j, const char* nome)
{
    return QDate::fromString(Texto(j, nome).left(10), Qt::ISODate);
}

const Json& Objeto(const Json& j, const char* nome)
{
    static const Json vazio = Json::object();
    const Json* m = Membro(j, nome);
    return m && m->is_object() ? *m : vazio;
}

void Por(Json& j, const char* nome, const QString& valor)
{
    if (!valor.isEmpty())
        j[nome] = utf8(valor);
}

void PorValor(Json& j, const char* nome, Money valor)
{
    j[nome] = valor.toPlain(2);
}

// Whether an amount holds something as it is written, in two places: 0.004 is written 0.00, and reads back
// as nothing.
bool TemValor(Money valor)
{
    return !valor.rounded(2).isZero();
}

void PorDataHora(Json& j, const char* nome, const QDateTime& valor)
{
    if (valor.isValid())
        j[nome] = utf8(valor.toUTC().toString(Qt::ISODateWithMs));
}

QString TipoCobParaTexto(TPixTipoCobranca t)
{
    return t == tcoCob ? QStringLiteral("cob") : t == tcoCobV ? QStringLiteral("cobv") : QString();
}

TPixTipoCobranca TextoParaTipoCob(const QString& s)
{
    QString t = s.trimmed().toLower();
    return t == u"cob" ? tcoCob : t == u"cobv" ? tcoCobV : tcoNenhuma;
}

void LerDevedor(TPixDevedor& d, const Json& j)
{
    d.cpf = Texto(j, "cpf");
    d.cnpj = Texto(j, "cnpj");
    d.nome = Texto(j, "nome");
}

void EscreverDevedor(const TPixDevedor& d, Json& j)
{
    if (d.cpf.isEmpty() && d.cnpj.isEmpty() && d.nome.isEmpty())
        return;
    Json o = Json::object();
    Por(o, "cpf", d.cpf);
    Por(o, "cnpj", d.cnpj);
    Por(o, "nome", d.nome);
    j["devedor"] = o;
}

void LerModalidade(TPixModalidadeValor& m, const Json& j)
{
    m.modalidade = int(Inteiro(j, "modalidade"));
    m.valorPerc = Valor(j, "valorPerc");
}

void EscreverModalidade(const TPixModalidadeValor& m, Json& j, const char* nome)
{
    if (m.modalidade == 0 && !TemValor(m.valorPerc))
        return;
    Json o = Json::object();
    o["modalidade"] = m.modalidade;
    PorValor(o, "valorPerc", m.valorPerc);
    j[nome] = o;
}

Json Analisar(const std::string& texto)
{
    Json j = Json::parse(texto, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw EPixException(QStringLiteral("JSON inválido"));
    return j;
}

std::string Gerar(const Json& j)
{
    // ASCII with \u escapes: the answer's charset is never declared, and this reads the same in any.
    return j.dump(-1, ' ', true, Json::error_handler_t::replace);
}

} // namespace

QString StatusCobrancaParaTexto(TPixStatusCobranca s)
{
    switch (s) {
    case stcATIVA:
        return QStringLiteral("ATIVA");
    case stcCONCLUIDA:
        return QStringLiteral("CONCLUIDA");
    case stcREMOVIDA_PELO_USUARIO_RECEBEDOR:
        return QStringLiteral("REMOVIDA_PELO_USUARIO_RECEBEDOR");
    case stcREMOVIDA_PELO_PSP:
        return QStringLiteral("REMOVIDA_PELO_PSP");
    case stcNENHUM:
        break;
    }
    return {};
}

TPixStatusCobranca TextoParaStatusCobranca(const QString& s)
{
    for (auto st : {stcATIVA, stcCONCLUIDA, stcREMOVIDA_PELO_USUARIO_RECEBEDOR, stcREMOVIDA_PELO_PSP}) {
        if (s.trimmed().compare(StatusCobrancaParaTexto(st), Qt::CaseInsensitive) == 0)
            return st;
    }
    return stcNENHUM;
}

#define KARVO_PIX_TEXTO_JSON(T)                                                                                        \
    void T::setAsJSON(const std::string& texto)                                                                        \
    {                                                                                                                  \
        Json j = Analisar(texto);                                                                                      \
        Clear();                                                                                                       \
        ler(j);                                                                                                        \
    }                                                                                                                  \
    std::string T::AsJSON() const                                                                                      \
    {                                                                                                                  \
        Json j = Json::object();                                                                                       \
        escrever(j);                                                                                                   \
        return Gerar(j);                                                                                               \
    }

KARVO_PIX_TEXTO_JSON(TPixProblema)
KARVO_PIX_TEXTO_JSON(TPixLocationCobSolicitada)
KARVO_PIX_TEXTO_JSON(TPixLocationCompleta)
KARVO_PIX_TEXTO_JSON(TPixCobSolicitada)
KARVO_PIX_TEXTO_JSON(TPixCobGerada)
KARVO_PIX_TEXTO_JSON(TPixCobCompleta)
KARVO_PIX_TEXTO_JSON(TPixCobVSolicitada)
KARVO_PIX_TEXTO_JSON(TPixCobVGerada)
KARVO_PIX_TEXTO_JSON(TPixCobVRevisada)

void TPixProblema::ler(const Json& j)
{
    type = Texto(j, "type");
    title = Texto(j, "title");
    status = int(Inteiro(j, "status"));
    detail = Texto(j, "detail");
    correlationId = Texto(j, "correlationId");
    if (const Json* v = Membro(j, "violacoes"); v && v->is_array()) {
        for (const auto& item : *v)
            violacoes.append({Texto(item, "razao"), Texto(item, "propriedade"), Texto(item, "valor")});
    }
}

void TPixProblema::escrever(Json& j) const
{
    Por(j, "type", type);
    Por(j, "title", title);
    if (status != 0)
        j["status"] = status;
    Por(j, "detail", detail);
    Por(j, "correlationId", correlationId);
    if (!violacoes.isEmpty()) {
        Json a = Json::array();
        for (const auto& v : violacoes) {
            Json o = Json::object();
            Por(o, "razao", v.razao);
            Por(o, "propriedade", v.propriedade);
            Por(o, "valor", v.valor);
            a.push_back(o);
        }
        j["violacoes"] = a;
    }
}

void TPixLocationCobSolicitada::ler(const Json& j)
{
    tipoCob = TextoParaTipoCob(Texto(j, "tipoCob"));
}

void TPixLocationCobSolicitada::escrever(Json& j) const
{
    Por(j, "tipoCob", TipoCobParaTexto(tipoCob));
}

void TPixLocationCompleta::ler(const Json& j)
{
    id = Inteiro(j, "id");
    location = Texto(j, "location");
    tipoCob = TextoParaTipoCob(Texto(j, "tipoCob"));
    criacao = DataHora(j, "criacao");
    txid = Texto(j, "txid");
}

void TPixLocationCompleta::escrever(Json& j) const
{
    if (id != 0)
        j["id"] = id;
    Por(j, "location", location);
    Por(j, "tipoCob", TipoCobParaTexto(tipoCob));
    PorDataHora(j, "criacao", criacao);
    Por(j, "txid", txid);
}

void TPixCobSolicitada::ler(const Json& j)
{
    const Json& cal = Objeto(j, "calendario");
    calendarioExpiracao = int(Inteiro(cal, "expiracao"));
    LerDevedor(devedor, Objeto(j, "devedor"));
    const Json& valor = Objeto(j, "valor");
    valorOriginal = Valor(valor, "original");
    valorModalidadeAlteracao = Inteiro(valor, "modalidadeAlteracao") != 0;
    chave = Texto(j, "chave");
    solicitacaoPagador = Texto(j, "solicitacaoPagador");
}

void TPixCobSolicitada::escrever(Json& j) const
{
    if (calendarioExpiracao != 0)
        j["calendario"] = Json{{"expiracao", calendarioExpiracao}};
    EscreverDevedor(devedor, j);
    Json valor = Json::object();
    PorValor(valor, "original", valorOriginal);
    if (valorModalidadeAlteracao)
        valor["modalidadeAlteracao"] = 1;
    j["valor"] = valor;
    Por(j, "chave", chave);
    Por(j, "solicitacaoPagador", solicitacaoPagador);
}

void TPixCobGerada::ler(const Json& j)
{
    TPixCobSolicitada::ler(j);
    calendarioCriacao = DataHora(Objeto(j, "calendario"), "criacao");
    txid = Texto(j, "txid");
    revisao = int(Inteiro(j, "revisao"));
    loc.ler(Objeto(j, "loc"));
    location = Texto(j, "location");
    status = TextoParaStatusCobranca(Texto(j, "status"));
    pixCopiaECola = Texto(j, "pixCopiaECola");
}

void TPixCobGerada::escrever(Json& j) const
{
    TPixCobSolicitada::escrever(j);
    if (calendarioCriacao.isValid()) {
        Json& cal = j["calendario"];
        PorDataHora(cal, "criacao", calendarioCriacao);
    }
    Por(j, "txid", txid);
    j["revisao"] = revisao;
    Json l = Json::object();
    loc.escrever(l);
    if (!l.empty())
        j["loc"] = l;
    Por(j, "location", location);
    Por(j, "status", StatusCobrancaParaTexto(status));
    Por(j, "pixCopiaECola", pixCopiaECola);
}

void TPixCobCompleta::ler(const Json& j)
{
    TPixCobGerada::ler(j);
    if (const Json* lista = Membro(j, "pix"); lista && lista->is_array()) {
        for (const auto& p : *lista) {
            pix.append({Texto(p, "endToEndId"), Texto(p, "txid"), Texto(p, "infoPagador"), Valor(p, "valor"),
                DataHora(p, "horario")});
        }
    }
}

void TPixCobCompleta::escrever(Json& j) const
{
    TPixCobGerada::escrever(j);
    if (pix.isEmpty())
        return;
    Json a = Json::array();
    for (const auto& p : pix) {
        Json o = Json::object();
        Por(o, "endToEndId", p.endToEndId);
        Por(o, "txid", p.txid);
        PorValor(o, "valor", p.valor);
        PorDataHora(o, "horario", p.horario);
        Por(o, "infoPagador", p.infoPagador);
        a.push_back(o);
    }
    j["pix"] = a;
}

void TPixCobVSolicitada::ler(const Json& j)
{
    const Json& cal = Objeto(j, "calendario");
    calendarioDataDeVencimento = Data(cal, "dataDeVencimento");
    calendarioValidadeAposVencimento = int(Inteiro(cal, "validadeAposVencimento"));
    LerDevedor(devedor, Objeto(j, "devedor"));
    const Json& valor = Objeto(j, "valor");
    valorOriginal = Valor(valor, "original");
    LerModalidade(multa, Objeto(valor, "multa"));
    LerModalidade(juros, Objeto(valor, "juros"));
    LerModalidade(abatimento, Objeto(valor, "abatimento"));
    const Json& d = Objeto(valor, "desconto");
    desconto.modalidade = int(Inteiro(d, "modalidade"));
    desconto.valorPerc = Valor(d, "valorPerc");
    if (const Json* fixos = Membro(d, "descontoDataFixa"); fixos && fixos->is_array()) {
        for (const auto& f : *fixos)
            desconto.descontoDataFixa.append({Data(f, "data"), Valor(f, "valorPerc")});
    }
    chave = Texto(j, "chave");
    solicitacaoPagador = Texto(j, "solicitacaoPagador");
}

void TPixCobVSolicitada::escrever(Json& j) const
{
    Json cal = Json::object();
    if (calendarioDataDeVencimento.isValid())
        cal["dataDeVencimento"] = utf8(calendarioDataDeVencimento.toString(Qt::ISODate));
    cal["validadeAposVencimento"] = calendarioValidadeAposVencimento;
    j["calendario"] = cal;
    EscreverDevedor(devedor, j);
    Json valor = Json::object();
    PorValor(valor, "original", valorOriginal);
    EscreverModalidade(multa, valor, "multa");
    EscreverModalidade(juros, valor, "juros");
    EscreverModalidade(abatimento, valor, "abatimento");
    if (desconto.modalidade != 0 || !desconto.descontoDataFixa.isEmpty() || TemValor(desconto.valorPerc)) {
        Json d = Json::object();
        d["modalidade"] = desconto.modalidade;
        if (!desconto.descontoDataFixa.isEmpty()) {
            Json a = Json::array();
            for (const auto& f : desconto.descontoDataFixa) {
                Json o = Json::object();
                if (f.data.isValid())
                    o["data"] = utf8(f.data.toString(Qt::ISODate));
                PorValor(o, "valorPerc", f.valorPerc);
                a.push_back(o);
            }
            d["descontoDataFixa"] = a;
        } else {
            PorValor(d, "valorPerc", desconto.valorPerc);
        }
        valor["desconto"] = d;
    }
    j["valor"] = valor;
    Por(j, "chave", chave);
    Por(j, "solicitacaoPagador", solicitacaoPagador);
}

void TPixCobVGerada::ler(const Json& j)
{
    TPixCobVSolicitada::ler(j);
    calendarioCriacao = DataHora(Objeto(j, "calendario"), "criacao");
    txid = Texto(j, "txid");
    revisao = int(Inteiro(j, "revisao"));
    loc.ler(Objeto(j, "loc"));
    status = TextoParaStatusCobranca(Texto(j, "status"));
    pixCopiaECola = Texto(j, "pixCopiaECola");
}

void TPixCobVGerada::escrever(Json& j) const
{
    TPixCobVSolicitada::escrever(j);
    if (calendarioCriacao.isValid())
        PorDataHora(j["calendario"], "criacao", calendarioCriacao);
    Por(j, "txid", txid);
    j["revisao"] = revisao;
    Json l = Json::object();
    loc.escrever(l);
    if (!l.empty())
        j["loc"] = l;
    Por(j, "status", StatusCobrancaParaTexto(status));
    Por(j, "pixCopiaECola", pixCopiaECola);
}

void TPixCobVRevisada::ler(const Json& j)
{
    status = TextoParaStatusCobranca(Texto(j, "status"));
}

void TPixCobVRevisada::escrever(Json& j) const
{
    Por(j, "status", StatusCobrancaParaTexto(status));
}

} // namespace karvo::pix
