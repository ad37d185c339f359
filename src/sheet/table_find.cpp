// Finding a text in the sheet, forward or backward from the current cell.
#include "sheet/table.h"

#include "formula/evaluationscope.h"
#include "sheet/cell.h"

#include <optional>

void Table::findNext(const QString &text, Qt::CaseSensitivity caseSensitivity, bool inValues)
{
    int row, column;
    if (findCell(text, caseSensitivity, inValues, true, row, column))
        setCurrentCell(row, column);
}

void Table::findPrevious(const QString &text, Qt::CaseSensitivity caseSensitivity, bool inValues)
{
    int row, column;
    if (findCell(text, caseSensitivity, inValues, false, row, column))
        setCurrentCell(row, column);
}

// Goes through the sheet in reading order (or backwards) from the cell after the current one,
// wrapping around, and examines the current cell last; with no current cell, from the first
// (or last) cell once over the sheet. Reads only: the caller moves the current cell to the
// match (row, column), once the evaluation scope is closed.
bool Table::findCell(const QString &text, Qt::CaseSensitivity caseSensitivity, bool inValues, bool forward,
                     int &row, int &column) const
{
    const int rows = rowCount();
    const int columns = columnCount();
    if (text.isEmpty() || rows <= 0 || columns <= 0)
        return false;

    row = currentRow();
    column = currentColumn();
    if (!contains(row, column)) {
        // Start on the last (first) cell, so that the first step lands on the first (last) one.
        row = forward ? rows - 1 : 0;
        column = forward ? columns - 1 : 0;
    }

    // Each formula is computed once for the whole search, whatever reads it.
    std::optional<EvaluationScope> scope;
    if (inValues)
        scope.emplace();

    QString buffer; // a text that cannot be looked at in place
    for (qint64 left = qint64(rows) * columns; left > 0; --left) {
        if (forward) {
            if (++column >= columns) {
                column = 0;
                if (++row >= rows)
                    row = 0;
            }
        } else if (--column < 0) {
            column = columns - 1;
            if (--row < 0)
                row = rows - 1;
        }
        // An empty position holds the empty text, which contains no text that is not empty.
        const Cell *cell = cellAt(row, column);
        if (!cell)
            continue;
        // Only a formula's value is not its entered text (or that text without the "/" of "/=").
        QStringView seen = cell->enteredText(buffer);
        if (inValues && cell->isFormula()) {
            buffer = cell->shownValue(const_cast<Table *>(this), row, column);
            seen = buffer;
        } else if (inValues && seen.startsWith(QLatin1String("/="))) {
            seen = seen.mid(1);
        }
        if (seen.contains(text, caseSensitivity))
            return true;
    }
    return false;
}
