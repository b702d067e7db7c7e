#include "calls/TextLookup.h"

#include <QStringList>
#include <QTest>

using namespace zorv;

namespace {
// Texts looked up by their numbers: their places in a list the test keeps.
struct Filed {
    QStringList texts;
    TextLookup lookup;

    explicit Filed(QStringList filed) : texts(std::move(filed))
    {
        std::vector<int> numbers(static_cast<std::size_t>(texts.size()));
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = static_cast<int>(i);
        lookup.build(numbers, [this](int n) { return QStringView(texts.at(n)); });
    }
    int find(QStringView text) const
    {
        return lookup.find(text, [this](int n) { return QStringView(texts.at(n)); });
    }
};
} // namespace

class TestTextLookup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");

        // clang-format off
        QTest::newRow("a text filed")                   << "SP9XYZ"    << 0;
        QTest::newRow("filed twice: the first keeps")   << "DL1ABC"    << 1;
        QTest::newRow("a prefix of a filed text")       << "SP9XY"     << -1;
        QTest::newRow("a filed text with one more")     << "SP9XYZA"   << -1;
        QTest::newRow("a shorter text filed too")       << "SP"        << 3;
        QTest::newRow("with a slash")                   << "SP9XYZ/P"  << 4;
        QTest::newRow("lower case is another text")     << "sp9xyz"    << -1;
        QTest::newRow("nothing")                        << ""          << -1;
        // clang-format on
    }

    void find()
    {
        QFETCH(QString, text);
        QFETCH(int, number);

        const Filed filed({"SP9XYZ", "DL1ABC", "DL1ABC", "SP", "SP9XYZ/P"});
        QCOMPARE(filed.find(text), number);
        // A view into a longer text finds the same.
        const QString longer = QStringLiteral("<") + text + QStringLiteral(">");
        QCOMPARE(filed.find(QStringView(longer).sliced(1, text.size())), number);
    }

    // Many texts: every one is found, with its own number, and none of thousands more that only
    // look like them, however the filter and the table's slots fall.
    void manyTexts()
    {
        QStringList texts;
        for (int i = 0; i < 5000; ++i)
            texts << QStringLiteral("SP%1ABC").arg(i);
        const Filed filed(texts);
        for (int i = 0; i < 5000; ++i) {
            QCOMPARE(filed.find(QStringLiteral("SP%1ABC").arg(i)), i);
            QCOMPARE(filed.find(QStringLiteral("SP%1ABD").arg(i)), -1);
            QCOMPARE(filed.find(QStringLiteral("SQ%1ABC").arg(i)), -1);
        }
    }

    void nothingFiled()
    {
        QCOMPARE(TextLookup().find(u"SP9XYZ", [](int) { return QStringView(); }), -1);
        const Filed filed({});
        QCOMPARE(filed.find(u"SP9XYZ"), -1);
        QCOMPARE(filed.find(u""), -1);
    }
};

QTEST_GUILESS_MAIN(TestTextLookup)
#include "tst_textlookup.moc"
