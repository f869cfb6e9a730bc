#include "platform/data/dataset.h"

#include "platform/data/database.h"
#include "platform/data/dataset_registro.h"

namespace karvo {

// ---------------------------------------------------------------------------------------------
// TDataSet

TDataSet::TDataSet(QString name)
    : Name(std::move(name))
    , d(std::make_unique<Impl>())
{
}

TDataSet::~TDataSet()
{
    // The database keeps a bare pointer to this dataset until the transaction ends, so it has to
    // be withdrawn here.
    if (d->bancoAplicado)
        d->bancoAplicado->esqueceAplicado(this);
    // The loop runs over a copy, because a listener may remove its link while it is being told.
    for (auto& [id, link] : std::vector(d->links))
        link(TDataEvent::deDataSetDestroy, nullptr);
}

void TDataSet::Falha(const QString& mensagem) const
{
    throw EDatabaseError(Name.isEmpty() ? mensagem : Name + QStringLiteral(": ") + mensagem);
}

void TDataSet::CheckActive() const
{
    if (d->estado == TDataSetState::dsInactive)
        Falha(QStringLiteral("operação não permitida com o conjunto de dados fechado"));
}

namespace {

// Fires one event of the dataset's own handlers.
void dispara(const TDataSetNotifyEvent& evento, TDataSet& ds)
{
    if (evento)
        evento(ds);
}

} // namespace

// Tells the links, unless controls are disabled.
void TDataSet::Impl::avisa(TDataEvent e, TField* f)
{
    // Held-back events are not queued: one flag records that something happened, and
    // EnableControls answers with a single deDataSetChange.
    if (desabilitados > 0) {
        eventoSuprimido = true;
        return;
    }
    // A copy, so that a listener may add or remove links during the call.
    auto copia = links;
    for (auto& [id, link] : copia)
        link(e, f);
}

QVariant TDataSet::valor(int coluna) const
{
    CheckActive();
    if (coluna < 0)
        Falha(QStringLiteral("campo não encontrado"));
    const bool editando = d->estado == TDataSetState::dsEdit || d->estado == TDataSetState::dsInsert;
    // A row chosen by LeRegistro wins over the current one, unless it is the very row being
    // edited, whose newest values are in the buffer. While the third row is edited (atual 2),
    // LeRegistro(3) reads the buffer and LeRegistro(2) the stored row.
    if (d->lido >= 0 && !(editando && d->lido == d->atual))
        return d->celula(*d->visiveis[static_cast<std::size_t>(d->lido)], coluna);
    if (editando)
        return d->buffer[static_cast<std::size_t>(coluna)];
    Registro* r = d->corrente();
    return r ? d->celula(*r, coluna) : QVariant();
}

// Gives the value the database is known to hold, or nullptr for a new row, for no row, or for a
// row the database does not have. The pointer leads into the row's own storage, so it must not be
// kept across a Post, Delete or Close.
const QVariant* TDataSet::antigo(int coluna) const
{
    CheckActive();
    if (coluna < 0)
        Falha(QStringLiteral("campo não encontrado"));
    Registro* r = d->corrente();
    if (d->estado == TDataSetState::dsInsert || !r || !r->existeAntigo)
        return nullptr;
    d->linha(*r);
    return &r->velhos()[static_cast<std::size_t>(coluna)];
}

// Field objects are matched by name and reused from one statement to the next, so a TField pointer
// taken earlier stays valid. If ID and NOME are followed by nome and VALOR, the NOME object gets
// index 0, VALOR is created with index 1, and ID stays alive with index -1.
void TDataSet::DefineColunas(const std::vector<Coluna>& colunas)
{
    // Index -1 means "not in the current statement"; the search below relies on it to take only
    // fields not yet assigned.
    for (TField* f : d->ativos)
        f->indice_ = -1;
    d->ativos.clear();
    d->porNome.clear();
    for (const Coluna& c : colunas) {
        QString chave = c.nome.toCaseFolded();
        if (d->porNome.contains(chave))
            continue; // a repeated column name: the first one answers, as a lookup would
        TField* campo = nullptr;
        for (auto& f : d->campos)
            if (f->indice_ < 0 && f->nome_.toCaseFolded() == chave) {
                campo = f.get();
                break;
            }
        if (!campo) {
            d->campos.push_back(std::unique_ptr<TField>(new TField(*this, c.nome, c.tipo, c.tamanho)));
            campo = d->campos.back().get();
        }
        // A field kept from an earlier statement takes this statement's spelling of the name.
        campo->nome_ = c.nome;
        campo->tipo_ = c.tipo;
        campo->tamanho_ = c.tamanho;
        campo->modificado_ = false;
        // Indexes count the accepted names only: columns A, B, A, C give A 0, B 1 and C 2, so the
        // rows must be supplied with three cells.
        campo->indice_ = static_cast<int>(d->ativos.size());
        d->porNome.insert(chave, campo->indice_);
        d->ativos.push_back(campo);
    }
}

// Needs DefineColunas first, since the row gets one null cell per active field for the caller to
// fill. The returned pointer survives later calls, because each row is a separate heap object and
// only the pointers to them move.
QVariant* TDataSet::NovaLinha()
{
    auto r = std::make_unique<Registro>();
    r->id = d->proximoId++;
    r->valores.resize(d->ativos.size());
    QVariant* p = r->valores.data();
    d->todos.push_back(std::move(r));
    return p;
}

void TDataSet::AdicionaLinhasLidas(std::unique_ptr<data::LinhasLidas> lidas)
{
    // One block per opening: each row stores just its index into lidas, which could not tell two
    // blocks apart. The column count must equal the number of active fields, repeated names left
    // out.
    if (d->lidas || lidas->colunas() != d->colunas())
        Falha(QStringLiteral("linhas lidas fora de lugar"));
    d->todos.reserve(d->todos.size() + static_cast<std::size_t>(lidas->linhas()));
    for (int i = 0; i < lidas->linhas(); ++i) {
        auto r = std::make_unique<Registro>();
        r->id = d->proximoId++;
        r->lida = i;
        d->todos.push_back(std::move(r));
    }
    d->lidas = std::move(lidas);
}

void TDataSet::AplicaRegistro(TUpdateKind, const QVariant*, const QVariant*)
{
    Falha(QStringLiteral("não há instruções de atualização"));
}

void TDataSet::Impl::refazVisiveis(qint64 manterId)
{
    Impl& d = *this;
    d.visiveis.clear();
    d.visiveis.reserve(d.todos.size());
    for (auto& r : d.todos)
        if (!r->excluido && (!d.predicado || d.predicado([&](int coluna) { return d.celula(*r, coluna); })))
            d.visiveis.push_back(r.get());
    d.atual = 0;
    for (std::size_t i = 0; i < d.visiveis.size(); ++i)
        if (d.visiveis[i]->id == manterId) {
            d.atual = static_cast<int>(i);
            break;
        }
    if (d.visiveis.empty()) {
        d.eof = d.bof = true;
    }
}

void TDataSet::Impl::apagaFantasmas()
{
    std::erase_if(todos, [](const std::unique_ptr<Registro>& r) { return r->fantasma(); });
}

void TDataSet::Open()
{
    if (d->estado != TDataSetState::dsInactive)
        return;
    dispara(BeforeOpen, *this);
    d->limpa();
    d->visiveis.clear();
    d->buffer.clear();
    try {
        AbreCursor();
    } catch (...) {
        // A failed opening leaves no rows and no bound fields, and the state is still dsInactive,
        // so Open can be called again.
        d->limpa();
        for (TField* f : d->ativos)
            f->indice_ = -1;
        d->ativos.clear();
        d->porNome.clear();
        throw;
    }
    d->predicado = nullptr;
    // The filter is compiled only after the cursor is open, because its names resolve to the field
    // indexes of this opening.
    if (filtrado_ && !filtro_.trimmed().isEmpty()) {
        try {
            d->predicado = filtro::Compila(filtro_, [this](const QString& n) {
                // FindField, not FieldByName: the state is still dsInactive here, and FieldByName
                // would raise.
                TField* f = FindField(n);
                return f ? f->Index() : -1;
            });
        } catch (...) {
            d->limpa();
            throw;
        }
    }
    d->refazVisiveis(0);
    d->estado = TDataSetState::dsBrowse;
    d->atual = 0;
    d->bof = true;
    // On an empty result both eof and bof are true, so a loop that runs until Eof does not start.
    d->eof = d->visiveis.empty();
    d->modificado = false;
    d->avisa(TDataEvent::deLayoutChange);
    d->avisa(TDataEvent::deUpdateState);
    dispara(AfterOpen, *this);
    dispara(AfterScroll, *this);
}

void TDataSet::Close()
{
    if (d->estado == TDataSetState::dsInactive)
        return;
    dispara(BeforeClose, *this);
    // The edit is dropped, never posted.
    d->estado = TDataSetState::dsInactive;
    d->buffer.clear();
    d->limpa();
    d->visiveis.clear();
    d->atual = 0;
    d->eof = d->bof = true;
    d->modificado = false;
    // The rows and their earlier states are gone, so the end of the transaction has nothing left
    // to restore here.
    if (d->bancoAplicado) {
        d->bancoAplicado->esqueceAplicado(this);
        d->bancoAplicado = nullptr;
    }
    d->avisa(TDataEvent::deLayoutChange);
    d->avisa(TDataEvent::deUpdateState);
    dispara(AfterClose, *this);
}

bool TDataSet::Active() const
{
    return d->estado != TDataSetState::dsInactive;
}

void TDataSet::SetActive(bool ativo)
{
    ativo ? Open() : Close();
}

TDataSetState TDataSet::State() const
{
    return d->estado;
}

int TDataSet::FieldCount() const
{
    return d->colunas();
}

TField& TDataSet::Fields(int indice) const
{
    CheckActive();
    if (indice < 0 || indice >= d->colunas())
        Falha(QStringLiteral("índice de campo fora dos limites (%1)").arg(indice));
    return *d->ativos[static_cast<std::size_t>(indice)];
}

// Ignores case and surrounding spaces, and gives nullptr when the name is unknown. It does not
// require an open dataset, which Open depends on while it compiles the filter.
TField* TDataSet::FindField(const QString& nome) const
{
    auto it = d->porNome.constFind(nome.trimmed().toCaseFolded());
    return it == d->porNome.cend() ? nullptr : d->ativos[static_cast<std::size_t>(*it)];
}

TField& TDataSet::FieldByName(const QString& nome) const
{
    CheckActive();
    TField* f = FindField(nome);
    if (!f)
        Falha(QStringLiteral("Campo '%1' não encontrado").arg(nome));
    return *f;
}

QStringList TDataSet::FieldNames() const
{
    QStringList r;
    for (TField* f : d->ativos)
        r << f->FieldName();
    return r;
}

// ---------------------------------------------------------------------------------------------
// Navigation

int TDataSet::MoveBy(int distancia)
{
    CheckActive();
    CheckBrowseMode();
    dispara(BeforeScroll, *this);
    // Counted after the pending edit is settled and BeforeScroll has run, as both can change the
    // number of visible rows.
    int n = static_cast<int>(d->visiveis.size());
    int movido = 0;
    if (n == 0) {
        d->eof = d->bof = true;
    } else if (distancia > 0) {
        int alvo = d->atual + distancia;
        // eof comes from trying to pass the last row, not from standing on it. With 10 rows and
        // atual 7, MoveBy(5) aims at 12, stops at 9, sets eof and returns 2; MoveBy(2) also stops
        // at 9 but leaves eof false.
        if (alvo >= n) {
            alvo = n - 1;
            d->eof = true;
        } else {
            d->eof = false;
        }
        movido = alvo - d->atual;
        d->atual = alvo;
        if (movido > 0 || distancia > 0)
            d->bof = false;
    } else if (distancia < 0) {
        int alvo = d->atual + distancia;
        if (alvo < 0) {
            alvo = 0;
            d->bof = true;
        } else {
            d->bof = false;
        }
        movido = alvo - d->atual;
        d->atual = alvo;
        d->eof = false;
    }
    d->avisa(TDataEvent::deDataSetScroll);
    dispara(AfterScroll, *this);
    return movido;
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    MoveBy(-1);
}

void TDataSet::First()
{
    CheckActive();
    CheckBrowseMode();
    dispara(BeforeScroll, *this);
    d->atual = 0;
    d->bof = true;
    d->eof = d->visiveis.empty();
    d->avisa(TDataEvent::deDataSetScroll);
    dispara(AfterScroll, *this);
}

void TDataSet::Last()
{
    CheckActive();
    CheckBrowseMode();
    dispara(BeforeScroll, *this);
    // The lower bound keeps atual at 0 instead of -1 when there are no rows.
    d->atual = std::max(0, static_cast<int>(d->visiveis.size()) - 1);
    d->eof = true;
    d->bof = d->visiveis.empty();
    d->avisa(TDataEvent::deDataSetScroll);
    dispara(AfterScroll, *this);
}

bool TDataSet::Eof() const
{
    CheckActive();
    return d->eof;
}

bool TDataSet::Bof() const
{
    CheckActive();
    return d->bof;
}

bool TDataSet::IsEmpty() const
{
    CheckActive();
    return d->visiveis.empty();
}

int TDataSet::RecordCount() const
{
    CheckActive();
    return static_cast<int>(d->visiveis.size());
}

int TDataSet::RecNo() const
{
    CheckActive();
    // Numbers start at 1 and 0 means an empty dataset, while atual starts at 0.
    return d->visiveis.empty() ? 0 : d->atual + 1;
}

// Makes field reads inside the callback answer for another visible row, without moving the current
// one, firing events or ending an edit. Numbers start at 1, as in RecNo.
void TDataSet::LeRegistro(int numero, const std::function<void()>& leitura) const
{
    CheckActive();
    if (numero < 1 || numero > static_cast<int>(d->visiveis.size()))
        Falha(QStringLiteral("registro fora do conjunto"));
    const int antes = d->lido;
    d->lido = numero - 1;
    // The destructor restores the earlier row even when the callback raises, and the saved value
    // lets calls nest.
    struct Volta {
        int& lido;
        int antes;
        ~Volta() { lido = antes; }
    } volta{d->lido, antes};
    leitura();
}

void TDataSet::SetRecNo(int numero)
{
    CheckActive();
    if (d->visiveis.empty())
        return;
    // Out-of-range numbers are clamped, not refused: with 10 rows, 0 goes to the first and 99 to
    // the tenth.
    int alvo = std::clamp(numero, 1, static_cast<int>(d->visiveis.size())) - 1;
    CheckBrowseMode();
    dispara(BeforeScroll, *this);
    d->atual = alvo;
    d->eof = d->bof = false;
    d->avisa(TDataEvent::deDataSetScroll);
    dispara(AfterScroll, *this);
}

namespace {

// Turns a list such as "ID;NOME" into field indexes in the same order. An unknown name raises
// through FieldByName; empty parts are skipped.
std::vector<int> colunasDe(const TDataSet& ds, const QString& campos)
{
    std::vector<int> r;
    for (const QString& nome : campos.split(u';', Qt::SkipEmptyParts))
        r.push_back(ds.FieldByName(nome).Index());
    return r;
}

} // namespace

// Searches the visible rows from the first one, wherever the current row is, and stops at the
// first where all fields match. An edit in progress is posted or cancelled beforehand. Without a
// match the position stays and no scroll event fires.
bool TDataSet::Locate(const QString& campos, const QVariantList& valores, TLocateOptions opcoes)
{
    CheckActive();
    CheckBrowseMode();
    std::vector<int> cols = colunasDe(*this, campos);
    if (static_cast<qsizetype>(cols.size()) != valores.size())
        Falha(QStringLiteral("número de valores diferente do número de campos em Locate"));
    for (std::size_t i = 0; i < d->visiveis.size(); ++i) {
        const Registro* r = d->visiveis[i];
        bool ok = true;
        for (std::size_t k = 0; k < cols.size() && ok; ++k)
            ok = filtro::Iguais(
                d->celula(*r, cols[k]), valores[static_cast<qsizetype>(k)], opcoes.CaseInsensitive, opcoes.PartialKey);
        if (ok) {
            dispara(BeforeScroll, *this);
            d->atual = static_cast<int>(i);
            d->eof = d->bof = false;
            d->avisa(TDataEvent::deDataSetScroll);
            dispara(AfterScroll, *this);
            return true;
        }
    }
    return false;
}

bool TDataSet::Locate(const QString& campo, const QVariant& valor, TLocateOptions opcoes)
{
    return Locate(campo, QVariantList{valor}, opcoes);
}

// Unlike Locate, this neither moves nor ends an edit, and it compares stored rows, so values still
// in the buffer are not seen. One result field gives its plain value, several give a list, and no
// match gives an invalid QVariant. A wrong number of values simply matches nothing.
QVariant TDataSet::Lookup(const QString& campos, const QVariantList& valores, const QString& resultado)
{
    CheckActive();
    std::vector<int> cols = colunasDe(*this, campos);
    std::vector<int> res = colunasDe(*this, resultado);
    for (const Registro* r : d->visiveis) {
        bool ok = static_cast<qsizetype>(cols.size()) == valores.size();
        for (std::size_t k = 0; k < cols.size() && ok; ++k)
            ok = filtro::Iguais(d->celula(*r, cols[k]), valores[static_cast<qsizetype>(k)], false, false);
        if (!ok)
            continue;
        if (res.size() == 1)
            return d->celula(*r, res[0]);
        QVariantList l;
        for (int c : res)
            l << d->celula(*r, c);
        return l;
    }
    return {};
}

TBookmark TDataSet::GetBookmark() const
{
    CheckActive();
    Registro* r = d->corrente();
    // The bookmark is the row's id rather than its position, so it still finds the row after
    // others are inserted, deleted or filtered around it. 0 stands for no row.
    return r ? r->id : 0;
}

bool TDataSet::BookmarkValid(TBookmark marca) const
{
    if (!Active() || marca == 0)
        return false;
    for (const Registro* r : d->visiveis)
        if (r->id == marca)
            return true;
    return false;
}

void TDataSet::GotoBookmark(TBookmark marca)
{
    CheckActive();
    CheckBrowseMode();
    for (std::size_t i = 0; i < d->visiveis.size(); ++i)
        if (d->visiveis[i]->id == marca) {
            dispara(BeforeScroll, *this);
            d->atual = static_cast<int>(i);
            d->eof = d->bof = false;
            d->avisa(TDataEvent::deDataSetScroll);
            dispara(AfterScroll, *this);
            return;
        }
    // Also reached when the row exists but the filter hides it; BookmarkValid tells beforehand
    // without raising.
    Falha(QStringLiteral("registro não encontrado"));
}

// ---------------------------------------------------------------------------------------------
// Editing

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (d->estado == TDataSetState::dsEdit || d->estado == TDataSetState::dsInsert) {
        // Controls deliver their unsaved input first, which can turn an untouched edit into a
        // modified one. Testing modificado before this would cancel that input.
        UpdateRecord();
        if (d->modificado)
            Post();
        else
            Cancel();
    }
}

