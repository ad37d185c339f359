// The built-in functions: argument splitting, value lists of the aggregates, the functions.
#include "formula/formulaengine.h"

#include "sheet/table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

const QChar End(0);
constexpr double Pi = 3.141592653589793;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double radians(double degrees)
{
    return Pi * degrees / 180.0;
}

// Ascending, with every NaN after all numbers, so that sorting is well defined.
bool lessNanLast(const ValueList::Entry &a, const ValueList::Entry &b)
{
    return !std::isnan(a.value) && (std::isnan(b.value) || a.value < b.value);
}

std::vector<ValueList::Entry> sortedEntries(const ValueList &list)
{
    std::vector<ValueList::Entry> entries = list.entries();
    std::stable_sort(entries.begin(), entries.end(), lessNanLast);
    return entries;
}

// The value at a 0-based index of the sorted list, counting runs of zeros by their length.
double valueAtIndex(const std::vector<ValueList::Entry> &sorted, double index)
{
    for (const ValueList::Entry &entry : sorted) {
        if (index < entry.count)
            return entry.value;
        index -= entry.count;
    }
    return sorted.back().value;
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
    const QString entered = m_table->cellText(row, column, Qt::EditRole);
    if (!isFormula(entered))
        return plainValue(entered);
    return formulaValue({m_table, row, column});
}

double FormulaEngine::computeSum(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    double sum = 0.0;
    for (const ValueList::Entry &entry : list.entries())
        sum += entry.value;
    return sum;
}

double FormulaEngine::computeProduct(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    double product = 1.0;
    for (const ValueList::Entry &entry : list.entries())
        product *= entry.value;
    return product;
}

double FormulaEngine::computeMin(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    if (list.isEmpty())
        return NaN;
    double result = list.entries().front().value;
    for (const ValueList::Entry &entry : list.entries()) {
        if (entry.value < result)
            result = entry.value;
    }
    return result;
}

double FormulaEngine::computeMax(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    if (list.isEmpty())
        return NaN;
    double result = list.entries().front().value;
    for (const ValueList::Entry &entry : list.entries()) {
        if (entry.value > result)
            result = entry.value;
    }
    return result;
}

double FormulaEngine::computeAverage(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    double sum = 0.0;
    for (const ValueList::Entry &entry : list.entries())
        sum += entry.value;
    return sum / list.size();
}

double FormulaEngine::computeMedian(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    if (list.isEmpty())
        return NaN;
    const std::vector<ValueList::Entry> sorted = sortedEntries(list);
    const double n = list.size();
    const double half = std::floor(n / 2.0);
    if (std::fmod(n, 2.0) != 0.0)
        return valueAtIndex(sorted, half);
    return (valueAtIndex(sorted, half) + valueAtIndex(sorted, half - 1.0)) * 0.5;
}

double FormulaEngine::computeMode(const QStringList &texts, const QList<double> &values)
{
    const ValueList list = collectValues(texts, values);
    if (list.isEmpty())
        return NaN;
    // Sorted, equal values stand together; the first group with the largest count is the
    // smallest such value. A NaN equals nothing, so it counts nothing.
    const std::vector<ValueList::Entry> sorted = sortedEntries(list);
    double best = NaN;
    double bestCount = -1.0;
    for (size_t i = 0; i < sorted.size();) {
        const double value = sorted[i].value;
        double count = 0.0;
        size_t j = i;
        if (std::isnan(value)) {
            j = i + 1;
        } else {
            for (; j < sorted.size() && sorted[j].value == value; ++j)
                count += sorted[j].count;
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
