#pragma once

#include "ui_newfiledialog.h"

#include <QDialog>

// Asks for the number of rows and columns of a new sheet; callers read the spin boxes.
class NewFileDialog : public QDialog, public Ui::NewFileDialog
{
    Q_OBJECT

public:
    explicit NewFileDialog(QWidget *parent);
    ~NewFileDialog() override;

    // QDialog's slot: refuses a size the program cannot make: warns and stays open with the values entered.
    void accept() override;
};
