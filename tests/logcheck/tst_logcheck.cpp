/*
 * Tests checkLog with table rows. Each row of problems gives a log, the call the user typed, the
 * parts of call data that FakeCallFacts offers, whether SCP notes are on, and the full ordered
 * list of LogProblems expected. asksOnlyWhatItNeeds records every question the check puts to the
 * call data. dupesAreTheDupeIndexs compares the dupes the check finds in a random log with those
 * of DupeIndex. The helpers build the header block and report lines, and turn problems into text
 * so that a failed QCOMPARE shows which field differs.
 */
#include "FakeCallFacts.h"
#include "log/DupeIndex.h"
#include "log/QsoLine.h"
#include "log/QsoReadBack.h"
#include "logcheck/LogCheck.h"

#include <QTest>
#include <random>

using namespace zorv;

namespace {
// The values go straight into QsoEntry as the band index, counting from 0 for B160; NoBand, -1, is
// a report with no band.
enum Band { NoBand = -1, B160, B80, B40, B20, B15, B10 };
enum Mode { SSB = 0, CW = 1 };
// The parts of call data the fake gets; NoData passes a null pointer instead of the fake.
enum Data { NoData, CountriesOnly, ScpOnly, BothData };
using K = LogProblemKind;

// The header block the header dialog writes for SP9-12345, a listener's number: rows 0-11, so
// the first report stands in row 12, line 13.
QStringList header()
{
    return {
        "START-OF-LOG: 2.0",
        "CONTEST: ZORV CONTEST",
        "CALLSIGN: SP9-12345",
        "CATEGORY: SWL",
        "CLAIMED-SCORE: 0",
        "NAME: Jan Kowalski",
        "E-MAIL: ",
        "ADDRESS: ul. Długa 1",
        "ADDRESS: 30-001 Kraków",
        "ADDRESS: Polska",
        "OPERATORS: ",
        "SOAPBOX: Generated for ZORV Contest by TAVRIN's software",
    };
}

// lines is taken by value, so the caller's list, often a fresh header(), stays unchanged and the
// changed copy is returned.
QStringList replaced(QStringList lines, int row, const QString &line)
{
    lines[row] = line;
    return lines;
}

QStringList withHeader(const QStringList &reports)
{
    return header() + reports;
}

// A report as the Add command builds it.
QString qsoLine(const QString &call1, const QString &call2, const QString &time = "12:00",
                const QString &date = "2024-03-16", int band = B20, int mode = SSB)
{
    // The report follows the mode, 59 for SSB and 599 for CW, and the number is always 1.
    return buildQsoLine(QsoEntry{band, mode, date, time, call1, call2,
                                 mode == SSB ? QStringLiteral("59") : QStringLiteral("599"),
                                 QStringLiteral("1")});
}

// A QSO line of the usual Cabrillo template, with sent report and number: the program never
// writes one.
const QString templateLine =
    "QSO: 14000 PH 2024-03-16 1200 SP9XYZ        59  001    DL1ABC        59  001";
// One of the program's lines with a blank typed inside Call 1.
const QString blankInsideCall1 =
    "QSO: 14000 PH 2024-03-16 1200 SP9 XYZ                  DL1ABC        59       1";

// otherRow -1 and an empty call are the defaults for problems that name no other row and no call.
LogProblem p(LogProblemKind kind, int row, int otherRow = -1, const QString &call = {})
{
    return LogProblem{kind, row, otherRow, call};
}

QString kindName(LogProblemKind kind)
{
    // A kind missing from the switch falls through to "?", which still shows up in the compared
    // text.
    switch (kind) {
    case K::NoHeader:
        return "NoHeader";
    case K::NoCallsign:
        return "NoCallsign";
    case K::NoName:
        return "NoName";
    case K::NoStreet:
        return "NoStreet";
    case K::Dupe:
        return "Dupe";
    case K::SameCalls:
        return "SameCalls";
    case K::OwnCall:
        return "OwnCall";
    case K::InvalidCall:
        return "InvalidCall";
    case K::NoCountry:
        return "NoCountry";
    case K::Earlier:
        return "Earlier";
    case K::FarDate:
        return "FarDate";
    case K::NotOurs:
        return "NotOurs";
    case K::NotInScp:
        return "NotInScp";
    }
    return "?";
}

// One problem a line, every field shown, so that a failed comparison says what differs.
QStringList described(const QList<LogProblem> &problems)
{
    QStringList lines;
    for (const LogProblem &problem : problems)
        lines << QStringLiteral("%1 row %2 other %3 call \"%4\"")
                     .arg(kindName(problem.kind))
                     .arg(problem.row)
                     .arg(problem.otherRow)
                     .arg(problem.call);
    return lines;
}
} // namespace

