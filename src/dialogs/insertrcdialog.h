#pragma once

#include "ui_insertrcdialog.h"

#include <QDialog>

// Asks how many rows (type 0) or columns (type 1) to insert, and whether before or after the
// current one; callers read amountSpinBox and afterRadioButton.
class InsertRCDialog : public QDialog, public Ui::InsertRCDialog
{
    Q_OBJECT

public:
    InsertRCDialog(int type, QWidget *parent);
    ~InsertRCDialog() override;
};
