// Names of columns, positions and blocks: A..Z, AA.. (bijective base 26) and 1-based rows.
#include "sheet/table.h"

#include <limits>

void Table::encodeColumn(QString &name, int column)
{
    name.clear();
    int q = column / 26;
    name.prepend(QChar('A' + column % 26));
    while (column > 25 && q > 0) {
        const int t = q - 1;
        q = t / 26;
        name.prepend(QChar('A' + t % 26));
    }
}

void Table::encodePosition(QString &name, int row, int column)
{
    encodeColumn(name, column);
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
    // Letters A to Z, then a row number without a leading zero, and nothing else.
    const auto isUpper = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    int letters = 0;
    while (letters < name.size() && isUpper(name.at(letters)))
        ++letters;
    if (letters == 0 || letters == name.size() || name.at(letters) == QLatin1Char('0'))
        return false;
    for (int i = letters; i < name.size(); ++i) {
        if (!isDigit(name.at(i)))
            return false;
    }

    // Both parts must fit an int: the column's value (column + 1) and the row number (row + 1).
    constexpr qint64 limit = std::numeric_limits<int>::max();
    qint64 columnValue = 0;
    qint64 rowNumber = 0;
    for (int i = 0; i < letters; ++i) {
        columnValue = columnValue * 26 + (name.at(i).unicode() - 'A' + 1);
        if (columnValue > limit)
            return false;
    }
    for (int i = letters; i < name.size(); ++i) {
        rowNumber = rowNumber * 10 + (name.at(i).unicode() - '0');
        if (rowNumber > limit)
            return false;
    }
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
