// Any bytes as a log list, one line per line of text: each line read back by the reader that
// lays the builder's layout over it, and the check of the whole log with its summary.
#include "FuzzCheck.h"
#include "log/QsoLine.h"
#include "log/QsoReadBack.h"
#include "logcheck/LogCheck.h"

#include <QHash>
#include <cstddef>
#include <cstdint>

using namespace zorv;

namespace {
// A few prefixes and SCP calls, so that every check has something to find.
class SmallCallFacts : public CallFacts {
public:
    bool hasCountries() const override { return true; }
    int placeOf(QStringView call) const override
    {
        if (call.startsWith(QLatin1String("SP")))
            return 0;
        if (call.startsWith(QLatin1Char('K')))
            return 1;
        return -1;
    }
    Country countryOfPlace(int place) const override
    {
        if (place == 0)
            return Country{QStringLiteral("Poland"), QStringLiteral("EU")};
        return Country{QStringLiteral("United States"), QStringLiteral("NA")};
    }
    bool hasScp() const override { return true; }
    bool inScp(QStringView call) const override { return call.endsWith(QLatin1Char('Z')); }
};

// Both readers take the line back, or neither; and what they take back builds the line again.
void checkReadBack(const QString &line)
{
    const std::optional<QsoEntry> entry = entryFromQsoLine(line);
    const std::optional<QsoLineValues> values = qsoLineValues(line);
    FUZZ_CHECK(entry.has_value() == values.has_value());
    if (!entry)
        return;
    FUZZ_CHECK(buildQsoLine(*entry) == line);
    FUZZ_CHECK(values->bandIndex == entry->bandIndex && values->modeIndex == entry->modeIndex);
    FUZZ_CHECK(values->date == entry->date && values->call1 == entry->call1 &&
               values->call2 == entry->call2 && values->report == entry->report &&
               values->number == entry->number);
    FUZZ_CHECK(values->hour.toString() + QLatin1Char(':') + values->minute.toString() ==
               entry->time);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))
            .split(QLatin1Char('\n'));
    int reports = 0;
    for (const QString &line : lines) {
        checkReadBack(line);
        reports += qsoLineValues(line).has_value() ? 1 : 0;
    }

    const SmallCallFacts calls;
    const LogCheckResult result = checkLog(lines, QStringLiteral("SP9ABC"), &calls);
    const qsizetype rows = lines.size();
    int previousRow = -1;
    bool information = false;
    for (const LogProblem &problem : result.problems) {
        FUZZ_CHECK(problem.row >= -1 && problem.row < rows);
        // A dupe and a time that goes back name a line above their own.
        FUZZ_CHECK(problem.otherRow >= -1 && problem.otherRow < std::max(problem.row, 0));
        if (isInformation(problem.kind)) {
            information = true;
        } else {
            // The problems in row order, all of them before the information.
            FUZZ_CHECK(!information && problem.row >= previousRow);
            previousRow = problem.row;
        }
        FUZZ_CHECK(!problemText(problem, true).isEmpty() && !problemText(problem, false).isEmpty());
    }

    const LogSummary &summary = result.summary;
    FUZZ_CHECK(summary.total() == reports);
    FUZZ_CHECK(summary.distinctCalls <= reports);
    int perHour = 0;
    for (const int count : summary.reportsPerHour)
        perHour += count;
    FUZZ_CHECK(perHour <= reports);
    FUZZ_CHECK(summary.first.isValid() == !summary.reportsPerHour.isEmpty());
    FUZZ_CHECK(!summary.first.isValid() || summary.first <= summary.last);
    return 0;
}
