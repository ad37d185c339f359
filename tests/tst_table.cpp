/*
 * Exercises the Table widget through its public calls and checks cell defaults, setters,
 * selections, row and column edits, size limits and the modified signal. Qt Test runs the private
 * slots in declaration order and feeds a slot from the function of the same name ending in _data,
 * once per data row. Apart from sizeCheck, which calls a static function, the tests build their
 * own Table and call newSheet before anything else, so no sheet state passes between them. Tests
 * that count changes attach a QSignalSpy after the setup edits, so the count covers just the calls
 * under test.
 */
#include "sheet/cell.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// Dereferences the header item of every column without a check, so it needs a sheet whose columns
// all have one. That makes it a test of newSheet, insertColumns and removeColumns as well as a
// reader of their result.
QStringList headers(const Table &table)
{
    QStringList names;
    for (int c = 0; c < table.columnCount(); ++c)
        names << table.horizontalHeaderItem(c)->text();
    return names;
}

// Inclusive edges in the argument order of QTableWidgetSelectionRange: {2, 0, 4, 25} covers rows 2
// to 4 and columns 0 to 25. An empty selection is written {-1, -1, -2, -2}.
struct Range { int top, left, bottom, right; };

// Compares the four edges and nothing else, so an empty range can be checked in the same way as a
// real one.
bool sameRange(const QTableWidgetSelectionRange &r, Range expected)
{
    return r.topRow() == expected.top && r.leftColumn() == expected.left
        && r.bottomRow() == expected.bottom && r.rightColumn() == expected.right;
}

} // namespace

class TestTable : public QObject
{
    Q_OBJECT

private slots:
    void emptyPositionDefaults_data();
    void emptyPositionDefaults();
    void settersCreateCellWithDefaults();
    void existingCellWithoutFontGivesDefaultFont();
    void settersOutsideSheetChangeNothing_data();
    void settersOutsideSheetChangeNothing();
    void currentCellText();
    void selectedRangeWhenNothingSelected();
    void selectedRangeOfBlock();
    void selectCurrentRowAndColumn();

    void modifiedEmittedOnChanges_data();
    void modifiedEmittedOnChanges();
    void modifiedNotEmittedOnReads();
    void changeBatchReportsOnce();

    void insertRows();
    void insertRowsAtEnd();
    void insertColumnsRenamesHeaders();
    void removeRowsAndColumns();
    void removeMoreThanExists();
    void refusedPositionsStillClearAndNotify();
    void deleteContents();
    void deleteContentsOfEmptyRange();
    void deleteContentsClampsToSheet();

    void newSheet();
    void sizeCheck_data();
    void sizeCheck();
    void oversizedRequestsChangeNothing();
    void insertManyRows();
    // Last: the simulated Ctrl key can leave the application's modifier state behind.
    void selectAllWithCtrlHeld();
};

// The test uses a sheet of 10 rows and 5 columns, so (3, 4) lies in the last column and row 10 is
// the first one past the end.
void TestTable::emptyPositionDefaults_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("inside") << 3 << 4;
    QTest::newRow("below last row") << 10 << 0;
    QTest::newRow("negative") << -1 << -1;
    QTest::newRow("far outside") << 100000 << 100000;
}

