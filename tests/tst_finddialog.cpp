/*
 * Tests the find dialog by itself, with no table behind it: its widgets and layout, keyboard
 * handling, accessors and the two search signals. The dialog does not search; pressing Find emits
 * one signal, next or previous, chosen by the backwards box, and the accessors report the other
 * settings. Signal spies stand in for the receiver. Tests that send keys wait until the window is
 * active, because focus and shortcuts depend on it.
 */
#include "dialogs/finddialog.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

class TestFindDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void tabOrder();
    void freshDialogFindsAnEmptyText();
    void findButtonFollowsText();
    void returnPressesFind();
    void oneSignalPerPress_data();
    void oneSignalPerPress();
    void accessors();
    void mnemonics_data();
    void mnemonics();
    void keepsTextAndOptionsWhenReopened();
};

void TestFindDialog::form()
{
    // Declared before the dialog so that it is destroyed after it; in the other order the parent
    // would try to delete a dialog living on the stack.
    QWidget parent;
    FindDialog dialog(&parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("FindDialog"));
    QCOMPARE(dialog.metaObject()->className(), "FindDialog");
    // Succeeds only if the form class is a base of the dialog, which is also what lets these tests
    // reach the widgets as members.
    QVERIFY(dialog.qt_metacast("Ui::FindDialog"));
    const QMetaObject *meta = dialog.metaObject();
    // methodOffset() is the number of inherited methods, so the difference counts the dialog's own
    // signals and slots. Signals come first in a meta-object, in order of declaration, hence the
    // two at offsets 0 and 1.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 4);
    QCOMPARE(meta->method(meta->methodOffset()).methodSignature(), QByteArray("findNextSignal()"));
    QCOMPARE(meta->method(meta->methodOffset() + 1).methodSignature(), QByteArray("findPreviousSignal()"));

    QCOMPARE(dialog.size(), QSize(324, 307));
    QCOMPARE(dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(dialog.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Find"));
    QCOMPARE(dialog.groupBox->title(), QStringLiteral("Find"));
    QCOMPARE(dialog.groupBox_2->title(), QStringLiteral("Options"));
    QCOMPARE(dialog.label->text(), QStringLiteral("&Text to find:"));
    // The buddy receives the focus when the label's mnemonic, Alt+T, is pressed.
    QCOMPARE(dialog.label->buddy(), dialog.lineEdit);
    QCOMPARE(dialog.lineEdit->text(), QString());
    QCOMPARE(dialog.caseSensitiveCheckBox->text(), QStringLiteral("C&ase sensitive"));
    QCOMPARE(dialog.findBackwardsCheckBox->text(), QStringLiteral("Find &backwards"));
    QCOMPARE(dialog.inFormulaCheckBox->text(), QStringLiteral("Find in f&ormula"));
    // All boxes unchecked means a forward search in values that ignores case.
    for (QCheckBox *box : {dialog.caseSensitiveCheckBox, dialog.findBackwardsCheckBox, dialog.inFormulaCheckBox}) {
        QCOMPARE(box->parentWidget(), dialog.groupBox_2);
        QVERIFY(!box->isChecked());
    }
    QCOMPARE(dialog.findButton->text(), QStringLiteral("&Find"));
    // Being the default button is what lets Return in the text box press Find.
    QVERIFY(dialog.findButton->isDefault());
    QVERIFY(dialog.findButton->isEnabled());
    QCOMPARE(dialog.closeButton->text(), QStringLiteral("&Close"));
    QVERIFY(!dialog.closeButton->isDefault());

    // Top to bottom: the text, the options, the buttons pushed right with Find first.
    QCOMPARE(dialog.layout(), dialog.gridLayout);
    QCOMPARE(dialog.gridLayout->itemAtPosition(0, 0)->widget(), dialog.groupBox);
    QCOMPARE(dialog.gridLayout->itemAtPosition(1, 0)->widget(), dialog.groupBox_2);
    QCOMPARE(dialog.gridLayout->itemAtPosition(2, 0)->layout(), dialog.vboxLayout);
    QCOMPARE(dialog.vboxLayout2->itemAt(0)->widget(), dialog.label);
    QCOMPARE(dialog.vboxLayout2->itemAt(1)->widget(), dialog.lineEdit);
    QCOMPARE(dialog.vboxLayout1->itemAt(0)->widget(), dialog.caseSensitiveCheckBox);
    QCOMPARE(dialog.vboxLayout1->itemAt(1)->widget(), dialog.findBackwardsCheckBox);
    QCOMPARE(dialog.vboxLayout1->itemAt(2)->widget(), dialog.inFormulaCheckBox);
    // The vertical spacer takes up spare height above the button row, and the horizontal one in
    // that row keeps both buttons at the right.
    QCOMPARE(dialog.vboxLayout->itemAt(0)->spacerItem()->sizeHint(), QSize(20, 40));
    QCOMPARE(dialog.vboxLayout->itemAt(1)->layout(), dialog.hboxLayout);
    QCOMPARE(dialog.hboxLayout->itemAt(0)->spacerItem()->sizeHint(), QSize(40, 20));
    QCOMPARE(dialog.hboxLayout->itemAt(1)->widget(), dialog.findButton);
    QCOMPARE(dialog.hboxLayout->itemAt(2)->widget(), dialog.closeButton);
    for (QLayout *layout : {static_cast<QLayout *>(dialog.gridLayout), static_cast<QLayout *>(dialog.gridLayout1),
                            static_cast<QLayout *>(dialog.gridLayout2)}) {
        QCOMPARE(layout->spacing(), 6);
        QCOMPARE(layout->contentsMargins(), QMargins(9, 9, 9, 9));
    }
}

void TestFindDialog::tabOrder()
{
    FindDialog dialog(nullptr);
    dialog.show();
    // focusWidget() is null while no window of the application is active, so the key presses below
    // would have no target.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.lineEdit->setFocus();
    // The list ends with the text box, where the walk began, so it also proves that the tab chain
    // closes.
    const QList<QWidget *> order{dialog.caseSensitiveCheckBox, dialog.findBackwardsCheckBox,
                                 dialog.inFormulaCheckBox, dialog.findButton, dialog.closeButton,
                                 dialog.lineEdit};
    for (QWidget *next : order) {
        // Sent to whichever widget has the focus now; each step depends on the one before having
        // landed correctly.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// The button starts enabled although the text is empty. It is disabled by a change to empty text,
// which has not happened yet, so a first click still emits its signal.
void TestFindDialog::freshDialogFindsAnEmptyText()
{
    FindDialog dialog(nullptr);
    QSignalSpy next(&dialog, &FindDialog::findNextSignal);
    QSignalSpy previous(&dialog, &FindDialog::findPreviousSignal);
    QVERIFY(dialog.findButton->isEnabled());
    QTest::mouseClick(dialog.findButton, Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QCOMPARE(previous.count(), 0);
    QCOMPARE(dialog.findText(), QString());
}

void TestFindDialog::findButtonFollowsText()
{
    FindDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Typing, erasing, pasting and clearing in code are different ways to change the text, and the
    // button has to follow all of them.
    QTest::keyClick(dialog.lineEdit, Qt::Key_A);
    QVERIFY(dialog.findButton->isEnabled());
    QTest::keyClick(dialog.lineEdit, Qt::Key_Backspace);
    QVERIFY(!dialog.findButton->isEnabled());
    // Replaces whatever the system clipboard held and does not restore it.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    dialog.lineEdit->paste();
    QCOMPARE(dialog.findText(), QStringLiteral("pasted"));
    QVERIFY(dialog.findButton->isEnabled());
    dialog.lineEdit->clear();
    QVERIFY(!dialog.findButton->isEnabled());
}

void TestFindDialog::returnPressesFind()
{
    FindDialog dialog(nullptr);
    QSignalSpy next(&dialog, &FindDialog::findNextSignal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.lineEdit->setFocus();
    QTest::keyClick(dialog.lineEdit, Qt::Key_X);
    QTest::keyClick(dialog.lineEdit, Qt::Key_Return);
    // Polls for the signal, so it may also arrive shortly after the key press returns.
    QTRY_COMPARE(next.count(), 1);
    QVERIFY(dialog.isVisible());

    // Erasing the single character disables Find; Return must then neither emit a signal nor close
    // the dialog.
    QTest::keyClick(dialog.lineEdit, Qt::Key_Backspace);
    QTest::keyClick(dialog.lineEdit, Qt::Key_Return);
    // Leaves time for a late signal to arrive, since an unchanged count checked at once would
    // prove little.
    QTest::qWait(300);
    QCOMPARE(next.count(), 1);
    QVERIFY(dialog.isVisible());
}

void TestFindDialog::oneSignalPerPress_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("forward") << false;
    QTest::newRow("backwards") << true;
}

// Guards against a press being handled twice: with a doubled connection, three clicks would give 6
// signals instead of 3. The spy for the other direction must stay at 0.
void TestFindDialog::oneSignalPerPress()
{
    QFETCH(bool, backwards);
    FindDialog dialog(nullptr);
    QSignalSpy next(&dialog, &FindDialog::findNextSignal);
    QSignalSpy previous(&dialog, &FindDialog::findPreviousSignal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.lineEdit->setText(QStringLiteral("x"));
    dialog.findBackwardsCheckBox->setChecked(backwards);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(dialog.findButton, Qt::LeftButton);
    QCOMPARE(next.count(), backwards ? 0 : 3);
    QCOMPARE(previous.count(), backwards ? 3 : 0);
    QVERIFY(dialog.isVisible());
}

// findInValues() is the opposite of the "Find in formula" box, and the text comes back with its
// outer blanks and its case unchanged. The boxes are checked one after another to show that none
// affects another's accessor.
void TestFindDialog::accessors()
{
    FindDialog dialog(nullptr);
    dialog.lineEdit->setText(QStringLiteral("  a B  "));
    QCOMPARE(dialog.findText(), QStringLiteral("  a B  "));
    QVERIFY(!dialog.isCaseSensitive());
    QVERIFY(dialog.findInValues());
    dialog.caseSensitiveCheckBox->setChecked(true);
    QVERIFY(dialog.isCaseSensitive());
    QVERIFY(dialog.findInValues());
    dialog.inFormulaCheckBox->setChecked(true);
    QVERIFY(!dialog.findInValues());
    dialog.findBackwardsCheckBox->setChecked(true);
    QVERIFY(dialog.isCaseSensitive());
    QVERIFY(!dialog.findInValues());
}

// The letters follow the "&" in the captions: "C&ase sensitive" gives A, "Find &backwards" B and
// "Find in f&ormula" O.
void TestFindDialog::mnemonics_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box");
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "caseSensitiveCheckBox";
    QTest::newRow("Alt+B") << int(Qt::Key_B) << "findBackwardsCheckBox";
    QTest::newRow("Alt+O") << int(Qt::Key_O) << "inFormulaCheckBox";
}

void TestFindDialog::mnemonics()
{
    QFETCH(int, key);
    QFETCH(QString, box);
    FindDialog dialog(nullptr);
    QSignalSpy next(&dialog, &FindDialog::findNextSignal);
    QSignalSpy previous(&dialog, &FindDialog::findPreviousSignal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Looks the box up by object name, so the names in the data rows must match those in the form.
    QCheckBox *checkBox = dialog.findChild<QCheckBox *>(box);
    QVERIFY(checkBox);
    // A mnemonic clicks its button after a short flash.
    QTest::keyClick(&dialog, Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(checkBox->isChecked());

    QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.lineEdit);
    // The text is still empty here; Find reacts because an untouched text leaves it enabled.
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    // In the Alt+B row the mnemonic has just checked the backwards box, so that row expects the
    // previous signal and the others the next one.
    QSignalSpy &expected = dialog.findBackwardsCheckBox->isChecked() ? previous : next;
    QTRY_COMPARE(expected.count(), 1);
    // With one signal already counted in the expected spy, a sum of 1 proves the other spy is
    // empty.
    QCOMPARE(next.count() + previous.count(), 1);
    QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!dialog.isVisible());
}

void TestFindDialog::keepsTextAndOptionsWhenReopened()
{
    FindDialog dialog(nullptr);
    // exec() blocks in an event loop of its own, so the steps are queued first and run inside that
    // loop. They must end by closing the dialog, or exec() would not return.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.lineEdit->setText(QStringLiteral("abc"));
        dialog.caseSensitiveCheckBox->setChecked(true);
        dialog.inFormulaCheckBox->setChecked(true);
        // Two searches must leave the dialog open; it is the Close button that ends exec() with
        // Rejected.
        dialog.findButton->click();
        dialog.findButton->click();
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    bool seen = false;
    QTimer::singleShot(0, &dialog, [&dialog, &seen] {
        // The result is stored and checked after exec(): a failing QVERIFY here would leave the
        // lambda before Escape is sent, and the dialog would stay open.
        seen = dialog.isVisible() && dialog.lineEdit->text() == QLatin1String("abc")
            && dialog.caseSensitiveCheckBox->isChecked() && !dialog.findBackwardsCheckBox->isChecked()
            && dialog.inFormulaCheckBox->isChecked() && dialog.findButton->isEnabled();
        dialog.lineEdit->clear();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(seen);
    // Clearing the text just before Escape disabled the button, and closing does not enable it
    // again.
    QVERIFY(!dialog.findButton->isEnabled());
}

QTEST_MAIN(TestFindDialog)
#include "tst_finddialog.moc"
