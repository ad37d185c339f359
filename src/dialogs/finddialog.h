#pragma once

#include "ui_finddialog.h"

#include <QDialog>

// Asks for a text to find and how; each press of Find asks the window to search, and the
// dialog stays open. It keeps its text and options between openings.
class FindDialog : public QDialog, public Ui::FindDialog
{
    Q_OBJECT

public:
    explicit FindDialog(QWidget *parent);
    ~FindDialog() override;

    QString findText() const;
    bool isCaseSensitive() const;
    // True: search the values the cells show; false: the texts as entered.
    bool findInValues() const;

signals:
    void findNextSignal();
    void findPreviousSignal();

private slots:
    void updateFindButton();
    void findButtonClicked();
};
