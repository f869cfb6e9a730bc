// The HTTP transport: whole answers as a server on loopback sends them (status line, headers, chunked,
// compressed or cut bodies, redirects to itself), and the bodies and texts it decodes on its own.

#include "alvos.h"
#include "contrato.h"

#include "platform/net/decode.h"
#include "platform/net/http.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace karvo::fuzz {

namespace {

// Answers every connection with the same bytes, then closes it: the end of the bytes is the end of the
// answer, so a cut body is cut for real.
class ServidorBruto {
public:
    ServidorBruto()
    {
        escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), tamanho) != 0
            || ::listen(escuta_, 16) != 0
            || ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
            Quebra("http_resposta", QStringLiteral("servidor de loopback indisponível"));
        porta_ = ntohs(endereco.sin_port);
        std::thread([this] { Atende(); }).detach();
    }

    int Porta() const { return porta_; }

    void Responde(std::string resposta)
    {
        std::lock_guard trava(mutex_);
        resposta_ = std::move(resposta);
    }

private:
    void Atende()
    {
        for (;;) {
            const int conexao = ::accept(escuta_, nullptr, nullptr);
            if (conexao < 0)
                continue;
            timeval espera{1, 0};
            ::setsockopt(conexao, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
            // The request ends at its blank line; a GET has no body.
            std::string pedido;
            char bloco[4096];
            while (pedido.find("\r\n\r\n") == std::string::npos && pedido.size() < 65536) {
                const ssize_t lidos = ::recv(conexao, bloco, sizeof bloco, 0);
                if (lidos <= 0)
                    break;
                pedido.append(bloco, std::size_t(lidos));
            }
            std::string resposta;
            {
                std::lock_guard trava(mutex_);
                resposta = resposta_;
            }
            std::size_t enviado = 0;
            while (enviado < resposta.size()) {
                const ssize_t n = ::send(conexao, resposta.data() + enviado, resposta.size() - enviado, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                enviado += std::size_t(n);
            }
            ::shutdown(conexao, SHUT_WR);
            ::close(conexao);
        }
    }

    int escuta_ = -1;
    int porta_ = 0;
    std::mutex mutex_;
    std::string resposta_;
};

// The length a plain answer announces: one success status line, CR LF lines of "name: value", no folding,
// no other framing or coding, and exactly one Content-Length of digits. None for any other answer.
std::optional<std::size_t> TamanhoAnunciado(std::string_view bytes, std::size_t& corpo)
{
    const std::size_t fim = bytes.find("\r\n\r\n");
    if (fim == std::string_view::npos)
        return std::nullopt;
    const std::string_view cabeca = bytes.substr(0, fim + 2);
    corpo = bytes.size() - fim - 4;
    // Only CR LF line ends: a bare LF (or a lone CR) may end the header section before the first CR LF CR LF.
    for (std::size_t i = 0; i < cabeca.size(); ++i)
        if ((cabeca[i] == '\n' && (i == 0 || cabeca[i - 1] != '\r'))
            || (cabeca[i] == '\r' && (i + 1 == cabeca.size() || cabeca[i + 1] != '\n')))
            return std::nullopt;
    if (!(cabeca.starts_with("HTTP/1.1 2") || cabeca.starts_with("HTTP/1.0 2")) || cabeca.size() < 13
        || cabeca.substr(9, 3) == "204" || !std::isdigit(static_cast<unsigned char>(cabeca[10]))
        || !std::isdigit(static_cast<unsigned char>(cabeca[11])) || (cabeca[12] != ' ' && cabeca[12] != '\r'))
        return std::nullopt;
    std::optional<std::size_t> tamanho;
    std::size_t inicio = cabeca.find("\r\n") + 2;
    while (inicio < cabeca.size()) {
        const std::size_t quebra = cabeca.find("\r\n", inicio);
        std::string linha(cabeca.substr(inicio, quebra - inicio));
        inicio = quebra + 2;
        if (linha.empty() || linha.find_first_of(" \t", 0) == 0 || linha.find(':') == std::string::npos
            || linha.find('\0') != std::string::npos)
            return std::nullopt;
        for (char& c : linha)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (linha.starts_with("http/") || linha.starts_with("transfer-encoding")
            || linha.starts_with("content-encoding"))
            return std::nullopt;
        if (!linha.starts_with("content-length:"))
            continue;
        const std::string valor = linha.substr(15);
        const std::size_t b = valor.find_first_not_of(' ');
        if (tamanho || b == std::string::npos || valor.size() - b > 9
            || !std::all_of(
                valor.begin() + std::ptrdiff_t(b), valor.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        tamanho = std::stoul(valor.substr(b));
    }
    return tamanho;
}

} // namespace

int FuzzHttpResposta(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "http_resposta";
    static ServidorBruto servidor;
    servidor.Responde(std::string(reinterpret_cast<const char*>(dados), tamanho));

    net::Request pedido;
    pedido.url = "http://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ManagerAPIWeb/nfe/conscad?UF=SP";
    pedido.headers = {{"Authorization", "Bearer tok3n-do-fuzz"}};
    pedido.timeout = std::chrono::milliseconds(3000);
    pedido.connectTimeout = std::chrono::milliseconds(1000);
    pedido.redirects = net::Redirects::SameOrigin;
    pedido.maxRedirects = 2;
    pedido.maxBody = 1u << 20;
    net::Response resposta;
    Exige(Cumpre(alvo, [&] { resposta = net::send(pedido); }), alvo, QStringLiteral("send levantou uma exceção"));
    if (resposta.ok()) {
        Exige(resposta.status >= 100 && resposta.status <= 999, alvo,
            QStringLiteral("status %1 numa resposta aceita").arg(resposta.status));
        Exige(resposta.body.size() <= pedido.maxBody, alvo, QStringLiteral("corpo acima do limite"));
        Exige(resposta.redirects <= pedido.maxRedirects, alvo, QStringLiteral("redirecionamentos demais"));
    } else {
        Exige(!resposta.error.empty(), alvo, QStringLiteral("falha sem texto"));
    }
    // Bytes without the blank line that ends a header section never make an answer.
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    if (bytes.find("\n\n") == std::string_view::npos && bytes.find("\n\r\n") == std::string_view::npos)
        Exige(!resposta.ok(), alvo, QStringLiteral("resposta sem fim de cabeçalhos aceita"));
    // A plain answer whose body is shorter than the length it announced was cut.
    std::size_t corpo = 0;
    if (const auto tamanho = TamanhoAnunciado(bytes, corpo); tamanho && corpo < *tamanho)
        Exige(!resposta.ok(), alvo, QStringLiteral("corpo de %1 de %2 bytes aceito").arg(corpo).arg(*tamanho));
    Exige(resposta.error.find("tok3n-do-fuzz") == std::string::npos, alvo, QStringLiteral("segredo no texto do erro"));
    return 0;
}

int FuzzHttpCorpo(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "http_corpo";
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
    constexpr std::size_t limite = 1u << 20;
    std::string saida;
    if (net::detail::decompress(texto, limite, saida) == net::detail::Decoded::Ok)
        Exige(saida.size() <= limite, alvo, QStringLiteral("descomprimido acima do limite"));

    Exige(net::percentDecode(net::percentEncode(texto)) == texto, alvo,
        QStringLiteral("percentDecode não desfaz percentEncode"));
    const std::string segredo = "s3gr3d0";
    Exige(
        net::mask(texto, {segredo}).find(segredo) == std::string::npos, alvo, QStringLiteral("segredo não mascarado"));
    const std::vector<std::string> valores = net::secretValues(texto, {"access_token", "client_secret"});
    const std::string mascarado = net::mask(texto, valores);
    // A value made of the mask's own asterisks is still found in the masked text.
    for (const std::string& v : valores)
        Exige(v.find('*') != std::string::npos || mascarado.find(v) == std::string::npos, alvo,
            QStringLiteral("valor secreto \"%1\" não mascarado").arg(QString::fromStdString(v)));

    const std::string base = "https://api.exemplo.com.br:8443/v2/cob?x=1";
    const std::string destino = net::resolveLocation(base, std::string(texto));
    if (!destino.empty())
        net::sameOrigin(base, destino);
    return 0;
}

} // namespace karvo::fuzz
