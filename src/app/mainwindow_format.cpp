// The Format actions: data format, font, alignment and colours of the selected block.
#include "app/mainwindow.h"

#include "commands/changecellsalignment.h"
#include "commands/changecellsbackground.h"
#include "commands/changecellseditor.h"
#include "commands/changecellsfont.h"
#include "commands/changecellsforeground.h"
#include "sheet/cell.h"
#include "sheet/table.h"

#include <QAction>
#include <QColorDialog>
#include <QFontDialog>
#include <QUndoStack>

void MainWindow::changeDataFormat(int editorType)
{
    m_table->commitEditor();
    m_table->undoStack()->push(new ChangeCellsEditor(m_table, m_table->selectedRange(), editorType));
}

void MainWindow::textLineFormat()
{
    changeDataFormat(TextLineEditor);
}

void MainWindow::dateFormat()
{
    changeDataFormat(DateEditor);
}

void MainWindow::timeFormat()
{
    changeDataFormat(TimeEditor);
}

void MainWindow::integerFormat()
{
    changeDataFormat(IntegerEditor);
}

void MainWindow::decimalFormat()
{
    changeDataFormat(DecimalEditor);
}

void MainWindow::font()
{
    m_table->commitEditor();
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, m_table->cellFont(m_table->currentRow(), m_table->currentColumn()), this);
    if (accepted)
        m_table->undoStack()->push(new ChangeCellsFont(m_table, m_table->selectedRange(), chosen));
}

void MainWindow::align(bool checked)
{
    if (!checked)
        return;
    // Committing an open editor refreshes the checks from the current cell alone, which runs
    // this slot for that cell's alignment (a run that changes nothing: the editor is already
    // being committed, and that cell has the alignment). The action chosen is checked again
    // afterwards, which runs this slot anew.
    QAction *chosen = qobject_cast<QAction *>(sender());
    m_table->commitEditor();
    if (chosen && !chosen->isChecked()) {
        chosen->setChecked(true);
        return;
    }

    int wanted = Qt::AlignLeft | Qt::AlignVCenter;
    if (m_alignCenterAction->isChecked())
        wanted = Qt::AlignHCenter | Qt::AlignVCenter;
    else if (m_alignRightAction->isChecked())
        wanted = Qt::AlignRight | Qt::AlignVCenter;

    // Only a block that some position would change is worth an undo step.
    const QTableWidgetSelectionRange range = m_table->selectedRange();
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
            if (m_table->cellAlignment(row, column) != wanted) {
                m_table->undoStack()->push(new ChangeCellsAlignment(m_table, range, wanted));
                return;
            }
        }
    }
}

// Commits an open editor, then asks for a colour, starting from the current cell's; an
// invalid colour when the dialog was cancelled.
QColor MainWindow::chooseColor(QBrush (Table::*brushAt)(int, int) const)
{
    m_table->commitEditor();
    const QColor start = (m_table->*brushAt)(m_table->currentRow(), m_table->currentColumn()).color();
    return QColorDialog::getColor(start, this);
}

void MainWindow::background()
{
    const QColor color = chooseColor(&Table::cellBackground);
    if (color.isValid())
        m_table->undoStack()->push(new ChangeCellsBackground(m_table, m_table->selectedRange(), color));
}

void MainWindow::foreground()
{
    const QColor color = chooseColor(&Table::cellForeground);
    if (color.isValid())
        m_table->undoStack()->push(new ChangeCellsForeground(m_table, m_table->selectedRange(), color));
}
