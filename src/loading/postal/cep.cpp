/*
 * Looks up Brazilian postal codes through a SOAP service and stores what it finds in the local
 * city and postal-code tables. A lookup reads the service's settings, builds an envelope, posts
 * it, and turns the answer into a list of CepStruct, following the references SOAP encoding
 * allows. TF_CEP sits on top: it takes a code from its window or its caller, keeps the first
 * result in Dados and then adds the missing table rows. Below TF_CEP errors travel as exceptions;
 * Consulta turns them into a return code.
 */
#include "loading/postal/cep.h"

#include "loading/postal/janela_cep.h"

#include "platform/data/query.h"
#include "platform/net/http.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <cstring>
#include <pugixml.hpp>

namespace karvo {

namespace {

// The same text opens the SOAPAction value below, so the two have to change together.
constexpr auto kNamespace = "urn:U_SDM-ISDMCep";
// The action the interface is registered with; the placeholder takes the operation's name.
constexpr auto kAcaoSoap = "urn:U_SDM-ISDMCep#%operationName%";
// The provider's endpoint, for a plant whose settings name none.
constexpr auto kEnderecoPadrao = "https://cep.karvo.com.br/WS/ConsultaCepWS.dll/soap/ISDMCep";

constexpr auto kConfiguracao
    = R"(SELECT /*PRG#CEP*/ WS_CEP_ENDERECO, WS_CEP_HASH_AUT, WS_CEP_INFO FROM KARVO.CONFIG_KARVO)";
constexpr auto kCidade = R"(select id_cidade from KARVO_FIN.CIDADE where uf = :uf and descricao = :descricao)";
constexpr auto kCep = R"(select cep from KARVO_FIN.CEP where cep = :cep)";
constexpr auto kInsereCidade = R"(insert into karvo_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
values (:id_cidade, :codigo, :descricao, :uf, :codigo_municipio_ibge))";
constexpr auto kInsereCep = R"(insert into karvo_fin.cep (cep, logradouro, codigo_cidade, bairro)
values (:cep, :logradouro, :codigo_cidade, :bairro))";

// Cuts a prefix off a qualified name: "SOAP-ENV:Body" gives "Body", and a name without a colon
// comes back as it is. The result points into the string passed in.
const char* NomeLocal(const char* nome)
{
    const char* p = std::strrchr(nome, ':');
    return p ? p + 1 : nome;
}

// Finds the first child element by local name, whatever prefix the server chose. A null node has
// no children in pugixml, so calls can be chained and only the last result tested.
pugi::xml_node Filho(pugi::xml_node no, const char* nome)
{
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element && std::strcmp(NomeLocal(f.name()), nome) == 0)
            return f;
    return {};
}

// Attribute by local name, whatever its prefix.
pugi::xml_attribute Atributo(pugi::xml_node no, const char* nome)
{
    for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute())
        if (std::strcmp(NomeLocal(a.name()), nome) == 0)
            return a;
    return {};
}

// An attribute's value without the white space around it: the encoding's ids, references and root
// flag are of schema types that collapse it.
QString Colapsado(pugi::xml_attribute a)
{
    const QString v = QString::fromUtf8(a.value());
    const auto branco = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    // The two ends move inwards until each meets a character that is not blank; a value made only
    // of blanks leaves them equal and gives an empty string.
    qsizetype inicio = 0, fim = v.size();
    while (inicio < fim && branco(v.at(inicio)))
        ++inicio;
    while (fim > inicio && branco(v.at(fim - 1)))
        --fim;
    return v.mid(inicio, fim - inicio);
}

// A value written once at the body's level for the references to it (SOAP-ENC:root="0").
bool ValorIndependente(pugi::xml_node no)
{
    return Colapsado(Atributo(no, "root")) == u"0";
}

// SOAP 1.1 encoding may write any value in place or as href="#id", pointing at the element with
// id="id" elsewhere in the envelope (multi-reference values). A reference without a target, or one
// that leads back to itself or to an element that holds it, makes the answer unreadable.
class Referencias {
public:
    // Indexes the whole envelope up front, because a reference may point forwards or backwards.
    // The stored nodes are handles into the parsed document, which must outlive this object.
    explicit Referencias(pugi::xml_node envelope) { indexa(envelope); }

