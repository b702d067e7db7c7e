// Any bytes as the content of a loaded file: its lines, the entry values restored from its last
// line, and the file a save at once would write.
#include "FuzzCheck.h"
#include "SaveCheck.h"
#include "cabrillo/CabrilloFile.h"
#include "log/LineCodec.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace zorv;

namespace {
bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The save that follows a load, through the writer the program saves with: refused at the
// first line that truly cannot be written, leaving the old file, or a file that holds exactly
// the lines, never a substitute or a shortened line.
void checkRestore(const QString &line, const RestoreValues &restore)
{
    FUZZ_CHECK(line.startsWith(QLatin1String("QSO:")));
    FUZZ_CHECK(restore.time.size() == 5);
    FUZZ_CHECK(restore.time.at(2) == QLatin1Char(':'));
    FUZZ_CHECK(restore.minute >= 0 && restore.minute <= 99);
    FUZZ_CHECK(restore.time.mid(3).toInt() == restore.minute);
    FUZZ_CHECK(restore.bandIndex >= -1 && restore.bandIndex <= 5);
    FUZZ_CHECK(restore.modeIndex == 0 || restore.modeIndex == 1);
    FUZZ_CHECK(restore.date.size() <= 10);
}

// The save that follows a load.
void checkSave(const QByteArray &original, const QStringList &saveLines)
{
    const std::optional<QByteArray> bytes = fuzz::checkWrittenOrRefused(saveLines);
    if (!bytes)
        return;
    // Bytes read as Windows-1250 come back as the same bytes, line ends aside, so the saved file
    // is read the same way again. Text read as UTF-8 comes back in Windows-1250, which reads
    // back the same only while it is plain ASCII: Windows-1250 bytes can happen to form valid
    // UTF-8 ("DÓŁ" is D3 A3), and are then read as UTF-8.
    if (!isUtf8(original) || isAscii(*bytes))
        FUZZ_CHECK(decodeLines(*bytes) == saveLines);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const QStringList fileLines = decodeLines(bytes);
    FUZZ_CHECK(!fileLines.isEmpty());
    for (const QString &line : fileLines)
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));

    const QStringList lines = linesFromFile(fileLines);
    FUZZ_CHECK(lines.size() == fileLines.size() - fileLines.count(EndOfLog));
    FUZZ_CHECK(!lines.contains(EndOfLog));
    if (!lines.isEmpty()) {
        if (const auto restore = restoreFromLastLine(lines.constLast()))
            checkRestore(lines.constLast(), *restore);
    }

    const QStringList saveLines = linesForSave(lines);
    FUZZ_CHECK(saveLines.size() == lines.size() + 1);
    FUZZ_CHECK(saveLines.constLast() == EndOfLog);
    checkSave(bytes, saveLines);
    return 0;
}
