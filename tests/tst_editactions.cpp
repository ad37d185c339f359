// The Edit, Insert and Format actions of the main window, run as a user runs them.
#include "app/mainwindow.h"
#include "dialogs/insertrcdialog.h"
#include "modalanswerer.h"
#include "sheet/cell.h"
#include "sheet/picturegraphic.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QClipboard>
#include <QColorDialog>
#include <QFontDialog>
#include <QMimeData>
#include <QScrollBar>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// Accepts the dialog after letting prepare look at it or set it up.
ModalAnswerer::Answer accept(std::function<void(QWidget *)> prepare = {})
{
    // The lambda holds its own copy of prepare, because it runs later, when the dialog opens and
    // accept() has long returned.
    return [prepare](QWidget *widget) {
        if (prepare)
            prepare(widget);
        // qobject_cast gives null for a widget that is no QDialog, and such a widget is left open
        // here.
        if (QDialog *dialog = qobject_cast<QDialog *>(widget))
            dialog->accept();
    };
}

// Counterpart of accept() for the cancel path: the dialog is closed with its fields untouched.
ModalAnswerer::Answer reject()
{
    return [](QWidget *widget) {
        if (QDialog *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
    };
}

// Sets up the insert dialog before accept() closes it. The amount and the side are captured by
// value, since the caller's arguments are gone when the dialog appears.
ModalAnswerer::Answer insertAnswer(int amount, bool after)
{
    return accept([amount, after](QWidget *widget) {
        InsertRCDialog *dialog = qobject_cast<InsertRCDialog *>(widget);
        // A failed check returns from this inner lambda alone. The wrapper built by accept() still
        // closes the dialog, so the blocked action can go on.
        QVERIFY(dialog);
        dialog->amountSpinBox->setValue(amount);
        dialog->afterRadioButton->setChecked(after);
    });
}

} // namespace

// Each test puts the sheet into a known state, triggers an action by its menu text and then reads
// the sheet, the undo stack, the clipboard or the modified mark. Where an action opens a modal
// dialog, the answer has to be queued in a ModalAnswerer first, because trigger() does not return
// until the dialog is closed.
class TestEditActions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once before the tests, and init() and cleanup() around each test
    // and around each row of a data table, so no row sees the sheet or undo stack of another.
    void initTestCase();
    void init();
    void cleanup();

    void copyPutsOnlyThePrivatePayload();
    void copyPutsTextOnSelectionClipboard();
    void pasteTextFromAnotherProgram();
    void pasteBlockCopiedByASpreadsheet();
    // A slot ending in _data fills the table for the slot of the same name without the suffix,
    // which then runs once for each row.
    void actionsCommitTypedTextFirst_data();
    void actionsCommitTypedTextFirst();
    void typedTextInsideABlock_data();
    void typedTextInsideABlock();
    void insertThroughDialog_data();
    void insertThroughDialog();
    void insertBeyondTheLimits_data();
    void insertBeyondTheLimits();
    void deleteEntireRowsOfSelection();
    void fontDialog();
    void colourDialogs_data();
    void colourDialogs();
    void alignPushesOnlyWhenSomethingChanges();
    void modifiedMark_data();
    void modifiedMark();

    void copyAndPasteAPicture();
    void deleteAndCutAPicture_data();
    void deleteAndCutAPicture();
    void pasteAPictureOfNoKind();
    void pastedPictureUndoAfterScrolling();

private:
    // These two are not slots, so Qt Test does not run them as tests.
    Graphic *insertPicture(const QPoint &position);
    void clickOn(Graphic *graphic);


    // Created by init() and deleted by cleanup(). m_table is borrowed from the window, so both may
    // be used only between those two calls.
    MainWindow *m_window = nullptr;
    Table *m_table = nullptr;
};

void TestEditActions::initTestCase()
{
    // Number and date texts then do not depend on the machine's settings. This comes before the
    // first window, since a QLocale takes the default at the moment it is constructed.
    QLocale::setDefault(QLocale::c());
}

void TestEditActions::init()
{
    // The clipboard belongs to the application and outlives the window, so a payload from the
    // previous test would otherwise still be there to paste.
    QApplication::clipboard()->clear();
    // A new window brings an empty undo stack and a sheet of 100 rows and 26 columns, numbers that
    // later checks rely on.
    m_window = new MainWindow;
    m_table = m_window->table();
    QVERIFY(showForTyping(*m_window));
}

