#pragma once
// How the columns of a bank-title dataset map to the fields of an outside boleto-registration API: one entry
// names a column, the API field that receives its value and the field's JSON type. Five ready lists live
// from the module's load to its unload, for the screens that send titles to that API.

#include <QtCore/QString>
#include <memory>
#include <utility>
#include <vector>

namespace karvo {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString ANomeColunaDataSet, QString ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon);

    const QString& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    const QString& NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// Items in insertion order, duplicates allowed; each item's text is its key and it owns its entry.
class TListaCamposJSON {
public:
    void Add(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada);
    int Count() const { return static_cast<int>(itens_.size()); }
    const QString& Strings(int i) const { return itens_.at(static_cast<std::size_t>(i)).first; }
    TDeDadosParaJSON* Objects(int i) const { return itens_.at(static_cast<std::size_t>(i)).second.get(); }
    int IndexOf(const QString& chave) const; // the first item with that text, -1 when none
    TDeDadosParaJSON* Find(const QString& chave) const;

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> itens_;
};

// Null before the module loads and after it unloads.
extern TListaCamposJSON* ListaCamposTitulo;
extern TListaCamposJSON* ListaCamposImpressao;
extern TListaCamposJSON* ListaCamposCedente;
extern TListaCamposJSON* ListaCamposConta;
extern TListaCamposJSON* ListaCamposConvenio;

// Run when the library loads and unloads; safe to call again.
void CriaListasCamposJSON();
void LiberaListasCamposJSON();

} // namespace karvo