void TDataSet::UpdateRecord()
{
    CheckActive();
    if (d->estado != TDataSetState::dsEdit && d->estado != TDataSetState::dsInsert)
        Falha(QStringLiteral("o conjunto de dados não está em edição ou inserção"));
    d->avisa(TDataEvent::deUpdateRecord);
}

bool TDataSet::Modified() const
{
    return d->modificado;
}

void TDataSet::Edit()
{
    CheckActive();
    if (d->estado == TDataSetState::dsEdit || d->estado == TDataSetState::dsInsert)
        return;
    // With nothing to edit, a new row is started, so the state afterwards is dsInsert and not
    // dsEdit.
    if (d->visiveis.empty()) {
        Insert();
        return;
    }
    dispara(BeforeEdit, *this);
    // Edits go to this copy, so the row keeps its values until Post, and Cancel only has to
    // discard the buffer.
    d->buffer = d->linha(*d->corrente());
    d->modificado = false;
    for (TField* f : d->ativos)
        f->modificado_ = false;
    d->estado = TDataSetState::dsEdit;
    d->avisa(TDataEvent::deUpdateState);
    dispara(AfterEdit, *this);
}

void TDataSet::Impl::novoRegistro(TDataSet& ds, bool noFim, const TDataSetNotifyEvent& onNew)
{
    Impl& d = *this;
    auto r = std::make_unique<Registro>();
    r->id = d.proximoId++;
    r->valores.resize(d.ativos.size());
    // Marks a row the database does not have yet; Delete then sends no statement for it, and
    // antigo has nothing to return.
    r->existeAntigo = false;
    Registro* p = r.get();
    // Insert takes the current row's place and Append the end. With five rows and atual 2, Insert
    // puts the new row at 2 and pushes the old one to 3, while Append puts it at 5.
    std::size_t posVisivel = noFim || d.visiveis.empty() ? d.visiveis.size() : static_cast<std::size_t>(d.atual);
    // Keeps the physical order in step with the visible one.
    if (posVisivel < d.visiveis.size()) {
        Registro* antes = d.visiveis[posVisivel];
        auto it = std::find_if(d.todos.begin(), d.todos.end(), [antes](auto& x) { return x.get() == antes; });
        d.todos.insert(it, std::move(r));
    } else {
        d.todos.push_back(std::move(r));
    }
    d.visiveis.insert(d.visiveis.begin() + static_cast<std::ptrdiff_t>(posVisivel), p);
    d.atual = static_cast<int>(posVisivel);
    d.buffer.assign(d.ativos.size(), QVariant());
    // The row, buffer and state are ready before onNew runs, so that the handler can fill in
    // default values as in any insertion.
    d.estado = TDataSetState::dsInsert;
    d.eof = d.bof = false;
    d.modificado = false;
    try {
        if (onNew)
            onNew(ds);
    } catch (...) {
        // A refused new record is no record at all.
        std::erase(d.visiveis, p);
        std::erase_if(d.todos, [p](auto& x) { return x.get() == p; });
        d.atual = std::clamp(d.atual, 0, std::max(0, static_cast<int>(d.visiveis.size()) - 1));
        d.buffer.clear();
        d.estado = TDataSetState::dsBrowse;
        d.eof = d.bof = d.visiveis.empty();
        d.avisa(TDataEvent::deUpdateState);
        throw;
    }
    // Defaults set by the handler do not count as a change: a new row nobody touched is cancelled
    // by CheckBrowseMode, not posted.
    d.modificado = false;
}

