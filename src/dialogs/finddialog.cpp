#include "dialogs/finddialog.h"

FindDialog::FindDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    // The buttons come first among the form's widgets, though the text comes first in its tab
    // order: the dialog opens with the keyboard in the text box all the same.
    lineEdit->setFocus();
    connect(lineEdit, &QLineEdit::textChanged, this, &FindDialog::updateFindButton);
    connect(findButton, &QPushButton::clicked, this, &FindDialog::findButtonClicked);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

FindDialog::~FindDialog() = default;

QString FindDialog::findText() const
{
    return lineEdit->text();
}

bool FindDialog::isCaseSensitive() const
{
    return caseSensitiveCheckBox->isChecked();
}

bool FindDialog::findInValues() const
{
    return !inFormulaCheckBox->isChecked();
}

void FindDialog::updateFindButton()
{
    findButton->setEnabled(!lineEdit->text().isEmpty());
}

void FindDialog::findButtonClicked()
{
    if (findBackwardsCheckBox->isChecked())
        emit findPreviousSignal();
    else
        emit findNextSignal();
}
