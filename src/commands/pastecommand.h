#pragma once

#include <QMimeData>
#include <QUndoCommand>

class Table;

// Puts what the clipboard held when it was built into the sheet at the current cell; undo
// restores the block it covered.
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
    // Pictures: the picture built from a "Graphic" payload goes here.
    QMimeData m_oldData;
    QMimeData m_newData;
    int m_row = -1;
    int m_column = -1;
};
