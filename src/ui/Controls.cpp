/*
 * Creates labels, edit fields and buttons at their designed places, each named through named().
 * Every edit field gets the same designed height.
 */
#include "ui/Controls.h"

#include "ui/EntryEdit.h"

#include <QLabel>
#include <QPushButton>

namespace zorv {

namespace {
constexpr int EditHeight = 21;
}

QLabel *makeLabel(QWidget *parent, const char *name, int left, int top)
{
    auto *label = named(new QLabel(parent), name);
    label->move(left, top);
    return label;
}

EntryEdit *makeEdit(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *edit = named(new EntryEdit(parent), name);
    edit->setGeometry(left, top, width, EditHeight);
    return edit;
}

QPushButton *makeButton(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *button = named(new QPushButton(parent), name);
    button->setGeometry(left, top, width, height);
    // Without this, a button inside a dialog could become the default while it has the focus, and
    // Enter would press it.
    button->setAutoDefault(false);
    return button;
}

} // namespace zorv
