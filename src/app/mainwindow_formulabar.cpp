// The formula bar: the cell box (name of the selection, go to a cell or block) and the
// formula box (the current cell's entered text, written back on Return).
#include "app/mainwindow.h"

#include "commands/datachanged.h"
#include "sheet/table.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QUndoStack>

void MainWindow::createFormulaToolBar()
{
    m_currentCellLineEdit = new QLineEdit;
    // The width comes from a temporary label's size hint for a sample range name, so it follows
    // the font in use.
    m_currentCellLineEdit->setFixedWidth(QLabel(QStringLiteral("NNN00:NNN00")).sizeHint().width());
    m_formulaLineEdit = new QLineEdit;

    QLabel *label = new QLabel(QStringLiteral("Current &location: "));
    // The buddy makes Alt+L, from the & in the label, move the focus to the cell box.
    label->setBuddy(m_currentCellLineEdit);

    connect(m_table, &QTableWidget::itemSelectionChanged, this, &MainWindow::updateFormulaToolBar);
    connect(m_currentCellLineEdit, &QLineEdit::returnPressed, this, &MainWindow::currentCellLineEditReturnPressed);
    connect(m_formulaLineEdit, &QLineEdit::returnPressed, this, &MainWindow::formulaLineEditReturnPressed);

    addToolBarBreak(Qt::TopToolBarArea);
    m_formulaToolBar = addToolBar(tr("Formula Toolbar"));
    m_formulaToolBar->addWidget(label);
    m_formulaToolBar->addWidget(m_currentCellLineEdit);
    m_formulaToolBar->addWidget(m_formulaLineEdit);

    // Fills both boxes once, since the connection above acts only on later selection changes.
    updateFormulaToolBar();
}

void MainWindow::updateFormulaToolBar()
{
    QTableWidgetSelectionRange range = m_table->selectedRange();
    // Negative rows mean that nothing is selected; the first cell is named instead.
    if (range.topRow() < 0 || range.bottomRow() < 0)
        range = QTableWidgetSelectionRange(0, 0, 0, 0);

    QString name;
    if (range.bottomRow() - range.topRow() <= 0 && range.rightColumn() - range.leftColumn() <= 0)
        Table::encodePosition(name, range.topRow(), range.leftColumn());
    else
        Table::encodeRange(name, range);
    m_currentCellLineEdit->setText(name);
    // The formula box shows the current cell's text even when the name beside it is that of a
    // block.
    m_formulaLineEdit->setText(m_table->currentCellText(Qt::EditRole));
}

void MainWindow::currentCellLineEditReturnPressed()
{
    // The decoders upper-case what they are given: give them copies, the box keeps the text as typed.
    QString positionName = m_currentCellLineEdit->text();
    QString rangeName = positionName;
    int row, column;
    QTableWidgetSelectionRange range;
    if (Table::decodePosition(positionName, row, column)) {
        // Positions count from 0, so a sheet of 100 rows takes rows 0 to 99; anything beyond
        // leaves the selection as it was.
        if (row < m_table->rowCount() && column < m_table->columnCount())
            m_table->setCurrentCell(row, column);
    } else if (Table::decodeRange(rangeName, range)) {
        if (range.bottomRow() < m_table->rowCount() && range.rightColumn() < m_table->columnCount()) {
            m_table->clearSelection();
            // setCurrentCell() selects just that one cell, so the block is selected after it; the
            // other way round the block's selection would be lost.
            m_table->setCurrentCell(range.topRow(), range.leftColumn());
            m_table->setRangeSelected(range, true);
        }
    }
    m_table->setFocus();
}

// Writes the formula box back to the current cell as one undo step, then hands the focus to the
// table.
void MainWindow::formulaLineEditReturnPressed()
{
    const int row = m_table->currentRow();
    const int column = m_table->currentColumn();
    const QString oldText = m_table->cellText(row, column, Qt::EditRole);
    const QString newText = m_formulaLineEdit->text();
    m_table->undoStack()->push(new DataChanged(m_table, row, column, oldText, newText));
    m_table->setFocus();
}
