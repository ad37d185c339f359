#include "commands/pastecommand.h"

#include "sheet/table.h"

#include <QApplication>
#include <QClipboard>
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
        m_newData.setData(Table::GraphicFormat, clipboard->data(Table::GraphicFormat));
        // Pictures: the picture is built from the record here (newGraphic, load) and moved to
        // the current cell's top-left corner.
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
    // Pictures: else a pasted picture is hidden (removeGraphic).
}

void PasteCommand::redo()
{
    if (pastesCells())
        m_table->paste(&m_newData, m_row, m_column);
    // Pictures: else the pasted picture is adopted and shown (addGraphic).
}