void TestTable::emptyPositionDefaults()
{
    QFETCH(int, row);
    QFETCH(int, column);
    Table table;
    table.newSheet(10, 5);
    const QString text = table.cellText(row, column, Qt::EditRole);
    QVERIFY(text.isEmpty());
    // isEmpty is also true for a null QString, so this second check is what demands an empty but
    // non-null text, even for positions outside the sheet.
    QVERIFY(!text.isNull());
    QVERIFY(!table.cellText(row, column, Qt::DisplayRole).isNull());
    QCOMPARE(table.cellFont(row, column), QFont());
    QCOMPARE(table.cellAlignment(row, column), 0x81);
    QCOMPARE(table.cellBackground(row, column), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(table.cellForeground(row, column), QBrush(Qt::black, Qt::SolidPattern));
    QCOMPARE(table.cellEditorType(row, column), 0);
    // Reading must not create items. A getter that filled in a missing cell would show up here as
    // a count of 1.
    QCOMPARE(itemCount(table), 0);
}

void TestTable::settersCreateCellWithDefaults()
{
    Table table;
    table.newSheet(10, 5);
    QFont bold;
    bold.setBold(true);
    // A setter on an empty position has to create the item first. The checks below make sure that
    // the properties not set still read as the defaults of an empty position.
    table.setCellFont(2, 3, bold);
    QVERIFY(table.item(2, 3));
    QCOMPARE(itemCount(table), 1);
    QCOMPARE(table.cellFont(2, 3), bold);
    QCOMPARE(table.cellAlignment(2, 3), 0x81);
    QCOMPARE(table.cellBackground(2, 3), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(table.cellForeground(2, 3), QBrush(Qt::black, Qt::SolidPattern));
    QCOMPARE(table.cellEditorType(2, 3), 0);
    // QString compares null and empty as equal, so this line checks just that there is no text.
    QCOMPARE(table.cellText(2, 3, Qt::EditRole), QString());

    // Every setter reads back on the same cell.
    QVERIFY(table.setCellText(2, 3, QStringLiteral("=A1")));
    table.setCellAlignment(2, 3, 0x82);
    table.setCellBackground(2, 3, QBrush(Qt::red));
    table.setCellForeground(2, 3, QBrush(Qt::blue));
    QVERIFY(table.setCellEditorType(2, 3, 4));
    // EditRole returns the text as it was entered. The display text may differ, as currentCellText
    // shows.
    QCOMPARE(table.cellText(2, 3, Qt::EditRole), QStringLiteral("=A1"));
    QCOMPARE(table.cellAlignment(2, 3), 0x82);
    QCOMPARE(table.cellBackground(2, 3).color(), QColor(Qt::red));
    QCOMPARE(table.cellForeground(2, 3).color(), QColor(Qt::blue));
    QCOMPARE(table.cellEditorType(2, 3), 4);
    // The font set at the start must survive the other setters, and the item count of 1 shows that
    // they reused the cell instead of adding another.
    QCOMPARE(table.cellFont(2, 3), bold);
    QCOMPARE(itemCount(table), 1);
}

// The item exists here because text was set, but it never got a font. The fallback therefore has
// to work for a present cell as well as for a missing one.
void TestTable::existingCellWithoutFontGivesDefaultFont()
{
    Table table;
    table.newSheet(2, 2);
    table.setCellText(0, 0, QStringLiteral("x"));
    QCOMPARE(table.cellFont(0, 0), QFont());
}

// Each row breaks one coordinate and keeps the other valid, so a bounds check that forgets rows,
// columns or negative values fails on its own row. For 10 by 5 cells, 10 and 5 are the first
// invalid indexes.
void TestTable::settersOutsideSheetChangeNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("row just below") << 10 << 0;
    QTest::newRow("column just right") << 0 << 5;
    QTest::newRow("negative row") << -1 << 0;
    QTest::newRow("negative column") << 0 << -1;
}

void TestTable::settersOutsideSheetChangeNothing()
{
    QFETCH(int, row);
    QFETCH(int, column);
    Table table;
    table.newSheet(10, 5);
    QSignalSpy modified(&table, &Table::modified);
    // Both setters return true for a position outside the sheet although nothing is stored, so
    // callers can't read true as proof that the cell changed.
    QVERIFY(table.setCellText(row, column, QStringLiteral("x")));
    QVERIFY(table.setCellEditorType(row, column, 3));
    table.setCellFont(row, column, QFont());
    table.setCellAlignment(row, column, 0x84);
    table.setCellBackground(row, column, QBrush(Qt::red));
    table.setCellForeground(row, column, QBrush(Qt::red));
    // ensureCell has to return null outside the sheet, so its result needs a check before use.
    QVERIFY(!table.ensureCell(row, column));
    QCOMPARE(itemCount(table), 0);
    QCOMPARE(modified.count(), 0);
    // In particular a neighbouring position in the model was not written.
    QCOMPARE(table.cellText(row < 0 ? 0 : row - 1, column < 0 ? 0 : column, Qt::EditRole), QString(""));
}

void TestTable::currentCellText()
{
    Table table;
    table.newSheet(5, 5);
    // A new sheet has no current cell. currentCellText must then still give an empty, non-null
    // text instead of failing on row -1.
    QCOMPARE(table.currentRow(), -1);
    QVERIFY(!table.currentCellText(Qt::EditRole).isNull());
    QVERIFY(table.currentCellText(Qt::EditRole).isEmpty());
    // The leading slash stays in the edit text and is dropped for display: "/=2" is shown as "=2",
    // not evaluated as a formula.
    table.setCellText(1, 1, QStringLiteral("/=2"));
    table.setCurrentCell(1, 1);
    QCOMPARE(table.currentCellText(Qt::EditRole), QStringLiteral("/=2"));
    QCOMPARE(table.currentCellText(Qt::DisplayRole), QStringLiteral("=2"));
    // Positions are zero-based inside and shown as letter plus one-based row, so (1, 1) reads B2.
    QCOMPARE(table.currentPosition(), QStringLiteral("B2"));
}

void TestTable::selectedRangeWhenNothingSelected()
{
    Table table;
    table.newSheet(5, 5);
    // Bottom and right lie one below top and left, which makes the counts come out as zero: -2 -
    // (-1) + 1 = 0. Loops from top to bottom then run no times.
    QVERIFY(sameRange(table.selectedRange(), {-1, -1, -2, -2}));
    QCOMPARE(table.selectedRange().rowCount(), 0);
    QCOMPARE(table.selectedRange().columnCount(), 0);
    // Selecting and clearing again must lead back to the same empty range, not to the last block
    // selected.
    table.setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
    table.clearSelection();
    QVERIFY(sameRange(table.selectedRange(), {-1, -1, -2, -2}));
}

void TestTable::selectedRangeOfBlock()
{
    Table table;
    table.newSheet(5, 5);
    table.setRangeSelected(QTableWidgetSelectionRange(1, 2, 3, 4), true);
    QVERIFY(sameRange(table.selectedRange(), {1, 2, 3, 4}));
}

void TestTable::selectAllWithCtrlHeld()
{
    Table table;
    table.newSheet(8, 6);
    // The key click below goes through the widget's own event handling, so the window is shown and
    // exposed first.
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setCurrentCell(2, 2);
    table.setRangeSelected(QTableWidgetSelectionRange(2, 2, 2, 2), true);
    // Ctrl+A with a cell already selected must not toggle that cell off.
    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(sameRange(table.selectedRange(), {0, 0, 7, 5}));
    // The outer edges alone might not reveal a hole in the selection. Counting the indexes does: a
    // toggled-off cell would give 47 instead of 48.
    QCOMPARE(table.selectionModel()->selectedIndexes().size(), 8 * 6);
    table.selectAll();
    QCOMPARE(table.selectionModel()->selectedIndexes().size(), 8 * 6);
}

void TestTable::selectCurrentRowAndColumn()
{
    Table table;
    table.newSheet(8, 6);
    // With no current cell there is no row to select, and the selection has to stay empty.
    table.selectCurrentRow();
    QVERIFY(sameRange(table.selectedRange(), {-1, -1, -2, -2}));
    table.setCurrentCell(3, 4);
    table.selectCurrentRow();
    QVERIFY(sameRange(table.selectedRange(), {3, 0, 3, 5}));
    // Selecting a row moves the current cell to its first column.
    table.setCurrentCell(3, 4);
    // Drops the row selected before, so that the range checked next comes from the column alone.
    table.clearSelection();
    table.selectCurrentColumn();
    QVERIFY(sameRange(table.selectedRange(), {0, 4, 7, 4}));
}

// The expected value is the number of modified signals for one change on a sheet that already
// holds the text "a" at (0, 0).
void TestTable::modifiedEmittedOnChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("expected");
    QTest::newRow("text on empty position") << "text" << 2; // the new cell, then its text
    QTest::newRow("same text again") << "sameText" << 0;
    QTest::newRow("font") << "font" << 1;
    QTest::newRow("alignment") << "alignment" << 1;
    QTest::newRow("background") << "background" << 1;
    QTest::newRow("foreground") << "foreground" << 1;
    // A data-format change of an existing cell is stored in the document, so it counts as a
    // change like the other formats (deliberately: otherwise closing would drop it unasked).
    QTest::newRow("editor type of existing cell") << "editorType" << 1;
    QTest::newRow("same editor type again") << "sameEditorType" << 0;
    // Creating the cell and giving it the type are reported together as one signal, unlike text on
    // an empty position, which gives two.
    QTest::newRow("editor type on empty position") << "editorTypeNew" << 1;
    QTest::newRow("insert rows") << "insertRows" << 1;
    QTest::newRow("insert columns") << "insertColumns" << 1;
    QTest::newRow("remove rows") << "removeRows" << 1;
    QTest::newRow("remove columns") << "removeColumns" << 1;
    QTest::newRow("delete contents") << "deleteContents" << 1;
    // Starting a new sheet replaces the document and must not mark the fresh one as changed.
    QTest::newRow("new sheet") << "newSheet" << 0;
    QTest::newRow("select all") << "selectAll" << 0;
}