void TDataSet::Insert()
{
    insereRegistro(false);
}

void TDataSet::Append()
{
    insereRegistro(true);
}

void TDataSet::insereRegistro(bool noFim)
{
    CheckActive();
    CheckBrowseMode();
    dispara(BeforeInsert, *this);
    dispara(BeforeScroll, *this);
    for (TField* f : d->ativos)
        f->modificado_ = false;
    d->novoRegistro(*this, noFim, OnNewRecord);
    // novoRegistro cleared both flags; an appended row is the last one, so eof is set again.
    if (noFim)
        d->eof = true;
    d->avisa(TDataEvent::deDataSetChange);
    d->avisa(TDataEvent::deUpdateState);
    dispara(AfterInsert, *this);
    dispara(AfterScroll, *this);
}

void TDataSet::transacaoTerminou(bool confirmada)
{
    d->bancoAplicado = nullptr;
    Registro* cur = d->corrente();
    // The id is remembered because rebuilding the visible rows loses the position.
    qint64 manter = cur ? cur->id : 0;
    for (auto& r : d->todos) {
        // Only rows written inside this transaction carry a saved state; after a commit that state
        // is merely dropped.
        if (!r->confirmado)
            continue;
        if (!confirmada) {
            // The database is back where it was: the row's changes are pending again.
            auto c = std::move(r->confirmado);
            r->existeAntigo = c->existe;
            r->aplicadoPendente = false;
            // A row read with 10 and posted as 12 keeps 12 in valores after a rollback, gets 10
            // back as its old value and is pending as a change. A row inserted in the transaction
            // goes back to being unknown to the database. A deleted one stays hidden with
            // existeAntigo true, so its delete is still owed.
            if (c->existe) {
                r->antigos = std::make_unique<std::vector<QVariant>>(std::move(c->valores));
                r->pendente = true;
            } else {
                r->antigos.reset();
                r->pendente = false;
            }
        }
        r->confirmado.reset();
    }
    // Deleted rows that never reached the database, or whose delete is now committed, are gone.
    std::erase_if(d->todos, [](const std::unique_ptr<Registro>& r) { return r->excluido && !r->existeAntigo; });
    if (d->estado == TDataSetState::dsInactive)
        return;
    // During an edit or insertion the list is left alone, since the buffer belongs to the row at
    // atual.
    if (d->estado == TDataSetState::dsBrowse) {
        d->refazVisiveis(manter);
        d->avisa(TDataEvent::deDataSetChange);
    }
}