void TestEditActions::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestEditActions::copyPutsOnlyThePrivatePayload()
{
    fill(*m_table, {"B2|1", "C2|=B2*3", "B3|x"});
    // Cleared after the cells are filled, so that the last check of this block sees the effect of
    // copying alone.
    m_window->setWindowModified(false);
    selectBlock(*m_table, "B2:C3");
    trigger(*m_window, QStringLiteral("&Copy"));
    // The whole list is compared, so an additional format such as plain text would fail here.
    QCOMPARE(clipboardData()->formats(), QStringList{QStringLiteral("Cell")});
    QVERIFY(!clipboardData()->hasText());
    // Has to be checked while B2:C3 is still selected; choosing E5 below changes what
    // selectedRange() returns.
    QCOMPARE(clipboardData()->data(Table::CellFormat), m_table->rangeToByteArray(m_table->selectedRange()));
    QCOMPARE(m_table->undoStack()->count(), 0);
    QVERIFY(!m_window->isWindowModified());

    // Paste at E5 through the action: formulas as entered.
    m_table->setCurrentCell(4, 4);
    trigger(*m_window, QStringLiteral("&Paste"));
    // Rows and columns count from 0. B2 lands on E5, which is (4, 4), so C2 lands one column to
    // the right at (4, 5) and B3 one row down at (5, 4). The formula still names B2: pasting does
    // not shift its references.
    QCOMPARE(m_table->cellText(4, 5, Qt::EditRole), QStringLiteral("=B2*3"));
    QCOMPARE(m_table->cellText(5, 4, Qt::EditRole), QStringLiteral("x"));
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Paste"));
}

void TestEditActions::copyPutsTextOnSelectionClipboard()
{
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("This platform has no selection clipboard (offscreen); copy leaves it alone there.");
    fill(*m_table, {"B2|1", "C2|=B2*3", "B3|x"});
    selectBlock(*m_table, "B2:C3");
    trigger(*m_window, QStringLiteral("&Copy"));
    // Tabs separate columns and a line end separates rows, with none after the last row. C3 is
    // empty, so the second row ends in a bare tab.
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("1\t=B2*3\nx\t"));
}

void TestEditActions::pasteTextFromAnotherProgram()
{
    QApplication::clipboard()->setText(QStringLiteral("a\tb\nc\td"));
    m_table->setCurrentCell(1, 1);
    trigger(*m_window, QStringLiteral("&Paste"));
    // The range is given as top, left, bottom, right, so this is B2:C3.
    QCOMPARE(m_table->rangeToText(QTableWidgetSelectionRange(1, 1, 2, 2), Qt::EditRole),
             QStringLiteral("a\tb\nc\td"));
    // One cell was current before the paste; afterwards the selection covers the pasted block.
    QCOMPARE(m_table->selectedRange().rowCount(), 2);
    m_table->undoStack()->undo();
    // Empty cells still produce their separators, so two rows of two empty cells read as tab, line
    // end, tab.
    QCOMPARE(m_table->rangeToText(QTableWidgetSelectionRange(1, 1, 2, 2), Qt::EditRole), QStringLiteral("\t\n\t"));
}

// A spreadsheet ends each copied row with a line end, the last one too.
void TestEditActions::pasteBlockCopiedByASpreadsheet()
{
    // The two neighbours touch the 2 by 2 block from below and from the right. If the final line
    // end counted as a third row, B4 would be overwritten.
    fill(*m_table, {"B4|below", "D2|beside"});
    QApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t=B2+B3\n"));
    m_table->setCurrentCell(1, 1);
    trigger(*m_window, QStringLiteral("&Paste"));
    // The range is B2:D4, one row and one column more than was pasted. The formula in C3 is
    // evaluated after pasting: B2 + B3 is 1 + 3, shown as 4.
    QCOMPARE(m_table->rangeToText(QTableWidgetSelectionRange(1, 1, 3, 3), Qt::DisplayRole),
             QStringLiteral("1\t2\tbeside\n3\t4\t\nbelow\t\t"));
    QCOMPARE(selectionName(*m_table), QStringLiteral("B2:C3"));
    m_table->undoStack()->undo();
    QCOMPARE(m_table->rangeToText(QTableWidgetSelectionRange(1, 1, 3, 3), Qt::DisplayRole),
             QStringLiteral("\t\tbeside\n\t\t\nbelow\t\t"));
}

