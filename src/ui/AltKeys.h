#pragma once

#include <QObject>

class QKeyEvent;

// On the desktop the windows were designed for, a letter pressed with Alt held types nothing
// into a field (Alt reaches for a shortcut); Qt would type the letter. AltGr, which types the
// Polish letters on the Polish keyboard, is no Alt to Qt on X11 and Wayland (it shifts the key
// to its third level instead), so AltGr+L still gives "ł".
namespace zorv {

// Whether the key would type text while Alt is held.
bool typesWithAlt(const QKeyEvent &event);

// Swallows such keys in the widget it filters (a memo, the text of a drop-down box); the edit
// fields apply the same rule themselves.
class AltTypesNothing : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zorv