void TDataSet::Post()
{
    CheckActive();
    if (d->estado != TDataSetState::dsEdit && d->estado != TDataSetState::dsInsert)
        return;
    UpdateRecord();
    // BeforePost runs after the controls delivered their input and before anything is written; a
    // handler that raises here leaves the edit open.
    dispara(BeforePost, *this);
    Registro* r = d->corrente();
    bool inserindo = d->estado == TDataSetState::dsInsert;
    if (!cache_ && TemEscrita()) {
        // The write comes before any change to the row. If it raises, the buffer and the state are
        // intact, and the user can correct the values and post again.
        AplicaRegistro(inserindo ? TUpdateKind::ukInsert : TUpdateKind::ukModify, d->buffer.data(),
            inserindo ? nullptr : r->velhos().data());
        TDatabase* banco = BancoDasAtualizacoes();
        // The state is saved once per transaction and before valores is replaced. With 10 posted
        // as 12 and then as 15, the second Post finds confirmado set, so a rollback still returns
        // to 10.
        if (banco && banco->InTransaction() && !r->confirmado) {
            r->confirmado = std::make_unique<Registro::Confirmado>(Registro::Confirmado{r->existeAntigo, r->velhos()});
            banco->registraAplicado(this);
            d->bancoAplicado = banco;
        }
        r->valores = std::move(d->buffer);
        r->antigos.reset();
        r->existeAntigo = true;
        r->pendente = false;
    } else if (!cache_) {
        // A dataset without writing statements keeps its edits in memory only.
        r->valores = std::move(d->buffer);
        r->antigos.reset();
        r->existeAntigo = true;
        r->pendente = false;
    } else {
        // Only the first cached edit saves the old values; later ones must not overwrite what the
        // database still holds. valores can be moved out because the next statement replaces it.
        if (!inserindo && !r->antigos)
            r->antigos = std::make_unique<std::vector<QVariant>>(std::move(r->valores));
        r->valores = std::move(d->buffer);
        if (!inserindo)
            r->pendente = true;
    }
    d->buffer.clear();
    // The state is back to dsBrowse before the events go out, so an AfterPost handler can start
    // another edit.
    d->estado = TDataSetState::dsBrowse;
    d->modificado = false;
    for (TField* f : d->ativos)
        f->modificado_ = false;
    d->avisa(TDataEvent::deUpdateState);
    d->avisa(TDataEvent::deRecordChange);
    dispara(AfterPost, *this);
}

