// The formula engine: the input's lines are typed into the cells of a 4 x 4 sheet, row by row,
// and every cell's shown value is read: cell by cell, then inside one evaluation scope (as a
// repaint reads them) forward and backward. What a cell shows must not depend on how it is read.
#include "fuzzsupport.h"

#include "formula/evaluationscope.h"
#include "sheet/table.h"

#include <QStringList>

namespace {
constexpr int Rows = 4;
constexpr int Columns = 4;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Table *table = new Table;
    table->newSheet(Rows, Columns);
    const QStringList texts = QString::fromUtf8(Fuzz::bytes(data, size)).split(QLatin1Char('\n'));
    for (int i = 0; i < texts.size() && i < Rows * Columns; ++i)
        table->setCellText(i / Columns, i % Columns, texts.at(i));

    QStringList alone;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            alone << table->cellText(row, column, Qt::DisplayRole);
    QStringList scoped;
    {
        const EvaluationScope scope;
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column)
                scoped << table->cellText(row, column, Qt::DisplayRole);
    }
    QStringList backward;
    {
        const EvaluationScope scope;
        for (int row = Rows - 1; row >= 0; --row)
            for (int column = Columns - 1; column >= 0; --column)
                backward.prepend(table->cellText(row, column, Qt::DisplayRole));
    }
    if (scoped != alone || backward != alone)
        Fuzz::fail("a cell shows another value inside an evaluation scope");
    return 0;
}
