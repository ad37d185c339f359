// The clipboard formats: "Cell" blocks of cell records, "Graphic" pictures, tab-separated text.
#include "sheet/table.h"

#include "sheet/cell.h"
#include "sheet/cellpayload.h"
#include "sheet/cellrecord.h"

#include <QDataStream>
#include <QMimeData>

void Table::copy(QMimeData *data) const
{
    if (Graphic *graphic = selectedGraphic())
        data->setData(GraphicFormat, graphicToByteArray(graphic));
    else
        data->setData(CellFormat, rangeToByteArray(selectedRange()));
}

void Table::cut(QMimeData *data)
{
    copy(data);
    if (Graphic *graphic = selectedGraphic())
        removeGraphic(graphic);
    else
        deleteContents(selectedRange());
}

QByteArray Table::rangeToByteArray(const QTableWidgetSelectionRange &range) const
{
    QByteArray bytes;
    CellPayloadWriter writer(&bytes, range.rowCount(), range.columnCount());
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
            writer.write(cellAt(row, column));
    }
    return bytes;
}

QByteArray Table::cellToByteArray(int row, int column) const
{
    const Cell *cell = cellAt(row, column);
    if (!cell)
        return QByteArray();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << *cell;
    return bytes;
}

QString Table::rangeToText(const QTableWidgetSelectionRange &range, int role) const
{
    QString text;
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        if (row > range.topRow())
            text += QLatin1Char('\n');
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
            if (column > range.leftColumn())
                text += QLatin1Char('\t');
            text += cellText(row, column, role);
        }
    }
    return text;
}

Table::BlockSize Table::cellPayloadSize(const QByteArray &payload)
{
    const CellPayloadReader reader(payload);
    return {reader.rows(), reader.columns()};
}

namespace {

// The lines of a pasted text. Other programs end what they copy with a line end, the last
// line too: that one ends the last line and starts no empty one.
QStringList textLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// As many rows as lines, as many columns as the longest line has fields.
Table::BlockSize linesBlockSize(const QStringList &lines)
{
    qint64 columns = 0;
    for (const QString &line : lines)
        columns = qMax<qint64>(columns, line.count(QLatin1Char('\t')) + 1);
    return {lines.size(), columns};
}

} // namespace

Table::BlockSize Table::textBlockSize(const QString &text)
{
    return linesBlockSize(textLines(text));
}

bool Table::blockFits(int row, int column, const BlockSize &size) const
{
    return row >= 0 && column >= 0 && size.rows >= 0 && size.columns >= 0
        && row + size.rows <= rowCount() && column + size.columns <= columnCount();
}

bool Table::paste(const QMimeData *data, int row, int column)
{
    BlockSize size;
    if (data->hasFormat(CellFormat)) {
        CellPayloadReader reader(data->data(CellFormat));
        size = {reader.rows(), reader.columns()};
        if (!blockFits(row, column, size))
            return false;

        // Entries the payload lacks leave their positions as they were.
        const ChangeBatch batch(this);
        for (int i = 0; i < size.rows && !reader.atEnd(); ++i) {
            for (int j = 0; j < size.columns && !reader.atEnd(); ++j) {
                Cell *cell = new Cell;
                reader.read(*cell);
                setItem(row + i, column + j, cell);
            }
        }
    } else if (data->hasFormat(GraphicFormat)) {
        // The picture goes where its record puts it; a record that names no kind of picture,
        // or is cut short, makes none.
        QDataStream in(data->data(GraphicFormat));
        Graphic *graphic = readGraphic(in);
        if (!graphic)
            return false;
        addGraphic(graphic);
        return true;
    } else if (data->hasText()) {
        const QStringList lines = textLines(data->text());
        size = linesBlockSize(lines);
        if (!blockFits(row, column, size))
            return false;

        const ChangeBatch batch(this);
        for (int i = 0; i < size.rows; ++i) {
            // A line with fewer fields than the block is wide leaves the rest of its row alone.
            const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
            const int columns = int(qMin<qint64>(fields.size(), size.columns));
            for (int j = 0; j < columns; ++j) {
                const QString &field = fields.at(j);
                if (field.isEmpty() && !item(row + i, column + j))
                    continue;
                setCellText(row + i, column + j, field);
            }
        }
    } else {
        return false;
    }

    clearSelection();
    if (size.rows > 0 && size.columns > 0)
        setRangeSelected(QTableWidgetSelectionRange(row, column, row + size.rows - 1, column + size.columns - 1), true);
    return true;
}
