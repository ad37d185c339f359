#pragma once

#include "commands/changecellscommand.h"

#include <QFont>

// Sets the font of every position of a block.
class ChangeCellsFont : public ChangeCellsCommand<QFont>
{
public:
    ChangeCellsFont(Table *table, const QTableWidgetSelectionRange &range, const QFont &font);
};
