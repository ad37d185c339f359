#pragma once

#include <QMimeData>
#include <QUndoCommand>

class Table;

// Deletes whole rows with their cells; undo puts them back from a snapshot.
class DeleteEntireRows : public QUndoCommand
{
public:
    DeleteEntireRows(Table *table, int position, int amount);
    ~DeleteEntireRows() override;

    void undo() override;
    void redo() override;

private:
    Table *m_table;
    int m_position;
    int m_amount;
    QMimeData m_mimeData;
};
