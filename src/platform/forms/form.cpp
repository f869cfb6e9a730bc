/*
 * Gives forms their showing, modal and focus rules on top of Qt. One event filter on the
 * application, FormsHub, sees focus changes, mouse presses and keys, and passes them to the form
 * that owns the widget. MoveFocus runs the exit and enter handlers and keeps active_ in step with
 * Qt's focus; the syncing_ and moving_ counters stop it from answering its own changes. A modal
 * form runs a nested event loop that ends through CheckModalEnd, once the handlers above its
 * starting depth have finished and the close handlers agree.
 */
#include "platform/forms/form.h"

#include "platform/forms/guard.h"
#include "platform/forms/layout.h"
#include "platform/forms/menu.h"
#include "platform/values/errors.h"

#include <cxxabi.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

namespace karvo {

namespace {

std::function<void(TForm&)>& ganchoExibicao()
{
    static std::function<void(TForm&)> g;
    return g;
}

std::function<void(TForm&)>& ganchoModal()
{
    static std::function<void(TForm&)> g;
    return g;
}

// The modal forms now open, in opening order. The entries are QPointers, so a form destroyed while
// listed reads as null.
std::vector<QPointer<TForm>>& modais()
{
    static std::vector<QPointer<TForm>> m;
    return m;
}

TForm* formDe(QWidget* w)
{
    return w ? dynamic_cast<TForm*>(w->window()) : nullptr;
}

// The component that owns a focused Qt widget: the innermost control that takes the focus itself
// (the line edit inside a combo box belongs to the combo box).
QWidget* alvoLogico(QWidget* w, TForm* form)
{
    for (QWidget* p = w; p && p != form; p = p->parentWidget()) {
        if (AsControl(p) && p->focusPolicy() != Qt::NoFocus)
            return p;
    }
    // No control claims the widget, so it stands for itself.
    return w;
}

// The widget a mouse press gives the focus to, by Qt's own rule.
QWidget* alvoDoClique(QWidget* w, QPoint local)
{
    while (w) {
        if (w->isEnabled() && w->rect().contains(local) && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            QWidget* f = w;
            while (f->focusProxy())
                f = f->focusProxy();
            return f;
        }
        if (w->isWindow())
            return nullptr;
        // Moves the point into the parent's coordinates: (3, 4) in a child placed at (10, 5)
        // becomes (13, 9).
        local += w->pos();
        w = w->parentWidget();
    }
    return nullptr;
}

bool ehAncestral(QObject* ancestral, QObject* o)
{
    for (QObject* p = o ? o->parent() : nullptr; p; p = p->parent()) {
        if (p == ancestral)
            return true;
    }
    return false;
}

// The character a key press stands for, null when it has none. Ctrl+A to Ctrl+Z give 1 to 26. Tab
// gives null, so character handlers don't see it and Qt is left to move the focus.
QChar caractereDe(const QKeyEvent& e)
{
    const int k = e.key();
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab)
        return {};
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return QChar(13);
    if (k == Qt::Key_Escape)
        return QChar(27);
    if (k == Qt::Key_Backspace)
        return QChar(8);
    if ((e.modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return QChar(k - Qt::Key_A + 1);
    const QString t = e.text();
    if (t.size() == 1 && (t[0].isPrint()))
        return t[0];
    return {};
}

} // namespace

// The one place where Qt's events meet the forms' rules: focus moves, mouse presses that move the
// focus, and the order in which shortcuts and key handlers see a key.
class FormsHub : public QObject {
public:
    // One per application object: a new application (a host that makes another) gets a new one.
    static FormsHub& instance()
    {
        // The hub is a child of the application and dies with it; the QPointer then reads null and
        // the next call makes another. The handler-end callback uses only modais(), so it is
        // registered once for the whole process.
        static QPointer<FormsHub> hub;
        static bool gancho = false;
        if (!gancho) {
            gancho = true;
            forms::AtHandlerEnd([](int depth) {
                // A copy, because the close handlers run by CheckModalEnd may open or end other
                // modal forms and change the list.
                auto lista = modais();
                for (auto& f : lista) {
                    if (f)
                        f->CheckModalEnd(depth);
                }
            });
        }
        if (!hub) {
            hub = new FormsHub(qApp);
            qApp->installEventFilter(hub);
            FormsHub* h = hub;
            QObject::connect(
                qApp, &QApplication::focusChanged, h, [h](QWidget* old, QWidget* now) { h->focoMudou(old, now); });
        }
        return *hub;
    }

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return clique(obj, static_cast<QMouseEvent*>(ev));
        case QEvent::KeyPress:
            return tecla(obj, static_cast<QKeyEvent*>(ev));
        case QEvent::KeyRelease:
            // Every press is done by its release; the next press may reuse the same event address.
            ultimo_ = nullptr;
            return false;
        case QEvent::ContextMenu:
            return menuDeContexto(obj, ev);
        default:
            return false;
        }
    }

private:
    using QObject::QObject;

