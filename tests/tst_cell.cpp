/*
 * Checks what a cell stores and reports for each item role, both on its own and inside a Table. Qt
 * Test runs the slots one by one, and each builds its own cells and tables, so no state passes
 * between them and their order does not matter. Several tests write through the cell and read back
 * through the table, or the other way round, which ties the two views of a value together.
 */
#include "sheet/cell.h"
#include "sheet/table.h"

#include <QSignalSpy>
#include <QtTest>

// Qt Test finds the tests through the meta-object, so a new one runs only if it is declared under
// private slots. A slot ending in _data is not a test itself but supplies the rows for its
// namesake.
class TestCell : public QObject
{
    Q_OBJECT

private slots:
    void newCellDefaults();
    void enteredAndShownText_data();
    void enteredAndShownText();
    void editorTypeRole();
    void editorTypeWriteRaisesNoItemChanged();
    void cloneCopiesEverything();
    void tooltipEqualsShownValue();
    void viewMadeItemsAreCells();
};

void TestCell::newCellDefaults()
{
    Cell cell;
    // 0x81 is Qt::AlignLeft with Qt::AlignVCenter.
    QCOMPARE(cell.data(Qt::TextAlignmentRole).toInt(), 0x81);
    QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>(), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(cell.data(Qt::ForegroundRole).value<QBrush>(), QBrush(Qt::black, Qt::SolidPattern));
    QCOMPARE(cell.data(Qt::UserRole).toInt(), 0);
    // Nothing entered is an invalid value, not an empty string, yet it still reads as empty text.
    QVERIFY(!cell.data(Qt::EditRole).isValid());
    QVERIFY(cell.data(Qt::EditRole).toString().isEmpty());
    QVERIFY(!cell.data(Qt::FontRole).isValid());
    // Cells keep the standard item type, so type() cannot tell them from plain items; the tests
    // below use dynamic_cast.
    QCOMPARE(cell.type(), int(QTableWidgetItem::Type));
}

// One slash is dropped from what is shown, and only when it comes first and directly before the
// equals sign: /=1+1 shows =1+1, while //=1 and a leading blank leave the text alone.
void TestCell::enteredAndShownText_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "abc" << "abc";
    QTest::newRow("number") << "12" << "12";
    QTest::newRow("escape alone") << "/=" << "=";
    QTest::newRow("escaped formula") << "/=1+1" << "=1+1";
    QTest::newRow("double slash") << "//=1" << "//=1";
    QTest::newRow("blank before escape") << " /=1" << " /=1";
}

void TestCell::enteredAndShownText()
{
    QFETCH(QString, entered);
    QFETCH(QString, shown);
    Table table;
    table.newSheet(3, 3);
    Cell *cell = table.ensureCell(1, 2);
    cell->setData(Qt::EditRole, entered);
    QCOMPARE(cell->data(Qt::EditRole).toString(), entered);
    QCOMPARE(cell->data(Qt::DisplayRole).toString(), shown);
    QCOMPARE(table.cellText(1, 2, Qt::DisplayRole), shown);

    // Role 0 stores the entered text too.
    cell->setData(Qt::DisplayRole, entered);
    QCOMPARE(table.cellText(1, 2, Qt::EditRole), entered);
}

void TestCell::editorTypeRole()
{
    Cell cell;
    cell.setData(Qt::UserRole, 4);
    QCOMPARE(cell.data(Qt::UserRole).toInt(), 4);
    cell.setData(Qt::UserRole, QStringLiteral("not a number"));
    // Text that is no number reads as 0; the earlier 4 must not survive.
    QCOMPARE(cell.data(Qt::UserRole).toInt(), 0);
    // Out-of-range values are kept as they are.
    cell.setData(Qt::UserRole, 17);
    QCOMPARE(cell.data(Qt::UserRole).toInt(), 17);
}

void TestCell::editorTypeWriteRaisesNoItemChanged()
{
    Table table;
    table.newSheet(5, 5);
    table.setCellText(0, 0, QStringLiteral("x"));
    // The spy starts after the text is set, so that change is not counted.
    QSignalSpy itemChanged(&table, &QTableWidget::itemChanged);
    table.item(0, 0)->setData(Qt::UserRole, 3);
    QCOMPARE(itemChanged.count(), 0);
    QCOMPARE(table.cellEditorType(0, 0), 3);
}

void TestCell::cloneCopiesEverything()
{
    Table table;
    table.newSheet(2, 2);
    Cell *cell = table.ensureCell(0, 0);
    QFont font(QStringLiteral("DejaVu Sans"), 17);
    font.setBold(true);
    cell->setData(Qt::FontRole, font);
    cell->setData(Qt::EditRole, QStringLiteral("hello"));
    cell->setData(Qt::UserRole, 4);

    // A clone belongs to the caller and to no table, hence the scoped pointer and the last check.
    QScopedPointer<QTableWidgetItem> copy(cell->clone());
    QVERIFY(dynamic_cast<Cell *>(copy.data()));
    QCOMPARE(copy->data(Qt::UserRole).toInt(), 4);
    QCOMPARE(copy->data(Qt::FontRole).value<QFont>(), font);
    QCOMPARE(copy->data(Qt::EditRole).toString(), QStringLiteral("hello"));
    // The source never had an alignment set, so the default must hold in the copy too.
    QCOMPARE(copy->data(Qt::TextAlignmentRole).toInt(), 0x81);
    QVERIFY(!copy->tableWidget());
}

void TestCell::tooltipEqualsShownValue()
{
    Table table;
    table.newSheet(2, 2);
    // The escape makes entered and shown text differ, so a tooltip taken from the entered text
    // would fail.
    table.setCellText(0, 1, QStringLiteral("/=A1"));
    QCOMPARE(table.item(0, 1)->data(Qt::ToolTipRole).toString(), QStringLiteral("=A1"));
    QCOMPARE(table.item(0, 1)->data(Qt::ToolTipRole), table.item(0, 1)->data(Qt::DisplayRole));
}

void TestCell::viewMadeItemsAreCells()
{
    // The model makes items from the prototype when it is written through directly.
    Table table;
    table.newSheet(3, 3);
    // B3 has no item yet and ensureCell is not called, so the model has to create one itself.
    table.model()->setData(table.model()->index(2, 1), QStringLiteral("typed"));
    QVERIFY(dynamic_cast<Cell *>(table.item(2, 1)));
    QCOMPARE(table.cellAlignment(2, 1), 0x81);
    QCOMPARE(table.cellText(2, 1, Qt::EditRole), QStringLiteral("typed"));
}

// Supplies main with the QApplication that the tables need. The moc file is included below because
// the class is declared in this source file.
QTEST_MAIN(TestCell)
#include "tst_cell.moc"
