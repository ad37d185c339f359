/*
 * Checks the sort dialog without a table: how its form is laid out, which keys it offers for a
 * block, and which SortParameters it returns for the settings made. A test builds a SortDialog
 * from a block, sets the dialog's widgets directly, and reads the result through sortParameters().
 * Block coordinates and returned keys are zero-based sheet positions, while the names shown to the
 * user are column letters and row numbers from 1. Choosing an orientation refills the key boxes,
 * so tests click the radio button before they pick keys.
 */
#include "dialogs/sortdialog.h"
#include "testsupport.h"

#include <QtTest>

using TestSupport::addDialogAnswers;
using TestSupport::execAnswered;

namespace {

// Reads the entries from top to bottom, so one comparison covers their texts, number and order. An
// empty box gives an empty list.
QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Where a widget sits in its grid: row, column, row span, column span.
QList<int> cellOf(QGridLayout *grid, QWidget *widget)
{
    // These values survive when the grid does not hold the widget: indexOf() then returns -1,
    // getItemPosition() is skipped, and the comparison fails against the expected cell.
    int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
    const int index = grid->indexOf(widget);
    if (index >= 0)
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

// The arguments are top, left, bottom, right, counted from 0: rows 2 to 8 are sheet rows 3 to 9,
// columns 2 to 4 are C to E. Sorting rows therefore offers three keys and sorting columns seven.
const QTableWidgetSelectionRange C3E9(2, 2, 8, 4);

} // namespace

// The tests share no state, as each builds its own dialog, so they can run in any order or alone.
// Qt Test calls a slot ending in _data first and then runs the slot of the same name once per data
// row.
class TestSortDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void keyLists_data();
    void keyLists();
    void customOrders();
    void sortParameters_data();
    void sortParameters();
    void customOrderText();
    void switchingOrientationRebuildsTheKeys();
    void growsButNeverShrinks();
    void acceptAndReject_data();
    void acceptAndReject();
};

