#pragma once

#include <QUndoCommand>

class Table;

// Inserts empty rows before or after the current one; the place is fixed when it is built.
class InsertRowsCommand : public QUndoCommand
{
public:
    InsertRowsCommand(Table *table, bool before, int amount);
    ~InsertRowsCommand() override;

    void undo() override;
    void redo() override;

private:
    Table *m_table;
    int m_amount;
    int m_position;
};
