#include "ui/EntryComboBox.h"

#include "ui/AltKeys.h"
#include "ui/EntryComboBoxAccessible.h"

#include <QAccessible>
#include <QLineEdit>

namespace zorv {

EntryComboBox::EntryComboBox(QWidget *parent) : QComboBox(parent)
{
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(&entryComboBoxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // A key reaches the text either through its line edit or, when the box has the focus, by
    // the box handing it to the line edit directly, past the line edit's filters: both ways are
    // filtered.
    auto *altFilter = new AltTypesNothing(this);
    installEventFilter(altFilter);
    lineEdit()->installEventFilter(altFilter);
    connect(this, &QComboBox::activated, this, [this] {
        typed_ = false;
        Q_EMIT userChanged();
        Q_EMIT valueChanged();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        typed_ = true;
        Q_EMIT userChanged();
        Q_EMIT valueChanged();
    });
}

void EntryComboBox::setItemIndex(int index)
{
    typed_ = false;
    setCurrentIndex(index);
    if (index < 0)
        lineEdit()->clear();
    Q_EMIT valueChanged();
}

} // namespace zorv
