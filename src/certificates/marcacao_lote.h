#pragma once
// The lot-marking documents: product lines page by page, an observation band at the foot of the item
// area, cancel lines over what the last page leaves free, and for every product line the marking of
// its shipped slaughter lots.

#include "certificates/lotes.h"
#include "certificates/paginado.h"

namespace karvo::certificados {

struct GeometriaLote {
    int primeiraLinha = 0;
    int linhas = 0; // item lines per page: product, cancel and band lines together
    ColunasItem itens;
    std::span<const Campo> bloco;
};

struct TLayoutCertificadoLote {
    GeometriaLote comestivel;
    GeometriaLote naoComestivel;
    int deslocamento = 0; // added to every column, the page block's too
    int largura = 120;    // of band and cancel lines
    const char* tagComestivel = nullptr;
    Marcacao marcacao;
    bool dataDoRelatorio = false; // no typed date: DATA_EMISSAO of the first row, else today
    bool memoSemAparar = false;   // the memo's text joined as it stands, only the whole trimmed
    void (*antesDaVerificacao)(Form& f) = nullptr;
    void (*depoisDaVerificacao)(Form& f) = nullptr;
    void (*ajustaReferencias)(const Form& f, Referencias& ref, bool comestivel) = nullptr;
};

void ImprimeCertificadoMarcacaoLote(Form& f, const TLayoutCertificadoLote& layout);

// The page block of the family, field by field.
enum CampoLote {
    LNotas,
    LSerie,
    LPeso,
    LQuantidade,
    LTemperatura,
    LEmbarque,
    LRemetente,
    LMarca,
    LConsignatario,
    LOrigem,
    LEmbarcador,
    LPlacas,
    LDestino,
    LHoraLacre,
    LLacre,
    LVias,
    LLocal,
    LDia,
    LMes,
    LAno,
    LQuantidadeCampos
};
struct Posicao {
    int linha = 0;
    int coluna = 0;
};
using PosicoesLote = std::array<Posicao, LQuantidadeCampos>;
// The family's contents at the given places; `placas` and `ano` by layout.
std::vector<Campo> BlocoLote(const PosicoesLote& p, Conteudo placas, Conteudo ano);

namespace campo {
QString PlacasRod(const Bloco& b);       // "ROD: " + PLACAS
QString PlacaVeiculoRod(const Bloco& b); // "ROD: " + PLACA_VEICULO
QString OrigemLote(const Bloco& b);
bool GrauInformado(const Bloco& b); // edGrau1 is not "0"
} // namespace campo

} // namespace karvo::certificados
