#pragma once

#include <QMimeData>
#include <QTableWidgetSelectionRange>
#include <QUndoCommand>

class Graphic;
class Table;

// Removes the selected picture, or else empties the selected block, and puts what it took on
// the clipboard; undo puts it back.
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
    Graphic *m_graphic;
    QTableWidgetSelectionRange m_range;
};
