/*
 * Proposes a file name from a call and reads the call back from a loaded file's name, using plain
 * character tests rather than locale-aware case changes.
 */
#include "cabrillo/FileNames.h"

namespace zorv {

namespace {
void replaceFirst(QString &text, QChar from, QChar to)
{
    const qsizetype at = text.indexOf(from);
    if (at >= 0)
        text[at] = to;
}
} // namespace

QString proposedFileName(const QString &call, const QString &extension)
{
    // Only the ASCII capitals: QString::toLower would also change Polish letters.
    QString name;
    name.reserve(call.size() + extension.size());
    for (const QChar c : call) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            name += QChar(c.unicode() - 'A' + 'a');
        else
            name += c;
    }
    name += extension;
    replaceFirst(name, QLatin1Char('/'), QLatin1Char('_'));
    replaceFirst(name, QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

QString callFromFileName(const QString &fullFileName)
{
    // Only "/" counts as a separator. With none, lastIndexOf gives -1 and mid(0) keeps the whole
    // text. For example, "/logs/sp9abc.cbr" gives "sp9abc".
    const QString baseName = fullFileName.mid(fullFileName.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype end = baseName.indexOf(QLatin1String(".cbr"));
    return end < 0 ? QString() : baseName.left(end);
}

} // namespace zorv
