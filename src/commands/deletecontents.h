#pragma once

#include <QMimeData>
#include <QTableWidgetSelectionRange>
#include <QUndoCommand>

class Table;

// Empties the selected block; undo puts its cells back from a snapshot.
class DeleteContents : public QUndoCommand
{
public:
    explicit DeleteContents(Table *table);
    ~DeleteContents() override;

    void undo() override;
    void redo() override;

private:
    Table *m_table;
    QTableWidgetSelectionRange m_range;
    // Pictures: the selected picture at construction goes here; it is removed in place of the block.
    QMimeData m_mimeData;
};
