// Keeping the window in step with the document: modified mark, status bar and actions.
#include "app/mainwindow.h"

#include "formula/formulaengine.h"
#include "sheet/table.h"

#include <QAction>
#include <QEvent>
#include <QLabel>

void MainWindow::documentModified()
{
    setWindowModified(true);
    updateStatusBar();
    updateFormulaToolBar();
    updateActions();
}

void MainWindow::changeEvent(QEvent *event)
{
    // Sent by every change of the modified flag, wherever it is made.
    if (event->type() == QEvent::ModifiedChange)
        m_saveAction->setEnabled(isWindowModified());
    QMainWindow::changeEvent(event);
}

void MainWindow::updateStatusBar()
{
    // Nothing is added up: a formula cell shows its value here, anything else 0.
    QString value = QStringLiteral("0");
    if (FormulaEngine::isFormula(m_table->currentCellText(Qt::EditRole)))
        value = m_table->currentCellText(Qt::DisplayRole);
    m_statusLabel->setText(QStringLiteral("Sum = ") + value);
}

void MainWindow::updateActions()
{
    m_saveAction->setEnabled(isWindowModified());

    const QTableWidgetSelectionRange range = m_table->selectedRange();
    if (range.bottomRow() - range.topRow() <= 0 && range.rightColumn() - range.leftColumn() <= 0) {
        // The empty selection lands here too: (-1, -1) reads as the default left alignment.
        switch (m_table->cellAlignment(range.topRow(), range.leftColumn())) {
        case Qt::AlignLeft | Qt::AlignVCenter:
            m_alignLeftAction->setChecked(true);
            break;
        case Qt::AlignHCenter | Qt::AlignVCenter:
            m_alignCenterAction->setChecked(true);
            break;
        case Qt::AlignRight | Qt::AlignVCenter:
            m_alignRightAction->setChecked(true);
            break;
        default:
            break;
        }
    } else {
        m_alignLeftAction->setChecked(false);
        m_alignCenterAction->setChecked(false);
        m_alignRightAction->setChecked(false);
    }
}
