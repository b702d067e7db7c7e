#pragma once

#include <QStringView>

// Whether a text can be a call at all: the letters A-Z, the digits and "/" only, with at least
// one letter and one digit. Lower case, Polish letters, blanks and "-" (a listener's own
// number, say) cannot stand in a call a contest robot accepts.
namespace zorv {

bool isCallForm(QStringView call);

} // namespace zorv
