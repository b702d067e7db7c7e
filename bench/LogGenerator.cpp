/*
 * Builds repeatable benchmark logs from fixed seeds. CallMaker draws each call, report and serial
 * number from one generator in a fixed order, so reordering any pick call changes every later
 * value in the log. generateEntries spreads the reports evenly over two days and cycles bands and
 * modes. generateLogLines puts the sampleHeader block before one QSO line per entry, and its
 * stations overload then overwrites only the two calls.
 */
#include "bench/LogGenerator.h"

#include "log/Bands.h"

#include <QDate>
#include <array>
#include <random>

namespace zorv::bench {

namespace {
const QDate ContestStart(2024, 3, 16);
constexpr int MinutesPerDay = 24 * 60;
constexpr int ContestMinutes = 2 * MinutesPerDay;

const std::array<const char *, 36> Prefixes{"SP", "SQ", "SO", "SN", "3Z", "HF", "DL", "OK", "OM",
                                            "HA", "UR", "LY", "YL", "ES", "OH", "SM", "LA", "OZ",
                                            "G",  "F",  "I",  "EA", "CT", "ON", "PA", "9A", "S5",
                                            "YU", "LZ", "YO", "W",  "K",  "VE", "JA", "VK", "ZL"};

// A fixed seed: every run benchmarks the same calls.
class CallMaker {
public:
    QString next()
    {
        QString call = QLatin1String(Prefixes[pick(Prefixes.size())]);
        // A single digit, 0 to 9, follows the prefix.
        call += QLatin1Char(static_cast<char>('0' + pick(10)));
        // One to three letters make up the suffix.
        const std::size_t letters = 1 + pick(3);
        for (std::size_t i = 0; i < letters; ++i)
            call += QLatin1Char(static_cast<char>('A' + pick(26)));
        // Now and then a portable or low-power station.
        const std::size_t suffix = pick(40);
        if (suffix == 0)
            call += QLatin1String("/P");
        else if (suffix == 1)
            call += QLatin1String("/QRP");
        return call;
    }

    // Returns a value from 0 to n-1 from the generator that next also uses, so these picks and the
    // calls share one sequence.
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

private:
    // The same seed in every CallMaker gives the same calls on every run.
    std::mt19937 random_{20240316};
};

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

HeaderFields sampleHeader()
{
    HeaderFields header;
    header.usedCall = QStringLiteral("SP9-12345");
    header.claimedScore = QStringLiteral("12345");
    header.name = QStringLiteral("Łukasz Żółtowski");
    header.email = QStringLiteral("lukasz@example.org");
    header.street = QStringLiteral("ul. Świętej Jadwigi 15");
    header.city = QStringLiteral("32-400 Myślenice");
    header.country = QStringLiteral("Polska");
    header.operators = QStringLiteral("SP9-12345");
    header.soapboxLines = {QStringLiteral("Nasłuch na odbiorniku z anteną dipol, QTH Kraków."),
                           QStringLiteral("Dziękuję organizatorom, do usłyszenia za rok!")};
    return header;
}

QList<QsoEntry> generateEntries(int count)
{
    CallMaker calls;
    QList<QsoEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Time is shared out by position. For count 4 the minutes are 0, 720, 1440 and 2160, which
        // gives 00:00 and 12:00 on each day. The product is taken in 64 bits so that large counts
        // cannot overflow int. A count of 0 never enters the loop.
        const int minute = static_cast<int>(static_cast<qint64>(i) * ContestMinutes / count);
        const int minuteOfDay = minute % MinutesPerDay;
        QsoEntry e;
        // Every band with both modes within any twelve reports.
        e.bandIndex = i % BandCount;
        // The mode flips after each full round of bands.
        e.modeIndex = (i / BandCount) % 2;
        e.date = ContestStart.addDays(minute / MinutesPerDay).toString(Qt::ISODate);
        e.time = twoDigits(minuteOfDay / 60) + QLatin1Char(':') + twoDigits(minuteOfDay % 60);
        e.call1 = calls.next();
        e.call2 = calls.next();
        // One report in ten is a weaker one.
        const bool weak = calls.pick(10) == 0;
        // Mode 0 gets two-digit reports and the other mode gets three-digit ones.
        if (e.modeIndex == 0)
            e.report = weak ? QStringLiteral("57") : QStringLiteral("59");
        else
            e.report = weak ? QStringLiteral("579") : QStringLiteral("599");
        // Serial numbers run from 1 to 1500.
        e.number = QString::number(1 + calls.pick(1500));
        entries.append(e);
    }
    return entries;
}

QStringList generateLogLines(int count)
{
    return generateLogLines(count, {});
}

QStringList generateLogLines(int count, const QStringList &stations)
{
    QStringList lines = buildHeaderBlock(sampleHeader());
    QList<QsoEntry> entries = generateEntries(count);
    if (!stations.isEmpty()) {
        // A separate seed, so the stations drawn do not depend on how many values CallMaker used.
        std::mt19937 random{20240317};
        const auto pick = [&] { return stations.at(random() % std::size_t(stations.size())); };
        for (QsoEntry &e : entries) {
            e.call1 = pick();
            e.call2 = pick();
        }
    }
    // Room is reserved for the QSO lines after the header.
    lines.reserve(lines.size() + entries.size());
    for (const QsoEntry &e : entries)
        lines << buildQsoLine(e);
    return lines;
}

} // namespace zorv::bench
