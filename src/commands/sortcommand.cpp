#include "commands/sortcommand.h"

#include "sheet/table.h"

#include <QObject>

SortCommand::SortCommand(Table *table, const SortParameters &parameters)
    : m_table(table)
    , m_range(table->selectedRange())
    , m_sortParameters(parameters)
{
    setText(QObject::tr("Sort"));
    m_mimeData.setData(Table::CellFormat, m_table->rangeToByteArray(m_range));
}

SortCommand::~SortCommand() = default;

void SortCommand::undo()
{
    m_table->paste(&m_mimeData, m_range.topRow(), m_range.leftColumn());
}

void SortCommand::redo()
{
    // The kept parameters stay as they were given: the sort works on a copy.
    SortParameters parameters = m_sortParameters;
    m_table->sort(parameters);
}
