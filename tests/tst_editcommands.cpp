// The undo commands of delete, cut and paste, rows and columns, and cell formats, on the
// sheet's own undo stack and the real clipboard.
#include "commands/changecellsalignment.h"
#include "commands/changecellsbackground.h"
#include "commands/changecellseditor.h"
#include "commands/changecellsfont.h"
#include "commands/changecellsforeground.h"
#include "commands/cutcommand.h"
#include "commands/deletecontents.h"
#include "commands/deleteentirecolumns.h"
#include "commands/deleteentirerows.h"
#include "commands/insertcolumnscommand.h"
#include "commands/insertrowscommand.h"
#include "commands/pastecommand.h"
#include "sheet/cell.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QClipboard>
#include <QDataStream>
#include <QElapsedTimer>
#include <QMimeData>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <climits>
#include <memory>

using namespace TestSupport;

namespace {

// Writes the two counts as big-endian 32-bit integers, QDataStream's default, so the payload is 8
// bytes long and holds no cells. pasteHostileCounts puts such a bare header on the clipboard. Rows
// come first; swapping the two would change what the test announces.
QByteArray payloadHeader(qint32 rows, qint32 columns)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << rows << columns;
    return bytes;
}

} // namespace

// Each test pushes commands onto the undo stack of m_table. QUndoStack::push runs the command's
// redo at once and takes ownership, so a push already applies the change and the commands are not
// deleted here. Sheets are compared as lists of properties, one list per position, row by row; the
// first entry of each list tells whether a cell exists there, and the rest describe its contents
// and look.
class TestEditCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name before each test function and again before each data
    // row, so no test sees the cells or the clipboard of the one before.
    void init();

    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row. The pairing is by name only, so the two must be renamed together.
    void undoTexts_data();
    void undoTexts();

    void deleteAndUndo();
    void deleteWithNothingSelected();
    void cutPutsOnlyTheBlockOnTheClipboard();
    void cutThenPasteMovesCells();
    void pasteAndUndoRestoresExactly();
    void pasteReadsTheClipboardOnce();
    void pasteThatDoesNotFit();
    void pasteText();
    void pasteWithEmptyClipboard();
    void pasteHostileCounts_data();
    void pasteHostileCounts();

    void insertRowsAfterCurrent();
    void insertRowsAtTheEnd();
    void insertColumnsRenamesHeaders();
    void deleteRowsAndUndo();
    void deleteColumnsAndUndo();
    void deleteRowsWithNothingSelected();
    void cellsKeepTheirPlacesWhenRowsAndColumnsMove();

    void boldOnBlockWithOneCell();
    void oldValuesRowByRow();
    void backgroundUndoGivesSolidWhite();
    void dataFormatMarksModified();
    void formatOnEmptyRange_data();
    void formatOnEmptyRange();
    void twoFormatsAreTwoSteps();

    void oneChangePerStep_data();
    void oneChangePerStep();

private:
    // Kept out of the private slots, because Qt Test would otherwise run it as a test of its own.
    void fillFormatted();

    // Shared by all tests and reused rather than rebuilt, so whatever a test leaves in it has to
    // be undone by newSheet in init. The checks that the stack holds exactly one step also rely on
    // the stack starting empty.
    Table m_table;
};

void TestEditCommands::init()
{
    // Twenty rows and eight columns, A to H. The tests count on this size: position (row, column)
    // has index row * 8 + column in the property lists, and row 19 is the last one.
    m_table.newSheet(20, 8);
    QApplication::clipboard()->clear();
}

// A few cells with texts and formatting in A1:C3; B2 stays empty.
void TestEditCommands::fillFormatted()
{
    // Each entry is a cell name and its text, while the calls below take row and column from zero:
    // (0, 2) is C1, (1, 0) is A2, (2, 1) is B3. The formatting is spread over different cells, so
    // a command that loses one kind of property or mixes up positions shows up in the comparisons.
    fill(m_table, {"A1|1", "B1|=A1+1", "C1|three", "A2|a2", "C2|c2", "A3|a3", "B3|b3", "C3|c3"});
    QFont font(QStringLiteral("DejaVu Serif"), 13);
    font.setItalic(true);
    m_table.setCellFont(0, 2, font);
    m_table.setCellBackground(1, 0, QBrush(Qt::yellow));
    m_table.setCellForeground(2, 1, QBrush(Qt::darkRed));
    m_table.setCellAlignment(0, 1, 0x82);
    m_table.setCellEditorType(2, 2, IntegerEditor);
}

// The second column is the exact text the undo stack shows for the step, so changing the wording
// in a command means changing it here too.
void TestEditCommands::undoTexts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::newRow("editor") << "editor" << "Change Data Format";
    QTest::newRow("font") << "font" << "Change Font";
    QTest::newRow("alignment") << "alignment" << "Change Alignment";
    QTest::newRow("background") << "background" << "Change Background";
    QTest::newRow("foreground") << "foreground" << "Change Text Color";
    QTest::newRow("insert rows") << "insert rows" << "Insert Row(s)";
    QTest::newRow("insert columns") << "insert columns" << "Insert Column(s)";
    QTest::newRow("delete rows") << "delete rows" << "Delete Row(s)";
    QTest::newRow("delete columns") << "delete columns" << "Delete Column(s)";
    QTest::newRow("delete") << "delete" << "Delete";
    QTest::newRow("cut") << "cut" << "Cut";
    QTest::newRow("paste") << "paste" << "Paste";
}

