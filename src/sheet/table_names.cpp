// Names of columns, positions and blocks: A..Z, AA.. (bijective base 26) and 1-based rows.
#include "sheet/table.h"

#include <limits>

// Turns zero-based row and column indexes into text such as "C5" or "A1:C5" and parses such text
// back. Encoding builds up from column to position to range, each step overwriting the caller's
// string. Decoding runs the other way: a range is split at its colon, and each half is upper-cased
// and parsed as a position.
void Table::encodeColumn(QString &name, int column)
{
    name.clear();
    int q = column / 26;
    name.prepend(QChar('A' + column % 26));
    // Letters have no zero digit, so each carry is lowered by one first: column 702 gives A, then
    // t = 26 gives A, then t = 0 gives A, hence "AAA".
    while (column > 25 && q > 0) {
        const int t = q - 1;
        q = t / 26;
        name.prepend(QChar('A' + t % 26));
    }
}

void Table::encodePosition(QString &name, int row, int column)
{
    encodeColumn(name, column);
    // Widened before adding, so the largest int row does not overflow.
    name += QString::number(qint64(row) + 1);
}

void Table::encodeRange(QString &name, const QTableWidgetSelectionRange &range)
{
    encodePosition(name, range.topRow(), range.leftColumn());
    QString bottomRight;
    encodePosition(bottomRight, range.bottomRow(), range.rightColumn());
    name += QLatin1Char(':') + bottomRight;
}

bool Table::decodePosition(QString &name, int &row, int &column)
{
    name = name.toUpper();
    return decodeUpperCasePosition(name, row, column);
}

// Letters A-Z, then a row number without leading zero; both parts must fit an int: the
// column's value (column + 1) and the row number (row + 1).
bool Table::decodeUpperCasePosition(QStringView name, int &row, int &column)
{
    constexpr qint64 limit = std::numeric_limits<int>::max();
    const qsizetype n = name.size();
    qint64 columnValue = 0;
    qsizetype i = 0;
    for (; i < n && name.at(i) >= QLatin1Char('A') && name.at(i) <= QLatin1Char('Z'); ++i) {
        columnValue = columnValue * 26 + (name.at(i).unicode() - 'A' + 1);
        // Checked at every letter, so the 64-bit value cannot overflow however long the name is.
        // "AB" gives 1 * 26 + 2 = 28, column 27.
        if (columnValue > limit)
            return false;
    }
    if (i == 0 || i == n || name.at(i) < QLatin1Char('1') || name.at(i) > QLatin1Char('9'))
        return false;
    qint64 rowNumber = 0;
    for (; i < n; ++i) {
        if (name.at(i) < QLatin1Char('0') || name.at(i) > QLatin1Char('9'))
            return false;
        rowNumber = rowNumber * 10 + (name.at(i).unicode() - '0');
        if (rowNumber > limit)
            return false;
    }
    // Written only on success; a rejected name leaves row and column untouched.
    row = int(rowNumber - 1);
    column = int(columnValue - 1);
    return true;
}

bool Table::decodeRange(QString &text, QTableWidgetSelectionRange &range)
{
    text = text.toUpper();
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    QString first = text.left(colon);
    QString second = text.mid(colon + 1);
    int row1, column1, row2, column2;
    if (!decodePosition(first, row1, column1) || !decodePosition(second, row2, column2))
        return false;
    // The corners may come in any order: "B3:A1" gives rows 0 to 2 and columns 0 to 1.
    range = QTableWidgetSelectionRange(qMin(row1, row2), qMin(column1, column2),
                                       qMax(row1, row2), qMax(column1, column2));
    return true;
}

QString Table::currentPosition() const
{
    QString name;
    encodePosition(name, currentRow(), currentColumn());
    return name;
}