void TestEditActions::actionsCommitTypedTextFirst_data()
{
    // The columns are fetched by name, but each row streams its values in the order in which the
    // columns are added here.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("command"); // the undo text the action adds, or none
    QTest::addColumn<QString>("dialog");  // how the dialog it opens is answered
    // An empty command means the action adds no step of its own, and an empty dialog means that no
    // answer is queued.
    QTest::newRow("copy") << "&Copy" << "" << "";
    QTest::newRow("cut") << "C&ut" << "Cut" << "";
    QTest::newRow("paste") << "&Paste" << "Paste" << "";
    QTest::newRow("delete") << "&Delete" << "Delete" << "";
    QTest::newRow("delete rows") << "Delete Entire &Row(s)" << "Delete Row(s)" << "";
    QTest::newRow("delete columns") << "Delete Entire C&olumn(s)" << "Delete Column(s)" << "";
    QTest::newRow("insert rows") << "Insert &Rows" << "Insert Row(s)" << "insert";
    QTest::newRow("insert columns") << "Insert &Columns" << "Insert Column(s)" << "insert";
    QTest::newRow("text line") << "&Text Line (default)" << "Change Data Format" << "";
    QTest::newRow("date") << "&Date" << "Change Data Format" << "";
    QTest::newRow("time") << "T&ime" << "Change Data Format" << "";
    QTest::newRow("integer") << "I&nteger" << "Change Data Format" << "";
    QTest::newRow("decimal") << "D&ecimal" << "Change Data Format" << "";
    // The accepted dialogs are closed without a new choice, and a step is expected all the same.
    QTest::newRow("font") << "&Font.." << "Change Font" << "accept";
    QTest::newRow("align right") << "Align &Right" << "Change Alignment" << "";
    QTest::newRow("align center") << "Align &Center" << "Change Alignment" << "";
    QTest::newRow("background") << "&Background Color" << "Change Background" << "accept";
    QTest::newRow("text colour") << "&Text Color" << "Change Text Color" << "accept";
}

// Text typed into a cell and not yet committed becomes its own step before the action's.
void TestEditActions::actionsCommitTypedTextFirst()
{
    QFETCH(QString, action);
    QFETCH(QString, command);
    QFETCH(QString, dialog);

    // Gives the paste row something to insert. Copy and cut replace it with their own payload.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    m_table->setCurrentCell(1, 1);
    typeIntoCurrentCell(m_table, QStringLiteral("typed"));
    // The editor widget is still open and the stack is empty, which proves that the text is not
    // committed yet. Without this the test could pass with nothing left for the action to commit.
    QVERIFY(m_table->indexWidget(m_table->model()->index(1, 1)));
    QCOMPARE(m_table->undoStack()->count(), 0);

    ModalAnswerer answerer;
    if (dialog == "insert")
        answerer.then(insertAnswer(1, false));
    else if (dialog == "accept")
        answerer.then(accept());
    trigger(*m_window, action);

    // The oldest step comes first: for cut the list is Modify Cell, Cut, and for copy just Modify
    // Cell.
    QStringList expected{QStringLiteral("Modify Cell")};
    if (!command.isEmpty())
        expected << command;
    QCOMPARE(undoTexts(m_table->undoStack()), expected);
    QVERIFY(!m_table->indexWidget(m_table->model()->index(1, 1)));

    if (action == "&Copy") {
        // The payload equals a fresh record of B2, which holds the typed text by now. Had copy run
        // before the commit, the clipboard would hold the empty cell.
        QCOMPARE(clipboardData()->data(Table::CellFormat), m_table->rangeToByteArray(QTableWidgetSelectionRange(1, 1, 1, 1)));
        QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("typed"));
    } else if (action.startsWith("Align")) {
        // These are Qt alignment flags: 0x80 centres vertically, and 0x02 and 0x04 mean right and
        // horizontally centred.
        QCOMPARE(m_table->cellAlignment(1, 1), action == "Align &Right" ? 0x82 : 0x84);
        QVERIFY(findAction(*m_window, action)->isChecked());
    }
    // Undoing the action gives back the committed text.
    if (!command.isEmpty())
        m_table->undoStack()->undo();
    // Copy skipped the undo above, since its one step is the commit itself and undoing that would
    // remove the text. For the other rows the action is undone and the commit stays.
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("typed"));
    QCOMPARE(m_table->cellFont(1, 1), QFont());
    // 0x81, left and vertically centred, is the alignment the cell had before the action.
    QCOMPARE(m_table->cellAlignment(1, 1), 0x81);
}

void TestEditActions::typedTextInsideABlock_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("copy") << "&Copy";
    QTest::newRow("cut") << "C&ut";
    QTest::newRow("delete") << "&Delete";
    QTest::newRow("align right") << "Align &Right";
    QTest::newRow("align center") << "Align &Center";
    QTest::newRow("decimal") << "D&ecimal";
}

