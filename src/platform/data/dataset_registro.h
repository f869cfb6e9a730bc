#pragma once
// What the dataset's files share and nothing else sees: a row with what the database holds of it, and the
// dataset's state. The fields' conversions are in dataset_campos.cpp, the cached updates in dataset_cache.cpp.

#include "platform/data/colunas.h"
#include "platform/data/dataset.h"
#include "platform/data/filtro.h"

#include <QtCore/QHash>

#include <memory>
#include <vector>

namespace karvo {
namespace data {

// A row and what the database holds of it. "Old" is the version last applied, or as read.
struct Registro {
    qint64 id = 0;
    int lida = -1; // while >= 0, the row's values are still this row of the read columns (`valores` is empty)
    std::vector<QVariant> valores;
    std::unique_ptr<std::vector<QVariant>> antigos; // null: the old values equal `valores`
    bool existeAntigo = true;                       // the row exists in the old version (false: a pending insert)
    bool excluido = false;                          // deleted in the cache
    bool pendente = false;                          // changed since the old version
    bool aplicadoPendente = false;                  // applied, CommitUpdates not yet called
    // The row as committed, kept from its first apply inside an open transaction until that ends.
    struct Confirmado {
        bool existe;
        std::vector<QVariant> valores;
    };
    std::unique_ptr<Confirmado> confirmado;

    const std::vector<QVariant>& velhos() const { return antigos ? *antigos : valores; }
    TUpdateStatus status() const
    {
        if (excluido)
            return existeAntigo ? TUpdateStatus::usDeleted : TUpdateStatus::usUnmodified;
        if (!existeAntigo)
            return TUpdateStatus::usInserted;
        return pendente ? TUpdateStatus::usModified : TUpdateStatus::usUnmodified;
    }
    bool fantasma() const { return excluido && !existeAntigo && !confirmado; }
};

} // namespace data

using data::Registro;

struct TDataSet::Impl {
    TDataSetState estado = TDataSetState::dsInactive;
    std::vector<std::unique_ptr<TField>> campos; // every field ever made, kept for held pointers
    std::vector<TField*> ativos;
    QHash<QString, int> porNome;                  // case-folded name -> column
    std::vector<std::unique_ptr<Registro>> todos; // in order, deleted ones included
    std::vector<Registro*> visiveis;
    int atual = 0;
    bool eof = true, bof = true;
    std::vector<QVariant> buffer; // edit or insert buffer
    bool modificado = false;
    qint64 proximoId = 1;
    filtro::Predicado predicado;
    int desabilitados = 0;
    bool eventoSuprimido = false;
    int lido = -1; // a row read by LeRegistro, in place of the current one
    int proximoLink = 1;
    std::vector<std::pair<int, TDataLink>> links;
    TDatabase* bancoAplicado = nullptr; // registered with this database's open transaction
    std::unique_ptr<data::LinhasLidas> lidas;

    void avisa(TDataEvent e, TField* f = nullptr);
    void refazVisiveis(qint64 manterId);
    void apagaFantasmas();
    void novoRegistro(TDataSet& ds, bool noFim, const TDataSetNotifyEvent& onNew);

    Registro* corrente() const
    {
        if (visiveis.empty())
            return nullptr;
        return visiveis[static_cast<std::size_t>(atual)];
    }
    int colunas() const { return static_cast<int>(ativos.size()); }
    QVariant celula(const Registro& r, int coluna) const
    {
        return r.lida >= 0 ? lidas->valor(r.lida, coluna) : r.valores[static_cast<std::size_t>(coluna)];
    }
    // The row's own values, copied out of the read columns the first time they are needed.
    std::vector<QVariant>& linha(Registro& r)
    {
        if (r.lida >= 0) {
            r.valores = lidas->linha(r.lida);
            r.lida = -1;
        }
        return r.valores;
    }
    void limpa()
    {
        todos.clear();
        lidas.reset();
    }
};

} // namespace karvo