void TDataSet::Cancel()
{
    CheckActive();
    if (d->estado != TDataSetState::dsEdit && d->estado != TDataSetState::dsInsert)
        return;
    dispara(BeforeCancel, *this);
    bool inserindo = d->estado == TDataSetState::dsInsert;
    if (inserindo) {
        Registro* p = d->corrente();
        std::erase(d->visiveis, p);
        std::erase_if(d->todos, [p](auto& x) { return x.get() == p; });
        // Cancelling a row appended after four others leaves atual at 4, one past the end; the
        // clamp brings it to 3, the last row.
        d->atual = std::clamp(d->atual, 0, std::max(0, static_cast<int>(d->visiveis.size()) - 1));
        d->eof = d->bof = d->visiveis.empty();
    }
    d->buffer.clear();
    d->estado = TDataSetState::dsBrowse;
    d->modificado = false;
    for (TField* f : d->ativos)
        f->modificado_ = false;
    // Dropping a new row changes the set of rows, while dropping an edit only changes what the
    // current record shows.
    d->avisa(inserindo ? TDataEvent::deDataSetChange : TDataEvent::deRecordChange);
    d->avisa(TDataEvent::deUpdateState);
    dispara(AfterCancel, *this);
    if (inserindo)
        dispara(AfterScroll, *this);
}

