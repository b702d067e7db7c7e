#include "ui/MemoLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace zorv {

QStringList displayedLines(const QPlainTextEdit *memo)
{
    QStringList lines;
    const QTextDocument *document = memo->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() <= 1) {
            lines << text;
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << text.mid(line.textStart(), line.textLength());
        }
    }
    // The document always holds a block after a final line break; the memo shows no line there.
    if (!lines.isEmpty() && lines.constLast().isEmpty() && document->lastBlock().text().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace zorv