void TestSortDialog::form()
{
    // The parent is declared before the dialog so that it is destroyed after it. In the other
    // order the parent would delete a child that lives on the stack.
    QWidget parent;
    SortDialog dialog(C3E9, &parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("SortDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sort"));
    QCOMPARE(dialog.metaObject()->className(), "SortDialog");
    // Exactly one method more than QDialog: the slot setSortKeys() checked next. Any further
    // signal, slot or invokable method declared in the dialog changes this count.
    QCOMPARE(dialog.metaObject()->methodCount(), QDialog::staticMetaObject.methodCount() + 1);
    QVERIFY(dialog.metaObject()->indexOfSlot("setSortKeys()") >= 0);
    // qt_metacast() looks the class up by its text, so this holds only while the dialog inherits
    // Ui::SortDialog under that spelling.
    QVERIFY(dialog.qt_metacast("Ui::SortDialog"));
    QCOMPARE(dialog.size(), QSize(421, 456));

    QCOMPARE(dialog.layout(), dialog.gridLayout);
    QGroupBox *const groups[] = {dialog.groupBox, dialog.groupBox_2, dialog.groupBox_3, dialog.groupBox_4};
    QGridLayout *const groupLayouts[] = {dialog.gridLayout1, dialog.gridLayout2, dialog.gridLayout3, dialog.gridLayout4};
    // The letter after each ampersand is the Alt shortcut. The third group uses H because the
    // second already has T; the option texts below use R, C, A and U, so no letter occurs twice.
    const QStringList titles{"&Sort by", "&Then by", "T&hen by", "&Options"};
    // The index is also the row in the outer grid, so the arrays must list the groups from top to
    // bottom. The button box follows in row 4.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(groups[i]->title(), titles.at(i));
        QCOMPARE(groups[i]->layout(), groupLayouts[i]);
        QCOMPARE(cellOf(dialog.gridLayout, groups[i]), (QList<int>{i, 0, 1, 1}));
    }
    QCOMPARE(cellOf(dialog.gridLayout, dialog.buttonBox), (QList<int>{4, 0, 1, 1}));
    QCOMPARE(dialog.buttonBox->orientation(), Qt::Horizontal);
    // Comparing the whole set as a number also catches an additional button, not just a lacking
    // one.
    QCOMPARE(int(dialog.buttonBox->standardButtons()), 0x400400);

    QComboBox *const keys[] = {dialog.firstKeyComboBox, dialog.secondKeyComboBox, dialog.thirdKeyComboBox};
    QComboBox *const orders[] = {dialog.firstKeyOrderComboBox, dialog.secondKeyOrderComboBox, dialog.thirdKeyOrderComboBox};
    // Only the first three groups hold a key and its order, side by side in one grid row; the
    // options group has its own layout, checked below.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(keys[i]->parentWidget(), groups[i]);
        QCOMPARE(cellOf(groupLayouts[i], keys[i]), (QList<int>{0, 0, 1, 1}));
        QCOMPARE(cellOf(groupLayouts[i], orders[i]), (QList<int>{0, 1, 1, 1}));
        QCOMPARE(items(orders[i]), (QStringList{"Ascending", "Descending"}));
        QCOMPARE(orders[i]->currentIndex(), 0);
        QVERIFY(!keys[i]->isEditable());
    }

    QCOMPARE(dialog.sortRowsRadioButton->text(), QStringLiteral("Sort &Rows"));
    QCOMPARE(dialog.sortColumnsRadioButton->text(), QStringLiteral("Sort &Columns"));
    QCOMPARE(dialog.caseSensitiveCheckBox->text(), QStringLiteral("C&ase Sensitive"));
    QCOMPARE(dialog.useCustomOrderCheckBox->text(), QStringLiteral("&Use custom order"));
    QVERIFY(dialog.sortRowsRadioButton->isChecked());
    QVERIFY(!dialog.sortColumnsRadioButton->isChecked());
    QVERIFY(!dialog.caseSensitiveCheckBox->isChecked());
    QVERIFY(!dialog.useCustomOrderCheckBox->isChecked());
    QCOMPARE(cellOf(dialog.gridLayout4, dialog.sortRowsRadioButton), (QList<int>{0, 0, 1, 1}));
    QCOMPARE(cellOf(dialog.gridLayout4, dialog.sortColumnsRadioButton), (QList<int>{0, 1, 1, 1}));
    QCOMPARE(cellOf(dialog.gridLayout4, dialog.caseSensitiveCheckBox), (QList<int>{1, 0, 1, 1}));
    QCOMPARE(cellOf(dialog.gridLayout4, dialog.useCustomOrderCheckBox), (QList<int>{2, 0, 1, 1}));
    // The last value is the column span: the box stretches under both columns of the options.
    QCOMPARE(cellOf(dialog.gridLayout4, dialog.customOrderComboBox), (QList<int>{3, 0, 1, 2}));

    QComboBox *custom = dialog.customOrderComboBox;
    QVERIFY(custom->isEditable());
    // Disabled from the start, in step with the unchecked check box above.
    QVERIFY(!custom->isEnabled());
    QCOMPARE(custom->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(custom->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(custom->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(custom->sizePolicy().verticalStretch(), 0);
    // The box is usable exactly while the check box is checked.
    dialog.useCustomOrderCheckBox->setChecked(true);
    QVERIFY(custom->isEnabled());
    dialog.useCustomOrderCheckBox->setChecked(false);
    QVERIFY(!custom->isEnabled());
}

void TestSortDialog::keyLists_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("sortColumns");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("C3:E9 rows") << 2 << 2 << 8 << 4 << false << QStringList{"Column C", "Column D", "Column E"};
    QTest::newRow("C3:E9 columns") << 2 << 2 << 8 << 4 << true
                                   << QStringList{"Row 3", "Row 4", "Row 5", "Row 6", "Row 7", "Row 8", "Row 9"};
    // Columns 0 to 25 take the letters A to Z, so 26 is the first with two letters, AA, and 27 is
    // AB.
    QTest::newRow("from column 26") << 0 << 26 << 5 << 27 << false << QStringList{"Column AA", "Column AB"};
    // Sorting columns takes rows as keys, so a block one row high leaves a single choice: row 9,
    // shown as Row 10.
    QTest::newRow("one row, columns") << 9 << 0 << 9 << 3 << true << QStringList{"Row 10"};
}

void TestSortDialog::keyLists()
{
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, bottom);
    QFETCH(int, right);
    QFETCH(bool, sortColumns);
    QFETCH(QStringList, names);
    SortDialog dialog(QTableWidgetSelectionRange(top, left, bottom, right), nullptr);
    // click() emits clicked() as a user's press does, whereas setChecked() emits only toggled().
    if (sortColumns)
        dialog.sortColumnsRadioButton->click();
    QCOMPARE(items(dialog.firstKeyComboBox), names);
    // The second and third boxes start with an entry for no key, which shifts their real keys by
    // one index. The first box has no such entry, so it always names a key here.
    QCOMPARE(items(dialog.secondKeyComboBox), QStringList{"Non"} + names);
    QCOMPARE(items(dialog.thirdKeyComboBox), QStringList{"Non"} + names);
    QCOMPARE(dialog.firstKeyComboBox->currentIndex(), 0);
    QCOMPARE(dialog.secondKeyComboBox->currentIndex(), 0);
    QCOMPARE(dialog.thirdKeyComboBox->currentIndex(), 0);
}

