// Sorting the selected block through the sort dialog.
#include "app/mainwindow.h"

#include "commands/sortcommand.h"
#include "dialogs/plainwarning.h"
#include "dialogs/sortdialog.h"
#include "sheet/table.h"

#include <QUndoStack>

void MainWindow::sort()
{
    // Committing an open editor makes its cell current, which selects that cell alone: the
    // block the user chose is still the one to sort.
    const QTableWidgetSelectionRange range = m_table->selectedRange();
    m_table->commitEditor();
    const QTableWidgetSelectionRange now = m_table->selectedRange();
    if (now.topRow() != range.topRow() || now.leftColumn() != range.leftColumn()
        || now.bottomRow() != range.bottomRow() || now.rightColumn() != range.rightColumn()) {
        m_table->clearSelection();
        if (range.rowCount() > 0 && range.columnCount() > 0)
            m_table->setRangeSelected(range, true);
    }
    if (range.bottomRow() <= range.topRow() && range.rightColumn() <= range.leftColumn()) {
        plainWarning(this, tr("Nothing to sort"), tr("You should select at least 2 rows/columns to sort."));
        return;
    }
    SortDialog dialog(range, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_table->undoStack()->push(new SortCommand(m_table, dialog.sortParameters()));
}
