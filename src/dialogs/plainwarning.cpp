/*
 * Runs a message box modally and maps the clicked button to its standard value.
 */
#include "dialogs/plainwarning.h"

#include <QAbstractButton>

QMessageBox::StandardButton plainWarning(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Warning, title, text, buttons, parent);
    // The default format guesses, and would render text that looks like HTML.
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // Without a clicked button there is nothing to map, so the answer is NoButton.
    return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}
