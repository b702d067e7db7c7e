/*
 * Gives each EntryComboBox an accessible interface as a combo box. Its name is the box's
 * accessible name and its value the current text. The children are numbered the same way in child,
 * indexOfChild and childCount: 0 is the drop-down view and 1 the line edit, when one exists. Both
 * offered actions toggle the drop-down list, and only the show-menu action reports Alt+Down as its
 * key.
 */
#include "ui/EntryComboBoxAccessible.h"

#include "ui/EntryComboBox.h"

#include <QAbstractItemView>
#include <QKeySequence>
#include <QLineEdit>

namespace zorv {

QAccessibleInterface *entryComboBoxAccessibleFactory(const QString &className, QObject *object)
{
    auto *box = qobject_cast<EntryComboBox *>(object);
    // The class name must be EntryComboBox's own. For anything else the factory returns nullptr
    // and leaves the object to other factories.
    if (box && className == QLatin1String(EntryComboBox::staticMetaObject.className()))
        return new EntryComboBoxAccessible(box);
    return nullptr;
}

EntryComboBoxAccessible::EntryComboBoxAccessible(EntryComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

EntryComboBox *EntryComboBoxAccessible::box() const
{
    return static_cast<EntryComboBox *>(widget());
}

int EntryComboBoxAccessible::childCount() const
{
    // The constructor makes the box editable, so it normally has a line edit and two children.
    // Without one, only the view counts.
    return box()->lineEdit() ? 2 : 1;
}

QAccessibleInterface *EntryComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->lineEdit())
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
}

int EntryComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == box()->view())
        return 0;
    if (box()->lineEdit() && child->object() == box()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface *EntryComboBoxAccessible::childAt(int x, int y) const
{
    // The list lies outside the box while it is dropped down; inside is only the text field.
    QLineEdit *text = box()->lineEdit();
    // x and y are screen coordinates, so the line edit's rectangle is mapped to global coordinates
    // before the test.
    if (text && text->isVisible() &&
        QRect(text->mapToGlobal(QPoint()), text->size()).contains(x, y))
        return child(1);
    return nullptr;
}

QString EntryComboBoxAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return box()->accessibleName();
    case QAccessible::Value:
        return box()->currentText();
    case QAccessible::Accelerator:
        // The key is given in the platform's native text, for example "Alt+Down" on Linux.
        return QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(type);
    }
}

QStringList EntryComboBoxAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void EntryComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    // Either action closes an open list and opens a closed one.
    if (box()->view()->isVisible())
        box()->hidePopup();
    else
        box()->showPopup();
}

QStringList EntryComboBoxAccessible::keyBindingsForAction(const QString &actionName) const
{
    // The press action has no key of its own, so its list stays empty.
    if (actionName == showMenuAction())
        return {text(QAccessible::Accelerator)};
    return {};
}

} // namespace zorv
