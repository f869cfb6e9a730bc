// Cached updates: applying the pending rows through the update statements, committing and cancelling them.
#include "platform/data/dataset.h"

#include "platform/data/database.h"
#include "platform/data/dataset_registro.h"

namespace karvo {

namespace {

// Records that a row reached the database; inside a transaction it remembers the committed row.
void marcaAplicado(Registro& r, TDatabase* banco)
{
    // The snapshot is taken once per transaction and before any flag below changes, so a row
    // applied twice still remembers its first state. With 10 committed, then 20 and 30 applied, it
    // keeps 10 for a rollback.
    if (banco && banco->InTransaction() && !r.confirmado)
        r.confirmado = std::make_unique<Registro::Confirmado>(Registro::Confirmado{r.existeAntigo, r.velhos()});
    // An applied delete leaves nothing in the database to compare with, while an applied insert or
    // change becomes the stored row.
    if (r.excluido) {
        r.existeAntigo = false;
    } else {
        r.existeAntigo = true;
        r.pendente = false;
    }
    r.antigos.reset();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Cached updates

void TDataSet::SetCachedUpdates(bool ligado)
{
    // Setting the current value again returns before the check, so it never raises, even while
    // open.
    if (ligado == cache_)
        return;
    if (Active())
        Falha(QStringLiteral("não é possível mudar as atualizações em cache com o conjunto de dados aberto"));
    cache_ = ligado;
}

bool TDataSet::UpdatesPending() const
{
    if (!Active())
        return false;
    // A row that was applied still counts until CommitUpdates clears its mark, so this stays true
    // right after ApplyUpdates.
    for (auto& r : d->todos)
        if (r->status() != TUpdateStatus::usUnmodified || r->aplicadoPendente)
            return true;
    return false;
}

void TDataSet::ApplyUpdates()
{
    CheckActive();
    if (!cache_)
        Falha(QStringLiteral("o conjunto de dados não usa atualizações em cache"));
    // The record being edited lives in the buffer, so it must be posted before the rows are
    // scanned. If Post raises, nothing has been applied.
    if (d->estado == TDataSetState::dsEdit || d->estado == TDataSetState::dsInsert)
        Post();
    TDatabase* banco = BancoDasAtualizacoes();
    bool propria = false;
    bool algum = false;
    // Looking first avoids opening a transaction when there is nothing to write.
    for (auto& r : d->todos)
        algum = algum || r->status() != TUpdateStatus::usUnmodified;
    if (!algum)
        return;
    if (banco && !banco->InTransaction()) {
        banco->StartTransaction();
        propria = true;
    }
    try {
        for (auto& r : d->todos) {
            TUpdateStatus s = r->status();
            if (s == TUpdateStatus::usUnmodified)
                continue;
            switch (s) {
            case TUpdateStatus::usModified:
                AplicaRegistro(TUpdateKind::ukModify, r->valores.data(), r->velhos().data());
                break;
            case TUpdateStatus::usInserted:
                AplicaRegistro(TUpdateKind::ukInsert, r->valores.data(), nullptr);
                break;
            default:
                // A row may have been edited before it was deleted, so both arguments carry the
                // old values, the ones the database knows.
                AplicaRegistro(TUpdateKind::ukDelete, r->velhos().data(), r->velhos().data());
                break;
            }
            // Marked only after the write returned: a row whose statement raises stays pending.
            marcaAplicado(*r, banco);
            r->aplicadoPendente = true;
            // Registers with the database at the first row written, not once per row, so that the
            // dataset can hear how the transaction ends.
            if (banco && banco->InTransaction() && d->bancoAplicado != banco) {
                banco->registraAplicado(this);
                d->bancoAplicado = banco;
            }
        }
        if (propria)
            banco->Commit();
    } catch (...) {
        // The transaction may already have ended by the time the exception arrives, hence the
        // second test. A transaction opened by the caller is left for the caller to undo.
        if (propria && banco->InTransaction())
            banco->Rollback();
        throw;
    }
    // Inside the caller's transaction this is put off, because a rollback can still bring deleted
    // rows back.
    if (!banco || !banco->InTransaction())
        d->apagaFantasmas();
}

void TDataSet::CommitUpdates()
{
    CheckActive();
    for (auto& r : d->todos)
        r->aplicadoPendente = false;
    d->apagaFantasmas();
}

void TDataSet::CancelUpdates()
{
    CheckActive();
    if (d->estado == TDataSetState::dsEdit || d->estado == TDataSetState::dsInsert)
        Cancel();
    Registro* cur = d->corrente();
    // Keeps the id and not the pointer, since the erase below may destroy the current row.
    qint64 manter = cur ? cur->id : 0;
    std::erase_if(d->todos, [](const std::unique_ptr<Registro>& r) {
        return !r->existeAntigo && !r->confirmado && r->status() == TUpdateStatus::usInserted;
    });
    for (auto& r : d->todos) {
        if (r->status() == TUpdateStatus::usInserted)
            continue; // applied inside a transaction still open: it lives or dies with it
        // A row read as 10 and edited to 12 goes back to 10 here.
        if (r->antigos) {
            r->valores = std::move(*r->antigos);
            r->antigos.reset();
        }
        // Only a delete not yet applied is undone; after an applied one existeAntigo is false and
        // the row stays deleted.
        if (r->existeAntigo)
            r->excluido = false;
        r->pendente = false;
        r->aplicadoPendente = false;
    }
    d->apagaFantasmas();
    d->refazVisiveis(manter);
    d->avisa(TDataEvent::deDataSetChange);
}

bool TDataSet::RetomaInsercao()
{
    CheckActive();
    if (d->estado != TDataSetState::dsBrowse)
        return false;
    Registro* r = d->corrente();
    if (!r || r->excluido || r->existeAntigo || r->confirmado)
        return false;
    d->buffer = d->linha(*r);
    d->estado = TDataSetState::dsInsert;
    // What it holds is not stored yet: leaving the row posts it rather than dropping it.
    d->modificado = true;
    for (TField* f : d->ativos)
        f->modificado_ = false;
    d->avisa(TDataEvent::deUpdateState);
    d->avisa(TDataEvent::deRecordChange);
    return true;
}

TUpdateStatus TDataSet::UpdateStatus() const
{
    CheckActive();
    // An insert in progress is answered from the state, before looking at the row under the
    // cursor.
    if (d->estado == TDataSetState::dsInsert)
        return TUpdateStatus::usInserted;
    Registro* r = d->corrente();
    return r ? r->status() : TUpdateStatus::usUnmodified;
}

} // namespace karvo
