// The values of formula cells are kept until the sheet changes: after every kind of change the
// sheet shows fresh values, also to whoever listens to the change itself.
#include "app/mainwindow.h"
#include "commands/changecellsfont.h"
#include "commands/cutcommand.h"
#include "commands/datachanged.h"
#include "commands/deletecontents.h"
#include "commands/deleteentirecolumns.h"
#include "commands/deleteentirerows.h"
#include "commands/insertcolumnscommand.h"
#include "commands/insertrowscommand.h"
#include "commands/pastecommand.h"
#include "commands/sortcommand.h"
#include "formula/evaluationscope.h"
#include "sheet/cell.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// A1 and A2 hold numbers; row 5 holds formulas that read them, a range, their own position
// and each other.
const QStringList Fixture = {
    "A1|1", "A2|2",
    "B5|=A1+A2*10", "C5|=SUM(A1:A3)", "D5|=ROW()*100+COLUMN()", "E5|=B5+C5",
};

// The sheet has 10 rows and 8 columns. With A1 = 1 and A2 = 2 the formulas show B5 = 1+2*10 = 21,
// C5 = 1+2 = 3, D5 = 5*100+4 = 504 and E5 = 21+3 = 24. The expected values in the tests below
// start from these.
void fillFixture(Table &table)
{
    table.newSheet(10, 8);
    fill(table, Fixture);
}

// Each entry "B5|21" names a cell and what it shows.
void verifyShown(Table &table, const QStringList &expected)
{
    // Stops at the first wrong entry. An entry with nothing after the bar, such as "B5|", expects
    // the cell to show an empty text.
    for (const QString &entry : expected) {
        const int bar = entry.indexOf(QLatin1Char('|'));
        QCOMPARE(shown(table, entry.left(bar)), entry.mid(bar + 1));
    }
}

// Reads every formula of the fixture, so that their values are kept.
void showAll(Table &table)
{
    // E5 depends on B5 and C5, so a stale value in either of them would also turn up in E5.
    for (const char *name : {"B5", "C5", "D5", "E5"})
        shown(table, name);
}

} // namespace

// Most tests here follow one pattern: fill the fixture, show the formulas so that there are values
// to go stale, change the sheet, and compare what is shown with results worked out by hand. The
// tests build their own table or window, so the sheets share nothing; the default locale and the
// clipboard are common to the whole process.
class TestShownValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keptUntilTheSheetChanges();
    // Qt Test runs the function ending in _data first and then calls the test of the same name
    // once per row.
    void afterChange_data();
    void afterChange();
    void commands_data();
    void commands();
    void freshToWhoeverHearsOfTheChange_data();
    void freshToWhoeverHearsOfTheChange();
    void readFileShowsTheNewDocument();
    void sortedRowsShowTheirNewReads();
    void typedEditUndoAndRedo();
    void statusBarShowsTheValueAfterTheChange();
    void scopeKeepsValuesAcrossAChange();
};

void TestShownValues::initTestCase()
{
    // Keeps number texts that follow the default locale the same whatever the machine's settings
    // are.
    QLocale::setDefault(QLocale::c());
}

// Reading again without a change evaluates nothing: a formula's cells are not even looked at.
void TestShownValues::keptUntilTheSheetChanges()
{
    Table table;
    fillFixture(table);
    QCOMPARE(shown(table, "E5"), QStringLiteral("24"));
    QCOMPARE(shown(table, "E5"), QStringLiteral("24"));
    // A write of the editor type changes no value and reports nothing.
    table.setCellEditorType(0, 0, IntegerEditor);
    QCOMPARE(shown(table, "B5"), QStringLiteral("21"));
    // The value kept for E5 depends on A1 only through B5 and C5, so the change has to reach it
    // over two steps: 3+2*10 = 23, 3+2 = 5, together 28.
    table.setCellText(0, 0, QStringLiteral("3"));
    QCOMPARE(shown(table, "E5"), QStringLiteral("28"));
}

