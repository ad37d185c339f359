// The engine object, evaluateCell, the parser (expression, term, factor, references) and the
// evaluation of a parsed formula.
#include "formula/formulaengine.h"

#include "sheet/cell.h"
#include "sheet/table.h"

#include <QVarLengthArray>

#include <memory>
#include <limits>
#include <stdexcept>

using Op = FormulaProgram::Op;

FormulaEngine *FormulaEngine::instance()
{
    static FormulaEngine *engine = new FormulaEngine;
    return engine;
}

bool FormulaEngine::isFormula(const QString &text)
{
    return text.startsWith(QLatin1Char('='));
}

Cell *FormulaEngine::cellAt(const Table *table, int row, int column)
{
    if (row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return nullptr;
    return static_cast<Cell *>(table->item(row, column));
}

QString FormulaEngine::evaluateCell(Table *table, int row, int column)
{
    if (!table)
        return QString();
    Cell *cell = cellAt(table, row, column);
    if (!cell)
        return QLatin1String("");
    if (!cell->isFormula())
        return cell->enteredText();

    FormulaState &state = cell->formulaState();
    if (!isKnown(state))
        resolve(table, cell, row, column);
    if (state.failed)
        return state.error;
    return QString::number(state.value, 'g', 6);
}

void FormulaEngine::forgetValues()
{
    if (m_openScopes > 0)
        m_forgetOnClose = true;
    else
        ++m_generation;
}

void FormulaEngine::forgetCells()
{
    ++m_cellGeneration;
    forgetValues();
}

void FormulaEngine::modelChanged(const QTableWidgetItem *item)
{
    if (!item || item != m_changingCell)
        forgetCells();
    else
        forgetValues();
}

FormulaEngine::CellChange::CellChange(const Cell *cell)
    : m_engine(instance())
    , m_previous(m_engine->m_changingCell)
{
    m_engine->m_changingCell = cell;
}

FormulaEngine::CellChange::~CellChange()
{
    m_engine->m_changingCell = m_previous;
}

void FormulaEngine::openScope()
{
    ++m_openScopes;
}

void FormulaEngine::closeScope()
{
    if (--m_openScopes == 0 && m_forgetOnClose) {
        m_forgetOnClose = false;
        ++m_generation;
    }
}

// Checks the cell's formula and parses it into its program, once for its entered text.
void FormulaEngine::parse(const Cell &cell, FormulaState &state) const
{
    state.parsed = true;
    FormulaProgram &program = state.program;
    program = FormulaProgram();

    // The entered text as the cell gives it, as any reader of the sheet reads it.
    const QString entered = cell.data(Qt::EditRole).toString();
    findNames(entered, program);

    QString text = entered.toUpper() + End;
    QString message;
    const int fault = checkSyntax(text, message, 1);
    if (fault != -1) {
        if (fault >= 0)
            message += QStringLiteral(" at position ") + QString::number(fault + 1);
        program.more().message = message;
        return;
    }
    removeSpaces(text);
    program.sound = true;
    int index = 1;
    parseExpression(text, index, program);

    // The most values the steps hold at once.
    int depth = 0;
    for (const FormulaProgram::Step &step : program.steps) {
        if (step.op == Op::Number || step.op == Op::Reference)
            ++depth;
        else if (step.op == Op::Call)
            depth += 1 - program.rest->calls[size_t(step.index)].arguments;
        else if (step.op != Op::Positive && step.op != Op::Fail)
            --depth;
        program.depth = qMax(program.depth, depth);
    }
}

bool FormulaEngine::parseExpression(const QString &text, int &index, FormulaProgram &program) const
{
    if (!parseTerm(text, index, program))
        return false;
    program.steps.push_back({Op::Positive, 0, {0.0}});
    for (;;) {
        const QChar c = at(text, index);
        if (c == End)
            return true;
        ++index;
        if (c == QLatin1Char(')'))
            return true;
        // After the check only "+" and "-" stand here; every other character subtracts.
        const Op op = c == QLatin1Char('+') ? Op::Add : Op::Subtract;
        if (!parseTerm(text, index, program))
            return false;
        program.steps.push_back({op, 0, {0.0}});
    }
}

bool FormulaEngine::parseTerm(const QString &text, int &index, FormulaProgram &program) const
{
    if (!parseFactor(text, index, program))
        return false;
    for (;;) {
        const QChar c = at(text, index);
        if (c != QLatin1Char('*') && c != QLatin1Char('/'))
            return true;
        ++index;
        if (!parseFactor(text, index, program))
            return false;
        program.steps.push_back({c == QLatin1Char('*') ? Op::Multiply : Op::Divide, 0, {0.0}});
    }
}

bool FormulaEngine::parseFactor(const QString &text, int &index, FormulaProgram &program) const
{
    const int start = index;
    if (isNumber(text, index)) {
        program.steps.push_back({Op::Number, 0, {text.mid(start, index - start).toDouble()}});
        return true;
    }
    if (isCell(text, index)) {
        parseReference(text.mid(start, index - start), program);
        return true;
    }
    if (isRange(text, index)) {
        // A range as a factor stands for its first cell.
        const int colon = text.indexOf(QLatin1Char(':'), start);
        parseReference(text.mid(start, colon - start), program);
        return true;
    }
    if (isOpenParenthesis(text, index))
        return parseExpression(text, index, program);
    if (isFunction(text, index))
        return parseFunction(text.mid(start, index - start) + End, program);
    program.more().failures.push_back(QStringLiteral("Unknown factor"));
    program.steps.push_back({Op::Fail, int(program.rest->failures.size()) - 1, {0.0}});
    return false;
}

void FormulaEngine::parseReference(const QString &reference, FormulaProgram &program) const
{
    int row = 0;
    int column = 0;
    // A reference that names no cell (A0, A01, beyond int) counts 0, like an empty cell.
    if (!Table::decodeUpperCasePosition(reference, row, column)) {
        program.steps.push_back({Op::Number, 0, {0.0}});
        return;
    }
    FormulaProgram::Step step{Op::Reference, int(program.reads.size()), {0.0}};
    step.cell.row = row;
    step.cell.column = column;
    program.steps.push_back(step);
    program.reads.push_back({row, column, row, column});
}

// Looks up the cells of the one-cell reads, unless the cells have not moved since.
void FormulaEngine::findCells(const Table *table, FormulaProgram &program, int rows, int columns) const
{
    if (program.cellsFound == m_cellGeneration)
        return;
    program.cells.resize(program.reads.size());
    for (qsizetype i = 0; i < program.reads.size(); ++i) {
        const FormulaProgram::Block &read = program.reads[i];
        const bool one = read.top == read.bottom && read.left == read.right;
        program.cells[i] = one && read.top < rows && read.left < columns
            ? static_cast<Cell *>(table->item(read.top, read.left))
            : nullptr;
    }
    program.cellsFound = m_cellGeneration;
}

double FormulaEngine::run(FormulaProgram &program)
{
    findCells(m_table, program, m_rows, m_columns);
    double values[16];
    std::unique_ptr<double[]> more;
    if (program.depth > 16)
        more.reset(new double[size_t(program.depth)]);
    double *top = (more ? more.get() : values) - 1;
    for (const FormulaProgram::Step &step : program.steps) {
        switch (step.op) {
        case Op::Number:
            *++top = step.number;
            break;
        case Op::Reference:
            *++top = cellValue(program.cells[step.index], step.cell.row, step.cell.column);
            break;
        case Op::Positive:
            *top = 0.0 + *top;
            break;
        case Op::Add:
            --top;
            top[0] += top[1];
            break;
        case Op::Subtract:
            --top;
            top[0] -= top[1];
            break;
        case Op::Multiply:
            --top;
            top[0] *= top[1];
            break;
        case Op::Divide:
            --top;
            if (top[1] == 0.0)
                throw std::runtime_error("Error: Divide by zero");
            top[0] /= top[1];
            break;
        case Op::Call: {
            const FormulaProgram::Call &call = program.rest->calls[size_t(step.index)];
            top -= call.arguments;
            top[1] = callFunction(program, call, top + 1);
            ++top;
            break;
        }
        case Op::Fail:
            throw std::runtime_error(program.rest->failures[size_t(step.index)].toStdString());
        }
    }
    return *top;
}

// The value of a reference of the current cell's formula to cell, at (row, column).
double FormulaEngine::cellValue(Cell *cell, int row, int column)
{
    if (!cell)
        return 0.0;
    if (cell->isFormula()) {
        FormulaState &state = cell->formulaState();
        if (!state.parsed)
            parse(*cell, state);
        if (readsCurrentCellByName(state.program, *cell))
            throw std::runtime_error(LoopError);
    }
    return valueOf(cell, row, column);
}

// Whether a formula, of the given entered text, names the current cell: the first place where
// the name stands in it, ignoring case, is neither preceded by a letter nor followed by a digit.
bool FormulaEngine::readsCurrentCellByName(const FormulaProgram &program, const Cell &cell) const
{
    if (!program.searchNames) {
        for (const FormulaProgram::Name &name : program.names) {
            if (name.row == m_row && name.column == m_column)
                return true;
        }
        return false;
    }
    QString name;
    Table::encodePosition(name, m_row, m_column);
    QString buffer;
    const QStringView text = cell.enteredText(buffer);
    const qsizetype found = text.indexOf(name, 0, Qt::CaseInsensitive);
    if (found < 0 || (found > 0 && text.at(found - 1).isLetter()))
        return false;
    const qsizetype after = found + name.size();
    return !(after < text.size() && text.at(after).isDigit());
}

// Lists the names of cells that the loop check finds in an entered text (see
// FormulaProgram::names). A name is letters A-Z then a number without leading zero; in the
// text its letters are those that fold to them and its digits are digits. So a name can only
// start at a letter and take every letter up to the digits after it, and the distinct names
// come in the order of their first places when the starts are taken in order.
void FormulaEngine::findNames(QStringView text, FormulaProgram &program)
{
    constexpr int MaxNames = 64;
    const qsizetype n = text.size();
    const auto folded = [&](qsizetype i) {
        const char32_t c = QChar::toCaseFolded(char32_t(text.at(i).unicode()));
        if (c >= 'a' && c <= 'z')
            return char('A' + (c - 'a'));
        return c >= '0' && c <= '9' ? char(c) : '\1';
    };
    const auto isLetter = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    QVarLengthArray<char, 64> chars(n);
    for (qsizetype i = 0; i < n; ++i)
        chars[i] = folded(i);

    struct Seen {
        qint64 column;
        qint64 row;
    };
    QVarLengthArray<Seen, 8> seen;
    constexpr qint64 Limit = std::numeric_limits<int>::max();
    for (qsizetype start = 0; start < n; ++start) {
        if (!isLetter(chars[start]))
            continue;
        qsizetype digits = start;
        qint64 column = 0;
        for (; digits < n && isLetter(chars[digits]); ++digits)
            column = qMin(column * 26 + (chars[digits] - 'A' + 1), Limit + 1);
        if (digits == n || chars[digits] < '1' || chars[digits] > '9')
            continue;
        qint64 row = 0;
        for (qsizetype end = digits; end < n && isDigit(chars[end]); ++end) {
            row = qMin(row * 10 + (chars[end] - '0'), Limit + 1);
            // Past what an int holds, no cell has this name.
            if (column > Limit || row > Limit)
                continue;
            bool first = true;
            for (const Seen &name : seen)
                first = first && !(name.column == column && name.row == row);
            if (!first)
                continue;
            if (seen.size() == MaxNames) {
                program.names.clear();
                program.searchNames = true;
                return;
            }
            seen.append({column, row});
            const bool afterLetter = start > 0 && text.at(start - 1).isLetter();
            const bool beforeDigit = end + 1 < n && text.at(end + 1).isDigit();
            if (!afterLetter && !beforeDigit)
                program.names.append({int(row - 1), int(column - 1)});
        }
    }
}

// The full value of a cell of the current table: a formula's value (an error counts 0), else
// its text read as a number, else 0. (An escaped "/=" text is no number either way.)
double FormulaEngine::valueOf(Cell *cell, int row, int column)
{
    if (!cell->isFormula()) {
        QString buffer;
        return numberOf(cell->enteredText(buffer));
    }
    FormulaState &state = cell->formulaState();
    if (!isKnown(state)) {
        // The cells a formula reads are resolved before it is evaluated; this is only a
        // safety net.
        resolve(m_table, cell, row, column);
    }
    return state.value;
}

double FormulaEngine::numberOf(QStringView text)
{
    // Plain integers, the most common numbers in a sheet, without the general reader.
    const qsizetype n = text.size();
    if (n > 0 && n <= 15) {
        qsizetype i = text.at(0) == QLatin1Char('-') ? 1 : 0;
        if (i < n) {
            qint64 value = 0;
            for (; i < n; ++i) {
                const char16_t c = text.at(i).unicode();
                if (c < '0' || c > '9')
                    break;
                value = value * 10 + (c - '0');
            }
            if (i == n)
                return text.at(0) == QLatin1Char('-') ? -double(value) : double(value);
        }
    }
    return text.toDouble();
}
