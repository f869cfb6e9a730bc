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
