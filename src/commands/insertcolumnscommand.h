#pragma once

#include <QUndoCommand>

class Table;

// Inserts empty columns before or after the current one; the place is fixed when it is built.
class InsertColumnsCommand : public QUndoCommand
{
public:
    InsertColumnsCommand(Table *table, bool before, int amount);
    ~InsertColumnsCommand() override;

    void undo() override;
    void redo() override;

private:
    Table *m_table;
    int m_amount;
    int m_position;
};
