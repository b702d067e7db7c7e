#include "calls/ScpFile.h"

#include "calls/TextLines.h"
#include "log/QsoColumns.h"

#include <algorithm>

namespace zorv {

namespace {

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The call a line holds, upper case, or an empty text when it holds none.
QString callOf(QByteArrayView line)
{
    const QByteArrayView text = line.trimmed();
    if (text.isEmpty() || text.size() > qso::Call1.width())
        return {};
    bool letter = false;
    bool digit = false;
    char before = '/';
    QString call(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = upper(text[i]);
        if (c >= 'A' && c <= 'Z')
            letter = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '/' || before == '/')
            return {}; // no call character, or a slash at the start or after another
        call[i] = QLatin1Char(c);
        before = c;
    }
    if (!letter || !digit || before == '/')
        return {};
    return call;
}

// A byte an ASCII text line may hold.
bool isTextByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return c == '\t' || (u >= 0x20 && u < 0x7f);
}

bool isText(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), isTextByte);
}

} // namespace

ScpContents readScp(QByteArrayView bytes)
{
    ScpContents contents;
    // Calls of six characters or so: room for them all at once.
    contents.calls.reserve(bytes.size() / 7);
    TextLines lines(bytes);
    QByteArrayView line;
    while (lines.next(line)) {
        if (line.startsWith('#') || line.trimmed().isEmpty())
            continue;
        QString call = callOf(line);
        if (call.isEmpty()) {
            ++contents.linesSkipped;
            if (contents.firstSkippedLine == 0)
                contents.firstSkippedLine = lines.lineNumber();
            if (contents.firstDamagedLine == 0 && !isText(line))
                contents.firstDamagedLine = lines.lineNumber();
            continue;
        }
        contents.calls.append(std::move(call));
    }
    return contents;
}

ScpContents readScp(QIODevice &device)
{
    const BoundedBytes read = readBounded(device, MaximumDataFileSize);
    ScpContents contents = readScp(read.bytes);
    contents.endedEarly = read.cut;
    return contents;
}

} // namespace zorv
