#pragma once

#include <QMimeData>
#include <QUndoCommand>

class Graphic;
class Table;

// Puts what the clipboard held when it was built into the sheet at the current cell: a block
// of cells, text or a picture; undo restores the block it covered, or hides the picture.
class PasteCommand : public QUndoCommand
{
public:
    explicit PasteCommand(Table *table);
    ~PasteCommand() override;

    void undo() override;
    void redo() override;

private:
    bool pastesCells() const;

    Table *m_table;
    Graphic *m_graphic = nullptr;
    QMimeData m_oldData;
    QMimeData m_newData;
    int m_row = -1;
    int m_column = -1;
};
