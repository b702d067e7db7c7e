#pragma once

#include <QAccessibleWidget>

// What a screen reader reads of a band or mode box: its name is the label beside it (the
// accessible name the window gives it) and its value the band or mode it holds. Qt's own
// interface for a combo box names it by its text on Linux and leaves the label to a relation
// that only a label among its siblings can give; the boxes' labels say more than the value
// alone. Its children are Qt's: the drop-down list, then the text field.
namespace zorv {

class EntryComboBox;

class EntryComboBoxAccessible : public QAccessibleWidget {
public:
    explicit EntryComboBoxAccessible(EntryComboBox *box);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;

    // Dropping the list down, as Alt+Down does.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    EntryComboBox *box() const;
};

// The factory that gives every EntryComboBox the interface above; installed by the first box.
QAccessibleInterface *entryComboBoxAccessibleFactory(const QString &className, QObject *object);

} // namespace zorv
