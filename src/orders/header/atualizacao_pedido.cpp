// The statements that write a header row to KARVO_VEN.PEDIDO. A change never writes the situation, the
// closing flag, the number, the company, the origin or the loading-list columns: those have their own
// routines.
#include "orders/list/consulta_pedido.h"

#include "platform/data/query.h"

#include <algorithm>

namespace karvo::pedidos {
namespace {

// The name serves three times: as the column in the SQL text, as the bind parameter, and with OLD_
// in front as the parameter holding the value first read. An entry must therefore match both the
// table's column and the dataset's field.
struct Coluna {
    const char* nome;
    const char* seNulo = nullptr; // the value written in place of a null
};

// Columns a change writes only when the form changed them: their own routines (the close, the reopen, the
// cancellation) write them, and a header read before those ran would otherwise write its old value back.
constexpr const char* kSoQuandoAlterada[] = {"DATA_CANCELAMENTO"};

// The replacement is pasted into the statement as SQL text, so strings carry their own quotes
// ('S/N', 'I') and numbers do not. An entry without one writes a null as null.
constexpr Coluna kColunasAlteradas[] = {{"DATA_EMISSAO"}, {"SEQUENCIAL_CATEGORIA_PEDIDO"}, {"CODIGO_CLIENTE"},
    {"SEQUENCIAL_TABELA_PRECO"}, {"SEQUENCIAL_CONDICAO_PAGAMENTO"}, {"CODIGO_REPRESENTANTE"}, {"COMISSAO", "0"},
    {"DATA_CHEGADA"}, {"SEQUENCIAL_COTA"}, {"SEQUENCIAL_REDESPACHO"}, {"DESCONTO_PROMOCIONAL", "0"},
    {"DESCONTO_CONCEDIDO", "0"}, {"DESCONTO_DUPLICATA", "0"}, {"DESCONTO_ESPECIAL", "0"}, {"PEDIDO_CLIENTE", "'S/N'"},
    {"PREFERENCIA_FATURAMENTO"}, {"MERCADO", "'I'"}, {"VALOR_FRETE"}, {"CODIGO_NATUREZA_OPERACAO"},
    {"CODIGO_NATUREZA_REMESSA"}, {"USUARIO_DIGITACAO"}, {"FORMA_PEDIDO"}, {"ID_ESPECIE_COBRANCA"},
    {"SEQUENCIAL_REGIAO_VENDA"}, {"DATA_CANCELAMENTO"}, {"DATA_ENTREGA"}, {"TIPO_FRETE"}, {"SEQUENCIAL_LOCAL_ENTREGA"},
    {"ID_SECAO_COMERCIAL"}, {"ORDEM_CARREGAMENTO"}, {"PEDIDO_PLATAFORMA", "0"}, {"ID_EQUIPE_VENDA"},
    {"SITUACAO_SINTEGRA"}, {"SEQUENCIAL_PORTO"}, {"CODIGO_CLIENTE_REMESSA"}, {"CONDICAO_DESCONTO_VALOR"},
    {"CONDICAO_DESCONTO_ACRESCER"}, {"DATA_EMBARQUE"}, {"SERIE_RESERVADO_NOTA"}, {"NOTA_DEVOLUCAO"}, {"OBS_CONT"},
    {"NUMERO_RESERVADO_NOTA"}, {"QUANTIDADE_PREVISTA"}, {"DISTRIBUICAO_REDE"}, {"CODIGO_MODALIDADE_FRETE"},
    {"COBRAR_FRETE_VENDA"}, {"REENTREGA", "0"}, {"SITUACAO_SEFAZ_REMESSA"}, {"DISTRIBUIR_PEDIDO_FILHO"}};

// The columns a header gets only at birth, such as SITUACAO, FECHADO, ORIGEM and NUMERO_PEDIDO,
// stand here and not in the change list. FECHADO, MERCADO and PEDIDO_PLATAFORMA have no
// replacement for null here, so they depend on the defaults that MainTableAfterInsert puts in the
// new row.
constexpr Coluna kColunasInseridas[] = {{"SEQUENCIAL_PEDIDO"}, {"NUMERO_PEDIDO"}, {"CODIGO_EMPRESA"}, {"DATA_EMISSAO"},
    {"SEQUENCIAL_CATEGORIA_PEDIDO"}, {"CODIGO_CLIENTE"}, {"SEQUENCIAL_TABELA_PRECO"}, {"SEQUENCIAL_CONDICAO_PAGAMENTO"},
    {"CODIGO_REPRESENTANTE"}, {"DATA_CHEGADA"}, {"DESCONTO_PROMOCIONAL", "0"}, {"DESCONTO_CONCEDIDO", "0"},
    {"DESCONTO_DUPLICATA", "0"}, {"DESCONTO_ESPECIAL", "0"}, {"PEDIDO_CLIENTE", "'S/N'"}, {"USUARIO_DIGITACAO"},
    {"FORMA_PEDIDO"}, {"ID_ESPECIE_COBRANCA"}, {"SITUACAO"}, {"MERCADO"}, {"ORDEM_CARREGAMENTO"},
    {"SEQUENCIAL_REGIAO_VENDA"}, {"DATA_CANCELAMENTO"}, {"DATA_ENTREGA"}, {"TIPO_FRETE"}, {"SEQUENCIAL_LOCAL_ENTREGA"},
    {"ID_SECAO_COMERCIAL"}, {"PEDIDO_PLATAFORMA"}, {"ID_EQUIPE_VENDA"}, {"VALOR_FRETE", "0"}, {"SITUACAO_SINTEGRA"},
    {"SEQUENCIAL_PORTO"}, {"CODIGO_CLIENTE_REMESSA"}, {"ORIGEM"}, {"CONDICAO_DESCONTO_VALOR"},
    {"CONDICAO_DESCONTO_ACRESCER"}, {"DATA_EMBARQUE"}, {"NUMERO_RESERVADO_NOTA"}, {"NOTA_DEVOLUCAO"}, {"OBS_CONT"},
    {"SERIE_RESERVADO_NOTA"}, {"QUANTIDADE_PREVISTA"}, {"FECHADO"}, {"DISTRIBUICAO_REDE"}, {"CODIGO_MODALIDADE_FRETE"},
    {"COBRAR_FRETE_VENDA"}, {"REENTREGA", "0"}, {"SITUACAO_SEFAZ_REMESSA"}, {"DISTRIBUIR_PEDIDO_FILHO"}};

// PEDIDO_CLIENTE gives NVL(:PEDIDO_CLIENTE, 'S/N') and DATA_EMISSAO gives plain :DATA_EMISSAO.
// Oracle reads an empty string as null, so a customer order number left blank is also stored as
// S/N.
QString Valor(const Coluna& c)
{
    const QString parametro = QStringLiteral(":") + QLatin1String(c.nome);
    return c.seNulo ? QStringLiteral("NVL(%1, %2)").arg(parametro, QLatin1String(c.seNulo)) : parametro;
}

} // namespace

// The three statements come from the constant lists alone, with no order data in them, so one
// preparation serves every row that is bound to them later.
void PreparaAtualizacaoPedido(TUpdateSQL& atualizacao)
{
    QStringList alteracao{QStringLiteral("UPDATE /*PRG# 0263*/ KARVO_VEN.PEDIDO SET")};
    for (const Coluna& c : kColunasAlteradas) {
        // The names are compared as QLatin1String because comparing the two const char pointers
        // would test addresses, not text.
        const bool soAlterada = std::ranges::any_of(
            kSoQuandoAlterada, [&c](const char* nome) { return QLatin1String(nome) == QLatin1String(c.nome); });
        // For DATA_CANCELAMENTO this gives DECODE(:DATA_CANCELAMENTO, :OLD_DATA_CANCELAMENTO,
        // DATA_CANCELAMENTO, :DATA_CANCELAMENTO): when the new value equals the one read, the
        // column keeps what the table holds now. DECODE counts two nulls as equal, so a date that
        // was null and stayed null does not erase a cancellation made meanwhile; a plain
        // comparison would miss that case.
        const QString valor = soAlterada
            ? QStringLiteral("DECODE(%1, :OLD_%2, %2, %1)").arg(Valor(c), QLatin1String(c.nome))
            : Valor(c);
        alteracao << QStringLiteral("       %1 = %2,").arg(QLatin1String(c.nome), valor);
    }
    // Each column line ends in a comma, and the last one must lose it before the WHERE line is
    // added, or the statement would not parse.
    alteracao.last().chop(1);
    alteracao << QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
    atualizacao.ModifySQL.Assign(alteracao);

    // Both lists grow in the same pass, which keeps the nth value under the nth column whatever
    // the order of the entries.
    QStringList colunas, valores;
    for (const Coluna& c : kColunasInseridas) {
        colunas << QLatin1String(c.nome);
        valores << Valor(c);
    }
    atualizacao.InsertSQL.Assign({QStringLiteral("INSERT /*PRG# 0263*/ INTO KARVO_VEN.PEDIDO"),
        QStringLiteral("       (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(")"),
        QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")});

    atualizacao.DeleteSQL.Assign({QStringLiteral("DELETE /*PRG# 0263*/ FROM KARVO_VEN.PEDIDO"),
        QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO")});
}

} // namespace karvo::pedidos