    void focoMudou(QWidget*, QWidget* now)
    {
        TForm* f = formDe(now);
        // Focus changes made by the form itself, or while a move is still running its handlers,
        // are not new moves. Nor are changes in a form not yet visible; focusPending settles the
        // focus there.
        if (!f || f->syncing_ || f->moving_ || !f->isVisible())
            return;
        QWidget* alvo = alvoLogico(now, f);
        if (alvo == f || alvo == f->active_)
            return;
        // A refused move leaves its target here for clique, which receives the mouse press after
        // Qt has already changed the focus.
        f->vetoed_ = nullptr;
        if (!f->MoveFocus(alvo, false))
            f->vetoed_ = alvo;
    }

    // Qt gives the focus before anyone sees the press; when that move was vetoed, the press is dropped
    // too, so the click never reaches the control.
    bool clique(QObject* obj, QMouseEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(obj);
        TForm* f = formDe(w);
        if (!f || !f->vetoed_)
            return false;
        QWidget* foco = alvoDoClique(w, e->position().toPoint());
        // The press is dropped only if it was aimed at the refused control. The mark serves for
        // one press, so the next click on that control tries the move again.
        const bool vetado = foco && alvoLogico(foco, f) == f->vetoed_;
        f->vetoed_ = nullptr;
        return vetado;
    }

    bool menuDeContexto(QObject* obj, QEvent* ev)
    {
        auto* w = qobject_cast<QWidget*>(obj);
        TForm* f = formDe(w);
        if (!f)
            return false;
        // The nearest menu wins, from the clicked widget outwards; the form itself is the last one
        // asked.
        for (QWidget* p = w; p; p = p == f ? nullptr : p->parentWidget()) {
            TControl* c = AsControl(p);
            if (c && c->PopupMenu) {
                c->PopupMenu->Popup(static_cast<QContextMenuEvent*>(ev)->globalPos());
                return true;
            }
        }
        return false;
    }

