/*
 * Tests the Help menu of the main window: the function list and the two about boxes. init() gives
 * each test a new, shown MainWindow in m_window, and cleanup() deletes it together with any
 * dialogs it owns. The help text is compared with a full copy and then again as the paragraphs the
 * dialog displays. The function list is modeless, so its tests go on working beside it, whereas
 * the about boxes are modal and need a ModalAnswerer in place before their action is triggered.
 */
#include "app/mainwindow.h"
#include "dialogs/functionlistdialog.h"
#include "modalanswerer.h"
#include "testsupport.h"

#include <QClipboard>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace TestSupport;

namespace {

// The help text, written out whole.
const char ExpectedHelpText[] =
    "<p><b>AVERAGE(value,...)</b><br>This function calculates the average of the given values. Each value can be a "
    "floating point or a range (e.g. A1:B1).</p>"
    "<p><b>COLUMN()</b><br>This function returns the column of the cell.</p>"
    "<p><b>COS(value)</b><br>This function returns the cosine of the given value in degrees.</p>"
    "<p><b>COT(value)</b><br>This function returns the cotangent of the given value in degrees.</p>"
    "<p><b>FABS(value)</b><br>This function returns the absolute value of the given floating-point.</p>"
    "<p><b>LOG(value)</b><br>This function returns the natural logarithm of the give value.</p>"
    "<p><b>LOG10(value)</b><br>This function returns the base-10 logarithm of the given value.</p>"
    "<p><b>MAX(value,...)</b><br>This function returns the largest value. Each value can be a floating point or a "
    "range (e.g. A1:B1).</p>"
    "<p><b>MEDIAN(value,...)</b><br>This function calculates the median of the given values. Each value can be a "
    "floating point or a range (e.g. A1:B1).</p>"
    "<p><b>MIN(value,...)</b><br>This function returns the smallest value. Each value can be a floating point or a "
    "range (e.g. A1:B1).</p>"
    "<p><b>MODE(value,...)</b><br>This function calculates the mode of the given values. Each value can be a "
    "floating point or a range (e.g. A1:B1).</p>"
    "<p><b>PI()</b><br>This function returns the value of PI.</p>"
    "<p><b>POW(value1, value2)</b><br>This function returns the value of value1 raised to the power of value2.</p>"
    "<p><b>PRODUCT(value,...)</b><br>This function calculates the product of the given values. Each value can be a "
    "floating point or a range (e.g. A1:B1).</p>"
    "<p><b>ROW()</b><br>This function returns the row of the cell.</p>"
    "<p><b>SIN(value)</b><br>This function returns the sine of the given value in degrees.</p>"
    "<p><b>SQRT(value)</b><br>This function returns the square root of the given value. If the value is negative, "
    "\"nan\" is returned.</p>"
    "<p><b>SUM(value1,...)</b><br>This function calculates the sum of the given values. Each value can be a "
    "floating point or a range (e.g. A1:B1).</p>"
    "<p><b>TAN(value)</b><br>This function returns the tangent of the given value in degrees.</p>";

// Must stay in the order of the paragraphs, since shownList() compares the two by index. A new
// function needs an entry here and in the text above, and the counts 19 and 2098 in the tests have
// to follow.
const QStringList CallForms{
    "AVERAGE(value,...)", "COLUMN()", "COS(value)", "COT(value)", "FABS(value)", "LOG(value)", "LOG10(value)",
    "MAX(value,...)", "MEDIAN(value,...)", "MIN(value,...)", "MODE(value,...)", "PI()", "POW(value1, value2)",
    "PRODUCT(value,...)", "ROW()", "SIN(value)", "SQRT(value)", "SUM(value1,...)", "TAN(value)"};

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpText();
    void form();
    void shownList();
    void oneModelessWindow();
    void aboutPellicor();
    void aboutQt();

private:
    // Owned by the fixture: created in init() and null again after cleanup().
    MainWindow *m_window = nullptr;
};

