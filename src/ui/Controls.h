#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The one way the three windows make their controls: each gets its designed name (which tests
// and tools find it by) and its designed place.
namespace zorv {

class EntryEdit;

// Gives widget its designed name and returns it, for the controls that need more than a place.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A label whose size follows its text (the language routines set it).
QLabel *makeLabel(QWidget *parent, const char *name, int left, int top);

// An edit field of the designed height.
EntryEdit *makeEdit(QWidget *parent, const char *name, int left, int top, int width);

// A button that Enter in another control never presses: the designed windows have no default
// button.
QPushButton *makeButton(QWidget *parent, const char *name, int left, int top, int width,
                        int height);

} // namespace zorv
