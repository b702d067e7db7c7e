/*
 * Qt Test cases that drive a LogView bound to a LogList's model and selection model, checking
 * scrolling, uniform row geometry, mouse and key selection, and the state left once every line is
 * gone. init builds a fresh log and view before each test function, and cleanup releases the view
 * before the log whose model and selection model it uses. Each test fills the log, selects through
 * LogList and processes pending events before reading geometry. It then checks that the log's
 * selected row and the view's selection agree.
 */
#include "log/LogList.h"
#include "ui/LogView.h"
#include "ui/WindowLook.h"

#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace zorv;

namespace {
// The row is zero-padded to six digits, so row 42 ends in "000042"; every line has the same length
// and each one is distinct.
QString lineOf(int row)
{
    return QStringLiteral("QSO: 14000 CW 2003-04-05 1507 Q1ABC %1")
        .arg(row, 6, 10, QLatin1Char('0'));
}
} // namespace

// The list box of the main window on its own, set up as the main window sets it up: the log's
// model and selection, the log font, single selection.
class TestLogView : public QObject {
    Q_OBJECT

    std::unique_ptr<LogList> log;
    std::unique_ptr<LogView> view;

    void fill(int lines)
    {
        for (int row = 0; row < lines; ++row)
            log->append(lineOf(row));
    }

    // A row that is clipped by the viewport edge, or has an empty rect, counts as not shown.
    bool fullyShown(int row) const
    {
        const QRect rect = view->visualRect(log->model()->index(row));
        return !rect.isEmpty() && view->viewport()->rect().contains(rect);
    }

private Q_SLOTS:
    void init()
    {
        log = std::make_unique<LogList>();
        view = std::make_unique<LogView>();
        view->setFont(look::logFont());
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setModel(log->model());
        view->setSelectionModel(log->selectionModel());
        // The fixed size sets how many rows fit in a page, which the Page Up case derives from the
        // viewport height.
        view->resize(577, 177);
        view->show();
        // Waiting for exposure makes the view lay out, so visualRect and the viewport size give
        // real values.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    void cleanup()
    {
        view.reset();
        log.reset();
    }

    void lastOfAHundredThousandLinesShowsWhenSelected()
    {
        fill(100000);
        log->select(99999);
        // Lets the view handle any events posted by the selection change before its geometry is
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(view->currentIndex().row(), 99999);
        QVERIFY(fullyShown(99999));
        // Row 0 being off screen proves the list actually scrolled rather than showing everything.
        QVERIFY(!fullyShown(0));
        // The bar is at its end: nothing below the last line.
        QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    }

    void everyRowHasTheSameHeight()
    {
        fill(1000);
        log->select(500);
        QCoreApplication::processEvents();
        const int height = view->rowHeight();
        QVERIFY(height >= QFontMetrics(view->font()).height());
        const int top = view->visualRect(log->model()->index(500)).top();
        for (int row = 495; row <= 505; ++row) {
            const QRect rect = view->visualRect(log->model()->index(row));
            QCOMPARE(rect.height(), height);
            // Row tops step by one row height: with a height of 17, row 503 starts 51 pixels below
            // row 500.
            QCOMPARE(rect.top(), top + (row - 500) * height);
            QCOMPARE(rect.width(), view->viewport()->width());
            // Hit-testing at the row's centre must map back to the same row, so layout and indexAt
            // agree.
            QCOMPARE(view->indexAt(rect.center()).row(), row);
        }
    }

    void clickSelectsTheRowUnderTheMouse_data()
    {
        QTest::addColumn<int>("scrolledTo"); // the row selected first, which scrolls the list
        QTest::addColumn<int>("shownRowClicked");

        // clang-format off
        QTest::newRow("first row, list at its top")                 << 0    << 0;
        QTest::newRow("third shown row, list at its top")           << 0    << 2;
        QTest::newRow("second shown row, list scrolled to its end") << 9999 << 1;
        // clang-format on
    }

    void clickSelectsTheRowUnderTheMouse()
    {
        QFETCH(int, scrolledTo);
        QFETCH(int, shownRowClicked);
        fill(10000);
        log->select(scrolledTo);
        QCoreApplication::processEvents();
        // A point one pixel below the viewport top lies in the topmost shown row, whatever the
        // scroll position.
        const int first = view->indexAt(QPoint(5, 1)).row();
        QVERIFY(first >= 0);
        // For the scrolled-to-9999 case this is the row just below the first visible one.
        const int row = first + shownRowClicked;
        const QRect rect = view->visualRect(log->model()->index(row));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(log->selectedRow(), row);
        QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
        QVERIFY(view->selectionModel()->isRowSelected(row, {}));
    }

    void keysMoveTheCurrentRow_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected"); // -1: one page up from "from"

        // clang-format off
        QTest::newRow("Down")                           << 10  << int(Qt::Key_Down)   << 11;
        QTest::newRow("Up")                             << 10  << int(Qt::Key_Up)     << 9;
        QTest::newRow("Up stops at the first row")      << 0   << int(Qt::Key_Up)     << 0;
        QTest::newRow("Down stops at the last row")     << 999 << int(Qt::Key_Down)   << 999;
        QTest::newRow("Home")                           << 500 << int(Qt::Key_Home)   << 0;
        QTest::newRow("End")                            << 500 << int(Qt::Key_End)    << 999;
        QTest::newRow("Page Up")                        << 500 << int(Qt::Key_PageUp) << -1;
        QTest::newRow("Page Up stops at the first row") << 2   << int(Qt::Key_PageUp) << 0;
        // clang-format on
    }