// Committing the typed text first leaves the block the user selected to the action.
void TestEditActions::typedTextInsideABlock()
{
    QFETCH(QString, action);
    // C3 is the corner opposite the edited cell, so its content shows whether the action reached
    // the whole block.
    fill(*m_table, {"C3|corner"});
    selectBlock(*m_table, "B2:C3");
    // Typing goes to the current cell, so the test depends on B2, the block's first corner, being
    // current.
    QCOMPARE(m_table->currentRow(), 1);
    QCOMPARE(m_table->currentColumn(), 1);
    typeIntoCurrentCell(m_table, QStringLiteral("typed"));
    trigger(*m_window, action);

    // Index 0 is the oldest step, so the commit came before whatever the action pushed.
    QCOMPARE(m_table->undoStack()->text(0), QStringLiteral("Modify Cell"));
    const QTableWidgetSelectionRange block(1, 1, 2, 2);
    if (action == "&Copy") {
        QCOMPARE(m_table->selectedRange(), block);
        QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("typed"));
        // The payload covers all four cells, although the editor was open in one of them.
        QCOMPARE(clipboardData()->data(Table::CellFormat), m_table->rangeToByteArray(block));
    } else if (action == "C&ut" || action == "&Delete") {
        QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QString());
        QCOMPARE(m_table->cellText(2, 2, Qt::EditRole), QString());
    } else if (action.startsWith("Align")) {
        const int wanted = action == "Align &Right" ? 0x82 : 0x84;
        QCOMPARE(m_table->cellAlignment(1, 1), wanted);
        QCOMPARE(m_table->cellAlignment(2, 2), wanted);
    } else {
        QCOMPARE(m_table->cellEditorType(1, 1), int(DecimalEditor));
        QCOMPARE(m_table->cellEditorType(2, 2), int(DecimalEditor));
    }
    // Copy leaves the commit as the single step; the other actions add one more.
    QCOMPARE(m_table->undoStack()->count(), action == "&Copy" ? 1 : 2);
}

void TestEditActions::insertThroughDialog_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("5 rows after") << "Insert &Rows" << 5 << true << true;
    QTest::newRow("2 rows before") << "Insert &Rows" << 2 << false << true;
    QTest::newRow("rows cancelled") << "Insert &Rows" << 5 << true << false;
    QTest::newRow("3 columns after") << "Insert &Columns" << 3 << true << true;
    QTest::newRow("1 column before") << "Insert &Columns" << 1 << false << true;
    QTest::newRow("columns cancelled") << "Insert &Columns" << 1 << false << false;
}

void TestEditActions::insertThroughDialog()
{
    QFETCH(QString, action);
    QFETCH(int, amount);
    QFETCH(bool, after);
    QFETCH(bool, accepted);
    const bool rows = action == "Insert &Rows";
    fill(*m_table, {"D4|here"});
    // Row 3 and column 3 counted from 0, which is D4, the cell filled above.
    m_table->setCurrentCell(3, 3);

    ModalAnswerer answerer;
    QString title;
    answerer.then(accepted ? insertAnswer(amount, after) : reject());
    trigger(*m_window, action);
    // Checked for the cancelled rows too, so a row cannot pass because the dialog did not open.
    QCOMPARE(answerer.dialogs, 1);

    if (!accepted) {
        QCOMPARE(m_table->undoStack()->count(), 0);
        QCOMPARE(m_table->rowCount(), 100);
        QCOMPARE(m_table->columnCount(), 26);
        return;
    }
    QCOMPARE(m_table->undoStack()->undoText(), rows ? QStringLiteral("Insert Row(s)") : QStringLiteral("Insert Column(s)"));
    // For 5 rows after, 100 + 5 gives 105 rows; for 1 column before, 26 + 1 gives 27 columns.
    QCOMPARE(rows ? m_table->rowCount() : m_table->columnCount(), (rows ? 100 : 26) + amount);
    // Inserting after the current cell leaves its text in place, while inserting before pushes it
    // along. With 2 rows before, the text moves from row 3 to row 5 and keeps its column.
    const int moved = after ? 0 : amount;
    QCOMPARE(m_table->cellText(3 + (rows ? moved : 0), 3 + (rows ? 0 : moved), Qt::EditRole), QStringLiteral("here"));
    const QTableWidgetSelectionRange selected = m_table->selectedRange();
    // The new lines become the selection. They start at index 4 when inserted after index 3, and
    // at 3 itself when inserted before.
    QCOMPARE(rows ? selected.topRow() : selected.leftColumn(), after ? 4 : 3);
    QCOMPARE(rows ? selected.rowCount() : selected.columnCount(), amount);
    m_table->undoStack()->undo();
    QCOMPARE(m_table->rowCount(), 100);
    QCOMPARE(m_table->columnCount(), 26);
    QCOMPARE(m_table->cellText(3, 3, Qt::EditRole), QStringLiteral("here"));
}

