#pragma once

#include <QMessageBox>

// Shows a modal warning box on parent and returns the button that answered it.
// Title and text are shown as plain text, so file names and error strings appear as typed.
QMessageBox::StandardButton plainWarning(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