void TestTable::modifiedEmittedOnChanges()
{
    QFETCH(QString, change);
    QFETCH(int, expected);
    Table table;
    table.newSheet(10, 5);
    // Creates the cell at (0, 0) before the spy is attached, so the format cases act on an
    // existing cell and its creation isn't counted.
    table.setCellText(0, 0, QStringLiteral("a"));
    QSignalSpy modified(&table, &Table::modified);

    // The key from the data row picks the call. An unknown key ends in QFAIL, because a mistyped
    // one would otherwise do nothing and pass wherever 0 is expected.
    if (change == "text")
        table.setCellText(4, 4, QStringLiteral("b"));
    else if (change == "sameText")
        table.setCellText(0, 0, QStringLiteral("a"));
    else if (change == "font")
        table.setCellFont(0, 0, QFont(QStringLiteral("DejaVu Serif"), 20));
    else if (change == "alignment")
        table.setCellAlignment(0, 0, 0x84);
    else if (change == "background")
        table.setCellBackground(0, 0, QBrush(Qt::yellow));
    else if (change == "foreground")
        table.setCellForeground(0, 0, QBrush(Qt::red));
    else if (change == "editorType")
        table.setCellEditorType(0, 0, 2);
    else if (change == "sameEditorType")
        table.setCellEditorType(0, 0, 0);
    else if (change == "editorTypeNew")
        table.setCellEditorType(3, 3, 2);
    else if (change == "insertRows")
        table.insertRows(1, 3);
    else if (change == "insertColumns")
        table.insertColumns(1, 3);
    else if (change == "removeRows")
        table.removeRows(1, 3);
    else if (change == "removeColumns")
        table.removeColumns(1, 3);
    else if (change == "deleteContents")
        table.deleteContents(QTableWidgetSelectionRange(0, 0, 1, 1));
    else if (change == "newSheet")
        table.newSheet(4, 4);
    else if (change == "selectAll")
        table.selectAll();
    else
        QFAIL("unknown change");

    QCOMPARE(modified.count(), expected);
}

