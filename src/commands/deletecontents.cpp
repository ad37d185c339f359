/*
 * Takes a picture or a block's contents off the sheet and restores it from what the constructor
 * saved.
 */
#include "commands/deletecontents.h"

#include "sheet/table.h"

#include <QObject>

DeleteContents::DeleteContents(Table *table)
    : m_table(table)
    , m_range(table->selectedRange())
    , m_graphic(table->selectedGraphic())
{
    setText(QObject::tr("Delete"));
    // With a picture selected the snapshot stays empty, which sends undo and redo to their picture
    // branch.
    if (!m_graphic)
        m_table->copy(&m_mimeData);
}

DeleteContents::~DeleteContents() = default;

void DeleteContents::undo()
{
    if (m_mimeData.hasFormat(Table::CellFormat))
        m_table->paste(&m_mimeData, m_range.topRow(), m_range.leftColumn());
    else if (m_graphic)
        m_table->addGraphic(m_graphic);
}

void DeleteContents::redo()
{
    if (m_mimeData.hasFormat(Table::CellFormat))
        m_table->deleteContents(m_range);
    else if (m_graphic)
        m_table->removeGraphic(m_graphic);
}
