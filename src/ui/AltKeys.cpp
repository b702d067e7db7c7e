/*
 * Decides when a key pressed with Alt would type printable text, and AltTypesNothing's filter
 * consumes such presses before the filtered widget sees them.
 */
#include "ui/AltKeys.h"

#include <QKeyEvent>

namespace zorv {

bool typesWithAlt(const QKeyEvent &event)
{
    if (!(event.modifiers() & Qt::AltModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool AltTypesNothing::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the press; every other event goes on unchanged.
    if (event->type() == QEvent::KeyPress && typesWithAlt(*static_cast<QKeyEvent *>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace zorv
