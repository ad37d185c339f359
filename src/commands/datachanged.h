/*
 * Undo step for an edit of one cell, found again by row and column.
 */
#pragma once

#include <QString>
#include <QUndoCommand>

class Table;

// Changes the entered text of one cell.
class DataChanged : public QUndoCommand
{
public:
    DataChanged(Table *table, int row, int column, const QString &oldText, const QString &newText);
    ~DataChanged() override;

    void undo() override;
    void redo() override;

private:
    // Borrowed: the destructor does not delete it.
    Table *m_table;
    int m_row;
    int m_column;
    QString m_oldText;
    QString m_newText;
};