// A change made after every formula of the fixture was shown, and what the named cells show
// afterwards.
void TestShownValues::afterChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");

    // A2 becomes 5: B5 = 1+5*10 = 51, C5 = 1+5 = 6 and E5 = 57.
    QTest::newRow("setCellText") << "setCellText" << QStringList{"B5|51", "C5|6", "E5|57"};
    QTest::newRow("setCellText of a formula") << "setCellText formula"
                                             << QStringList{"B5|7", "C5|3", "E5|10"};
    QTest::newRow("item setData") << "item setData" << QStringList{"B5|24", "C5|6", "E5|30"};
    QTest::newRow("model setData") << "model setData" << QStringList{"B5|31", "C5|4", "E5|35"};
    // The fixture leaves A3 without text. It lies in the range of C5 but not in B5, so a 7 there
    // lifts C5 from 3 to 10 and leaves B5 at 21.
    QTest::newRow("cell made by the view") << "model setData empty"
                                           << QStringList{"B5|21", "C5|10", "E5|31"};
    QTest::newRow("setItem") << "setItem" << QStringList{"B5|29", "C5|11", "E5|40"};
    QTest::newRow("takeItem") << "takeItem" << QStringList{"B5|1", "C5|1", "E5|2"};
    QTest::newRow("delete item") << "delete item" << QStringList{"B5|20", "C5|2", "E5|22"};
    QTest::newRow("deleteContents") << "deleteContents" << QStringList{"B5|20", "C5|2", "E5|22"};
    // An emptied B5 counts 0 in E5, which then shows the 3 of C5 alone.
    QTest::newRow("deleteContents of a formula") << "deleteContents formula"
                                                << QStringList{"B5|", "C5|3", "E5|3"};
    // Formulas move down but keep their text. B6 still reads A1, now empty, and A2, now 1, which
    // gives 0+1*10 = 10. E6 still reads B5 and C5, which are empty after the move, hence 0. Only
    // the cell's own position follows it: D6 = 6*100+4 = 604.
    QTest::newRow("insertRows") << "insertRows"
                                << QStringList{"B6|10", "C6|3", "D6|604", "E6|0"};
    QTest::newRow("insertColumns") << "insertColumns"
                                   << QStringList{"C5|0", "D5|0", "E5|505", "F5|0"};
    // A1 is now 2 and A2 is empty, so B4 = 2+0*10 = 2. E4 reads row 5, from which the formulas
    // have moved away, and shows 0.
    QTest::newRow("removeRows") << "removeRows"
                                << QStringList{"B4|2", "C4|2", "D4|404", "E4|0"};
    // The numbers go with column A. D5 holds the former E5 and still says =B5+C5; these cells now
    // hold the sum, 0, and the position formula, 503.
    QTest::newRow("removeColumns") << "removeColumns"
                                   << QStringList{"A5|0", "B5|0", "C5|503", "D5|503"};
    QTest::newRow("setRowCount") << "setRowCount" << QStringList{"B5|1", "C5|3", "E5|4"};
    QTest::newRow("clearContents") << "clearContents" << QStringList{"B5|", "E5|"};
    QTest::newRow("newSheet") << "newSheet" << QStringList{"B5|", "E5|"};
    // Both writes of the batch count: A1 = 5 and A2 = 7 give 5+7*10 = 75 and 5+7 = 12.
    QTest::newRow("changeBatch") << "changeBatch" << QStringList{"B5|75", "C5|12", "E5|87"};
    QTest::newRow("undo of DataChanged") << "undo" << QStringList{"B5|21", "C5|3", "E5|24"};
    QTest::newRow("redo of DataChanged") << "redo" << QStringList{"B5|81", "C5|9", "E5|90"};
}

