#pragma once

#include <QMimeData>
#include <QUndoCommand>

class Table;

// Deletes whole columns with their cells; undo puts them back from a snapshot.
class DeleteEntireColumns : public QUndoCommand
{
public:
    DeleteEntireColumns(Table *table, int position, int amount);
    ~DeleteEntireColumns() override;

    void undo() override;
    void redo() override;

private:
    Table *m_table;
    int m_position;
    int m_amount;
    QMimeData m_mimeData;
};
