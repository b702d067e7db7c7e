/*
 * Checks three free entry helpers with data-driven rows. One gives the default signal report and
 * its maximum length for a mode index. One tells which characters the report field swallows. One
 * upper-cases only ASCII letters.
 */
#include "entry/EntryRules.h"

#include <QTest>

using namespace zorv;

class TestEntryRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reportDefault_data()
    {
        QTest::addColumn<int>("modeIndex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");

        // clang-format off
        QTest::newRow("SSB")              << 0  << "59"  << 2;
        QTest::newRow("CW")               << 1  << "599" << 3;
        // Index -1, meaning no mode is selected, gets the same default as index 1: "599" with at
        // most three characters.
        QTest::newRow("no mode selected") << -1 << "599" << 3;
        // clang-format on
    }

    void reportDefault()
    {
        QFETCH(int, modeIndex);
        QFETCH(QString, text);
        QFETCH(int, maxLength);

        const ReportDefault r = reportDefaultForMode(modeIndex);
        QCOMPARE(r.text, text);
        QCOMPARE(r.maxLength, maxLength);
    }

    void reportLetterFilter_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<bool>("swallowed");

        // clang-format off
        QTest::newRow("A")                            << QChar('A')  << true;
        QTest::newRow("Z")                            << QChar('Z')  << true;
        QTest::newRow("a")                            << QChar('a')  << true;
        QTest::newRow("z")                            << QChar('z')  << true;
        // The characters on each side of both letter ranges pin the bounds exactly: only A–Z and
        // a–z are swallowed.
        QTest::newRow("@ just below A")               << QChar('@')  << false;
        QTest::newRow("[ just above Z")               << QChar('[')  << false;
        QTest::newRow("backquote just below a")       << QChar('`')  << false;
        QTest::newRow("{ just above z")               << QChar('{')  << false;
        QTest::newRow("digit")                        << QChar('5')  << false;
        // Digits, blanks and control characters such as backspace pass through and are not
        // swallowed.
        QTest::newRow("blank")                        << QChar(' ')  << false;
        QTest::newRow("backspace")                    << QChar('\b') << false;
        // Letters outside ASCII are not swallowed, even though they are letters.
        QTest::newRow("Polish small l with stroke")   << QChar(u'ł') << false;
        QTest::newRow("Polish capital A with ogonek") << QChar(u'Ą') << false;
        // clang-format on
    }

    void reportLetterFilter()
    {
        QFETCH(QChar, c);
        QFETCH(bool, swallowed);
        QCOMPARE(isSwallowedByReport(c), swallowed);
    }

    void upperCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");

        // clang-format off
        QTest::newRow("letters and digits")       << "sp9abc/p 12z" << "SP9ABC/P 12Z";
        // Only ASCII a–z are upper-cased, so in "łódź" just the d changes, while ł, ó and ź stay
        // as they are.
        QTest::newRow("Polish letters untouched") << "łódź"         << "łóDź";
        // Capitals stay as they are, and the signs just outside the a–z range, backquote and
        // braces, are not touched.
        QTest::newRow("capitals and signs kept")  << "AbC-{`}@"     << "ABC-{`}@";
        QTest::newRow("empty")                    << ""             << "";
        // clang-format on
    }

    void upperCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QCOMPARE(upperAsciiLetters(text), upper);
    }
};

// Runs the slots without a GUI application, because the helpers need none.
QTEST_GUILESS_MAIN(TestEntryRules)
#include "tst_entryrules.moc"
