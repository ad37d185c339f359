#pragma once

#include "ui_functionlistdialog.h"

#include <QDialog>

// The help window: the built-in formula functions, each with its call form and what it does.
class FunctionListDialog : public QDialog, public Ui::FunctionListDialog
{
    Q_OBJECT

public:
    explicit FunctionListDialog(QWidget *parent);
    ~FunctionListDialog() override;

    // The list as rich text, one paragraph per function; not translated.
    static QString helpText();
};