    bool tecla(QObject* obj, QKeyEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(obj);
        TForm* f = formDe(w);
        // The replacement key sent at the end of this function comes back through the filter and
        // must reach the widget without running the handlers twice.
        if (!f || e == entregando_)
            return false;
        // A key not taken by a widget travels to its parents; it is handled once, at its first receiver.
        if (e == ultimo_ && ehAncestral(obj, primeiro_))
            return false;
        ultimo_ = e;
        primeiro_ = obj;

        QWidget* alvo = alvoLogico(w, f);
        TControl* controle = AsControl(alvo);
        // Keypad keys count as their plain twins, so both Enter keys match the same shortcut.
        const auto mods = e->modifiers() & ~Qt::KeypadModifier;
        int tecla = e->key();

        // 1. Shortcuts of the popup menus, from the focused control outwards to the form.
        const QKeySequence atalho(QKeyCombination(mods, Qt::Key(tecla == Qt::Key_Enter ? Qt::Key_Return : tecla)));
        for (QWidget* p = alvo; p; p = p == f ? nullptr : p->parentWidget()) {
            TControl* c = AsControl(p);
            if (c && c->PopupMenu) {
                if (TMenuItem* item = c->PopupMenu->FindShortCut(atalho)) {
                    forms::Guard([item] { item->Click(); });
                    return true;
                }
            }
        }
        // 2. Alt and a letter: the control whose caption underlines it.
        if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
            const QChar letra = QChar(tecla).toLower();
            for (QObject* o : f->Components()) {
                TControl* c = AsControl(o);
                if (c && c->Widget()->isVisible() && c->Widget()->isEnabled() && c->Mnemonic(letra))
                    return true;
            }
        }
        // 3. Key down: the form first when it previews keys, then the control.
        if (f->KeyPreview && f->OnKeyDown) {
            // Setting the key to 0 swallows it, and so does a false result from Guard: neither the
            // later steps nor the widget see the press.
            if (!forms::Guard([&] { f->OnKeyDown(tecla, mods); }) || tecla == 0)
                return true;
        }
        if (controle && controle != f && controle->OnKeyDown) {
            if (!forms::Guard([&] { controle->OnKeyDown(tecla, mods); }) || tecla == 0)
                return true;
        }
        // 4. The character: the form, the control's handler, the control's own step.
        const QChar original = caractereDe(*e);
        // Keys without a character, such as the arrows, go on to the widget after the key-down
        // step.
        if (original.isNull())
            return false;
        QChar c = original;
        if (f->KeyPreview && f->OnKeyPress) {
            if (!forms::Guard([&] { f->OnKeyPress(c); }) || c.isNull())
                return true;
        }
        if (controle && controle != f) {
            if (controle->OnKeyPress && (!forms::Guard([&] { controle->OnKeyPress(c); }) || c.isNull()))
                return true;
            if (!forms::Guard([&] { controle->KeyPressStep(c); }) || c.isNull())
                return true;
        }
        // Unchanged, so Qt delivers the original event itself.
        if (c == original)
            return false;
        // A handler replaced the character: the control gets the new one instead.
        const int k = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        QKeyEvent novo(QEvent::KeyPress, k, e->modifiers(), QString(c));
        entregando_ = &novo;
        QCoreApplication::sendEvent(obj, &novo);
        entregando_ = nullptr;
        return true;
    }

    QEvent* ultimo_ = nullptr;
    QObject* primeiro_ = nullptr;
    QEvent* entregando_ = nullptr;
};

// ---------------------------------------------------------------------------------------------------------

TForm::TForm(QWidget* owner, const QString& name)
    : QWidget(owner, Qt::Window)
    , TControl(this, name)
{
    FormsHub::instance();
    setFocusPolicy(Qt::NoFocus);
    setWindowModality(Qt::NonModal);
}

TForm::~TForm()
{
    auto& m = modais();
    std::erase_if(m, [this](const QPointer<TForm>& f) { return !f || f == this; });
}

// Gives the class name without its namespaces: karvo::TForm becomes TForm. During construction it
// is the class whose constructor is running. The demangled text comes from malloc, hence
// std::free.
QString TForm::ClassName() const
{
    int status = 0;
    const char* bruto = typeid(*this).name();
    std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(bruto, nullptr, nullptr, &status), std::free);
    QString s = QString::fromUtf8(status == 0 && nome ? nome.get() : bruto);
    const auto pos = s.lastIndexOf(QLatin1String("::"));
    return pos >= 0 ? s.mid(pos + 2) : s;
}

void TForm::ApplyVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

void TForm::Show()
{
    // A form already visible is only brought to the front; OnShow and OnActivate do not run again.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    doShow();
}

// At its first showing a form is centred over the window that opened it (the screen when there is none),
// its corner kept inside the screen's free area, unless its own code placed it: left to the window
// manager, a dialog would land in a corner of the screen, away from the list that opened it.
void TForm::placeOnScreen()
{
    if (placed_)
        return;
    placed_ = true;
    // Qt sets WA_Resized once code has given the window a size; otherwise the size is fitted to
    // the contents before centring.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    const QWidget* dono = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* tela = dono && dono->isVisible() ? dono->screen() : screen();
    if (!tela)
        return;
    if (testAttribute(Qt::WA_Moved))
        return;
    const QRect livre = tela->availableGeometry();
    const QPoint centro = dono && dono->isVisible() ? dono->frameGeometry().center() : livre.center();
    QRect r(QPoint(), size());
    r.moveCenter(centro);
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires. With a free area from 0 to 1919 and a width of 400, a left edge of 1700 becomes
    // 1519; a form wider than the area starts at its left edge.
    r.moveLeft(std::clamp(r.left(), livre.left(), std::max(livre.left(), livre.right() - r.width())));
    r.moveTop(std::clamp(r.top(), livre.top(), std::max(livre.top(), livre.bottom() - r.height())));
    move(r.topLeft());
}

