/*
 * Ties the cell font to the common block command, whose constructor reads every old font before
 * the first redo overwrites them.
 */
#include "commands/changecellsfont.h"

#include <QObject>

ChangeCellsFont::ChangeCellsFont(Table *table, const QTableWidgetSelectionRange &range, const QFont &font)
    : ChangeCellsCommand(
          table, range, font,
          [](const Table &sheet, int row, int column) { return sheet.cellFont(row, column); },
          [](Table &sheet, int row, int column, const QFont &value) {
              sheet.setCellFont(row, column, value);
          },
          QObject::tr("Change Font"))
{
}
