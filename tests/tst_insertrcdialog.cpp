/*
 * Tests the dialog that asks how many rows or columns to insert, and whether before or after. The
 * type passed to the constructor picks the window title, 0 for rows and 1 for columns, and leaves
 * the size alone. The tests build their own dialogs and share no state; most read or set the
 * widgets directly, and acceptAndReject() runs the dialog to its result through execAnswered().
 */
#include "dialogs/insertrcdialog.h"
#include "testsupport.h"

#include <QPushButton>
#include <QtTest>

using TestSupport::addDialogAnswers;
using TestSupport::execAnswered;
using TestSupport::verifyLayout;

class TestInsertRCDialog : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the locale before any widget is built, so the number texts in the spin box do not
    // follow the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void form();
    void titleByType_data();
    void titleByType();
    void amountRange();
    void fixedSize();
    void positionButtonsExcludeEachOther();
    void acceptAndReject_data();
    void acceptAndReject();
    void everyOpeningStartsAtTheDefaults();
};

void TestInsertRCDialog::form()
{
    // Has to outlive the dialog, which is its child but lives on the stack.
    QWidget parent;
    InsertRCDialog dialog(0, &parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("InsertRCDialog"));
    QCOMPARE(dialog.metaObject()->className(), "InsertRCDialog");
    QCOMPARE(dialog.metaObject()->methodCount(), QDialog::staticMetaObject.methodCount());
    QVERIFY(dialog.qt_metacast("Ui::InsertRCDialog"));

    QCOMPARE(dialog.groupBox->title(), QStringLiteral("&Amount"));
    QCOMPARE(dialog.groupBox_2->title(), QStringLiteral("&Position"));
    QCOMPARE(dialog.label->text(), QStringLiteral("Amount:"));
    QCOMPARE(dialog.label->buddy(), dialog.amountSpinBox);
    QCOMPARE(dialog.beforeRadioButton->text(), QStringLiteral("Before"));
    QCOMPARE(dialog.afterRadioButton->text(), QStringLiteral("After"));
    QCOMPARE(dialog.amountSpinBox->parentWidget(), dialog.groupBox);
    // Qt makes radio buttons exclude each other among siblings, so both must have the same parent
    // for positionButtonsExcludeEachOther() to hold.
    QCOMPARE(dialog.beforeRadioButton->parentWidget(), dialog.groupBox_2);
    QCOMPARE(dialog.afterRadioButton->parentWidget(), dialog.groupBox_2);
    QCOMPARE(dialog.buttonBox->orientation(), Qt::Vertical);
    QCOMPARE(dialog.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // The group boxes stacked on the left, the buttons above a spacer on the right.
    QCOMPARE(dialog.layout(), dialog.gridLayout);
    verifyLayout(dialog.gridLayout, 9);
    verifyLayout(dialog.vboxLayout, 0);
    verifyLayout(dialog.vboxLayout1, 0);
    verifyLayout(dialog.gridLayout1, 9);
    verifyLayout(dialog.hboxLayout, 0);
    verifyLayout(dialog.gridLayout2, 9);
    verifyLayout(dialog.vboxLayout2, 0);
    int row, column, rowSpan, columnSpan;
    // getItemPosition() fills in all four numbers, but just the row and column are compared: the
    // group boxes at 0, 0 and the buttons at 0, 1.
    dialog.gridLayout->getItemPosition(dialog.gridLayout->indexOf(dialog.vboxLayout1), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column}), QList<int>({0, 0}));
    dialog.gridLayout->getItemPosition(dialog.gridLayout->indexOf(dialog.vboxLayout), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column}), QList<int>({0, 1}));
    QCOMPARE(dialog.vboxLayout->itemAt(0)->widget(), dialog.buttonBox);
    QCOMPARE(dialog.vboxLayout->itemAt(1)->spacerItem(), dialog.spacerItem);
    QCOMPARE(dialog.spacerItem->sizeHint(), QSize(20, 40));
    // The spacer takes up the spare height, which keeps the buttons at the top.
    QCOMPARE(dialog.spacerItem->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(dialog.vboxLayout1->itemAt(0)->widget(), dialog.groupBox);
    QCOMPARE(dialog.vboxLayout1->itemAt(1)->widget(), dialog.groupBox_2);
    QCOMPARE(dialog.groupBox->layout(), dialog.gridLayout1);
    QCOMPARE(dialog.hboxLayout->itemAt(0)->widget(), dialog.label);
    QCOMPARE(dialog.hboxLayout->itemAt(1)->widget(), dialog.amountSpinBox);
    QCOMPARE(dialog.groupBox_2->layout(), dialog.gridLayout2);
    QCOMPARE(dialog.vboxLayout2->itemAt(0)->widget(), dialog.beforeRadioButton);
    QCOMPARE(dialog.vboxLayout2->itemAt(1)->widget(), dialog.afterRadioButton);
}

