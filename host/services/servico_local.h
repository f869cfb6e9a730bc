#pragma once
// A small HTTP service on a loopback port: it records every request as it arrives and answers through the
// routes a stand-in registers; a test may answer any request itself instead. A service of an outside API
// that is reached only over TLS speaks HTTPS with a root of its own, made when it is created.

#include <httplib.h>

#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace karvo::host::servicos {

struct Recebido {
    std::string metodo, caminho, alvo, corpo;
    httplib::Headers cabecalhos;
    httplib::Params parametros;
    std::string cabecalho(const std::string& nome) const; // empty when absent
    std::string parametro(const std::string& nome) const;
};

class ServicoLocal {
public:
    enum class Transporte { Http, Https };
    explicit ServicoLocal(std::string endereco = "127.0.0.1", Transporte transporte = Transporte::Http);
    virtual ~ServicoLocal();
    ServicoLocal(const ServicoLocal&) = delete;
    ServicoLocal& operator=(const ServicoLocal&) = delete;

    // Binds a free port and starts answering; raises when no port can be had.
    void Inicia();
    void Para();
    int porta() const { return porta_; }
    // "http://address:port" (or "https://...") followed by the path.
    std::string url(const std::string& caminho = "") const;
    // The PEM of the root that signed an HTTPS service's certificate; empty for plain HTTP.
    const std::string& raiz() const { return raiz_; }

    std::vector<Recebido> recebidos() const;
    void limpaRecebidos();

    // Answers a request in place of the routes when it returns true (the response is then sent as it is).
    std::function<bool(const Recebido&, httplib::Response&)> Intercepta;

protected:
    using Rota = std::function<void(const Recebido&, const std::smatch&, httplib::Response&)>;
    // A route for a method and a path pattern (the whole path must match).
    void Registra(const std::string& metodo, const std::string& padrao, Rota rota);
    static void Json(httplib::Response& res, int status, const std::string& corpo);

private:
    void atende(const httplib::Request& req, httplib::Response& res);

    struct Entrada {
        std::string metodo;
        std::regex padrao;
        Rota rota;
    };
    std::string endereco_;
    std::string raiz_, certificado_, chave_; // PEM, for HTTPS
    std::unique_ptr<httplib::Server> servidor_;
    std::vector<Entrada> rotas_;
    int porta_ = 0;
    std::thread linha_;
    mutable std::mutex mutex_;
    std::vector<Recebido> recebidos_;
};

// Random letters and digits (tokens, ids and secrets of the stand-ins).
std::string Aleatorio(int tamanho);
// The local clock as "yyyy-MM-ddTHH:mm:ss" plus `dias`.
std::string DataIso(double dias = 0);

} // namespace karvo::host::servicos