void TestTable::modifiedNotEmittedOnReads()
{
    Table table;
    table.newSheet(10, 5);
    table.setCellText(0, 0, QStringLiteral("a"));
    QSignalSpy modified(&table, &Table::modified);
    table.cellText(0, 0, Qt::DisplayRole);
    // Column 5 is outside this sheet of 5 columns, while (1, 1) below is inside but empty. Neither
    // kind of read may create a cell, since that would emit the signal.
    table.cellText(5, 5, Qt::EditRole);
    table.cellFont(0, 0);
    table.cellAlignment(0, 0);
    table.cellBackground(1, 1);
    table.cellForeground(1, 1);
    table.cellEditorType(1, 1);
    table.selectedRange();
    table.selectCurrentRow();
    table.selectCurrentColumn();
    QCOMPARE(modified.count(), 0);
}

void TestTable::changeBatchReportsOnce()
{
    Table table;
    table.newSheet(10, 5);
    QSignalSpy modified(&table, &Table::modified);
    {
        // The batch lasts as long as this object, so the closing brace is what releases the
        // signal. Without it, the ten new cells alone would give two signals each.
        const Table::ChangeBatch outer(&table);
        for (int row = 0; row < 10; ++row)
            table.setCellText(row, 0, QStringLiteral("x"));
        {
            // Ends while the outer batch is still open. The signal has to wait for the outermost
            // batch, which is why the count is still 0 further down.
            const Table::ChangeBatch inner(&table);
            table.setCellFont(0, 1, QFont(QStringLiteral("Serif")));
        }
        table.deleteContents(QTableWidgetSelectionRange(0, 0, 2, 2));
        QCOMPARE(modified.count(), 0);
    }
    QCOMPARE(modified.count(), 1);

    {
        // A batch in which nothing changed must stay silent when it ends, so the count remains 1.
        const Table::ChangeBatch unchanged(&table);
        table.cellText(0, 0, Qt::DisplayRole);
    }
    QCOMPARE(modified.count(), 1);
}

