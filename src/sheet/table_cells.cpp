// Cell properties by position.
#include "sheet/table.h"

#include "sheet/cell.h"

// Reads and writes the properties of cells by row and column. Getters look the cell up through
// cellAt and answer with a default where there is none, so reading never fills an empty position.
// Setters go through ensureCell, which places a new Cell when the position is empty; outside the
// sheet they store nothing. Text, font, alignment and brushes are stored as item data, and the
// table's itemChanged connection reports them.
bool Table::contains(int row, int column) const
{
    return row >= 0 && column >= 0 && row < rowCount() && column < columnCount();
}

Cell *Table::cellAt(int row, int column) const
{
    if (!contains(row, column))
        return nullptr;
    // The cast is unchecked, so each item placed in the table must be a Cell; the item prototype
    // set in the constructor keeps this true for items the widget creates itself.
    return static_cast<Cell *>(item(row, column));
}

Cell *Table::ensureCell(int row, int column)
{
    if (Cell *cell = cellAt(row, column))
        return cell;
    // A null from cellAt means either an empty position or one outside the sheet, and only the
    // first may get a cell. With 10 rows, row 9 can be filled and row 10 gives null.
    if (!contains(row, column))
        return nullptr;
    Cell *cell = new Cell;
    // The table owns the cell from here on.
    setItem(row, column, cell);
    return cell;
}

QString Table::cellText(int row, int column, int role) const
{
    const Cell *cell = cellAt(row, column);
    if (!cell)
        return QLatin1String("");
    // These two roles give what the cell shows, worked out with the table and position; other
    // roles give the data as the cell returns it.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return cell->shownValue(const_cast<Table *>(this), row, column);
    return cell->data(role).toString();
}

bool Table::setCellText(int row, int column, const QString &text)
{
    if (Cell *cell = ensureCell(row, column))
        cell->setData(Qt::DisplayRole, text);
    return true;
}

QFont Table::cellFont(int row, int column) const
{
    const Cell *cell = cellAt(row, column);
    return cell ? cell->data(Qt::FontRole).value<QFont>() : QFont();
}

void Table::setCellFont(int row, int column, const QFont &font)
{
    if (Cell *cell = ensureCell(row, column))
        cell->setData(Qt::FontRole, font);
}

int Table::cellAlignment(int row, int column) const
{
    const Cell *cell = cellAt(row, column);
    return cell ? cell->data(Qt::TextAlignmentRole).toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
}

void Table::setCellAlignment(int row, int column, int flags)
{
    if (Cell *cell = ensureCell(row, column))
        cell->setData(Qt::TextAlignmentRole, flags);
}

QBrush Table::cellBackground(int row, int column) const
{
    const Cell *cell = cellAt(row, column);
    return cell ? cell->data(Qt::BackgroundRole).value<QBrush>() : CellFormatting::defaultBackground();
}

void Table::setCellBackground(int row, int column, const QBrush &brush)
{
    if (Cell *cell = ensureCell(row, column))
        cell->setData(Qt::BackgroundRole, brush);
}

QBrush Table::cellForeground(int row, int column) const
{
    const Cell *cell = cellAt(row, column);
    return cell ? cell->data(Qt::ForegroundRole).value<QBrush>() : CellFormatting::defaultForeground();
}

void Table::setCellForeground(int row, int column, const QBrush &brush)
{
    if (Cell *cell = ensureCell(row, column))
        cell->setData(Qt::ForegroundRole, brush);
}

int Table::cellEditorType(int row, int column) const
{
    const Cell *cell = cellAt(row, column);
    return cell ? cell->data(Qt::UserRole).toInt() : int(TextLineEditor);
}

bool Table::setCellEditorType(int row, int column, int type)
{
    // The cell keeps its editor type apart from its item data, so storing it notifies nobody:
    // a change on an existing cell is reported here, since the document file stores it.
    if (Cell *cell = cellAt(row, column)) {
        // Setting the type a cell already has leaves the document unmodified.
        if (cell->data(Qt::UserRole).toInt() != type) {
            cell->setData(Qt::UserRole, type);
            someThingChanged();
        }
    } else if (Cell *cell = ensureCell(row, column)) {
        // No report is needed here: setItem in ensureCell has already announced the new cell.
        cell->setData(Qt::UserRole, type);
    }
    return true;
}

QString Table::currentCellText(int role) const
{
    // Without a current cell both indexes are -1, which gives an empty text.
    return cellText(currentRow(), currentColumn(), role);
}
