/*
 * Switches a picture between two stored sizes through the same sizing call, without measuring it
 * again.
 */
#include "commands/graphicresizedcommand.h"

#include <QObject>

GraphicResizedCommand::GraphicResizedCommand(Graphic *graphic, QSize oldSize, QSize newSize,
                                             Graphic::BoundaryPosition boundaryPosition)
    : m_graphic(graphic)
    , m_oldSize(oldSize)
    , m_newSize(newSize)
    , m_boundaryPosition(boundaryPosition)
{
    setText(QObject::tr("Resize Graphic"));
}

GraphicResizedCommand::~GraphicResizedCommand() = default;

// A stored change: each one marks the document modified.
void GraphicResizedCommand::undo()
{
    m_graphic->applySize(m_oldSize, m_boundaryPosition);
}

// The boundary position is the one undo uses, so both directions resize against the same corner.
void GraphicResizedCommand::redo()
{
    m_graphic->applySize(m_newSize, m_boundaryPosition);
}
