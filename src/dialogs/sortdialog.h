#pragma once

#include "sheet/sortparameters.h"
#include "ui_sortdialog.h"

#include <QDialog>
#include <QTableWidgetSelectionRange>

// Asks how to sort a block: up to three keys among its columns (rows when its columns are
// sorted), each ascending or descending, case sensitivity and a custom order. It knows only
// the block's bounds; callers read sortParameters() once it is accepted.
class SortDialog : public QDialog, public Ui::SortDialog
{
    Q_OBJECT

public:
    SortDialog(const QTableWidgetSelectionRange &range, QWidget *parent);
    ~SortDialog() override;

    SortParameters sortParameters() const;

private slots:
    // Offers the block's columns (or rows) anew as keys, for the orientation now checked.
    void setSortKeys();

private:
    QTableWidgetSelectionRange m_range;
};
