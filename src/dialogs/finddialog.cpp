#include "dialogs/finddialog.h"

FindDialog::FindDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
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
