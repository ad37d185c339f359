/*
 * Removes rows and rebuilds them from cell data that the constructor saves before the first redo.
 */
#include "commands/deleteentirerows.h"

#include "sheet/table.h"

#include <QObject>

DeleteEntireRows::DeleteEntireRows(Table *table, int position, int amount)
    : m_table(table)
    , m_position(position)
    , m_amount(amount)
{
    setText(QObject::tr("Delete Row(s)"));
    // The last row is inclusive: position 5 and amount 2 cover rows 5 and 6.
    const QTableWidgetSelectionRange rows(position, 0, position + amount - 1, table->columnCount() - 1);
    m_mimeData.setData(Table::CellFormat, table->rangeToByteArray(rows));
}

DeleteEntireRows::~DeleteEntireRows() = default;

void DeleteEntireRows::undo()
{
    // The restored rows and their cells are one change.
    const Table::ChangeBatch batch(m_table);
    // Room is made before the paste, which would otherwise land on the rows that moved up.
    m_table->insertRows(m_position, m_amount);
    m_table->paste(&m_mimeData, m_position, 0);
}

void DeleteEntireRows::redo()
{
    m_table->removeRows(m_position, m_amount);
}
