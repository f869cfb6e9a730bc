#pragma once
// What a bank answers when asked for remittance and return files.

#include "payments/banks/regra.h"

namespace karvo::cobranca {

// Banks that write no files: false, and neither the collection nor the lines are touched.
bool SemRemessa(const RegraBanco&, TCobrancaBancaria&, QStringList&);
bool SemRetorno(const RegraBanco&, TCobrancaBancaria&, const QStringList&);

// Banks that refuse with a message naming themselves.
bool RecusaRemessa(const RegraBanco& regra, TCobrancaBancaria&, QStringList&);
bool RecusaRetorno(const RegraBanco& regra, TCobrancaBancaria&, const QStringList&);
// Bank 275 answers as its successor 356 under its old name, and banks 347 and 604 call a return a
// remittance: banks' staff search for these exact texts.
bool RecusaRemessaComo356(const RegraBanco&, TCobrancaBancaria&, QStringList&);
bool RecusaRetornoComo356(const RegraBanco&, TCobrancaBancaria&, const QStringList&);
bool RecusaRetornoDitoRemessa(const RegraBanco& regra, TCobrancaBancaria&, const QStringList&);

// CNAB400 of banks 341 and 653, which differ only in their code and name.
bool GerarRemessa341(const RegraBanco& regra, TCobrancaBancaria& cobranca, QStringList& remessa);
bool LerRetorno341(const RegraBanco& regra, TCobrancaBancaria& cobranca, const QStringList& retorno);

// Bank 104: CNAB240 or CNAB400 by the collection's layout or the return's record length.
bool GerarRemessa104(const RegraBanco& regra, TCobrancaBancaria& cobranca, QStringList& remessa);
bool LerRetorno104(const RegraBanco& regra, TCobrancaBancaria& cobranca, const QStringList& retorno);
bool GerarRemessaCNAB240(const RegraBanco& regra, TCobrancaBancaria& cobranca, QStringList& remessa);
bool LerRetornoCNAB240(const RegraBanco& regra, TCobrancaBancaria& cobranca, const QStringList& retorno);
bool GerarRemessaCNAB400(const RegraBanco& regra, TCobrancaBancaria& cobranca, QStringList& remessa);
bool LerRetornoCNAB400(const RegraBanco& regra, TCobrancaBancaria& cobranca, const QStringList& retorno);

} // namespace karvo::cobranca
