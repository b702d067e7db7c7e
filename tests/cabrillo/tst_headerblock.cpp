/*
 * Tests buildHeaderBlock and firstMissingHeaderField. The block is twelve fixed rows, plus one
 * SOAPBOX row for each soapbox line, placed before the closing generated SOAPBOX row. The call
 * loses every space, the other fields go in as typed, and an empty field leaves its row prefix
 * alone. firstMissingHeaderField checks the used call, then the name, then the street, and reports
 * the first one that is empty; spaces count as filled.
 */
#include "cabrillo/HeaderBlock.h"

#include <QTest>

using namespace zorv;

// Registered so that these types can be columns of the data-driven tests below.
Q_DECLARE_METATYPE(zorv::HeaderFields)
Q_DECLARE_METATYPE(zorv::MissingHeaderField)

namespace {
// The required fields filled, every other field as the dialog creates it.
HeaderFields requiredOnly()
{
    HeaderFields f;
    f.usedCall = QStringLiteral("N0CALL");
    f.claimedScore = QStringLiteral("0");
    f.name = QStringLiteral("Jan Kowalski");
    f.street = QStringLiteral("ul. Długa 5");
    return f;
}
} // namespace

class TestHeaderBlock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With only the required fields the block has twelve rows: an empty soapbox adds no row of its
    // own, only the generated SOAPBOX row.
    void requiredFieldsOnlyGiveTwelveRows()
    {
        QCOMPARE(buildHeaderBlock(requiredOnly()),
                 QStringList({
                     "START-OF-LOG: 2.0",
                     "CONTEST: ZORV CONTEST",
                     "CALLSIGN: N0CALL",
                     "CATEGORY: SWL",
                     "CLAIMED-SCORE: 0",
                     "NAME: Jan Kowalski",
                     "E-MAIL: ",
                     "ADDRESS: ul. Długa 5",
                     "ADDRESS: ",
                     "ADDRESS: ",
                     "OPERATORS: ",
                     "SOAPBOX: Generated for ZORV Contest by TAVRIN's software",
                 }));
    }

    void everyFieldAndMemoLineInPlace()
    {
        HeaderFields f;
        f.usedCall = QStringLiteral("SP9 XYZ");
        f.claimedScore = QStringLiteral("1234");
        // Leading, trailing and doubled spaces in the name are kept, as the NAME row below shows.
        f.name = QStringLiteral(" Zażółć  Gęślą ");
        f.email = QStringLiteral("jan@example.org");
        f.street = QStringLiteral("ul. Długa 5");
        f.city = QStringLiteral("30-001 Kraków");
        f.country = QStringLiteral("Polska");
        f.operators = QStringLiteral("SP9XYZ SP9ABC");
        // An empty memo line still gives its own SOAPBOX row, and trailing spaces stay.
        f.soapboxLines = QStringList{"Pierwszy wiersz", "", "trzeci wiersz "};

        QCOMPARE(buildHeaderBlock(f),
                 QStringList({
                     "START-OF-LOG: 2.0",
                     "CONTEST: ZORV CONTEST",
                     "CALLSIGN: SP9XYZ",
                     "CATEGORY: SWL",
                     "CLAIMED-SCORE: 1234",
                     "NAME:  Zażółć  Gęślą ",
                     "E-MAIL: jan@example.org",
                     "ADDRESS: ul. Długa 5",
                     "ADDRESS: 30-001 Kraków",
                     "ADDRESS: Polska",
                     "OPERATORS: SP9XYZ SP9ABC",
                     "SOAPBOX: Pierwszy wiersz",
                     "SOAPBOX: ",
                     "SOAPBOX: trzeci wiersz ",
                     "SOAPBOX: Generated for ZORV Contest by TAVRIN's software",
                 }));
    }

    void callsignRow_data()
    {
        QTest::addColumn<QString>("usedCall");
        QTest::addColumn<QString>("row");

        // clang-format off
        QTest::newRow("blank inside the call")    << "N0 CALL"       << "CALLSIGN: N0CALL";
        QTest::newRow("blanks around and inside") << "  N0  CALL/P " << "CALLSIGN: N0CALL/P";
        // A call of spaces only becomes empty, so its row is the prefix alone.
        QTest::newRow("blanks only")              << "   "           << "CALLSIGN: ";
        QTest::newRow("lower case kept")          << "n0call"        << "CALLSIGN: n0call";
        // clang-format on
    }

    void callsignRow()
    {
        QFETCH(QString, usedCall);
        QFETCH(QString, row);
        HeaderFields f = requiredOnly();
        f.usedCall = usedCall;
        const QStringList block = buildHeaderBlock(f);
        // The block stays at 12 rows whatever the call, with the CALLSIGN row at index 2.
        QCOMPARE(block.size(), 12);
        QCOMPARE(block.at(2), row);
    }

    void emptyClaimedScoreGivesItsPrefixAlone()
    {
        HeaderFields f = requiredOnly();
        f.claimedScore.clear();
        QCOMPARE(buildHeaderBlock(f).at(4), QStringLiteral("CLAIMED-SCORE: "));
    }

    void firstMissing_data()
    {
        QTest::addColumn<HeaderFields>("fields");
        QTest::addColumn<MissingHeaderField>("missing");

        HeaderFields f = requiredOnly();
        // clang-format off
        QTest::newRow("all required filled")                       << f << MissingHeaderField::None;

        f = requiredOnly();
        f.usedCall.clear();
        QTest::newRow("call empty")                                << f << MissingHeaderField::UsedCall;
        // The call is checked before the name and the street, so with several empty fields it is
        // always the one reported.
        f.name.clear();
        QTest::newRow("call and name empty reports the call")      << f << MissingHeaderField::UsedCall;
        f.street.clear();
        QTest::newRow("all three empty reports the call")          << f << MissingHeaderField::UsedCall;

        f = requiredOnly();
        f.name.clear();
        QTest::newRow("name empty")                                << f << MissingHeaderField::Name;
        // The name is checked before the street, so it is reported when both are empty.
        f.street.clear();
        QTest::newRow("name and street empty reports the name")    << f << MissingHeaderField::Name;

        f = requiredOnly();
        f.street.clear();
        QTest::newRow("street empty")                              << f << MissingHeaderField::Street;

        // Starting from a default HeaderFields leaves the claimed score, city and the rest empty,
        // yet the result is None: only the call, name and street are checked, and strings of
        // spaces count as filled.
        f = HeaderFields();
        f.usedCall = QStringLiteral(" ");
        f.name = QStringLiteral("  ");
        f.street = QStringLiteral(" ");
        QTest::newRow("blanks count as filled, city never tested") << f << MissingHeaderField::None;
        // clang-format on
    }

    void firstMissing()
    {
        QFETCH(HeaderFields, fields);
        QFETCH(MissingHeaderField, missing);
        QCOMPARE(firstMissingHeaderField(fields), missing);
    }
};

QTEST_GUILESS_MAIN(TestHeaderBlock)
#include "tst_headerblock.moc"
