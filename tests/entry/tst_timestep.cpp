/*
 * Checks stepTime, which moves a logged date and time one minute forward or back from a minute
 * counter. It carries into the hour and across midnight into the day. The counter comes from a
 * key, which holds the value before the step, or from a spinner, whose arrow has already moved it
 * within -1..60. addBothSources runs each ordinary row through both sources, so their results must
 * agree. The result holds the new date, time and counter, a failure kind and the text that could
 * not be read. edges covers the rows where the sources part ways, and holdCounter clamps a value
 * into the spinner range.
 */
#include "entry/TimeStep.h"

#include <QTest>

using namespace zorv;

// These enums serve as data columns, so they must be registered as metatypes.
Q_DECLARE_METATYPE(zorv::StepDirection)
Q_DECLARE_METATYPE(zorv::StepSource)
Q_DECLARE_METATYPE(zorv::StepFailure)

namespace {
constexpr auto Up = StepDirection::Forward;
constexpr auto Down = StepDirection::Backward;
constexpr auto Key = StepSource::Key;
constexpr auto Spinner = StepSource::Spinner;

// One row as the user sees it: the counter before the key is pressed. The spinner meets the
// same row with its position already moved by the arrow, held within -1..60.
void addBothSources(const char *name, const QString &date, const QString &time, int counter,
                    StepDirection direction, const QString &dateAfter, const QString &timeAfter,
                    int counterAfter)
{
    // For the spinner the arrow has already acted: counter 59 forward becomes 60, counter 0
    // backward becomes -1, and qBound keeps the value within -1..60.
    const int moved = qBound(-1, counter + (direction == Up ? 1 : -1), 60);
    QTest::addRow("%s, key", name)
        << date << time << counter << direction << Key << dateAfter << timeAfter << counterAfter;
    QTest::addRow("%s, spinner", name)
        << date << time << moved << direction << Spinner << dateAfter << timeAfter << counterAfter;
}
} // namespace

