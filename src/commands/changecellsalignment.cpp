/*
 * Binds the common block command to cell alignment: one lambda reads the flags for the undo
 * snapshot, the other writes them on undo and redo.
 */
#include "commands/changecellsalignment.h"

#include <QObject>

ChangeCellsAlignment::ChangeCellsAlignment(Table *table, const QTableWidgetSelectionRange &range, int alignment)
    : ChangeCellsCommand(
          table, range, alignment,
          [](const Table &sheet, int row, int column) { return sheet.cellAlignment(row, column); },
          [](Table &sheet, int row, int column, const int &value) {
              sheet.setCellAlignment(row, column, value);
          },
          QObject::tr("Change Alignment"))
{
}