// Builds each command without pushing it, so none of them runs; the unique_ptr deletes it at the
// end. The last branch takes every name not matched before it, so a new data row needs its own
// branch or it will be tested as a paste.
void TestEditCommands::undoTexts()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    const QTableWidgetSelectionRange range(0, 0, 0, 0);
    std::unique_ptr<QUndoCommand> made;
    if (command == "editor")
        made.reset(new ChangeCellsEditor(&m_table, range, DateEditor));
    else if (command == "font")
        made.reset(new ChangeCellsFont(&m_table, range, QFont()));
    else if (command == "alignment")
        made.reset(new ChangeCellsAlignment(&m_table, range, 0x84));
    else if (command == "background")
        made.reset(new ChangeCellsBackground(&m_table, range, Qt::red));
    else if (command == "foreground")
        made.reset(new ChangeCellsForeground(&m_table, range, Qt::red));
    else if (command == "insert rows")
        made.reset(new InsertRowsCommand(&m_table, true, 1));
    else if (command == "insert columns")
        made.reset(new InsertColumnsCommand(&m_table, true, 1));
    else if (command == "delete rows")
        made.reset(new DeleteEntireRows(&m_table, 0, 1));
    else if (command == "delete columns")
        made.reset(new DeleteEntireColumns(&m_table, 0, 1));
    else if (command == "delete")
        made.reset(new DeleteContents(&m_table));
    else if (command == "cut")
        made.reset(new CutCommand(&m_table));
    else
        made.reset(new PasteCommand(&m_table));
    QCOMPARE(made->text(), text);
    // Where no translation is found, tr returns its source text. With one, this would require the
    // command to carry the translation from the QObject context.
    QCOMPARE(made->text(), QObject::tr(qPrintable(text)));
    // An id of -1 tells QUndoStack never to merge the command with the one before it, which is
    // what keeps two equal kinds of change as two steps. twoFormatsAreTwoSteps shows the effect.
    QCOMPARE(made->id(), -1);
}

// Follows one deletion through push, undo and redo. B2 lies in the block but has no cell
// beforehand, so it shows how undo treats an empty position.
void TestEditCommands::deleteAndUndo()
{
    fillFormatted();
    const QList<QStringList> before = sheetProperties(m_table);
    selectBlock(m_table, "A1:B2");
    m_table.undoStack()->push(new DeleteContents(&m_table));
    // The cells are taken out of the sheet, not merely emptied, so item() gives null.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            QVERIFY(!m_table.item(row, column));
    QCOMPARE(m_table.cellText(0, 2, Qt::EditRole), QStringLiteral("three"));

    // Dropped first, so that the A1:B2 found after the undo can only have been selected by the
    // undo itself.
    m_table.clearSelection();
    m_table.undoStack()->undo();
    QCOMPARE(selectionName(m_table), QStringLiteral("A1:B2"));
    QList<QStringList> expected = before;
    // The index is row 1 times 8 columns plus column 1, which is 9. Only the first entry is
    // changed, so the other properties of the new cell must equal those of an empty position.
    expected[1 * 8 + 1][0] = QStringLiteral("cell"); // B2 comes back as a default cell
    QCOMPARE(sheetProperties(m_table), expected);

    m_table.undoStack()->redo();
    QVERIFY(!m_table.item(1, 1));
    QVERIFY(!m_table.item(0, 0));
}

// The step is still put on the stack and reported as one change although no cell differs before or
// after it. The format commands behave differently: formatOnEmptyRange expects no report at all.
void TestEditCommands::deleteWithNothingSelected()
{
    fillFormatted();
    const QList<QStringList> before = sheetProperties(m_table);
    m_table.clearSelection();
    QSignalSpy modified(&m_table, &Table::modified);
    m_table.undoStack()->push(new DeleteContents(&m_table));
    QCOMPARE(m_table.undoStack()->count(), 1);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(sheetProperties(m_table), before);
    m_table.undoStack()->undo();
    QCOMPARE(sheetProperties(m_table), before);
}

