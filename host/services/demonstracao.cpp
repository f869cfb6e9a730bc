/*
 * Builds and starts the three demo services and points the ERP at them. The constructor creates
 * the services, fills the tax registry and the postal-code list from the company customers in the
 * database, starts the servers, and finally writes addresses and credentials to the settings
 * tables. A failed customer query therefore leaves the settings as they were.
 */
#include "host/services/demonstracao.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <stdexcept>

namespace karvo::host::servicos {

namespace {

// Values bind by position, so their order must follow the question marks in the SQL.
void Executa(QSqlDatabase& erp, const QString& sql, const QVariantList& valores)
{
    QSqlQuery q(erp);
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error("demo services: " + q.lastError().text().toStdString());
}

std::string Texto(const QSqlQuery& q, int coluna)
{
    return q.value(coluna).toString().toStdString();
}

// "01310-100" becomes "01310100", the form the postal-code search compares. A text without digits
// becomes empty.
std::string SemMascara(const std::string& cep)
{
    std::string d;
    for (char c : cep)
        if (c >= '0' && c <= '9')
            d.push_back(c);
    return d;
}

} // namespace

std::string CodigoIbge(const std::string& cidade, const std::string& uf)
{
    static const std::pair<const char*, const char*> kCidades[] = {
        {"GOIÂNIA/GO", "5208707"},
        {"ANÁPOLIS/GO", "5201108"},
        {"APARECIDA DE GOIÂNIA/GO", "5201405"},
        {"RIO VERDE/GO", "5218805"},
        {"JATAÍ/GO", "5211909"},
        {"MINEIROS/GO", "5213103"},
        {"BRASÍLIA/DF", "5300108"},
        {"CUIABÁ/MT", "5103403"},
        {"SÃO PAULO/SP", "3550308"},
    };
    // The match is exact, including case and accents: "GOIÂNIA" with "GO" finds 5208707, but
    // "Goiânia" gives an empty code.
    const std::string chave = cidade + "/" + uf;
    for (const auto& [nome, codigo] : kCidades)
        if (chave == nome)
            return codigo;
    return {};
}

ServicosDeDemonstracao::ServicosDeDemonstracao(QSqlDatabase& erp)
{
    // The same local values go to the service constructors and to the updates at the end, so both
    // sides agree.
    const std::string clientId = Aleatorio(24), clientSecret = Aleatorio(32);
    const std::string grupo = "KARVO", usuario = "karvo.edoc", senha = Aleatorio(20), hash = Aleatorio(32);
    checkout_ = std::make_unique<CheckoutCartao>(clientId, clientSecret);
    gerenciador_ = std::make_unique<GerenciadorNFe>(grupo, usuario, senha);
    cep_ = std::make_unique<CepSoap>(hash);

    // The plant's customers are what the registry and the postal-code service know.
    QSqlQuery q(erp);
    if (!q.exec(QStringLiteral("SELECT CPF_CNPJ, INSCRICAO_ESTADUAL, NOME, FANTASIA, ENDERECO, NUMERO, BAIRRO, CIDADE, "
                               "UF, CEP, ATIVA FROM KARVO_VEN.ENTIDADE WHERE TIPO_PESSOA = 'J' ORDER BY ID_ENTIDADE")))
        throw std::runtime_error("demo services: " + q.lastError().text().toStdString());
    while (q.next()) {
        GerenciadorNFe::Cadastro c;
        // The column numbers follow the SELECT list, from CPF_CNPJ at 0 to ATIVA at 10; changing
        // that list means renumbering here. The document keeps its punctuation because the
        // registry compares digits only.
        c.cnpj = Texto(q, 0);
        c.ie = SemMascara(Texto(q, 1));
        c.xNome = Texto(q, 2);
        c.xFant = Texto(q, 3);
        c.xLgr = Texto(q, 4);
        c.nro = Texto(q, 5);
        c.xBairro = Texto(q, 6);
        c.xMun = Texto(q, 7);
        c.uf = Texto(q, 8);
        c.cep = SemMascara(Texto(q, 9));
        c.cMun = CodigoIbge(c.xMun, c.uf);
        c.cSit = q.value(10).toInt() == 1 ? "1" : "0";
        // A customer without a postal code still enters the registry. This copy must come before
        // the move below, which hands over the contents of c.
        if (!c.cep.empty())
            cep_->Inclui({c.cMun, c.cep, c.xLgr, c.uf, c.xMun, c.xBairro});
        gerenciador_->Inclui(std::move(c));
    }
    // Gives the postal-code service one known address whatever the customer table holds.
    cep_->Inclui({"3550308", "01310100", "AVENIDA PAULISTA", "SP", "SÃO PAULO", "BELA VISTA"});

    checkout_->Inicia();
    gerenciador_->Inicia();
    cep_->Inicia();

    // The saved token is cleared because a new checkout starts with no tokens and would refuse one
    // left from an earlier run.
    Executa(erp,
        QStringLiteral("UPDATE KARVO_MAT.INTEGRACAO_API SET URL = ?, USUARIO = ?, SENHA = ?, TOKEN = NULL, "
                       "VALIDADE_TOKEN = NULL WHERE ID_INTEGRACAO_API = ?"),
        {QString::fromStdString(checkout_->url("/")), QString::fromStdString(clientId),
            QString::fromStdString(clientSecret), kApiCheckoutDemo});
    // A row whose MENSAGEIRO is null is left alone too, since comparing null with 'N' is not true
    // in SQL.
    Executa(erp,
        QStringLiteral("UPDATE KARVO_NFE.PARAMETROS SET EDOC_HOST = ?, EDOC_PORTA = ?, EDOC_GRUPO = ?, "
                       "EDOC_USUARIO = ?, EDOC_SENHA = ? WHERE MENSAGEIRO <> 'N'"),
        {QStringLiteral("127.0.0.1"), QString::number(gerenciador_->porta()), QString::fromStdString(grupo),
            QString::fromStdString(usuario), QString::fromStdString(senha)});
    Executa(erp,
        QStringLiteral("UPDATE KARVO.CONFIG_KARVO SET WS_CEP_ENDERECO = ?, WS_CEP_HASH_AUT = ?, WS_CEP_INFO = ?"),
        {QString::fromStdString(cep_->url(CepSoap::kCaminho)), QString::fromStdString(hash),
            QStringLiteral("KARVO VENDAS 1.0")});
}

} // namespace karvo::host::servicos
