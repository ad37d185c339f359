#pragma once

#include <QPoint>
#include <QUndoCommand>

class Graphic;

// A move of a picture with the mouse, which has already happened when the command is made.
// Positions are in the sheet, so undo after scrolling puts the picture over the same cells.
class GraphicDraggedCommand : public QUndoCommand
{
public:
    GraphicDraggedCommand(Graphic *graphic, QPoint oldPos, QPoint newPos);
    ~GraphicDraggedCommand() override;

    void undo() override;
    void redo() override;

private:
    Graphic *m_graphic;
    QPoint m_oldPos;
    QPoint m_newPos;
};