    // The element that holds the value of `no`: `no` itself, or the end of its chain of references.
    pugi::xml_node valor(pugi::xml_node no) const
    {
        // The references followed so far, kept with their "#", so that a chain such as #a, #b, #a
        // stops at the second #a instead of running for ever.
        QSet<QString> vistos;
        pugi::xml_node atual = no;
        while (const pugi::xml_attribute href = atual.attribute("href")) {
            const QString alvo = Colapsado(href);
            // Only targets inside the envelope can be resolved.
            if (!alvo.startsWith(u'#'))
                throw Exception(QStringLiteral("Resposta SOAP inválida: referência externa %1").arg(alvo));
            const auto destino = ids_.constFind(alvo.mid(1));
            if (destino == ids_.cend())
                throw Exception(QStringLiteral("Resposta SOAP inválida: a referência %1 não tem destino").arg(alvo));
            bool contem = vistos.contains(alvo);
            // Climbs from the starting element to the root. A target that is the element itself or
            // one of its ancestors would contain its own value, even though the chain has not yet
            // repeated a reference.
            for (pugi::xml_node acima = no; acima && !contem; acima = acima.parent())
                contem = acima == *destino;
            if (contem)
                throw Exception(QStringLiteral("Resposta SOAP inválida: a referência %1 é circular").arg(alvo));
            vistos.insert(alvo);
            atual = *destino;
        }
        return atual;
    }

    // A value that a reference points at: a part of the answer, never the answer itself, whether
    // or not it is marked as no root.
    bool referido(pugi::xml_node no) const
    {
        // An element without an id cannot be a target; the id is trimmed in the same way as when
        // the references were collected.
        const pugi::xml_attribute id = no.attribute("id");
        return id && referidos_.contains(Colapsado(id));
    }

private:
    // Walks the whole envelope without recursion, however deep the answer nests.
    void indexa(pugi::xml_node envelope)
    {
        // The walker fills the maps of the enclosing object through references and reports a
        // repeated id in a field, so the exception is thrown after the walk rather than inside the
        // pugixml callback.
        struct Indice : pugi::xml_tree_walker {
            QHash<QString, pugi::xml_node>& ids;
            QSet<QString>& referidos;
            QString repetido;
            Indice(QHash<QString, pugi::xml_node>& i, QSet<QString>& r)
                : ids(i)
                , referidos(r)
            {
            }
            bool for_each(pugi::xml_node& no) override
            {
                if (no.type() != pugi::node_element)
                    return true;
                // The reference is noted before the test for an id, since a referring element may
                // have no id and would leave at the return below. The "#" is dropped so that the
                // names compare directly with ids.
                if (const pugi::xml_attribute href = no.attribute("href")) {
                    const QString alvo = Colapsado(href);
                    if (alvo.startsWith(u'#'))
                        referidos.insert(alvo.mid(1));
                }
                const pugi::xml_attribute a = no.attribute("id");
                if (!a)
                    return true;
                const QString id = Colapsado(a);
                // With two elements under one id a reference would be ambiguous; returning false
                // ends the walk.
                if (ids.contains(id)) {
                    repetido = id;
                    return false;
                }
                ids.insert(id, no);
                return true;
            }
        } indice(ids_, referidos_);
        envelope.traverse(indice);
        if (!indice.repetido.isNull())
            throw Exception(
                QStringLiteral("Resposta SOAP inválida: o identificador %1 se repete").arg(indice.repetido));
    }

    QHash<QString, pugi::xml_node> ids_;
    QSet<QString> referidos_;
};

// Prepares a value for use as element text, which is why quotes are left alone.
QString Escapa(const QString& t)
{
    QString s = t;
    // The ampersand has to go first: replaced later, it would also catch the ampersands of the
    // entities the other two steps write.
    s.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
    return s;
}