void TestHelp::init()
{
    m_window = new MainWindow;
    // A failure here keeps the test function from running, so the tests can rely on a window that
    // is ready for key presses.
    QVERIFY(showForTyping(*m_window));
}

void TestHelp::cleanup()
{
    // Also deletes the dialogs that are children of the window, such as a function list opened
    // through the menu.
    delete m_window;
    m_window = nullptr;
}

void TestHelp::helpText()
{
    const QString text = FunctionListDialog::helpText();
    QCOMPARE(text, QString::fromLatin1(ExpectedHelpText));
    // The length is a second check: an edit made alike to the text and its copy still fails here
    // if it adds or removes characters.
    QCOMPARE(text.size(), 2098);
}

void TestHelp::form()
{
    // The window is its parent, but the dialog lives on the stack and is gone before cleanup()
    // deletes the window, so it is not deleted twice.
    FunctionListDialog dialog(m_window);
    QCOMPARE(dialog.parentWidget(), m_window);
    QCOMPARE(dialog.objectName(), QStringLiteral("FunctionListDialog"));
    // The name is the dialog's own only if the class has its own meta-object; without Q_OBJECT it
    // would be "QDialog".
    QCOMPARE(dialog.metaObject()->className(), "FunctionListDialog");
    // An equal count means that the dialog adds no signals, slots or invokable methods to those of
    // QDialog.
    QCOMPARE(dialog.metaObject()->methodCount(), QDialog::staticMetaObject.methodCount());
    QVERIFY(dialog.qt_metacast("Ui::FunctionListDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Function List"));
    QCOMPARE(dialog.size(), QSize(400, 394));
    QVERIFY(!dialog.isModal());

    QCOMPARE(dialog.layout(), dialog.gridLayout);
    QCOMPARE(dialog.gridLayout->contentsMargins(), QMargins(9, 9, 9, 9));
    QCOMPARE(dialog.gridLayout->spacing(), 6);
    QCOMPARE(dialog.gridLayout->itemAtPosition(0, 0)->layout(), dialog.vboxLayout);
    QCOMPARE(dialog.vboxLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(dialog.vboxLayout->itemAt(0)->widget(), dialog.textEdit);
    QCOMPARE(dialog.vboxLayout->itemAt(1)->widget(), dialog.closeButton);
    QVERIFY(dialog.textEdit->isReadOnly());
    QCOMPARE(dialog.closeButton->text(), QStringLiteral("Close"));
    QVERIFY(dialog.closeButton->isDefault());
}

// 19 paragraphs in order, each the call form in bold, a line break, the description.
void TestHelp::shownList()
{
    FunctionListDialog dialog(nullptr);
    const QTextDocument *document = dialog.textEdit->document();
    // A paragraph makes one text block, while a line break inside it becomes a LineSeparator
    // character and starts no new block. The count also keeps CallForms.at(i) within its bounds
    // below.
    QCOMPARE(document->blockCount(), 19);
    int i = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++i) {
        // Takes the part before the line break, for example "PI()" from the paragraph about PI.
        const QString line = block.text().section(QChar(QChar::LineSeparator), 0, 0);
        QCOMPARE(line, CallForms.at(i));
        // A fragment is a run of text in one format, so the first one ends where the bold ends. It
        // equals the call form only if exactly that part is bold.
        const QTextFragment first = block.begin().fragment();
        QCOMPARE(first.text(), CallForms.at(i));
        QVERIFY(first.charFormat().fontWeight() >= QFont::Bold);
        QVERIFY(block.text().section(QChar(QChar::LineSeparator), 1).startsWith(QLatin1String("This function ")));
    }
    QVERIFY(document->toPlainText().contains(QStringLiteral("If the value is negative, \"nan\" is returned.")));

    // Read-only, but its text can be selected and copied.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.textEdit->setFocus();
    // The viewport does not handle the key itself and passes it up to the text edit, which must
    // ignore it.
    QTest::keyClick(dialog.textEdit->viewport(), Qt::Key_X);
    QCOMPARE(document->blockCount(), 19);
    QVERIFY(document->toPlainText().startsWith(QLatin1String("AVERAGE(value,...)")));
    QVERIFY(dialog.textEdit->textInteractionFlags() & Qt::TextSelectableByMouse);
    dialog.textEdit->selectAll();
    // Copying goes through the application's clipboard, so what was there before is replaced.
    QTest::keyClick(dialog.textEdit->viewport(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().startsWith(QLatin1String("AVERAGE(value,...)")));
}

void TestHelp::oneModelessWindow()
{
    QAction *action = findAction(*m_window, QStringLiteral("&Function List"));
    QVERIFY(action);
    // No dialog exists until it is first asked for, so the one found below must come from the F1
    // key.
    QVERIFY(m_window->findChildren<FunctionListDialog *>().isEmpty());

    QTest::keyClick(m_window->table(), Qt::Key_F1);
    FunctionListDialog *dialog = m_window->findChild<FunctionListDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), m_window);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(!dialog->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    // Moves the dialog to a known place, so that the end of the test can tell whether the position
    // outlives closing.
    dialog->move(40, 30);

    // Triggering the action while the dialog is open must bring back the same one and not add a
    // second.
    action->trigger();
    QCOMPARE(m_window->findChildren<FunctionListDialog *>().size(), 1);
    QVERIFY(dialog->isVisible());

    // The sheet stays usable beside it.
    m_window->table()->setCurrentCell(2, 2);
    m_window->table()->setCellText(2, 2, QStringLiteral("still works"));
    QCOMPARE(m_window->table()->cellText(2, 2, Qt::EditRole), QStringLiteral("still works"));

    // Close may only hide the dialog. The pointer is used again below and would dangle if closing
    // deleted it.
    QTest::mouseClick(dialog->closeButton, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    action->trigger();
    // The same object, still at 40, 30, shows that the window is reused and not built anew.
    QCOMPARE(m_window->findChild<FunctionListDialog *>(), dialog);
    QCOMPARE(m_window->findChildren<FunctionListDialog *>().size(), 1);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->pos(), QPoint(40, 30));
}

