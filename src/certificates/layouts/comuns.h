#pragma once
// Page-block contents that several client layouts share beyond the common ones.

#include "certificates/bloco.h"
#include "certificates/layouts/fixos.h"

namespace karvo::certificados::campo {

QString EstabelecimentoDigitado(const Bloco& b); // `edtEstabelecimentoOrigem`
bool SemDivisaoMetodoC(const Bloco& b);
QString TextoSif(const Bloco& b); // "S.I.F."
// The order's certificate observation in two lines of 82 characters.
QString ObservacaoCertificado1(const Bloco& b);
QString ObservacaoCertificado2(const Bloco& b);
QString CidadeRelatorio24(const Bloco& b);        // the report's CIDADE right-aligned to 24
QString CidadeRelatorioVirgula24(const Bloco& b); // the same followed by ","
QString CidadeEmpresa(const Bloco& b);            // CIDADE of `Q_Empresa`
QString CidadeEmpresa30(const Bloco& b);          // the same right-aligned to 30
QString NomeEmpresa(const Bloco& b);              // NOME_EMPRESA of `Q_Empresa`

} // namespace karvo::certificados::campo

namespace karvo::certificados {

// When the first row's sender is exactly "MOLVESTRA", the sender is the legal name of that firm's
// company and the shipper its fixed name; returns whether it applied.
bool ReferenciasMolvestra(const Form& f, Referencias& ref);

// The memo's text followed by the first row's certificate observation, when it has one; `apara` trims
// the memo's text before the two are joined.
void UneObservacaoAoMemo(Form& f, bool apara);

// Reference texts of the brastel editions: sender and shipper prefixed by the firm's inspection number
// (shipper falling back to the sender column), or the typed edits as they stand.
Referencias ReferenciasComSif(const Form& f);
Referencias ReferenciasDigitadas(const Form& f);

} // namespace karvo::certificados
