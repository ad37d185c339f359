// Resolving formula cells: the cells a formula reads are evaluated before it, from an explicit
// work list, so that no evaluation goes deeper than the nesting inside one formula. Cells that
// read each other, in a cycle of any length, are found on the way (Tarjan's strongly connected
// components) and show the infinite-loop error.
#include "formula/formulaengine.h"

#include "sheet/table.h"

#include <stdexcept>
#include <vector>

struct FormulaEngine::Pending {
    CellKey key;
    QString text;       // the checked, blank-free working text
    QList<Read> reads;  // what the formula reads
    int read = 0;       // the read whose cells are being gone through
    int row = -1;       // the next position within it (row -1: not started)
    int column = 0;
    bool readsItself = false;
};

void FormulaEngine::openScope()
{
    ++m_openScopes;
}

void FormulaEngine::closeScope()
{
    if (--m_openScopes == 0)
        m_results.clear();
}

FormulaEngine::Result FormulaEngine::resolve(const CellKey &start)
{
    const auto known = m_results.constFind(start);
    if (known != m_results.constEnd())
        return *known;

    // Most formulas read only cells that are known already: evaluate those at once, without
    // the bookkeeping of the walk below.
    {
        Pending pending;
        if (!prepare(start, pending))
            return m_results.value(start);
        Pending probe = pending;
        CellKey next;
        if (!nextRead(probe, next)) {
            evaluate(pending);
            return m_results.value(start);
        }
    }

    struct Visit {
        int index;
        int lowLink;
    };
    QHash<CellKey, Visit> visits;
    std::vector<Pending> work;    // each entry waits on the cells it reads; the last is worked on
    std::vector<CellKey> group;   // visited cells whose group is not yet complete
    int counter = 0;

    auto enter = [&](const CellKey &key) {
        Pending pending;
        if (!prepare(key, pending))
            return; // the result is known at once
        visits.insert(key, {counter, counter});
        ++counter;
        group.push_back(key);
        work.push_back(std::move(pending));
    };

    enter(start);
    while (!work.empty()) {
        Pending &top = work.back();
        CellKey next;
        if (nextRead(top, next)) {
            if (next == top.key) {
                top.readsItself = true;
                continue;
            }
            const auto visited = visits.constFind(next);
            if (visited == visits.constEnd()) {
                enter(next);
            } else {
                // Still in an open group (finished groups have results and are not read again).
                Visit &visit = visits[top.key];
                visit.lowLink = qMin(visit.lowLink, visited->index);
            }
            continue;
        }

        // Everything top reads is resolved or lies in top's own group.
        const Visit visit = visits.value(top.key);
        if (visit.lowLink == visit.index) {
            if (group.back() == top.key && !top.readsItself) {
                group.pop_back();
                evaluate(top);
            } else {
                // Each of these cells reads itself through the others.
                CellKey member;
                do {
                    member = group.back();
                    group.pop_back();
                    m_results.insert(member, {0.0, QString::fromLatin1(LoopError)});
                } while (!(member == top.key));
            }
        }
        work.pop_back();
        if (!work.empty()) {
            Visit &parent = visits[work.back().key];
            parent.lowLink = qMin(parent.lowLink, visit.lowLink);
        }
    }
    return m_results.value(start);
}

// Checks the formula at key and notes what it reads. False when its result is known at once.
bool FormulaEngine::prepare(const CellKey &key, Pending &pending)
{
    QString text = key.table->cellText(key.row, key.column, Qt::EditRole).toUpper() + End;
    QString message;
    const int fault = checkSyntax(text, message, 1);
    if (fault != -1) {
        if (fault >= 0)
            message += QStringLiteral(" at position ") + QString::number(fault + 1);
        m_results.insert(key, {0.0, message});
        return false;
    }
    removeSpaces(text);

    // Run the evaluator only to note the references and ranges it would read.
    const CurrentCell current(this, key);
    m_reads = &pending.reads;
    try {
        int index = 1;
        parseExpression(text, index);
    } catch (const std::runtime_error &) {
        // A checked formula raises nothing here; the evaluation proper will meet any error.
    }
    m_reads = nullptr;

    pending.key = key;
    pending.text = text;
    return true;
}

// The next formula cell that pending reads and that has no result yet.
bool FormulaEngine::nextRead(Pending &pending, CellKey &next) const
{
    while (pending.read < pending.reads.size()) {
        const Read &read = pending.reads.at(pending.read);
        if (pending.row < 0) {
            pending.row = read.top;
            pending.column = read.left;
        }
        while (pending.row <= read.bottom) {
            const int row = pending.row;
            const int column = pending.column;
            if (++pending.column > read.right) {
                pending.column = read.left;
                ++pending.row;
            }
            if (!isFormula(pending.key.table->cellText(row, column, Qt::EditRole)))
                continue;
            const CellKey key{pending.key.table, row, column};
            if (!m_results.contains(key)) {
                next = key;
                return true;
            }
        }
        ++pending.read;
        pending.row = -1;
    }
    return false;
}

// Evaluates a formula whose referenced cells all have results.
void FormulaEngine::evaluate(Pending &pending)
{
    const CurrentCell current(this, pending.key);
    Result result;
    try {
        int index = 1;
        result.value = parseExpression(pending.text, index);
        result.shown = QString::number(result.value, 'g', 6);
    } catch (const std::runtime_error &error) {
        result.value = 0.0;
        result.shown = QString::fromUtf8(error.what());
    }
    m_results.insert(pending.key, result);
}

// Notes a block that the formula being prepared reads, clipped to the sheet.
void FormulaEngine::recordRead(int top, int left, int bottom, int right)
{
    const int lastRow = qMin(bottom, m_table->rowCount() - 1);
    const int lastColumn = qMin(right, m_table->columnCount() - 1);
    if (top > lastRow || left > lastColumn)
        return;
    m_reads->append({top, left, lastRow, lastColumn});
}
