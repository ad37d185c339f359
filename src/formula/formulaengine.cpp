// The engine object, evaluateCell and the evaluator: expression, term, factor, cell references.
#include "formula/formulaengine.h"

#include "formula/evaluationscope.h"
#include "sheet/table.h"

#include <stdexcept>

namespace {

// The value of the number literal text[start, end): a whole number of up to 15 ASCII digits is
// summed up directly, which is exact and what toDouble gives; anything else goes to toDouble.
double literalValue(const QString &text, int start, int end)
{
    if (end - start <= 15) {
        double value = 0.0;
        int i = start;
        for (; i < end; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                break;
            value = value * 10.0 + (c - u'0');
        }
        if (i == end)
            return value;
    }
    return text.mid(start, end - start).toDouble();
}

} // namespace

FormulaEngine *FormulaEngine::instance()
{
    static FormulaEngine *engine = new FormulaEngine;
    return engine;
}

bool FormulaEngine::isFormula(const QString &text)
{
    return text.startsWith(QLatin1Char('='));
}

QString FormulaEngine::evaluateCell(Table *table, int row, int column)
{
    if (!table)
        return QString();
    const CellKey key{table, row, column};
    const CurrentCell current(this, key);
    const QString text = table->cellText(row, column, Qt::EditRole);
    if (!isFormula(text))
        return text;

    const EvaluationScope scope;
    const QString shown = resolve(key).shown;
    return shown;
}

double FormulaEngine::parseExpression(const QString &text, int &index)
{
    double result = 0.0;
    QChar pending = QLatin1Char('+');
    for (;;) {
        const double term = parseTerm(text, index);
        if (pending == QLatin1Char('+'))
            result += term;
        else
            result -= term;

        const QChar c = at(text, index);
        if (c == End)
            return result;
        ++index;
        if (c == QLatin1Char(')'))
            return result;
        pending = c;
    }
}

double FormulaEngine::parseTerm(const QString &text, int &index)
{
    double result = parseFactor(text, index);
    for (;;) {
        const QChar op = at(text, index);
        if (op != QLatin1Char('*') && op != QLatin1Char('/'))
            return result;
        ++index;
        const double factor = parseFactor(text, index);
        if (op == QLatin1Char('*')) {
            result *= factor;
        } else {
            // While only noting the cells a formula reads, values are not real: nothing to test.
            if (factor == 0.0 && !m_reads)
                throw std::runtime_error("Error: Divide by zero");
            result /= factor;
        }
    }
}

double FormulaEngine::parseFactor(const QString &text, int &index)
{
    const int start = index;
    if (isNumber(text, index))
        return literalValue(text, start, index);
    if (isCell(text, index))
        return cellValue(text.mid(start, index - start));
    if (isRange(text, index)) {
        // A range as a factor stands for its first cell.
        const int colon = text.indexOf(QLatin1Char(':'), start);
        return cellValue(text.mid(start, colon - start));
    }
    if (isOpenParenthesis(text, index))
        return parseExpression(text, index);
    if (isFunction(text, index))
        return callFunction(text.mid(start, index - start) + End);
    throw std::runtime_error("Unknown factor");
}

double FormulaEngine::cellValue(const QString &reference)
{
    QString name = reference;
    int row = 0;
    int column = 0;
    // A reference that names no cell (A0, A01, beyond int) counts 0, like an empty cell.
    if (!Table::decodePosition(name, row, column))
        return 0.0;
    if (m_reads) {
        recordRead(row, column, row, column);
        return 0.0;
    }

    const QString entered = m_table->cellText(row, column, Qt::EditRole);
    if (isFormula(entered)) {
        // The cell refers back to the current cell by name.
        const QString text = entered + End;
        QString current;
        Table::encodePosition(current, m_row, m_column);
        const int found = text.indexOf(current, 0, Qt::CaseInsensitive);
        if (found >= 0 && !(found > 0 && text.at(found - 1).isLetter())
            && !at(text, found + current.size()).isDigit())
            throw std::runtime_error(LoopError);
    }
    return valueOf(entered, row, column);
}

// The full value of the cell at (row, column) of the current table, whose entered text is
// given: a formula's value (an error counts 0), else the text read as a number, else 0.
// (An escaped "/=" text is no number either way.)
double FormulaEngine::valueOf(const QString &entered, int row, int column)
{
    if (!isFormula(entered))
        return entered.toDouble();
    const CellKey key{m_table, row, column};
    const auto found = m_results.constFind(key);
    if (found != m_results.constEnd())
        return found->value;
    // The cells a formula reads are resolved before it is evaluated; this is only a safety net.
    return resolve(key).value;
}
