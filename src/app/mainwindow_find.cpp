// Find, Find Next and Find Previous: the one find dialog and the sheet's search.
#include "app/mainwindow.h"

#include "dialogs/finddialog.h"
#include "sheet/table.h"

namespace {

using Search = void (Table::*)(const QString &, Qt::CaseSensitivity, bool);

// Searches with the dialog's settings as they are now, whether it is shown or not.
void search(Table *table, const FindDialog *dialog, Search operation)
{
    table->commitEditor();
    (table->*operation)(dialog->findText(), dialog->isCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive,
                        dialog->findInValues());
}

} // namespace

void MainWindow::find()
{
    m_table->commitEditor();
    if (!m_findDialog) {
        m_findDialog = new FindDialog(this);
        connect(m_findDialog, &FindDialog::findNextSignal, this, &MainWindow::findNext);
        connect(m_findDialog, &FindDialog::findPreviousSignal, this, &MainWindow::findPrevious);
    }
    // Each press of Find searches while the dialog stays open; how it was closed does not matter.
    m_findDialog->exec();
}

void MainWindow::findNext()
{
    if (!m_findDialog) {
        find();
        return;
    }
    search(m_table, m_findDialog, &Table::findNext);
}

void MainWindow::findPrevious()
{
    if (!m_findDialog) {
        find();
        return;
    }
    search(m_table, m_findDialog, &Table::findPrevious);
}
