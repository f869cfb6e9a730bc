#include "host/services/servico_local.h"

#include <QtCore/QDateTime>
#include <random>
#include <stdexcept>

namespace karvo::host::servicos {

std::string Recebido::cabecalho(const std::string& nome) const
{
    for (const auto& [n, v] : cabecalhos)
        if (strcasecmp(n.c_str(), nome.c_str()) == 0)
            return v;
    return {};
}

std::string Recebido::parametro(const std::string& nome) const
{
    const auto it = parametros.find(nome);
    return it == parametros.end() ? std::string() : it->second;
}

ServicoLocal::ServicoLocal(std::string endereco)
    : endereco_(std::move(endereco))
{
    const auto atende = [this](const httplib::Request& req, httplib::Response& res) { this->atende(req, res); };
    servidor_.Get(".*", atende);
    servidor_.Post(".*", atende);
    servidor_.Put(".*", atende);
    servidor_.Patch(".*", atende);
    servidor_.Delete(".*", atende);
}

ServicoLocal::~ServicoLocal()
{
    Para();
}

void ServicoLocal::Inicia()
{
    if (linha_.joinable())
        return;
    porta_ = servidor_.bind_to_any_port(endereco_);
    if (porta_ <= 0)
        throw std::runtime_error("no port for a stand-in service on " + endereco_);
    linha_ = std::thread([this] { servidor_.listen_after_bind(); });
    while (!servidor_.is_running())
        std::this_thread::yield();
}

void ServicoLocal::Para()
{
    if (!linha_.joinable())
        return;
    servidor_.stop();
    linha_.join();
}

std::string ServicoLocal::url(const std::string& caminho) const
{
    return "http://" + endereco_ + ":" + std::to_string(porta_) + caminho;
}

std::vector<Recebido> ServicoLocal::recebidos() const
{
    std::lock_guard trava(mutex_);
    return recebidos_;
}

void ServicoLocal::limpaRecebidos()
{
    std::lock_guard trava(mutex_);
    recebidos_.clear();
}

void ServicoLocal::Registra(const std::string& metodo, const std::string& padrao, Rota rota)
{
    rotas_.push_back({metodo, std::regex(padrao), std::move(rota)});
}

void ServicoLocal::Json(httplib::Response& res, int status, const std::string& corpo)
{
    res.status = status;
    if (!corpo.empty())
        res.set_content(corpo, "application/json; charset=utf-8");
}

void ServicoLocal::atende(const httplib::Request& req, httplib::Response& res)
{
    Recebido r{req.method, req.path, req.target, req.body, req.headers, req.params};
    {
        std::lock_guard trava(mutex_);
        recebidos_.push_back(r);
    }
    if (Intercepta && Intercepta(r, res))
        return;
    for (const Entrada& e : rotas_) {
        std::smatch partes;
        if (e.metodo == req.method && std::regex_match(r.caminho, partes, e.padrao)) {
            e.rota(r, partes, res);
            return;
        }
    }
    Json(res, 404, R"({"message":"Recurso não encontrado"})");
}

std::string Aleatorio(int tamanho)
{
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 gerador{std::random_device{}()};
    std::uniform_int_distribution<int> d(0, static_cast<int>(sizeof(kLetras)) - 2);
    std::string s;
    for (int i = 0; i < tamanho; ++i)
        s.push_back(kLetras[d(gerador)]);
    return s;
}

std::string DataIso(double dias)
{
    return QDateTime::currentDateTime()
        .addMSecs(static_cast<qint64>(dias * 86400000.0))
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        .toStdString();
}

} // namespace karvo::host::servicos