// The declaration lets Data serve as a QTest column type.
Q_DECLARE_METATYPE(Data)

class TestLogCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void problems_data()
    {
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("usedCall");
        QTest::addColumn<Data>("data");
        QTest::addColumn<bool>("scpNotes");
        // The whole list is compared in order, so a row fixes both which problems appear and their
        // sequence.
        QTest::addColumn<QList<LogProblem>>("expected");

        using L = QList<LogProblem>;
        const QString own = "SP9-12345";
        QStringList noName = header();
        // Removing the NAME row moves every later row up by one, so a line appended to noName
        // lands in row 11 instead of 12, as "no line first, then by row" expects.
        noName.removeAt(5);
        QStringList emptyStreet = header();
        emptyStreet[7] = "ADDRESS: ";
        QStringList nothingRequired = header();
        nothingRequired[2] = "CALLSIGN:";
        // A NAME made only of blanks counts as missing, like an empty one.
        nothingRequired[5] = "NAME:    ";
        nothingRequired[7] = "ADDRESS:";
        QStringList secondCallsign = header();
        secondCallsign[2] = "CALLSIGN: ";
        // An empty CALLSIGN followed by a filled one still gives NoCallsign, because only the
        // first CALLSIGN line counts.
        secondCallsign.insert(3, "CALLSIGN: SP9-12345");
        QStringList otherTags = header();
        // A CLUB tag and an X- tag are inserted to show that header tags other than the three
        // checked are accepted.
        otherTags.insert(4, "CLUB: SP-DX-C");
        otherTags.insert(5, "X-NOTE: own tag");

        // clang-format off
        QTest::newRow("sound log: nothing")                        << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00"), qsoLine("K1AB", "SP5ABC", "12:01", "2024-03-16", B40), qsoLine("SP9XYZ", "W2XY", "12:02", "2024-03-16", B20, CW), "END-OF-LOG:"}) << own << BothData << true << L{};
        // An empty log gets NoHeader with row -1, since no line is at fault.
        QTest::newRow("empty log: no header")                      << QStringList{} << own << BothData << true << L{p(K::NoHeader, -1)};
        // Without a header the rows still count from 0, so the first report is row 0.
        QTest::newRow("reports alone: no header, rows from 0")     << QStringList{qsoLine("SP9XYZ", "SP9XYZ"), "END-OF-LOG:"} << own << NoData << true << L{p(K::NoHeader, -1), p(K::SameCalls, 0, -1, "SP9XYZ")};
        QTest::newRow("header: CALLSIGN with no value")            << replaced(header(), 2, "CALLSIGN: ") << own << NoData << true << L{p(K::NoCallsign, 2)};
        QTest::newRow("header: CALLSIGN of blanks")                << replaced(header(), 2, "CALLSIGN:    ") << own << NoData << true << L{p(K::NoCallsign, 2)};
        QTest::newRow("header: the first CALLSIGN line counts")    << secondCallsign << own << NoData << true << L{p(K::NoCallsign, 2)};
        QTest::newRow("header: no NAME line at all")               << noName << own << NoData << true << L{p(K::NoName, -1)};
        // Only the first ADDRESS line, row 7, must hold the street; the filled city line after it
        // does not help.
        QTest::newRow("header: first ADDRESS empty, city given")   << emptyStreet << own << NoData << true << L{p(K::NoStreet, 7)};
        QTest::newRow("header: all three, in the dialog's order")  << nothingRequired << own << NoData << true << L{p(K::NoCallsign, 2), p(K::NoName, 5), p(K::NoStreet, 7)};
        // Problems with no row, here NoName at -1, come before those tied to a row.
        QTest::newRow("header: no line first, then by row")        << noName + QStringList{"stray"} << own << NoData << true << L{p(K::NoName, -1), p(K::NotOurs, 11)};
        QTest::newRow("header: other Cabrillo and X- tags")        << otherTags << own << NoData << true << L{};

        // Rows 12 and 15 share Call 1, 20 m and SSB; row 13 differs in band and row 14 in mode, so
        // only row 15 is a dupe, and it names row 12.
        QTest::newRow("dupe: same Call 1, band and mode")          << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00"), qsoLine("SP9XYZ", "K1AB", "12:01", "2024-03-16", B40), qsoLine("SP9XYZ", "K1AB", "12:02", "2024-03-16", B20, CW), qsoLine("SP9XYZ", "W2XY", "12:03")}) << own << NoData << true << L{p(K::Dupe, 15, 12, "SP9XYZ")};
        // A third copy names the first row, 12, not the dupe before it.
        QTest::newRow("dupe: a third names the first")            << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00"), qsoLine("SP9XYZ", "K1AB", "12:01"), qsoLine("SP9XYZ", "W2XY", "12:02")}) << own << NoData << true << L{p(K::Dupe, 13, 12, "SP9XYZ"), p(K::Dupe, 14, 12, "SP9XYZ")};
        QTest::newRow("dupe: other Call 2 still a dupe")           << withHeader({qsoLine("SP9XYZ", "DL1ABC"), qsoLine("SP9XYZ", "OK1XX")}) << own << NoData << true << L{p(K::Dupe, 13, 12, "SP9XYZ")};
        // Rows 12 and 14 both lack a band and so clash, while row 13 on 160 m does not.
        QTest::newRow("dupe: no band is a band of its own")        << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00", "2024-03-16", NoBand), qsoLine("SP9XYZ", "K1AB", "12:01", "2024-03-16", B160), qsoLine("SP9XYZ", "W2XY", "12:02", "2024-03-16", NoBand)}) << own << NoData << true << L{p(K::Dupe, 14, 12, "SP9XYZ")};
        // The template line has Call 1 SP9XYZ on 20 m phone, but as a line not ours it counts as
        // no contact, so row 13 is not a dupe.
        QTest::newRow("dupe: a line not ours is no first contact") << withHeader({templateLine, qsoLine("SP9XYZ", "DL1ABC")}) << own << NoData << true << L{p(K::NotOurs, 12)};

        QTest::newRow("same calls")                                << withHeader({qsoLine("SP9XYZ", "SP9XYZ")}) << own << NoData << true << L{p(K::SameCalls, 12, -1, "SP9XYZ")};
        // A call in both fields is looked up once, so only one NotInScp note appears.
        QTest::newRow("same calls: Call 2 not looked up again")    << withHeader({qsoLine("SP7QQQ", "SP7QQQ")}) << own << BothData << true << L{p(K::SameCalls, 12, -1, "SP7QQQ"), p(K::NotInScp, 12, -1, "SP7QQQ")};
        // A call in both fields that is invalid is reported invalid only once.
        QTest::newRow("same invalid calls: one invalid call")      << withHeader({qsoLine("SPXYZ", "SPXYZ")}) << own << NoData << true << L{p(K::SameCalls, 12, -1, "SPXYZ"), p(K::InvalidCall, 12, -1, "SPXYZ")};

        // With no call typed, the header's CALLSIGN becomes the own call. The check then flags it
        // only as OwnCall, although its dash would make it invalid.
        QTest::newRow("own call: header's CALLSIGN in Call 2")     << withHeader({qsoLine("SP9XYZ", "SP9-12345")}) << "" << BothData << true << L{p(K::OwnCall, 12, -1, "SP9-12345")};
        QTest::newRow("own call: header's CALLSIGN in Call 1")     << withHeader({qsoLine("SP9-12345", "SP9XYZ")}) << "" << BothData << true << L{p(K::OwnCall, 12, -1, "SP9-12345")};
        QTest::newRow("own call: the used call given")             << withHeader({qsoLine("SQ9ABC", "DL1ABC")}) << "SQ9ABC" << BothData << true << L{p(K::OwnCall, 12, -1, "SQ9ABC")};
        // Blanks in the typed call are dropped before the comparison, so " SQ9 ABC" matches
        // SQ9ABC.
        QTest::newRow("own call: used call typed with blanks")     << withHeader({qsoLine("SP9XYZ", "SQ9ABC")}) << " SQ9 ABC" << NoData << true << L{p(K::OwnCall, 12, -1, "SQ9ABC")};
        QTest::newRow("own call: in both calls, one item")         << withHeader({qsoLine("SP9-12345", "SP9-12345")}) << own << NoData << true << L{p(K::SameCalls, 12, -1, "SP9-12345"), p(K::OwnCall, 12, -1, "SP9-12345")};
        // With both the header's CALLSIGN and the typed call empty, there is no own call, and the
        // empty Call 2 of row 4 is invalid.
        QTest::newRow("own call: none given, none found")          << QStringList{"START-OF-LOG: 2.0", "CALLSIGN: ", "NAME: Jan", "ADDRESS: Długa 1", qsoLine("SP9XYZ", "")} << "" << NoData << true << L{p(K::NoCallsign, 1), p(K::InvalidCall, 4, -1, "")};

        // The rows below show that a call needs a digit and a letter and may hold only capital A
        // to Z, digits and the slash of "portable forms are calls".
        QTest::newRow("invalid call: no digit")                    << withHeader({qsoLine("SPXYZ", "DL1ABC")}) << own << NoData << true << L{p(K::InvalidCall, 12, -1, "SPXYZ")};
        QTest::newRow("invalid call: no letter")                   << withHeader({qsoLine("SP9XYZ", "1234")}) << own << NoData << true << L{p(K::InvalidCall, 12, -1, "1234")};
        QTest::newRow("invalid call: a dash")                      << withHeader({qsoLine("SP9-999", "DL1ABC")}) << own << NoData << true << L{p(K::InvalidCall, 12, -1, "SP9-999")};
        QTest::newRow("invalid call: lower case")                  << withHeader({qsoLine("sp9xyz", "DL1ABC")}) << own << NoData << true << L{p(K::InvalidCall, 12, -1, "sp9xyz")};
        QTest::newRow("invalid call: a Polish letter")             << withHeader({qsoLine("SQ9ŁÓD", "DL1ABC")}) << own << NoData << true << L{p(K::InvalidCall, 12, -1, "SQ9ŁÓD")};
        QTest::newRow("invalid call: both calls, in their order")  << withHeader({qsoLine("SP9.X", "DL_1")}) << own << NoData << true << L{p(K::InvalidCall, 12, -1, "SP9.X"), p(K::InvalidCall, 12, -1, "DL_1")};
        QTest::newRow("invalid call: empty Call 2")                << withHeader({qsoLine("SP9XYZ", "")}) << own << NoData << true << L{p(K::InvalidCall, 12, -1, "")};
        // An invalid call is neither given a country nor looked up in SCP, even with both parts
        // present.
        QTest::newRow("invalid call: no country or SCP asked")     << withHeader({qsoLine("QQXYZ", "DL1ABC")}) << own << BothData << true << L{p(K::InvalidCall, 12, -1, "QQXYZ")};
        QTest::newRow("portable forms are calls")                  << withHeader({qsoLine("SP9XYZ/P", "DL/K1AB")}) << own << CountriesOnly << true << L{};

        // The fake has no prefix for ZZ, so the call has no country.
        QTest::newRow("no country: Call 1")                        << withHeader({qsoLine("ZZ9ABC", "DL1ABC")}) << own << CountriesOnly << true << L{p(K::NoCountry, 12, -1, "ZZ9ABC")};
        QTest::newRow("no country: Call 2")                        << withHeader({qsoLine("SP9XYZ", "ZZ1A")}) << own << CountriesOnly << true << L{p(K::NoCountry, 12, -1, "ZZ1A")};
        // Without country data, no NoCountry note is given for calls the data could not place.
        QTest::newRow("no country: not asked without the data")    << withHeader({qsoLine("ZZ9ABC", "ZZ1A")}) << own << ScpOnly << false << L{};

        // NotInScp notes come after every other problem, so row 12's note follows row 13's
        // InvalidCall.
        QTest::newRow("SCP: listed after every problem")           << withHeader({qsoLine("SP7QQQ", "DL1ABC", "12:00"), qsoLine("SPXYZ", "K1AB", "12:01")}) << own << BothData << true << L{p(K::InvalidCall, 13, -1, "SPXYZ"), p(K::NotInScp, 12, -1, "SP7QQQ")};
        QTest::newRow("SCP: both calls, Call 1 first")             << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00"), qsoLine("SP7QQQ", "DL7QQQ", "12:01")}) << own << ScpOnly << true << L{p(K::NotInScp, 13, -1, "SP7QQQ"), p(K::NotInScp, 13, -1, "DL7QQQ")};
        // With SCP notes off, only the NotInScp notes vanish; other problems stay.
        QTest::newRow("SCP: the switch hides them all")            << withHeader({qsoLine("SP7QQQ", "DL1ABC", "12:00"), qsoLine("SPXYZ", "DL7QQQ", "12:01")}) << own << BothData << false << L{p(K::InvalidCall, 13, -1, "SPXYZ")};
        QTest::newRow("SCP: nothing without the data")             << withHeader({qsoLine("SP7QQQ", "DL7QQQ")}) << own << CountriesOnly << true << L{};

        // Earlier compares each report with the nearest earlier report that has a valid date and
        // time, comparing date and time together; the rows below trace this.
        QTest::newRow("earlier than the line before")              << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00"), qsoLine("K1AB", "DL1ABC", "11:59")}) << own << NoData << true << L{p(K::Earlier, 13, 12)};
        QTest::newRow("earlier: the same minute is not")           << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00"), qsoLine("K1AB", "DL1ABC", "12:00")}) << own << NoData << true << L{};
        // 23:59 on the 16th and 00:00 on the 17th compare by date first, so the second is later.
        QTest::newRow("earlier: the next day at 00:00 is later")   << withHeader({qsoLine("SP9XYZ", "DL1ABC", "23:59", "2024-03-16"), qsoLine("K1AB", "DL1ABC", "00:00", "2024-03-17")}) << own << NoData << true << L{};
        QTest::newRow("earlier: the day before at 23:59")          << withHeader({qsoLine("SP9XYZ", "DL1ABC", "00:00", "2024-03-17"), qsoLine("K1AB", "DL1ABC", "23:59", "2024-03-16")}) << own << NoData << true << L{p(K::Earlier, 13, 12)};
        // Row 14 at 11:30 is earlier than row 12 at 12:00 but later than row 13 at 11:00, so only
        // row 13 is flagged.
        QTest::newRow("earlier: only the line right before")       << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00"), qsoLine("K1AB", "DL1ABC", "11:00"), qsoLine("W2XY", "DL1ABC", "11:30")}) << own << NoData << true << L{p(K::Earlier, 13, 12)};
        // 25:00 is no real time, so row 14 at 11:00 is compared with row 12 at 12:00 instead.
        QTest::newRow("earlier: past a line with no real time")    << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00"), qsoLine("K1AB", "DL1ABC", "25:00"), qsoLine("W2XY", "DL1ABC", "11:00")}) << own << NoData << true << L{p(K::Earlier, 14, 12)};
        QTest::newRow("earlier: past a line not ours")             << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00"), blankInsideCall1, qsoLine("W2XY", "DL1ABC", "11:00")}) << own << NoData << true << L{p(K::NotOurs, 13), p(K::Earlier, 14, 12)};

        // The rows below measure each date against the middle date of the log, counting whole
        // days: here the dates 16, 16 and 19 give a middle of the 16th, and the 19th lies three
        // days from it.
        QTest::newRow("far date: three days after the rest")       << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00", "2024-03-16"), qsoLine("K1AB", "DL1ABC", "12:01", "2024-03-16"), qsoLine("W2XY", "DL1ABC", "12:02", "2024-03-19")}) << own << NoData << true << L{p(K::FarDate, 14)};
        // The 18th is two days from the middle 16th, whatever the time, and two days is not far.
        QTest::newRow("far date: two days is not far")             << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00", "2024-03-16"), qsoLine("K1AB", "DL1ABC", "12:01", "2024-03-16"), qsoLine("W2XY", "DL1ABC", "23:59", "2024-03-18")}) << own << NoData << true << L{};
        QTest::newRow("far date: two days before is not far")     << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00", "2024-03-16"), qsoLine("K1AB", "DL1ABC", "12:01", "2024-03-16"), qsoLine("W2XY", "DL1ABC", "00:00", "2024-03-14")}) << own << NoData << true << L{p(K::Earlier, 14, 13)};
        QTest::newRow("far date: before the rest, and earlier")    << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00", "2024-03-16"), qsoLine("K1AB", "DL1ABC", "12:01", "2024-03-16"), qsoLine("W2XY", "DL1ABC", "12:02", "2024-03-13")}) << own << NoData << true << L{p(K::Earlier, 14, 13), p(K::FarDate, 14)};
        // The 2042 date is far from the middle 16th; row 14 then comes earlier than row 13.
        QTest::newRow("far date: a mistyped year")                 << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00", "2024-03-16"), qsoLine("K1AB", "DL1ABC", "12:01", "2042-03-16"), qsoLine("W2XY", "DL1ABC", "12:02", "2024-03-16")}) << own << NoData << true << L{p(K::FarDate, 13), p(K::Earlier, 14, 13)};
        // With an even count the middle lies halfway between the two middle dates: the 16th and
        // 20th give the 18th, two days from every line.
        QTest::newRow("far date: even count, middle of two days")  << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00", "2024-03-16"), qsoLine("K1AB", "DL1ABC", "12:00", "2024-03-16"), qsoLine("W2XY", "DL1ABC", "12:00", "2024-03-20"), qsoLine("OK1XX", "DL1ABC", "12:00", "2024-03-20")}) << own << NoData << true << L{};
        // The 16th and 21st put the middle two and a half days from every line, so all four are
        // far.
        QTest::newRow("far date: two halves five days apart")      << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00", "2024-03-16"), qsoLine("K1AB", "DL1ABC", "12:00", "2024-03-16"), qsoLine("W2XY", "DL1ABC", "12:00", "2024-03-21"), qsoLine("OK1XX", "DL1ABC", "12:00", "2024-03-21")}) << own << NoData << true << L{p(K::FarDate, 12), p(K::FarDate, 13), p(K::FarDate, 14), p(K::FarDate, 15)};
        // 30 February is no date, so that line takes part in neither the date checks nor the time
        // order.
        QTest::newRow("far date: no such day, no date at all")     << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00", "2024-03-16"), qsoLine("K1AB", "DL1ABC", "12:01", "2024-02-30")}) << own << NoData << true << L{};

        QTest::newRow("not ours: the Cabrillo template")           << withHeader({templateLine}) << own << BothData << true << L{p(K::NotOurs, 12)};
        QTest::newRow("not ours: a blank inside Call 1")           << withHeader({blankInsideCall1}) << own << BothData << true << L{p(K::NotOurs, 12)};
        // A line cut to 70 characters no longer has the full form of a report.
        QTest::newRow("not ours: a line cut short")                << withHeader({qsoLine("SP9XYZ", "DL1ABC").left(70)}) << own << BothData << true << L{p(K::NotOurs, 12)};
        QTest::newRow("not ours: text")                            << withHeader({"Nasłuch z Krakowa"}) << own << NoData << true << L{p(K::NotOurs, 12)};
        QTest::newRow("not ours: an empty line")                   << withHeader({qsoLine("SP9XYZ", "DL1ABC"), ""}) << own << NoData << true << L{p(K::NotOurs, 13)};
        QTest::newRow("not ours: an unknown tag")                  << withHeader({"FREQUENCY: 14000"}) << own << NoData << true << L{p(K::NotOurs, 12)};
        // Tags and the QSO: word must be in capitals; the lower-case forms are lines not ours.
        QTest::newRow("not ours: a tag in lower case")             << withHeader({"soapbox: hello"}) << own << NoData << true << L{p(K::NotOurs, 12)};
        QTest::newRow("not ours: lower-case qso:")                 << withHeader({qsoLine("SP9XYZ", "DL1ABC").replace(0, 4, "qso:")}) << own << NoData << true << L{p(K::NotOurs, 12)};
        // END-OF-LOG: may stand anywhere, even before the reports, and may repeat.
        QTest::newRow("END-OF-LOG: anywhere is fine")              << withHeader({"END-OF-LOG:", qsoLine("SP9XYZ", "DL1ABC"), "END-OF-LOG:"}) << own << NoData << true << L{};

        // Problems on one row appear in the order Dupe, SameCalls, Earlier.
        QTest::newRow("one line, several problems in kind order")  << withHeader({qsoLine("SP9XYZ", "DL1ABC", "12:00"), qsoLine("SP9XYZ", "SP9XYZ", "11:00")}) << own << NoData << true << L{p(K::Dupe, 13, 12, "SP9XYZ"), p(K::SameCalls, 13, -1, "SP9XYZ"), p(K::Earlier, 13, 12)};
        // NAME is emptied in row 5. Row 12 has ZZ1A with no country, row 13 is the template line,
        // and row 14 repeats SP7QQQ with the own call at an earlier time. Row 15 has equal calls
        // on the 20th, four days after the middle 16th. The NotInScp notes close the list, row by
        // row.
        QTest::newRow("every kind at once, rows in order")         << replaced(withHeader({qsoLine("SP7QQQ", "ZZ1A", "12:00"), templateLine, qsoLine("SP7QQQ", "SP9-12345", "11:00"), qsoLine("K1AB", "K1AB", "11:30", "2024-03-20")}), 5, "NAME:") << own << BothData << true << L{p(K::NoName, 5), p(K::NoCountry, 12, -1, "ZZ1A"), p(K::NotOurs, 13), p(K::Dupe, 14, 12, "SP7QQQ"), p(K::OwnCall, 14, -1, "SP9-12345"), p(K::Earlier, 14, 12), p(K::SameCalls, 15, -1, "K1AB"), p(K::FarDate, 15), p(K::NotInScp, 12, -1, "SP7QQQ"), p(K::NotInScp, 12, -1, "ZZ1A"), p(K::NotInScp, 14, -1, "SP7QQQ")};
        // clang-format on
    }

    void problems()
    {
        QFETCH(QStringList, log);
        QFETCH(QString, usedCall);
        QFETCH(Data, data);
        QFETCH(bool, scpNotes);
        QFETCH(QList<LogProblem>, expected);

        // The Data column chooses which parts the fake offers.
        const FakeCallFacts calls(data == CountriesOnly || data == BothData,
                                  data == ScpOnly || data == BothData);
        LogCheckOptions options;
        options.scpNotes = scpNotes;
        // NoData passes a null pointer, so the check must run with no call data at all.
        const LogCheckResult result =
            checkLog(log, usedCall, data == NoData ? nullptr : &calls, options);
        // Comparing the text of the problems makes a failure print the differing fields.
        QCOMPARE(described(result.problems), described(expected));
    }

    // The call data is asked only what a problem or the summary needs, once a call however often
    // the log holds it: never a call that cannot be one, the own call or a Call 2 that is Call 1
    // again, and nothing of a part that is missing or switched off.
    void asksOnlyWhatItNeeds_data()
    {
        QTest::addColumn<bool>("withCountries");
        QTest::addColumn<bool>("withScp");
        QTest::addColumn<bool>("scpNotes");
        QTest::addColumn<QStringList>("countriesAsked");
        QTest::addColumn<QStringList>("scpAsked");

        // These are the calls in the order they are first asked. SPXYZ is invalid, SP9-12345 is
        // the own call, the second K1AB is Call 1 again, the template line is not ours, and the
        // last line repeats calls already asked.
        const QStringList valid = {"SP9XYZ", "DL1ABC", "K1AB"};
        // clang-format off
        QTest::newRow("both parts")            << true  << true  << true  << valid         << valid;
        QTest::newRow("SCP notes switched off") << true  << true  << false << valid         << QStringList{};
        QTest::newRow("no country data")        << false << true  << true  << QStringList{} << valid;
        QTest::newRow("no SCP data")            << true  << false << true  << valid         << QStringList{};
        // clang-format on
    }

    void asksOnlyWhatItNeeds()
    {
        QFETCH(bool, withCountries);
        QFETCH(bool, withScp);
        QFETCH(bool, scpNotes);
        QFETCH(QStringList, countriesAsked);
        QFETCH(QStringList, scpAsked);

        // Records every question before the fake answers it.
        class Recording : public FakeCallFacts {
        public:
            using FakeCallFacts::FakeCallFacts;
            int placeOf(QStringView call) const override
            {
                countriesAsked << call.toString();
                return FakeCallFacts::placeOf(call);
            }
            bool inScp(QStringView call) const override
            {
                scpAsked << call.toString();
                return FakeCallFacts::inScp(call);
            }
            // The lists are mutable because the overridden questions are const.
            mutable QStringList countriesAsked;
            mutable QStringList scpAsked;
        };
        const Recording calls(withCountries, withScp);
        const QStringList log = withHeader(
            {qsoLine("SP9XYZ", "SPXYZ", "12:00"), qsoLine("SP9-12345", "DL1ABC", "12:01"),
             qsoLine("K1AB", "K1AB", "12:02"), templateLine, qsoLine("DL1ABC", "SP9XYZ", "12:03")});
        LogCheckOptions options;
        options.scpNotes = scpNotes;
        checkLog(log, "SP9-12345", &calls, options);
        QCOMPARE(calls.countriesAsked, countriesAsked);
        QCOMPARE(calls.scpAsked, scpAsked);
    }

    // The window marks the line the program itself shows as a dupe: on a random log, every line
    // the check calls a dupe, and only those, has an earlier first row in the dupe index, and the
    // check names that row.
    void dupesAreTheDupeIndexs()
    {
        const QStringList calls = {"SP9XYZ", "DL1ABC", "K1AB",
                                   "SQ9ŁÓD", "",       "ABCDEFGHIJKLMNOPQRST"};
        // The fixed seed makes every run build the same log, so a failure can be repeated.
        std::mt19937 random(20240316);
        // below(n) returns 0 to n - 1, by the remainder of the generator's output.
        const auto below = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
        QStringList log = header();
        for (int i = 0; i < 400; ++i) {
            // About one line in twenty is the template line, which the check treats as not ours.
            if (below(20) == 0) {
                log << templateLine;
                continue;
            }
            // Call 1 comes from a list that includes an invalid Polish call, an empty call and a
            // long one. The band index runs from -1 to BandCount - 1, so reports without a band
            // occur too.
            log << qsoLine(calls.at(below(static_cast<int>(calls.size()))), "W2XY", "12:00",
                           "2024-03-16", below(BandCount + 1) - 1, below(2));
        }

        // A cleared line keeps its row, so the row numbers of the index match those of the log.
        QStringList dupeIndexLines = log;
        for (QString &line : dupeIndexLines) {
            if (line == templateLine)
                line.clear(); // a line not ours stands for no contact
        }
        DupeIndex index;
        index.reset(dupeIndexLines);

        QStringList expected;
        for (int row = 0; row < log.size(); ++row) {
            // Header lines and the template line give no entry to compare.
            const std::optional<QsoEntry> entry = entryFromQsoLine(log.at(row));
            if (!entry || log.at(row) == templateLine)
                continue;
            const int first = index.firstRow(entry->call1, entry->bandIndex, entry->modeIndex);
            // A row is expected as a dupe when the first row of its call, band and mode is another
            // row; a negative result means the index has no such row.
            if (first >= 0 && first != row)
                expected << QStringLiteral("%1 of %2").arg(row).arg(first);
        }
        QStringList found;
        for (const LogProblem &problem : checkLog(log, "SP9-12345", nullptr).problems) {
            if (problem.kind == K::Dupe)
                found << QStringLiteral("%1 of %2").arg(problem.row).arg(problem.otherRow);
        }
        // Checks that the random log did produce dupes, so the comparison that follows does test
        // something.
        QVERIFY(expected.size() > 100); // the random log does have dupes
        QCOMPARE(found, expected);
    }
};

QTEST_GUILESS_MAIN(TestLogCheck)
#include "tst_logcheck.moc"