void TestTable::insertRows()
{
    Table table;
    table.newSheet(100, 26);
    table.setCellText(2, 0, QStringLiteral("old row 2"));
    // The new rows take the places 2, 3 and 4, and the old row 2 moves down by three to row 5.
    table.insertRows(2, 3);
    QCOMPARE(table.rowCount(), 103);
    for (int r = 2; r <= 4; ++r)
        QVERIFY(!table.item(r, 0));
    QCOMPARE(table.cellText(5, 0, Qt::EditRole), QStringLiteral("old row 2"));
    QVERIFY(sameRange(table.selectedRange(), {2, 0, 4, 25}));
    // The new rows must form one block, not one selected range per row.
    QCOMPARE(table.selectedRanges().size(), 1);
}

void TestTable::insertRowsAtEnd()
{
    Table table;
    table.newSheet(10, 3);
    table.setCellText(9, 0, QStringLiteral("last"));
    // A position equal to the row count is valid and appends: with 10 rows, the new ones are 10
    // and 11.
    table.insertRows(10, 2);
    QCOMPARE(table.rowCount(), 12);
    QCOMPARE(table.cellText(9, 0, Qt::EditRole), QStringLiteral("last"));
    QVERIFY(sameRange(table.selectedRange(), {10, 0, 11, 2}));
}

void TestTable::insertColumnsRenamesHeaders()
{
    Table table;
    table.newSheet(100, 26);
    table.setCellText(0, 0, QStringLiteral("was A"));
    table.insertColumns(0, 1);
    QCOMPARE(table.columnCount(), 27);
    QCOMPARE(headers(table).first(), QStringLiteral("A"));
    // Letters follow the position, not the moved column: 27 columns run from A to Z and then AA,
    // and the column that was A is now B.
    QCOMPARE(headers(table).last(), QStringLiteral("AA"));
    QCOMPARE(table.cellText(0, 1, Qt::EditRole), QStringLiteral("was A"));
    QVERIFY(!table.item(0, 0));
    QVERIFY(sameRange(table.selectedRange(), {0, 0, 99, 0}));
}

void TestTable::removeRowsAndColumns()
{
    Table table;
    table.newSheet(10, 26);
    table.setCellText(5, 1, QStringLiteral("B6"));
    // Selects a block first, so that the check after the removal can tell a cleared selection from
    // one that never existed.
    table.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    table.removeColumns(0, 1);
    QCOMPARE(table.columnCount(), 25);
    QCOMPARE(headers(table).first(), QStringLiteral("A"));
    QCOMPARE(headers(table).last(), QStringLiteral("Y"));
    QCOMPARE(table.cellText(5, 0, Qt::EditRole), QStringLiteral("B6"));
    QVERIFY(sameRange(table.selectedRange(), {-1, -1, -2, -2}));

    table.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    // Removes rows 2, 3 and 4, which moves the text from row 5 up to row 2.
    table.removeRows(2, 3);
    QCOMPARE(table.rowCount(), 7);
    QCOMPARE(table.cellText(2, 0, Qt::EditRole), QStringLiteral("B6"));
    QVERIFY(sameRange(table.selectedRange(), {-1, -1, -2, -2}));
}

