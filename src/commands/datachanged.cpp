/*
 * Switches one cell between two stored texts, so neither undo nor redo has to read the sheet
 * first.
 */
#include "commands/datachanged.h"

#include "sheet/table.h"

#include <QObject>

DataChanged::DataChanged(Table *table, int row, int column, const QString &oldText, const QString &newText)
    : m_table(table)
    , m_row(row)
    , m_column(column)
    , m_oldText(oldText)
    , m_newText(newText)
{
    setText(QObject::tr("Modify Cell"));
}

DataChanged::~DataChanged() = default;

void DataChanged::undo()
{
    m_table->setCellText(m_row, m_column, m_oldText);
    // Returns to the changed cell, wherever the current cell has moved since.
    m_table->setCurrentCell(m_row, m_column);
}

void DataChanged::redo()
{
    m_table->setCellText(m_row, m_column, m_newText);
    m_table->setCurrentCell(m_row, m_column);
}
