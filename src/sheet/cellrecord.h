#pragma once

// The cell record: one cell's alignment, background and text brushes, font, editor type
// and entered text, in this order, at the version of the stream that carries it.
// Documents and the clipboard use the same record.

#include "sheet/cell.h"

#include <QByteArray>

class QDataStream;

QDataStream &operator<<(QDataStream &stream, const Cell &cell);
// Fills a cell that is not yet in a sheet; the values are applied as the stream gives them.
QDataStream &operator>>(QDataStream &stream, Cell &cell);

// Reads the cell records of one stream in turn, as operator>> does. A record whose
// formatting (every field before the text) has the same bytes as the one before gets the
// same values without reading them again, and shares them with it.
class CellRecordReader
{
public:
    explicit CellRecordReader(QDataStream &stream);
    ~CellRecordReader();
    Q_DISABLE_COPY_MOVE(CellRecordReader)

    void read(Cell &cell);

private:
    // Formatting longer than this is read anew for every record.
    static constexpr qint64 MaxFormatBytes = 512;

    QDataStream &m_stream;
    QByteArray m_formatBytes;
    CellFormattingPointer m_formatting;
    int m_version = 0;
};
