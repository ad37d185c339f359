#pragma once

#include <QUndoCommand>

class Graphic;
class QImage;
class Table;

// Puts a new picture of an image on the sheet; undo hides it, redo shows the same picture again.
class InsertImageCommand : public QUndoCommand
{
public:
    // x and y: the picture's top-left corner in viewport coordinates, as the sheet is scrolled now.
    InsertImageCommand(Table *table, const QImage &image, int x, int y);
    ~InsertImageCommand() override;

    void undo() override;
    void redo() override;

private:
    Table *m_table;
    Graphic *m_graphic;
    // The corner in the sheet, so that the picture comes back over the same cells.
    int m_x;
    int m_y;
};