void TestShownValues::afterChange()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    Table table;
    fillFixture(table);
    // Pushing runs the command at once and makes A2 8; undoing brings back 2. The sheet is thus at
    // its starting values for the check of 24 below, with one step waiting to be redone.
    if (change == "redo" || change == "undo") {
        table.undoStack()->push(new DataChanged(&table, 1, 0, QStringLiteral("2"), QStringLiteral("8")));
        table.undoStack()->undo();
    }
    // Must come before the change. Without values already shown there would be nothing stale to
    // catch, and the test would pass for a table that forgets to refresh.
    showAll(table);
    QCOMPARE(shown(table, "E5"), QStringLiteral("24"));

    if (change == "setCellText") {
        table.setCellText(1, 0, QStringLiteral("5"));
    } else if (change == "setCellText formula") {
        table.setCellText(4, 1, QStringLiteral("=A1*7"));
    } else if (change == "item setData") {
        // Writes through the item itself, past the table's own setCellText.
        table.item(0, 0)->setData(Qt::EditRole, QStringLiteral("4"));
    } else if (change == "model setData") {
        // No role is given, so setData uses its default, the edit role. An index in the model is
        // the way an editor in the view writes.
        table.model()->setData(table.model()->index(1, 0), QStringLiteral("3"));
    } else if (change == "model setData empty") {
        table.model()->setData(table.model()->index(2, 0), QStringLiteral("7"));
        // The new item has to be a Cell and not a plain QTableWidgetItem.
        QVERIFY(dynamic_cast<Cell *>(table.item(2, 0)));
    } else if (change == "setItem") {
        // The item gets its value before it belongs to the table, so only setItem can tell the
        // table of the change. The table then owns the cell and deletes the one it replaces.
        Cell *cell = new Cell;
        cell->setData(Qt::EditRole, QStringLiteral("9"));
        table.setItem(0, 0, cell);
    } else if (change == "takeItem") {
        // takeItem hands the item over to the caller, who has to delete it.
        delete table.takeItem(1, 0);
    } else if (change == "delete item") {
        // An item deleted while still in the table takes itself out of the model; no method of the
        // table is called for it.
        delete table.item(0, 0);
    } else if (change == "deleteContents") {
        table.deleteContents(QTableWidgetSelectionRange(0, 0, 0, 0));
    } else if (change == "deleteContents formula") {
        table.deleteContents(QTableWidgetSelectionRange(4, 1, 4, 1));
    } else if (change == "insertRows") {
        table.insertRows(0, 1);
    } else if (change == "insertColumns") {
        table.insertColumns(0, 1);
    } else if (change == "removeRows") {
        table.removeRows(0, 1);
    } else if (change == "removeColumns") {
        table.removeColumns(0, 1);
    } else if (change == "setRowCount") {
        // The last row goes; what stood below the sheet counts 0.
        table.setCellText(4, 1, QStringLiteral("=A1+A10*10"));
        table.setCellText(9, 0, QStringLiteral("6"));
        QCOMPARE(shown(table, "B5"), QStringLiteral("61"));
        table.setRowCount(9);
    } else if (change == "clearContents") {
        table.clearContents();
    } else if (change == "newSheet") {
        table.newSheet(10, 8);
    } else if (change == "changeBatch") {
        // The batch lasts to the end of this block, so the comparison after the chain of cases
        // runs when it is closed.
        const Table::ChangeBatch batch(&table);
        table.setCellText(0, 0, QStringLiteral("5"));
        table.setCellText(1, 0, QStringLiteral("7"));
        // Within the batch already.
        QCOMPARE(shown(table, "B5"), QStringLiteral("75"));
    } else if (change == "undo") {
        // Showing the values between redo and undo keeps those for A2 = 8, which the undo then has
        // to replace.
        table.undoStack()->redo();
        showAll(table);
        table.undoStack()->undo();
    } else if (change == "redo") {
        table.undoStack()->redo();
    } else {
        QFAIL("unknown change");
    }

    verifyShown(table, expected);
}

