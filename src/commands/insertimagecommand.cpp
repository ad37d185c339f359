/*
 * Builds the picture once, then shows and hides that same object as the command is redone and
 * undone.
 */
#include "commands/insertimagecommand.h"

#include "sheet/picturegraphic.h"
#include "sheet/table.h"

#include <QObject>

// The scroll offset turns viewport into sheet coordinates: x 30 in a sheet scrolled by 200 is
// stored as 230.
InsertImageCommand::InsertImageCommand(Table *table, const QImage &image, int x, int y)
    : m_table(table)
    , m_graphic(new PictureGraphic(table->viewport(), image))
    , m_x(x + table->scrollOffset().x())
    , m_y(y + table->scrollOffset().y())
{
    setText(QObject::tr("Insert Image"));
    // Not connected yet, so the move reports nothing.
    m_graphic->moveGraphic(x, y);
}

InsertImageCommand::~InsertImageCommand() = default;

void InsertImageCommand::undo()
{
    // The pointer is kept, since redo adds this picture again.
    m_table->removeGraphic(m_graphic);
}

void InsertImageCommand::redo()
{
    const Table::ChangeBatch batch(m_table);
    const QPoint position(m_x, m_y);
    if (m_graphic->sheetPosition() != position)
        m_graphic->moveToSheetPosition(position);
    m_table->addGraphic(m_graphic);
}
