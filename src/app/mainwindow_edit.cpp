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
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

void MainWindow::cut()
{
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
    m_table->undoStack()->push(new DeleteEntireRows(m_table, range.topRow(), range.rowCount()));
}

void MainWindow::deleteEntireColumns()
{
    m_table->commitEditor();
    const QTableWidgetSelectionRange range = m_table->selectedRange();
    m_table->undoStack()->push(new DeleteEntireColumns(m_table, range.leftColumn(), range.columnCount()));
}

// Whether a sheet of rows x columns may be made; if not, says so under the title.
bool MainWindow::insertFits(const QString &title, qint64 rows, qint64 columns)
{
    if (Table::isSizeAllowed(rows, columns))
        return true;
    plainWarning(this, title,
                 tr("The sheet would have %1 rows and %2 columns. A sheet holds at most %3 rows, "
                    "%4 columns and %5 cells.")
                     .arg(rows).arg(columns).arg(Table::MaxRows).arg(Table::MaxColumns).arg(Table::MaxPositions));
    return false;
}

void MainWindow::insertRows()
{
    m_table->commitEditor();
    InsertRCDialog dialog(0, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int amount = dialog.amountSpinBox->value();
    if (!insertFits(QStringLiteral("Insert Rows"), qint64(m_table->rowCount()) + amount, m_table->columnCount()))
        return;
    m_table->undoStack()->push(new InsertRowsCommand(m_table, !dialog.afterRadioButton->isChecked(), amount));
}

void MainWindow::insertColumns()
{
    m_table->commitEditor();
    InsertRCDialog dialog(1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int amount = dialog.amountSpinBox->value();
    if (!insertFits(QStringLiteral("Insert Columns"), m_table->rowCount(), qint64(m_table->columnCount()) + amount))
        return;
    m_table->undoStack()->push(new InsertColumnsCommand(m_table, !dialog.afterRadioButton->isChecked(), amount));
}

void MainWindow::userChangedItemDataSlot(int row, int column, QString &oldText, QString &newText)
{
    m_table->undoStack()->push(new DataChanged(m_table, row, column, oldText, newText));
}
