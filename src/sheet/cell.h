#pragma once

#include <QTableWidgetItem>

class Table;

// The int a cell keeps under Qt::UserRole; it picks the editor the cell opens.
enum EditorType {
    TextLineEditor = 0,
    DateEditor = 1,
    TimeEditor = 2,
    IntegerEditor = 3,
    DecimalEditor = 4
};

// One occupied position of the sheet: the entered text, the formatting and the editor type.
// The shown value is computed afresh by the formula engine on every read.
class Cell : public QTableWidgetItem
{
public:
    Cell();
    ~Cell() override;

    QTableWidgetItem *clone() const override;
    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;

    // The text as typed, without evaluation.
    QString enteredText() const;
    // The text the cell shows when it stands at (row, column) of table (none: as entered).
    QString shownValue(Table *table, int row, int column) const;

private:

    int m_editorType;
};
