// Inserting and removing rows and columns, emptying blocks, new sheets.
#include "sheet/table.h"

#include <QUndoStack>

void Table::insertRows(int position, int amount)
{
    if (!isSizeAllowed(qint64(rowCount()) + qMax(amount, 0), columnCount()))
        return;
    const bool inserted = model()->insertRows(position, amount);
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
    updateColumnHeaders();
    clearSelection();
    if (inserted)
        setRangeSelected(QTableWidgetSelectionRange(0, position, rowCount() - 1, position + amount - 1), true);
    someThingChanged();
}

void Table::removeRows(int position, int amount)
{
    amount = qMin(amount, rowCount() - position);
    if (position >= 0 && amount > 0)
        model()->removeRows(position, amount);
    clearSelection();
    someThingChanged();
}

void Table::removeColumns(int position, int amount)
{
    amount = qMin(amount, columnCount() - position);
    if (position >= 0 && amount > 0)
        model()->removeColumns(position, amount);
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