void TestEditCommands::cutPutsOnlyTheBlockOnTheClipboard()
{
    fillFormatted();
    selectBlock(m_table, "A1:C1");
    // Read before the push, because the cut removes the cells these bytes describe.
    const QByteArray block = m_table.rangeToByteArray(m_table.selectedRange());
    m_table.undoStack()->push(new CutCommand(&m_table));
    // The cell block is the only format offered. A plain text version next to it would make this
    // list longer and the check below fail.
    QCOMPARE(clipboardData()->formats(), QStringList{QStringLiteral("Cell")});
    QVERIFY(!clipboardData()->hasText());
    QCOMPARE(clipboardData()->data(Table::CellFormat), block);
    QVERIFY(!m_table.item(0, 0) && !m_table.item(0, 1) && !m_table.item(0, 2));

    // Undo leaves the clipboard as it is; redo puts the same block there again.
    QApplication::clipboard()->setText(QStringLiteral("other"));
    m_table.undoStack()->undo();
    QCOMPARE(m_table.cellText(0, 2, Qt::EditRole), QStringLiteral("three"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("other"));
    m_table.undoStack()->redo();
    QCOMPARE(clipboardData()->data(Table::CellFormat), block);

    // With nothing selected the clipboard gets the block of no cells.
    m_table.clearSelection();
    m_table.undoStack()->push(new CutCommand(&m_table));
    // Eight zero bytes are a row count of 0 and a column count of 0, with no cells after them, the
    // same layout that payloadHeader writes.
    QCOMPARE(clipboardData()->data(Table::CellFormat), QByteArray(8, '\0'));
}

// Cuts a block of two rows and three columns and pastes it at E5, so it lands on E5:G6 and C1
// arrives at row 4, column 6. The two steps are then undone in reverse order, the paste before the
// cut, each giving back its own block.
void TestEditCommands::cutThenPasteMovesCells()
{
    fillFormatted();
    fill(m_table, {"E5|target"});
    const QList<QStringList> before = sheetProperties(m_table);
    // Taken while the cells are still in place; the same lists later serve to check both the
    // pasted copies and the cells that undoing the cut brings back.
    const QStringList a1 = properties(m_table, 0, 0);
    const QStringList c1 = properties(m_table, 0, 2);
    selectBlock(m_table, "A1:C2");
    m_table.undoStack()->push(new CutCommand(&m_table));
    m_table.setCurrentCell(4, 4);
    m_table.undoStack()->push(new PasteCommand(&m_table));
    QCOMPARE(properties(m_table, 4, 4), a1);
    QCOMPARE(properties(m_table, 4, 6), c1);
    QCOMPARE(selectionName(m_table), QStringLiteral("E5:G6"));
    QVERIFY(!m_table.item(0, 0));

    m_table.undoStack()->undo(); // the paste
    QCOMPARE(m_table.cellText(4, 4, Qt::EditRole), QStringLiteral("target"));
    QCOMPARE(m_table.cellText(4, 6, Qt::EditRole), QString());
    m_table.undoStack()->undo(); // the cut
    QCOMPARE(properties(m_table, 0, 0), a1);
    QCOMPARE(properties(m_table, 0, 2), c1);
    QVERIFY(clipboardData()->hasFormat(Table::CellFormat));
    // Every position of both blocks holds a cell now; nothing else changed.
    const QList<QStringList> after = sheetProperties(m_table);
    // mid(1) leaves out the first entry, which says whether a cell exists. Undo fills the
    // positions that were empty with default cells, so only that entry may differ from before.
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after[i].mid(1), before[i].mid(1));
}

void TestEditCommands::pasteAndUndoRestoresExactly()
{
    fillFormatted();
    selectBlock(m_table, "A1:C3");
    QMimeData *data = new QMimeData;
    m_table.copy(data);
    // The clipboard takes ownership of the data object, so it is not deleted here and must not be
    // used after this call.
    QApplication::clipboard()->setMimeData(data);

    // Both cells lie inside F10:H12, the block the paste will overwrite, and are given formatting
    // of their own below. They are written after the copy and before the snapshot, so undo has to
    // bring back texts and looks alike.
    fill(m_table, {"F10|old", "G11|=F10"});
    m_table.setCellBackground(9, 5, QBrush(Qt::green));
    m_table.setCellFont(10, 6, QFont(QStringLiteral("DejaVu Sans Mono"), 8));
    const QList<QStringList> before = sheetProperties(m_table);
    m_table.setCurrentCell(9, 5);
    m_table.undoStack()->push(new PasteCommand(&m_table));
    QCOMPARE(selectionName(m_table), QStringLiteral("F10:H12"));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            QStringList source = properties(m_table, row, column);
            // B2 has no cell, yet its copy at G11 does, because a paste creates a cell at every
            // position of its block. Only this entry is set; the other properties must match the
            // source exactly.
            source[0] = QStringLiteral("cell");
            QCOMPARE(properties(m_table, 9 + row, 5 + column), source);
        }

    m_table.undoStack()->undo();
    QCOMPARE(selectionName(m_table), QStringLiteral("F10:H12"));
    const QList<QStringList> after = sheetProperties(m_table);
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after[i].mid(1), before[i].mid(1));
    // These two positions held cells before the paste, so here the whole list is compared,
    // including the entry left out above. The index for F10 is 9 * 8 + 5 = 77.
    QCOMPARE(properties(m_table, 9, 5), before[9 * 8 + 5]);
    QCOMPARE(properties(m_table, 10, 6), before[10 * 8 + 6]);
}

// The command keeps both the content and the place of its first run. Before the redo the clipboard
// is changed to another text and the current cell moved to F6, yet the redo writes the first text
// into B2 again and leaves F6 empty.
void TestEditCommands::pasteReadsTheClipboardOnce()
{
    QApplication::clipboard()->setText(QStringLiteral("first"));
    m_table.setCurrentCell(1, 1);
    m_table.undoStack()->push(new PasteCommand(&m_table));
    QCOMPARE(m_table.cellText(1, 1, Qt::EditRole), QStringLiteral("first"));
    m_table.undoStack()->undo();
    QCOMPARE(m_table.cellText(1, 1, Qt::EditRole), QString());
    QApplication::clipboard()->setText(QStringLiteral("second"));
    m_table.setCurrentCell(5, 5);
    m_table.undoStack()->redo();
    QCOMPARE(m_table.cellText(1, 1, Qt::EditRole), QStringLiteral("first"));
    QVERIFY(!m_table.item(5, 5));
}

