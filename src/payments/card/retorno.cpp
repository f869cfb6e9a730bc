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

// The search walks the reply's members in the order they are written, as the parser reads them, so that
// of two members of the same name the first one is found. Depth first: an object's members are searched
// where the object stands; a list only through its first element, which must be an object, and an empty
// list or one that starts with anything else ends the search with nothing. The whole text must still be
// valid JSON, or nothing is found.
class BuscaCampoJson {
public:
    explicit BuscaCampoJson(const QString& value)
        : value_(value)
    {
    }

    // The member's value as text; empty when none matched, the search failed or the text is no object.
    QString Achado() const { return falhou_ ? QString() : achado_; }
    bool RaizObjeto() const { return raizObjeto_; }

    bool null() { return Valor({}); }
    bool boolean(bool valor) { return Valor(valor ? QStringLiteral("true") : QStringLiteral("false")); }
    bool number_integer(ordered_json::number_integer_t valor) { return Valor(QString::number(valor)); }
    bool number_unsigned(ordered_json::number_unsigned_t valor) { return Valor(QString::number(valor)); }
    bool number_float(ordered_json::number_float_t, const std::string& escrito)
    {
        return Valor(QString::fromStdString(escrito));
    }
    bool string(std::string& valor) { return Valor(QString::fromStdString(valor)); }
    bool binary(ordered_json::binary_t&) { return Valor({}); }
    bool key(std::string& nome)
    {
        chave_ = nome;
        return true;
    }
    bool start_object(std::size_t)
    {
        if (pilha_.empty())
            raizObjeto_ = true;
        const bool buscado = pilha_.empty() || Posicao();
        pilha_.push_back({false, buscado, 0});
        return true;
    }
    bool end_object()
    {
        pilha_.pop_back();
        return true;
    }
    bool start_array(std::size_t)
    {
        const bool buscado = !pilha_.empty() && Posicao();
        // A list as the first element of a searched list is not the object it must be.
        if (buscado && pilha_.back().lista)
            Falha();
        pilha_.push_back({true, buscado, 0});
        return true;
    }
    bool end_array()
    {
        if (pilha_.back().buscado && pilha_.back().elementos == 0)
            Falha();
        pilha_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&)
    {
        falhou_ = true;
        return false;
    }

private:
    struct Nivel {
        bool lista;
        bool buscado;
        std::size_t elementos;
    };

    // Counts the value that starts here and tells whether it is searched: in a searched object, or as
    // the first element of a searched list.
    bool Posicao()
    {
        Nivel& pai = pilha_.back();
        ++pai.elementos;
        return pai.buscado && (!pai.lista || pai.elementos == 1);
    }

    void Falha()
    {
        if (!achou_)
            falhou_ = true;
    }

    bool Valor(const QString& texto)
    {
        if (pilha_.empty())
            return true; // the reply is a bare value: no object, nothing found
        const bool lista = pilha_.back().lista;
        if (!Posicao() || achou_)
            return true;
        if (lista) {
            Falha();
        } else if (QString::fromStdString(chave_).trimmed().compare(value_, Qt::CaseInsensitive) == 0
            && !texto.isEmpty()) {
            achado_ = texto;
            achou_ = true;
        }
        return true;
    }

    const QString& value_;
    std::vector<Nivel> pilha_;
    std::string chave_;
    QString achado_;
    bool raizObjeto_ = false, achou_ = false, falhou_ = false;
};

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
        BuscaCampoJson busca(value);
        if (!ordered_json::sax_parse(ascii, &busca) || !busca.RaizObjeto())
            return {};
        return busca.Achado();
    } catch (...) {
        return {};
    }
}

} // namespace karvo::cartao
