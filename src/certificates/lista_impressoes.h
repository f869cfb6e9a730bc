#pragma once
// The print layouts, one per client edition: the only list of them. The module exports each as "ex_" +
// the routine's name (the export map is made from this list at build time), with one argument, the
// address of the host's form variable; the host's print command and page set-up read it too. Adding a
// layout is adding its line here.
//
// X(routine, form record, page): the page is the preprinted form's, one of certificates/exportacoes.h.
// This header includes nothing, so that the build can run it through the preprocessor alone.

#define KARVO_IMPRESSOES_CERTIFICADOS(X)                                                                               \
    X(impressao_certificado_sanitario_avulso_ostrabel, TF_CertificadoInspecaoAvulsa, kMatricial44x136)                 \
    X(impressao_certificado_sanitario_yarnholt, TF_CertificadoInspecao, kLaser160)                                     \
    X(impressao_certificado_sanitario_yarnholtnorte, TF_CertificadoInspecao, kLaser160)                                \
    X(impressao_certificado_sanitario_ostrabel, TF_CertificadoInspecao, kLaser160)                                     \
    X(impressao_certificado_sanitario_wexholm, TF_CertificadoInspecao, kMatricial44x136)                               \
    X(impressao_certificado_sanitario_zunderal, TF_CertificadoInspecao, kMatricial56x160)                              \
    X(impressao_certificado_sanitario_zunderal_fostrane, TF_CertificadoInspecao, kMatricial56x160)                     \
    X(impressao_certificado_sanitario_zunderal_telvoria, TF_CertificadoInspecao, kMatricial56x160)                     \
    X(ImpressaoCertificadoSanitarioZunderalValtresa, TF_CertificadoInspecao, kMatricial56x160)                         \
    X(impressao_certificado_sanitario_brastel, TF_CertificadoInspecao, kMatricial44x136)                               \
    X(impressao_certificado_sanitario_brastel_dunvik, TF_CertificadoInspecao, kLaser160)                               \
    X(impressao_certificado_sanitario_siskarn, TF_CertificadoInspecao, kMatricial44x136)                               \
    X(impressao_certificado_sanitario_hendraval, TF_CertificadoInspecao, kMatricial56x160)                             \
    X(impressao_certificado_sanitario_drenquist, TF_CertificadoInspecao, kMatricial56x160)                             \
    X(impressao_certificado_sanitario_pelistro, TF_CertificadoInspecao, kMatricial44x136)                              \
    X(impressao_certificado_sanitario_morlaven, TF_CertificadoInspecao, kMatricial44x160)                              \
    X(impressao_guia_transito_avulso_ostrabel, TF_CertificadoInspecaoAvulsa, kMatricial44x136)                         \
    X(impressao_guia_transito_yarnholt, TF_CertificadoInspecao, kLaser160)                                             \
    X(impressao_guia_transito_yarnholtnorte, TF_CertificadoInspecao, kLaser160)                                        \
    X(impressao_guia_transito_qualdren, TF_CertificadoInspecao, kMatricial44x136)                                      \
    X(impressao_guia_transito_ostrabelbel, TF_CertificadoInspecao, kLaser160)                                          \
    X(ImpressaoGuiaTransitoWexholm, TF_CertificadoInspecao, kMatricial44x136)                                          \
    X(impressao_guia_transito_grendola, TF_CertificadoInspecao, kLaser160)                                             \
    X(impressao_guia_transito_zunderal, TF_CertificadoInspecao, kMatricial56x160)                                      \
    X(impressao_guia_transito_zunderal_fostrane, TF_CertificadoInspecao, kMatricial56x160)                             \
    X(ImpressaoGuiaTransitoZunderalValtresa, TF_CertificadoInspecao, kMatricial56x160)                                 \
    X(impressao_guia_transito_kelvarno, TF_CertificadoInspecao, kLaser160)                                             \
    X(impressao_guia_transito_brastel, TF_CertificadoInspecao, kLaser160)                                              \
    X(impressao_guia_transito_brastel_dunvik, TF_CertificadoInspecao, kLaser160)                                       \
    X(ImpressaoGuiaTransitoPlinmor, TF_CertificadoInspecao, kMatricial44x136)                                          \
    X(impressao_guia_transito_plinmor_orvetta, TF_CertificadoInspecao, kMatricial44x136)                               \
    X(impressao_guia_transito_valtresa, TF_CertificadoInspecao, kMatricial44x160)                                      \
    X(impressao_guia_transito_drenquist, TF_CertificadoInspecao, kMatricial56x160)                                     \
    X(impressao_guia_transito_morlaven, TF_CertificadoInspecao, kMatricial44x160)                                      \
    X(impressao_guia_transito_narvesk, TF_CertificadoInspecao, kMatricial50x136)                                       \
    X(impressao_certificado_sanitario_narvesk, TF_CertificadoInspecao, kMatricial44x136)                               \
    X(impressao_guia_transito_tolbek_alimentos, TF_CertificadoInspecao, kMatricial44x136)                              \
    X(impressao_certificado_sanitario_tolbek_alimentos, TF_CertificadoInspecao, kMatricial44x136)
