/*
 * Inserts rows at a position worked out once, so undo removes exactly that stretch.
 */
#include "commands/insertrowscommand.h"

#include "sheet/table.h"

#include <QObject>

// With row 7 current, before gives position 7 and after gives 8.
InsertRowsCommand::InsertRowsCommand(Table *table, bool before, int amount)
    : m_table(table)
    , m_amount(amount)
    , m_position(table->currentRow() + (before ? 0 : 1))
{
    setText(QObject::tr("Insert Row(s)"));
}

InsertRowsCommand::~InsertRowsCommand() = default;

void InsertRowsCommand::undo()
{
    m_table->removeRows(m_position, m_amount);
}

void InsertRowsCommand::redo()
{
    m_table->insertRows(m_position, m_amount);
}
