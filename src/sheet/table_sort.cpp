// Sorting a block: whole rows or whole columns change places; the items move, nothing is copied.
#include "sheet/table.h"

#include "formula/evaluationscope.h"
#include "sheet/sortparameters.h"

#include <algorithm>
#include <numeric>
#include <vector>

void Table::sort(SortParameters &parameters)
{
    // Only positions of the sheet hold items to move.
    const QTableWidgetSelectionRange &given = parameters.m_range;
    const QTableWidgetSelectionRange range(qMax(given.topRow(), 0), qMax(given.leftColumn(), 0),
                                           qMin(given.bottomRow(), rowCount() - 1),
                                           qMin(given.rightColumn(), columnCount() - 1));
    const bool sortColumns = parameters.m_sortColumns != 0;
    const int first = sortColumns ? range.leftColumn() : range.topRow();
    std::vector<int> lines(qMax(sortColumns ? range.columnCount() : range.rowCount(), 0));
    std::iota(lines.begin(), lines.end(), first);
    parameters.m_table = this;

    if (!lines.empty()) {
        // Every key cell is read once, each formula computed once, before anything moves; each
        // distinct text finds its place in a custom order once.
        std::vector<QList<SortParameters::Key>> keys;
        keys.reserve(lines.size());
        {
            const EvaluationScope scope;
            QHash<QString, int> positions;
            for (const int line : lines)
                keys.push_back(parameters.lineKeys(line, &positions));
        }
        std::stable_sort(lines.begin(), lines.end(), [&](int a, int b) {
            return parameters.compareLines(keys[a - first], keys[b - first]) < 0;
        });
    }

    const int top = range.topRow();
    const int left = range.leftColumn();
    const int height = qMax(range.rowCount(), 0);
    const int width = qMax(range.columnCount(), 0);
    std::vector<QTableWidgetItem *> items(size_t(height) * size_t(width));
    const auto taken = [&](int i, int j) -> QTableWidgetItem *& { return items[size_t(i) * width + j]; };

    // The items put back report themselves changed: the whole sort is one change.
    const ChangeBatch batch(this);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j)
            taken(i, j) = takeItem(top + i, left + j);
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            QTableWidgetItem *item = sortColumns ? taken(i, lines[j] - left) : taken(lines[i] - top, j);
            if (item)
                setItem(top + i, left + j, item);
        }
    }
}