// Each command of the program, done, undone and done again, after every formula was shown.
void TestShownValues::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");

    // A1:A2 is copied and pasted one row lower, so A2 = 1 and A3 = 2: B5 = 1+1*10 = 11 and C5 =
    // 1+1+2 = 4.
    QTest::newRow("paste cells") << "paste cells" << QStringList{"B5|11", "C5|4", "E5|15"};
    // The tab splits the text over two cells. A1 becomes 7 and the 8 lands in B1, which no formula
    // reads: B5 = 7+2*10 = 27, C5 = 7+2 = 9.
    QTest::newRow("paste text") << "paste text" << QStringList{"B5|27", "C5|9", "E5|36"};
    QTest::newRow("cut") << "cut" << QStringList{"B5|1", "C5|1", "E5|2"};
    QTest::newRow("delete") << "delete" << QStringList{"B5|20", "C5|2", "E5|22"};
    QTest::newRow("delete entire rows") << "delete rows" << QStringList{"B4|2", "C4|2", "E4|0"};
    QTest::newRow("delete entire columns") << "delete columns" << QStringList{"A5|0", "C5|503", "D5|503"};
    QTest::newRow("insert rows") << "insert rows" << QStringList{"B6|10", "D6|604", "E6|0"};
    QTest::newRow("insert columns") << "insert columns" << QStringList{"C5|0", "E5|505", "F5|0"};
    // A font changes no value, so the same results are expected before and after.
    QTest::newRow("font") << "font" << QStringList{"B5|21", "C5|3", "E5|24"};
    // Descending order swaps the two numbers: B5 = 2+1*10 = 12, while the sum in C5 stays 3.
    QTest::newRow("sort") << "sort" << QStringList{"B5|12", "C5|3", "E5|15"};
}

void TestShownValues::commands()
{
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    Table table;
    fillFixture(table);
    // Earlier selections are cleared first, and the range is selected last because moving the
    // current cell can itself change the selection.
    const auto select = [&table](int top, int left, int bottom, int right) {
        table.clearSelection();
        table.setCurrentCell(top, left);
        table.setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    };

    QUndoCommand *step = nullptr;
    if (command == "paste cells") {
        select(0, 0, 1, 0);
        QMimeData *data = new QMimeData;
        table.copy(data);
        // The clipboard takes ownership of the data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(data);
        table.setCurrentCell(1, 0);
        step = new PasteCommand(&table);
    } else if (command == "paste text") {
        QApplication::clipboard()->setText(QStringLiteral("7\t8"));
        table.setCurrentCell(0, 0);
        step = new PasteCommand(&table);
    } else if (command == "cut") {
        select(1, 0, 1, 0);
        step = new CutCommand(&table);
    } else if (command == "delete") {
        select(0, 0, 0, 0);
        step = new DeleteContents(&table);
    } else if (command == "delete rows") {
        step = new DeleteEntireRows(&table, 0, 1);
    } else if (command == "delete columns") {
        step = new DeleteEntireColumns(&table, 0, 1);
    } else if (command == "insert rows") {
        table.setCurrentCell(0, 0);
        step = new InsertRowsCommand(&table, true, 1);
    } else if (command == "insert columns") {
        table.setCurrentCell(0, 0);
        step = new InsertColumnsCommand(&table, true, 1);
    } else if (command == "sort") {
        select(0, 0, 1, 0);
        const SortParameters descending(QTableWidgetSelectionRange(0, 0, 1, 0), {0}, {false}, 0,
                                        Qt::CaseSensitive, QString());
        step = new SortCommand(&table, descending);
    } else if (command == "font") {
        step = new ChangeCellsFont(&table, QTableWidgetSelectionRange(0, 0, 4, 4), QFont(QStringLiteral("DejaVu Serif")));
    }
    // Catches a command name in the data that has no branch above.
    QVERIFY(step);

    showAll(table);
    // The stack takes ownership of the command and runs its redo at once, so this push is already
    // the first doing.
    table.undoStack()->push(step);
    verifyShown(table, expected);
    table.undoStack()->undo();
    // After undo the formulas must be back in row 5, also for the commands that moved them.
    verifyShown(table, {"B5|21", "C5|3", "E5|24"});
    table.undoStack()->redo();
    verifyShown(table, expected);
}

