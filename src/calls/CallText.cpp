/*
 * Drops each character that callCharacter maps to 0 and keeps the upper-cased rest in order.
 */
#include "calls/CallText.h"

namespace zorv {

QString normalizedCall(QStringView typed)
{
    QString call;
    call.reserve(typed.size());
    for (const QChar c : typed) {
        if (const char16_t u = callCharacter(c))
            call += QChar(u);
    }
    return call;
}

} // namespace zorv