void TestTable::removeMoreThanExists()
{
    Table table;
    table.newSheet(10, 5);
    // A count that is too large is cut at the end of the sheet: from row 7 just 7, 8 and 9 exist,
    // so 7 rows remain.
    table.removeRows(7, 100);
    QCOMPARE(table.rowCount(), 7);
    table.removeColumns(3, 100);
    QCOMPARE(table.columnCount(), 3);
    QCOMPARE(headers(table), QStringList({"A", "B", "C"}));
}

void TestTable::refusedPositionsStillClearAndNotify()
{
    Table table;
    table.newSheet(10, 5);
    QSignalSpy modified(&table, &Table::modified);
    table.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    table.insertRows(-1, 2);
    // One past the append position 10, so it is refused. Removal is stricter and refuses 10
    // itself, because no such row exists to remove.
    table.insertRows(11, 2);
    table.insertColumns(6, 1);
    table.removeRows(10, 1);
    table.removeColumns(-1, 1);
    QCOMPARE(table.rowCount(), 10);
    QCOMPARE(table.columnCount(), 5);
    QVERIFY(sameRange(table.selectedRange(), {-1, -1, -2, -2}));
    // Each of the five calls reports a change although the size stayed the same.
    QCOMPARE(modified.count(), 5);
}

void TestTable::deleteContents()
{
    Table table;
    table.newSheet(10, 5);
    table.setCellText(1, 1, QStringLiteral("x"));
    table.setCellText(2, 2, QStringLiteral("y"));
    table.setCellText(4, 4, QStringLiteral("z"));
    table.setRangeSelected(QTableWidgetSelectionRange(0, 0, 3, 3), true);
    table.deleteContents(QTableWidgetSelectionRange(0, 0, 3, 3));
    // Deleting takes the items out of the table instead of blanking them. The end of the range is
    // inclusive, so (4, 4) is the nearest cell on the diagonal that survives.
    QVERIFY(!table.item(1, 1));
    QVERIFY(!table.item(2, 2));
    QVERIFY(table.item(4, 4));
    QCOMPARE(itemCount(table), 1);
    // The selection stays.
    QVERIFY(sameRange(table.selectedRange(), {0, 0, 3, 3}));
}

void TestTable::deleteContentsOfEmptyRange()
{
    Table table;
    table.newSheet(10, 5);
    table.setCellText(0, 0, QStringLiteral("x"));
    QSignalSpy modified(&table, &Table::modified);
    table.deleteContents(QTableWidgetSelectionRange(-1, -1, -2, -2));
    QCOMPARE(itemCount(table), 1);
    // The signal is sent even when the range is empty or, as below, holds no cells.
    QCOMPARE(modified.count(), 1);
    table.deleteContents(QTableWidgetSelectionRange(5, 1, 6, 2));
    QCOMPARE(modified.count(), 2);
}

void TestTable::deleteContentsClampsToSheet()
{
    // Positions outside the sheet must not reach other cells of the model.
    Table table;
    table.newSheet(3, 3);
    table.setCellText(0, 2, QStringLiteral("keep"));
    table.setCellText(2, 0, QStringLiteral("keep too"));
    // In row-major order (1, -1) would become index 1 * 3 - 1 = 2, the slot of (0, 2). The text
    // "keep" sits there to catch such a slip.
    table.deleteContents(QTableWidgetSelectionRange(1, -1, 1, -1));
    table.deleteContents(QTableWidgetSelectionRange(3, 0, 5, 0));
    QCOMPARE(itemCount(table), 2);
    table.deleteContents(QTableWidgetSelectionRange(-5, -5, 100, 100));
    QCOMPARE(itemCount(table), 0);
}

