#pragma once
// The print exports, one per client layout, as certificates/lista_impressoes.h lists them: the layout
// routines, and each export's name, form record and page.

#include "certificates/formulario.h"
#include "certificates/lista_impressoes.h"
#include "platform/print/rdprint.h"

#include <type_traits>

namespace karvo::certificados {

// The page of a layout's preprinted form, as the host sets it up before the call: the printer it goes
// to (1 the dot-matrix printer, 2 the laser or ink-jet one), its lines and columns, and its pitch.
struct PaginaDoFormulario {
    int impressora;
    int linhas;
    int colunas;
    TSize fonte;
};

// The dot-matrix form as the form's resource sets the printer up, and the taller or wider ones.
inline constexpr PaginaDoFormulario kMatricial44x136{1, 44, 136, S17cpp};
inline constexpr PaginaDoFormulario kMatricial50x136{1, 50, 136, S17cpp};
inline constexpr PaginaDoFormulario kMatricial44x160{1, 44, 160, S17cpp};
inline constexpr PaginaDoFormulario kMatricial56x160{1, 56, 160, S17cpp};
// The laser forms are filled at 17 characters per inch, out to column 160.
inline constexpr PaginaDoFormulario kLaser160{2, 50, 160, S17cpp};

#define KARVO_DECLARA_IMPRESSAO(rotina, Formulario, pagina) void rotina(Formulario*& formulario);
KARVO_IMPRESSOES_CERTIFICADOS(KARVO_DECLARA_IMPRESSAO)
#undef KARVO_DECLARA_IMPRESSAO

// An export as the host finds it: its name, whether it takes the stand-alone form, and its page.
struct Exportacao {
    const char* nome;
    bool avulsa;
    PaginaDoFormulario pagina;
};

#define KARVO_EXPORTACAO(rotina, Formulario, pagina)                                                                   \
    Exportacao{"ex_" #rotina, std::is_same_v<Formulario, TF_CertificadoInspecaoAvulsa>, pagina},
inline constexpr Exportacao kExportacoes[] = {KARVO_IMPRESSOES_CERTIFICADOS(KARVO_EXPORTACAO)};
#undef KARVO_EXPORTACAO

} // namespace karvo::certificados
