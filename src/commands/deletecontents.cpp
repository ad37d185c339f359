#include "commands/deletecontents.h"

#include "sheet/table.h"

#include <QObject>

DeleteContents::DeleteContents(Table *table)
    : m_table(table)
    , m_range(table->selectedRange())
{
    setText(QObject::tr("Delete"));
    // Pictures: only without a selected picture is the block copied.
    m_table->copy(&m_mimeData);
}

DeleteContents::~DeleteContents() = default;

void DeleteContents::undo()
{
    if (m_mimeData.hasFormat(Table::CellFormat))
        m_table->paste(&m_mimeData, m_range.topRow(), m_range.leftColumn());
    // Pictures: else the removed picture is shown again (addGraphic).
}

void DeleteContents::redo()
{
    if (m_mimeData.hasFormat(Table::CellFormat))
        m_table->deleteContents(m_range);
    // Pictures: else the selected picture is removed (removeGraphic).
}
