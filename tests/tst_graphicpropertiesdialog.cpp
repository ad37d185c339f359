/*
 * Tests the dialog that resizes a graphic, together with the spin box it uses for width and
 * height. Some tests build a whole GraphicPropertiesDialog from an original and a current size and
 * read back selectedSize(); others drive a lone MySpinBox prepared by setUpLikeTheForm(). The rule
 * behind most of the expected numbers is that a box's value() stays in pixels, while the unit
 * changes its text, its validation and its step. Tests that send keys show their window and wait
 * until it is active first, because focus and the end of an edit depend on that. Functions ending
 * in _data supply the rows for the test of the same name.
 */
#include "dialogs/graphicpropertiesdialog.h"
#include "dialogs/myspinbox.h"

#include <QPushButton>
#include <QtTest>

#include <cmath>

namespace {

// Selects the box's text and types over it, then finishes the edit with Return.
void typeAndFinish(MySpinBox *box, const QString &text)
{
    // The window must already be active, or the box does not get the real keyboard focus here.
    box->setFocus();
    // Without the selection the new digits would be inserted into the old text, so typing 25 into
    // a box showing 50 would not give 25.
    box->selectAll();
    // Characters arrive one at a time, so the beginnings of the text go through validate() as
    // well: 25 is first seen as 2.
    QTest::keyClicks(box, text);
    // Return ends the edit without moving the focus, so a following key press still reaches the
    // same box.
    QTest::keyClick(box, Qt::Key_Return);
}

// A box as the dialog makes it: two decimals, 1 to 10000 pixels.
void setUpLikeTheForm(MySpinBox &box, int originalValue, int unit)
{
    // QDoubleSpinBox rounds its values and bounds to this many decimals, which is why a pixel
    // value such as 240.75 can be held exactly.
    box.setDecimals(2);
    box.setMinimum(1.0);
    box.setMaximum(10000.0);
    // This is the pixel count that stands for 100 percent; with 300 here a value of 100 shows as
    // 33.3333.
    box.setOriginalValue(originalValue);
    box.setUnit(unit);
}

} // namespace

class TestGraphicPropertiesDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. Widgets take over the default locale when they are built, so it
    // has to be set before then; texts such as "50.25" would otherwise depend on the machine's
    // decimal separator.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void form();
    void startsWithCurrentSizeInPixels();
    void percentShowsShareOfOriginal();
    void keepAspectRatioWithTypedPercent();
    void keepAspectRatioWithStep();
    void uncheckedBoxesMoveAlone();
    void percentTexts_data();
    void percentTexts();
    void untypeableTextKeepsValue();
    void percentSteps_data();
    void percentSteps();
    void validation_data();
    void validation();
    void originalSize();
    void currentSizeBeyondRange();
    void emptyOriginalSide_data();
    void emptyOriginalSide();
};