// Sends one operation and returns the parsed rows; transport errors, unexpected statuses, faults
// and unreadable answers all leave as exceptions.
CepStructArray Chama(
    const ISDMCep& servico, const QString& operacao, const std::vector<std::pair<QString, QString>>& parametros)
{
    net::Request pedido;
    pedido.method = "POST";
    pedido.url = servico.endereco.toStdString();
    // SOAP 1.1 wants the action in double quotes, so they are part of the header's value. For
    // ConsultaCep the placeholder gives urn:U_SDM-ISDMCep#ConsultaCep.
    pedido.headers = {{"Content-Type", "text/xml; charset=utf-8"},
        {"SOAPAction",
            "\"" + QString::fromUtf8(kAcaoSoap).replace(QStringLiteral("%operationName%"), operacao).toStdString()
                + "\""}};
    pedido.body = EnvelopeSoap(operacao, parametros).toStdString();
    pedido.timeout = std::chrono::seconds(30);
    // The value also travels in the body as pHashAut, so the request is told to treat it as a
    // secret.
    pedido.secrets = {servico.hashAut.toStdString()};
    const net::Response resposta = net::send(pedido);
    if (!resposta.ok())
        throw Exception(QString::fromStdString(resposta.error));
    // A fault comes with status 500 and is read from the body; a 500 without one is no answer either.
    if (resposta.status != 200 && resposta.status != 500)
        throw Exception(QStringLiteral("HTTP %1").arg(resposta.status));
    // The body is read before the second status test so that a fault's own text reaches the caller
    // instead of a bare "HTTP 500".
    CepStructArray lista = LeRespostaSoap(QByteArray::fromStdString(resposta.body));
    if (resposta.status != 200)
        throw Exception(QStringLiteral("HTTP %1").arg(resposta.status));
    return lista;
}

} // namespace

// Builds the request for one operation, with the parameters in the order given. Only values are
// escaped; the operation and parameter names go in as they stand and must be valid XML names.
QByteArray EnvelopeSoap(const QString& operacao, const std::vector<std::pair<QString, QString>>& parametros)
{
    QString corpo;
    for (const auto& [nome, valor] : parametros) {
        // The type is chosen by name: "limit" is sent as an integer and everything else as a
        // string, so a new numeric parameter has to be added here.
        const bool inteiro = nome == u"limit";
        corpo += u'<' + nome
            + (inteiro ? QStringLiteral(" xsi:type=\"xsd:int\">") : QStringLiteral(" xsi:type=\"xsd:string\">"))
            + Escapa(valor) + QStringLiteral("</") + nome + u'>';
    }
    const QString xml
        = QStringLiteral(
              R"(<?xml version="1.0" encoding="utf-8"?>)"
              R"(<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" )"
              R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
              R"(xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/">)"
              R"(<SOAP-ENV:Body SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">)")
        + QStringLiteral("<NS1:") + operacao + QStringLiteral(" xmlns:NS1=\"") + QLatin1String(kNamespace)
        + QStringLiteral("\">") + corpo + QStringLiteral("</NS1:") + operacao
        + QStringLiteral("></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    return xml.toUtf8();
}

// Turns a response body into rows. An empty result is a valid answer and gives an empty list; a
// missing body, answer element or return element throws.
CepStructArray LeRespostaSoap(const QByteArray& resposta)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(resposta.constData(), static_cast<std::size_t>(resposta.size())))
        throw Exception(QStringLiteral("Resposta SOAP inválida"));
    const pugi::xml_node envelope = Filho(doc, "Envelope");
    const pugi::xml_node corpo = Filho(envelope, "Body");
    // Covers a missing envelope too, because searching a null node gives a null node.
    if (!corpo)
        throw Exception(QStringLiteral("Resposta SOAP inválida"));
    // Tested before the references are indexed, so a fault is reported with its own message even
    // when ids in the envelope are unusable. The default text serves a fault without a
    // faultstring.
    if (const pugi::xml_node falha = Filho(corpo, "Fault"))
        throw Exception(QString::fromUtf8(Filho(falha, "faultstring").text().as_string("SOAP fault")));
    const Referencias referencias(envelope);
    // The answer is the body's first element that is not one of the values it refers to.
    pugi::xml_node resposta_;
    for (pugi::xml_node f = corpo.first_child(); f && !resposta_; f = f.next_sibling())
        if (f.type() == pugi::node_element && !ValorIndependente(f) && !referencias.referido(f))
            resposta_ = f;
    pugi::xml_node retorno;
    // The first child element of the answer is the return value, either written in place or
    // reached through a reference.
    for (pugi::xml_node f = resposta_.first_child(); f && !retorno; f = f.next_sibling())
        if (f.type() == pugi::node_element)
            retorno = referencias.valor(f);
    if (!resposta_ || !retorno)
        throw Exception(QStringLiteral("Resposta SOAP inválida"));
    CepStructArray lista;
    for (pugi::xml_node f = retorno.first_child(); f; f = f.next_sibling()) {
        // White space and comments between the items are nodes as well and must not become empty
        // rows.
        if (f.type() != pugi::node_element)
            continue;
        // The array, each item and each field may be references of their own, so each level is
        // resolved separately.
        const pugi::xml_node item = referencias.valor(f);
        const auto campo = [&](const char* n) {
            const pugi::xml_node c = Filho(item, n);
            // A field the server left out becomes a null string instead of an error.
            return c ? QString::fromUtf8(referencias.valor(c).text().as_string()) : QString();
        };
        // The values fill the structure by position and are all strings, so a swapped pair would
        // compile and quietly put data in the wrong field.
        lista.push_back(
            {campo("cod_munic"), campo("cep"), campo("endereco"), campo("uf"), campo("nome_munic"), campo("bairro")});
    }
    return lista;
}

