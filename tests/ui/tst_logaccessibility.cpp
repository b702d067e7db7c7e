#include "log/LogList.h"
#include "ui/LogView.h"
#include "ui/WindowLook.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace zorv;

namespace {

const QStringList FiveLines = {
    QStringLiteral("START-OF-LOG: 2.0"),
    QStringLiteral(
        "QSO: 14000 CW 2003-04-05 1507 SP5AA                    DL1ABC        599      1"),
    QStringLiteral(
        "QSO:  7000 PH 2003-04-05 1512 SP5AA                    OK1XY         59       2"),
    QStringLiteral(
        "QSO:  3500 CW 2003-04-05 1520 SP5AA                    ŁÓDŹ1         579      3"),
    QStringLiteral("END-OF-LOG:"),
};

QStringList lineNumbers(int lines)
{
    QStringList numbered;
    for (int row = 0; row < lines; ++row)
        numbered.append(QStringLiteral("line %1").arg(row));
    return numbered;
}

} // namespace

// What a screen reader is given of the log list, asked through QAccessible as the platform's
// bridge asks: the list, its items and their states. The list is set up as the main window sets
// it up, beside a field that can take the focus from it.
class TestLogAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<LogList> log;
    std::unique_ptr<QWidget> window;
    LogView *view = nullptr;
    QLineEdit *field = nullptr;

    QAccessibleInterface *list() const { return QAccessible::queryAccessibleInterface(view); }
    QAccessibleInterface *item(int row) const { return list()->child(row); }

    QStringList itemNames() const
    {
        QStringList names;
        for (int row = 0; row < list()->childCount(); ++row)
            names.append(item(row)->text(QAccessible::Name));
        return names;
    }

    // The rows whose items say selected, and those that say focused.
    QList<int> rowsInState(bool focused) const
    {
        QList<int> rows;
        for (int row = 0; row < list()->childCount(); ++row) {
            const QAccessible::State state = item(row)->state();
            if (focused ? state.focused : state.selected)
                rows.append(row);
        }
        return rows;
    }

    void focusList()
    {
        view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view->hasFocus());
    }

