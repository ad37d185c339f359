#include "commands/cutcommand.h"

#include "sheet/table.h"

#include <QApplication>
#include <QClipboard>
#include <QObject>

CutCommand::CutCommand(Table *table)
    : m_table(table)
    , m_graphic(table->selectedGraphic())
    , m_range(table->selectedRange())
{
    setText(QObject::tr("Cut"));
    m_table->copy(&m_mimeData);
}

CutCommand::~CutCommand() = default;

void CutCommand::undo()
{
    // The clipboard keeps what was cut.
    if (m_mimeData.hasFormat(Table::CellFormat))
        m_table->paste(&m_mimeData, m_range.topRow(), m_range.leftColumn());
    else
        m_table->addGraphic(m_graphic);
}

void CutCommand::redo()
{
    // The clipboard gets the private format only: no text, and the selection clipboard is left alone.
    QMimeData *data = new QMimeData;
    if (m_mimeData.hasFormat(Table::CellFormat)) {
        m_table->deleteContents(m_range);
        data->setData(Table::CellFormat, m_mimeData.data(Table::CellFormat));
    } else if (m_mimeData.hasFormat(Table::GraphicFormat)) {
        m_table->removeGraphic(m_graphic);
        data->setData(Table::GraphicFormat, m_mimeData.data(Table::GraphicFormat));
    }
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}
