/*
 * Tests DupeIndex against a plain list that gets the same edits. Each row of firstRow_data starts
 * from the eight-line startLog and applies its Change list to both the index and a QStringList
 * through apply. firstRow then checks that the counts agree and that firstRow returns the expected
 * row. agreesWithAScanOverRandomChanges runs thousands of seeded random appends, replaces, removes
 * and resets, keeping an optional Contact per row. It checks every answer against firstRowByScan,
 * which compares band, mode folded to SSB-or-not, and the call cut to twenty characters with its
 * spaces removed.
 */
#include "log/Bands.h"
#include "log/DupeIndex.h"
#include "log/QsoLine.h"

#include <QTest>
#include <optional>
#include <random>

using namespace zorv;

namespace {
// One change of the log, made to the index and to a plain list alike.
struct Change {
    // Append and Replace carry one line in lines, Reset carries the whole new log, and Remove
    // carries none.
    enum Kind { Append, Replace, Remove, Reset };
    Kind kind = Append;
    // Used only by Replace and Remove; -1 otherwise.
    int row = -1;
    QStringList lines;
};

Change appended(const QString &line)
{
    return {Change::Append, -1, {line}};
}

Change replaced(int row, const QString &line)
{
    return {Change::Replace, row, {line}};
}

Change removed(int row)
{
    return {Change::Remove, row, {}};
}

Change resetTo(const QStringList &lines)
{
    return {Change::Reset, -1, lines};
}

// The index gets every change unguarded, including rows outside the log, while the list is only
// touched for rows in range. The later count comparison therefore checks that the index also
// leaves out-of-range rows alone.
void apply(const Change &change, DupeIndex &index, QStringList &lines)
{
    switch (change.kind) {
    case Change::Append:
        index.append(change.lines.first());
        lines.append(change.lines.first());
        break;
    case Change::Replace:
        index.replace(change.row, change.lines.first());
        if (change.row >= 0 && change.row < lines.size())
            lines[change.row] = change.lines.first();
        break;
    case Change::Remove:
        index.remove(change.row);
        if (change.row >= 0 && change.row < lines.size())
            lines.removeAt(change.row);
        break;
    case Change::Reset:
        index.reset(change.lines);
        lines = change.lines;
        break;
    }
}

// Only band, mode and Call 1 vary; every other field is the same on each line, so two lines differ
// exactly where a dupe test looks.
QString qsoLine(int band, int mode, const QString &call1)
{
    return buildQsoLine(QsoEntry{band, mode, QStringLiteral("2003-04-05"), QStringLiteral("15:00"),
                                 call1, QStringLiteral("Q2XYZ"), QStringLiteral("59"),
                                 QStringLiteral("123")});
}

// Values are passed as band numbers, with NoBand as -1 for a line whose band is not found.
enum Band { NoBand = -1, B160, B80, B40, B20, B15, B10 };
// contactOf only asks whether the mode equals SSB, so any other value counts as CW.
enum Mode { SSB = 0, CW = 1 };

// The log every row of the table starts from.
QStringList startLog()
{
    // Rows 0 and 1 are header lines, rows 2 to 6 are contacts and row 7 ends the log, so a line
    // appended with no prior removals lands at row 8.
    return {
        QStringLiteral("START-OF-LOG: 3.0"), QStringLiteral("CALLSIGN: Q1ABC"),
        qsoLine(B20, SSB, "Q1ABC"), // 2
        qsoLine(B40, SSB, "Q1ABC"), // 3: same call, other band
        qsoLine(B20, CW, "Q1ABC"),  // 4: same call, other mode
        qsoLine(B20, SSB, "Q2XYZ"), // 5
        qsoLine(B20, SSB, "Q1ABC"), // 6: the second of row 2's contact
        QStringLiteral("END-OF-LOG:"),
    };
}

// A dupe told from what was typed rather than from columns: the same band and mode, and the same
// Call 1 once cut to its room and rid of blanks.
struct Contact {
    int band;
    // Mode folded to SSB or not, so mode 7 and mode 1 compare equal.
    bool ssb;
    QString call;
};

QString comparableCall(const QString &typed)
{
    // Cutting comes before removing blanks, so only the first twenty typed characters count: a
    // typed 22-letter call matches a stored one that shares its first twenty letters. Only the
    // space character is removed; a tab stays.
    return typed.left(20).remove(QLatin1Char(' ')); // Call 1 has twenty columns
}

std::optional<Contact> contactOf(int band, int mode, const QString &call1)
{
    const QString call = comparableCall(call1);
    // A call that is empty or all spaces gives no contact, so it is never found and never matches
    // a line.
    if (call.isEmpty())
        return std::nullopt;
    return Contact{band, mode == SSB, call};
}

// The brute-force answer: every line looked at, in order.
int firstRowByScan(const QList<std::optional<Contact>> &log, int band, int mode,
                   const QString &call1, int exceptRow)
{
    const std::optional<Contact> wanted = contactOf(band, mode, call1);
    if (!wanted)
        return -1;
    // Rows are scanned from 0 upward, so the first match is the lowest row, skipping exceptRow;
    // rows holding no contact never match.
    for (int row = 0; row < log.size(); ++row) {
        const std::optional<Contact> &c = log.at(row);
        if (row != exceptRow && c && c->band == wanted->band && c->ssb == wanted->ssb &&
            c->call == wanted->call)
            return row;
    }
    return -1;
}
} // namespace

