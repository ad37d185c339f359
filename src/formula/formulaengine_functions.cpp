// The built-in functions: argument splitting, value lists of the aggregates, the functions.
#include "formula/formulaengine.h"

#include "sheet/cell.h"
#include "sheet/table.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Turns function calls into steps of a formula's program and computes them when the program runs.
// parseFunction appends the steps of the arguments first, then one Call step; for an aggregate it
// also records whether each argument is a value or a block of cells. At run time callFunction
// passes plain functions their values directly, while aggregates work on a ValueList filled by
// collectValues and appendRange. ROW, COLUMN and ranges read the engine's current cell and table,
// so a CurrentCell has to be alive while calls run. Mathematical domain errors are not thrown but
// travel on as NaN or infinity.
constexpr double Pi = 3.141592653589793;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double radians(double degrees)
{
    return Pi * degrees / 180.0;
}

// Ascending, with every NaN after all numbers, so that sorting is well defined.
bool lessNanLast(double a, double b)
{
    // A plain a < b is false both ways for a NaN, which would make it equivalent to every number
    // and break the strict weak ordering that the sort and upper_bound rely on. Here two NaNs are
    // equivalent and each number comes before them.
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
    // Splits the list into stored values up to zero, the counted zeros, and the rest. With stored
    // values {-1, 2} and 3 counted zeros, zerosEnd is 1: index 0 gives -1, indexes 1 to 3 give 0,
    // and index 4 becomes stored position 1, which is 2.
    const qsizetype zerosEnd =
        std::upper_bound(sorted.begin(), sorted.end(), 0.0, lessNanLast) - sorted.begin();
    if (index < double(zerosEnd))
        return sorted.at(qsizetype(index));
    if (index < double(zerosEnd) + extraZeros)
        return 0.0;
    const double stored = index - extraZeros;
    // The bound keeps the position inside the stored values; the caller must pass a list that is
    // not empty.
    return sorted.at(qBound(qsizetype(0), qsizetype(stored), sorted.size() - 1));
}

} // namespace

bool FormulaEngine::functionOf(const QString &name, FormulaProgram::Function &function)
{
    using F = FormulaProgram::Function;
    // Names match exactly, in capitals. A new function needs an entry here, one in
    // allowedArguments with its number of arguments, and a case in callFunction; with an entry
    // there alone, a formula would pass the check and then fail in parseFunction.
    static const QHash<QString, F> functions = {
        {QStringLiteral("SIN"), F::Sin},         {QStringLiteral("COS"), F::Cos},
        {QStringLiteral("TAN"), F::Tan},         {QStringLiteral("COT"), F::Cot},
        {QStringLiteral("FABS"), F::Fabs},       {QStringLiteral("LOG"), F::Log},
        {QStringLiteral("LOG10"), F::Log10},     {QStringLiteral("SQRT"), F::Sqrt},
        {QStringLiteral("POW"), F::Pow},         {QStringLiteral("ROW"), F::Row},
        {QStringLiteral("COLUMN"), F::Column},   {QStringLiteral("PI"), F::Pi},
        {QStringLiteral("SUM"), F::Sum},         {QStringLiteral("PRODUCT"), F::Product},
        {QStringLiteral("MIN"), F::Min},         {QStringLiteral("MAX"), F::Max},
        {QStringLiteral("AVERAGE"), F::Average}, {QStringLiteral("MEDIAN"), F::Median},
        {QStringLiteral("MODE"), F::Mode},
    };
    const auto found = functions.constFind(name);
    if (found == functions.constEnd())
        return false;
    function = *found;
    return true;
}

