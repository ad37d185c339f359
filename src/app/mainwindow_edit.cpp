// Edits of the document, each one command on the sheet's undo stack.
#include "app/mainwindow.h"

#include "commands/datachanged.h"
#include "sheet/table.h"

#include <QUndoStack>

void MainWindow::userChangedItemDataSlot(int row, int column, QString &oldText, QString &newText)
{
    m_table->undoStack()->push(new DataChanged(m_table, row, column, oldText, newText));
}
