/*
 * Limits each spin box to the sheet's bounds and checks the two numbers together when the dialog
 * is accepted.
 */
#include "dialogs/newfiledialog.h"

#include "dialogs/plainwarning.h"
#include "sheet/table.h"

NewFileDialog::NewFileDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    // No higher than a sheet can hold.
    rowsSpinBox->setMaximum(Table::MaxRows);
    columnsSpinBox->setMaximum(Table::MaxColumns);
    setFixedSize(sizeHint());
}

NewFileDialog::~NewFileDialog() = default;

void NewFileDialog::accept()
{
    const int rows = rowsSpinBox->value();
    const int columns = columnsSpinBox->value();
    // Each number can be within its own limit while the pair is still too large, so the maximums
    // of the spin boxes are not enough.
    if (!Table::isSizeAllowed(rows, columns)) {
        plainWarning(this, tr("New"),
                     tr("A sheet of %1 rows and %2 columns is too large. A sheet holds at most %3 rows, "
                        "%4 columns and %5 cells.")
                         .arg(rows).arg(columns).arg(Table::MaxRows).arg(Table::MaxColumns).arg(Table::MaxPositions));
        return;
    }
    QDialog::accept();
}