void TestInsertRCDialog::titleByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::newRow("rows") << 0 << "Insert Rows";
    QTest::newRow("columns") << 1 << "Insert Columns";
    // Types other than 0 and 1 are accepted and leave the title empty.
    QTest::newRow("2") << 2 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestInsertRCDialog::titleByType()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    InsertRCDialog dialog(type, nullptr);
    QCOMPARE(dialog.windowTitle(), title);
    InsertRCDialog rows(0, nullptr);
    // The title must not influence the size, so a dialog of any listed type is as large as the one
    // for rows.
    QCOMPARE(dialog.size(), rows.size());
}

void TestInsertRCDialog::amountRange()
{
    InsertRCDialog dialog(0, nullptr);
    QCOMPARE(dialog.amountSpinBox->minimum(), 1);
    QCOMPARE(dialog.amountSpinBox->maximum(), 99999);
    QCOMPARE(dialog.amountSpinBox->value(), 1);
    // Values outside the range are limited, not refused: 0 becomes 1 and 100000 becomes 99999.
    dialog.amountSpinBox->setValue(0);
    QCOMPARE(dialog.amountSpinBox->value(), 1);
    dialog.amountSpinBox->setValue(100000);
    QCOMPARE(dialog.amountSpinBox->value(), 99999);
}

void TestInsertRCDialog::fixedSize()
{
    InsertRCDialog dialog(1, nullptr);
    // Equal limits mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // The size comes from the layout's hint, which depends on font and style, so it is compared
    // with the hint and not with fixed numbers.
    QCOMPARE(dialog.size(), dialog.sizeHint());
    QVERIFY(dialog.size() != QSize(274, 205));
}

void TestInsertRCDialog::positionButtonsExcludeEachOther()
{
    InsertRCDialog dialog(0, nullptr);
    // Before is the choice a new dialog starts with; the clicks then go to After and back, to try
    // the exclusion in both directions.
    QVERIFY(dialog.beforeRadioButton->isChecked());
    QVERIFY(!dialog.afterRadioButton->isChecked());
    dialog.afterRadioButton->click();
    QVERIFY(!dialog.beforeRadioButton->isChecked());
    dialog.beforeRadioButton->click();
    QVERIFY(!dialog.afterRadioButton->isChecked());
}

void TestInsertRCDialog::acceptAndReject_data()
{
    // Adds the answer and result columns that the test fetches, along with their rows.
    addDialogAnswers();
}

void TestInsertRCDialog::acceptAndReject()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    InsertRCDialog dialog(0, nullptr);
    // The lambda captures the dialog by reference and so changes the widgets of the very dialog
    // being run.
    const int got = execAnswered(dialog, dialog.buttonBox, answer, [&dialog] {
        dialog.amountSpinBox->setValue(7);
        dialog.afterRadioButton->click();
    });
    QCOMPARE(got, result);
    // The entries matter to a caller after OK, so they are checked for that answer; the dialog
    // still exists after it has closed, and its widgets can be read.
    if (answer == "ok") {
        QCOMPARE(dialog.amountSpinBox->value(), 7);
        QVERIFY(dialog.afterRadioButton->isChecked());
    }
}

void TestInsertRCDialog::everyOpeningStartsAtTheDefaults()
{
    {
        // The inner scope destroys the first dialog before the second is built. Its 40 and After
        // must not carry over, so the entries may not be kept anywhere outside the dialog.
        InsertRCDialog first(1, nullptr);
        first.amountSpinBox->setValue(40);
        first.afterRadioButton->setChecked(true);
    }
    InsertRCDialog second(1, nullptr);
    QCOMPARE(second.amountSpinBox->value(), 1);
    QVERIFY(second.beforeRadioButton->isChecked());
}

QTEST_MAIN(TestInsertRCDialog)
#include "tst_insertrcdialog.moc"
