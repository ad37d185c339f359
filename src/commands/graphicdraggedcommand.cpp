/*
 * Moves a picture between two stored sheet positions, one for each direction.
 */
#include "commands/graphicdraggedcommand.h"

#include "sheet/graphic.h"

#include <QObject>

GraphicDraggedCommand::GraphicDraggedCommand(Graphic *graphic, QPoint oldPos, QPoint newPos)
    : m_graphic(graphic)
    , m_oldPos(oldPos)
    , m_newPos(newPos)
{
    setText(QObject::tr("Move Graphic"));
}

GraphicDraggedCommand::~GraphicDraggedCommand() = default;

void GraphicDraggedCommand::undo()
{
    m_graphic->moveToSheetPosition(m_oldPos);
}

// Also runs when the command is pushed, with the picture already at the new position.
void GraphicDraggedCommand::redo()
{
    m_graphic->moveToSheetPosition(m_newPos);
}