void TestTable::newSheet()
{
    Table table;
    table.newSheet(10, 5);
    table.setCellText(1, 1, QStringLiteral("x"));
    // Gives the undo stack, the cells and the selection something to lose, so the checks after the
    // second newSheet mean more than on an untouched table. The stack takes ownership of the
    // command.
    table.undoStack()->push(new QUndoCommand(QStringLiteral("something")));
    table.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);

    table.newSheet(100, 26);
    QCOMPARE(table.rowCount(), 100);
    QCOMPARE(table.columnCount(), 26);
    QCOMPARE(itemCount(table), 0);
    QCOMPARE(table.undoStack()->count(), 0);
    QVERIFY(!table.undoStack()->canUndo());
    QVERIFY(!table.undoStack()->canRedo());
    QVERIFY(sameRange(table.selectedRange(), {-1, -1, -2, -2}));
    QStringList expected;
    for (char c = 'A'; c <= 'Z'; ++c)
        expected << QString(QChar(c));
    QCOMPARE(headers(table), expected);
    // Row headers are the view's own numbers.
    QVERIFY(!table.verticalHeaderItem(0));
    QCOMPARE(table.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
}

// Two limits act together: at most 32767 rows or columns, and an area of which 16384 * 1024 =
// 16777216 still passes. 32767 * 513 = 16809471 fails although both sides are allowed. The values
// are 64-bit because 99999 * 99999 doesn't fit in 32 bits.
void TestTable::sizeCheck_data()
{
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<qint64>("columns");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("start sheet") << qint64(100) << qint64(26) << true;
    QTest::newRow("one cell") << qint64(1) << qint64(1) << true;
    QTest::newRow("no rows") << qint64(0) << qint64(26) << true;
    QTest::newRow("tallest") << qint64(32767) << qint64(26) << true;
    QTest::newRow("widest") << qint64(26) << qint64(32767) << true;
    QTest::newRow("largest area") << qint64(16384) << qint64(1024) << true;
    QTest::newRow("too many rows") << qint64(32768) << qint64(1) << false;
    QTest::newRow("too many columns") << qint64(1) << qint64(32768) << false;
    QTest::newRow("too many positions") << qint64(32767) << qint64(513) << false;
    QTest::newRow("dialog maximum") << qint64(99999) << qint64(99999) << false;
    QTest::newRow("negative") << qint64(-1) << qint64(5) << false;
}

void TestTable::sizeCheck()
{
    QFETCH(qint64, rows);
    QFETCH(qint64, columns);
    QFETCH(bool, allowed);
    QCOMPARE(Table::isSizeAllowed(rows, columns), allowed);
}

void TestTable::oversizedRequestsChangeNothing()
{
    Table table;
    table.newSheet(10, 5);
    table.setCellText(0, 0, QStringLiteral("x"));
    QSignalSpy modified(&table, &Table::modified);

    table.newSheet(99999, 99999);
    table.newSheet(32768, 1);
    QCOMPARE(table.rowCount(), 10);
    QCOMPARE(table.columnCount(), 5);
    QCOMPARE(table.cellText(0, 0, Qt::EditRole), QStringLiteral("x"));

    // 10 + 32758 = 32768 rows, one more than allowed.
    table.insertRows(0, 32767 - 10 + 1);
    table.insertColumns(0, 32767);
    QCOMPARE(table.rowCount(), 10);
    QCOMPARE(table.columnCount(), 5);
    // A request refused for its size sends no signal, whereas a refused position does, as
    // refusedPositionsStillClearAndNotify checks.
    QCOMPARE(modified.count(), 0);

    // One row fewer than the refused request above gives exactly 32767 rows and has to succeed.
    table.insertRows(0, 32767 - 10);
    QCOMPARE(table.rowCount(), 32767);
}

void TestTable::insertManyRows()
{
    Table table;
    table.newSheet(100, 26);
    table.setCellText(99, 25, QStringLiteral("corner"));
    // 30100 rows by 26 columns are within the limits. The corner text moves from row 99 to 30099,
    // and removing the same block has to bring it back.
    table.insertRows(50, 30000);
    QCOMPARE(table.rowCount(), 30100);
    QCOMPARE(table.cellText(30099, 25, Qt::EditRole), QStringLiteral("corner"));
    table.removeRows(50, 30000);
    QCOMPARE(table.rowCount(), 100);
    QCOMPARE(table.cellText(99, 25, Qt::EditRole), QStringLiteral("corner"));
}

// Supplies main with a QApplication. The moc output is included below because TestTable, a
// Q_OBJECT class, is declared in a source file and not in a header.
QTEST_MAIN(TestTable)
#include "tst_table.moc"