// Parses a call: its arguments, each an expression evaluated left to right before the function
// is applied, then the call itself.
bool FormulaEngine::parseFunction(const QString &call, FormulaProgram &program) const
{
    const int open = call.indexOf(QLatin1Char('('));
    const QString name = call.left(open);
    int index = open + 1;

    QStringList texts;
    // Empty arguments are dropped, as checkFunctionCall does, so ROW() has no arguments and
    // SUM(,1) has one.
    while (at(call, index) != End) {
        const QString argument = nextArgument(call, index);
        if (!argument.isEmpty())
            texts << argument;
    }
    for (const QString &argument : std::as_const(texts)) {
        int i = 0;
        // The failing step is already in the program when this returns false, so no Call step may
        // follow it.
        if (!parseExpression(argument + End, i, program))
            return false;
    }

    FormulaProgram::Function function;
    if (!functionOf(name, function)) {
        program.more().failures.push_back(QStringLiteral("unknown function ") + name);
        program.steps.push_back({FormulaProgram::Op::Fail, int(program.rest->failures.size()) - 1, {0.0}});
        return false;
    }

    // The first argument's position is taken only now, after nested calls have added their own
    // entries, so that this call's entries stand together. In SUM(A1:A2,MAX(1,2)) the entries of
    // MAX take positions 0 and 1, and SUM starts at 2.
    FormulaProgram::Call entry{function, int(texts.size()), int(program.more().arguments.size())};
    // Relies on the order of the enumeration: the aggregates come from Sum on. Other functions get
    // no argument entries, since callFunction reads their values directly.
    if (function >= FormulaProgram::Function::Sum) {
        // An aggregate takes an argument that is one whole range as the cells of the block.
        for (const QString &argument : std::as_const(texts)) {
            FormulaProgram::Argument taken{FormulaProgram::Argument::Value, {0, 0, -1, -1}};
            const QString text = argument + End;
            int end = 0;
            // Only a range that fills the whole argument counts: A1:B2 becomes a block, while
            // A1:B2+1 leaves end short of the size and stays a value.
            if (isRange(text, end) && end == argument.size()) {
                QString rangeText = argument;
                QTableWidgetSelectionRange range;
                // A range with an end that names no cell stands for no values.
                if (Table::decodeRange(rangeText, range)) {
                    taken = {FormulaProgram::Argument::Range,
                             {range.topRow(), range.leftColumn(), range.bottomRow(), range.rightColumn()}};
                    // Lets the resolver find the formula cells of the block, so that they are
                    // evaluated before this formula.
                    program.reads.push_back(taken.block);
                } else {
                    taken.kind = FormulaProgram::Argument::RangeOfNoCells;
                }
            }
            program.rest->arguments.push_back(taken);
        }
    }
    program.rest->calls.push_back(entry);
    program.steps.push_back({FormulaProgram::Op::Call, int(program.rest->calls.size()) - 1, {0.0}});
    return true;
}

// The values are the results of the arguments in call order. Values that a call does not have are
// read as 0 instead of from memory beyond its arguments.
double FormulaEngine::callFunction(const FormulaProgram &program, const FormulaProgram::Call &call,
                                   const double *values)
{
    using F = FormulaProgram::Function;
    const double x = call.arguments > 0 ? values[0] : 0.0;
    const double y = call.arguments > 1 ? values[1] : 0.0;
    switch (call.function) {
    case F::Sin:
        return computeSin(x);
    case F::Cos:
        return computeCos(x);
    case F::Tan:
        return computeTan(x);
    case F::Cot:
        return computeCot(x);
    case F::Fabs:
        return computeFabs(x);
    case F::Log:
        return computeLog(x);
    case F::Log10:
        return computeLog10(x);
    case F::Sqrt:
        return computeSqrt(x);
    case F::Pow:
        return computePow(x, y);
    case F::Row:
        return computeRow();
    case F::Column:
        return computeColumn();
    case F::Pi:
        return computePi();
    case F::Sum:
        return computeSum(collectValues(program, call, values));
    case F::Product:
        return computeProduct(collectValues(program, call, values));
    case F::Min:
        return computeMin(collectValues(program, call, values));
    case F::Max:
        return computeMax(collectValues(program, call, values));
    case F::Average:
        return computeAverage(collectValues(program, call, values));
    case F::Median:
        return computeMedian(collectValues(program, call, values));
    case F::Mode:
        return computeMode(collectValues(program, call, values));
    }
    return 0.0;
}

ValueList FormulaEngine::collectValues(const FormulaProgram &program, const FormulaProgram::Call &call,
                                       const double *values)
{
    ValueList list;
    for (int k = 0; k < call.arguments; ++k) {
        // Entry k and values[k] belong to the same argument, whatever its kind. A block ignores
        // its values[k], and a range of no cells adds nothing, so the list can end up empty.
        const FormulaProgram::Argument &argument = program.rest->arguments[size_t(call.firstArgument + k)];
        if (argument.kind == FormulaProgram::Argument::Range)
            appendRange(list, argument.block);
        else if (argument.kind == FormulaProgram::Argument::Value)
            list.append(values[k]);
    }
    return list;
}

