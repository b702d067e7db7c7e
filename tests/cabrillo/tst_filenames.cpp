/*
 * Table tests for the two file-name helpers. proposedFileName lowers ASCII letters, replaces only
 * the first slash and the first backslash with an underscore, and adds the given extension.
 * callFromFileName takes the last part of a path and cuts it at its first lower-case .cbr, giving
 * an empty call when there is none.
 */
#include "cabrillo/FileNames.h"

#include <QTest>

using namespace zorv;

class TestFileNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void proposed_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("name");

        const QString cbr = QStringLiteral(".cbr");
        const QString adi = QStringLiteral(".adi");
        // clang-format off
        QTest::newRow("plain call")                      << "N0CALL"      << cbr << "n0call.cbr";
        QTest::newRow("slash")                           << "N0CALL/P"    << cbr << "n0call_p.cbr";
        QTest::newRow("backslash")                       << "N0\\CALL"    << cbr << "n0_call.cbr";
        // Only the first slash is replaced: A/B/C gives a_b/c.cbr, and the second slash stays.
        QTest::newRow("only the first slash")            << "A/B/C"       << cbr << "a_b/c.cbr";
        // The first backslash and the first slash are each replaced once: A\B/C\D/E gives
        // a_b_c\d/e.cbr.
        QTest::newRow("first slash and first backslash") << "A\\B/C\\D/E" << cbr << "a_b_c\\d/e.cbr";
        QTest::newRow("empty call")                      << ""            << cbr << ".cbr";
        // Letters outside ASCII keep their case, so only S and P are lowered here.
        QTest::newRow("Polish capitals unchanged")       << "SPŁ9ŚĆ"      << cbr << "spŁ9ŚĆ.cbr";
        QTest::newRow("lower case and digits kept")      << "sp9Xyz-1"    << cbr << "sp9xyz-1.cbr";
        QTest::newRow("ADIF slash")                      << "N0CALL/P"    << adi << "n0call_p.adi";
        QTest::newRow("ADIF Polish capital")             << "SQ9Ł"        << adi << "sq9Ł.adi";
        // clang-format on
    }

    void proposed()
    {
        QFETCH(QString, call);
        QFETCH(QString, extension);
        QFETCH(QString, name);
        QCOMPARE(proposedFileName(call, extension), name);
    }

    void callFromName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("call");

        // clang-format off
        QTest::newRow("bare name")                       << "n0call.cbr"                  << "n0call";
        QTest::newRow("folders removed")                 << "/home/jan/logi/n0call_p.cbr" << "n0call_p";
        // Only the last path part is searched: n0call.txt holds no .cbr, so the folder's .cbr does
        // not count and the call is empty.
        QTest::newRow("folder named .cbr ignored")       << "/logs.cbr/n0call.txt"        << "";
        QTest::newRow("folder named .cbr, file too")     << "/a.cbr/b.cbr"                << "b";
        QTest::newRow("capital extension gives nothing") << "/tmp/N0CALL.CBR"             << "";
        QTest::newRow("no .cbr gives nothing")           << "/tmp/n0call.txt"             << "";
        QTest::newRow("cut at the first .cbr")           << "a.cbr.cbr"                   << "a";
        // The search finds .cbr anywhere in the name, not only as a whole extension, so x.cbrz
        // gives x.
        QTest::newRow(".cbr inside the extension")       << "x.cbrz"                      << "x";
        QTest::newRow("capitals in the call kept")       << "/tmp/N0Call.cbr"             << "N0Call";
        QTest::newRow("empty name")                      << ""                            << "";
        // clang-format on
    }

    void callFromName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, call);
        QCOMPARE(callFromFileName(fileName), call);
    }
};

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