void TestSortDialog::customOrders()
{
    SortDialog dialog(C3E9, nullptr);
    QCOMPARE(items(dialog.customOrderComboBox),
             (QStringList{"Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday",
                          "January, February, March, April, May, June, July, August, September, October, November, December",
                          "Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten",
                          "First, Second, Third, Fourth, Fifth, Sixth, Seventh, Eighth, Ninth, Tenth"}));
    // The first list is preselected, so checking the custom order box at once sorts by weekdays.
    QCOMPARE(dialog.customOrderComboBox->currentIndex(), 0);
    QCOMPARE(dialog.customOrderComboBox->currentText(),
             QStringLiteral("Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday"));
}

// In the first box, index i means key start + i; in the others 0 means no key and i means start +
// i - 1. The start is the block's left column when sorting rows and its top row, 2, when sorting
// columns. Order index 0 is ascending, 1 descending.
void TestSortDialog::sortParameters_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("sortColumns");
    QTest::addColumn<QList<int>>("choices"); // current index of the first, second and third key box
    QTest::addColumn<QList<int>>("orders");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<bool>>("ascending");

    // First box: 2 + 1 = 3, column D. The second has no key, so its order is dropped too. Third
    // box: 2 + 3 - 1 = 4, column E, with order 1, hence false.
    QTest::newRow("D, none, E descending") << 2 << false << QList<int>{1, 0, 3} << QList<int>{0, 0, 1} << false
                                           << QList<int>{3, 4} << QList<bool>{true, false};
    // The start is now the top row: 2 + 2 = 4, shown as Row 5. The second order is descending but
    // has no key, so it leaves no trace.
    QTest::newRow("row 5 only") << 2 << true << QList<int>{2, 0, 0} << QList<int>{1, 1, 0} << true
                                << QList<int>{4} << QList<bool>{false};
    // Keys are positions in the sheet, not offsets in the block: the first entry gives 26, not 0.
    QTest::newRow("column AA") << 26 << false << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << false
                               << QList<int>{26} << QList<bool>{true};
    // Index 0 in the first box and index 1 in the second are both column C. The repeated key is
    // kept, with its own direction.
    QTest::newRow("second C, third none") << 2 << false << QList<int>{0, 1, 0} << QList<int>{0, 1, 1} << false
                                          << QList<int>{2, 2} << QList<bool>{true, false};
    QTest::newRow("three times the same") << 2 << false << QList<int>{0, 1, 1} << QList<int>{1, 0, 1} << true
                                          << QList<int>{2, 2, 2} << QList<bool>{false, true, false};
}