// Appends the cells of a block row by row; positions outside the sheet are zeros, counted
// but not visited.
void FormulaEngine::appendRange(ValueList &list, const FormulaProgram::Block &block)
{
    const int top = block.top;
    const int left = block.left;
    const int bottom = block.bottom;
    const int right = block.right;
    // Clips the block to the sheet. With 10 rows and 5 columns, a block of rows 8 to 11 and
    // columns 3 to 6 visits 2 x 2 cells, adds 2 zeros after each visited row, and then 2 rows of 4
    // zeros: 16 values, as many as the block has positions.
    const int lastRow = qMin(bottom, m_table->rowCount() - 1);
    const int lastColumn = qMin(right, m_table->columnCount() - 1);
    // Counted in double because the number of positions in a large block can exceed an int.
    const double width = double(right) - double(left) + 1.0;
    // The qMax covers a block that lies wholly to the right of the sheet: for columns 7 to 8 of a
    // sheet with 5, it gives 8 - 6 = 2, the full width, and not 8 - 4.
    const double outsideColumns = double(right) - double(qMax(lastColumn, left - 1));
    for (int row = top; row <= lastRow; ++row) {
        for (int column = left; column <= lastColumn; ++column) {
            // The cells of a range are read without the loop check.
            Cell *cell = static_cast<Cell *>(m_table->item(row, column));
            list.append(cell ? valueOf(cell, row, column) : 0.0);
        }
        list.appendZeros(outsideColumns);
    }
    // The same for rows: a block wholly below the sheet visits no row and counts only its own
    // rows.
    const double outsideRows = double(bottom) - double(qMax(lastRow, top - 1));
    list.appendZeros(outsideRows * width);
}

double FormulaEngine::computeSum(const ValueList &list)
{
    double sum = 0.0;
    for (const double value : list.values())
        sum += value;
    return sum;
}

double FormulaEngine::computeProduct(const ValueList &list)
{
    // Starting from 1, a list without values gives 1, whereas computeSum gives 0.
    double product = 1.0;
    for (const double value : list.values())
        product *= value;
    return product;
}

double FormulaEngine::computeMin(const ValueList &list)
{
    if (list.isEmpty())
        return NaN;
    double result = list.values().first();
    for (const double value : list.values()) {
        // A comparison with a NaN is false, so a NaN in first place stays the result and a later
        // one is passed over; computeMax behaves the same way.
        if (value < result)
            result = value;
    }
    return result;
}

double FormulaEngine::computeMax(const ValueList &list)
{
    if (list.isEmpty())
        return NaN;
    double result = list.values().first();
    for (const double value : list.values()) {
        if (value > result)
            result = value;
    }
    return result;
}

double FormulaEngine::computeAverage(const ValueList &list)
{
    double sum = 0.0;
    for (const double value : list.values())
        sum += value;
    // An empty list needs no check of its own, because 0.0 / 0 is NaN in floating point.
    return sum / list.size();
}

double FormulaEngine::computeMedian(const ValueList &list)
{
    if (list.isEmpty())
        return NaN;
    const QList<double> sorted = sortedValues(list);
    const double n = list.size();
    // The upper middle index, counted from 0. For 5 values it is 2, the middle one; for 4 values
    // it is also 2, and the result is the mean of indexes 2 and 1.
    const double half = std::floor(n / 2.0);
    if (std::fmod(n, 2.0) != 0.0)
        return valueAtIndex(sorted, list.extraZeros(), half);
    return (valueAtIndex(sorted, list.extraZeros(), half)
            + valueAtIndex(sorted, list.extraZeros(), half - 1.0))
        * 0.5;
}

double FormulaEngine::computeMode(const ValueList &list)
{
    if (list.isEmpty())
        return NaN;
    // Sorted, equal values stand together; the first group with the largest count holds the
    // smallest such value. A NaN equals nothing, not even itself, so it counts nothing.
    const QList<double> sorted = sortedValues(list);
    double best = NaN;
    // Below any real count, so that a group of NaN, with count 0, can still be taken when there
    // are no numbers; a single number then beats it with count 1.
    double bestCount = -1.0;
    for (qsizetype i = 0; i < sorted.size();) {
        const double value = sorted.at(i);
        qsizetype j = i + 1;
        double count = 0.0;
        if (!std::isnan(value)) {
            while (j < sorted.size() && sorted.at(j) == value)
                ++j;
            // Counted zeros join the stored ones here: stored {0, 5, 5} with 3 counted zeros gives
            // 0 a count of 4 against 2 for 5.
            count = double(j - i) + (value == 0.0 ? list.extraZeros() : 0.0);
        }
        // Strictly greater, so on a tie the earlier and therefore smaller value stays: {1, 1, 2,
        // 2} gives 1.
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
    // COT(0) divides by zero and gives infinity, not an error.
    return 1.0 / std::tan(radians(degrees));
}

double FormulaEngine::computeFabs(double x)
{
    return std::fabs(x);
}

double FormulaEngine::computeLog(double x)
{
    // The natural logarithm; 0 gives minus infinity and a negative number NaN.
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
    // Rows count from 0 in the engine and from 1 in formulas, so a formula in the first row gets
    // 1.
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
