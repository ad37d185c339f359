/*
 * Checks the dialog that asks for the rows and columns of a new sheet: its widgets and layout, tab
 * order, number ranges, and the refusal of sizes with too many cells. There is no shared window;
 * each test builds its own NewFileDialog and reads the form's widgets directly as its members.
 * Tests that run the dialog with exec() hand over a callback beforehand, because exec() does not
 * return until the dialog is closed.
 */
#include "dialogs/newfiledialog.h"
#include "modalanswerer.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Searches the dialog's children at any depth by object name and type, and returns null when
// either does not match. Comparing the result with a member of the dialog proves that the member
// carries that object name.
template <typename T>
T *child(const QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

} // namespace

using TestSupport::addDialogAnswers;
using TestSupport::execAnswered;
using TestSupport::verifyLayout;

class TestNewFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void form();
    void tabOrder();
    void ranges_data();
    void ranges();
    void fixedSize();
    void sizeTooLargeKeepsDialogOpen_data();
    void sizeTooLargeKeepsDialogOpen();
    void acceptAndReject_data();
    void acceptAndReject();
    void everyOpeningStartsAtTen();
};

void TestNewFileDialog::form()
{
    QWidget parent;
    NewFileDialog dialog(&parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("NewFileDialog"));
    QCOMPARE(dialog.metaObject()->className(), "NewFileDialog");
    // methodCount() includes inherited methods, so equal counts mean that the dialog adds no
    // signals, slots or invokable methods to those of QDialog.
    QCOMPARE(dialog.metaObject()->methodCount(), QDialog::staticMetaObject.methodCount());
    // Gives a non-null pointer only if the meta-object code knows Ui::NewFileDialog as a base
    // class, so the form's members are part of the dialog itself.
    QVERIFY(dialog.qt_metacast("Ui::NewFileDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New"));

    QCOMPARE(dialog.groupBox, child<QGroupBox>(dialog, "groupBox"));
    QCOMPARE(dialog.groupBox->title(), QStringLiteral("Size"));
    QCOMPARE(dialog.label->text(), QStringLiteral("Rows:"));
    QCOMPARE(dialog.label_2->text(), QStringLiteral("Columns:"));
    QVERIFY(!dialog.label->buddy());
    QCOMPARE(dialog.label_2->buddy(), dialog.columnsSpinBox);
    QCOMPARE(dialog.rowsSpinBox, child<QSpinBox>(dialog, "rowsSpinBox"));
    QCOMPARE(dialog.columnsSpinBox, child<QSpinBox>(dialog, "columnsSpinBox"));
    QCOMPARE(dialog.rowsSpinBox->parentWidget(), dialog.groupBox);
    QCOMPARE(dialog.columnsSpinBox->parentWidget(), dialog.groupBox);
    QCOMPARE(dialog.buttonBox->parentWidget(), &dialog);
    QCOMPARE(dialog.buttonBox->orientation(), Qt::Horizontal);
    QCOMPARE(dialog.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    verifyLayout(dialog.vboxLayout, 9);
    verifyLayout(dialog.vboxLayout1, 9);
    verifyLayout(dialog.hboxLayout, 0);
    verifyLayout(dialog.hboxLayout1, 0);
    verifyLayout(dialog.hboxLayout2, 0);
    // From here on the nesting is checked from the outside in: the group box stands above the
    // button row, and inside the box the row for rows stands above the row for columns. Each of
    // those two rows holds a label followed by its spin box.
    QCOMPARE(dialog.layout(), dialog.vboxLayout);
    QCOMPARE(dialog.groupBox->layout(), dialog.vboxLayout1);
    QCOMPARE(dialog.vboxLayout->itemAt(0)->widget(), dialog.groupBox);
    QCOMPARE(dialog.vboxLayout->itemAt(1)->layout(), dialog.hboxLayout2);
    QCOMPARE(dialog.vboxLayout1->itemAt(0)->layout(), dialog.hboxLayout);
    QCOMPARE(dialog.vboxLayout1->itemAt(1)->layout(), dialog.hboxLayout1);
    QCOMPARE(dialog.hboxLayout->itemAt(0)->widget(), dialog.label);
    QCOMPARE(dialog.hboxLayout->itemAt(1)->widget(), dialog.rowsSpinBox);
    QCOMPARE(dialog.hboxLayout1->itemAt(0)->widget(), dialog.label_2);
    QCOMPARE(dialog.hboxLayout1->itemAt(1)->widget(), dialog.columnsSpinBox);
    QCOMPARE(dialog.hboxLayout2->itemAt(0)->spacerItem(), dialog.spacerItem);
    QCOMPARE(dialog.spacerItem->sizeHint(), QSize(121, 20));
    // The expanding spacer takes up the free width and so pushes the buttons to the far end of
    // their row.
    QCOMPARE(dialog.spacerItem->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(dialog.spacerItem->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(dialog.hboxLayout2->itemAt(1)->widget(), dialog.buttonBox);

}

void TestNewFileDialog::tabOrder()
{
    NewFileDialog dialog(nullptr);
    dialog.show();
    // Focus moves between widgets only in an active window, so the Tab presses have to wait for
    // it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.rowsSpinBox->setFocus();
    QCOMPARE(QApplication::focusWidget(), dialog.rowsSpinBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.columnsSpinBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Accepts whichever button gets the focus, because the order of the buttons depends on the
    // platform.
    QVERIFY(dialog.buttonBox->isAncestorOf(QApplication::focusWidget()));
}

void TestNewFileDialog::ranges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    // The limits come from Table, so the dialog's ranges have to follow if the sheet's limits
    // change.
    QTest::newRow("rows") << "rowsSpinBox" << Table::MaxRows;
    QTest::newRow("columns") << "columnsSpinBox" << Table::MaxColumns;
}

// No higher than a sheet can hold.
void TestNewFileDialog::ranges()
{
    QFETCH(QString, name);
    QFETCH(int, maximum);
    NewFileDialog dialog(nullptr);
    QSpinBox *box = dialog.findChild<QSpinBox *>(name);
    QVERIFY(box);
    QCOMPARE(box->minimum(), 1);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->value(), 10);
    // A spin box pulls values outside its range to the nearest end: 0 becomes 1, and 99999 becomes
    // the maximum.
    box->setValue(0);
    QCOMPARE(box->value(), 1);
    box->setValue(99999);
    QCOMPARE(box->value(), maximum);
}

void TestNewFileDialog::sizeTooLargeKeepsDialogOpen_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("allowed");
    // 4096 x 4096 is exactly 16777216 cells, the limit. One row more makes 16781312.
    QTest::newRow("largest square") << 4096 << 4096 << true;
    QTest::newRow("one row more") << 4097 << 4096 << false;
    // 32767 x 512 gives 16776704 cells, just below the limit, and one column more gives 16809471.
    // Both numbers fit their spin boxes, so the product has to be checked separately.
    QTest::newRow("all rows") << 32767 << 512 << true;
    QTest::newRow("all rows, one column more") << 32767 << 513 << false;
    QTest::newRow("largest rows and columns") << 32767 << 32767 << false;
}

// A size the program cannot make is refused with a warning; the dialog keeps the values.
void TestNewFileDialog::sizeTooLargeKeepsDialogOpen()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, allowed);
    NewFileDialog dialog(nullptr);
    ModalAnswerer answerer;
    bool openAfterOk = false;
    // Registered before exec(), which blocks; the callback works the dialog while it is open.
    answerer.then([&](QWidget *widget) {
        QCOMPARE(widget, &dialog);
        dialog.rowsSpinBox->setValue(rows);
        dialog.columnsSpinBox->setValue(columns);
        QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // Read straight after the click: an accepted dialog is hidden by then, a refused one is
        // still open.
        openAfterOk = dialog.isVisible();
        if (openAfterOk) {
            QCOMPARE(dialog.rowsSpinBox->value(), rows);
            QCOMPARE(dialog.columnsSpinBox->value(), columns);
            // After a refusal the dialog has to be closed here, otherwise exec() below would not
            // return.
            dialog.reject();
        }
    });
    QCOMPARE(dialog.exec(), int(allowed ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(openAfterOk, !allowed);
    // The number of boxes is checked before boxes[0] is read: one warning for a refused size, none
    // for an allowed one.
    QCOMPARE(answerer.boxes.size(), allowed ? 0 : 1);
    if (!allowed) {
        QCOMPARE(answerer.boxes[0].title, QStringLiteral("New"));
        QCOMPARE(answerer.boxes[0].text,
                 QStringLiteral("A sheet of %1 rows and %2 columns is too large. A sheet holds at most 32767 "
                                "rows, 32767 columns and 16777216 cells.").arg(rows).arg(columns));
    }
}

void TestNewFileDialog::fixedSize()
{
    NewFileDialog dialog(nullptr);
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.size(), dialog.minimumSize());
    // The size is what the layout asks for with the current font and style, not a fixed 306 x 173.
    QCOMPARE(dialog.size(), dialog.sizeHint());
    QVERIFY(dialog.size() != QSize(306, 173));
}

