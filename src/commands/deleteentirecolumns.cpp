/*
 * Removes columns and rebuilds them from cell data saved by the constructor, while the columns
 * still exist.
 */
#include "commands/deleteentirecolumns.h"

#include "sheet/table.h"

#include <QObject>

DeleteEntireColumns::DeleteEntireColumns(Table *table, int position, int amount)
    : m_table(table)
    , m_position(position)
    , m_amount(amount)
{
    setText(QObject::tr("Delete Column(s)"));
    // Both ends are inclusive: position 2 and amount 3 give columns 2 to 4.
    const QTableWidgetSelectionRange columns(0, position, table->rowCount() - 1, position + amount - 1);
    m_mimeData.setData(Table::CellFormat, table->rangeToByteArray(columns));
}

DeleteEntireColumns::~DeleteEntireColumns() = default;

void DeleteEntireColumns::undo()
{
    // The restored columns and their cells are one change.
    const Table::ChangeBatch batch(m_table);
    // The gap has to be opened first, or the paste would overwrite the columns that moved into it.
    m_table->insertColumns(m_position, m_amount);
    m_table->paste(&m_mimeData, 0, m_position);
}

void DeleteEntireColumns::redo()
{
    m_table->removeColumns(m_position, m_amount);
}