class TestTimeStep : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void step_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("counter");
        QTest::addColumn<StepDirection>("direction");
        QTest::addColumn<StepSource>("source");
        QTest::addColumn<QString>("dateAfter");
        QTest::addColumn<QString>("timeAfter");
        QTest::addColumn<int>("counterAfter");

        const QString d = QStringLiteral("2003-04-05");
        // clang-format off
        addBothSources("one minute on",                                              d,            "15:00", 0,  Up,   d,            "15:01", 1);
        addBothSources("minute 9 to 10",                                             d,            "09:09", 9,  Up,   d,            "09:10", 10);
        // The counter leaving 59 wraps the minute to 00 and adds one to the hour, which is written
        // with two digits.
        addBothSources("09:59 carries into hour 10",                                 d,            "09:59", 59, Up,   d,            "10:00", 0);
        addBothSources("10:59 carries into hour 11",                                 d,            "10:59", 59, Up,   d,            "11:00", 0);
        // At 23:59 the hour wraps to 00 and the date moves on one calendar day.
        addBothSources("past midnight to day 6",                                     d,            "23:59", 59, Up,   "2003-04-06", "00:00", 0);
        addBothSources("past midnight day 9 to 10",                                  "2003-04-09", "23:59", 59, Up,   "2003-04-10", "00:00", 0);
        addBothSources("past midnight day 29 to 30",                                 "2003-04-29", "23:59", 59, Up,   "2003-04-30", "00:00", 0);
        addBothSources("April 30 goes to May 1",                                     "2003-04-30", "23:59", 59, Up,   "2003-05-01", "00:00", 0);
        addBothSources("May 31 goes to June 1",                                      "2003-05-31", "23:59", 59, Up,   "2003-06-01", "00:00", 0);
        addBothSources("one minute back",                                            d,            "15:00", 0,  Down, d,            "14:59", 59);
        addBothSources("10:00 back into hour 9",                                     d,            "10:00", 0,  Down, d,            "09:59", 59);
        addBothSources("minute 10 to 9",                                             d,            "09:10", 10, Down, d,            "09:09", 9);
        addBothSources("back past midnight day 10 to 9",                             "2003-04-10", "00:00", 0,  Down, "2003-04-09", "23:59", 59);
        addBothSources("April 1 goes back to March 31",                              "2003-04-01", "00:00", 0,  Down, "2003-03-31", "23:59", 59);
        // The hour is not range-checked, so 25 steps like any other hour until a carry happens.
        addBothSources("hour 25 is not range-checked",                               d,            "25:10", 10, Up,   d,            "25:11", 11);
        // Carrying out of hour 25 moves to the next day and writes 00, the same as carrying out of
        // 23.
        addBothSources("hour 25 carries past midnight",                              d,            "25:59", 59, Up,   "2003-04-06", "00:00", 0);

        // The calendar across years and leap days, and the old day rule for what is no date.
        addBothSources("December 31 goes to next year",                              "2003-12-31", "23:59", 59, Up,   "2004-01-01", "00:00", 0);
        addBothSources("January 1 goes back to last year",                           "2004-01-01", "00:00", 0,  Down, "2003-12-31", "23:59", 59);
        // Stepping back from March 1 follows the real calendar, landing on February 29 in 2004 and
        // on February 28 in 2003.
        addBothSources("leap year back to February 29",                              "2004-03-01", "00:00", 0,  Down, "2004-02-29", "23:59", 59);
        addBothSources("common year back to February 28",                            "2003-03-01", "00:00", 0,  Down, "2003-02-28", "23:59", 59);
        // 1900 is divisible by 100 but not by 400, so February 28 is followed by March 1.
        addBothSources("1900 is no leap year",                                       "1900-02-28", "23:59", 59, Up,   "1900-03-01", "00:00", 0);
        // The separators of the input date are kept, and only the numbers change.
        addBothSources("typed separators kept",                                      "2003/04/30", "23:59", 59, Up,   "2003/05/01", "00:00", 0);
        // When the text is no valid date, only the day changes. Forward it becomes day plus one,
        // held to at most 30, so 45 gives 30, and month and year stay.
        addBothSources("month 13 keeps the old rule, day held at 30",                "2003-13-45", "23:59", 59, Up,   "2003-13-30", "00:00", 0);
        // Backward on such a date the day becomes day minus one, held to at least 1, so 00 gives
        // 01.
        addBothSources("year 0000 keeps the old rule, day held at 1",                "0000-00-00", "00:00", 0,  Down, "0000-00-01", "23:59", 59);
        // 45 back gives 44, because the bound of 30 applies only forward.
        addBothSources("month 13, day 45 back steps to 44: no upper limit backward", "2003-13-45", "00:00", 0,  Down, "2003-13-44", "23:59", 59);
        // 00 forward gives 01, because the bound of 1 applies only backward.
        addBothSources("month 13, day 00 on to 01: no lower limit forward",          "2003-13-00", "23:59", 59, Up,   "2003-13-01", "00:00", 0);
        addBothSources("month 13, day 01 back held at 1",                            "2003-13-01", "00:00", 0,  Down, "2003-13-01", "23:59", 59);
        // April 31 is not a real date, so the fallback rule applies, and day 31 forward is held at
        // 30 instead of reaching May.
        addBothSources("April 31 is no date, day 31 back to 30",                     "2003-04-31", "23:59", 59, Up,   "2003-04-30", "00:00", 0);
        // A nine-character date gives its day from a single digit, 5, and the new day is written
        // back as two digits, 06.
        addBothSources("9-char date reads one day digit",                            "2003-04-5",  "23:59", 59, Up,   "2003-04-06", "00:00", 0);
        // clang-format on
    }

    void step()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(int, counter);
        QFETCH(StepDirection, direction);
        QFETCH(StepSource, source);
        QFETCH(QString, dateAfter);
        QFETCH(QString, timeAfter);
        QFETCH(int, counterAfter);

        // Every row here must step without failure; the rows that fail are in edges.
        const StepResult r = stepTime({date, time, counter}, direction, source);
        QCOMPARE(r.failure, StepFailure::None);
        QCOMPARE(r.date, dateAfter);
        QCOMPARE(r.time, timeAfter);
        QCOMPARE(r.counter, counterAfter);
    }

    // Rows where the key and the spinner part ways, the counter at the edge of its range and
    // hours that are odd numbers to read. The counter given is the spinner's position when the
    // step starts, whichever source it is.
    void edges_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("counter");
        QTest::addColumn<StepDirection>("direction");
        QTest::addColumn<StepSource>("source");
        QTest::addColumn<StepFailure>("failure");
        QTest::addColumn<QString>("failedText");
        QTest::addColumn<QString>("dateAfter");
        QTest::addColumn<QString>("timeAfter");
        QTest::addColumn<int>("counterAfter");

        const QString d = QStringLiteral("2003-04-05");
        const auto None = StepFailure::None;
        const auto Hour = StepFailure::Hour;
        const auto Day = StepFailure::Day;

        // clang-format off
        QTest::newRow("hour 5: fails, key moves nothing")         << d            << "5:07"  << 7  << Up   << Key     << Hour << "5:" << d            << "5:07"  << 7;
        // An hour failure changes neither date nor time. The key row keeps counter 7, the spinner
        // row returns the 8 its arrow already set, and the failed text is the first two
        // characters, "5:".
        QTest::newRow("hour 5: fails, spinner stays moved")       << d            << "5:07"  << 8  << Up   << Spinner << Hour << "5:" << d            << "5:07"  << 8;
        QTest::newRow("hour ab fails, key back moves nothing")    << d            << "ab:cd" << 30 << Down << Key     << Hour << "ab" << d            << "ab:cd" << 30;
        QTest::newRow("hour ab fails, spinner down stays moved")  << d            << "ab:cd" << 29 << Down << Spinner << Hour << "ab" << d            << "ab:cd" << 29;
        // The hour is the first two characters, and a blank after the digit makes them unreadable,
        // while a leading blank or a plus sign is accepted below.
        QTest::newRow("hour with a blank after the digit fails")  << d            << "9 :00" << 0  << Up   << Key     << Hour << "9 " << d            << "9 :00" << 0;
        // An empty time fails on the hour with an empty failed text.
        QTest::newRow("empty time fails")                         << d            << ""      << 0  << Up   << Key     << Hour << ""   << d            << ""      << 0;

        // A day failure arises only on a carry. Date and time stay as given, but the counter still
        // comes back wrapped, so 59 forward gives 0.
        QTest::newRow("8-char date, key forward keeps the wrap")  << "2003-04-"   << "23:59" << 59 << Up   << Key     << Day  << ""   << "2003-04-"   << "23:59" << 0;
        QTest::newRow("8-char date, spinner up keeps the wrap")   << "2003-04-"   << "23:59" << 60 << Up   << Spinner << Day  << ""   << "2003-04-"   << "23:59" << 0;
        // Backward the wrap gives 59, from a key at 0 or from a spinner already at -1.
        QTest::newRow("8-char date, key back keeps the wrap")     << "2003-04-"   << "00:00" << 0  << Down << Key     << Day  << ""   << "2003-04-"   << "00:00" << 59;
        QTest::newRow("8-char date, spinner down keeps the wrap") << "2003-04-"   << "00:00" << -1 << Down << Spinner << Day  << ""   << "2003-04-"   << "00:00" << 59;
        // The failed text is the two characters where the day should stand, here x5.
        QTest::newRow("letter in the day fails on a carry")       << "2003-04-x5" << "23:59" << 59 << Up   << Key     << Day  << "x5" << "2003-04-x5" << "23:59" << 0;
        // 22:59 forward only reaches 23:00 without a carry into the day, so the unreadable date is
        // never read and nothing fails.
        QTest::newRow("day not read without a carry")             << "2003-04-"   << "22:59" << 59 << Up   << Key     << None << ""   << "2003-04-"   << "23:00" << 0;

        // The counter decides, not the minutes shown: 60 forward wraps to 0 and carries into hour
        // 16, and 60 back gives 59 in the same hour.
        QTest::newRow("15:60 Page Up wraps to 16:00")             << d            << "15:60" << 60 << Up   << Key     << None << ""   << d            << "16:00" << 0;
        QTest::newRow("15:60 Page Down gives 15:59")              << d            << "15:60" << 60 << Down << Key     << None << ""   << d            << "15:59" << 59;
        // The spinner at 59 has already stepped back from 60, so the result matches the Page Down
        // row.
        QTest::newRow("15:60 down arrow gives 15:59")             << d            << "15:60" << 59 << Down << Spinner << None << ""   << d            << "15:59" << 59;
        // The 75 shown in the time is ignored, and the counter held at 60 gives the same results
        // as 15:60.
        QTest::newRow("15:75 held at 60, Page Up gives 16:00")    << d            << "15:75" << 60 << Up   << Key     << None << ""   << d            << "16:00" << 0;
        QTest::newRow("15:75 held at 60, Page Down gives 15:59")  << d            << "15:75" << 60 << Down << Key     << None << ""   << d            << "15:59" << 59;
        // The minutes come from the counter: 30 plus one gives 15:31, although the text shows
        // 15:00.
        QTest::newRow("minutes shown are not read")               << d            << "15:00" << 30 << Up   << Key     << None << ""   << d            << "15:31" << 31;

        // A leading blank or a plus sign is read as part of the hour number, giving 9, and the
        // hour is written back as 09.
        QTest::newRow("hour with leading blank")                  << d            << " 9:30" << 30 << Up   << Key     << None << ""   << d            << "09:31" << 31;
        QTest::newRow("hour with plus sign")                      << d            << "+9:30" << 30 << Up   << Key     << None << ""   << d            << "09:31" << 31;
        // Hour -1 is read as a number, and stepping back from minute 0 lands on 23:59 of the day
        // before.
        QTest::newRow("hour -1 back carries past midnight")       << d            << "-1:00" << 0  << Down << Key     << None << ""   << "2003-04-04" << "23:59" << 59;
        // clang-format on
    }

    void edges()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(int, counter);
        QFETCH(StepDirection, direction);
        QFETCH(StepSource, source);
        QFETCH(StepFailure, failure);
        QFETCH(QString, failedText);
        QFETCH(QString, dateAfter);
        QFETCH(QString, timeAfter);
        QFETCH(int, counterAfter);

        const StepResult r = stepTime({date, time, counter}, direction, source);
        QCOMPARE(r.failure, failure);
        QCOMPARE(r.failedText, failedText);
        QCOMPARE(r.date, dateAfter);
        QCOMPARE(r.time, timeAfter);
        QCOMPARE(r.counter, counterAfter);
    }

    // Holding Page Up: each key-down steps from what the last one left.
    void keyRepeatCarriesIntoTheHour()
    {
        // Each result is fed back as the next input, as happens while a key is held, so 15:58
        // steps to 15:59, then to 16:00 with the carry, then to 16:01.
        StepInput in{QStringLiteral("2003-04-05"), QStringLiteral("15:58"), 58};
        QStringList times;
        for (int i = 0; i < 3; ++i) {
            const StepResult r = stepTime(in, Up, Key);
            times << r.time;
            in = {r.date, r.time, r.counter};
        }
        QCOMPARE(times, QStringList({"15:59", "16:00", "16:01"}));
    }

    void holdCounterKeepsTheSpinnerRange()
    {
        // Values beyond the spinner range are clamped to its named bounds, while -1 and 60 at its
        // ends pass through unchanged.
        QCOMPARE(holdCounter(75), MinuteCounterMax);
        QCOMPARE(holdCounter(-2), MinuteCounterMin);
        QCOMPARE(holdCounter(60), 60);
        QCOMPARE(holdCounter(-1), -1);
    }
};

QTEST_GUILESS_MAIN(TestTimeStep)
#include "tst_timestep.moc"
