#include "sheet/cell.h"

#include "formula/formulaengine.h"
#include "sheet/table.h"

#include <QBrush>

namespace {

// Every new cell starts with these two; sharing them keeps a large sheet small.
const QBrush &defaultBackground()
{
    static const QBrush brush(Qt::white, Qt::SolidPattern);
    return brush;
}

const QBrush &defaultForeground()
{
    static const QBrush brush(Qt::black, Qt::SolidPattern);
    return brush;
}

} // namespace

Cell::Cell()
    : QTableWidgetItem(QTableWidgetItem::Type)
    , m_editorType(TextLineEditor)
{
    setData(Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter));
    setData(Qt::BackgroundRole, defaultBackground());
    setData(Qt::ForegroundRole, defaultForeground());
}

Cell::~Cell() = default;

QTableWidgetItem *Cell::clone() const
{
    Cell *copy = new Cell;
    *static_cast<QTableWidgetItem *>(copy) = *this;
    copy->m_editorType = m_editorType;
    return copy;
}

QVariant Cell::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // Only a formula needs the cell's position, which the view has to search for once
        // rows or columns have moved.
        if (!FormulaEngine::isFormula(enteredText()))
            return shownValue(nullptr, -1, -1);
        return shownValue(qobject_cast<Table *>(tableWidget()), row(), column());
    case Qt::UserRole:
        return m_editorType;
    default:
        return QTableWidgetItem::data(role);
    }
}

void Cell::setData(int role, const QVariant &value)
{
    if (role == Qt::UserRole) {
        m_editorType = value.toInt();
        return;
    }
    QTableWidgetItem::setData(role, value);
}

QString Cell::enteredText() const
{
    return QTableWidgetItem::data(Qt::EditRole).toString();
}

QString Cell::shownValue(Table *table, int row, int column) const
{
    const QString text = enteredText();
    // A cell outside any sheet has nothing to evaluate against: it shows what was entered.
    if (!table || !FormulaEngine::isFormula(text))
        return text.startsWith(QLatin1String("/=")) ? text.mid(1) : text;
    return FormulaEngine::instance()->evaluateCell(table, row, column);
}
