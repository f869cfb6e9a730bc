#pragma once
// Declarative layout: a form's code has the form's shape.
//
//     SetContent(Column{
//         Row{Labelled{"Emp&resa", ComboEmpresa}, ComboPeriodo, Stretch{}},
//         Grow{grd_Pedido},
//         Row{b_SelecionarTodos, Stretch{}, btnExportaExcel},
//     });
//
// Qt's layout managers place everything, so nothing is clipped at any font size; the tab order follows
// the layout (rows left to right, columns top to bottom).

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QBoxLayout;
class QGridLayout;
class QLayout;

namespace karvo::layout {

struct Row;
struct Column;
struct Labelled;
struct Fields;
struct Stretch;
struct Spacing;
struct Grow;

class Node;

class Item {
public:
    template <class W>
    requires std::is_base_of_v<QWidget, W> Item(W* widget)
        : Item(static_cast<QWidget*>(widget), 0)
    {
    }
    Item(const Row& row);
    Item(const Column& column);
    Item(const Labelled& labelled);
    Item(const Fields& fields);
    Item(const Stretch& stretch);
    Item(const Spacing& spacing);
    Item(const Grow& grow);

    const Node& node() const { return *node_; }

private:
    Item(QWidget* widget, int);
    std::shared_ptr<const Node> node_;
};

struct Row {
    Row(std::initializer_list<Item> items)
        : items(items)
    {
    }
    std::vector<Item> items;
};

struct Column {
    Column(std::initializer_list<Item> items)
        : items(items)
    {
    }
    std::vector<Item> items;
};

// A caption beside its control; Alt and the underlined letter focus the control.
struct Labelled {
    Labelled(const QString& caption, Item item)
        : caption(caption)
        , item(std::move(item))
    {
    }
    Labelled(const char* caption, Item item)
        : caption(QString::fromUtf8(caption))
        , item(std::move(item))
    {
    }
    Labelled(QWidget* label, Item item)
        : label(label)
        , item(std::move(item))
    {
    }
    QString caption;
    QWidget* label = nullptr;
    Item item;
};

// Captions in one column, their controls in the next, aligned.
struct Fields {
    Fields(std::initializer_list<Labelled> rows)
        : rows(rows)
    {
    }
    std::vector<Labelled> rows;
};

struct Stretch {
    int factor = 1;
};

struct Spacing {
    int pixels = 8;
};

// An item that takes the spare room of its row or column.
struct Grow {
    Grow(Item item, int factor = 1)
        : item(std::move(item))
        , factor(factor)
    {
    }
    Item item;
    int factor;
};

class Node {
public:
    virtual ~Node() = default;
    virtual void addTo(QBoxLayout& box, int stretch) const = 0;
    virtual void addToGrid(QGridLayout& grid, int row, int column) const;
    // The widgets in layout order, for the tab order.
    virtual void widgets(std::vector<QWidget*>& out) const = 0;
    // The first widget that takes the focus (a caption's buddy).
    virtual QWidget* firstFocusable() const;
};

// Replaces the host's layout by the content.
void SetContent(QWidget* host, const Item& content);

} // namespace karvo::layout

namespace karvo {
using layout::Column;
using layout::Fields;
using layout::Grow;
using layout::Labelled;
using layout::Row;
using layout::Spacing;
using layout::Stretch;
} // namespace karvo
