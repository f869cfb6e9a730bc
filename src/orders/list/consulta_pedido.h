#pragma once
// The order header query: every order of one company that the user may see, with its descriptive and
// computed columns, in the three levels the list and its print dialog share. The list's placeholders
// ("/*FILTRO_DATA*/", "/*FILTRO_PEDIDO*/", "/*FILTRO_ROMANEIO*/" in each branch; "/*FILTRO*/",
// "/*FILTRO_SITUACAO*/", "/*FILTRO_PRODUCAO_ENCOMENDA*/" on the outer level) stay in the text.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace karvo {
class TUpdateSQL;
}

namespace karvo::pedidos {

// The two branches differ only in how the order's sales team is reached.
enum class RamoPedidos {
    SemEquipe, // orders without a sales team, in the regions the user sees
    DaEquipe,  // orders of the sales teams the user belongs to
};

// One branch of the innermost level, with the three inner placeholders after its conditions.
QString SqlRamoPedidos(RamoPedidos ramo);

// The whole header query as lines, wrapped so that it carries the marker lines of the criteria filter and
// of sorting: its parameters are CODIGO_EMPRESA, CONSULTA, SOMENTE_AGUARDANDO_LIBERACAO, DATA, DATA_FINAL,
// REGIAO_VENDA and CODIGO_EQUIPE_VENDA.
QStringList SqlCabecalhoPedidos();

// The statements that write a header row of that query to KARVO_VEN.PEDIDO.
void PreparaAtualizacaoPedido(TUpdateSQL& atualizacao);

// Display formats set after every open.
struct FormatoCampo {
    const char* campo;
    const char* formato;
};
inline constexpr FormatoCampo kFormatosCabecalho[] = {
    {"DESCONTO_PROMOCIONAL", ",0.000000"},
    {"DESCONTO_ESPECIAL", ",0.00"},
    {"DESCONTO_DUPLICATA", ",0.00"},
    {"VALOR_FRETE", ",0.00"},
};

} // namespace karvo::pedidos
