/*
 * Fixes the dialog at its preferred size and titles it by type; another type keeps the form's
 * title.
 */
#include "dialogs/insertrcdialog.h"

InsertRCDialog::InsertRCDialog(int type, QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    setFixedSize(sizeHint());
    if (type == 0)
        setWindowTitle(QStringLiteral("Insert Rows"));
    else if (type == 1)
        setWindowTitle(QStringLiteral("Insert Columns"));
}

InsertRCDialog::~InsertRCDialog() = default;
