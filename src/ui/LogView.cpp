#include "ui/LogView.h"

#include "ui/LogViewAccessible.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace zorv {

LogView::LogView(QWidget *parent) : QAbstractItemView(parent)
{
    setSelectionMode(SingleSelection);
    setVerticalScrollMode(ScrollPerItem);
    // A row is as wide as the box; a longer line is cut at its edge, as in a list box, with no
    // ellipsis that would hide the last columns' characters.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(&logViewAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
}

int LogView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex LogView::indexOfRow(int row) const
{
    return model() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

void LogView::setRowHeight(int pixels)
{
    fixedRowHeight_ = std::max(0, pixels);
    rowHeight_ = fixedRowHeight_;
    updateGeometries();
    viewport()->update();
}

int LogView::rowHeight() const
{
    if (rowHeight_ > 0)
        return rowHeight_;
    // Measured as the delegate measures a row of text, on any text: every row has the same font.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("QSO:");
    const QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    rowHeight_ = std::max(1, size.height());
    return rowHeight_;
}

int LogView::rowAt(int y) const
{
    return (y + verticalOffset()) / rowHeight();
}

int LogView::rowsInView() const
{
    return std::max(1, viewport()->height() / rowHeight());
}

QRect LogView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0)
        return {};
    return {0, index.row() * rowHeight() - verticalOffset(), viewport()->width(), rowHeight()};
}

void LogView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.parent() != rootIndex())
        return;
    // A reset of the model lays the list out later; the range must be right before it is used.
    executeDelayedItemsLayout();
    const int row = index.row();
    const int shown = rowsInView();
    const int top = verticalScrollBar()->value();
    int first = top;
    switch (hint) {
    case EnsureVisible:
        if (row < top)
            first = row;
        else if (row >= top + shown)
            first = row - shown + 1;
        break;
    case PositionAtTop:
        first = row;
        break;
    case PositionAtBottom:
        first = row - shown + 1;
        break;
    case PositionAtCenter:
        first = row - shown / 2;
        break;
    }
    verticalScrollBar()->setValue(first);
}

QModelIndex LogView::indexAt(const QPoint &point) const
{
    if (point.y() < 0)
        return {};
    const int row = rowAt(point.y());
    if (row >= rowCount() || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    return indexOfRow(row);
}

QModelIndex LogView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers);
    const int rows = rowCount();
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return indexOfRow(0);
    int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= std::max(1, rowsInView() - 1);
        break;
    case MovePageDown:
        row += std::max(1, rowsInView() - 1);
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return indexOfRow(std::clamp(row, 0, rows - 1));
}

int LogView::horizontalOffset() const
{
    return 0;
}

int LogView::verticalOffset() const
{
    return verticalScrollBar()->value() * rowHeight();
}

bool LogView::isIndexHidden(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return false;
}

void LogView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    const QRect area = rect.normalized();
    const int first = std::max(0, rowAt(std::max(0, area.top())));
    const int last = std::min(rowCount() - 1, rowAt(std::max(0, area.bottom())));
    QItemSelection selection;
    if (first <= last)
        selection.select(indexOfRow(first), indexOfRow(last));
    selectionModel()->select(selection, command);
}

QRegion LogView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (range.parent() != rootIndex() || range.left() > 0)
            continue;
        const QRect top = visualRect(indexOfRow(range.top()));
        const QRect bottom = visualRect(indexOfRow(range.bottom()));
        region += QRect(top.topLeft(), bottom.bottomRight()).intersected(viewport()->rect());
    }
    return region;
}

void LogView::updateGeometries()
{
    const int shown = rowsInView();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(shown);
    verticalScrollBar()->setRange(0, std::max(0, rowCount() - shown));
    if (topAfterRemoval_ >= 0) {
        verticalScrollBar()->setValue(topAfterRemoval_);
        topAfterRemoval_ = -1;
    }
    QAbstractItemView::updateGeometries();
}

void LogView::scrollContentsBy(int dx, int dy)
{
    // The vertical bar counts rows. Moving what is painted (rather than painting it all again,
    // as the scroll area would) leaves only the rows that come into view to paint.
    viewport()->scroll(dx, dy * rowHeight());
}

void LogView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent != rootIndex())
        return;
    accessibleLines_.inserted(start, end);
    updateGeometries();
    // Only the rows from the first new one down change; an Add at the end repaints one row.
    const int top = start * rowHeight() - verticalOffset();
    if (top < viewport()->height())
        viewport()->update(0, std::max(0, top), viewport()->width(), viewport()->height());
}

// The scroll range is set again once the rows are gone. Rows taken out above the view move the
// view up with them, so the lines the user sees do not jump.
void LogView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    if (parent == rootIndex())
        accessibleLines_.removed(start, end);
    const int top = topAfterRemoval_ >= 0 ? topAfterRemoval_ : verticalScrollBar()->value();
    if (parent == rootIndex() && start < top)
        topAfterRemoval_ = top - (std::min(end, top - 1) - start + 1);
    scheduleDelayedItemsLayout();
}

void LogView::reset()
{
    accessibleLines_.clear();
    QAbstractItemView::reset();
}

QAccessibleInterface *LogView::accessibleLine(int row)
{
    const QModelIndex index = indexOfRow(row);
    if (!index.isValid())
        return nullptr;
    return accessibleLines_.at(row, [&] { return new LogLineAccessible(this, index); });
}

// A line corrected in place is read with its new text by a reader that holds it.
void LogView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                          const QList<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    if (!QAccessible::isActive() || topLeft.parent() != rootIndex())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (QAccessibleInterface *line = accessibleLines_.find(row)) {
            QAccessibleEvent event(line, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

// The reader says the line that the cursor moves to, as in any list.
void LogView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    tellReaderCurrentLine();
}

void LogView::tellReaderCurrentLine()
{
    const QModelIndex current = currentIndex();
    if (!QAccessible::isActive() || !current.isValid() || !(hasFocus() || viewport()->hasFocus()))
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
}

void LogView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive())
        return;
    // One event a range: a single-selection list changes one line at a time.
    const auto tell = [this](const QItemSelection &ranges, QAccessible::Event change) {
        for (const QItemSelectionRange &range : ranges) {
            if (range.parent() != rootIndex() || !range.isValid())
                continue;
            QAccessibleEvent event(this, change);
            event.setChild(range.top());
            QAccessible::updateAccessibility(&event);
        }
    };
    tell(deselected, QAccessible::SelectionRemove);
    tell(selected, QAccessible::SelectionAdd);
}

// A reader hears that a control took the focus once its focusInEvent has run, and would stop at
// the list itself. The current line follows as one more step, so that the line under the cursor
// is said whenever the list is reached: by Tab, by a click, or back from a question box.
void LogView::focusInEvent(QFocusEvent *event)
{
    QAbstractItemView::focusInEvent(event);
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(
            this, [this] { tellReaderCurrentLine(); }, Qt::QueuedConnection);
}

void LogView::paintEvent(QPaintEvent *event)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();

    QPainter painter(viewport());
    const QRect area = event->rect();
    const int first = std::max(0, rowAt(area.top()));
    const int last = std::min(rows - 1, rowAt(area.bottom()));
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = indexOfRow(row);
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void LogView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        rowHeight_ = fixedRowHeight_;
    QAbstractItemView::changeEvent(event);
}

} // namespace zorv
