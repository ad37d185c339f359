// Pictures: Insert Image and the popup menu of a picture.
#include "app/mainwindow.h"

#include "commands/insertimagecommand.h"
#include "dialogs/plainwarning.h"
#include "sheet/graphic.h"
#include "sheet/table.h"

#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QUndoStack>

namespace {

// An image file is outside input: one whose pixels would take more than this (the image
// reader's own default limit) is refused before it is decoded, whatever that limit is set to.
constexpr qint64 MaxImageBytes = qint64(128) * 1024 * 1024;

bool readImageFile(const QString &fileName, QImage &image)
{
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > MaxImageBytes)
        return false;
    return reader.read(&image);
}

} // namespace

void MainWindow::insertImage()
{
    m_table->commitEditor();
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open"), QStringLiteral("."), tr("All Files (*.*)"));
    if (fileName.isEmpty())
        return;
    QImage image;
    if (!readImageFile(fileName, image)) {
        plainWarning(this, tr("Opening failed"), tr("Unknown file format!"));
        return;
    }
    // Over the current cell's corner as the sheet is scrolled now.
    const int x = m_table->columnViewportPosition(m_table->currentColumn());
    const int y = m_table->rowViewportPosition(m_table->currentRow());
    m_table->undoStack()->push(new InsertImageCommand(m_table, image, x, y));
}

void MainWindow::graphicContextMenuSlot(QPoint globalPosition)
{
    QMenu menu(this);
    menu.addAction(m_copyAction);
    menu.addAction(m_cutAction);
    menu.addAction(m_pasteAction);
    menu.addSeparator();
    menu.addAction(m_deleteAction);
    menu.addSeparator();
    QAction *propertiesAction = menu.addAction(tr("Properties..."));
    if (menu.exec(globalPosition) != propertiesAction)
        return;
    // The press that asked for the menu selected the picture; without one there is nothing to set.
    if (Graphic *graphic = m_table->selectedGraphic())
        graphic->execPropertiesDialog();
}
