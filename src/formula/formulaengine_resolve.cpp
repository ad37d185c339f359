// Resolving formula cells: the cells a formula reads are evaluated before it, from an explicit
// work list, so that no evaluation goes deeper than the nesting inside one formula. Cells that
// read each other, in a cycle of any length, are found on the way (Tarjan's strongly connected
// components) and show the infinite-loop error.
#include "formula/formulaengine.h"

#include "sheet/cell.h"
#include "sheet/table.h"

#include <stdexcept>
#include <vector>


void FormulaEngine::resolve(Table *table, Cell *start, int row, int column)
{
    if (isKnown(start->formulaState()))
        return;

    const quint64 visit = ++m_visits;
    const Sheet sheet{table, table->rowCount(), table->columnCount()};
    // Each entry of work waits on the cells it reads; the last is worked on. group holds the
    // visited cells whose group is not yet complete. Both keep their room for the next time.
    std::vector<Pending> work;
    std::vector<FormulaState *> group;
    work.swap(m_work);
    group.swap(m_group);
    int counter = 0;

    const auto enter = [&](Cell *cell, int r, int c) {
        FormulaState &state = cell->formulaState();
        if (!prepare(*cell, state))
            return; // the result is known at once
        state.visit = visit;
        state.index = state.lowLink = counter++;
        findCells(table, state.program, sheet.rows, sheet.columns);
        group.push_back(&state);
        work.push_back({&state, r, c, 0, -1, 0, false});
    };

    enter(start, row, column);
    while (!work.empty()) {
        Pending &top = work.back();
        Cell *next = nullptr;
        int nextRow = 0;
        int nextColumn = 0;
        if (nextRead(sheet, top, next, nextRow, nextColumn)) {
            FormulaState &state = next->formulaState();
            if (&state == top.state) {
                top.readsItself = true;
            } else if (state.visit != visit) {
                enter(next, nextRow, nextColumn);
            } else {
                // Still in an open group (finished groups have results and are not read again).
                top.state->lowLink = qMin(top.state->lowLink, state.index);
            }
            continue;
        }

        // Everything top reads is resolved or lies in top's own group.
        const Pending done = top;
        work.pop_back();
        if (done.state->lowLink == done.state->index) {
            if (group.back() == done.state && !done.readsItself) {
                group.pop_back();
                evaluate(sheet, done);
            } else {
                // Each of these cells reads itself through the others.
                static const QString loop = QString::fromLatin1(LoopError);
                FormulaState *member;
                do {
                    member = group.back();
                    group.pop_back();
                    setResult(*member, 0.0, &loop);
                } while (member != done.state);
            }
        }
        if (!work.empty()) {
            FormulaState *parent = work.back().state;
            parent->lowLink = qMin(parent->lowLink, done.state->lowLink);
        }
    }
    m_work.swap(work);
    m_group.swap(group);
}

// Parses the formula if need be. False when its result is known at once (a syntax error).
bool FormulaEngine::prepare(const Cell &cell, FormulaState &state)
{
    if (!state.parsed)
        parse(cell, state);
    if (!state.program.sound) {
        setResult(state, 0.0, &state.program.rest->message);
        return false;
    }
    return true;
}

// The next formula cell that pending reads and that has no result yet.
bool FormulaEngine::nextRead(const Sheet &sheet, Pending &pending, Cell *&next, int &row,
                             int &column) const
{
    FormulaProgram &program = pending.state->program;
    while (pending.read < program.reads.size()) {
        const FormulaProgram::Block &read = program.reads[pending.read];
        if (read.top == read.bottom && read.left == read.right) {
            // One cell, looked up when the formula entered the work list.
            Cell *cell = program.cells[pending.read++];
            if (!cell || !cell->isFormula() || isKnown(cell->formulaState()))
                continue;
            next = cell;
            row = read.top;
            column = read.left;
            return true;
        }
        // Clipped to the sheet.
        const int bottom = qMin(read.bottom, sheet.rows - 1);
        const int right = qMin(read.right, sheet.columns - 1);
        if (pending.nextRow < 0) {
            pending.nextRow = read.top;
            pending.nextColumn = read.left;
        }
        while (pending.nextRow <= bottom && read.left <= right) {
            const int r = pending.nextRow;
            const int c = pending.nextColumn;
            if (++pending.nextColumn > right) {
                pending.nextColumn = read.left;
                ++pending.nextRow;
            }
            Cell *cell = static_cast<Cell *>(sheet.table->item(r, c));
            if (!cell || !cell->isFormula() || isKnown(cell->formulaState()))
                continue;
            next = cell;
            row = r;
            column = c;
            return true;
        }
        ++pending.read;
        pending.nextRow = -1;
    }
    return false;
}

// Evaluates a formula whose referenced cells all have results.
void FormulaEngine::evaluate(const Sheet &sheet, const Pending &pending)
{
    const CurrentCell current(this, sheet.table, pending.row, pending.column, sheet.rows, sheet.columns);
    try {
        setResult(*pending.state, run(pending.state->program), nullptr);
    } catch (const std::runtime_error &error) {
        const QString text = QString::fromUtf8(error.what());
        setResult(*pending.state, 0.0, &text);
    }
}

void FormulaEngine::setResult(FormulaState &state, double value, const QString *error)
{
    state.generation = m_generation;
    state.value = value;
    state.failed = error != nullptr;
    if (error)
        state.error = *error;
    else if (!state.error.isNull())
        state.error = QString();
}
