#include "payments/card/retorno.h"

#include "platform/values/errors.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace karvo::cartao {

using nlohmann::ordered_json;

namespace {

[[noreturn]] void Invalido(const char* membro)
{
    throw Exception(QStringLiteral("Retorno da API inválido: \"%1\" ausente ou ilegível.").arg(QLatin1String(membro)));
}

ordered_json Objeto(const QString& json)
{
    if (json.trimmed().isEmpty())
        throw Exception(QString::fromUtf8(kRetornoVazio));
    ordered_json raiz = ordered_json::parse(json.toStdString(), nullptr, false);
    if (!raiz.is_object())
        throw Exception(QStringLiteral("Retorno da API inválido: não é um objeto JSON."));
    return raiz;
}

const ordered_json& Membro(const ordered_json& objeto, const char* nome)
{
    const auto it = objeto.find(nome);
    if (it == objeto.end())
        Invalido(nome);
    return *it;
}

const ordered_json& ObjetoMembro(const ordered_json& objeto, const char* nome)
{
    const ordered_json& valor = Membro(objeto, nome);
    if (!valor.is_object())
        Invalido(nome);
    return valor;
}

const ordered_json& ListaMembro(const ordered_json& objeto, const char* nome)
{
    const ordered_json& valor = Membro(objeto, nome);
    if (!valor.is_array())
        Invalido(nome);
    return valor;
}

QString Texto(const ordered_json& valor, const char* nome)
{
    if (valor.is_string())
        return QString::fromStdString(valor.get<std::string>());
    if (valor.is_null())
        return {};
    if (valor.is_number_integer())
        return QString::number(valor.get<qint64>());
    if (valor.is_number() || valor.is_boolean())
        return QString::fromStdString(valor.dump());
    Invalido(nome);
}

QString TextoMembro(const ordered_json& objeto, const char* nome)
{
    return Texto(Membro(objeto, nome), nome);
}

// Whole cents, written as a JSON number or as digits in a string.
qint64 Centavos(const ordered_json& valor, const char* nome)
{
    // Past the 64-bit range a number is refused rather than wrapped round or converted undefined.
    if (valor.is_number_unsigned()) {
        if (valor.get<std::uint64_t>() > static_cast<std::uint64_t>(LLONG_MAX))
            Invalido(nome);
        return static_cast<qint64>(valor.get<std::uint64_t>());
    }
    if (valor.is_number_integer())
        return valor.get<qint64>();
    if (valor.is_number_float()) {
        const double d = valor.get<double>();
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 && d == std::trunc(d))
            return static_cast<qint64>(d);
        Invalido(nome);
    }
    if (valor.is_string()) {
        bool ok = false;
        const qint64 n = QString::fromStdString(valor.get<std::string>()).trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    Invalido(nome);
}

// An amount in cents, within what the order's history can record (four decimals in 64 bits).
qint64 Valor(const ordered_json& valor, const char* nome)
{
    constexpr qint64 kLimite = LLONG_MAX / 100;
    const qint64 centavos = Centavos(valor, nome);
    if (centavos > kLimite || centavos < -kLimite)
        Invalido(nome);
    return centavos;
}

TDateTime Data(const ordered_json& objeto, const char* nome)
{
    try {
        return LeDataIso(TextoMembro(objeto, nome));
    } catch (const EConvertError&) {
        Invalido(nome);
    }
}

} // namespace

int RetornaStatusPagamento(const QString& status)
{
    QString palavra = status;
    for (QChar& c : palavra)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    static const std::pair<const char16_t*, int> kPalavras[] = {
        {u"PENDENTE", 1},
        {u"PENDING", 1},
        {u"PAGO", 2},
        {u"PAID", 2},
        {u"NEGADO", 3},
        {u"DENIED", 3},
        {u"EXPIRADO", 4},
        {u"EXPIRED", 4},
        {u"CANCELADO", 5},
        {u"CANCELED", 5},
        {u"ANULADO", 5},
        {u"VOIDED", 5},
        {u"NÃO FINALIZADO", 6},
        {u"NOT FINISHED", 6},
        {u"AUTORIZADO", 7},
        {u"AUTHORIZED", 7},
        {u"CHARGEBACK", 8},
    };
    for (const auto& [texto, numero] : kPalavras)
        if (palavra == QStringView(texto))
            return numero;
    return 0;
}