void TestSortDialog::sortParameters()
{
    QFETCH(int, left);
    QFETCH(bool, sortColumns);
    QFETCH(QList<int>, choices);
    QFETCH(QList<int>, orders);
    QFETCH(bool, caseSensitive);
    QFETCH(QList<int>, keys);
    QFETCH(QList<bool>, ascending);

    const QTableWidgetSelectionRange range(2, left, 8, left + 2);
    SortDialog dialog(range, nullptr);
    // The orientation comes first, because switching it puts the key boxes back at their first
    // entries and would lose the choices made below.
    if (sortColumns)
        dialog.sortColumnsRadioButton->click();
    dialog.caseSensitiveCheckBox->setChecked(caseSensitive);
    QComboBox *const keyBoxes[] = {dialog.firstKeyComboBox, dialog.secondKeyComboBox, dialog.thirdKeyComboBox};
    QComboBox *const orderBoxes[] = {dialog.firstKeyOrderComboBox, dialog.secondKeyOrderComboBox,
                                     dialog.thirdKeyOrderComboBox};
    for (int i = 0; i < 3; ++i) {
        keyBoxes[i]->setCurrentIndex(choices.at(i));
        orderBoxes[i]->setCurrentIndex(orders.at(i));
    }

    const SortParameters parameters = dialog.sortParameters();
    QCOMPARE(parameters.m_keys, keys);
    QCOMPARE(parameters.m_ascending, ascending);
    QCOMPARE(parameters.m_sortColumns, sortColumns ? 1 : 0);
    QCOMPARE(parameters.m_caseSensitivity, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    QCOMPARE(parameters.m_range.topRow(), 2);
    QCOMPARE(parameters.m_range.leftColumn(), left);
    QCOMPARE(parameters.m_range.bottomRow(), 8);
    QCOMPARE(parameters.m_range.rightColumn(), left + 2);
    // Empty although the box shows the weekdays, since its check box is unchecked.
    QCOMPARE(parameters.m_customOrder, QStringList());
    // The dialog knows no table; tst_sort.cpp finds this pointer set after Table::sort().
    QCOMPARE(parameters.m_table, nullptr);
}

// The custom order counts only while its check box is checked, whatever the box shows.
void TestSortDialog::customOrderText()
{
    SortDialog dialog(C3E9, nullptr);
    QCOMPARE(dialog.sortParameters().m_customOrder, QStringList());
    dialog.useCustomOrderCheckBox->setChecked(true);
    QCOMPARE(dialog.sortParameters().m_customOrder,
             (QStringList{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}));
    dialog.customOrderComboBox->setCurrentIndex(2);
    // Zero to Ten makes eleven words.
    QCOMPARE(dialog.sortParameters().m_customOrder.size(), 11);
    dialog.customOrderComboBox->setEditText(QStringLiteral("gold,  silver ,bronze"));
    QCOMPARE(dialog.sortParameters().m_customOrder, (QStringList{"gold", "silver", "bronze"}));
    // With the check box still checked, an empty text gives no words at all, not a list with one
    // empty word.
    dialog.customOrderComboBox->setEditText(QString());
    QCOMPARE(dialog.sortParameters().m_customOrder, QStringList());
    dialog.customOrderComboBox->setEditText(QStringLiteral("a,b"));
    dialog.useCustomOrderCheckBox->setChecked(false);
    QCOMPARE(dialog.sortParameters().m_customOrder, QStringList());
    QCOMPARE(dialog.customOrderComboBox->currentText(), QStringLiteral("a,b"));
}

// Each switch of orientation offers the keys anew, back at their first entries; the other
// settings stay as they were.
void TestSortDialog::switchingOrientationRebuildsTheKeys()
{
    SortDialog dialog(C3E9, nullptr);
    dialog.firstKeyComboBox->setCurrentIndex(2);
    dialog.secondKeyComboBox->setCurrentIndex(1);
    dialog.thirdKeyComboBox->setCurrentIndex(3);
    dialog.firstKeyOrderComboBox->setCurrentIndex(1);
    dialog.thirdKeyOrderComboBox->setCurrentIndex(1);
    dialog.caseSensitiveCheckBox->setChecked(true);
    dialog.useCustomOrderCheckBox->setChecked(true);
    dialog.customOrderComboBox->setCurrentIndex(3);

    // The block has seven rows, so the first box gets 7 entries and the second 8, including the
    // one for no key.
    dialog.sortColumnsRadioButton->click();
    QVERIFY(!dialog.sortRowsRadioButton->isChecked());
    QCOMPARE(dialog.firstKeyComboBox->count(), 7);
    QCOMPARE(dialog.firstKeyComboBox->currentText(), QStringLiteral("Row 3"));
    QCOMPARE(dialog.secondKeyComboBox->count(), 8);
    QCOMPARE(dialog.secondKeyComboBox->currentText(), QStringLiteral("Non"));
    QCOMPARE(dialog.thirdKeyComboBox->currentText(), QStringLiteral("Non"));
    QCOMPARE(dialog.sortParameters().m_keys, QList<int>{2});

    // Index 5 does not exist in the column list, which has only four entries here, so the switch
    // back cannot simply keep it.
    dialog.thirdKeyComboBox->setCurrentIndex(5);
    dialog.sortRowsRadioButton->click();
    QCOMPARE(items(dialog.firstKeyComboBox), (QStringList{"Column C", "Column D", "Column E"}));
    QCOMPARE(dialog.firstKeyComboBox->currentIndex(), 0);
    QCOMPARE(dialog.secondKeyComboBox->currentIndex(), 0);
    QCOMPARE(dialog.thirdKeyComboBox->currentIndex(), 0);
    QCOMPARE(dialog.thirdKeyComboBox->count(), 4);
    QCOMPARE(dialog.firstKeyOrderComboBox->currentIndex(), 1);
    QCOMPARE(dialog.thirdKeyOrderComboBox->currentIndex(), 1);
    QVERIFY(dialog.caseSensitiveCheckBox->isChecked());
    QVERIFY(dialog.useCustomOrderCheckBox->isChecked());
    QCOMPARE(dialog.customOrderComboBox->currentIndex(), 3);
    const SortParameters parameters = dialog.sortParameters();
    QCOMPARE(parameters.m_keys, QList<int>{2});
    // The third order is still descending, but its key was reset to none, so just the first key's
    // direction remains.
    QCOMPARE(parameters.m_ascending, QList<bool>{false});
    QCOMPARE(parameters.m_customOrder.first(), QStringLiteral("First"));
}

void TestSortDialog::growsButNeverShrinks()
{
    SortDialog dialog(C3E9, nullptr);
    QCOMPARE(dialog.minimumSize(), QSize(421, 456));
    // QWIDGETSIZE_MAX is Qt's default maximum, meaning no upper limit was set.
    QCOMPARE(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // Both sides are below the minimum, so resize() raises each to it: 421 by 456.
    dialog.resize(300, 300);
    QCOMPARE(dialog.size(), QSize(421, 456));
    dialog.resize(600, 700);
    QCOMPARE(dialog.size(), QSize(600, 700));
}

void TestSortDialog::acceptAndReject_data()
{
    // The shared helper has to supply the columns answer and result, which the test fetches by
    // these names as QString and int.
    addDialogAnswers();
}

void TestSortDialog::acceptAndReject()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    SortDialog dialog(C3E9, nullptr);
    const int got = execAnswered(dialog, dialog.buttonBox, answer, [&dialog] {
        // The click must precede the choice: entry 6 exists only among the seven rows, not among
        // the three columns.
        dialog.sortColumnsRadioButton->click();
        dialog.firstKeyComboBox->setCurrentIndex(6);
    });
    QCOMPARE(got, result);
    if (answer == "ok") {
        // Read after the dialog has finished, so the settings must outlast its closing: 2 + 6 = 8,
        // the block's last row.
        QCOMPARE(dialog.sortParameters().m_keys, QList<int>{8});
        QCOMPARE(dialog.sortParameters().m_sortColumns, 1);
    }
}

// Creates the application object that widgets need before any test runs. The moc file is included
// below because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestSortDialog)
#include "tst_sortdialog.moc"