// Whoever hears of a change, through the table's or the model's own signals, reads the new
// values already.
void TestShownValues::freshToWhoeverHearsOfTheChange_data()
{
    QTest::addColumn<QString>("signal");
    QTest::newRow("modified") << "modified";
    QTest::newRow("itemChanged") << "itemChanged";
    QTest::newRow("cellChanged") << "cellChanged";
    QTest::newRow("dataChanged") << "dataChanged";
    QTest::newRow("rowsInserted") << "rowsInserted";
}

void TestShownValues::freshToWhoeverHearsOfTheChange()
{
    QFETCH(QString, signal);
    Table table;
    fillFixture(table);
    showAll(table);
    QStringList heard;
    // After the insertion the formulas stand in row 6, where E6 reads the empty row 5 and would
    // show 0. B6 gives 10, which differs from the old 21.
    const QString reader = signal == "rowsInserted" ? QStringLiteral("B6") : QStringLiteral("E5");
    // Reads the cell inside the signal itself. A value refreshed only after the signal would be
    // recorded here in its old state.
    const auto listen = [&] { heard << shown(table, reader); };
    if (signal == "modified")
        connect(&table, &Table::modified, this, listen);
    else if (signal == "itemChanged")
        connect(&table, &QTableWidget::itemChanged, this, listen);
    else if (signal == "cellChanged")
        connect(&table, &QTableWidget::cellChanged, this, listen);
    else if (signal == "dataChanged")
        connect(table.model(), &QAbstractItemModel::dataChanged, this, listen);
    else
        connect(table.model(), &QAbstractItemModel::rowsInserted, this, listen);

    if (signal == "rowsInserted") {
        table.insertRows(0, 1);
        // One entry in the list also means that the signal came exactly once.
        QCOMPARE(heard, QStringList{QStringLiteral("10")});
        return;
    }
    table.setCellText(0, 0, QStringLiteral("4"));
    // A1 = 4 gives B5 = 24 and C5 = 6, together 30.
    QCOMPARE(heard, QStringList{QStringLiteral("30")});
    heard.clear();
    // A cell taken away, which the view reports without an item.
    delete table.takeItem(1, 0);
    // With A2 gone, and A1 still 4, B5 and C5 both show 4, so E5 shows 8. The two signals named
    // here stay silent; the others report the change.
    if (signal == "itemChanged" || signal == "modified")
        QVERIFY(heard.isEmpty());
    else
        QCOMPARE(heard, QStringList{QStringLiteral("8")});
}

void TestShownValues::readFileShowsTheNewDocument()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("other.plv"));
    // Uses the same positions as the fixture with other content and leaves out C5, so a value kept
    // from the old document would show up there.
    QVERIFY(writeDocument(path, 10, 8, {"A1|100", "A2|200", "B5|=A1*3", "E5|=B5+A2"}));

    Table table;
    fillFixture(table);
    showAll(table);
    QVERIFY(table.readFile(path));
    QCOMPARE(shown(table, "B5"), QStringLiteral("300"));
    QCOMPARE(shown(table, "C5"), QString());
    QCOMPARE(shown(table, "E5"), QStringLiteral("500"));
    // The new document must refresh as well: B5 = 1*3 = 3 and E5 = 3+200 = 203.
    table.setCellText(0, 0, QStringLiteral("1"));
    QCOMPARE(shown(table, "E5"), QStringLiteral("203"));
}

