// The QSO line of any entry: whatever the fields hold, the line keeps its length and columns,
// and a save either writes it exactly or refuses it.
//
// Input: byte 0 is the band index (signed), byte 1 the mode index in its low seven bits, with
// the high bit set when the texts are UTF-16 (as an edit field may hold half of a surrogate
// pair) rather than UTF-8. The rest is date|time|call 1|call 2|report|number.
#include "FuzzCheck.h"
#include "SaveCheck.h"
#include "log/Bands.h"
#include "log/LineCodec.h"
#include "log/QsoColumns.h"
#include "log/QsoLine.h"

#include <QStringDecoder>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace zorv;

namespace {
QString textOf(const uint8_t *data, size_t size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char *>(data),
                                 static_cast<qsizetype>(size));
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    return QString::fromStdU16String(units);
}

QsoEntry entryOf(const uint8_t *data, size_t size)
{
    QsoEntry entry;
    entry.bandIndex = size > 0 ? static_cast<int8_t>(data[0]) : 0;
    entry.modeIndex = size > 1 ? (data[1] & 0x7f) : 0;
    const bool utf16 = size > 1 && (data[1] & 0x80) != 0;
    const QString text = size > 2 ? textOf(data + 2, size - 2, utf16) : QString();

    QString *const fields[] = {&entry.date,  &entry.time,   &entry.call1,
                               &entry.call2, &entry.report, &entry.number};
    qsizetype at = 0;
    for (QString *field : fields) {
        if (at > text.size())
            break;
        // The last field takes the rest, separators and all.
        const qsizetype end = field == &entry.number ? -1 : text.indexOf(QLatin1Char('|'), at);
        *field = end < 0 ? text.mid(at) : text.mid(at, end - at);
        at = end < 0 ? text.size() + 1 : end + 1;
    }
    return entry;
}

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QsoEntry entry = entryOf(data, size);
    const QString line = buildQsoLine(entry);

    FUZZ_CHECK(line.size() == qso::Length);
    FUZZ_CHECK(line.startsWith(QLatin1String("QSO: ")));
    if (const Band *band = bandAt(entry.bandIndex)) {
        FUZZ_CHECK(cut(line, qso::Frequency) == band->frequency);
        FUZZ_CHECK(columnAt(line, qso::Frequency.last) == QLatin1Char(' '));
    } else {
        FUZZ_CHECK(cut(line, qso::Frequency) == blanks(qso::Frequency.width()));
    }
    FUZZ_CHECK(cut(line, qso::Mode) == modeCode(entry.modeIndex));
    FUZZ_CHECK(columnAt(line, qso::Mode.last + 1) == QLatin1Char(' '));
    FUZZ_CHECK(cut(line, {qso::Call1.last + 1, qso::Call2.first - 1}) ==
               blanks(qso::Call2.first - qso::Call1.last - 1));
    FUZZ_CHECK(cut(line, qso::Call2) ==
               entry.call2.leftJustified(qso::Call2.width(), QLatin1Char(' '), true));
    const int reportWidth = qso::Number.first - qso::Report.first;
    FUZZ_CHECK(cut(line, {qso::Report.first, qso::Number.first - 1}) ==
               entry.report.leftJustified(reportWidth, QLatin1Char(' '), true));
    const QString numberTail = entry.number.right(qso::Number.width());
    FUZZ_CHECK(cut(line, qso::Number) ==
               blanks(qso::Number.width() - static_cast<int>(numberTail.size())) + numberTail);

    // A line is never written with a substitute or a character left out.
    fuzz::checkWrittenOrRefused({line});
    return 0;
}
