#include "log/LineCodec.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace zorv {

namespace {
const char *const CodePage = "windows-1250";

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}
} // namespace

EncodeResult encodeLines(const QStringList &lines)
{
    EncodeResult result;
    QStringEncoder encoder(CodePage);
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    result.bytes.reserve(size);
    for (int i = 0; i < lines.size(); ++i) {
        result.bytes += encoder.encode(lines.at(i));
        if (encoder.hasError()) {
            result.unencodableLine = i;
            result.bytes.clear();
            return result;
        }
        result.bytes += "\r\n";
    }
    return result;
}

QStringList decodeLines(const QByteArray &bytes)
{
    QString text;
    if (isValidUtf8(bytes)) {
        text = QString::fromUtf8(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
    } else {
        QStringDecoder decoder(CodePage);
        text = decoder.decode(bytes);
    }

    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size || lines.isEmpty())
        lines << text.mid(start);
    return lines;
}

WriteResult writeFileAtomically(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    // commit() does not report a failure of its own last flush, and would put a short file
    // in place of the old one: flush first and give up while the old file is still there.
    if (!file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

ReadResult readWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, file.errorString()};
    ReadResult result{true, file.readAll(), {}};
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    return result;
}

} // namespace zorv