void TestNewFileDialog::acceptAndReject_data()
{
    addDialogAnswers();
}

void TestNewFileDialog::acceptAndReject()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    NewFileDialog dialog(nullptr);
    const int got = execAnswered(dialog, dialog.buttonBox, answer, [&dialog] {
        // 1 is the lowest value allowed and differs from the starting 10, so finding it after "ok"
        // shows that the entered values outlive the closing of the dialog.
        dialog.rowsSpinBox->setValue(1);
        dialog.columnsSpinBox->setValue(1);
    });
    QCOMPARE(got, result);
    if (answer == "ok") {
        QCOMPARE(dialog.rowsSpinBox->value(), 1);
        QCOMPARE(dialog.columnsSpinBox->value(), 1);
    }
}

void TestNewFileDialog::everyOpeningStartsAtTen()
{
    {
        // Both values lie within the ranges and are stored as given. The block destroys this
        // dialog before the second is created, so a 500 or 40 showing up there would have been
        // remembered outside the dialog.
        NewFileDialog first(nullptr);
        first.rowsSpinBox->setValue(500);
        first.columnsSpinBox->setValue(40);
    }
    NewFileDialog second(nullptr);
    QCOMPARE(second.rowsSpinBox->value(), 10);
    QCOMPARE(second.columnsSpinBox->value(), 10);
}

QTEST_MAIN(TestNewFileDialog)
#include "tst_newfiledialog.moc"
