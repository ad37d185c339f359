#pragma once

#include <QMessageBox>

// Shows a modal warning box on parent and returns the button that answered it.
// Title and text are shown as plain text, so file names and error strings appear as
// typed. A splash screen still up is taken down first: it would cover the box and
// keep the keyboard from it.
QMessageBox::StandardButton plainWarning(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
