#include "dialogs/newfiledialog.h"

NewFileDialog::NewFileDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    setFixedSize(sizeHint());
}

NewFileDialog::~NewFileDialog() = default;