void TForm::Hide()
{
    hide();
}

void TForm::doShow()
{
    activated_ = false;
    inShow_ = true;
    // OnShow runs while the window is still hidden, so MoveFocus only notes its target in
    // pending_, and focusPending applies it once the form is visible.
    forms::Guard([this] {
        if (OnShow)
            OnShow();
    });
    inShow_ = false;
    placeOnScreen();
    QWidget::show();
    raise();
    activateWindow();
    if (ganchoExibicao())
        ganchoExibicao()(*this);
    // If the hook hid and showed the form again, the inner showing has already run OnActivate.
    if (!activated_) {
        activated_ = true;
        forms::Guard([this] {
            if (OnActivate)
                OnActivate();
        });
    }
    focusPending();
}

// Chooses the focus of a form just shown: the control asked for while hidden, else the one active
// before, else the first usable tab stop. Hidden or disabled controls are passed over.
void TForm::focusPending()
{
    QWidget* alvo = pending_;
    pending_ = nullptr;
    if (alvo && !(alvo->isVisible() && alvo->isEnabled()))
        alvo = nullptr;
    if (!alvo && active_ && active_->isVisible() && active_->isEnabled())
        alvo = active_;
    if (!alvo) {
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
                alvo = alvoLogico(w, this);
                break;
            }
        }
    }
    if (alvo && alvo != active_)
        MoveFocus(alvo, false);
    else if (alvo) {
        // MoveFocus returns at once for the control already active, so a form shown again needs
        // Qt's focus set here. syncing_ keeps focoMudou from taking this as a move, and no enter
        // handler runs.
        ++syncing_;
        alvo->setFocus(Qt::ActiveWindowFocusReason);
        --syncing_;
    }
}

// Shows the form and returns its modal result once closing is agreed. The loop and the closure are
// locals of this call, so loop_ and fimModal_ are cleared before it returns to a form that still
// exists.
int TForm::ShowModal()
{
    if (isVisible())
        throw std::runtime_error("Cannot make a visible window modal");
    QEventLoop loop;
    loop_ = &loop;
    // Handlers already running when the form opens don't hold back its closing; only those started
    // deeper do.
    loopDepth_ = forms::GuardDepth();
    modalResult_ = mrNone;
    releasePending_ = false;
    bool terminou = false;
    modais().push_back(this);
    setWindowModality(Qt::ApplicationModal);
    QPointer<TForm> eu(this);
    auto fim = [&] { terminou = true; };
    fimModal_ = fim;
    doShow();
    if (ganchoModal())
        ganchoModal()(*this);
    // OnShow or the hook may have chosen a result already. An exit() before exec() has no effect
    // on a QEventLoop, so terminou tells whether to start the loop at all.
    CheckModalEnd(loopDepth_);
    if (!terminou)
        loop.exec(QEventLoop::DialogExec);
    // The form was destroyed inside the loop, so no member may be touched from here on.
    if (!eu)
        return mrCancel;
    fimModal_ = nullptr;
    loop_ = nullptr;
    std::erase_if(modais(), [this](const QPointer<TForm>& f) { return !f || f == this; });
    hide();
    setWindowModality(Qt::NonModal);
    const int resultado = modalResult_;
    // Deletion waits until the result is copied and the loop has ended.
    if (releasePending_)
        deleteLater();
    return resultado;
}

// Records the result; the form closes later, never inside this call. Opened at depth 1 and set by
// a click handler at depth 2, the result waits for the hub's handler-end callback. With no deeper
// handler running, a zero timer makes the check from the event loop.
void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (loop_ && result != mrNone && forms::GuardDepth() <= loopDepth_) {
        QPointer<TForm> eu(this);
        QTimer::singleShot(0, this, [eu] {
            if (eu)
                eu->CheckModalEnd(forms::GuardDepth());
        });
    }
}

