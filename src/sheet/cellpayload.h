#pragma once

// The "Cell" payload: the block's rows and columns (qint32 each), then one entry per position,
// row by row: a null byte array for an empty position, else a byte array holding the cell's
// record. Both sides use the default stream version.
//
// A block's cells mostly share their formatting, and writing or reading its fields dominates
// the work on a large block: the writer reuses the bytes of the formatting fields of the cell
// before when they are sure to come out the same, and the reader reuses the values it read
// when an entry starts with the same bytes. The payload is the same byte for byte.

#include <QBrush>
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFont>
#include <QVariant>

class Cell;

class CellPayloadWriter
{
public:
    CellPayloadWriter(QByteArray *payload, qint32 rows, qint32 columns);

    // The next entry: the cell's record, or a null byte array for no cell.
    void write(const Cell *cell);

private:
    // The fields of a record before the entered text, as the record writer reads them.
    struct Formatting
    {
        int alignment = 0;
        QBrush background;
        QBrush foreground;
        QFont font;
        int editorType = 0;
    };
    static Formatting formattingOf(const Cell &cell);
    static bool writesAlike(const Formatting &a, const Formatting &b);

    QDataStream m_out;
    bool m_haveFormatting = false;
    Formatting m_formatting;
    QByteArray m_formattingBytes;
};

class CellPayloadReader
{
public:
    explicit CellPayloadReader(const QByteArray &payload);

    // The counts of the payload; 0 for a count that lies past its end.
    qint32 rows() const { return m_rows; }
    qint32 columns() const { return m_columns; }

    bool atEnd() const { return m_in.atEnd(); }
    // Reads the next entry into a new cell; an empty entry leaves it as it is.
    void read(Cell &cell);

private:
    static constexpr int FormattingRoles = 5;

    QDataStream m_in;
    qint32 m_rows = 0;
    qint32 m_columns = 0;
    // The bytes before the text of the last record read whole, and what they gave.
    QByteArray m_formattingBytes;
    QVariant m_formatting[FormattingRoles];
    QBuffer m_textBuffer;
    QDataStream m_text;
};