void TestHelp::aboutPellicor()
{
    ModalAnswerer answerer;
    QWidget *parent = nullptr;
    // The callback sees the box while it is open, so the parent is noted there, before the button
    // closes it. The variable is captured by reference and has to outlive the trigger() call
    // below.
    answerer.then([&parent](QWidget *widget) {
        parent = widget->parentWidget();
        ModalAnswerer::clickButton(widget, QMessageBox::Ok);
    });
    findAction(*m_window, QStringLiteral("&About Pellicor"))->trigger();
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(parent, m_window);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("About Pellicor"));

    const QString text = answerer.boxes[0].text;
    // The version macro is joined to its neighbours as adjacent literals, so it must expand to a
    // quoted string.
    QVERIFY2(text.startsWith(QStringLiteral("<p align=\"center\"><b>Pellicor</b><br>version " PELLICOR_EXPECTED_VERSION
                                            "</p>")),
             qPrintable(text));
    QTextDocument document;
    document.setHtml(text);
    const QStringList lines = document.toPlainText().split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")));
    // value() gives an empty string past the end of the list, so a text that is too short fails
    // the comparison and does not stop the program.
    QCOMPARE(lines.value(0), QStringLiteral("Pellicor"));
    QCOMPARE(lines.value(1), QStringLiteral("version " PELLICOR_EXPECTED_VERSION));
    QCOMPARE(lines.value(2), QStringLiteral("Pellicor is a simple spreadsheet."));
    QVERIFY2(lines.value(3).contains(QLatin1String("MIT License")), qPrintable(lines.value(3)));
    // The mask drops the vertical alignment bits, which would otherwise upset the comparison.
    QCOMPARE(document.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestHelp::aboutQt()
{
    ModalAnswerer answerer;
    findAction(*m_window, QStringLiteral("About &Qt"))->trigger();
    QCOMPARE(answerer.boxes.size(), 1);
    // The text of this box comes from Qt and changes with its version, so just the title is
    // compared.
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("About Qt"));
}

// Creates the QApplication that the widgets and the clipboard need.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