// A block of three rows pasted at row 18 would need rows 18 to 20, but the last row is 19. The
// paste is refused as a whole instead of being cut off at the edge.
void TestEditCommands::pasteThatDoesNotFit()
{
    // These cells lie where the rows that would still fit are going to land. The copied block is
    // empty, so even a partial paste would wipe them and be noticed.
    fill(m_table, {"A19|x", "B20|y"});
    selectBlock(m_table, "A1:B3");
    QMimeData *data = new QMimeData;
    m_table.copy(data);
    QApplication::clipboard()->setMimeData(data);
    const QList<QStringList> before = sheetProperties(m_table);
    m_table.setCurrentCell(18, 0);
    m_table.undoStack()->push(new PasteCommand(&m_table));
    // A refused paste still takes its place on the stack, and its undo and redo then do nothing.
    QCOMPARE(m_table.undoStack()->count(), 1);
    QCOMPARE(m_table.undoStack()->undoText(), QStringLiteral("Paste"));
    QCOMPARE(sheetProperties(m_table), before);
    m_table.undoStack()->undo();
    QCOMPARE(sheetProperties(m_table), before);
    m_table.undoStack()->redo();
    QCOMPARE(sheetProperties(m_table), before);

    // No current cell: refused the same way.
    m_table.setCurrentCell(-1, -1);
    m_table.undoStack()->push(new PasteCommand(&m_table));
    m_table.undoStack()->undo();
    QCOMPARE(sheetProperties(m_table), before);
}

void TestEditCommands::pasteText()
{
    fill(m_table, {"C3|old", "D4|keep"});
    const QList<QStringList> before = sheetProperties(m_table);
    // A tab separates columns and a line break separates rows, so this is a block of two by two.
    // Pasted at B2 it ends at C3 and overwrites the text there, while D4 just outside must keep
    // its own.
    QApplication::clipboard()->setText(QStringLiteral("a\tb\nc\td"));
    m_table.setCurrentCell(1, 1);
    m_table.undoStack()->push(new PasteCommand(&m_table));
    QCOMPARE(m_table.cellText(1, 1, Qt::EditRole), QStringLiteral("a"));
    QCOMPARE(m_table.cellText(1, 2, Qt::EditRole), QStringLiteral("b"));
    QCOMPARE(m_table.cellText(2, 1, Qt::EditRole), QStringLiteral("c"));
    QCOMPARE(m_table.cellText(2, 2, Qt::EditRole), QStringLiteral("d"));
    QCOMPARE(selectionName(m_table), QStringLiteral("B2:C3"));
    m_table.undoStack()->undo();
    const QList<QStringList> after = sheetProperties(m_table);
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after[i].mid(1), before[i].mid(1));
    QCOMPARE(m_table.cellText(3, 3, Qt::EditRole), QStringLiteral("keep"));
}

void TestEditCommands::pasteWithEmptyClipboard()
{
    fill(m_table, {"A1|a"});
    const QList<QStringList> before = sheetProperties(m_table);
    QApplication::clipboard()->clear();
    m_table.setCurrentCell(0, 0);
    QSignalSpy modified(&m_table, &Table::modified);
    m_table.undoStack()->push(new PasteCommand(&m_table));
    QCOMPARE(m_table.undoStack()->count(), 1);
    m_table.undoStack()->undo();
    m_table.undoStack()->redo();
    QCOMPARE(sheetProperties(m_table), before);
    // Push, undo and redo together leave the count at zero: with nothing to paste the step stays
    // silent, although it is on the stack.
    QCOMPARE(modified.count(), 0);
}

// The counts are chosen so that multiplying them in 32 bits misleads. The low 32 bits of the
// product are 0 in the first row, -26 in the second and 1 in the third, so a check of the product
// alone would take them for an empty, a negative and a one-cell block. Each count has to be
// compared with the sheet by itself.
void TestEditCommands::pasteHostileCounts_data()
{
    QTest::addColumn<qint32>("rows");
    QTest::addColumn<qint32>("columns");
    // As an unsigned number these bits are 2^31, but read as a qint32 they are a negative count.
    QTest::newRow("2^31 rows") << qint32(INT_MIN) << qint32(26);
    QTest::newRow("2^31 - 1 rows") << qint32(INT_MAX) << qint32(26);
    QTest::newRow("2^31 - 1 of both") << qint32(INT_MAX) << qint32(INT_MAX);
    QTest::newRow("negative columns") << qint32(3) << qint32(-5);
}

// A payload from outside that announces a block larger than the sheet is refused at once:
// nothing is read for it, nothing changes, and its undo changes nothing.
void TestEditCommands::pasteHostileCounts()
{
    QFETCH(qint32, rows);
    QFETCH(qint32, columns);
    // The sheet is 26 columns wide, the same as the column count in the first two data rows, so
    // those payloads are out of range by their row count alone.
    m_table.newSheet(Table::MaxRows, 26);
    fill(m_table, {"A1|a", "Z32767|z"});
    QMimeData *data = new QMimeData;
    data->setData(Table::CellFormat, payloadHeader(rows, columns));
    QApplication::clipboard()->setMimeData(data);
    m_table.setCurrentCell(0, 0);

    QElapsedTimer timer;
    timer.start();
    m_table.undoStack()->push(new PasteCommand(&m_table));
    m_table.undoStack()->undo();
    m_table.undoStack()->redo();
    // One second covers push, undo and redo together. A loop over the announced rows, or an
    // attempt to set aside room for them, would be likely to exceed it.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    // Still just the two cells filled in above, so the refused paste and its undo have not created
    // default cells either.
    QCOMPARE(itemCount(m_table), 2);
    QCOMPARE(m_table.cellText(0, 0, Qt::EditRole), QStringLiteral("a"));
}