// Reads the settings anew on each call, so a changed configuration applies from the next lookup.
ISDMCep GetISDMCep()
{
    ISDMCep servico;
    TQuery q(QStringLiteral("Q_ConfiguracaoCep"));
    q.SQL().SetText(QString::fromUtf8(kConfiguracao));
    q.Open();
    // Trimmed so that an address of blanks counts as none and gets the default below.
    servico.endereco = q.FieldByName(QStringLiteral("WS_CEP_ENDERECO")).AsString().trimmed();
    servico.hashAut = q.FieldByName(QStringLiteral("WS_CEP_HASH_AUT")).AsString();
    servico.info = q.FieldByName(QStringLiteral("WS_CEP_INFO")).AsString();
    if (servico.endereco.isEmpty())
        servico.endereco = QString::fromUtf8(kEnderecoPadrao);
    return servico;
}

CepStructArray ISDMCep::ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) const
{
    return Chama(*this, QStringLiteral("ConsultaCep"),
        {{QStringLiteral("pHashAut"), pHashAut}, {QStringLiteral("cep"), cep}, {QStringLiteral("pInfo"), pInfo}});
}

CepStructArray ISDMCep::ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
    const QString& nome_munic, const QString& uf, int limit, const QString& pInfo) const
{
    // The names are the element names the envelope will carry; the limit is turned into text here
    // and marked as an integer in EnvelopeSoap.
    return Chama(*this, QStringLiteral("ConsultaEndereco"),
        {{QStringLiteral("pHashAut"), pHashAut}, {QStringLiteral("endereco"), endereco},
            {QStringLiteral("bairro"), bairro}, {QStringLiteral("nome_munic"), nome_munic}, {QStringLiteral("uf"), uf},
            {QStringLiteral("limit"), QString::number(limit)}, {QStringLiteral("pInfo"), pInfo}});
}

TF_CEP::TF_CEP() = default;

// Destroying the window held by `janela_` needs its complete type, which janela_cep.h supplies
// here.
TF_CEP::~TF_CEP() = default;

void TF_CEP::Inicializa()
{
    Dados = {};
}

// Returns -2 when the window is not confirmed, otherwise whatever Consulta returns for the chosen
// code.
int TF_CEP::Pesquisa()
{
    // The window is built on the first search and kept, so later searches show the same one.
    if (!janela_)
        janela_ = std::make_unique<JanelaCep>(*this);
    if (janela_->ShowModal() != mrOk)
        return -2;
    return Consulta(janela_->CepEscolhido());
}

// Looks up one code and fills Dados. Returns 0 when the address was found and the tables are in
// step, -1 when the code has the wrong form or the service knows no address for it, and 9 for any
// error, including one from the tables.
int TF_CEP::Consulta(const QString& pCEP)
{
    // Checks the form only by length and hyphen: "01310-100" has nine characters with the hyphen
    // at index 5. A code refused here leaves the previous Dados in place.
    if (pCEP.size() != 9 || pCEP.at(5) != u'-')
        return -1;
    try {
        // Cleared before the request, so a lookup that finds nothing does not leave the last
        // address behind.
        Inicializa();
        // The service takes the code without the hyphen: "01310-100" is sent as "01310100".
        const QString digitos = QString(pCEP).remove(u'-');
        const ISDMCep servico = GetISDMCep();
        const CepStructArray lista = servico.ConsultaCep(servico.hashAut, digitos, servico.info);
        if (lista.empty())
            return -1;
        const CepStruct& e = lista.front();
        // Only an eight-digit code goes into the tables.
        static const QRegularExpression oitoDigitos(QStringLiteral("^[0-9]{8}$"));
        if (!oitoDigitos.match(e.cep).hasMatch())
            throw Exception(QStringLiteral("CEP inválido na resposta: ") + e.cep);
        Dados.CodigoMunicipio = e.cod_munic;
        // The hyphen goes back in, "01310100" becoming "01310-100"; this is the form in which the
        // table is searched and written.
        Dados.CEP = QString(e.cep).insert(5, u'-');
        Dados.Endereco = e.endereco;
        Dados.UF = e.uf;
        Dados.Municipio = e.nome_munic;
        Dados.Bairro = e.bairro;
        // Works from Dados alone, so the fields above must be filled first. If it throws, the
        // result is 9 although Dados already holds the address.
        SincronizaTabelas();
        return 0;
    } catch (...) {
        return 9;
    }
}