    void keysMoveTheCurrentRow()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, expected);
        fill(1000);
        view->setFocus();
        log->select(from);
        QCoreApplication::processEvents();
        // Page Up moves by one row less than fits in the viewport: 170 pixels with 17-pixel rows
        // gives a page of 10, so from 500 the expected row is 491.
        if (expected < 0) {
            const int page = view->viewport()->height() / view->rowHeight();
            // A page of two rows or fewer would make the move indistinguishable from Up.
            QVERIFY(page > 2);
            expected = from - (page - 1);
        }
        QTest::keyClick(view.get(), Qt::Key(key));
        QCOMPARE(log->selectedRow(), expected);
        QVERIFY(view->selectionModel()->isRowSelected(expected, {}));
        QVERIFY(fullyShown(expected));
    }

    void removingEveryLineLeavesNothingSelected_data()
    {
        QTest::addColumn<bool>("replace"); // replaceAll with no lines, else each line removed

        // clang-format off
        QTest::newRow("each line removed")        << false;
        QTest::newRow("replaceAll with no lines") << true;
        // clang-format on
    }

    void removingEveryLineLeavesNothingSelected()
    {
        QFETCH(bool, replace);
        fill(5000);
        view->setFocus();
        log->select(4999);
        QCoreApplication::processEvents();
        // Both ways of emptying the log must end in the same state.
        if (replace)
            log->replaceAll({});
        else
            while (log->count() > 0)
                log->removeAt(log->count() - 1);
        QCoreApplication::processEvents();
        QCOMPARE(log->selectedRow(), -1);
        QVERIFY(!view->currentIndex().isValid());
        QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
        // A maximum of 0 means no scroll range survives from the earlier position at row 4999.
        QCOMPARE(view->verticalScrollBar()->maximum(), 0);
        QVERIFY(!view->indexAt(QPoint(5, 5)).isValid());
        // Keys, clicks and painting on the empty list go nowhere.
        QTest::keyClick(view.get(), Qt::Key_End);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        view->repaint();
        QCOMPARE(log->selectedRow(), -1);

        // Lines added afterwards are shown from the top.
        fill(3);
        log->select(2);
        QCoreApplication::processEvents();
        // The bar at 0 shows the old scroll offset did not carry over to the new lines.
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QVERIFY(fullyShown(0));
        QVERIFY(fullyShown(2));
    }
};

// QTEST_MAIN supplies main, which creates the application and runs each private slot. The moc
// include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestLogView)
#include "tst_logview.moc"
