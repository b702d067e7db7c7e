#include "logcheck/LogCheck.h"

#include "log/QsoColumns.h"
#include "log/QsoReadBack.h"
#include "logcheck/CallForm.h"
#include "logcheck/LogHeader.h"
#include "logcheck/ReportTime.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <vector>

namespace zorv {

namespace {
constexpr qint64 MinutesPerDay = 24 * 60;
constexpr qint64 FarDays = 2;

// A QSO line the program wrote, as the checks take it: only what they need is kept, so that a big
// log leaves two strings a line alive rather than every field.
struct Report {
    int row = -1;
    int bandIndex = -1;
    int modeIndex = PhoneMode;
    QString call1;
    QString call2;
    std::optional<qint64> day;    // Julian day
    std::optional<qint64> moment; // minutes since the start of Julian day 0, UTC
};

// The contact as the dupe mark tells it (log/DupeIndex.h): Call 1 without blanks, the band key
// and the mode columns. In a line the program wrote, those columns stand for the band and mode
// indexes one to one.
struct Contact {
    int band;
    int mode;
    QString call1;

    friend bool operator==(const Contact &a, const Contact &b)
    {
        return a.band == b.band && a.mode == b.mode && a.call1 == b.call1;
    }
    friend size_t qHash(const Contact &contact, size_t seed)
    {
        return qHashMulti(seed, contact.band, contact.mode, contact.call1);
    }
};

QString withoutBlanks(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char(' '));
    return result;
}

Report reportOf(int row, QsoEntry &&entry)
{
    Report report;
    report.row = row;
    report.bandIndex = entry.bandIndex;
    report.modeIndex = entry.modeIndex;
    report.call1 = std::move(entry.call1);
    report.call2 = std::move(entry.call2);
    report.day = dayOfDate(entry.date);
    const std::optional<int> minute = minuteOfTime(entry.time);
    if (report.day && minute)
        report.moment = *report.day * MinutesPerDay + *minute;
    return report;
}

// Twice the median day of the dated reports (twice, so that the middle of two days stays a whole
// number), or nothing when none is dated.
std::optional<qint64> doubledMedianDay(const std::vector<Report> &reports)
{
    std::vector<qint64> days;
    days.reserve(reports.size());
    for (const Report &report : reports) {
        if (report.day)
            days.push_back(*report.day);
    }
    if (days.empty())
        return std::nullopt;
    const auto middle = days.begin() + static_cast<std::ptrdiff_t>(days.size() / 2);
    std::nth_element(days.begin(), middle, days.end());
    const qint64 upper = *middle;
    if (days.size() % 2 == 1)
        return 2 * upper;
    const qint64 lower = *std::max_element(days.begin(), middle);
    return lower + upper;
}

bool isFarDay(qint64 day, std::optional<qint64> doubledMedian)
{
    return doubledMedian && std::abs(2 * day - *doubledMedian) > 2 * FarDays;
}

QDateTime dateTimeOf(qint64 moment)
{
    const QDate day = QDate::fromJulianDay(moment / MinutesPerDay);
    const int minute = static_cast<int>(moment % MinutesPerDay);
    return QDateTime(day, QTime(minute / 60, minute % 60), Qt::UTC);
}

// The checks of the whole log, in the order they run.
class LogChecker {
public:
    LogChecker(const QString &usedCall, const CallFacts *calls, const LogCheckOptions &options)
        : usedCall_(withoutBlanks(usedCall)),
          countryData_(calls && calls->hasCountries() ? calls : nullptr),
          scpData_(options.scpNotes && calls && calls->hasScp() ? calls : nullptr)
    {
    }

    LogCheckResult run(const QStringList &lines)
    {
        readLines(lines);
        problems_.append(headerProblems(header_));
        // As the call fields hold them, in upper case: a report in lower case is no call anyway.
        ownCalls_ = {usedCall_.toUpper(), withoutBlanks(header_.callsign.value).toUpper()};
        ownCalls_.removeAll(QString());

        const std::optional<qint64> doubledMedian = doubledMedianDay(reports_);
        contacts_.reserve(static_cast<qsizetype>(reports_.size()));
        calls1_.reserve(static_cast<qsizetype>(reports_.size()));
        const Report *previousDated = nullptr;
        for (const Report &report : reports_) {
            checkReport(report);
            if (report.moment) {
                if (previousDated && *report.moment < *previousDated->moment)
                    add(LogProblemKind::Earlier, report.row, previousDated->row);
                previousDated = &report;
            }
            if (report.day && isFarDay(*report.day, doubledMedian))
                add(LogProblemKind::FarDate, report.row);
            else if (report.moment)
                moments_.push_back(*report.moment);
        }

        // Each row's problems are in place already; rows only need to be brought together.
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const LogProblem &a, const LogProblem &b) { return a.row < b.row; });
        problems_.append(notes_);

        LogCheckResult result;
        result.problems = std::move(problems_);
        result.summary = summary();
        return result;
    }