void TestEditCommands::insertRowsAfterCurrent()
{
    fill(m_table, {"A5|five", "A6|six"});
    m_table.setCurrentCell(4, 0);
    // The flag is true for before the current cell and false for after it. From row 4, after means
    // that the new rows are 5 and 6, so the text in row 5 moves to row 7 and the new rows are
    // selected as A6:H7.
    m_table.undoStack()->push(new InsertRowsCommand(&m_table, false, 2));
    QCOMPARE(m_table.rowCount(), 22);
    QVERIFY(!m_table.item(5, 0) && !m_table.item(6, 0));
    QCOMPARE(m_table.cellText(4, 0, Qt::EditRole), QStringLiteral("five"));
    QCOMPARE(m_table.cellText(7, 0, Qt::EditRole), QStringLiteral("six"));
    QCOMPARE(selectionName(m_table), QStringLiteral("A6:H7"));

    // Moves the current cell away, so the undo and redo below cannot find the place through it.
    m_table.setCurrentCell(0, 0);
    m_table.undoStack()->undo();
    QCOMPARE(m_table.rowCount(), 20);
    QCOMPARE(m_table.cellText(5, 0, Qt::EditRole), QStringLiteral("six"));
    QCOMPARE(selectionName(m_table), QStringLiteral("none"));
    // The place is fixed: redo inserts there again, wherever the current cell is.
    m_table.undoStack()->redo();
    QCOMPARE(m_table.cellText(7, 0, Qt::EditRole), QStringLiteral("six"));

    m_table.setCurrentCell(0, 0);
    m_table.undoStack()->push(new InsertRowsCommand(&m_table, true, 1));
    // One row inserted before row 0 pushes everything down by one, so the text from row 4 is now
    // in row 5.
    QCOMPARE(m_table.cellText(5, 0, Qt::EditRole), QStringLiteral("five"));
}

void TestEditCommands::insertRowsAtTheEnd()
{
    m_table.setCurrentCell(19, 3);
    // After the last row, 19, the new rows are 20 to 22, which are named 21 to 23. Inserting after
    // is the way to append, since before the last row would still leave that row at the end.
    m_table.undoStack()->push(new InsertRowsCommand(&m_table, false, 3));
    QCOMPARE(m_table.rowCount(), 23);
    QCOMPARE(selectionName(m_table), QStringLiteral("A21:H23"));

    // With no current cell, before inserts nothing and after inserts at the top.
    m_table.setCurrentCell(-1, -1);
    m_table.undoStack()->push(new InsertRowsCommand(&m_table, true, 1));
    QCOMPARE(m_table.rowCount(), 23);
    fill(m_table, {"A1|top"});
    m_table.setCurrentCell(-1, -1);
    m_table.undoStack()->push(new InsertRowsCommand(&m_table, false, 1));
    QCOMPARE(m_table.cellText(1, 0, Qt::EditRole), QStringLiteral("top"));
}

void TestEditCommands::insertColumnsRenamesHeaders()
{
    fill(m_table, {"C1|c"});
    m_table.setCurrentCell(0, 1);
    // Two columns before column 1 become columns 1 and 2, so the text from column 2 moves to
    // column 4. The headers must follow the positions: the tenth column is called J now, and after
    // the undo the last one is H again.
    m_table.undoStack()->push(new InsertColumnsCommand(&m_table, true, 2));
    QCOMPARE(m_table.columnCount(), 10);
    QCOMPARE(m_table.cellText(0, 4, Qt::EditRole), QStringLiteral("c"));
    QCOMPARE(m_table.horizontalHeaderItem(9)->text(), QStringLiteral("J"));
    QCOMPARE(selectionName(m_table), QStringLiteral("B1:C20"));
    m_table.undoStack()->undo();
    QCOMPARE(m_table.columnCount(), 8);
    QCOMPARE(m_table.horizontalHeaderItem(7)->text(), QStringLiteral("H"));
    QCOMPARE(m_table.cellText(0, 2, Qt::EditRole), QStringLiteral("c"));
}

