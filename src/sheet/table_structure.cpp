// Inserting and removing rows and columns, emptying blocks, new sheets.
#include "sheet/table.h"

#include <QSignalBlocker>
#include <QUndoStack>

// A cell finds its own position from the place it was put at, and searches the whole sheet
// for it once rows or columns have moved it: on a large sheet every change of a moved cell
// then costs a search. The cells from (row, column) on, row by row, are put at their places
// again. Nothing changes for the view, so the model tells it nothing.
void Table::reseatCells(int row, int column)
{
    const QSignalBlocker blocker(model());
    for (int r = qMax(row, 0); r < rowCount(); ++r) {
        for (int c = r == row ? qMax(column, 0) : 0; c < columnCount(); ++c) {
            if (QTableWidgetItem *cell = takeItem(r, c))
                setItem(r, c, cell);
        }
    }
}

void Table::insertRows(int position, int amount)
{
    if (!isSizeAllowed(qint64(rowCount()) + qMax(amount, 0), columnCount()))
        return;
    const bool inserted = model()->insertRows(position, amount);
    if (inserted)
        reseatCells(position + amount, 0);
    clearSelection();
    if (inserted)
        setRangeSelected(QTableWidgetSelectionRange(position, 0, position + amount - 1, columnCount() - 1), true);
    someThingChanged();
}

void Table::insertColumns(int position, int amount)
{
    if (!isSizeAllowed(rowCount(), qint64(columnCount()) + qMax(amount, 0)))
        return;
    const bool inserted = model()->insertColumns(position, amount);
    if (inserted)
        reseatCells(0, position + amount);
    updateColumnHeaders();
    clearSelection();
    if (inserted)
        setRangeSelected(QTableWidgetSelectionRange(0, position, rowCount() - 1, position + amount - 1), true);
    someThingChanged();
}

void Table::removeRows(int position, int amount)
{
    amount = qMin(amount, rowCount() - position);
    if (position >= 0 && amount > 0 && model()->removeRows(position, amount))
        reseatCells(position, 0);
    clearSelection();
    someThingChanged();
}

void Table::removeColumns(int position, int amount)
{
    amount = qMin(amount, columnCount() - position);
    if (position >= 0 && amount > 0 && model()->removeColumns(position, amount))
        reseatCells(0, position);
    clearSelection();
    updateColumnHeaders();
    someThingChanged();
}

void Table::deleteContents(const QTableWidgetSelectionRange &range)
{
    const int top = qMax(range.topRow(), 0);
    const int bottom = qMin(range.bottomRow(), rowCount() - 1);
    const int left = qMax(range.leftColumn(), 0);
    const int right = qMin(range.rightColumn(), columnCount() - 1);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            delete takeItem(row, column);
    }
    someThingChanged();
}

void Table::updateColumnHeaders()
{
    QString name;
    for (int column = 0; column < columnCount(); ++column) {
        encodeColumn(name, column);
        setHorizontalHeaderItem(column, new QTableWidgetItem(name));
    }
}

void Table::newSheet(int rows, int columns)
{
    if (!isSizeAllowed(qMax(rows, 0), qMax(columns, 0)))
        return;
    setRowCount(0);
    setColumnCount(0);
    setRowCount(rows);
    setColumnCount(columns);
    updateColumnHeaders();
    // The commands go first: they point at the pictures.
    m_undoStack->clear();
    deleteGraphics();
}
