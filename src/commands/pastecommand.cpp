#include "commands/pastecommand.h"

#include "sheet/table.h"

#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QObject>

PasteCommand::PasteCommand(Table *table)
    : m_table(table)
{
    setText(QObject::tr("Paste"));

    const QMimeData *clipboard = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!clipboard)
        return;

    Table::BlockSize size;
    if (clipboard->hasFormat(Table::CellFormat)) {
        const QByteArray payload = clipboard->data(Table::CellFormat);
        m_newData.setData(Table::CellFormat, payload);
        size = Table::cellPayloadSize(payload);
    } else if (clipboard->hasFormat(Table::GraphicFormat)) {
        const QByteArray record = clipboard->data(Table::GraphicFormat);
        m_newData.setData(Table::GraphicFormat, record);
        // A new picture, not shown yet, at the current cell's corner as the sheet shows it now;
        // none for a record that names no kind of picture or is cut short.
        QDataStream in(record);
        m_graphic = m_table->readGraphic(in);
        if (m_graphic)
            m_graphic->moveGraphic(m_table->columnViewportPosition(m_table->currentColumn()),
                                   m_table->rowViewportPosition(m_table->currentRow()));
        return;
    } else if (clipboard->hasText()) {
        const QString text = clipboard->text();
        m_newData.setText(text);
        size = Table::textBlockSize(text);
    } else {
        return;
    }

    m_row = m_table->currentRow();
    m_column = m_table->currentColumn();
    // The payload comes from outside: a block that cannot fit is refused by the paste as well,
    // so it is never read here.
    if (m_table->blockFits(m_row, m_column, size)) {
        const QTableWidgetSelectionRange block(m_row, m_column, m_row + size.rows - 1, m_column + size.columns - 1);
        m_oldData.setData(Table::CellFormat, m_table->rangeToByteArray(block));
    }
}

PasteCommand::~PasteCommand() = default;

bool PasteCommand::pastesCells() const
{
    return m_newData.hasFormat(Table::CellFormat) || m_newData.hasText();
}

void PasteCommand::undo()
{
    if (pastesCells() && m_oldData.hasFormat(Table::CellFormat))
        m_table->paste(&m_oldData, m_row, m_column);
    else if (m_graphic)
        m_table->removeGraphic(m_graphic);
}

void PasteCommand::redo()
{
    if (pastesCells())
        m_table->paste(&m_newData, m_row, m_column);
    else if (m_graphic)
        m_table->addGraphic(m_graphic);
}