void TestEditCommands::deleteRowsAndUndo()
{
    fillFormatted();
    // H3 lies in a deleted row but outside the selected columns, so it shows that whole rows are
    // removed and restored. A5 lies below them and moves from row 4 to row 2.
    fill(m_table, {"H3|h3", "A5|below"});
    const QList<QStringList> before = sheetProperties(m_table);
    selectBlock(m_table, "B2:D3");
    const QTableWidgetSelectionRange range = m_table.selectedRange();
    // Only the top row, 1, and the number of rows, 2, are taken from the selection; its columns
    // play no part. The undo accordingly selects the full width, A2:H3, and not B2:D3.
    m_table.undoStack()->push(new DeleteEntireRows(&m_table, range.topRow(), range.rowCount()));
    QCOMPARE(m_table.rowCount(), 18);
    QCOMPARE(m_table.cellText(1, 0, Qt::EditRole), QString());
    QCOMPARE(m_table.cellText(2, 0, Qt::EditRole), QStringLiteral("below"));
    QCOMPARE(selectionName(m_table), QStringLiteral("none"));

    m_table.undoStack()->undo();
    QCOMPARE(m_table.rowCount(), 20);
    QCOMPARE(selectionName(m_table), QStringLiteral("A2:H3"));
    const QList<QStringList> after = sheetProperties(m_table);
    for (int i = 0; i < before.size(); ++i) {
        const int row = i / 8;
        // The restored rows hold a cell at every position; empty ones have default properties.
        QCOMPARE(after[i][0], row == 1 || row == 2 ? QStringLiteral("cell") : before[i][0]);
        QCOMPARE(after[i].mid(1), before[i].mid(1));
    }
}

void TestEditCommands::deleteColumnsAndUndo()
{
    fillFormatted();
    const QList<QStringList> before = sheetProperties(m_table);
    selectBlock(m_table, "B1:C1");
    m_table.undoStack()->push(new DeleteEntireColumns(&m_table, 1, 2));
    QCOMPARE(m_table.columnCount(), 6);
    // The column now in second place was D before. Headers go by position, so it is called B.
    QCOMPARE(m_table.horizontalHeaderItem(1)->text(), QStringLiteral("B"));
    QCOMPARE(m_table.cellText(0, 0, Qt::EditRole), QStringLiteral("1"));
    QVERIFY(!m_table.item(0, 1));

    m_table.undoStack()->undo();
    QCOMPARE(m_table.columnCount(), 8);
    QCOMPARE(selectionName(m_table), QStringLiteral("B1:C20"));
    const QList<QStringList> after = sheetProperties(m_table);
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after[i].mid(1), before[i].mid(1));
}

// Passes on the range found with nothing selected. As in deleteWithNothingSelected, each step is
// put on the stack and reports one change while the cells and the size of the sheet stay as they
// were.
void TestEditCommands::deleteRowsWithNothingSelected()
{
    fillFormatted();
    const QList<QStringList> before = sheetProperties(m_table);
    m_table.clearSelection();
    const QTableWidgetSelectionRange range = m_table.selectedRange();
    QSignalSpy modified(&m_table, &Table::modified);
    m_table.undoStack()->push(new DeleteEntireRows(&m_table, range.topRow(), range.rowCount()));
    m_table.undoStack()->push(new DeleteEntireColumns(&m_table, range.leftColumn(), range.columnCount()));
    QCOMPARE(m_table.undoStack()->count(), 2);
    QCOMPARE(modified.count(), 2);
    m_table.undoStack()->undo();
    m_table.undoStack()->undo();
    QCOMPARE(sheetProperties(m_table), before);
    QCOMPARE(m_table.rowCount(), 20);
}

// After every insertion and removal each cell still holds its own text and knows its place.
void TestEditCommands::cellsKeepTheirPlacesWhenRowsAndColumnsMove()
{
    // Each text names the zero-based place where the cell started, and every position whose row
    // and column add up to a multiple of 3 stays empty. A cell in the wrong place, or one that
    // appears in a gap, can therefore be told from its text or its presence alone.
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 8; ++column)
            if ((row + column) % 3)
                m_table.setCellText(row, column, QStringLiteral("%1,%2").arg(row).arg(column));
    // The arguments are the first inserted row and the number of rows, then the same for columns.
    // Where nothing was inserted, the sheet's old size and 0 are passed, so every position maps to
    // itself.
    const auto verifyPlaces = [this](int rowsBefore, int rowsAdded, int columnsBefore, int columnsAdded) {
        for (int row = 0; row < m_table.rowCount(); ++row) {
            for (int column = 0; column < m_table.columnCount(); ++column) {
                QTableWidgetItem *cell = m_table.item(row, column);
                const bool inserted = (row >= rowsBefore && row < rowsBefore + rowsAdded)
                    || (column >= columnsBefore && column < columnsBefore + columnsAdded);
                // Maps a position back to where its cell was filled in. With three rows inserted
                // at row 4, row 7 gives 7 - 3 = 4, so the cell at (7, 0) must read "4,0"; rows
                // above 4 keep their number.
                const int oldRow = row >= rowsBefore ? row - rowsAdded : row;
                const int oldColumn = column >= columnsBefore ? column - columnsAdded : column;
                if (inserted || (oldRow + oldColumn) % 3 == 0) {
                    QVERIFY(!cell);
                    continue;
                }
                QVERIFY(cell);
                QCOMPARE(cell->text(), QStringLiteral("%1,%2").arg(oldRow).arg(oldColumn));
                // Asks the table in the other direction, from the cell to its place, which must
                // agree with the position it was fetched from.
                QCOMPARE(m_table.row(cell), row);
                QCOMPARE(m_table.column(cell), column);
            }
        }
    };
    m_table.setCurrentCell(4, 2);
    m_table.undoStack()->push(new InsertRowsCommand(&m_table, true, 3));
    verifyPlaces(4, 3, 8, 0);
    m_table.undoStack()->undo();
    verifyPlaces(20, 0, 8, 0);
    m_table.undoStack()->push(new InsertColumnsCommand(&m_table, false, 2));
    // The current column is still 2 after the undo, so inserting after it makes the new columns 3
    // and 4.
    verifyPlaces(20, 0, 3, 2);
    m_table.undoStack()->undo();
    m_table.undoStack()->push(new DeleteEntireRows(&m_table, 2, 5));
    m_table.undoStack()->push(new DeleteEntireColumns(&m_table, 1, 2));
    // The columns come back first and the rows second. The rows were taken out while the sheet had
    // all eight columns, so they can only be put back at full width once the columns are there
    // again.
    m_table.undoStack()->undo();
    m_table.undoStack()->undo();
    // Checks the cells that neither step removed, those outside rows 2 to 6 and columns 1 and 2.
    // They were only shifted and must report their old row again.
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 8; ++column)
            if ((row + column) % 3 && (row < 2 || row > 6) && column != 1 && column != 2)
                QCOMPARE(m_table.row(m_table.item(row, column)), row);
    QCOMPARE(m_table.cellText(19, 7, Qt::EditRole), QStringLiteral("19,7"));
    // This cell lies in a deleted row and also in a deleted column. It left with the rows, so it
    // is the undo of the row step that has to bring it back.
    QCOMPARE(m_table.cellText(3, 1, Qt::EditRole), QStringLiteral("3,1"));
}