void TestEditActions::insertBeyondTheLimits_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("amount");
    // The sheet already has the maximum number of rows, so a single further row is too many.
    QTest::newRow("rows past 32767") << "Insert &Rows" << int(Table::MaxRows) << 26 << 1;
    QTest::newRow("99999 rows") << "Insert &Rows" << 100 << 26 << 99999;
    QTest::newRow("columns past 32767") << "Insert &Columns" << 100 << 26 << 99999;
    // The column count would be 26 + 1000 = 1026, far below 32767. It is the product that is
    // refused: 20000 rows times 1026 columns makes 20,520,000 positions.
    QTest::newRow("too many cells") << "Insert &Columns" << 20000 << 26 << 1000;
}

// The dialog allows more than a sheet holds: the window says so and inserts nothing.
void TestEditActions::insertBeyondTheLimits()
{
    QFETCH(QString, action);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, amount);
    m_table->newSheet(rows, columns);
    m_table->setCurrentCell(0, 0);

    ModalAnswerer answerer;
    // Answers the insert dialog alone; the message that follows is not queued for but is recorded
    // in boxes.
    answerer.then(insertAnswer(amount, true));
    trigger(*m_window, action);
    // Keeps processing events until the box has been recorded or the time runs out, so the box
    // need not be there as soon as trigger() returns.
    QTRY_COMPARE(answerer.boxes.size(), 1);
    const SeenBox box = answerer.boxes.first();
    QCOMPARE(box.title, action == "Insert &Rows" ? QStringLiteral("Insert Rows") : QStringLiteral("Insert Columns"));
    QVERIFY(box.labelIsPlain);
    // The message has to name both limits, whichever of them was exceeded.
    QVERIFY2(box.text.contains(QString::number(Table::MaxRows)) && box.text.contains(QString::number(Table::MaxPositions)),
             qPrintable(box.text));
    QCOMPARE(m_table->undoStack()->count(), 0);
    QCOMPARE(m_table->rowCount(), rows);
    QCOMPARE(m_table->columnCount(), columns);
}

void TestEditActions::deleteEntireRowsOfSelection()
{
    fill(*m_table, {"A1|one", "A5|five", "Z6|six"});
    selectBlock(*m_table, "B2:D4");
    trigger(*m_window, QStringLiteral("Delete Entire &Row(s)"));
    // B2:D4 spans three rows, so 100 - 3 = 97 remain and A5 moves up from row index 4 to 1.
    QCOMPARE(m_table->rowCount(), 97);
    QCOMPARE(m_table->cellText(1, 0, Qt::EditRole), QStringLiteral("five"));
    // Brings the three rows back, so that Z6 is at row index 5 again for the column half of the
    // test.
    m_table->undoStack()->undo();

    selectBlock(*m_table, "B2:D4");
    trigger(*m_window, QStringLiteral("Delete Entire C&olumn(s)"));
    // Columns B to D go, 26 - 3 = 23. Column A stays where it is, and Z moves from index 25 to 22.
    QCOMPARE(m_table->columnCount(), 23);
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("one"));
    QCOMPARE(m_table->cellText(5, 22, Qt::EditRole), QStringLiteral("six"));
}

void TestEditActions::fontDialog()
{
    QFont start(QStringLiteral("DejaVu Serif"), 16);
    // The font is set on C3 alone and directly, which adds no undo step; the count of 1 at the end
    // depends on that.
    m_table->setCellFont(2, 2, start);
    selectBlock(*m_table, "C3:D4");
    QFont seen;
    ModalAnswerer answerer;
    // seen is captured by reference, so it must outlive the answer. It is filled while trigger()
    // waits and can be read once that returns.
    answerer.then(accept([&seen](QWidget *widget) {
        QFontDialog *dialog = qobject_cast<QFontDialog *>(widget);
        QVERIFY(dialog);
        seen = dialog->currentFont();
    }));
    trigger(*m_window, QStringLiteral("&Font.."));
    // Opened on the current cell's font; OK without a change is still a step.
    QCOMPARE(seen.family(), start.family());
    QCOMPARE(seen.pointSize(), 16);
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Change Font"));
    // D4 had the default font, so finding the new one here shows that OK applies the font to the
    // whole block.
    QCOMPARE(m_table->cellFont(3, 3).family(), start.family());
    QCOMPARE(m_table->cellFont(3, 3).pointSize(), 16);

    answerer.then(reject());
    trigger(*m_window, QStringLiteral("&Font.."));
    QTRY_COMPARE(answerer.dialogs, 2);
    // Still the one step from the accepted dialog: cancelling adds none.
    QCOMPARE(m_table->undoStack()->count(), 1);
}

