// Edits of the document, each one command on the sheet's undo stack; and copy, which is none.
#include "app/mainwindow.h"

#include "commands/cutcommand.h"
#include "commands/datachanged.h"
#include "commands/deletecontents.h"
#include "commands/deleteentirecolumns.h"
#include "commands/deleteentirerows.h"
#include "commands/insertcolumnscommand.h"
#include "commands/insertrowscommand.h"
#include "commands/pastecommand.h"
#include "dialogs/insertrcdialog.h"
#include "dialogs/plainwarning.h"
#include "sheet/table.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUndoStack>

// Puts the selection on the clipboard without an undo step of its own; only committing an open
// editor may push one.
void MainWindow::copy()
{
    m_table->commitEditor();
    QClipboard *clipboard = QApplication::clipboard();
    // The entered texts go to the selection clipboard, where there is one; the main clipboard
    // gets the private format only.
    if (clipboard->supportsSelection())
        clipboard->setText(m_table->rangeToText(m_table->selectedRange(), Qt::EditRole), QClipboard::Selection);
    QMimeData *data = new QMimeData;
    m_table->copy(data);
    // The clipboard takes ownership of data, so it is not deleted here.
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

void MainWindow::cut()
{
    // Committing first puts the typed text into the sheet as its own undo step, before the command
    // is built from the sheet. Undo then takes back the cut first and the typing second. push()
    // runs the command at once and owns it from then on.
    m_table->commitEditor();
    m_table->undoStack()->push(new CutCommand(m_table));
}

void MainWindow::paste()
{
    m_table->commitEditor();
    m_table->undoStack()->push(new PasteCommand(m_table));
}

void MainWindow::deleteContents()
{
    m_table->commitEditor();
    m_table->undoStack()->push(new DeleteContents(m_table));
}

void MainWindow::deleteEntireRows()
{
    m_table->commitEditor();
    const QTableWidgetSelectionRange range = m_table->selectedRange();
    // The command gets a start and a count, not a last row: a selection of rows 3 to 5 gives
    // topRow() 3 and rowCount() 3.
    m_table->undoStack()->push(new DeleteEntireRows(m_table, range.topRow(), range.rowCount()));
}

void MainWindow::deleteEntireColumns()
{
    m_table->commitEditor();
    const QTableWidgetSelectionRange range = m_table->selectedRange();
    m_table->undoStack()->push(new DeleteEntireColumns(m_table, range.leftColumn(), range.columnCount()));
}

// Asks how many rows (type 0) or columns (type 1) to insert and where, and inserts them,
// unless the sheet would grow past what it holds.
void MainWindow::insertRowsOrColumns(int type)
{
    m_table->commitEditor();
    InsertRCDialog dialog(type, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int amount = dialog.amountSpinBox->value();
    const bool rows = type == 0;
    const qint64 newRows = m_table->rowCount() + (rows ? amount : 0);
    const qint64 newColumns = m_table->columnCount() + (rows ? 0 : amount);
    // Checked before the insertion is pushed, so a refused one adds nothing to the sheet or the
    // undo stack. Adding 5 rows to a 100 by 26 sheet asks about 105 rows and 26 columns.
    if (!Table::isSizeAllowed(newRows, newColumns)) {
        plainWarning(this, dialog.windowTitle(),
                     tr("The sheet would have %1 rows and %2 columns. A sheet holds at most %3 rows, "
                        "%4 columns and %5 cells.")
                         .arg(newRows).arg(newColumns).arg(Table::MaxRows).arg(Table::MaxColumns).arg(Table::MaxPositions));
        return;
    }
    // Anything but a checked After button means before.
    const bool before = !dialog.afterRadioButton->isChecked();
    if (rows)
        m_table->undoStack()->push(new InsertRowsCommand(m_table, before, amount));
    else
        m_table->undoStack()->push(new InsertColumnsCommand(m_table, before, amount));
}

void MainWindow::insertRows()
{
    insertRowsOrColumns(0);
}

void MainWindow::insertColumns()
{
    insertRowsOrColumns(1);
}

// Turns an edit made in a cell into one undo step; both texts are handed over so that the change
// can be taken back.
void MainWindow::userChangedItemDataSlot(int row, int column, QString &oldText, QString &newText)
{
    m_table->undoStack()->push(new DataChanged(m_table, row, column, oldText, newText));
}
