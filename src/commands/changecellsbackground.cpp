/*
 * Supplies the common block command with a reader and a writer for cell backgrounds; values are
 * kept as plain colours and wrapped in a solid brush when written.
 */
#include "commands/changecellsbackground.h"

#include <QObject>

ChangeCellsBackground::ChangeCellsBackground(Table *table, const QTableWidgetSelectionRange &range, const QColor &color)
    : ChangeCellsCommand(
          table, range, color,
          [](const Table &sheet, int row, int column) { return sheet.cellBackground(row, column).color(); },
          [](Table &sheet, int row, int column, const QColor &value) {
              sheet.setCellBackground(row, column, QBrush(value, Qt::SolidPattern));
          },
          QObject::tr("Change Background"))
{
}
