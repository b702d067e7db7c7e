#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class QLabel;
class QWidget;

// What a screen reader calls a control: the words a sighted user reads beside it. A window gives
// its fields their names wherever it sets its texts, so that the names follow the language.
namespace zorv {

// A label's text as a name: without its "&" mnemonics ("&&" is a plain "&") and without the
// colon that ends it.
QString nameFromLabel(const QString &labelText);

// Each control named after the label beside it, as that label reads now.
void nameAfterLabels(std::initializer_list<std::pair<QWidget *, const QLabel *>> controls);

} // namespace zorv