TDateTime LeDataIso(const QString& texto)
{
    const QString t = texto.trimmed();
    QDateTime momento = QDateTime::fromString(t, Qt::ISODateWithMs);
    // Without a zone the date is taken as written: read in UTC, where every day and hour exists, a gap of
    // the local clock (summer time) can neither refuse it nor move it by an hour.
    if (!momento.isValid() || momento.timeSpec() == Qt::LocalTime) {
        if (const QDateTime comoEscrita = QDateTime::fromString(t + u'Z', Qt::ISODateWithMs); comoEscrita.isValid())
            momento = comoEscrita;
        else if (const QDate dia = QDate::fromString(t, Qt::ISODate); t.size() == 10 && dia.isValid())
            momento = QDateTime(dia, QTime(0, 0), Qt::UTC);
    }
    if (!momento.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(texto));
    if (momento.timeSpec() != Qt::LocalTime)
        momento = momento.toUTC();
    const QDate dia = momento.date();
    const QTime hora = momento.time();
    return EncodeDate(dia.year(), dia.month(), dia.day())
        + EncodeTime(hora.hour(), hora.minute(), hora.second(), hora.msec()).Value();
}

RetornoLink LeRetornoLink(const QString& json)
{
    const ordered_json raiz = Objeto(json);
    RetornoLink r;
    r.id = TextoMembro(raiz, "id");
    r.shortUrl = TextoMembro(raiz, "shortUrl");
    r.price = Valor(Membro(raiz, "price"), "price");
    if (raiz.contains("expirationDate"))
        r.expirationDate = Data(raiz, "expirationDate");
    return r;
}

RetornoPagamento LeRetornoPagamentoIDLink(const QString& json)
{
    const ordered_json raiz = Objeto(json);
    const ordered_json& pedidos = ListaMembro(raiz, "orders");
    RetornoPagamento r;
    if (pedidos.empty())
        return r;
    const ordered_json& pedido = pedidos.front();
    if (!pedido.is_object())
        Invalido("orders");
    const ordered_json& pagamento = ObjetoMembro(pedido, "payment");
    r.temPagamento = true;
    r.orderNumber = TextoMembro(pedido, "orderNumber");
    r.createdDate = Data(pagamento, "createdDate");
    r.status = TextoMembro(pagamento, "status");
    r.price = Valor(Membro(pagamento, "price"), "price");
    return r;
}

RetornoPagamentoOrderNumber LeRetornoPagamentoOrderNumber(const QString& json)
{
    const ordered_json raiz = Objeto(json);
    const ordered_json& itens = ListaMembro(ObjetoMembro(raiz, "cart"), "items");
    RetornoPagamentoOrderNumber r;
    if (!itens.empty()) {
        const ordered_json& item = itens.front();
        if (!item.is_object())
            Invalido("items");
        r.amount = item.contains("unitPrice") ? Valor(item["unitPrice"], "unitPrice") : 0;
    }
    const ordered_json& pagamento = ObjetoMembro(raiz, "payment");
    r.createdDate = Data(pagamento, "createdDate");
    r.finishedDate = Data(pagamento, "finishedDate");
    r.status = TextoMembro(pagamento, "status");
    if (pagamento.contains("authorizationCode"))
        r.authorizationCode = TextoMembro(pagamento, "authorizationCode");
    if (pagamento.contains("brand"))
        r.brand = TextoMembro(pagamento, "brand");
    return r;
}

RetornoToken LeRetornoToken(const QString& json)
{
    const ordered_json raiz = Objeto(json);
    const ordered_json& token = Membro(raiz, "access_token");
    if (!token.is_string())
        Invalido("access_token");
    // Whole seconds, however the number is written (1200, 1.2e3, "1200").
    return {QString::fromStdString(token.get<std::string>()), Centavos(Membro(raiz, "expires_in"), "expires_in")};
}

