/*
 * Checks checkDate and checkTime. Each first removes blanks, then refuses text of the wrong length
 * as a format fault, and after that refuses a non-digit in a digit position as a data fault. Each
 * result carries the stripped text, whether any blank was removed, and the outcome. checkTime also
 * returns the minute it read, which is compared only for accepted text. Neither check tests
 * ranges, and the separator positions may hold any character.
 */
#include "entry/FieldCheck.h"

#include <QTest>

using namespace zorv;

// Registering the outcome enum lets it be a data column and pass through QFETCH.
Q_DECLARE_METATYPE(zorv::FieldCheckOutcome)

namespace {
constexpr auto Accepted = FieldCheckOutcome::Accepted;
constexpr auto FormatRefused = FieldCheckOutcome::FormatRefused;
constexpr auto DataRefused = FieldCheckOutcome::DataRefused;
} // namespace

class TestFieldCheck : public QObject {
    Q_OBJECT

private:
    // Shared by both data functions so that the first four columns match; time_data adds the
    // minute as a fifth.
    static void addColumns()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blanksRemoved");
        QTest::addColumn<FieldCheckOutcome>("outcome");
    }

private Q_SLOTS:
    void date_data()
    {
        addColumns();
        // clang-format off
        QTest::newRow("start value")                            << "2003-04-05"      << "2003-04-05"      << false << Accepted;
        QTest::newRow("slashes")                                << "2003/04/05"      << "2003/04/05"      << false << Accepted;
        QTest::newRow("dots")                                   << "2003.04.05"      << "2003.04.05"      << false << Accepted;
        // Separator positions accept any character, even letters; only the eight digit positions
        // are tested.
        QTest::newRow("letters as separators")                  << "2003x04y05"      << "2003x04y05"      << false << Accepted;
        // Blanks go before the length test, so this twelve-character input becomes ten characters
        // and is accepted.
        QTest::newRow("blank before and after")                 << " 2003-04-05 "    << "2003-04-05"      << true  << Accepted;
        // No range check is made: month 13 and day 45 pass as long as their positions hold digits.
        QTest::newRow("month 13 day 45 not range-checked")      << "2003-13-45"      << "2003-13-45"      << false << Accepted;
        QTest::newRow("all zeros not range-checked")            << "0000-00-00"      << "0000-00-00"      << false << Accepted;
        // After blanks go, a date must be exactly ten characters, and any other length is a format
        // fault before any digit is looked at.
        QTest::newRow("8 chars")                                << "2003-4-5"        << "2003-4-5"        << false << FormatRefused;
        QTest::newRow("11 chars")                               << "2003-04-055"     << "2003-04-055"     << false << FormatRefused;
        QTest::newRow("empty")                                  << ""                << ""                << false << FormatRefused;
        QTest::newRow("blanks only")                            << "   "             << ""                << true  << FormatRefused;
        // Blanks are removed from inside the text too, so this ten-character input shrinks to nine
        // and is refused for its length.
        QTest::newRow("blank inside leaves 9 chars")            << "2003-04- 5"      << "2003-04-5"       << true  << FormatRefused;
        QTest::newRow("letter in the day")                      << "2003-04-0a"      << "2003-04-0a"      << false << DataRefused;
        QTest::newRow("letter in the month")                    << "2003-0a-05"      << "2003-0a-05"      << false << DataRefused;
        QTest::newRow("minus sign for the first digit")         << "-003-04-05"      << "-003-04-05"      << false << DataRefused;
        // Only blanks are removed, so a tab stays in a digit position and makes the fault one of
        // data.
        QTest::newRow("tab in a digit position is not removed") << "2003-04-\t5"     << "2003-04-\t5"     << false << DataRefused;
        // Digits must be ASCII, and a digit from another script fails the digit test.
        QTest::newRow("Arabic-Indic digit is no digit")         << "2003-04-0\u0665" << "2003-04-0\u0665" << false << DataRefused;
        // The text returned is stripped of blanks even when it is refused.
        QTest::newRow("refused text still loses its blanks")    << " 2003-0a-05"     << "2003-0a-05"      << true  << DataRefused;
        // clang-format on
    }

    void date()
    {
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(bool, blanksRemoved);
        QFETCH(FieldCheckOutcome, outcome);

        const FieldCheckResult r = checkDate(input);
        QCOMPARE(r.text, text);
        QCOMPARE(r.blanksRemoved, blanksRemoved);
        QCOMPARE(r.outcome, outcome);
    }

    void time_data()
    {
        addColumns();
        QTest::addColumn<int>("minute");

        // clang-format off
        QTest::newRow("start value")                  << "15:00"      << "15:00"      << false << Accepted      << 0;
        QTest::newRow("dot as separator")             << "15.07"      << "15.07"      << false << Accepted      << 7;
        // The third character is an unchecked separator, so a digit there passes, and the minute
        // comes from the last two characters, here 00.
        QTest::newRow("digit as separator")           << "15000"      << "15000"      << false << Accepted      << 0;
        // Blanks inside go first, so "1 5:0 7" becomes the five characters "15:07", with minute 7.
        QTest::newRow("blanks inside removed")        << "1 5:0 7"    << "15:07"      << true  << Accepted      << 7;
        QTest::newRow("99:99 not range-checked")      << "99:99"      << "99:99"      << false << Accepted      << 99;
        // The minute is read as written, so 75 comes back unchanged.
        QTest::newRow("minute 75 read as it stands")  << "25:75"      << "25:75"      << false << Accepted      << 75;
        QTest::newRow("4 chars")                      << "5:07"       << "5:07"       << false << FormatRefused << 0;
        // Once the leading blank goes, four characters remain, so the length test refuses the
        // input and still reports the blank as removed.
        QTest::newRow("blank before one-digit hour")  << " 5:07"      << "5:07"       << true  << FormatRefused << 0;
        QTest::newRow("6 chars")                      << "15:007"     << "15:007"     << false << FormatRefused << 0;
        QTest::newRow("empty")                        << ""           << ""           << false << FormatRefused << 0;
        QTest::newRow("letters in the hour")          << "ab:07"      << "ab:07"      << false << DataRefused   << 0;
        QTest::newRow("letter in the minute")         << "15:0a"      << "15:0a"      << false << DataRefused   << 0;
        QTest::newRow("tab for the first digit")      << "\t5:07"     << "\t5:07"     << false << DataRefused   << 0;
        QTest::newRow("minus sign")                   << "-1:00"      << "-1:00"      << false << DataRefused   << 0;
        QTest::newRow("full-width digit is no digit") << "15:0\uff17" << "15:0\uff17" << false << DataRefused   << 0;
        // clang-format on
    }

    void time()
    {
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(bool, blanksRemoved);
        QFETCH(FieldCheckOutcome, outcome);
        QFETCH(int, minute);

        const FieldCheckResult r = checkTime(input);
        QCOMPARE(r.text, text);
        QCOMPARE(r.blanksRemoved, blanksRemoved);
        QCOMPARE(r.outcome, outcome);
        // Refused rows list a minute of 0, but it is not compared for them.
        if (outcome == Accepted)
            QCOMPARE(r.minute, minute);
    }
};

QTEST_GUILESS_MAIN(TestFieldCheck)
#include "tst_fieldcheck.moc"