private:
    void readLines(const QStringList &lines)
    {
        reports_.reserve(static_cast<std::size_t>(lines.size()));
        for (int row = 0; row < lines.size(); ++row) {
            const QString &line = lines.at(row);
            if (isQsoLine(line)) {
                if (std::optional<QsoEntry> entry = entryFromQsoLine(line))
                    reports_.push_back(reportOf(row, std::move(*entry)));
                else
                    add(LogProblemKind::NotOurs, row);
            } else if (isHeaderLine(line)) {
                readHeaderLine(header_, row, line);
            } else {
                add(LogProblemKind::NotOurs, row);
            }
        }
    }

    void checkReport(const Report &report)
    {
        const int bandRow = report.bandIndex >= 0 ? report.bandIndex : LogSummary::NoBandRow;
        ++bandModeCounts_[static_cast<std::size_t>(bandRow)][report.modeIndex == PhoneMode ? 0 : 1];

        if (!report.call1.isEmpty()) {
            calls1_.insert(report.call1);
            int &firstRow =
                contacts_[Contact{report.bandIndex, report.modeIndex, report.call1}].row;
            if (firstRow < 0)
                firstRow = report.row;
            else
                add(LogProblemKind::Dupe, report.row, firstRow, report.call1);
        }
        const bool sameCalls = report.call1 == report.call2;
        if (sameCalls)
            add(LogProblemKind::SameCalls, report.row, -1, report.call1);
        const bool own1 = isOwnCall(report.call1);
        const bool own2 = isOwnCall(report.call2);
        if (own1 || own2)
            add(LogProblemKind::OwnCall, report.row, -1, own1 ? report.call1 : report.call2);

        // A call already reported as the own one, or as the same as Call 1, says nothing more.
        if (!own1) {
            if (const std::optional<CallFacts::Country> country =
                    checkCall(report.row, report.call1))
                countCountry(*country);
        }
        if (!own2 && !sameCalls)
            checkCall(report.row, report.call2);
    }

    // The checks of one call; its country when it has one.
    std::optional<CallFacts::Country> checkCall(int row, const QString &call)
    {
        if (!isCallForm(call)) {
            add(LogProblemKind::InvalidCall, row, -1, call);
            return std::nullopt;
        }
        std::optional<CallFacts::Country> country;
        if (countryData_) {
            country = countryData_->countryOf(call);
            if (!country)
                add(LogProblemKind::NoCountry, row, -1, call);
        }
        if (scpData_ && !scpData_->inScp(call))
            notes_.append(LogProblem{LogProblemKind::NotInScp, row, -1, call});
        return country;
    }

    bool isOwnCall(const QString &call) const { return ownCalls_.contains(call); }

    void countCountry(const CallFacts::Country &country)
    {
        auto found = countriesHeard_.find(country.name);
        if (found == countriesHeard_.end())
            found = countriesHeard_.insert(country.name,
                                           LogSummary::Country{country.name, country.continent, 0});
        ++found->reports;
        ++continentsHeard_[country.continent];
    }

    void add(LogProblemKind kind, int row, int otherRow = -1, const QString &call = {})
    {
        problems_.append(LogProblem{kind, row, otherRow, call});
    }

    LogSummary summary()
    {
        LogSummary summary;
        summary.reports = bandModeCounts_;
        summary.distinctCalls = static_cast<int>(calls1_.size());
        summary.countries = countriesHeard_.values();
        for (auto it = continentsHeard_.cbegin(); it != continentsHeard_.cend(); ++it)
            summary.continents.append(LogSummary::Continent{it.key(), it.value()});

        if (moments_.empty())
            return summary;
        const auto [first, last] = std::minmax_element(moments_.cbegin(), moments_.cend());
        summary.first = dateTimeOf(*first);
        summary.last = dateTimeOf(*last);
        const qint64 firstHour = *first / 60;
        summary.firstHour = dateTimeOf(firstHour * 60);
        summary.reportsPerHour.fill(0, static_cast<qsizetype>(*last / 60 - firstHour + 1));
        for (const qint64 moment : moments_)
            ++summary.reportsPerHour[static_cast<qsizetype>(moment / 60 - firstHour)];
        return summary;
    }

    const QString usedCall_;
    const CallFacts *const countryData_; // nullptr: no country data
    const CallFacts *const scpData_;     // nullptr: no SCP data, or its notes are not wanted

    LogHeader header_;
    QStringList ownCalls_;
    std::vector<Report> reports_;
    QList<LogProblem> problems_;
    QList<LogProblem> notes_;

    struct FirstRow {
        int row = -1;
    };
    QHash<Contact, FirstRow> contacts_;
    std::array<std::array<int, 2>, BandCount + 1> bandModeCounts_{};
    QSet<QString> calls1_;
    QMap<QString, LogSummary::Country> countriesHeard_;
    QMap<QString, int> continentsHeard_;
    std::vector<qint64> moments_; // of the dated reports whose day is not far from the rest
};
} // namespace

LogCheckResult checkLog(const QStringList &lines, const QString &usedCall, const CallFacts *calls,
                        const LogCheckOptions &options)
{
    return LogChecker(usedCall, calls, options).run(lines);
}

} // namespace zorv