TDateTime ValidadeDoToken(const RetornoToken& token, TDateTime lido)
{
    return lido + static_cast<double>(token.expiresIn) / 86400.0;
}

int LeStatusTransacao(const QString& json)
{
    const ordered_json raiz = Objeto(json);
    const qint64 status = Centavos(Membro(raiz, "status"), "status");
    if (status < INT_MIN || status > INT_MAX)
        Invalido("status");
    return static_cast<int>(status);
}

std::optional<EfeitoPagamento> EfeitoPagamentoIDLink(int status)
{
    switch (status) {
    case 3:
        return EfeitoPagamento{QStringLiteral("C"), QStringLiteral("R"), QStringLiteral("C")};
    case 4:
    case 5:
    case 8:
        return EfeitoPagamento{QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C")};
    case 2:
    case 7:
        return EfeitoPagamento{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("P")};
    default:
        return std::nullopt;
    }
}

std::optional<EfeitoPagamento> EfeitoPagamentoOrderNumber(int status)
{
    switch (status) {
    case 3:
        return EfeitoPagamento{{}, QStringLiteral("R"), QStringLiteral("C")};
    case 4:
    case 5:
    case 8:
        return EfeitoPagamento{{}, QStringLiteral("C"), QStringLiteral("C")};
    case 2:
    case 7:
        return EfeitoPagamento{{}, QStringLiteral("A"), QStringLiteral("F")};
    default:
        return std::nullopt;
    }
}

QString MotivoRecusaCaptura(int status)
{
    switch (status) {
    case 1:
    case 6:
        return QStringLiteral("Transação em processamento");
    case 3:
        return QStringLiteral("Transação não autorizada");
    case 4:
        return QStringLiteral("Transação expirada");
    case 5:
        return QStringLiteral("Transação cancelada pelo logista");
    case 8:
        return QStringLiteral("Transação cancelada pelo cliente");
    default:
        return {};
    }
}

namespace {

// Depth first; an array is entered through its first element, which must be an object. Raises when it is
// not, which ends the whole search with nothing. The walk keeps its own stack, so that a reply nested
// deeper than the thread's stack is searched like any other.
QString BuscaCampoJson(const ordered_json& raiz, const QString& value)
{
    std::vector<std::pair<const ordered_json*, ordered_json::const_iterator>> pilha{{&raiz, raiz.begin()}};
    while (!pilha.empty()) {
        auto& [objeto, it] = pilha.back();
        if (it == objeto->end()) {
            pilha.pop_back();
            continue;
        }
        const std::string& chave = it.key();
        const ordered_json& valor = it.value();
        ++it;
        if (valor.is_object()) {
            pilha.emplace_back(&valor, valor.begin());
        } else if (valor.is_array()) {
            if (valor.empty() || !valor.front().is_object())
                throw std::runtime_error("array");
            pilha.emplace_back(&valor.front(), valor.front().begin());
        } else if (QString::fromStdString(chave).trimmed().compare(value, Qt::CaseInsensitive) == 0) {
            const QString achado = valor.is_string() ? QString::fromStdString(valor.get<std::string>())
                : valor.is_null()                    ? QString()
                                                     : QString::fromStdString(valor.dump());
            if (!achado.isEmpty())
                return achado;
        }
    }
    return {};
}

} // namespace

QString getCamposJsonString(const QString& json, const QString& value)
{
    try {
        // The reply is read as 7-bit text: every other character stands as "?".
        std::string ascii;
        ascii.reserve(static_cast<std::size_t>(json.size()));
        for (qsizetype i = 0; i < json.size(); ++i) {
            const QChar c = json.at(i);
            ascii.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?');
            // A character beyond the 16-bit plane is one character, written in two units.
            if (c.isHighSurrogate() && i + 1 < json.size() && json.at(i + 1).isLowSurrogate())
                ++i;
        }
        const ordered_json raiz = ordered_json::parse(ascii, nullptr, false);
        if (!raiz.is_object())
            return {};
        return BuscaCampoJson(raiz, value);
    } catch (...) {
        return {};
    }
}

} // namespace karvo::cartao
