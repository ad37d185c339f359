#pragma once

#include "commands/changecellscommand.h"

#include <QColor>

// Sets a solid text colour on every position of a block.
class ChangeCellsForeground : public ChangeCellsCommand<QColor>
{
public:
    ChangeCellsForeground(Table *table, const QTableWidgetSelectionRange &range, const QColor &color);
};
