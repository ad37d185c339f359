#pragma once

#include "sheet/sortparameters.h"

#include <QMimeData>
#include <QTableWidgetSelectionRange>
#include <QUndoCommand>

class Table;

// Sorts the selected block; undo puts back the block as it was before the first sort.
class SortCommand : public QUndoCommand
{
public:
    SortCommand(Table *table, const SortParameters &parameters);
    ~SortCommand() override;

    void undo() override;
    void redo() override;

private:
    Table *m_table;
    QMimeData m_mimeData;
    QTableWidgetSelectionRange m_range;
    SortParameters m_sortParameters;
};