// Sorting moves whole rows: a formula reads the positions it names, wherever it stands.
void TestShownValues::sortedRowsShowTheirNewReads()
{
    Table table;
    table.newSheet(3, 3);
    fill(table, {"A1|2", "A2|1", "B1|=A1*10", "C2|=ROW()"});
    QCOMPARE(shown(table, "B1"), QStringLiteral("20"));
    QCOMPARE(shown(table, "C2"), QStringLiteral("2"));
    // The rows of A1 and A2 trade places. The formula from B1 lands in B2 and still reads A1,
    // which is now 1, so it shows 10 instead of 20. The ROW() formula moves up from C2 and shows
    // 1.
    table.sortItems(0, Qt::AscendingOrder);
    QCOMPARE(table.cellText(1, 1, Qt::EditRole), QStringLiteral("=A1*10"));
    QCOMPARE(shown(table, "B2"), QStringLiteral("10"));
    QCOMPARE(shown(table, "C1"), QStringLiteral("1"));
}

// An edit typed into a cell, its undo and its redo, in the window as a user makes them.
void TestShownValues::typedEditUndoAndRedo()
{
    MainWindow window;
    Table *table = window.table();
    fill(*table, Fixture);
    QVERIFY(showForTyping(window));
    QCOMPARE(shown(*table, "E5"), QStringLiteral("24"));

    table->setCurrentCell(1, 0);
    typeIntoCurrentCell(table, QStringLiteral("6"));
    // The key goes to the widget with the focus, which is the open editor and not the table;
    // Return commits the text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(table->cellText(1, 0, Qt::EditRole), QStringLiteral("6"));
    // B5 = 1+6*10 = 61 and C5 = 1+6 = 7, together 68.
    QCOMPARE(shown(*table, "E5"), QStringLiteral("68"));
    // Asks the model for the display role, the way the view does when it paints.
    QCOMPARE(table->model()->index(4, 4).data().toString(), QStringLiteral("68"));

    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(*table, "E5"), QStringLiteral("24"));
    QTest::keyClick(table, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shown(*table, "E5"), QStringLiteral("68"));
}

// The status bar shows the current formula cell's value, read while the change is reported.
void TestShownValues::statusBarShowsTheValueAfterTheChange()
{
    MainWindow window;
    Table *table = window.table();
    fill(*table, Fixture);
    // E5 has to be current, since the label follows the current cell.
    table->setCurrentCell(4, 4);
    QCOMPARE(statusLabel(window)->text(), QStringLiteral("Sum = 24"));
    table->setCellText(0, 0, QStringLiteral("10"));
    // B5 = 10+2*10 = 30 and C5 = 10+2 = 12. The current cell is not set again here, so the label
    // must have been updated by the change alone.
    QCOMPARE(statusLabel(window)->text(), QStringLiteral("Sum = 42"));
    table->undoStack()->push(new DataChanged(table, 1, 0, QStringLiteral("2"), QStringLiteral("3")));
    // Makes E5 current again whatever cell the command left current. With A2 = 3 the label shows
    // 40+13 = 53.
    table->setCurrentCell(4, 4);
    QCOMPARE(statusLabel(window)->text(), QStringLiteral("Sum = 53"));
    table->undoStack()->undo();
    table->setCurrentCell(4, 4);
    QCOMPARE(statusLabel(window)->text(), QStringLiteral("Sum = 42"));
}

// While a scope is open the values stay as they were; closing it shows the changes made.
void TestShownValues::scopeKeepsValuesAcrossAChange()
{
    Table table;
    fillFixture(table);
    {
        // Lives to the end of the inner block; its destructor closes the scope.
        const EvaluationScope scope;
        QCOMPARE(shown(table, "B5"), QStringLiteral("21"));
        table.insertRows(0, 1);
        // Only values are held back. The text of the formula has already moved to B6 while the
        // scope is open.
        QCOMPARE(table.cellText(5, 1, Qt::EditRole), QStringLiteral("=A1+A2*10"));
    }
    // Read after the scope has closed: A1 is empty and A2 holds 1, so B6 = 0+1*10 = 10.
    QCOMPARE(shown(table, "B6"), QStringLiteral("10"));
}

// Supplies a main with a QApplication, which the widgets and the clipboard in these tests need.
QTEST_MAIN(TestShownValues)
#include "tst_shownvalues.moc"
