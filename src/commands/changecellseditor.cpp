/*
 * Supplies the common block command with access to the editor type; the lambdas capture nothing,
 * because the base takes plain function pointers.
 */
#include "commands/changecellseditor.h"

#include <QObject>

ChangeCellsEditor::ChangeCellsEditor(Table *table, const QTableWidgetSelectionRange &range, int editorType)
    : ChangeCellsCommand(
          table, range, editorType,
          [](const Table &sheet, int row, int column) { return sheet.cellEditorType(row, column); },
          [](Table &sheet, int row, int column, const int &value) {
              sheet.setCellEditorType(row, column, value);
          },
          QObject::tr("Change Data Format"))
{
}
