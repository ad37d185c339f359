/*
 * Inserts columns at a fixed position and undoes that by removing the same number there.
 */
#include "commands/insertcolumnscommand.h"

#include "sheet/table.h"

#include <QObject>

// With column 3 current, before gives position 3 and after gives 4.
InsertColumnsCommand::InsertColumnsCommand(Table *table, bool before, int amount)
    : m_table(table)
    , m_amount(amount)
    , m_position(table->currentColumn() + (before ? 0 : 1))
{
    setText(QObject::tr("Insert Column(s)"));
}

InsertColumnsCommand::~InsertColumnsCommand() = default;

void InsertColumnsCommand::undo()
{
    m_table->removeColumns(m_position, m_amount);
}

void InsertColumnsCommand::redo()
{
    m_table->insertColumns(m_position, m_amount);
}
