#pragma once

#include "commands/changecellscommand.h"

#include <QColor>

// Sets a solid background of one colour on every position of a block.
class ChangeCellsBackground : public ChangeCellsCommand<QColor>
{
public:
    ChangeCellsBackground(Table *table, const QTableWidgetSelectionRange &range, const QColor &color);
};
