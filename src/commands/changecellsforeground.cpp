/*
 * Lets the common block command work on text colours: the reader takes the colour out of the
 * cell's brush, and the writer builds a solid brush from it.
 */
#include "commands/changecellsforeground.h"

#include <QObject>

ChangeCellsForeground::ChangeCellsForeground(Table *table, const QTableWidgetSelectionRange &range, const QColor &color)
    : ChangeCellsCommand(
          table, range, color,
          [](const Table &sheet, int row, int column) { return sheet.cellForeground(row, column).color(); },
          [](Table &sheet, int row, int column, const QColor &value) {
              sheet.setCellForeground(row, column, QBrush(value, Qt::SolidPattern));
          },
          QObject::tr("Change Text Color"))
{
}
