#pragma once

#include <QString>
#include <QStringView>

namespace zorv {

// A character of a call the way the call data holds it: upper case, and 0 for white space,
// which a call never holds. Cheap for ASCII, as it runs for every character of a loaded log.
inline char16_t callCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128) {
        if (u == ' ' || (u >= '\t' && u <= '\r'))
            return 0;
        return u >= 'a' && u <= 'z' ? static_cast<char16_t>(u - 'a' + 'A') : u;
    }
    return c.isSpace() ? 0 : c.toUpper().unicode();
}

// A call as typed, the way the call data holds calls: upper case, with no blanks or other
// white space anywhere in it.
QString normalizedCall(QStringView typed);

} // namespace zorv
