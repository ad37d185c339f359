#pragma once

#include <QMimeData>
#include <QTableWidgetSelectionRange>
#include <QUndoCommand>

class Graphic;
class Table;

// Removes the selected picture, or else empties the selected block; undo puts back what it took.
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
    Graphic *m_graphic;
    QMimeData m_mimeData;
};
