#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace zorv {

// The lines of a word-wrapped memo as it shows them: each displayed line is one line, an empty
// line between others is an empty line, a line break at the very end adds no line, and an
// empty memo has none.
QStringList displayedLines(const QPlainTextEdit *memo);

} // namespace zorv
