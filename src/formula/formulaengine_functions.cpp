// The built-in functions: argument splitting, value lists of the aggregates, the functions.
#include "formula/formulaengine.h"

#include "sheet/table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double radians(double degrees)
{
    return Pi * degrees / 180.0;
}

// Ascending, with every NaN after all numbers, so that sorting is well defined.
bool lessNanLast(double a, double b)
{
    return !std::isnan(a) && (std::isnan(b) || a < b);
}

// The stored values sorted; the counted zeros of the list belong right after the last zero.
QList<double> sortedValues(const ValueList &list)
{
    QList<double> sorted = list.values();
    std::stable_sort(sorted.begin(), sorted.end(), lessNanLast);
    return sorted;
}

// The value at a 0-based index of the whole sorted list, counted zeros included.
double valueAtIndex(const QList<double> &sorted, double extraZeros, double index)
{
    const qsizetype zerosEnd =
        std::upper_bound(sorted.begin(), sorted.end(), 0.0, lessNanLast) - sorted.begin();
    if (index < double(zerosEnd))
        return sorted.at(qsizetype(index));
    if (index < double(zerosEnd) + extraZeros)
        return 0.0;
    const double stored = index - extraZeros;
    return sorted.at(qBound(qsizetype(0), qsizetype(stored), sorted.size() - 1));
}

} // namespace

double FormulaEngine::callFunction(const QString &call)
{
    const int open = call.indexOf(QLatin1Char('('));
    const QString name = call.left(open);
    int index = open + 1;

    QStringList texts;
    while (at(call, index) != End) {
        const QString argument = nextArgument(call, index);
        if (!argument.isEmpty())
            texts << argument;
    }

    // Every argument is evaluated, left to right, before the function is applied.
    QList<double> values;
    values.reserve(texts.size());
    for (const QString &argument : std::as_const(texts)) {
        const QString text = argument + End;
        int i = 0;
        values << parseExpression(text, i);
    }
    const double x = values.value(0);
    const double y = values.value(1);

    if (name == QLatin1String("SIN"))
        return computeSin(x);
    if (name == QLatin1String("COS"))
        return computeCos(x);
    if (name == QLatin1String("TAN"))
        return computeTan(x);
    if (name == QLatin1String("COT"))
        return computeCot(x);
    if (name == QLatin1String("FABS"))
        return computeFabs(x);
    if (name == QLatin1String("LOG"))
        return computeLog(x);
    if (name == QLatin1String("LOG10"))
        return computeLog10(x);
    if (name == QLatin1String("SQRT"))
        return computeSqrt(x);
    if (name == QLatin1String("POW"))
        return computePow(x, y);
    if (name == QLatin1String("ROW"))
        return computeRow();
    if (name == QLatin1String("COLUMN"))
        return computeColumn();
    if (name == QLatin1String("PI"))
        return computePi();
    if (name == QLatin1String("SUM"))
        return computeSum(texts, values);
    if (name == QLatin1String("PRODUCT"))
        return computeProduct(texts, values);
    if (name == QLatin1String("MIN"))
        return computeMin(texts, values);
    if (name == QLatin1String("MAX"))
        return computeMax(texts, values);
    if (name == QLatin1String("AVERAGE"))
        return computeAverage(texts, values);
    if (name == QLatin1String("MEDIAN"))
        return computeMedian(texts, values);
    if (name == QLatin1String("MODE"))
        return computeMode(texts, values);
    throw std::runtime_error((QStringLiteral("unknown function ") + name).toStdString());
}

ValueList FormulaEngine::collectValues(const QStringList &texts, const QList<double> &values)
{
    ValueList list;
    for (int k = 0; k < texts.size(); ++k) {
        const QString text = texts.at(k) + End;
        int end = 0;
        if (isRange(text, end) && end == texts.at(k).size()) {
            QString rangeText = texts.at(k);
            QTableWidgetSelectionRange range;
            // A range with an end that names no cell stands for no values.
            if (Table::decodeRange(rangeText, range))
                appendRange(list, range.topRow(), range.leftColumn(), range.bottomRow(),
                            range.rightColumn());
        } else {
            list.append(values.at(k));
        }
    }
    return list;
}

