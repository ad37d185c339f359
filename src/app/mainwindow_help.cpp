// The help menu: the function list and the about box.
#include "app/mainwindow.h"

#include "dialogs/functionlistdialog.h"

#include <QMessageBox>

void MainWindow::functionList()
{
    if (!m_functionListDialog)
        m_functionListDialog = new FunctionListDialog(this);
    // Modeless, so it can stay open beside the sheet; a closed one comes back as it was left.
    m_functionListDialog->show();
}

void MainWindow::aboutPellicor()
{
    QMessageBox::about(this, tr("About Pellicor"),
                       tr("<p align=\"center\"><b>Pellicor</b><br>version %1</p>"
                          "<p>Pellicor is a simple spreadsheet.<br>"
                          "It is free software under the MIT License.</p>")
                           .arg(QStringLiteral(PELLICOR_VERSION)));
}