void TestEditActions::colourDialogs_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("background") << "&Background Color";
    QTest::newRow("text") << "&Text Color";
}

void TestEditActions::colourDialogs()
{
    QFETCH(QString, action);
    const bool background = action == "&Background Color";
    // Background and text get different colours, so a dialog that opened on the wrong one of the
    // two would be noticed.
    m_table->setCellBackground(1, 1, QBrush(Qt::yellow));
    m_table->setCellForeground(1, 1, QBrush(Qt::blue));
    selectBlock(*m_table, "B2:C2");

    ModalAnswerer answerer;
    answerer.then(reject());
    trigger(*m_window, action);
    QTRY_COMPARE(answerer.dialogs, 1);
    // Neither the direct colour changes above nor the cancelled dialog leave a step.
    QCOMPARE(m_table->undoStack()->count(), 0);

    QColor seen;
    answerer.then(accept([&seen](QWidget *widget) {
        QColorDialog *dialog = qobject_cast<QColorDialog *>(widget);
        QVERIFY(dialog);
        seen = dialog->currentColor();
        dialog->setCurrentColor(Qt::red);
    }));
    trigger(*m_window, action);
    // The dialog starts from the colour of B2, the current cell, although C2 in the same block has
    // none set.
    QCOMPARE(seen, background ? QColor(Qt::yellow) : QColor(Qt::blue));
    QCOMPARE(m_table->undoStack()->undoText(), background ? QStringLiteral("Change Background") : QStringLiteral("Change Text Color"));
    // Columns 1 and 2 are B2 and C2, so the choice must reach the cell that had no colour as well.
    for (int column = 1; column <= 2; ++column)
        QCOMPARE(background ? m_table->cellBackground(1, column) : m_table->cellForeground(1, column),
                 QBrush(Qt::red, Qt::SolidPattern));
}

void TestEditActions::alignPushesOnlyWhenSomethingChanges()
{
    // All four cells are right aligned beforehand, which leaves the first Align Right nothing to
    // change.
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 2; ++column)
            m_table->setCellAlignment(row, column, 0x82);
    selectBlock(*m_table, "B2:C3");
    trigger(*m_window, QStringLiteral("Align &Right"));
    QCOMPARE(m_table->undoStack()->count(), 0);

    // One differing cell out of four is enough for the action to push a step.
    m_table->setCellAlignment(2, 2, 0x81);
    selectBlock(*m_table, "B2:C3");
    trigger(*m_window, QStringLiteral("Align &Right"));
    QCOMPARE(undoTexts(m_table->undoStack()), QStringList{QStringLiteral("Change Alignment")});
    QCOMPARE(m_table->cellAlignment(2, 2), 0x82);

    // With no selection, Align Center pushes nothing, even though the current cell is not centred.
    m_table->clearSelection();
    trigger(*m_window, QStringLiteral("Align &Center"));
    QCOMPARE(m_table->undoStack()->count(), 1);
}

void TestEditActions::modifiedMark_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("selection"); // a block, or none
    QTest::addColumn<bool>("modified");
    // Steps and mark are checked separately because they can differ: a date format with nothing
    // selected pushes a step yet leaves the window unmarked, while deleting with nothing selected
    // does both.
    QTest::addColumn<int>("steps");
    QTest::newRow("delete, nothing selected") << "&Delete" << "none" << true << 1;
    QTest::newRow("cut, nothing selected") << "C&ut" << "none" << true << 1;
    QTest::newRow("delete rows, nothing selected") << "Delete Entire &Row(s)" << "none" << true << 1;
    QTest::newRow("delete columns, nothing selected") << "Delete Entire C&olumn(s)" << "none" << true << 1;
    QTest::newRow("date, nothing selected") << "&Date" << "none" << false << 1;
    QTest::newRow("date on existing cells") << "&Date" << "A1:B1" << true << 1;
    QTest::newRow("decimal on empty positions") << "D&ecimal" << "D5:E6" << true << 1;
    QTest::newRow("text line on text lines") << "&Text Line (default)" << "A1:B1" << false << 1;
    QTest::newRow("copy") << "&Copy" << "A1:B1" << false << 0;
}

