#pragma once
// The release-range rule on the database: the session login's ranges, its out-of-range permission, and the
// verdict with the screen's reaction. Ranges and permission are read anew at every check.

#include "orders/release/faixa_liberacao.h"
#include "platform/data/query.h"

namespace karvo::liberacao {

// The session login's ranges, in order of their minimum.
std::vector<FaixaLiberacao> LeFaixasDoUsuario();

// Gives a screen's Q_PermissaoUsuario its select.
void PreparaPermissaoUsuario(TQuery& Q_PermissaoUsuario);
// Reopens it: whether the login may release outside its ranges (no employee row reads as no).
bool PermiteForaDaFaixa(TQuery& Q_PermissaoUsuario);

// The whole rule for a previous and a released price: nothing is read when there is no discount.
Reacao AplicaRegraFaixa(Money anterior, Money liberado, ModoFaixa modo, TQuery& Q_PermissaoUsuario);

// The reaction's warning box, when it has one.
void MostraAviso(const Reacao& reacao);

} // namespace karvo::liberacao
