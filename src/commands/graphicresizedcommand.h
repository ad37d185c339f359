#pragma once

#include "sheet/graphic.h"

#include <QSize>
#include <QUndoCommand>

// A resize of a picture, with one corner kept in place: made at the end of a mouse resize
// (the first redo repeats it) or from the properties dialog (the first redo applies it).
class GraphicResizedCommand : public QUndoCommand
{
public:
    GraphicResizedCommand(Graphic *graphic, QSize oldSize, QSize newSize,
                          Graphic::BoundaryPosition boundaryPosition);
    ~GraphicResizedCommand() override;

    void undo() override;
    void redo() override;

private:
    Graphic *m_graphic;
    QSize m_oldSize;
    QSize m_newSize;
    Graphic::BoundaryPosition m_boundaryPosition;
};