void TestEditActions::modifiedMark()
{
    QFETCH(QString, action);
    QFETCH(QString, selection);
    QFETCH(bool, modified);
    QFETCH(int, steps);
    fill(*m_table, {"A1|1", "B1|2"});
    // Has to follow fill(), so that the mark tested below comes from the action.
    m_window->setWindowModified(false);
    if (selection == "none")
        m_table->clearSelection();
    else
        selectBlock(*m_table, selection);
    trigger(*m_window, action);
    QCOMPARE(m_table->undoStack()->count(), steps);
    QCOMPARE(m_window->isWindowModified(), modified);
    // The cut row has no selection, and the payload is still written, as eight zero bytes.
    if (action == "C&ut")
        QCOMPARE(clipboardData()->data(Table::CellFormat), QByteArray(8, '\0'));
}

Graphic *TestEditActions::insertPicture(const QPoint &position)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Made on the viewport, so pos() is measured from the visible corner of the cells and changes
    // when the sheet scrolls.
    PictureGraphic *graphic = new PictureGraphic(m_table->viewport(), image);
    graphic->moveGraphic(position);
    m_table->addGraphic(graphic);
    return graphic;
}

void TestEditActions::clickOn(Graphic *graphic)
{
    // The point is in the picture's own coordinates and lies inside its 60 by 40 pixels.
    QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(m_table->selectedGraphic(), graphic);
}

// A selected picture goes on the clipboard as its record; pasted, a new picture takes the
// current cell's corner.
void TestEditActions::copyAndPasteAPicture()
{
    fill(*m_table, {"B2|cell"});
    // A block stays selected beside the picture, so copy has to prefer the picture to the cells.
    selectBlock(*m_table, "B2:C3");
    Graphic *graphic = insertPicture(QPoint(30, 30));
    clickOn(graphic);
    trigger(*m_window, QStringLiteral("&Copy"));
    QCOMPARE(clipboardData()->formats(), QStringList{QStringLiteral("Graphic")});
    QCOMPARE(clipboardData()->data(Table::GraphicFormat), m_table->graphicToByteArray(graphic));

    m_table->setCurrentCell(5, 3);
    // Choosing another cell ends the choice of the picture; the paste takes the clipboard's.
    QCOMPARE(m_table->selectedGraphic(), nullptr);
    // In viewport coordinates, as pos() is; nothing scrolls between here and the comparison.
    const QPoint corner(m_table->columnViewportPosition(3), m_table->rowViewportPosition(5));
    trigger(*m_window, QStringLiteral("&Paste"));
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Paste"));
    QCOMPARE(m_table->graphicCount(), 2);
    Graphic *pasted = m_table->graphicAt(1);
    QVERIFY(pasted->isVisible());
    QCOMPARE(pasted->pos(), corner);
    QCOMPARE(pasted->size(), graphic->size());
    QVERIFY(graphic->isVisible());
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("cell"));

    m_table->undoStack()->undo();
    QVERIFY(!pasted->isVisible());
    // Undo hides the picture but keeps it in the table's list, so the pointer stays valid and redo
    // can show the same object again.
    QCOMPARE(m_table->graphicCount(), 2);
    m_table->undoStack()->redo();
    QVERIFY(pasted->isVisible());
    QCOMPARE(pasted->pos(), corner);
}

void TestEditActions::deleteAndCutAPicture_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("delete") << "&Delete";
    QTest::newRow("cut") << "C&ut";
}

void TestEditActions::deleteAndCutAPicture()
{
    QFETCH(QString, action);
    fill(*m_table, {"B2|cell"});
    selectBlock(*m_table, "B2:B2");
    Graphic *graphic = insertPicture(QPoint(30, 30));
    // Taken while the picture is still in place, as the value that cut has to put on the
    // clipboard.
    const QByteArray record = m_table->graphicToByteArray(graphic);
    clickOn(graphic);
    trigger(*m_window, action);
    QVERIFY(!graphic->isVisible());
    // The picture is hidden, not removed, and that is why undo can bring back this very object.
    QCOMPARE(m_table->graphicCount(), 1);
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("cell"));
    QCOMPARE(m_table->selectedGraphic(), nullptr);
    if (action == "C&ut") {
        QCOMPARE(clipboardData()->formats(), QStringList{QStringLiteral("Graphic")});
        QCOMPARE(clipboardData()->data(Table::GraphicFormat), record);
    }

    m_table->undoStack()->undo();
    QVERIFY(graphic->isVisible());
    QCOMPARE(graphic->pos(), QPoint(30, 30));
    m_table->undoStack()->redo();
    QVERIFY(!graphic->isVisible());

    // With the picture gone, the next one acts on the cells.
    selectBlock(*m_table, "B2:B2");
    // The hidden picture must not be taken for the selected one here, or the text in B2 would
    // survive.
    trigger(*m_window, action);
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QString());
    QVERIFY(!graphic->isVisible());
}

