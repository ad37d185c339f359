#pragma once

#include "sheet/table.h"

#include <QList>
#include <QTableWidgetSelectionRange>
#include <QUndoCommand>

// The format commands' common form: sets one property to one value on every position of a
// block, and undo gives each position back the value it had when the command was built.
// Each format command names the property's value type, how a position's value is read and
// written, and its undo text.
template <typename Value>
class ChangeCellsCommand : public QUndoCommand
{
public:
    using Getter = Value (*)(const Table &table, int row, int column);
    using Setter = void (*)(Table &table, int row, int column, const Value &value);

    ~ChangeCellsCommand() override = default;

    void undo() override
    {
        apply([this](qsizetype index) -> const Value & { return m_oldValues.at(index); });
    }

    void redo() override
    {
        apply([this](qsizetype) -> const Value & { return m_value; });
    }

protected:
    ChangeCellsCommand(Table *table, const QTableWidgetSelectionRange &range, const Value &value,
                       Getter getter, Setter setter, const QString &text)
        : m_table(table)
        , m_range(range)
        , m_value(value)
        , m_setter(setter)
    {
        setText(text);
        // Row by row, left to right: the position (top + i, left + j) has the index i * width + j.
        m_oldValues.reserve(qMax(0, range.rowCount()) * qMax(0, range.columnCount()));
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
                m_oldValues.append(getter(*table, row, column));
        }
    }

private:
    template <typename ValueAt>
    void apply(ValueAt valueAt)
    {
        // The whole block is one change.
        const Table::ChangeBatch batch(m_table);
        qsizetype index = 0;
        for (int row = m_range.topRow(); row <= m_range.bottomRow(); ++row) {
            for (int column = m_range.leftColumn(); column <= m_range.rightColumn(); ++column)
                m_setter(*m_table, row, column, valueAt(index++));
        }
    }

    Table *m_table;
    QTableWidgetSelectionRange m_range;
    QList<Value> m_oldValues;
    Value m_value;
    Setter m_setter;
};
