/*
 * Answers a screen reader's questions about the log list. LogViewAccessible stands for the whole
 * view, as a list and as a one-column table. LogLineAccessible stands for one line and reads its
 * text, place and state from the view and its selection model through a persistent index. The
 * factory gives the list interface to a LogView. Line items are asked of the view, which makes and
 * keeps them, so the list holds none of its own. Every answer is worked out when it is asked, so
 * nothing here has to be updated as rows change.
 */
#include "ui/LogViewAccessible.h"

#include "ui/LogView.h"

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

namespace zorv {

namespace {
// Either the view or its viewport may hold the focus, and both count, for the list's focus child
// as for a line's focused state.
bool hasFocus(const LogView *view)
{
    return view->hasFocus() || view->viewport()->hasFocus();
}
} // namespace

QAccessibleInterface *logViewAccessibleFactory(const QString &className, QObject *object)
{
    // Asked once for each class of the object's hierarchy, most derived first.
    auto *view = qobject_cast<LogView *>(object);
    // The exact class name must match, so only LogView's own entry in the hierarchy answers. A
    // class derived from it gets nullptr under its own name and is answered when the factory is
    // asked with LogView's name. For any other object the cast fails and Qt's own interfaces are
    // used.
    if (view && className == QLatin1String(LogView::staticMetaObject.className()))
        return new LogViewAccessible(view);
    return nullptr;
}

// --- The list ------------------------------------------------------------------------------

LogViewAccessible::LogViewAccessible(LogView *view) : QAccessibleWidget(view, QAccessible::List) {}

LogView *LogViewAccessible::view() const
{
    // The widget is the LogView the constructor was given, so the static cast holds.
    return static_cast<LogView *>(widget());
}

int LogViewAccessible::rowCount() const
{
    const QAbstractItemModel *model = view()->model();
    // With no model set the list reads as empty.
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

int LogViewAccessible::childCount() const
{
    return rowCount();
}

QAccessibleInterface *LogViewAccessible::child(int index) const
{
    // The view makes a line's item the first time it is asked and keeps it; a row outside the list
    // gives nullptr.
    return view()->accessibleLine(index);
}

int LogViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *line = dynamic_cast<const LogLineAccessible *>(child);
    // Only a line of this very view answers with its row. Any other interface gives -1, as do a
    // line whose row was removed (its persistent index no longer valid) and a line of another
    // list. Comparing the parent pointers works because Qt keeps one interface per object.
    if (!line || !line->isValid() || line->parent() != this)
        return -1;
    return line->rowIndex();
}

QAccessibleInterface *LogViewAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates; mapped into the viewport, the view's row arithmetic finds
    // the line, and a point past the last row or outside the viewport gives nullptr.
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *LogViewAccessible::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    // While the list does not have the focus no line is focused, even though a current line
    // exists.
    if (!hasFocus(view()) || !current.isValid())
        return nullptr;
    return child(current.row());
}

void *LogViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The table interface is this same object, cast to that base; every other type goes to the
    // widget's defaults.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *LogViewAccessible::cellAt(int row, int column) const
{
    // Only column 0 exists: cellAt(3, 1) gives nullptr.
    return column == 0 ? child(row) : nullptr;
}

QList<int> LogViewAccessible::selectedRows() const
{
    QList<int> rows;
    if (const QItemSelectionModel *selection = view()->selectionModel()) {
        // selectedRows counts a row only when all its columns are selected; with one column each
        // selected line counts.
        for (const QModelIndex &index : selection->selectedRows())
            rows.append(index.row());
    }
    return rows;
}

int LogViewAccessible::selectedRowCount() const
{
    return static_cast<int>(selectedRows().size());
}

int LogViewAccessible::selectedCellCount() const
{
    // One column, so each selected row is one selected cell.
    return selectedRowCount();
}

QList<QAccessibleInterface *> LogViewAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    for (int row : selectedRows()) {
        // A row that child() gives no item for is skipped, so the list never holds a null.
        if (QAccessibleInterface *cell = child(row))
            cells.append(cell);
    }
    return cells;
}

bool LogViewAccessible::isRowSelected(int row) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    return selection && selection->isRowSelected(row, view()->rootIndex());
}

bool LogViewAccessible::selectRow(int row)
{
    QItemSelectionModel *selection = view()->selectionModel();
    const QModelIndex index =
        view()->model() ? view()->model()->index(row, 0, view()->rootIndex()) : QModelIndex();
    if (!selection || !index.isValid())
        return false;
    // ClearAndSelect with setCurrentIndex moves the cursor and leaves that one line selected; the
    // view's currentChanged then tells the reader.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    return true;
}

// --- One line ------------------------------------------------------------------------------

LogLineAccessible::LogLineAccessible(LogView *view, const QModelIndex &index)
    : view_(view), index_(index)
{
}

bool LogLineAccessible::isValid() const
{
    // A line turns invalid when its view is destroyed (the QPointer goes null) or when its row is
    // removed (the persistent index goes invalid).
    return view_ && index_.isValid();
}

QWindow *LogLineAccessible::window() const
{
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface *LogLineAccessible::parent() const
{
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString LogLineAccessible::text(QAccessible::Text type) const
{
    // Only the name is given, as the line's text shown by the model; every other text type is
    // empty.
    if (type != QAccessible::Name || !isValid())
        return {};
    return index_.data(Qt::DisplayRole).toString();
}

QRect LogLineAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect inView = view_->visualRect(index_);
    // visualRect is in viewport coordinates, and a reader wants screen ones. A row scrolled out of
    // view still gets a rectangle, above or below the viewport.
    return {view_->viewport()->mapToGlobal(inView.topLeft()), inView.size()};
}

QAccessible::State LogLineAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    state.focused = hasFocus(view_) && view_->currentIndex() == index_;
    // Uses the same arithmetic as the view: a row above the top row gets a negative y and misses
    // the viewport rectangle.
    state.offscreen = !view_->viewport()->rect().intersects(view_->visualRect(index_));
    return state;
}

void *LogLineAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    // A line offers the table cell interface and nothing else.
    return nullptr;
}

bool LogLineAccessible::isSelected() const
{
    // Asked of the selection model each time, so the answer follows the selection without any
    // event.
    return isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(index_);
}

} // namespace zorv
