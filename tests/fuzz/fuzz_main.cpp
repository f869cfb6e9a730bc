// One libFuzzer program: the target named at compile time.

#include "alvos.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Set before the first input and then only read.
const karvo::fuzz::AlvoNomeado* alvo = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    karvo::fuzz::PreparaAmbiente();
    alvo = karvo::fuzz::BuscaAlvo(KARVO_FUZZ_ALVO);
    // Stopping here on an unknown name is what lets LLVMFuzzerTestOneInput use alvo without a null
    // check.
    if (!alvo) {
        std::fprintf(stderr, "alvo desconhecido: %s\n", KARVO_FUZZ_ALVO);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    return alvo->alvo(dados, tamanho);
}
