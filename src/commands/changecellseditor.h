#pragma once

#include "commands/changecellscommand.h"

// Sets the data format (the editor type) of every position of a block.
class ChangeCellsEditor : public ChangeCellsCommand<int>
{
public:
    ChangeCellsEditor(Table *table, const QTableWidgetSelectionRange &range, int editorType);
};
