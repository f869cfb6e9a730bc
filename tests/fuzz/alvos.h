#pragma once
// The fuzz targets of the parsers of outside input: bank return files, the registry's and the postal
// service's answers, the checkout's and the PIX provider's replies, HTTP answers, the host's session rows
// and the grid translation file. Each feeds one input to the real parser and holds it to its contract: it
// returns a result or raises the module's own exception, and a refused input leaves nothing half read. A
// broken contract aborts, so that the fuzzer keeps the input; the sanitizers catch the rest.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace karvo::fuzz {

using Alvo = int (*)(const std::uint8_t* dados, std::size_t tamanho);

struct AlvoNomeado {
    const char* nome; // its corpus folder under tests/fuzz
    Alvo alvo;
};

std::span<const AlvoNomeado> Alvos();
const AlvoNomeado* BuscaAlvo(std::string_view nome);

// What every target needs before its first input: an application on the offscreen platform.
void PreparaAmbiente();

int FuzzRetornoCnab400(const std::uint8_t* dados, std::size_t tamanho);
int FuzzRetornoCnab240(const std::uint8_t* dados, std::size_t tamanho);
int FuzzRespostaCadastro(const std::uint8_t* dados, std::size_t tamanho);
int FuzzCaminhadaCadastros(const std::uint8_t* dados, std::size_t tamanho);
int FuzzRespostaCep(const std::uint8_t* dados, std::size_t tamanho);
int FuzzCheckoutToken(const std::uint8_t* dados, std::size_t tamanho);
int FuzzCheckoutLink(const std::uint8_t* dados, std::size_t tamanho);
int FuzzCheckoutPagamentoLink(const std::uint8_t* dados, std::size_t tamanho);
int FuzzCheckoutPagamentoPedido(const std::uint8_t* dados, std::size_t tamanho);
int FuzzCheckoutTransacao(const std::uint8_t* dados, std::size_t tamanho);
int FuzzCheckoutErro(const std::uint8_t* dados, std::size_t tamanho);
int FuzzPixToken(const std::uint8_t* dados, std::size_t tamanho);
int FuzzPixCobranca(const std::uint8_t* dados, std::size_t tamanho);
int FuzzPixCobrancaVencimento(const std::uint8_t* dados, std::size_t tamanho);
int FuzzPixLocation(const std::uint8_t* dados, std::size_t tamanho);
int FuzzPixProblema(const std::uint8_t* dados, std::size_t tamanho);
int FuzzBrCode(const std::uint8_t* dados, std::size_t tamanho);
int FuzzHttpResposta(const std::uint8_t* dados, std::size_t tamanho);
int FuzzHttpCorpo(const std::uint8_t* dados, std::size_t tamanho);
int FuzzSessaoDbSync(const std::uint8_t* dados, std::size_t tamanho);
int FuzzTraducaoGrade(const std::uint8_t* dados, std::size_t tamanho);

} // namespace karvo::fuzz
