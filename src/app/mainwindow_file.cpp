// The document life cycle: new, open, save, save as, close, and the window title.
#include "app/mainwindow.h"

#include "dialogs/newfiledialog.h"
#include "dialogs/plainwarning.h"
#include "sheet/table.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>

// Every step here first commits text typed into a cell editor, so that it is part of the
// document that is saved, asked about or replaced.

bool MainWindow::newFile()
{
    m_table->commitEditor();
    if (!askToSaveChanges())
        return false;

    NewFileDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog accepts only a size the sheet can hold.
    const int rows = dialog.rowsSpinBox->value();
    const int columns = dialog.columnsSpinBox->value();
    m_table->newSheet(rows, columns);
    setCurrentFile(QString());
    // A new sheet counts as unsaved from the start.
    setWindowModified(true);
    return true;
}

bool MainWindow::open(QString fileName)
{
    m_table->commitEditor();
    // Reading replaces the document, so its unsaved changes are offered for saving first.
    if (!askToSaveChanges())
        return false;

    if (fileName.isEmpty()) {
        fileName = QFileDialog::getOpenFileName(this, tr("Open"), QStringLiteral("."),
                                                tr("Pellicor Documents (*.plv)\nAll Files (*.*)"));
        if (fileName.isEmpty())
            return false;
    }
    if (!m_table->readFile(fileName))
        return false;
    setCurrentFile(fileName);
    setWindowModified(false);
    return true;
}

bool MainWindow::save()
{
    m_table->commitEditor();
    if (m_currentFile.isEmpty())
        return saveAs();
    return saveFile(m_currentFile);
}

bool MainWindow::saveAs()
{
    m_table->commitEditor();
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save As"), QStringLiteral("."),
                                                    tr("Pellicor Documents (*.plv)"));
    if (fileName.isEmpty())
        return false;

    if (QFileInfo(fileName).suffix().isEmpty()) {
        fileName += QStringLiteral(".plv");
        // The file dialog asked only about the name as it was typed.
        const QFileInfo chosen(fileName);
        if (chosen.exists() && !chosen.isDir()) {
            const QMessageBox::StandardButton answer =
                plainWarning(this, tr("Save As"),
                             tr("%1 already exists.\nDo you want to replace it?").arg(chosen.fileName()),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return false;
        }
    }
    return saveFile(fileName);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_table->commitEditor();
    if (askToSaveChanges())
        event->accept();
    else
        event->ignore();
}

void MainWindow::setCurrentFile(const QString &fileName)
{
    QString shownName = fileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName).fileName();
    // A doubled placeholder shows as itself, so a "[*]" of the name is not taken for the mark.
    shownName.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(shownName + QStringLiteral("[*] - Pellicor"));
    m_currentFile = fileName;
}

bool MainWindow::saveFile(const QString &fileName)
{
    if (!m_table->writeFile(fileName))
        return false;
    setCurrentFile(fileName);
    setWindowModified(false);
    return true;
}

bool MainWindow::askToSaveChanges()
{
    if (!isWindowModified())
        return true;
    const QMessageBox::StandardButton answer =
        plainWarning(this, QStringLiteral("Save"),
                     QStringLiteral("This document has been modified.\nDo you want to save it?"),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return save();
    return answer == QMessageBox::No;
}