void TForm::CheckModalEnd(int depth)
{
    // closing_ stops re-entry, because the close handlers run under Guard and their end may lead
    // back here. A cleared fimModal_ means the end was already granted.
    if (!loop_ || modalResult_ == mrNone || depth > loopDepth_ || closing_ || !fimModal_)
        return;
    closing_ = true;
    TCloseAction acao = caHide;
    const bool pode = runCloseQuery(acao);
    closing_ = false;
    // A refusal forgets the result, so the form stays open and a later choice can try again.
    if (!pode || acao == caNone) {
        modalResult_ = mrNone;
        return;
    }
    if (acao == caFree)
        releasePending_ = true;
    // The closure is copied and the member cleared before the call, so a further check finds
    // nothing left to end.
    auto fim = fimModal_;
    fimModal_ = nullptr;
    fim();
    loop_->exit();
}

// Asks OnCloseQuery and then OnClose, the second only when the first agreed. A handler for which
// Guard returns false counts as a refusal.
bool TForm::runCloseQuery(TCloseAction& acao)
{
    bool pode = true;
    if (OnCloseQuery && !forms::Guard([&] { OnCloseQuery(pode); }))
        return false;
    if (!pode)
        return false;
    if (OnClose && !forms::Guard([&] { OnClose(acao); }))
        return false;
    return true;
}

void TForm::Close()
{
    // A modal form only gets mrCancel here; its close handlers run in CheckModalEnd, so they are
    // not asked twice.
    if (loop_) {
        SetModalResult(mrCancel);
        return;
    }
    // Outside a modal loop, errors of the close handlers reach the caller.
    bool pode = true;
    if (OnCloseQuery)
        OnCloseQuery(pode);
    if (!pode)
        return;
    TCloseAction acao = caHide;
    if (OnClose)
        OnClose(acao);
    if (acao == caNone)
        return;
    hide();
    if (acao == caFree)
        deleteLater();
}

void TForm::Release()
{
    // ShowModal still uses the form, so the deletion is left to it. A result chosen earlier is
    // kept.
    if (loop_) {
        releasePending_ = true;
        SetModalResult(modalResult_ == mrNone ? mrCancel : modalResult_);
        return;
    }
    hide();
    deleteLater();
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Qt must not close the window on its own: Close decides, and a refusal leaves it open.
    event->ignore();
    forms::Guard([this] { Close(); });
}

TControl* TForm::ActiveControl() const
{
    // Before the form is visible, the control waiting for the focus already counts as the active
    // one.
    if (!isVisible() && pending_)
        return AsControl(pending_.data());
    return AsControl(active_.data());
}

QWidget* TForm::ActiveWidget() const
{
    if (!isVisible() && pending_)
        return pending_;
    return active_;
}

void TForm::SetActiveControl(TControl* control)
{
    if (control) {
        control->SetFocus();
        return;
    }
    pending_ = nullptr;
    if (!active_)
        return;
    MoveFocus(nullptr, true);
}

void TForm::SelectNext(bool forward)
{
    QWidget* inicio = active_ ? active_.data() : this;
    const bool exibido = isVisible();
    QWidget* w = inicio;
    // The count bounds the walk in case the chain never comes back to its start.
    for (int guarda = 0; guarda < 10000; ++guarda) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == inicio)
            return;
        if (w->window() != this || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // In a hidden form isVisible is false for every child, so the question becomes whether the
        // child would show along with the form.
        const bool pode = exibido ? (w->isVisible() && w->isEnabled()) : (w->isVisibleTo(this) && w->isEnabledTo(this));
        if (!pode)
            continue;
        QWidget* alvo = alvoLogico(w, this);
        // An inner part of the active control, such as the line edit of a combo box, is no step
        // forward.
        if (alvo == active_ || alvo == this)
            continue;
        if (TControl* c = AsControl(alvo)) {
            c->SetFocus();
            return;
        }
        MoveFocus(alvo, true);
        return;
    }
}