private Q_SLOTS:
    void init()
    {
        log = std::make_unique<LogList>();
        window = std::make_unique<QWidget>();
        auto *layout = new QHBoxLayout(window.get());
        field = new QLineEdit(window.get());
        view = new LogView(window.get());
        layout->addWidget(field);
        layout->addWidget(view);
        view->setFont(look::logFont());
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setModel(log->model());
        view->setSelectionModel(log->selectionModel());
        view->setFixedSize(577, 177);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        field->setFocus();
    }

    void cleanup()
    {
        window.reset();
        log.reset();
    }

    void theListShowsItsLinesAsItems()
    {
        log->replaceAll(FiveLines);
        QAccessibleInterface *iface = list();
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::List);
        QCOMPARE(iface->childCount(), 5);
        QCOMPARE(itemNames(), FiveLines);
        for (int row = 0; row < 5; ++row) {
            QAccessibleInterface *line = item(row);
            QCOMPARE(line->role(), QAccessible::ListItem);
            QCOMPARE(line->parent(), iface);
            QCOMPARE(iface->indexOfChild(line), row);
            QCOMPARE(line->childCount(), 0);
            QVERIFY(line->state().selectable);
            QVERIFY(line->state().focusable);
            // Asked again, the same item: a reader keeps its identity.
            QCOMPARE(item(row), line);
        }
        QCOMPARE(iface->child(5), nullptr);
        QCOMPARE(iface->child(-1), nullptr);

        // The same list as a table of one column, as readers ask a list view.
        QAccessibleTableInterface *table = iface->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->columnCount(), 1);
        QCOMPARE(table->cellAt(3, 0), item(3));
        QCOMPARE(table->cellAt(3, 1), nullptr);
        QCOMPARE(item(3)->tableCellInterface()->rowIndex(), 3);
        QCOMPARE(item(3)->tableCellInterface()->table(), iface);
    }

    void anEmptyListHasNoItems()
    {
        QCOMPARE(list()->role(), QAccessible::List);
        QCOMPARE(list()->childCount(), 0);
        QCOMPARE(list()->child(0), nullptr);
        QCOMPARE(list()->focusChild(), nullptr);
        QCOMPARE(list()->tableInterface()->selectedCellCount(), 0);
    }

    // Only what a reader asks for is made: a long list builds no item until one is read.
    void itemsAreMadeOnlyWhenAskedFor()
    {
        log->replaceAll(lineNumbers(100000));
        QCOMPARE(list()->childCount(), 100000);
        QAccessibleInterface *last = item(99999);
        QCOMPARE(last->text(QAccessible::Name), QStringLiteral("line 99999"));
        const QAccessible::Id id = QAccessible::uniqueId(last);
        QCOMPARE(QAccessible::accessibleInterface(id), last);
        // A row far from the view is off the screen, the one in view is not.
        QVERIFY(last->state().offscreen);
        QVERIFY(!item(0)->state().offscreen);
        QVERIFY(list()->rect().contains(item(0)->rect()));
    }

    void theCursorMovesTheSelectedAndFocusedItem_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");

        // clang-format off
        QTest::newRow("Down")                       << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("Up")                         << 3 << int(Qt::Key_Up)   << 2;
        QTest::newRow("Up stops at the first line") << 0 << int(Qt::Key_Up)   << 0;
        QTest::newRow("Home")                       << 3 << int(Qt::Key_Home) << 0;
        QTest::newRow("End")                        << 1 << int(Qt::Key_End)  << 4;
        // clang-format on
    }

    void theCursorMovesTheSelectedAndFocusedItem()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, expected);
        log->replaceAll(FiveLines);
        log->select(from);
        focusList();
        QCOMPARE(rowsInState(true), QList<int>{from});

        QTest::keyClick(view, Qt::Key(key));
        QCOMPARE(rowsInState(false), QList<int>{expected});
        QCOMPARE(rowsInState(true), QList<int>{expected});
        QCOMPARE(list()->focusChild(), item(expected));
        QCOMPARE(list()->focusChild()->text(QAccessible::Name), FiveLines.at(expected));
        QAccessibleTableInterface *table = list()->tableInterface();
        QCOMPARE(table->selectedRows(), QList<int>{expected});
        QCOMPARE(table->selectedCells(), QList<QAccessibleInterface *>{item(expected)});
        QVERIFY(table->isRowSelected(expected));
        QVERIFY(item(expected)->tableCellInterface()->isSelected());
    }

    // The current line stays selected while the focus is elsewhere, but only the focused
    // control's line is said to be focused.
    void theCurrentLineIsFocusedOnlyWithTheList()
    {
        log->replaceAll(FiveLines);
        log->select(2);
        QVERIFY(field->hasFocus());
        QCOMPARE(rowsInState(false), QList<int>{2});
        QCOMPARE(rowsInState(true), QList<int>{});
        QCOMPARE(list()->focusChild(), nullptr);

        focusList();
        QCOMPARE(rowsInState(true), QList<int>{2});
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(rowsInState(true), QList<int>{});
        QCOMPARE(rowsInState(false), QList<int>{2});
    }

    // A reader may choose a line itself, as the arrow keys do.
    void aReaderSelectsALine()
    {
        log->replaceAll(FiveLines);
        log->select(0);
        QAccessibleTableInterface *table = list()->tableInterface();
        QVERIFY(table->selectRow(3));
        QCOMPARE(log->selectedRow(), 3);
        QCOMPARE(rowsInState(false), QList<int>{3});
        QVERIFY(!table->unselectRow(3));
        QCOMPARE(log->selectedRow(), 3);
        QVERIFY(!table->selectRow(5));
        QCOMPARE(log->selectedRow(), 3);
    }

    // An item stays with its line while rows above it go; the item of a line that goes goes
    // with it, and no other line is read under its name.
    void itemsFollowTheirLinesWhenRowsGo_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("watched");  // the row whose item is held before the removal
        QTest::addColumn<int>("rowAfter"); // where that item is afterwards; -1: gone

        // clang-format off
        QTest::newRow("a line above")     << 1 << 3 << 2;
        QTest::newRow("the line itself")  << 3 << 3 << -1;
        QTest::newRow("a line below")     << 4 << 3 << 3;
        QTest::newRow("the first line")   << 0 << 4 << 3;
        // clang-format on
    }

    void itemsFollowTheirLinesWhenRowsGo()
    {
        QFETCH(int, removed);
        QFETCH(int, watched);
        QFETCH(int, rowAfter);
        log->replaceAll(FiveLines);
        // Every item made, so that each one has to move or go.
        QCOMPARE(itemNames(), FiveLines);
        QAccessibleInterface *held = item(watched);
        const QAccessible::Id heldId = QAccessible::uniqueId(held);

        log->removeAt(removed);
        QStringList expected = FiveLines;
        expected.removeAt(removed);
        QCOMPARE(list()->childCount(), 4);
        QCOMPARE(itemNames(), expected);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(list()->indexOfChild(item(row)), row);
        if (rowAfter < 0) {
            QCOMPARE(QAccessible::accessibleInterface(heldId), nullptr);
        } else {
            QCOMPARE(QAccessible::accessibleInterface(heldId), held);
            QCOMPARE(item(rowAfter), held);
            QCOMPARE(held->text(QAccessible::Name), FiveLines.at(watched));
        }
    }

    void itemsMoveDownWhenLinesComeAbove()
    {
        log->replaceAll(FiveLines);
        QAccessibleInterface *held = item(3);
        QAccessibleInterface *above = item(1);
        QVERIFY(log->model()->insertRows(2, 2));
        QCOMPARE(list()->childCount(), 7);
        QCOMPARE(item(5), held);
        QCOMPARE(item(1), above);
        QCOMPARE(list()->indexOfChild(held), 5);
        QCOMPARE(held->text(QAccessible::Name), FiveLines.at(3));
        QCOMPARE(item(2)->text(QAccessible::Name), QString());
        log->append(QStringLiteral("QSO: after the end"));
        QCOMPARE(item(7)->text(QAccessible::Name), QStringLiteral("QSO: after the end"));
        QCOMPARE(item(5), held);
    }

    // Lines moved without the view being told of each row (a move, a sort) are read in their
    // new places all the same.
    void movedLinesAreReadWhereTheyNowStand()
    {
        log->replaceAll(FiveLines);
        QCOMPARE(itemNames(), FiveLines);
        QVERIFY(log->model()->moveRows(QModelIndex(), 0, 2, QModelIndex(), 5));
        const QStringList moved = {FiveLines.at(2), FiveLines.at(3), FiveLines.at(4),
                                   FiveLines.at(0), FiveLines.at(1)};
        QCOMPARE(itemNames(), moved);
        for (int row = 0; row < 5; ++row)
            QCOMPARE(list()->indexOfChild(item(row)), row);
    }

    // A new list (a Load) drops every item of the old one.
    void aNewListDropsEveryItem()
    {
        log->replaceAll(FiveLines);
        const QAccessible::Id first = QAccessible::uniqueId(item(0));
        const QAccessible::Id last = QAccessible::uniqueId(item(4));
        log->replaceAll(lineNumbers(3));
        QCOMPARE(QAccessible::accessibleInterface(first), nullptr);
        QCOMPARE(QAccessible::accessibleInterface(last), nullptr);
        QCOMPARE(list()->childCount(), 3);
        QCOMPARE(itemNames(), lineNumbers(3));
        log->replaceAll({});
        QCOMPARE(list()->childCount(), 0);
        QCOMPARE(list()->child(0), nullptr);
    }

    // The removed current line hands the focus to the line the list moves to.
    void removingTheCurrentLineFocusesTheNextCurrent()
    {
        log->replaceAll(FiveLines);
        log->select(2);
        focusList();
        QAccessibleInterface *removed = item(2);
        const QAccessible::Id removedId = QAccessible::uniqueId(removed);
        log->removeAt(2);
        log->select(2); // as the main window does after a Delete: the line that took its place
        QCOMPARE(QAccessible::accessibleInterface(removedId), nullptr);
        QCOMPARE(rowsInState(true), QList<int>{2});
        QCOMPARE(rowsInState(false), QList<int>{2});
        QCOMPARE(list()->focusChild()->text(QAccessible::Name), FiveLines.at(3));
    }

    // A line corrected in place is read with its new text, by the same item.
    void aReplacedLineIsReadWithItsNewText()
    {
        log->replaceAll(FiveLines);
        QAccessibleInterface *held = item(2);
        log->replaceAt(2, QStringLiteral("QSO: corrected"));
        QCOMPARE(item(2), held);
        QCOMPARE(held->text(QAccessible::Name), QStringLiteral("QSO: corrected"));
    }

    void theItemUnderAPointIsTheLineThere()
    {
        log->replaceAll(FiveLines);
        const QRect third = item(2)->rect();
        QVERIFY(third.height() > 0);
        QCOMPARE(list()->childAt(third.center().x(), third.center().y()), item(2));
        const QRect listRect = list()->rect();
        QCOMPARE(list()->childAt(listRect.left() + 5, listRect.bottom() - 2), nullptr);
    }

    // The items live as long as their view: nothing of them is left to read.
    void itemsGoWithTheirView()
    {
        log->replaceAll(FiveLines);
        const QAccessible::Id line = QAccessible::uniqueId(item(1));
        const QAccessible::Id listId = QAccessible::uniqueId(list());
        window.reset();
        QCOMPARE(QAccessible::accessibleInterface(line), nullptr);
        QCOMPARE(QAccessible::accessibleInterface(listId), nullptr);
    }
};

QTEST_MAIN(TestLogAccessibility)
#include "tst_logaccessibility.moc"
