// Sorting the selected block through the sort dialog.
#include "app/mainwindow.h"

#include "commands/sortcommand.h"
#include "dialogs/plainwarning.h"
#include "dialogs/sortdialog.h"
#include "sheet/table.h"

#include <QUndoStack>

// A single cell is refused, while one row spanning two columns passes, since either direction
// alone is enough.
void MainWindow::sort()
{
    m_table->commitEditor();
    const QTableWidgetSelectionRange range = m_table->selectedRange();
    if (range.bottomRow() <= range.topRow() && range.rightColumn() <= range.leftColumn()) {
        plainWarning(this, tr("Nothing to sort"), tr("You should select at least 2 rows/columns to sort."));
        return;
    }
    SortDialog dialog(range, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The push runs the command's redo at once, so this line performs the sort as well as
    // recording it.
    m_table->undoStack()->push(new SortCommand(m_table, dialog.sortParameters()));
}