// Moves the active control, running exits from the inside out and then enters from the outside in.
// Returns false when an exit fails or an exit handler sends the focus elsewhere. With fromCode,
// handler errors pass on to the caller; otherwise they stay in Guard.
bool TForm::MoveFocus(QWidget* target, bool fromCode)
{
    QWidget* de = active_;
    if (de == target)
        return true;
    if (!isVisible() && target) {
        pending_ = target;
        return true;
    }
    auto cadeia = [this](QWidget* w) {
        std::vector<QWidget*> c;
        for (; w && w != this; w = w->parentWidget())
            c.push_back(w);
        return c;
    };
    // Both chains run from the control outwards, and shared containers are neither left nor
    // entered. From A in panel P to B in panel Q, both inside R, the chains are A, P, R and B, Q,
    // R: A and P exit, then Q and B enter.
    const auto saidas = cadeia(de);
    const auto entradas = cadeia(target);
    auto comum = [&](QWidget* w) { return std::find(entradas.begin(), entradas.end(), w) != entradas.end(); };
    auto emComum = [&](QWidget* w) { return std::find(saidas.begin(), saidas.end(), w) != saidas.end(); };

    // A move started by an exit or enter handler runs no exit handler again: only its enters.
    const bool aninhado = moving_ > 0;
    ++moving_;
    auto sair = [&] {
        for (QWidget* w : saidas) {
            if (comum(w))
                break;
            if (TControl* c = AsControl(w)) {
                c->DoExit();
                if (c->OnExit)
                    c->OnExit();
            }
            // The handler moved the focus itself, so the remaining exits belong to a move that is
            // no longer valid.
            if (active_ != de)
                return;
        }
    };
    auto entrar = [&] {
        std::vector<QWidget*> ordem;
        for (QWidget* w : entradas) {
            if (emComum(w))
                break;
            ordem.push_back(w);
        }
        for (auto it = ordem.rbegin(); it != ordem.rend(); ++it) {
            if (TControl* c = AsControl(*it)) {
                c->DoEnter();
                if (c->OnEnter)
                    c->OnEnter();
            }
        }
    };
    // Gives Qt's focus to the widget, or to the form for null, with syncing_ raised so that
    // focoMudou ignores the change.
    auto sincroniza = [this](QWidget* w) {
        ++syncing_;
        if (w && w->isVisible())
            w->setFocus(Qt::OtherFocusReason);
        else if (!w && isVisible())
            setFocus(Qt::OtherFocusReason);
        --syncing_;
    };
    // Lowers moving_ on every way out, exceptions included; left raised, it would make later moves
    // skip their exit handlers.
    struct Fim {
        int& n;
        ~Fim() { --n; }
    } fim{moving_};

    if (!aninhado) {
        bool ok = true;
        if (fromCode) {
            try {
                sair();
            } catch (...) {
                // Qt may already have moved the focus, so it goes back to the control that could
                // not be left.
                sincroniza(de);
                throw;
            }
        } else {
            ok = forms::Guard(sair);
        }
        if (!ok) {
            sincroniza(de);
            return false;
        }
        if (active_ != de)
            return false; // an exit handler sent the focus elsewhere
    }
    // The new control is active before its enter handlers run. An error in them does not undo the
    // move.
    active_ = target;
    sincroniza(target);
    if (fromCode)
        entrar();
    else
        forms::Guard(entrar);
    return true;
}

// Returns a separate list, so callers can run handlers over it while components are being
// registered.
std::vector<QObject*> TForm::Components() const
{
    std::vector<QObject*> v;
    v.reserve(components_.size());
    for (const auto& c : components_) {
        if (c)
            v.push_back(c);
    }
    return v;
}

void TForm::RegisterComponent(QObject* component)
{
    components_.emplace_back(component);
}

QObject* TForm::FindComponent(const QString& name) const
{
    for (const auto& c : components_) {
        if (c && c->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    // Registered names match in any case; this fallback over Qt's children needs the exact case.
    return findChild<QObject*>(name);
}

void TForm::SetContent(const layout::Item& content)
{
    layout::SetContent(this, content);
}

namespace forms {

// The hook runs at each showing, after the window appears and before OnActivate.
void SetFormShownHook(std::function<void(TForm&)> hook)
{
    ganchoExibicao() = std::move(hook);
}

// The hook runs after the modal form is shown and before its loop starts; a result it sets can end
// the call without the loop running.
void SetModalFormHook(std::function<void(TForm&)> hook)
{
    ganchoModal() = std::move(hook);
}

void ProcessMessages()
{
    // Handlers run inside this call, so a form may be closed or destroyed by the time it returns.
    QCoreApplication::processEvents();
}

} // namespace forms

CursorGuard::CursorGuard()
{
    // Qt stacks override cursors, so guards can nest; each must be undone exactly once.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorGuard::~CursorGuard()
{
    QApplication::restoreOverrideCursor();
}

} // namespace karvo