void TestEditCommands::boldOnBlockWithOneCell()
{
    QFont old(QStringLiteral("DejaVu Serif"), 11);
    m_table.setCellFont(0, 1, old);
    QFont bold;
    bold.setBold(true);
    // The range is given as top, left, bottom, right, so this is A1:C2. Of its six positions only
    // B1 has a cell; the command creates the other five to carry the font, and the undo resets
    // their look without taking them out again.
    m_table.undoStack()->push(new ChangeCellsFont(&m_table, QTableWidgetSelectionRange(0, 0, 1, 2), bold));
    QCOMPARE(itemCount(m_table), 6);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            QVERIFY(m_table.cellFont(row, column).bold());

    m_table.undoStack()->undo();
    QCOMPARE(itemCount(m_table), 6);
    QCOMPARE(m_table.cellFont(0, 1), old);
    // An untouched sheet provides the default properties, so the test does not spell them out. Its
    // positions hold no cells, which is why the first entry is replaced before comparing.
    Table fresh;
    fresh.newSheet(2, 3);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 0 && column == 1)
                continue;
            QStringList expected = properties(fresh, row, column);
            expected[0] = QStringLiteral("cell");
            QCOMPARE(properties(m_table, row, column), expected);
        }
}

// Old values are kept row by row: the second row's third position is the sixth value.
void TestEditCommands::oldValuesRowByRow()
{
    // Six different values, so any other order shows. Stored row by row, the second value is 0x82;
    // read column by column, it would be 0x22.
    const int alignments[2][3] = {{0x81, 0x82, 0x84}, {0x22, 0x41, 0x24}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            m_table.setCellAlignment(3 + row, 2 + column, alignments[row][column]);
    m_table.undoStack()->push(new ChangeCellsAlignment(&m_table, QTableWidgetSelectionRange(3, 2, 4, 4), 0x84));
    QCOMPARE(m_table.cellAlignment(4, 4), 0x84);
    m_table.undoStack()->undo();
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            QCOMPARE(m_table.cellAlignment(3 + row, 2 + column), alignments[row][column]);
}

void TestEditCommands::backgroundUndoGivesSolidWhite()
{
    m_table.setCellText(0, 0, QStringLiteral("x"));
    // A pattern other than solid, so that the undo reveals how much of the brush was kept.
    m_table.setCellForeground(0, 1, QBrush(Qt::blue, Qt::Dense3Pattern));
    m_table.undoStack()->push(new ChangeCellsBackground(&m_table, QTableWidgetSelectionRange(0, 0, 0, 1), Qt::red));
    m_table.undoStack()->push(new ChangeCellsForeground(&m_table, QTableWidgetSelectionRange(0, 0, 0, 1), Qt::green));
    QCOMPARE(m_table.cellBackground(0, 0), QBrush(Qt::red, Qt::SolidPattern));
    QCOMPARE(m_table.cellForeground(0, 1), QBrush(Qt::green, Qt::SolidPattern));
    m_table.undoStack()->undo();
    // Colours are kept, not brushes: the old pattern comes back solid.
    QCOMPARE(m_table.cellForeground(0, 1), QBrush(Qt::blue, Qt::SolidPattern));
    m_table.undoStack()->undo();
    // A1 was never given a background, yet after the undo it has an explicit solid white one.
    QCOMPARE(m_table.cellBackground(0, 0), QBrush(Qt::white, Qt::SolidPattern));
}

// The data format is stored in documents, so changing it on existing cells is a change.
void TestEditCommands::dataFormatMarksModified()
{
    fill(m_table, {"A1|1", "B1|2"});
    QSignalSpy modified(&m_table, &Table::modified);
    m_table.undoStack()->push(new ChangeCellsEditor(&m_table, QTableWidgetSelectionRange(0, 0, 0, 1), DateEditor));
    QCOMPARE(m_table.cellEditorType(0, 0), int(DateEditor));
    // Two cells changed, but one report for the step; the undo adds the second.
    QCOMPARE(modified.count(), 1);
    m_table.undoStack()->undo();
    QCOMPARE(m_table.cellEditorType(1, 0), int(TextLineEditor));
    QCOMPARE(modified.count(), 2);

    // The same format again changes nothing and says so.
    m_table.undoStack()->push(new ChangeCellsEditor(&m_table, QTableWidgetSelectionRange(0, 0, 0, 1), TextLineEditor));
    QCOMPARE(modified.count(), 2);
}

void TestEditCommands::formatOnEmptyRange_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("editor") << "editor";
    QTest::newRow("font") << "font";
    QTest::newRow("alignment") << "alignment";
    QTest::newRow("background") << "background";
    QTest::newRow("foreground") << "foreground";
}

