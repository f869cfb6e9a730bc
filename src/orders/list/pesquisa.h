#pragma once
// The order list's search: from what the clerk chose on the filter panel, and today's date, to the
// condition texts placed at the header query's placeholders and the values bound to its parameters. Every
// typed value is bound, never written into the text.

#include "platform/data/dataset.h"
#include "platform/values/datetime.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <array>
#include <utility>
#include <vector>

namespace karvo {
class TQuery;
}

namespace karvo::pedidos {

// Search fields, in the order of the search-field combo.
enum CampoPesquisa {
    kNumeroPedido,
    kCategoria,
    kRomaneio,
    kCliente,
    kCnpjCliente,
    kEquipeVenda,
    kRegiaoVenda,
};

// Operators, in the order of the operator combo.
enum OperadorPesquisa {
    kContendo,
    kIniciado,
    kFinalizado,
    kIgual,
    kMenor,
    kMenorIgual,
    kMaior,
    kMaiorIgual,
    kDiferente
};

// Periods, in the order of the period combo.
enum PeriodoPesquisa { kHoje, kOntem, kEstaSemana, kSemanaPassada, kEsteMes, kMesPassado, kPersonalizado };

// The situation boxes in the order their situations are collected.
inline constexpr const char* kSituacoesPesquisa[]
    = {"Incompleto", "Pendente", "Expedido", "Em Expedição", "Aprovado", "Cancelado", "Faturado", "Reprovado"};
inline constexpr const char* kProducoesPesquisa[] = {"Planejamento", "Produzindo", "Finalizado", "Estoque"};

struct CriteriosPesquisa {
    double codigoEmpresa = 0;
    int campo = kNumeroPedido;
    int operador = kIgual;
    QString texto;    // as typed
    int tipoData = 0; // 0 emission date, 1 invoicing date
    int periodo = kHoje;
    TDateTime data, dataFinal;               // the custom period's edits
    std::array<bool, 8> situacoes{};         // ticked, in the order of kSituacoesPesquisa
    bool producaoEncomenda = false;          // the master box is ticked and its panel shown
    std::array<bool, 4> producoes{};         // in the order of kProducoesPesquisa
    bool somenteAguardandoLiberacao = false; // the box is enabled and ticked
    bool consulta = false;                   // the list runs in consultation mode
};

struct Substituicao {
    QString marcador;
    QString texto;
};

struct Vinculo {
    QString parametro;
    QVariant valor;
    TFieldType tipo;
};

struct Pesquisa {
    std::vector<Substituicao> substituicoes;
    std::vector<Vinculo> vinculos;
};

// The first and last day of a period, counted from `hoje` (a week starts on Monday).
std::pair<TDateTime, TDateTime> DatasDoPeriodo(int periodo, TDateTime hoje, TDateTime data, TDateTime dataFinal);

// Whether the typed text searches one order or one loading list, which ignores period and situations.
bool PesquisaPorNumero(int campo, const QString& texto);

// Raises EConvertError when a numeric search field gets a text that is not a number.
Pesquisa MontaPesquisa(const CriteriosPesquisa& criterios, TDateTime hoje);

// Places the conditions in the query's text and binds its values. Parameters the search does not bind
// keep the values they had.
void AplicaPesquisa(TQuery& query, const Pesquisa& pesquisa);

} // namespace karvo::pedidos
