/*
 * Builds screen-reader names from label texts. nameAfterLabels applies nameFromLabel to each
 * control and label pair as the label reads now, so it must run after the captions are set.
 */
#include "ui/AccessibleNames.h"

#include <QLabel>

namespace zorv {

QString nameFromLabel(const QString &labelText)
{
    QString name;
    name.reserve(labelText.size());
    for (qsizetype at = 0; at < labelText.size(); ++at) {
        if (labelText.at(at) == QLatin1Char('&')) {
            // Skip the "&" and keep the character after it, so "&&" leaves one "&" and a lone "&"
            // at the end is dropped.
            ++at;
            if (at == labelText.size())
                break;
        }
        name.append(labelText.at(at));
    }
    name = name.trimmed();
    // "Name : :" gives "Name".
    while (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    return name;
}

void nameAfterLabels(std::initializer_list<std::pair<QWidget *, const QLabel *>> controls)
{
    for (const auto &[control, label] : controls)
        control->setAccessibleName(nameFromLabel(label->text()));
}

} // namespace zorv
