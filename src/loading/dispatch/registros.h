#pragma once
// The rows a registry query leaves behind: the customer's event with the answer, the block of a customer
// whose registration is not active, and the order's registry situation. Each runs on its own on
// "Data_Base", so it commits unless the caller holds a transaction there. The order header's registry
// check writes the same event and block rows.

#include <QtCore/QString>

namespace karvo::expedicao {

// The TIPO of the customer's latest block row (latest date, then greatest key); "N" without one.
QString SituacaoBloqueioCliente(double codigoCliente);

// How the event keeps the registry's answer, in a file named after the customer's CNPJ as stored and today's
// date: the dispatch check keeps it as lines, each ended by CR LF, and writes neither without an answer; the
// order header's check keeps the text as it came and always names the file.
enum class ArquivoDaResposta { EmLinhas, Texto };

void GravaOcorrenciaCliente(double codigoCliente, const QString& historico, const QString& cgc, const QString& resposta,
    ArquivoDaResposta arquivo = ArquivoDaResposta::EmLinhas);

// Blocks the customer as inactive at the state tax authority.
void GravaBloqueioCliente(double codigoCliente);

// Check type 1 writes the buyer's situation of the order, 2 the remittance customer's; the other stays.
void AtualizaSituacaoSefazPedido(double pedido, int tipoConsulta, char situacao);

} // namespace karvo::expedicao