void TestEditCommands::formatOnEmptyRange()
{
    QFETCH(QString, command);
    // These are the values of a default QTableWidgetSelectionRange. Its row count is bottom - top
    // + 1 = -2 + 1 + 1 = 0, so loops from top to bottom never run.
    const QTableWidgetSelectionRange none(-1, -1, -2, -2);
    QSignalSpy modified(&m_table, &Table::modified);
    QUndoCommand *made = nullptr;
    if (command == "editor")
        made = new ChangeCellsEditor(&m_table, none, DateEditor);
    else if (command == "font")
        made = new ChangeCellsFont(&m_table, none, QFont());
    else if (command == "alignment")
        made = new ChangeCellsAlignment(&m_table, none, 0x84);
    else if (command == "background")
        made = new ChangeCellsBackground(&m_table, none, Qt::red);
    else
        made = new ChangeCellsForeground(&m_table, none, Qt::red);
    // From here on the stack owns the command, so the raw pointer needs no delete.
    m_table.undoStack()->push(made);
    m_table.undoStack()->undo();
    m_table.undoStack()->redo();
    QCOMPARE(m_table.undoStack()->count(), 1);
    QCOMPARE(itemCount(m_table), 0);
    // Push, undo and redo all stay silent, since no cell was created or changed.
    QCOMPARE(modified.count(), 0);
}

void TestEditCommands::twoFormatsAreTwoSteps()
{
    const QTableWidgetSelectionRange block(0, 0, 1, 1);
    m_table.undoStack()->push(new ChangeCellsAlignment(&m_table, block, 0x84));
    m_table.undoStack()->push(new ChangeCellsAlignment(&m_table, block, 0x82));
    QCOMPARE(m_table.undoStack()->count(), 2);
    m_table.undoStack()->undo();
    // One undo returns to the first of the two values. Had the steps been merged, it would have
    // gone back to the state before both.
    QCOMPARE(m_table.cellAlignment(1, 1), 0x84);
}

void TestEditCommands::oneChangePerStep_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("paste") << "paste";
    QTest::newRow("delete") << "delete";
    QTest::newRow("cut") << "cut";
    QTest::newRow("font") << "font";
    QTest::newRow("editor") << "editor";
    QTest::newRow("delete rows") << "delete rows";
    QTest::newRow("delete columns") << "delete columns";
}

// However many positions a step touches, the sheet reports it as one change, each way.
void TestEditCommands::oneChangePerStep()
{
    QFETCH(QString, command);
    // Fills A1:F10, sixty cells, so a command that reported its cells one by one would give sixty
    // signals where one is expected.
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 6; ++column)
            m_table.setCellText(row, column, QStringLiteral("%1").arg(row * column));
    selectBlock(m_table, "A1:F10");
    QMimeData *data = new QMimeData;
    m_table.copy(data);
    QApplication::clipboard()->setMimeData(data);

    // Created after the filling and copying, so only the signals of the step itself are counted.
    QSignalSpy modified(&m_table, &Table::modified);
    const QTableWidgetSelectionRange block = m_table.selectedRange();
    QCOMPARE(block.rowCount() * block.columnCount(), 60);
    if (command == "paste") {
        // The block of ten rows and six columns just fits at C9: it ends at row 17 and at column
        // 7, the last one. Further to the right the paste would be refused and would report
        // nothing.
        m_table.setCurrentCell(8, 2);
        m_table.undoStack()->push(new PasteCommand(&m_table));
    } else if (command == "delete") {
        m_table.undoStack()->push(new DeleteContents(&m_table));
    } else if (command == "cut") {
        m_table.undoStack()->push(new CutCommand(&m_table));
    } else if (command == "font") {
        QFont bold;
        bold.setBold(true);
        m_table.undoStack()->push(new ChangeCellsFont(&m_table, block, bold));
    } else if (command == "editor") {
        m_table.undoStack()->push(new ChangeCellsEditor(&m_table, block, DecimalEditor));
    } else if (command == "delete rows") {
        m_table.undoStack()->push(new DeleteEntireRows(&m_table, 0, 10));
    } else {
        m_table.undoStack()->push(new DeleteEntireColumns(&m_table, 0, 6));
    }
    // The spy is not cleared in between, so the counts add up: one for the push, one for the undo
    // and one for the redo.
    QCOMPARE(modified.count(), 1);
    m_table.undoStack()->undo();
    QCOMPARE(modified.count(), 2);
    m_table.undoStack()->redo();
    QCOMPARE(modified.count(), 3);
}

// Supplies main with the application object that the table and the clipboard need. The class with
// Q_OBJECT is defined in a source file, so its moc output has to be included after it, as the next
// line does.
QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