// Pins the form's widgets, texts, ranges, grid cells and focus order, then clicks both buttons. A
// change to the form has to be repeated here.
void TestGraphicPropertiesDialog::form()
{
    // Declared before the dialog so that it is destroyed after it; in the other order the parent
    // would delete a child that lives on the stack.
    QWidget parent;
    GraphicPropertiesDialog dialog(QSize(640, 480), QSize(320, 240), &parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("GraphicPropertiesDialog"));
    // qt_metacast() also answers to the names of base classes, so a non-null result means that the
    // dialog inherits the form class, and its widgets can be reached as members.
    QVERIFY(dialog.qt_metacast("Ui::GraphicPropertiesDialog"));
    QCOMPARE(dialog.size(), QSize(314, 232));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Properties"));
    QCOMPARE(dialog.layout(), dialog.gridLayout);
    QCOMPARE(dialog.groupBox->title(), QStringLiteral("Size"));
    QCOMPARE(dialog.groupBox->layout(), dialog.gridLayout1);
    QCOMPARE(dialog.originalSizeCheckBox->text(), QStringLiteral("Original size"));
    QCOMPARE(dialog.keepAspectRatioCheckBox->text(), QStringLiteral("Keep aspect ratio"));
    QVERIFY(!dialog.originalSizeCheckBox->isChecked());
    QVERIFY(!dialog.keepAspectRatioCheckBox->isChecked());
    QCOMPARE(dialog.label->text(), QStringLiteral("Width:"));
    QCOMPARE(dialog.label_2->text(), QStringLiteral("Height:"));
    QVERIFY(!dialog.label->buddy());
    // The order counts as well as the texts: other tests switch the unit by index, 0 for pixels
    // and 1 for percent.
    QCOMPARE(dialog.unitComboBox->count(), 2);
    QCOMPARE(dialog.unitComboBox->itemText(0), QStringLiteral("Pixel"));
    QCOMPARE(dialog.unitComboBox->itemText(1), QStringLiteral("Percent"));
    QCOMPARE(dialog.unitComboBox->currentIndex(), 0);
    QCOMPARE(dialog.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(dialog.buttonBox->orientation(), Qt::Horizontal);

    for (MySpinBox *box : {dialog.widthSpinBox, dialog.heightSpinBox}) {
        QCOMPARE(box->parentWidget(), dialog.groupBox);
        QCOMPARE(box->decimals(), 2);
        QCOMPARE(box->minimum(), 1.0);
        QCOMPARE(box->maximum(), 10000.0);
        // When an edit ends in text that is not acceptable, this mode brings back the last value
        // instead of the nearest one.
        QCOMPARE(box->correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
    }

    // Grid cells: (row, column, row span, column span).
    const auto cell = [](QGridLayout *grid, QLayoutItem *item) {
        int row, column, rowSpan, columnSpan;
        // The item must lie directly in this grid, since indexOf() gives -1 for an item that sits
        // in a nested layout.
        grid->getItemPosition(grid->indexOf(item), &row, &column, &rowSpan, &columnSpan);
        return QList<int>{row, column, rowSpan, columnSpan};
    };
    // The lambda takes a layout item, so the check box's item is looked up first; the nested
    // layouts below are layout items themselves and can be passed as they are.
    QCOMPARE(cell(dialog.gridLayout1, dialog.gridLayout1->itemAt(dialog.gridLayout1->indexOf(dialog.originalSizeCheckBox))),
             (QList<int>{0, 0, 1, 2}));
    QCOMPARE(cell(dialog.gridLayout1, dialog.hboxLayout), (QList<int>{1, 0, 1, 1}));
    QCOMPARE(cell(dialog.gridLayout1, dialog.hboxLayout1), (QList<int>{2, 0, 1, 1}));
    QCOMPARE(dialog.hboxLayout->itemAt(0)->widget(), dialog.label);
    QCOMPARE(dialog.hboxLayout->itemAt(1)->widget(), dialog.widthSpinBox);
    QCOMPARE(dialog.hboxLayout1->itemAt(0)->widget(), dialog.label_2);
    QCOMPARE(dialog.hboxLayout1->itemAt(1)->widget(), dialog.heightSpinBox);

    // The keyboard focus order.
    const QList<QWidget *> order{dialog.originalSizeCheckBox, dialog.unitComboBox, dialog.keepAspectRatioCheckBox,
                                 dialog.widthSpinBox, dialog.heightSpinBox, dialog.buttonBox};
    // Compares neighbours, so six widgets give five pairs, and the last one is not followed round
    // to the first.
    for (int i = 0; i + 1 < order.size(); ++i) {
        // Widgets that take no focus, and a spin box's own line edit, are stepped over.
        QWidget *next = order.at(i)->nextInFocusChain();
        // Stops at the expected widget, or at the first other one that takes focus and lies
        // outside the current widget. A wrong order therefore ends in a failed comparison and not
        // in an endless walk round the circular chain.
        while (next && next != order.at(i + 1)
               && (next->focusPolicy() == Qt::NoFocus || order.at(i)->isAncestorOf(next)))
            next = next->nextInFocusChain();
        QCOMPARE(next, order.at(i + 1));
    }

    // OK and Cancel are the form's own connections.
    dialog.show();
    dialog.buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancel has hidden the dialog, so it is shown again to be finished a second time through OK.
    dialog.show();
    dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The first size is the base for percentages and the second is the one displayed; swapping them
// would show 640 and 480.
void TestGraphicPropertiesDialog::startsWithCurrentSizeInPixels()
{
    GraphicPropertiesDialog dialog(QSize(640, 480), QSize(320, 240), nullptr);
    QCOMPARE(dialog.widthSpinBox->text(), QStringLiteral("320"));
    QCOMPARE(dialog.heightSpinBox->text(), QStringLiteral("240"));
    QCOMPARE(dialog.selectedSize(), QSize(320, 240));
}

// 320 of 640 and 240 of 480 are both 50 percent. Only the text changes with the unit: value()
// stays 320, so selectedSize() is the same in both units and switching back restores the old text.
void TestGraphicPropertiesDialog::percentShowsShareOfOriginal()
{
    GraphicPropertiesDialog dialog(QSize(640, 480), QSize(320, 240), nullptr);
    dialog.unitComboBox->setCurrentIndex(1);
    QCOMPARE(dialog.widthSpinBox->text(), QStringLiteral("50"));
    QCOMPARE(dialog.heightSpinBox->text(), QStringLiteral("50"));
    QCOMPARE(dialog.widthSpinBox->value(), 320.0);
    QCOMPARE(dialog.selectedSize(), QSize(320, 240));
    dialog.unitComboBox->setCurrentIndex(0);
    QCOMPARE(dialog.widthSpinBox->text(), QStringLiteral("320"));
}

void TestGraphicPropertiesDialog::keepAspectRatioWithTypedPercent()
{
    GraphicPropertiesDialog dialog(QSize(640, 480), QSize(320, 240), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.keepAspectRatioCheckBox->setChecked(true);
    dialog.unitComboBox->setCurrentIndex(1);
    // 25 percent of the original 640 is 160 pixels. The height follows in the current proportion,
    // 160 * 240 / 320 = 120.
    typeAndFinish(dialog.widthSpinBox, QStringLiteral("25"));
    QCOMPARE(dialog.widthSpinBox->value(), 160.0);
    QCOMPARE(dialog.heightSpinBox->value(), 120.0);
    QCOMPARE(dialog.selectedSize(), QSize(160, 120));
}

void TestGraphicPropertiesDialog::keepAspectRatioWithStep()
{
    GraphicPropertiesDialog dialog(QSize(640, 480), QSize(320, 240), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.keepAspectRatioCheckBox->setChecked(true);
    dialog.widthSpinBox->setFocus();
    // One step in pixels adds 1. The height follows as 321 * 240 / 320 = 240.75, and the box keeps
    // that fraction.
    QTest::keyClick(dialog.widthSpinBox, Qt::Key_Up);
    QCOMPARE(dialog.widthSpinBox->value(), 321.0);
    QCOMPARE(dialog.heightSpinBox->value(), 240.75);
    // Both the pixel text and selectedSize() cut the fraction off: 240.75 gives 240, where
    // rounding would give 241.
    QCOMPARE(dialog.heightSpinBox->text(), QStringLiteral("240"));
    QCOMPARE(dialog.selectedSize(), QSize(321, 240));

    // The height box keeps the proportion of the sizes shown when the box was checked.
    dialog.heightSpinBox->setFocus();
    QTest::keyClick(dialog.heightSpinBox, Qt::Key_Down);
    // The step starts from the stored 240.75, not from the 240 on show. The width becomes 239.75 *
    // 320 / 240 = 319.666..., held as 319.67; a proportion taken afresh from the displayed 321 and
    // 240 would give 320.67.
    QCOMPARE(dialog.heightSpinBox->value(), 239.75);
    QCOMPARE(dialog.widthSpinBox->value(), 319.67);
}

void TestGraphicPropertiesDialog::uncheckedBoxesMoveAlone()
{
    GraphicPropertiesDialog dialog(QSize(640, 480), QSize(320, 240), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.keepAspectRatioCheckBox->setChecked(true);
    // Checking and unchecking proves that the link between the boxes is undone, which a box never
    // checked would not show. Both typing and stepping are then tried.
    dialog.keepAspectRatioCheckBox->setChecked(false);
    typeAndFinish(dialog.widthSpinBox, QStringLiteral("500"));
    QTest::keyClick(dialog.widthSpinBox, Qt::Key_Up);
    QCOMPARE(dialog.widthSpinBox->value(), 501.0);
    QCOMPARE(dialog.heightSpinBox->value(), 240.0);
}

void TestGraphicPropertiesDialog::percentTexts_data()
{
    // The text is value * 100 / originalValue without trailing zeros: 100.5 of 200 gives 50.25 and
    // 640 of 640 gives plain 100. The value may be larger than the original, as 100 of 50 gives
    // 200.
    QTest::addColumn<int>("originalValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("a third") << 300 << 100.0 << "33.3333";
    QTest::newRow("a tenth of a percent") << 1000 << 1.0 << "0.1";
    QTest::newRow("whole") << 640 << 640.0 << "100";
    QTest::newRow("twice") << 50 << 100.0 << "200";
    QTest::newRow("fraction of a pixel") << 200 << 100.5 << "50.25";
}

void TestGraphicPropertiesDialog::percentTexts()
{
    QFETCH(int, originalValue);
    QFETCH(double, value);
    QFETCH(QString, text);
    MySpinBox box;
    setUpLikeTheForm(box, originalValue, MySpinBox::Percent);
    box.setValue(value);
    QCOMPARE(box.text(), text);
    // Showing a shortened percentage must not write it back, so the value is still the exact one
    // that was set.
    QCOMPARE(box.value(), value);
}

// 33.3333 has more than two decimals: finishing the edit as shown keeps the value.
void TestGraphicPropertiesDialog::untypeableTextKeepsValue()
{
    MySpinBox box;
    setUpLikeTheForm(box, 300, MySpinBox::Percent);
    box.setValue(100.0);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    // validate() takes both arguments by reference and may change them, so it gets variables of
    // its own.
    QString text = box.text();
    int position = 0;
    // The box's own text fails its validator because it has four decimals. Return must therefore
    // leave the value alone and not read it again from the text.
    QCOMPARE(box.validate(text, position), QValidator::Invalid);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.value(), 100.0);
    QCOMPARE(box.text(), QStringLiteral("33.3333"));
}

void TestGraphicPropertiesDialog::percentSteps_data()
{
    // In percent one step is a hundredth of the original, not one pixel: for 150 that is 1.5, so
    // 100 becomes 101.5. For 50, three steps down take off 1.5, and for 1000, ten steps add 100.
    QTest::addColumn<int>("originalValue");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("expected");
    QTest::newRow("150: one step is 1.5 pixels") << 150 << 1 << 101.5;
    QTest::newRow("50: one step is half a pixel") << 50 << 1 << 100.5;
    QTest::newRow("50: three steps down") << 50 << -3 << 98.5;
    QTest::newRow("1000: page up") << 1000 << 10 << 200.0;
}

void TestGraphicPropertiesDialog::percentSteps()
{
    QFETCH(int, originalValue);
    QFETCH(int, steps);
    QFETCH(double, expected);
    MySpinBox box;
    setUpLikeTheForm(box, originalValue, MySpinBox::Percent);
    box.setValue(100.0);
    box.stepBy(steps);
    QCOMPARE(box.value(), expected);
}

void TestGraphicPropertiesDialog::validation_data()
{
    // The unit and the validator state travel as int, a type that test columns can hold without
    // any metatype declaration.
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    const int pixel = MySpinBox::Pixel;
    const int percent = MySpinBox::Percent;
    QTest::newRow("pixel: whole number") << pixel << "120" << int(QValidator::Acceptable);
    // With a minimum of 1 no whole number starts with a zero, so it is refused at the first key.
    // The same holds in percent, even though the box itself can show 0.1.
    QTest::newRow("pixel: zero") << pixel << "0" << int(QValidator::Invalid);
    QTest::newRow("pixel: leading zero") << pixel << "012" << int(QValidator::Invalid);
    QTest::newRow("pixel: with a point") << pixel << "12.5" << int(QValidator::Invalid);
    // Intermediate lets the user clear the box before typing; Invalid would block deleting the
    // last digit.
    QTest::newRow("pixel: empty") << pixel << "" << int(QValidator::Intermediate);
    // Validation judges the form of the text, not its size: 99999 passes here although the maximum
    // is 10000.
    QTest::newRow("pixel: beyond the range") << pixel << "99999" << int(QValidator::Acceptable);
    QTest::newRow("percent: whole number") << percent << "25" << int(QValidator::Acceptable);
    // The trailing point has to pass, or 25.75 could not be typed key by key.
    QTest::newRow("percent: ends in a point") << percent << "25." << int(QValidator::Acceptable);
    QTest::newRow("percent: two decimals") << percent << "25.75" << int(QValidator::Acceptable);
    QTest::newRow("percent: three decimals") << percent << "25.755" << int(QValidator::Invalid);
    QTest::newRow("percent: leading zero") << percent << "0.5" << int(QValidator::Invalid);
    QTest::newRow("percent: letters") << percent << "2a" << int(QValidator::Invalid);
}

void TestGraphicPropertiesDialog::validation()
{
    QFETCH(int, unit);
    QFETCH(QString, input);
    QFETCH(int, state);
    MySpinBox box;
    setUpLikeTheForm(box, 400, unit);
    // Puts the cursor at the end, where it stands after typing. The cast is needed because size()
    // can be wider than the int that validate() takes.
    int position = int(input.size());
    QCOMPARE(int(box.validate(input, position)), state);
}

void TestGraphicPropertiesDialog::originalSize()
{
    GraphicPropertiesDialog dialog(QSize(640, 480), QSize(320, 240), nullptr);
    dialog.originalSizeCheckBox->setChecked(true);
    QVERIFY(!dialog.widthSpinBox->isEnabled());
    QVERIFY(!dialog.heightSpinBox->isEnabled());
    QVERIFY(!dialog.unitComboBox->isEnabled());
    QVERIFY(dialog.keepAspectRatioCheckBox->isEnabled());
    // While the box is checked the original size is returned, whatever the disabled spin boxes
    // hold.
    QCOMPARE(dialog.selectedSize(), QSize(640, 480));

    dialog.originalSizeCheckBox->setChecked(false);
    QVERIFY(dialog.widthSpinBox->isEnabled());
    QVERIFY(dialog.heightSpinBox->isEnabled());
    QVERIFY(dialog.unitComboBox->isEnabled());
    // The earlier size comes back, so checking the box must not lose the values entered before.
    QCOMPARE(dialog.selectedSize(), QSize(320, 240));
}

void TestGraphicPropertiesDialog::currentSizeBeyondRange()
{
    // The width of 25000 is limited to the box's maximum of 10000. The height stays 20, so
    // limiting one side does not scale the other.
    GraphicPropertiesDialog dialog(QSize(30000, 20), QSize(25000, 20), nullptr);
    QCOMPARE(dialog.widthSpinBox->text(), QStringLiteral("10000"));
    QCOMPARE(dialog.selectedSize(), QSize(10000, 20));
}

// A picture whose image is empty has an original size of 0: its sides show and step as
// pixels also in percent, and no size becomes infinite or NaN.
void TestGraphicPropertiesDialog::emptyOriginalSide_data()
{
    // Each side is treated separately. With an original of 0 by 80 the width shows its 50 pixels,
    // while the height of 40 shows as 50 percent of 80.
    QTest::addColumn<QSize>("original");
    QTest::addColumn<QString>("widthText");
    QTest::addColumn<QString>("heightText");
    QTest::newRow("null image") << QSize(0, 0) << "50" << "40";
    QTest::newRow("no width") << QSize(0, 80) << "50" << "50";
    QTest::newRow("no height") << QSize(100, 0) << "50" << "40";
}

void TestGraphicPropertiesDialog::emptyOriginalSide()
{
    QFETCH(QSize, original);
    QFETCH(QString, widthText);
    QFETCH(QString, heightText);
    GraphicPropertiesDialog dialog(original, QSize(50, 40), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.unitComboBox->setCurrentIndex(1);
    QCOMPARE(dialog.widthSpinBox->text(), widthText);
    QCOMPARE(dialog.heightSpinBox->text(), heightText);

    dialog.keepAspectRatioCheckBox->setChecked(true);
    dialog.widthSpinBox->setFocus();
    QTest::keyClick(dialog.widthSpinBox, Qt::Key_Up);
    // Typing the height's own text again drives the link from the other side, so both directions
    // are tried with a zero original.
    typeAndFinish(dialog.heightSpinBox, dialog.heightSpinBox->text());
    for (MySpinBox *box : {dialog.widthSpinBox, dialog.heightSpinBox}) {
        QVERIFY(std::isfinite(box->value()));
        QVERIFY(box->value() >= 1.0 && box->value() <= 10000.0);
    }
    QVERIFY(dialog.selectedSize().isValid());
    // A lower bound, because the width may move back. For the null image a width of 51 makes the
    // height 40.8, shown as 40, and typing 40 leads to 40 * 50 / 40 = 50.
    QVERIFY(dialog.selectedSize().width() >= 50);
}

// The test class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestGraphicPropertiesDialog)
#include "tst_graphicpropertiesdialog.moc"