// Adds the city and the postal code when they are missing; rows already there are not changed. The
// city comes first because the postal-code row stores its id.
void TF_CEP::SincronizaTabelas()
{
    TQuery cidade(QStringLiteral("Q_Cidade"));
    cidade.SQL().SetText(QString::fromUtf8(kCidade));
    cidade.ParamByName(QStringLiteral("uf")).SetAsString(Dados.UF);
    cidade.ParamByName(QStringLiteral("descricao")).SetAsString(Dados.Municipio);
    cidade.Open();
    // A known city is matched by state and name, and its id is taken over without looking at the
    // municipality code.
    if (!cidade.IsEmpty()) {
        Dados.IDCidade = cidade.FieldByName(QStringLiteral("ID_CIDADE")).AsFloat();
    } else {
        bool numero = false;
        const qlonglong ibge = Dados.CodigoMunicipio.trimmed().toLongLong(&numero);
        // Tested before a sequence number is drawn, so an empty or non-numeric code uses up no id
        // and inserts nothing.
        if (!numero)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Dados.CodigoMunicipio));
        Dados.IDCidade = ProximoSequencial(QStringLiteral("KARVO_FIN.SQ_CIDADE"));
        TQuery insere(QStringLiteral("Q_InsereCidade"));
        insere.SQL().SetText(QString::fromUtf8(kInsereCidade));
        insere.ParamByName(QStringLiteral("id_cidade")).SetAsFloat(Dados.IDCidade);
        // A new city gets its id as its code as well.
        insere.ParamByName(QStringLiteral("codigo")).SetAsFloat(Dados.IDCidade);
        insere.ParamByName(QStringLiteral("descricao")).SetAsString(Dados.Municipio);
        insere.ParamByName(QStringLiteral("uf")).SetAsString(Dados.UF);
        insere.ParamByName(QStringLiteral("codigo_municipio_ibge")).SetAsInteger(ibge);
        insere.ExecSQL();
    }
    TQuery cep(QStringLiteral("Q_CEP"));
    cep.SQL().SetText(QString::fromUtf8(kCep));
    cep.ParamByName(QStringLiteral("cep")).SetAsString(Dados.CEP);
    cep.Open();
    // The code is already stored, perhaps with another street or district; that row stays as it
    // is, and Dados keeps the service's answer.
    if (!cep.IsEmpty())
        return;
    TQuery insere(QStringLiteral("Q_InsereCep"));
    insere.SQL().SetText(QString::fromUtf8(kInsereCep));
    insere.ParamByName(QStringLiteral("cep")).SetAsString(Dados.CEP);
    insere.ParamByName(QStringLiteral("logradouro")).SetAsString(Dados.Endereco);
    insere.ParamByName(QStringLiteral("codigo_cidade")).SetAsFloat(Dados.IDCidade);
    insere.ParamByName(QStringLiteral("bairro")).SetAsString(Dados.Bairro);
    insere.ExecSQL();
}

// Formats a plain code for display: "01310100" gives "01310-100", "013" gives "013-", and an empty
// code stays empty. It expects no hyphen in its input, as it does not look for one.
QString ComHifenCep(const QString& cep)
{
    // A code shorter than five gets the hyphen at its end, never blanks to reach the sixth place.
    return cep.isEmpty() ? cep : QString(cep).insert(std::min<qsizetype>(5, cep.size()), u'-');
}

} // namespace karvo
