/*
 * Tests a text's characters alone, without any call data.
 */
#include "logcheck/CallForm.h"

namespace zorv {

bool isCallForm(QStringView call)
{
    bool letter = false;
    bool digit = false;
    for (const QChar c : call) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            letter = true;
        else if (u >= u'0' && u <= u'9')
            digit = true;
        else if (u != u'/')
            return false;
    }
    // An empty text, or one of slashes only, has neither and fails.
    return letter && digit;
}

} // namespace zorv
