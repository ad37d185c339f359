#include "formula/formulaengine.h"

#include "sheet/table.h"

FormulaEngine *FormulaEngine::instance()
{
    static FormulaEngine *engine = new FormulaEngine;
    return engine;
}

bool FormulaEngine::isFormula(const QString &text)
{
    return text.startsWith(QLatin1Char('='));
}

QString FormulaEngine::evaluateCell(Table *table, int row, int column)
{
    m_table = table;
    m_row = row;
    m_column = column;
    return table->cellText(row, column, Qt::EditRole);
}
