#include "sheet/table.h"

#include "formula/evaluationscope.h"
#include "formula/formulaengine.h"
#include "sheet/cell.h"
#include "sheet/itemdelegate.h"

#include <QScopedValueRollback>
#include <QUndoStack>

bool Table::isSizeAllowed(qint64 rows, qint64 columns)
{
    return rows >= 0 && columns >= 0 && rows <= MaxRows && columns <= MaxColumns
        && rows * columns <= MaxPositions;
}

Table::Table(QWidget *parent)
    : QTableWidget(parent)
    , m_undoStack(new QUndoStack(this))
{
    forgetValuesOnEveryChange();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setItemPrototype(new Cell);
    // The delegate goes with the table; it only reports edits, which the window makes undoable.
    ItemDelegate *delegate = new ItemDelegate(itemDelegate(), this);
    setItemDelegate(delegate);
    connect(delegate, &ItemDelegate::dataChangedSignal, this, &Table::userChangedItemDataSignal);
    connect(this, &QTableWidget::itemChanged, this, &Table::someThingChanged);
    // Cells chosen in any way (headers, keys, Select All, the cell box, an undo step) end the
    // choice of a picture: copy, cut and delete then take the cells the user sees selected,
    // and the picture no longer shows its handles.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (m_selectedGraphic && m_selectedGraphic->hasFocus())
            setFocus();
        m_selectedGraphic = nullptr;
    });
}

Table::~Table() = default;

QTableWidgetSelectionRange Table::selectedRange() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return QTableWidgetSelectionRange(-1, -1, -2, -2);
    return ranges.first();
}

QUndoStack *Table::undoStack() const
{
    return m_undoStack;
}

void Table::selectAll()
{
    clearSelection();
    QTableWidget::selectAll();
}

void Table::selectCurrentRow()
{
    selectRow(currentRow());
}

void Table::selectCurrentColumn()
{
    selectColumn(currentColumn());
}

void Table::commitEditor()
{
    // The commit reaches the window, which may ask for it again before it is done.
    if (m_committingEditor || state() != QAbstractItemView::EditingState)
        return;
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        return;
    const QScopedValueRollback<bool> guard(m_committingEditor, true);
    // The edit makes its cell current, which leaves that cell alone selected: the block the
    // user chose stays selected for the action that asked for the commit.
    const QTableWidgetSelectionRange block = selectedRange();
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (selectedRange() != block) {
        clearSelection();
        if (block.rowCount() > 0 && block.columnCount() > 0)
            setRangeSelected(block, true);
    }
}

Table::ChangeBatch::ChangeBatch(Table *table)
    : m_table(table)
{
    ++m_table->m_batches;
}

Table::ChangeBatch::~ChangeBatch()
{
    if (--m_table->m_batches == 0 && m_table->m_changedInBatch) {
        m_table->m_changedInBatch = false;
        m_table->someThingChanged();
    }
}

// The formula engine keeps the values of formula cells until the sheet changes. Every change
// of the model, whatever makes it, forgets them: these connections come first, so that no
// reader sees an old value once the change is made.
void Table::forgetValuesOnEveryChange()
{
    FormulaEngine *engine = FormulaEngine::instance();
    const auto moved = [engine] { engine->forgetCells(); };
    connect(this, &QTableWidget::itemChanged, this,
            [engine](QTableWidgetItem *changed) { engine->modelChanged(changed); });
    connect(this, &QTableWidget::cellChanged, this,
            [this, engine](int row, int column) { engine->modelChanged(item(row, column)); });
    const QAbstractItemModel *items = model();
    connect(items, &QAbstractItemModel::dataChanged, this,
            [this, engine](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                engine->modelChanged(topLeft == bottomRight ? item(topLeft.row(), topLeft.column()) : nullptr);
            });
    connect(items, &QAbstractItemModel::rowsAboutToBeInserted, this, moved);
    connect(items, &QAbstractItemModel::rowsInserted, this, moved);
    connect(items, &QAbstractItemModel::rowsAboutToBeRemoved, this, moved);
    connect(items, &QAbstractItemModel::rowsRemoved, this, moved);
    connect(items, &QAbstractItemModel::rowsAboutToBeMoved, this, moved);
    connect(items, &QAbstractItemModel::rowsMoved, this, moved);
    connect(items, &QAbstractItemModel::columnsAboutToBeInserted, this, moved);
    connect(items, &QAbstractItemModel::columnsInserted, this, moved);
    connect(items, &QAbstractItemModel::columnsAboutToBeRemoved, this, moved);
    connect(items, &QAbstractItemModel::columnsRemoved, this, moved);
    connect(items, &QAbstractItemModel::columnsAboutToBeMoved, this, moved);
    connect(items, &QAbstractItemModel::columnsMoved, this, moved);
    connect(items, &QAbstractItemModel::layoutAboutToBeChanged, this, moved);
    connect(items, &QAbstractItemModel::layoutChanged, this, moved);
    connect(items, &QAbstractItemModel::modelAboutToBeReset, this, moved);
    connect(items, &QAbstractItemModel::modelReset, this, moved);
}

// Every change of the document ends here: repaint, then tell the window.
void Table::someThingChanged()
{
    FormulaEngine::instance()->forgetValues();
    if (m_batches > 0) {
        m_changedInBatch = true;
        return;
    }
    viewport()->update();
    emit modified();
}

void Table::paintEvent(QPaintEvent *event)
{
    // One repaint evaluates each formula cell it shows (and each cell those read) once.
    const EvaluationScope scope;
    QTableWidget::paintEvent(event);
}
