#include "logcheck/LogCheck.h"

#include "log/QsoColumns.h"
#include "log/QsoReadBack.h"
#include "logcheck/CallForm.h"
#include "logcheck/CallTable.h"
#include "logcheck/LogHeader.h"
#include "logcheck/ReportTime.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace zorv {

namespace {
constexpr qint64 MinutesPerDay = 24 * 60;
constexpr qint64 FarDays = 2;

// A QSO line the program wrote, as the checks take it. The calls are views into the log's own
// lines, which outlive the check: a big log is checked without a copy of any line.
struct Report {
    int row = -1;
    int bandIndex = -1;
    int modeIndex = PhoneMode;
    QStringView call1;
    QStringView call2;
    std::optional<qint64> day;    // Julian day
    std::optional<qint64> moment; // minutes since the start of Julian day 0, UTC
};

// What the check has learnt of one call: the call data is asked once, however often the call
// stands in the log, as real logs hear the same stations again and again.
struct SeenCall {
    bool asked = false;     // the facts below are known
    bool isCall = false;    // of the form of a call
    bool noCountry = false; // country data there, and no country has the call
    bool notInScp = false;  // SCP data asked, and the call is not in it
    int country = -1;       // in the countries heard, -1 for none
    int continent = -1;     // in the continents heard
    int text = -1;          // in the texts of calls named, once a problem names it
    // Where its first row on each band and mode as Call 1 is kept, -1 while it has been heard as
    // Call 2 only. The dupe mark's rule (log/DupeIndex.h): the same Call 1 without blanks, band
    // key and mode columns; in a line the program wrote, those columns stand for the band and
    // mode indexes one to one.
    int firstRows = -1;
};

// Where a country and its continent are in the countries and continents heard.
struct Heard {
    int country = -1;
    int continent = -1;
};

// The first row of a call as Call 1 on each band (and no band) and mode, -1 for none yet.
using FirstRows = std::array<int, (BandCount + 1) * 2>;

QString withoutBlanks(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char(' '));
    return result;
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
        // Room for a call a report: what most logs need, and the table grows past it at need.
        calls_.reserve(reports_.size());
        // Reserved, not filled: only the pages used are ever touched, and nothing is moved.
        firstRows_.reserve(reports_.size());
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
        problems_.reserve(problems_.size() + static_cast<qsizetype>(notes_.size()));
        for (const Note &note : notes_) {
            problems_.append(LogProblem{LogProblemKind::NotInScp, note.row, -1,
                                        callTexts_[static_cast<std::size_t>(note.text)]});
        }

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
                if (const std::optional<QsoLineValues> values = qsoLineValues(line))
                    reports_.push_back(reportOf(row, *values));
                else
                    add(LogProblemKind::NotOurs, row);
            } else if (isHeaderLine(line)) {
                readHeaderLine(header_, row, line);
            } else {
                add(LogProblemKind::NotOurs, row);
            }
        }
    }

    Report reportOf(int row, const QsoLineValues &values)
    {
        Report report;
        report.row = row;
        report.bandIndex = values.bandIndex;
        report.modeIndex = values.modeIndex;
        report.call1 = values.call1;
        report.call2 = values.call2;
        // Report after report holds the same date: the calendar is asked once a day.
        if (values.date != lastDate_) {
            lastDate_ = values.date;
            lastDay_ = dayOfDate(values.date);
        }
        report.day = lastDay_;
        const std::optional<int> minute = minuteOfDay(values.hour, values.minute);
        if (report.day && minute)
            report.moment = *report.day * MinutesPerDay + *minute;
        return report;
    }

    void checkReport(const Report &report)
    {
        const int bandRow = report.bandIndex >= 0 ? report.bandIndex : LogSummary::NoBandRow;
        const int modeColumn = report.modeIndex == PhoneMode ? 0 : 1;
        ++bandModeCounts_[static_cast<std::size_t>(bandRow)][static_cast<std::size_t>(modeColumn)];

        const bool sameCalls = report.call1 == report.call2;
        const bool own1 = isOwnCall(report.call1);
        const bool own2 = isOwnCall(report.call2);

        // Call 1 is done with before Call 2 is looked up, which may move every entry.
        SeenCall &call1 = calls_[report.call1];
        if (!report.call1.isEmpty()) {
            if (call1.firstRows < 0) {
                call1.firstRows = static_cast<int>(firstRows_.size());
                firstRows_.emplace_back();
                firstRows_.back().fill(-1);
            }
            int &firstRow = firstRows_[static_cast<std::size_t>(call1.firstRows)]
                                      [static_cast<std::size_t>(bandRow * 2 + modeColumn)];
            if (firstRow < 0)
                firstRow = report.row;
            else
                add(LogProblemKind::Dupe, report.row, firstRow, textOf(report.call1, call1));
        }
        if (sameCalls)
            add(LogProblemKind::SameCalls, report.row, -1, textOf(report.call1, call1));
        if (own1 || own2)
            add(LogProblemKind::OwnCall, report.row, -1,
                (own1 ? report.call1 : report.call2).toString());

        // A call already reported as the own one, or as the same as Call 1, says nothing more.
        if (!own1) {
            checkCall(report.row, report.call1, call1);
            if (call1.country >= 0) {
                ++countriesHeard_[call1.country].reports;
                ++continentsHeard_[call1.continent].reports;
            }
        }
        if (own2 || sameCalls)
            return;
        // Without call data there is nothing to remember of a call that is not Call 1.
        if (countryData_ || scpData_) {
            checkCall(report.row, report.call2, calls_[report.call2]);
        } else if (!isCallForm(report.call2)) {
            add(LogProblemKind::InvalidCall, report.row, -1, report.call2.toString());
        }
    }

    // The problems of one call, its facts asked the first time it is seen.
    void checkCall(int row, QStringView call, SeenCall &facts)
    {
        if (!facts.asked)
            ask(call, facts);
        if (!facts.isCall) {
            add(LogProblemKind::InvalidCall, row, -1, textOf(call, facts));
            return;
        }
        if (facts.noCountry)
            add(LogProblemKind::NoCountry, row, -1, textOf(call, facts));
        if (facts.notInScp)
            notes_.push_back(Note{row, textIndexOf(call, facts)});
    }

    // The text of a call for its problems: made once, and shared by every problem that names the
    // call, as a station heard a hundred times may be a hundred notes.
    int textIndexOf(QStringView call, SeenCall &facts)
    {
        if (facts.text < 0) {
            facts.text = static_cast<int>(callTexts_.size());
            callTexts_.push_back(call.toString());
        }
        return facts.text;
    }
    const QString &textOf(QStringView call, SeenCall &facts)
    {
        return callTexts_[static_cast<std::size_t>(textIndexOf(call, facts))];
    }

    void ask(QStringView call, SeenCall &facts)
    {
        facts.asked = true;
        facts.isCall = isCallForm(call);
        if (!facts.isCall)
            return;
        if (countryData_) {
            if (const int place = countryData_->placeOf(call); place >= 0) {
                const Heard heard = heardAt(place);
                facts.country = heard.country;
                facts.continent = heard.continent;
            } else {
                facts.noCountry = true;
            }
        }
        facts.notInScp = scpData_ && !scpData_->inScp(call);
    }

    // Where a place of the call data is in the countries and continents heard: its names are
    // asked once, however many calls are there.
    Heard heardAt(int place)
    {
        const auto found = heardAtPlace_.constFind(place);
        if (found != heardAtPlace_.constEnd())
            return *found;
        const CallFacts::Country country = countryData_->countryOfPlace(place);
        const Heard heard{countryIndex(country), continentIndex(country.continent)};
        heardAtPlace_.insert(place, heard);
        return heard;
    }

    int countryIndex(const CallFacts::Country &country)
    {
        const auto found = countryIndex_.constFind(country.name);
        if (found != countryIndex_.constEnd())
            return *found;
        const int index = static_cast<int>(countriesHeard_.size());
        countryIndex_.insert(country.name, index);
        countriesHeard_.append(LogSummary::Country{country.name, country.continent, 0});
        return index;
    }

    // A country's calls may lie on two continents: each call counts where it is.
    int continentIndex(const QString &continent)
    {
        for (int i = 0; i < continentsHeard_.size(); ++i) {
            if (continentsHeard_.at(i).name == continent)
                return i;
        }
        continentsHeard_.append(LogSummary::Continent{continent, 0});
        return static_cast<int>(continentsHeard_.size()) - 1;
    }

    bool isOwnCall(QStringView call) const
    {
        return std::any_of(ownCalls_.cbegin(), ownCalls_.cend(),
                           [call](const QString &own) { return call == own; });
    }

    void add(LogProblemKind kind, int row, int otherRow = -1, const QString &call = {})
    {
        problems_.append(LogProblem{kind, row, otherRow, call});
    }

    LogSummary summary()
    {
        LogSummary summary;
        summary.reports = bandModeCounts_;
        summary.distinctCalls = static_cast<int>(firstRows_.size());
        // Heard, as listed, means heard on a report: a country met only in Call 2 is no row.
        for (const LogSummary::Country &country : std::as_const(countriesHeard_)) {
            if (country.reports > 0)
                summary.countries.append(country);
        }
        std::sort(summary.countries.begin(), summary.countries.end(),
                  [](const LogSummary::Country &a, const LogSummary::Country &b) {
                      return a.name < b.name;
                  });
        for (const LogSummary::Continent &continent : std::as_const(continentsHeard_)) {
            if (continent.reports > 0)
                summary.continents.append(continent);
        }
        std::sort(summary.continents.begin(), summary.continents.end(),
                  [](const LogSummary::Continent &a, const LogSummary::Continent &b) {
                      return a.name < b.name;
                  });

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
    // Nearly every call of a made-up log may be a note: they wait as two numbers each, and become
    // problems once, in the list's final place.
    struct Note {
        int row;
        int text; // in callTexts_
    };
    std::vector<Note> notes_;

    // No call field of a QSO line is wider than Call 1.
    CallTable<SeenCall, qso::Call1.width()> calls_;
    std::vector<QString> callTexts_;   // of the calls problems name
    std::vector<FirstRows> firstRows_; // one for each distinct Call 1
    std::array<std::array<int, 2>, BandCount + 1> bandModeCounts_{};
    QList<LogSummary::Country> countriesHeard_; // in the order first seen, with their reports
    QHash<QString, int> countryIndex_;          // where each is in countriesHeard_
    QHash<int, Heard> heardAtPlace_;            // by the call data's place
    QList<LogSummary::Continent> continentsHeard_;
    QStringView lastDate_;
    std::optional<qint64> lastDay_;
    std::vector<qint64> moments_; // of the dated reports whose day is not far from the rest
};
} // namespace

LogCheckResult checkLog(const QStringList &lines, const QString &usedCall, const CallFacts *calls,
                        const LogCheckOptions &options)
{
    return LogChecker(usedCall, calls, options).run(lines);
}

} // namespace zorv
