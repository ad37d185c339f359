#pragma once

#include "commands/changecellscommand.h"

// Sets the alignment flags of every position of a block.
class ChangeCellsAlignment : public ChangeCellsCommand<int>
{
public:
    ChangeCellsAlignment(Table *table, const QTableWidgetSelectionRange &range, int alignment);
};
