#pragma once
// The print exports, one per client layout: the module exports each as "ex_" + the routine's name, with
// one argument, the address of the host's form variable. This list is the only place they are named.

#include "certificates/formulario.h"

// X(routine, form record)
#define KARVO_IMPRESSOES_CERTIFICADOS(X)                                                                               \
    X(impressao_certificado_sanitario_avulso_ostrabel, TF_CertificadoInspecaoAvulsa)                                   \
    X(impressao_certificado_sanitario_yarnholt, TF_CertificadoInspecao)                                                \
    X(impressao_certificado_sanitario_yarnholtnorte, TF_CertificadoInspecao)                                           \
    X(impressao_certificado_sanitario_ostrabel, TF_CertificadoInspecao)                                                \
    X(impressao_certificado_sanitario_wexholm, TF_CertificadoInspecao)                                                 \
    X(impressao_certificado_sanitario_zunderal, TF_CertificadoInspecao)                                                \
    X(impressao_certificado_sanitario_zunderal_fostrane, TF_CertificadoInspecao)                                       \
    X(impressao_certificado_sanitario_zunderal_telvoria, TF_CertificadoInspecao)                                       \
    X(ImpressaoCertificadoSanitarioZunderalValtresa, TF_CertificadoInspecao)                                           \
    X(impressao_certificado_sanitario_brastel, TF_CertificadoInspecao)                                                 \
    X(impressao_certificado_sanitario_brastel_dunvik, TF_CertificadoInspecao)                                          \
    X(impressao_certificado_sanitario_siskarn, TF_CertificadoInspecao)                                                 \
    X(impressao_certificado_sanitario_hendraval, TF_CertificadoInspecao)                                               \
    X(impressao_certificado_sanitario_drenquist, TF_CertificadoInspecao)                                               \
    X(impressao_certificado_sanitario_pelistro, TF_CertificadoInspecao)                                                \
    X(impressao_certificado_sanitario_morlaven, TF_CertificadoInspecao)                                                \
    X(impressao_guia_transito_avulso_ostrabel, TF_CertificadoInspecaoAvulsa)                                           \
    X(impressao_guia_transito_yarnholt, TF_CertificadoInspecao)                                                        \
    X(impressao_guia_transito_yarnholtnorte, TF_CertificadoInspecao)                                                   \
    X(impressao_guia_transito_qualdren, TF_CertificadoInspecao)                                                        \
    X(impressao_guia_transito_ostrabelbel, TF_CertificadoInspecao)                                                     \
    X(ImpressaoGuiaTransitoWexholm, TF_CertificadoInspecao)                                                            \
    X(impressao_guia_transito_grendola, TF_CertificadoInspecao)                                                        \
    X(impressao_guia_transito_zunderal, TF_CertificadoInspecao)                                                        \
    X(impressao_guia_transito_zunderal_fostrane, TF_CertificadoInspecao)                                               \
    X(ImpressaoGuiaTransitoZunderalValtresa, TF_CertificadoInspecao)                                                   \
    X(impressao_guia_transito_kelvarno, TF_CertificadoInspecao)                                                        \
    X(impressao_guia_transito_brastel, TF_CertificadoInspecao)                                                         \
    X(impressao_guia_transito_brastel_dunvik, TF_CertificadoInspecao)                                                  \
    X(ImpressaoGuiaTransitoPlinmor, TF_CertificadoInspecao)                                                            \
    X(impressao_guia_transito_plinmor_orvetta, TF_CertificadoInspecao)                                                 \
    X(impressao_guia_transito_valtresa, TF_CertificadoInspecao)                                                        \
    X(impressao_guia_transito_drenquist, TF_CertificadoInspecao)                                                       \
    X(impressao_guia_transito_morlaven, TF_CertificadoInspecao)                                                        \
    X(impressao_guia_transito_narvesk, TF_CertificadoInspecao)                                                         \
    X(impressao_certificado_sanitario_narvesk, TF_CertificadoInspecao)                                                 \
    X(impressao_guia_transito_tolbek_alimentos, TF_CertificadoInspecao)                                                \
    X(impressao_certificado_sanitario_tolbek_alimentos, TF_CertificadoInspecao)

namespace karvo::certificados {

#define KARVO_DECLARA_IMPRESSAO(rotina, Formulario) void rotina(Formulario*& formulario);
KARVO_IMPRESSOES_CERTIFICADOS(KARVO_DECLARA_IMPRESSAO)
#undef KARVO_DECLARA_IMPRESSAO

} // namespace karvo::certificados
