#pragma once

#include <QMimeData>
#include <QTableWidgetSelectionRange>
#include <QUndoCommand>

class Table;

// Empties the selected block and puts what it held on the clipboard; undo puts it back.
class CutCommand : public QUndoCommand
{
public:
    explicit CutCommand(Table *table);
    ~CutCommand() override;

    void undo() override;
    void redo() override;

private:
    Table *m_table;
    QMimeData m_mimeData;
    // Pictures: the selected picture at construction goes here; it is cut in place of the block.
    QTableWidgetSelectionRange m_range;
};
