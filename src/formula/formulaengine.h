#pragma once

#include <QString>

class Table;

// Turns a cell's entered text into the text the cell shows.
class FormulaEngine
{
public:
    static FormulaEngine *instance();
    static bool isFormula(const QString &text);

    QString evaluateCell(Table *table, int row, int column);

private:
    FormulaEngine() = default;

    Table *m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
};
