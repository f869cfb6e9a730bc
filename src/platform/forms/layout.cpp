/*
 * Turns a tree of Items into nested Qt layouts and a matching tab order. Each Item holds a shared,
 * read-only Node, and SetContent walks that tree twice: addTo and addToGrid place the widgets,
 * then widgets() lists them in layout order. Stretch factors travel down as arguments, and a Grow
 * node puts its own factor in place of the one it is given. The tab order comes last, since it
 * needs the widgets already inside the host.
 */
#include "platform/forms/layout.h"

#include "platform/forms/control.h"

#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

namespace karvo::layout {
namespace {

constexpr int kMargem = 6;
constexpr int kEspaco = 6;

// TabFocus is one bit of the policy, so StrongFocus and WheelFocus pass this test while ClickFocus
// and NoFocus fail it.
bool focavel(QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// A control that takes the focus as a whole (its inner widgets are its own business).
bool folha(QWidget* w)
{
    // A tab widget is left out so that the controls on its pages are still visited one by one.
    return AsControl(w) && w->focusPolicy() != Qt::NoFocus && !qobject_cast<QTabWidget*>(w);
}

class WidgetNode : public Node {
public:
    explicit WidgetNode(QWidget* w)
        : w_(w)
    {
    }
    void addTo(QBoxLayout& box, int stretch) const override { box.addWidget(w_, stretch); }
    void addToGrid(QGridLayout& grid, int row, int column) const override { grid.addWidget(w_, row, column); }
    void widgets(std::vector<QWidget*>& out) const override { out.push_back(w_); }
    QWidget* firstFocusable() const override { return focavel(w_) ? w_ : nullptr; }

private:
    QWidget* w_;
};

class BoxNode : public Node {
public:
    BoxNode(std::vector<Item> items, QBoxLayout::Direction d)
        : items_(std::move(items))
        , direcao_(d)
    {
    }
    // Makes new Qt layouts on every call. The caller must add the result to a parent layout, which
    // then owns it.
    QBoxLayout* build() const
    {
        auto* box = new QBoxLayout(direcao_);
        box->setSpacing(kEspaco);
        box->setContentsMargins(0, 0, 0, 0);
        // Children get factor 0, so only Grow and Stretch claim a share: Row{a, Grow{b, 2},
        // Grow{c}} gives the factors 0, 2 and 1.
        for (const Item& i : items_)
            i.node().addTo(*box, 0);
        return box;
    }
    void addTo(QBoxLayout& box, int stretch) const override { box.addLayout(build(), stretch); }
    void addToGrid(QGridLayout& grid, int row, int column) const override { grid.addLayout(build(), row, column); }
    void widgets(std::vector<QWidget*>& out) const override
    {
        for (const Item& i : items_)
            i.node().widgets(out);
    }
    QWidget* firstFocusable() const override
    {
        for (const Item& i : items_) {
            if (QWidget* w = i.node().firstFocusable())
                return w;
        }
        return nullptr;
    }

private:
    std::vector<Item> items_;
    QBoxLayout::Direction direcao_;
};

// Returns the caller's own label untouched, or makes a new QLabel on every call. Only the new one
// gets a buddy here, the first widget of the item that Tab can reach; without a buddy the
// underlined letter would focus nothing.
QWidget* rotulo(const Labelled& l)
{
    if (l.label)
        return l.label;
    auto* r = new QLabel(l.caption);
    if (QWidget* buddy = l.item.node().firstFocusable())
        r->setBuddy(buddy);
    return r;
}

class LabelledNode : public Node {
public:
    explicit LabelledNode(Labelled l)
        : l_(std::move(l))
    {
    }
    void addTo(QBoxLayout& box, int stretch) const override
    {
        auto* linha = new QHBoxLayout;
        linha->setSpacing(kEspaco);
        linha->addWidget(rotulo(l_));
        // The item takes the room the caption leaves, unless it is a Grow, which uses its own
        // factor.
        l_.item.node().addTo(*linha, 1);
        box.addLayout(linha, stretch);
    }
    // The caption is not listed, so a label passed in by the caller stays out of the tab order
    // built from this list.
    void widgets(std::vector<QWidget*>& out) const override { l_.item.node().widgets(out); }
    QWidget* firstFocusable() const override { return l_.item.node().firstFocusable(); }

private:
    Labelled l_;
};

// A caption stands level with a one-line control, and at the top of a memo or a list: centred beside a
// tall control it would float away from the line it names.
Qt::Alignment alinhamentoDoRotulo(const Item& item)
{
    std::vector<QWidget*> ws;
    item.node().widgets(ws);
    // Tall means exactly one widget, and that a scroll area such as a memo or list. A Grow around
    // a memo still counts, because it passes its widgets through; a row of two widgets is centred.
    const bool alto = ws.size() == 1 && qobject_cast<QAbstractScrollArea*>(ws.front());
    return alto ? Qt::AlignTop : Qt::AlignVCenter;
}

class FieldsNode : public Node {
public:
    explicit FieldsNode(std::vector<Labelled> rows)
        : rows_(std::move(rows))
    {
    }
    QGridLayout* build() const
    {
        auto* grade = new QGridLayout;
        grade->setHorizontalSpacing(kEspaco);
        grade->setVerticalSpacing(4);
        grade->setContentsMargins(0, 0, 0, 0);
        int r = 0;
        for (const Labelled& l : rows_) {
            grade->addWidget(rotulo(l), r, 0, Qt::AlignLeft | alinhamentoDoRotulo(l.item));
            // Goes through addToGrid so that a nested Row lands in the cell as a layout, while a
            // single widget is added directly.
            l.item.node().addToGrid(*grade, r, 1);
            ++r;
        }
        // The control column takes the spare width, which keeps the captions at their natural
        // width.
        grade->setColumnStretch(1, 1);
        return grade;
    }
    void addTo(QBoxLayout& box, int stretch) const override { box.addLayout(build(), stretch); }
    void addToGrid(QGridLayout& grid, int row, int column) const override { grid.addLayout(build(), row, column); }
    void widgets(std::vector<QWidget*>& out) const override
    {
        for (const Labelled& l : rows_)
            l.item.node().widgets(out);
    }
    QWidget* firstFocusable() const override
    {
        for (const Labelled& l : rows_) {
            if (QWidget* w = l.item.node().firstFocusable())
                return w;
        }
        return nullptr;
    }

private:
    std::vector<Labelled> rows_;
};

class StretchNode : public Node {
public:
    explicit StretchNode(int f)
        : f_(f)
    {
    }
    // The incoming factor is ignored, because the enclosing box passes 0 and the gap would then
    // not claim a share.
    void addTo(QBoxLayout& box, int) const override { box.addStretch(f_); }
    void widgets(std::vector<QWidget*>&) const override { }

private:
    int f_;
};

class SpacingNode : public Node {
public:
    explicit SpacingNode(int p)
        : p_(p)
    {
    }
    void addTo(QBoxLayout& box, int) const override { box.addSpacing(p_); }
    void widgets(std::vector<QWidget*>&) const override { }

private:
    int p_;
};

class GrowNode : public Node {
public:
    GrowNode(Item item, int f)
        : item_(std::move(item))
        , f_(f)
    {
    }
    void addTo(QBoxLayout& box, int) const override { item_.node().addTo(box, f_); }
    // A grid cell has no factor of its own, so f_ plays no part here.
    void addToGrid(QGridLayout& grid, int row, int column) const override { item_.node().addToGrid(grid, row, column); }
    void widgets(std::vector<QWidget*>& out) const override { item_.node().widgets(out); }
    QWidget* firstFocusable() const override { return item_.node().firstFocusable(); }

private:
    Item item_;
    int f_;
};

// The focusable widgets of a laid-out widget: itself, or its inner controls in their current order.
void focaveisDe(QWidget* w, std::vector<QWidget*>& out)
{
    // A control that takes focus as a whole ends the search, even when Tab cannot reach it; in
    // that case nothing is added.
    if (folha(w)) {
        if (focavel(w))
            out.push_back(w);
        return;
    }
    std::vector<QWidget*> internos;
    // The focus chain is a ring through the whole window, so the walk stops on coming back to w or
    // on meeting the first widget outside it.
    for (QWidget* p = w->nextInFocusChain(); p && p != w && w->isAncestorOf(p); p = p->nextInFocusChain()) {
        if (!focavel(p))
            continue;
        bool dentroDeFolha = false;
        // Starts at the parent, so a control inside a group box is kept while the line edit inside
        // that control is skipped.
        for (QWidget* a = p->parentWidget(); a && a != w; a = a->parentWidget()) {
            if (folha(a)) {
                dentroDeFolha = true;
                break;
            }
        }
        if (!dentroDeFolha)
            internos.push_back(p);
    }
    out.insert(out.end(), internos.begin(), internos.end());
}

} // namespace

// The fallback for nodes that can only add themselves to a box, such as a Labelled used as a row's
// item: a margin-free horizontal box fills the cell and the node goes into it.
void Node::addToGrid(QGridLayout& grid, int row, int column) const
{
    auto* caixa = new QHBoxLayout;
    caixa->setContentsMargins(0, 0, 0, 0);
    addTo(*caixa, 1);
    grid.addLayout(caixa, row, column);
}

QWidget* Node::firstFocusable() const
{
    return nullptr;
}

// The unused int keeps this constructor apart from the public template, which delegates to it.
Item::Item(QWidget* widget, int)
    : node_(std::make_shared<WidgetNode>(widget))
{
}
// Copying the items copies only their shared pointers, so the Row may be a temporary.
Item::Item(const Row& row)
    : node_(std::make_shared<BoxNode>(row.items, QBoxLayout::LeftToRight))
{
}
Item::Item(const Column& column)
    : node_(std::make_shared<BoxNode>(column.items, QBoxLayout::TopToBottom))
{
}
Item::Item(const Labelled& labelled)
    : node_(std::make_shared<LabelledNode>(labelled))
{
}
Item::Item(const Fields& fields)
    : node_(std::make_shared<FieldsNode>(fields.rows))
{
}
Item::Item(const Stretch& stretch)
    : node_(std::make_shared<StretchNode>(stretch.factor))
{
}
Item::Item(const Spacing& spacing)
    : node_(std::make_shared<SpacingNode>(spacing.pixels))
{
}
Item::Item(const Grow& grow)
    : node_(std::make_shared<GrowNode>(grow.item, grow.factor))
{
}

void SetContent(QWidget* host, const Item& content)
{
    // Must come first, because QWidget refuses a new layout while it still has one. Deleting a
    // null layout does nothing.
    delete host->layout();
    auto* raiz = new QVBoxLayout;
    raiz->setSpacing(kEspaco);
    const bool janela = host->isWindow();
    raiz->setContentsMargins(janela ? 0 : kMargem, janela ? 0 : kMargem, janela ? 0 : kMargem, janela ? 0 : kMargem);
    content.node().addTo(*raiz, 1);
    host->setLayout(raiz);

    std::vector<QWidget*> ordem;
    content.node().widgets(ordem);
    // Everything is gathered before the first setTabOrder call, because focaveisDe reads the very
    // chain that those calls rearrange.
    std::vector<QWidget*> foco;
    for (QWidget* w : ordem)
        focaveisDe(w, foco);
    // Links neighbours, so a, b, c gives the pairs (a, b) and (b, c); with fewer than two widgets
    // nothing happens. setTabOrder needs both widgets in one window, hence after setLayout.
    for (size_t i = 1; i < foco.size(); ++i)
        QWidget::setTabOrder(foco[i - 1], foco[i]);
}

} // namespace karvo::layout
