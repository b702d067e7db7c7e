#pragma once

#include <QAccessibleWidget>
#include <QPersistentModelIndex>
#include <QPointer>

// What a screen reader reads of the log list: a list whose items are its lines, each named by
// its text, the current line selected and, while the list has the focus, focused. The list
// answers as a one-column table too, as Qt's own list view does: on the accessibility bus that
// tells readers to ask for the lines they need rather than copy all of them. The items
// themselves are made on demand and kept by the view (LogView::accessibleLine).
namespace zorv {

class LogView;

class LogViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit LogViewAccessible(LogView *view);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface: one column, a row per line.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override { return 1; }
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    // Makes row the current line, as the arrow keys would.
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    // The list always keeps one line selected, as it does for the keys.
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The view moves and drops its items as its rows change, whether or not Qt's accessibility
    // is active at the time; nothing is left to do here.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    LogView *view() const;
};

// One line of the log list.
class LogLineAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    LogLineAccessible(LogView *view, const QModelIndex &index);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<LogView> view_;
    QPersistentModelIndex index_; // follows the line as rows above it come and go
};

// The factory that gives every LogView the interface above; installed once, by the first view.
QAccessibleInterface *logViewAccessibleFactory(const QString &className, QObject *object);

} // namespace zorv