// Lets QList<Change> be a QTest column.
Q_DECLARE_METATYPE(Change)

class TestDupeIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row names changes applied to startLog in order, then a query of call, band, mode and a
    // row to skip, and the row firstRow must return or -1.
    void firstRow_data()
    {
        QTest::addColumn<QList<Change>>("changes");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("exceptRow");
        QTest::addColumn<int>("expected");

        using C = QList<Change>;
        // clang-format off
        QTest::newRow("same band and mode: first row") << C{} << "Q1ABC" << int(B20) << int(SSB) << -1 << 2;
        QTest::newRow("same call, other band") << C{} << "Q1ABC" << int(B40) << int(SSB) << -1 << 3;
        QTest::newRow("same call, other mode") << C{} << "Q1ABC" << int(B20) << int(CW) << -1 << 4;
        QTest::newRow("band with no such contact") << C{} << "Q1ABC" << int(B80) << int(SSB) << -1 << -1;
        QTest::newRow("mode with no such contact") << C{} << "Q2XYZ" << int(B20) << int(CW) << -1 << -1;
        QTest::newRow("any mode but 0 is CW") << C{} << "Q1ABC" << int(B20) << 7 << -1 << 4;
        QTest::newRow("call not in the log") << C{} << "Q9NEW" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("blanks typed in the call") << C{} << " Q1 ABC " << int(B20) << int(SSB) << -1 << 2;
        QTest::newRow("empty call is never a dupe") << C{appended(qsoLine(B20, SSB, ""))} << "" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("blank call is never a dupe") << C{appended(qsoLine(B20, SSB, "  "))} << "   " << int(B20) << int(SSB) << -1 << -1;
        // Removing row 0 shifts the first Q1ABC contact from row 2 to row 1.
        QTest::newRow("delete above: the row moves up") << C{removed(0)} << "Q1ABC" << int(B20) << int(SSB) << -1 << 1;
        // Row 1 then row 0 go, so Q2XYZ moves from row 5 to row 3.
        QTest::newRow("two deletes above") << C{removed(1), removed(0)} << "Q2XYZ" << int(B20) << int(SSB) << -1 << 3;
        QTest::newRow("delete below: the row stays") << C{removed(5)} << "Q1ABC" << int(B20) << int(SSB) << -1 << 2;
        QTest::newRow("first deleted: the second is found") << C{removed(2)} << "Q1ABC" << int(B20) << int(SSB) << -1 << 5;
        // Row 6 is removed first so that row 2 still names the first contact when it goes.
        QTest::newRow("both deleted") << C{removed(6), removed(2)} << "Q1ABC" << int(B20) << int(SSB) << -1 << -1;
        // Row 8 is one past the end of an eight-line log and -1 is before it; both must leave rows
        // and count unchanged.
        QTest::newRow("delete outside the log changes nothing") << C{removed(8), removed(-1)} << "Q1ABC" << int(B20) << int(SSB) << -1 << 2;
        // Row 2 leaves the 20M SSB key, so the remaining one at row 6 is found.
        QTest::newRow("replace to another band: old key") << C{replaced(2, qsoLine(B15, SSB, "Q1ABC"))} << "Q1ABC" << int(B20) << int(SSB) << -1 << 6;
        QTest::newRow("replace to another band: new key") << C{replaced(2, qsoLine(B15, SSB, "Q1ABC"))} << "Q1ABC" << int(B15) << int(SSB) << -1 << 2;
        QTest::newRow("replace both: the contact disappears") << C{replaced(2, qsoLine(B20, SSB, "Q9NEW")), replaced(6, qsoLine(B20, CW, "Q1ABC"))} << "Q1ABC" << int(B20) << int(SSB) << -1 << -1;
        // Row 5 moves to a new key whose only line it is.
        QTest::newRow("replace a later line into the contact") << C{replaced(5, qsoLine(B10, CW, "Q2XYZ"))} << "Q2XYZ" << int(B10) << int(CW) << -1 << 5;
        QTest::newRow("replace with the same line") << C{replaced(2, qsoLine(B20, SSB, "Q1ABC"))} << "Q1ABC" << int(B20) << int(SSB) << -1 << 2;
        QTest::newRow("replace outside the log changes nothing") << C{replaced(8, qsoLine(B80, SSB, "Q1ABC"))} << "Q1ABC" << int(B80) << int(SSB) << -1 << -1;
        // Skipping row 2, the one under correction, falls through to row 6.
        QTest::newRow("under correction: the second is found") << C{} << "Q1ABC" << int(B20) << int(SSB) << 2 << 6;
        QTest::newRow("under correction: the only one") << C{} << "Q2XYZ" << int(B20) << int(SSB) << 5 << -1;
        QTest::newRow("excepting another line changes nothing") << C{} << "Q1ABC" << int(B20) << int(SSB) << 3 << 2;
        QTest::newRow("excepting a row past the end") << C{} << "Q1ABC" << int(B20) << int(SSB) << 99 << 2;
        // After removing row 0 the contacts sit at rows 1 and 5; skipping 1 gives 5.
        QTest::newRow("except after a delete above") << C{removed(0)} << "Q1ABC" << int(B20) << int(SSB) << 1 << 5;
        QTest::newRow("appended after END-OF-LOG: counts it") << C{appended(qsoLine(B80, CW, "Q5NEW"))} << "Q5NEW" << int(B80) << int(CW) << -1 << 8;
        // Replacing the marker with lower case makes the line no contact, though its columns are
        // unchanged.
        QTest::newRow("a line not beginning QSO: is none, whatever its columns hold") << C{appended(QString(qsoLine(B20, SSB, "Q7HDR")).replace(0, 4, QStringLiteral("qso:")))} << "Q7HDR" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("no band found as no band") << C{appended(qsoLine(NoBand, SSB, "Q5NEW"))} << "Q5NEW" << int(NoBand) << int(SSB) << -1 << 8;
        // A band of 6 is queried and is expected to match the NoBand line.
        QTest::newRow("band past the table is no band") << C{appended(qsoLine(NoBand, SSB, "Q5NEW"))} << "Q5NEW" << 6 << int(SSB) << -1 << 8;
        QTest::newRow("no band is not 160M") << C{appended(qsoLine(NoBand, SSB, "Q5NEW"))} << "Q5NEW" << int(B160) << int(SSB) << -1 << -1;
        QTest::newRow("call of one letter") << C{appended(qsoLine(B20, SSB, "Q"))} << "Q" << int(B20) << int(SSB) << -1 << 8;
        // The stored call is not cut to the typed length, so Q1 does not match Q1A.
        QTest::newRow("call is not itself cut short") << C{appended(qsoLine(B20, SSB, "Q1A"))} << "Q1" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("typed call cut to 20, as stored") << C{appended(qsoLine(B20, SSB, "ABCDEFGHIJKLMNOPQRSTUV"))} << "ABCDEFGHIJKLMNOPQRSTXY" << int(B20) << int(SSB) << -1 << 8;
        QTest::newRow("a 19-letter call is not its 20-letter neighbour") << C{appended(qsoLine(B20, SSB, "ABCDEFGHIJKLMNOPQRST"))} << "ABCDEFGHIJKLMNOPQRS" << int(B20) << int(SSB) << -1 << -1;
        // Lines given as text check that Call 1 is read where it stands, whether the line is
        // short, ends in a blank or has blanks before, inside or around the call.
        QTest::newRow("loaded line with a blank inside Call 1") << C{appended(QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1 DEF                   Q2XYZ         59     123"))} << "Q1DEF" << int(B20) << int(SSB) << -1 << 8;
        QTest::newRow("loaded line ending inside Call 1") << C{appended(QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1DEF"))} << "Q1DEF" << int(B20) << int(SSB) << -1 << 8;
        QTest::newRow("loaded line ending in a blank inside Call 1") << C{appended(QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1 DEF "))} << "Q1DEF" << int(B20) << int(SSB) << -1 << 8;
        // With no Call 1 at all the line holds no call, so even an empty query finds nothing.
        QTest::newRow("loaded line ending before Call 1") << C{appended(QStringLiteral("QSO: 14000 PH 2003-04-05 1500"))} << "" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("call split to both ends of Call 1") << C{appended(QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1               DEF     Q2XYZ         59     123"))} << "Q1DEF" << int(B20) << int(SSB) << -1 << 8;
        QTest::newRow("call with one letter after a gap of blanks") << C{appended(QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1A    X                 Q2XYZ         59     123"))} << "Q1AX" << int(B20) << int(SSB) << -1 << 8;
        // The X after the gap belongs to the call, making it Q1AX rather than Q1A.
        QTest::newRow("call with one letter after a gap of blanks is not the call before it") << C{appended(QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1A    X                 Q2XYZ         59     123"))} << "Q1A" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("call after leading blanks") << C{appended(QStringLiteral("QSO: 14000 PH 2003-04-05 1500     Q1DEF                Q2XYZ         59     123"))} << "Q1DEF" << int(B20) << int(SSB) << -1 << 8;
        // These rows check that characters are compared whole: only a true space is dropped, and a
        // character sharing a low byte or other bits with a space is part of the call.
        QTest::newRow("letter whose low byte is a blank's: found") << C{appended(qsoLine(B20, SSB, QStringLiteral("Q1\u0120")))} << QStringLiteral("Q1\u0120") << int(B20) << int(SSB) << -1 << 8;
        QTest::newRow("letter whose low byte is a blank's is no blank") << C{appended(qsoLine(B20, SSB, QStringLiteral("Q1\u0120")))} << "Q1" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("letter that is a blank but for its top bit is no blank") << C{appended(qsoLine(B20, SSB, QStringLiteral("Q1\u8020")))} << "Q1" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("a tab is no blank") << C{appended(qsoLine(B20, SSB, QStringLiteral("Q1\tDEF")))} << "Q1DEF" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("Polish letters") << C{appended(qsoLine(B20, SSB, "SQ9ŁÓDŹ"))} << "SQ9ŁÓDŹ" << int(B20) << int(SSB) << -1 << 8;
        QTest::newRow("Polish letter is not its plain one") << C{appended(qsoLine(B20, SSB, "SQ9ŁÓDŹ"))} << "SQ9LODZ" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("reset forgets the old log") << C{resetTo({qsoLine(B10, CW, "Q5NEW")})} << "Q1ABC" << int(B20) << int(SSB) << -1 << -1;
        QTest::newRow("reset: rows of the new log") << C{resetTo({QStringLiteral("START-OF-LOG: 3.0"), qsoLine(B10, CW, "Q5NEW")})} << "Q5NEW" << int(B10) << int(CW) << -1 << 1;
        // After a reset to an empty log the first append is row 0.
        QTest::newRow("reset to nothing, then append") << C{resetTo({}), appended(qsoLine(B20, SSB, "Q1ABC"))} << "Q1ABC" << int(B20) << int(SSB) << -1 << 0;
        // Trace: removing row 2 moves the second contact to 5 and the end line to 6; the append
        // lands at 7; removing 5 moves it to 6; removing 0 moves it to 5.
        QTest::newRow("delete, append, delete above") << C{removed(2), appended(qsoLine(B20, SSB, "Q1ABC")), removed(5), removed(0)} << "Q1ABC" << int(B20) << int(SSB) << -1 << 5;
        // clang-format on
    }

    // Runs on the startLog text alone, so each row tests the index from a fresh reset.
    void firstRow()
    {
        QFETCH(QList<Change>, changes);
        QFETCH(QString, call);
        QFETCH(int, band);
        QFETCH(int, mode);
        QFETCH(int, exceptRow);
        QFETCH(int, expected);

        QStringList lines = startLog();
        DupeIndex index;
        index.reset(lines);
        for (const Change &change : changes)
            apply(change, index, lines);
        // Checked first, since a wrong count means rows have drifted and the row answer below
        // would be misleading.
        QCOMPARE(index.count(), lines.size());
        QCOMPARE(index.firstRow(call, band, mode, exceptRow), expected);
    }

    // Thousands of random changes, each followed by questions answered by a scan of the whole
    // log: the row bookkeeping must hold after any sequence, on logs that grow past several
    // powers of two and shrink again.
    void agreesWithAScanOverRandomChanges()
    {
        // Call 1 is read four columns at a time: a letter after a gap of blanks, in each place of
        // a group of four, is still part of the call.
        const QStringList calls = {"Q1ABC",
                                   "Q1ABD",
                                   "Q1 ABC",
                                   "SP9XYZ",
                                   "ŁÓDŹ",
                                   "",
                                   "ABCDEFGHIJKLMNOPQRST",
                                   "ABCDEFGHIJKLMNOPQRSTU",
                                   "Q",
                                   "Q X",
                                   "Q  X",
                                   "Q   X",
                                   "Q    X"};
        // Lines that are no contact: the header, the end, and a QSO line under another marker.
        const QStringList others = {"START-OF-LOG: 3.0", "CALLSIGN: Q1ABC", "END-OF-LOG:",
                                    qsoLine(B20, SSB, "Q1ABC").replace(0, 4, "qso:")};
        // A fixed seed makes each run take the same steps, so a failing step number repeats.
        std::mt19937 random(20240405);
        // Gives a value from 0 to n-1; n must be positive.
        const auto below = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };

        // A random line, and the contact it stands for (none for a line that is no QSO).
        const auto randomLine = [&](std::optional<Contact> &contact) {
            // About one line in ten is a non-contact, chosen from others.
            if (below(10) == 0) {
                contact.reset();
                return others.at(below(static_cast<int>(others.size())));
            }
            // Gives -1 to BandCount-1, so lines with no band are mixed in.
            const int band = below(BandCount + 1) - 1;
            const int mode = below(2);
            const QString &call = calls.at(below(static_cast<int>(calls.size())));
            contact = contactOf(band, mode, call);
            return qsoLine(band, mode, call);
        };

        DupeIndex index;
        // Holds the contact each line stands for, row for row with the index, as the reference for
        // firstRowByScan.
        QList<std::optional<Contact>> log;
        const auto resetToRandom = [&](int size) {
            QStringList lines;
            log.clear();
            for (int i = 0; i < size; ++i) {
                std::optional<Contact> contact;
                lines << randomLine(contact);
                log << contact;
            }
            index.reset(lines);
        };
        resetToRandom(300);

        for (int step = 0; step < 5000; ++step) {
            // Out of 100: 40 append, 25 replace, 33 remove, 2 reset. On an empty log replace and
            // remove are skipped, so any draw of 40 or more falls to a reset.
            const int what = below(100);
            std::optional<Contact> contact;
            if (what < 40) {
                index.append(randomLine(contact));
                log.append(contact);
            } else if (what < 65 && !log.isEmpty()) {
                const int row = below(static_cast<int>(log.size()));
                index.replace(row, randomLine(contact));
                log[row] = contact;
            } else if (what < 98 && !log.isEmpty()) {
                // Row 0 and the last row are where off-by-one faults show first.
                const int pick = below(4);
                // A quarter of removals take row 0, a quarter the last row, and half a random row.
                const int row = pick == 0   ? 0
                                : pick == 1 ? static_cast<int>(log.size()) - 1
                                            : below(static_cast<int>(log.size()));
                index.remove(row);
                log.removeAt(row);
            } else {
                // Sizes run from 0 to 699, so empty logs and logs well past the start size both
                // occur.
                resetToRandom(below(700));
            }

            // A mismatch fails at once and names the step so the sequence can be replayed.
            if (index.count() != log.size())
                QFAIL(qPrintable(QStringLiteral("step %1: %2 lines, the log has %3")
                                     .arg(step)
                                     .arg(index.count())
                                     .arg(log.size())));
            // Queries use the same band, mode and call pools as the lines, so many of them hit.
            for (int question = 0; question < 8; ++question) {
                const int band = below(BandCount + 1) - 1;
                const int mode = below(2);
                const QString &call = calls.at(below(static_cast<int>(calls.size())));
                // Half the questions except the first line found, so a second one must be found.
                int exceptRow = firstRowByScan(log, band, mode, call, -1);
                // The other half skip a random row, often one that does not match, which must
                // change nothing.
                if (below(2) == 0)
                    exceptRow = log.isEmpty() ? -1 : below(static_cast<int>(log.size()));
                // The scan with the same skipped row gives the answer the index must match.
                const int expected = firstRowByScan(log, band, mode, call, exceptRow);
                const int found = index.firstRow(call, band, mode, exceptRow);
                if (found != expected)
                    QFAIL(qPrintable(QStringLiteral("step %1: \"%2\" band %3 mode %4 except %5: "
                                                    "row %6, the scan finds %7")
                                         .arg(step)
                                         .arg(call)
                                         .arg(band)
                                         .arg(mode)
                                         .arg(exceptRow)
                                         .arg(found)
                                         .arg(expected)));
            }
        }
    }
};

// Runs the tests under a core application with no GUI.
QTEST_GUILESS_MAIN(TestDupeIndex)
#include "tst_dupeindex.moc"
