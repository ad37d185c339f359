#include "commands/cutcommand.h"

#include "sheet/table.h"

#include <QApplication>
#include <QClipboard>
#include <QObject>

CutCommand::CutCommand(Table *table)
    : m_table(table)
{
    setText(QObject::tr("Cut"));
    m_table->copy(&m_mimeData);
    m_range = m_table->selectedRange();
}

CutCommand::~CutCommand() = default;

void CutCommand::undo()
{
    // The clipboard keeps what was cut.
    if (m_mimeData.hasFormat(Table::CellFormat))
        m_table->paste(&m_mimeData, m_range.topRow(), m_range.leftColumn());
    // Pictures: else the cut picture is shown again (addGraphic).
}

void CutCommand::redo()
{
    // The clipboard gets the private format only: no text, and the selection clipboard is left alone.
    QMimeData *data = new QMimeData;
    if (m_mimeData.hasFormat(Table::CellFormat)) {
        m_table->deleteContents(m_range);
        data->setData(Table::CellFormat, m_mimeData.data(Table::CellFormat));
    }
    // Pictures: else the picture is removed (removeGraphic) and its "Graphic" record goes on the clipboard.
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}