// Appends the cells of a block row by row; positions outside the sheet are zeros, counted
// but not visited.
void FormulaEngine::appendRange(ValueList &list, int top, int left, int bottom, int right)
{
    if (m_reads) {
        recordRead(top, left, bottom, right);
        return;
    }
    const int lastRow = qMin(bottom, m_table->rowCount() - 1);
    const int lastColumn = qMin(right, m_table->columnCount() - 1);
    const double width = double(right) - double(left) + 1.0;
    const double outsideColumns = double(right) - double(qMax(lastColumn, left - 1));
    for (int row = top; row <= lastRow; ++row) {
        for (int column = left; column <= lastColumn; ++column)
            list.append(valueAt(row, column));
        list.appendZeros(outsideColumns);
    }
    const double outsideRows = double(bottom) - double(qMax(lastRow, top - 1));
    list.appendZeros(outsideRows * width);
}

// The value of a cell of a range (read without the loop check).
double FormulaEngine::valueAt(int row, int column)
{
    return valueOf(m_table->cellText(row, column, Qt::EditRole), row, column);
}

double FormulaEngine::computeSum(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    double sum = 0.0;
    for (const double value : list.values())
        sum += value;
    return sum;
}

double FormulaEngine::computeProduct(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    double product = 1.0;
    for (const double value : list.values())
        product *= value;
    return product;
}

double FormulaEngine::computeMin(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    if (list.isEmpty())
        return NaN;
    double result = list.values().first();
    for (const double value : list.values()) {
        if (value < result)
            result = value;
    }
    return result;
}

double FormulaEngine::computeMax(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    if (list.isEmpty())
        return NaN;
    double result = list.values().first();
    for (const double value : list.values()) {
        if (value > result)
            result = value;
    }
    return result;
}

double FormulaEngine::computeAverage(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    double sum = 0.0;
    for (const double value : list.values())
        sum += value;
    return sum / list.size();
}

double FormulaEngine::computeMedian(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    if (list.isEmpty())
        return NaN;
    const QList<double> sorted = sortedValues(list);
    const double n = list.size();
    const double half = std::floor(n / 2.0);
    if (std::fmod(n, 2.0) != 0.0)
        return valueAtIndex(sorted, list.extraZeros(), half);
    return (valueAtIndex(sorted, list.extraZeros(), half)
            + valueAtIndex(sorted, list.extraZeros(), half - 1.0))
        * 0.5;
}

double FormulaEngine::computeMode(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    if (list.isEmpty())
        return NaN;
    // Sorted, equal values stand together; the first group with the largest count holds the
    // smallest such value. A NaN equals nothing, not even itself, so it counts nothing.
    const QList<double> sorted = sortedValues(list);
    double best = NaN;
    double bestCount = -1.0;
    for (qsizetype i = 0; i < sorted.size();) {
        const double value = sorted.at(i);
        qsizetype j = i + 1;
        double count = 0.0;
        if (!std::isnan(value)) {
            while (j < sorted.size() && sorted.at(j) == value)
                ++j;
            count = double(j - i) + (value == 0.0 ? list.extraZeros() : 0.0);
        }
        if (count > bestCount) {
            best = value;
            bestCount = count;
        }
        i = j;
    }
    return best;
}

double FormulaEngine::computeSin(double degrees)
{
    return std::sin(radians(degrees));
}

double FormulaEngine::computeCos(double degrees)
{
    return std::cos(radians(degrees));
}

double FormulaEngine::computeTan(double degrees)
{
    return std::tan(radians(degrees));
}

double FormulaEngine::computeCot(double degrees)
{
    return 1.0 / std::tan(radians(degrees));
}

double FormulaEngine::computeFabs(double x)
{
    return std::fabs(x);
}

double FormulaEngine::computeLog(double x)
{
    return std::log(x);
}

double FormulaEngine::computeLog10(double x)
{
    return std::log10(x);
}

double FormulaEngine::computeSqrt(double x)
{
    return std::sqrt(x);
}

double FormulaEngine::computePow(double x, double y)
{
    return std::pow(x, y);
}

double FormulaEngine::computeRow() const
{
    return m_row + 1.0;
}

double FormulaEngine::computeColumn() const
{
    return m_column + 1.0;
}

double FormulaEngine::computePi()
{
    return Pi;
}