void TDataSet::Delete()
{
    CheckActive();
    // A row still being inserted was never posted, so cancelling it is the whole delete.
    if (d->estado == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (d->visiveis.empty())
        Falha(QStringLiteral("operação não permitida em um conjunto de dados vazio"));
    dispara(BeforeDelete, *this);
    dispara(BeforeScroll, *this);
    // An edit in progress is discarded, not posted: the delete concerns the stored row.
    d->buffer.clear();
    d->estado = TDataSetState::dsBrowse;
    d->modificado = false;
    Registro* r = d->corrente();
    d->linha(*r);
    if (!cache_ && TemEscrita()) {
        if (r->existeAntigo)
            AplicaRegistro(TUpdateKind::ukDelete, r->velhos().data(), r->velhos().data());
        TDatabase* banco = BancoDasAtualizacoes();
        if (banco && banco->InTransaction()) {
            // Saved before existeAntigo is cleared below, since a rollback needs to know that the
            // row was in the database. A state saved by an earlier Post in the same transaction is
            // kept, being the older one.
            if (!r->confirmado)
                r->confirmado
                    = std::make_unique<Registro::Confirmado>(Registro::Confirmado{r->existeAntigo, r->velhos()});
            banco->registraAplicado(this);
            d->bancoAplicado = banco;
        }
        r->excluido = true;
        r->existeAntigo = false;
        if (!r->confirmado)
            std::erase_if(d->todos, [r](auto& x) { return x.get() == r; });
    } else if (cache_ && r->existeAntigo) {
        // With caching, the hidden row stays as the record of a delete the database has not
        // received.
        r->excluido = true;
    } else {
        std::erase_if(d->todos, [r](auto& x) { return x.get() == r; });
    }
    std::erase(d->visiveis, r);
    // The position stays, so the following row becomes current; deleting the last of five (atual
    // 4) moves to 3, the new last.
    d->atual = std::clamp(d->atual, 0, std::max(0, static_cast<int>(d->visiveis.size()) - 1));
    d->eof = d->bof = d->visiveis.empty();
    d->avisa(TDataEvent::deDataSetChange);
    dispara(AfterDelete, *this);
    dispara(AfterScroll, *this);
}

// ---------------------------------------------------------------------------------------------
// Filter and controls

void TDataSet::SetFilter(const QString& expressao)
{
    if (expressao == filtro_)
        return;
    filtro_ = expressao;
    if (Active() && filtrado_) {
        // Switching off and on compiles the new expression and rebuilds the rows. If it does not
        // compile, the error goes to the caller and the dataset stays open and unfiltered.
        SetFiltered(false);
        SetFiltered(true);
    }
}

void TDataSet::SetFiltered(bool ligado)
{
    // On a closed dataset only the wish is stored; Open compiles the filter once the fields are
    // known.
    if (!Active()) {
        filtrado_ = ligado;
        return;
    }
    CheckBrowseMode();
    // Compiled into a local first, so an expression that raises leaves the present filter and rows
    // as they were.
    filtro::Predicado p;
    if (ligado && !filtro_.trimmed().isEmpty())
        p = filtro::Compila(filtro_, [this](const QString& n) {
            TField* f = FindField(n);
            return f ? f->Index() : -1;
        });
    filtrado_ = ligado;
    d->predicado = std::move(p);
    d->refazVisiveis(0);
    d->atual = 0;
    d->bof = true;
    d->eof = d->visiveis.empty();
    d->avisa(TDataEvent::deDataSetChange);
    dispara(AfterScroll, *this);
}

void TDataSet::DisableControls()
{
    ++d->desabilitados;
}

void TDataSet::EnableControls()
{
    // Calls nest, and only the one that brings the counter to 0 notifies, and only if an event was
    // held back. Surplus calls do nothing. Scrolling through 100 rows between the pair thus costs
    // the controls one event.
    if (d->desabilitados > 0 && --d->desabilitados == 0 && d->eventoSuprimido) {
        d->eventoSuprimido = false;
        d->avisa(TDataEvent::deDataSetChange);
    }
}

bool TDataSet::ControlsDisabled() const
{
    return d->desabilitados > 0;
}

int TDataSet::AddDataLink(TDataLink ouvinte)
{
    // Numbers are handed out upward and not reused, so removing an id a second time cannot hit
    // another listener.
    int id = d->proximoLink++;
    d->links.emplace_back(id, std::move(ouvinte));
    return id;
}

void TDataSet::RemoveDataLink(int id)
{
    std::erase_if(d->links, [id](auto& p) { return p.first == id; });
}

// ---------------------------------------------------------------------------------------------
// TDataSource

TDataSource::TDataSource(TDataSet* dataSet)
{
    SetDataSet(dataSet);
}

TDataSource::~TDataSource()
{
    // The link captured this object, so it must go before the object does, or the dataset would
    // call into a destroyed source.
    if (ds_)
        ds_->RemoveDataLink(ligacao_);
    // Controls may outlive their source (children die after their form's members): they let go of it here.
    auto copia = std::move(ouvintes_);
    // Emptied before the calls, so a listener that removes its link in response finds nothing to
    // erase and the loop is undisturbed.
    ouvintes_.clear();
    for (auto& [id, link] : copia)
        link(TDataEvent::deDataSetDestroy, nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    // Setting the same dataset again neither replaces the link nor sends an event.
    if (dataSet == ds_)
        return;
    if (ds_)
        ds_->RemoveDataLink(ligacao_);
    ds_ = dataSet;
    ligacao_ = ds_ ? ds_->AddDataLink([this](TDataEvent e, TField* f) { repassa(e, f); }) : 0;
    // Sent also when the new dataset is nullptr, so that listeners stop showing the previous one.
    repassa(TDataEvent::deLayoutChange, nullptr);
}

TDataSetState TDataSource::State() const
{
    return ds_ ? ds_->State() : TDataSetState::dsInactive;
}

int TDataSource::AddDataLink(TDataLink ouvinte)
{
    int id = proximo_++;
    ouvintes_.emplace_back(id, std::move(ouvinte));
    return id;
}

void TDataSource::RemoveDataLink(int id)
{
    std::erase_if(ouvintes_, [id](auto& p) { return p.first == id; });
}

void TDataSource::repassa(TDataEvent e, TField* f)
{
    // The pointer is dropped before the listeners are told: those asking the source get
    // dsInactive, and its destructor will not touch the dead dataset.
    if (e == TDataEvent::deDataSetDestroy) {
        ds_ = nullptr;
        ligacao_ = 0;
    }
    auto copia = ouvintes_;
    for (auto& [id, link] : copia)
        link(e, f);
    // The listeners have already been told when the source's own handlers run. A field is passed
    // only for deFieldChange; nullptr means that the whole record may have changed. Events outside
    // these two groups, such as deUpdateRecord, go to the listeners alone.
    switch (e) {
    case TDataEvent::deFieldChange:
    case TDataEvent::deRecordChange:
    case TDataEvent::deDataSetChange:
    case TDataEvent::deDataSetScroll:
    case TDataEvent::deLayoutChange:
        if (OnDataChange)
            OnDataChange(*this, e == TDataEvent::deFieldChange ? f : nullptr);
        break;
    case TDataEvent::deUpdateState:
        if (OnStateChange)
            OnStateChange(*this);
        break;
    default:
        break;
    }
}

} // namespace karvo
