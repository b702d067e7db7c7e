#pragma once

#include "ui/AccessibleRows.h"

#include <QAbstractItemView>

// The list box of the log: one row per line, all rows of one height and as wide as the box,
// scrolled a row at a time. With one row height every place in it is arithmetic, so adding a
// line, selecting it and scrolling to it cost the same at 100,000 lines as at 10. (QListView
// lays out every row again at each inserted row, which makes an Add grow with the log.)
//
// A screen reader reads it as a list of its lines (LogViewAccessible); the view tells it where
// the cursor and the selection go, and keeps the lines' accessible items as its rows change.
namespace zorv {

class LogView : public QAbstractItemView {
    Q_OBJECT

public:
    explicit LogView(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;

    // The height of every row, in pixels: as set, or measured from the font while none is set.
    int rowHeight() const;
    void setRowHeight(int pixels);

    // The accessible item of a line, made the first time a screen reader asks for it; nullptr
    // for a row that is not in the list.
    QAccessibleInterface *accessibleLine(int row);

    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int rowCount() const;
    QModelIndex indexOfRow(int row) const;
    // The first row at or below a viewport y, which may be past the last row.
    int rowAt(int y) const;
    int rowsInView() const;
    // Tells a screen reader that the current line has the focus, while the list has it.
    void tellReaderCurrentLine();

    mutable int rowHeight_ = 0; // 0 until measured for the current font and style
    int fixedRowHeight_ = 0;    // 0: measured
    // The top row to show once rows above it are gone, so that the lines in view stay; -1 when
    // none are going.
    int topAfterRemoval_ = -1;
    AccessibleRows accessibleLines_; // only the lines a screen reader has asked for
};

} // namespace zorv