void TestEditActions::pasteAPictureOfNoKind()
{
    Graphic *graphic = insertPicture(QPoint(10, 10));
    QByteArray record = m_table->graphicToByteArray(graphic);
    record[1] = 7; // the type code's low byte
    QMimeData *data = new QMimeData;
    data->setData(Table::GraphicFormat, record);
    // The clipboard takes ownership of data. The direct paste further down may still use the
    // pointer, because nothing replaces the clipboard's content in between.
    QApplication::clipboard()->setMimeData(data);
    m_window->setWindowModified(false);
    trigger(*m_window, QStringLiteral("&Paste"));
    // The step is pushed even though no picture can be made from the record. Undo and redo must
    // then cope with a step that has no picture, and the window stays unmarked.
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Paste"));
    m_table->undoStack()->undo();
    m_table->undoStack()->redo();
    QCOMPARE(m_table->graphicCount(), 1);
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(!m_table->paste(data, 0, 0));
    QCOMPARE(m_table->graphicCount(), 1);

    // A record of a picture the table can make goes where the record puts it.
    QMimeData good;
    // good lives on the stack, which is fine because it goes straight to paste() and not to the
    // clipboard.
    good.setData(Table::GraphicFormat, m_table->graphicToByteArray(graphic));
    QVERIFY(m_table->paste(&good, 50, 20));
    QCOMPARE(m_table->graphicCount(), 2);
    // The record's position (10, 10) wins over the 50 and 20 passed in. The Paste action differs:
    // it puts the picture at the current cell.
    QCOMPARE(m_table->graphicAt(1)->pos(), QPoint(10, 10));
    QVERIFY(m_table->graphicAt(1)->isVisible());
}

// The pasted picture keeps its place in the sheet: undo and redo after scrolling put it back
// over the cell that was current.
void TestEditActions::pastedPictureUndoAfterScrolling()
{
    Graphic *graphic = insertPicture(QPoint(10, 10));
    clickOn(graphic);
    trigger(*m_window, QStringLiteral("&Copy"));

    m_table->verticalScrollBar()->setValue(3);
    m_table->horizontalScrollBar()->setValue(1);
    const QPoint offset = m_table->scrollOffset();
    // If the scroll bars had not moved, sheet and viewport positions would coincide and the checks
    // below would prove nothing.
    QVERIFY(!offset.isNull());
    // The offset was read before this line, so the cell must already be in view: if choosing it
    // scrolled the table, the offset would be out of date.
    m_table->setCurrentCell(8, 4);
    const QPoint cell(m_table->columnViewportPosition(4), m_table->rowViewportPosition(8));
    trigger(*m_window, QStringLiteral("&Paste"));
    Graphic *pasted = m_table->graphicAt(1);
    // A place in the sheet is the viewport position plus the scroll offset, and it does not change
    // with scrolling.
    QCOMPARE(pasted->sheetPosition(), cell + offset);

    m_table->undoStack()->undo();
    // Scrolled between undo and redo, so a redo that reused the old viewport position would miss
    // the cell.
    m_table->verticalScrollBar()->setValue(7);
    m_table->horizontalScrollBar()->setValue(3);
    m_table->undoStack()->redo();
    QVERIFY(pasted->isVisible());
    QCOMPARE(pasted->sheetPosition(), cell + offset);
    // Both sides are read at the new scroll position, so the picture lies over the same cell as
    // when it was pasted.
    QCOMPARE(pasted->pos(), QPoint(m_table->columnViewportPosition(4), m_table->rowViewportPosition(8)));

    // Copied while scrolled, the record holds the position in the sheet.
    QMimeData data;
    data.setData(Table::GraphicFormat, m_table->graphicToByteArray(pasted));
    // Back at the origin the offset differs from the one at copy time. The third picture, index 2,
    // still has to land at the recorded place in the sheet.
    m_table->verticalScrollBar()->setValue(0);
    m_table->horizontalScrollBar()->setValue(0);
    QVERIFY(m_table->paste(&data, 0, 0));
    QCOMPARE(m_table->graphicAt(2)->sheetPosition(), cell + offset);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestEditActions)
#include "tst_editactions.moc"
