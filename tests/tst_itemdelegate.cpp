/*
 * Opens cell editors in a sheet with key presses and checks which widget appears, what it shows
 * and what text the cell holds afterwards. init() builds a new MainWindow around each test
 * function and each data row, and cleanup() deletes it, so cells, undo steps and the modified flag
 * start fresh. Most tests set a cell's text and editor type, open the editor, end the edit with a
 * key or a click, then poll until the view has closed the editor or the text has arrived. The
 * editor type is a number, 0 for text up to 4 for decimal. One test uses a Table without a window
 * to show that the edit itself only reports the new text.
 */
#include "app/mainwindow.h"
#include "sheet/cell.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextDocument>
#include <QTimeEdit>
#include <QToolTip>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// What a QLabel shows for its text: markup rendered, or the text itself.
QString shownLabelText(const QLabel *label)
{
    const QString text = label->text();
    // Follows the rule QLabel itself uses: AutoText is treated as markup when the text looks like
    // it.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    // Rendering drops the tags, so a label that treats "<b>x</b>" as markup yields "x" here, and a
    // comparison with the entered text fails.
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// QToolTip gives no access to its label, so the label is found among the top-level widgets by the
// name of Qt's internal class. Returns null while no tip is on screen, which lets callers poll.
QLabel *visibleToolTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    return nullptr;
}

} // namespace

// Fixture for the editor and tooltip tests. A slot ending in _data fills the rows for the slot of
// the same name, and Qt Test runs init() and cleanup() around every row.
class TestItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editorLoadAndCommit_data();
    void editorLoadAndCommit();
    void editorSettings_data();
    void editorSettings();
    void typedNumberCommitsAsShown_data();
    void typedNumberCommitsAsShown();
    void numbersIgnoreDesktopLocale();
    void formatChangeWhileEditorOpen_data();
    void formatChangeWhileEditorOpen();
    void delegateNeverWritesTheCell();
    void toolTipIsPlainText_data();
    void toolTipIsPlainText();

private:
    QWidget *openEditor(int row, int column);

    // Owned by the fixture: made in init(), deleted in cleanup(). numbersIgnoreDesktopLocale()
    // replaces it halfway.
    MainWindow *m_window = nullptr;
    // Fetched from m_window, not deleted here. It must be fetched again whenever the window is
    // replaced, which init() does.
    Table *m_table = nullptr;
};

void TestItemDelegate::initTestCase()
{
    // Widgets pick up the default locale when they are created, so it is set before the first
    // window exists.
    QLocale::setDefault(QLocale::c());
}

void TestItemDelegate::init()
{
    m_window = new MainWindow;
    m_table = m_window->table();
    // Later key presses go to QApplication::focusWidget(), which is null unless a window of the
    // program has the focus.
    QVERIFY(showForTyping(*m_window));
}

void TestItemDelegate::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // Undoes the German default of numbersIgnoreDesktopLocale(). It is done here because cleanup()
    // also runs after a failed check, so the next test starts with the C locale either way.
    QLocale::setDefault(QLocale::c());
}

// Opens the cell's editor with F2, as a user would; returns the editor widget.
QWidget *TestItemDelegate::openEditor(int row, int column)
{
    m_table->setCurrentCell(row, column);
    QTest::keyClick(m_table, Qt::Key_F2);
    // indexWidget() also finds an editor the view has opened itself. Null means that F2 opened
    // none.
    return m_table->indexWidget(m_table->model()->index(row, column));
}

void TestItemDelegate::editorLoadAndCommit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<QString>("committed"); // the entered text afterwards; a change adds one step

    QTest::newRow("text") << 0 << "hello" << "QLineEdit" << "hello" << "hello";
    QTest::newRow("text, empty cell") << 0 << "" << "QLineEdit" << "" << "";
    QTest::newRow("date") << 1 << "25/12/2023" << "QDateEdit" << "25/12/2023" << "25/12/2023";
    // Text that is no date leaves the editor at QDateEdit's own starting date. Return then stores
    // that date, so merely opening and confirming an empty cell is a change.
    QTest::newRow("date, empty cell") << 1 << "" << "QDateEdit" << "01/01/2000" << "01/01/2000";
    QTest::newRow("date, no date") << 1 << "soon" << "QDateEdit" << "01/01/2000" << "01/01/2000";
    QTest::newRow("time") << 2 << "14:30:00" << "QTimeEdit" << "14:30:00" << "14:30:00";
    // The editor shows hours without a leading zero but commits them with one. "09:05:00"
    // therefore comes back unchanged and adds no undo step, while "9:05:00" in the next row
    // becomes "09:05:00" and adds one.
    QTest::newRow("time, leading zero") << 2 << "09:05:00" << "QTimeEdit" << "9:05:00" << "09:05:00";
    QTest::newRow("time, short hour") << 2 << "9:05:00" << "QTimeEdit" << "9:05:00" << "09:05:00";
    QTest::newRow("integer") << 3 << "42" << "QSpinBox" << "42" << "42";
    QTest::newRow("integer, empty cell") << 3 << "" << "QSpinBox" << "0" << "0";
    // The integer editor cannot hold a formula: it shows 0, and Return replaces the formula with
    // "0".
    QTest::newRow("integer, formula") << 3 << "=A1+1" << "QSpinBox" << "0" << "0";
    // Texts are compared, not values: 2.5 becomes "2.500", which counts as a change although the
    // number is the same.
    QTest::newRow("decimal") << 4 << "2.5" << "QDoubleSpinBox" << "2.500" << "2.500";
    QTest::newRow("decimal, as shown") << 4 << "-1.250" << "QDoubleSpinBox" << "-1.250" << "-1.250";
    QTest::newRow("decimal, empty cell") << 4 << "" << "QDoubleSpinBox" << "0.000" << "0.000";
    // A type outside 0 to 4 gets the plain line edit.
    QTest::newRow("unknown type") << 9 << "plain" << "QLineEdit" << "plain" << "plain";
}

void TestItemDelegate::editorLoadAndCommit()
{
    QFETCH(int, type);
    QFETCH(QString, entered);
    QFETCH(QString, editorClass);
    QFETCH(QString, editorText);
    QFETCH(QString, committed);

    m_table->setCellText(2, 1, entered);
    m_table->setCellEditorType(2, 1, type);
    // Setting the text marks the window as modified. Clearing the flag here makes the check
    // further down speak for the commit alone.
    m_window->setWindowModified(false);

    QWidget *editor = openEditor(2, 1);
    QVERIFY(editor);
    QVERIFY2(editor->inherits(qPrintable(editorClass)), editor->metaObject()->className());
    // Date, time and number editors share QAbstractSpinBox, whose text() is the text as displayed.
    // QLineEdit is not part of that family and needs its own branch.
    if (QLineEdit *lineEdit = qobject_cast<QLineEdit *>(editor))
        QCOMPARE(lineEdit->text(), editorText);
    else
        QCOMPARE(qobject_cast<QAbstractSpinBox *>(editor)->text(), editorText);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor may go away only when events are processed, so this polls. The cell is read after
    // that, when the commit is done.
    QTRY_VERIFY(!m_table->indexWidget(m_table->model()->index(2, 1)));

    QCOMPARE(m_table->cellText(2, 1, Qt::EditRole), committed);
    // For "9:05:00" the commit gives "09:05:00": one undo step, a modified window, and undo brings
    // "9:05:00" back. For "hello" the text stays equal and neither the stack nor the flag may
    // move.
    const bool changed = committed != entered;
    QCOMPARE(m_table->undoStack()->count(), changed ? 1 : 0);
    QCOMPARE(m_window->isWindowModified(), changed);
    if (changed) {
        m_table->undoStack()->undo();
        QCOMPARE(m_table->cellText(2, 1, Qt::EditRole), entered);
    }
}

void TestItemDelegate::editorSettings_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("date") << 1;
    QTest::newRow("time") << 2;
    QTest::newRow("integer") << 3;
    QTest::newRow("decimal") << 4;
}

void TestItemDelegate::editorSettings()
{
    QFETCH(int, type);
    m_table->setCellEditorType(0, 0, type);
    QWidget *editor = openEditor(0, 0);
    QVERIFY(editor);

    switch (type) {
    case DateEditor: {
        QDateEdit *dateEdit = qobject_cast<QDateEdit *>(editor);
        QVERIFY(dateEdit);
        QCOMPARE(dateEdit->displayFormat(), QStringLiteral("dd/MM/yyyy"));
        QVERIFY(dateEdit->calendarPopup());
        break;
    }
    case TimeEditor: {
        QTimeEdit *timeEdit = qobject_cast<QTimeEdit *>(editor);
        QVERIFY(timeEdit);
        QCOMPARE(timeEdit->displayFormat(), QStringLiteral("h:mm:ss"));
        break;
    }
    case IntegerEditor: {
        QSpinBox *spinBox = qobject_cast<QSpinBox *>(editor);
        QVERIFY(spinBox);
        QCOMPARE(spinBox->minimum(), -9999999);
        QCOMPARE(spinBox->maximum(), 9999999);
        // The same holds under a German default, see numbersIgnoreDesktopLocale().
        QCOMPARE(spinBox->locale(), QLocale::c());
        break;
    }
    case DecimalEditor: {
        QDoubleSpinBox *spinBox = qobject_cast<QDoubleSpinBox *>(editor);
        QVERIFY(spinBox);
        QCOMPARE(spinBox->decimals(), 3);
        QCOMPARE(spinBox->singleStep(), 0.1);
        // The range is rounded to the three decimals shown.
        QVERIFY(spinBox->maximum() >= 9999999.999 && spinBox->maximum() <= 10000000.0);
        // Comparing with the box's own maximum keeps the check exact whatever the rounding made of
        // the limit.
        QCOMPARE(spinBox->minimum(), -spinBox->maximum());
        QCOMPARE(spinBox->locale(), QLocale::c());
        break;
    }
    }
    // Escape cancels the edit: nothing is reported.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!m_table->indexWidget(m_table->model()->index(0, 0)));
    // Return on an empty integer cell would have stored "0" and added a step, so an empty stack
    // shows that Escape dropped the value the editor was showing.
    QCOMPARE(m_table->undoStack()->count(), 0);
}

void TestItemDelegate::typedNumberCommitsAsShown_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byFocusLoss");
    QTest::addColumn<QString>("committed");

    QTest::newRow("decimal, Return") << 4 << "2.5" << false << "2.500";
    QTest::newRow("decimal, focus loss") << 4 << "2.5" << true << "2.500";
    // A lone minus is the start of a number but not yet one. When the focus leaves, the box falls
    // back on the 0 it loaded from the empty cell.
    QTest::newRow("decimal, half typed") << 4 << "-" << true << "0.000";
    QTest::newRow("integer, Return") << 3 << "-17" << false << "-17";
    QTest::newRow("integer, half typed") << 3 << "-" << true << "0";
}

void TestItemDelegate::typedNumberCommitsAsShown()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(bool, byFocusLoss);
    QFETCH(QString, committed);

    m_table->setCellEditorType(4, 2, type);
    m_table->setCurrentCell(4, 2);
    // Typing has to open the editor by itself here; no F2 is sent. The check after it makes sure
    // that an editor took the keys.
    typeIntoCurrentCell(m_table, typed);
    QVERIFY(m_table->indexWidget(m_table->model()->index(4, 2)));

    if (byFocusLoss) // a click on another cell
        QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {},
                          m_table->visualRect(m_table->model()->index(8, 0)).center());
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QTRY_COMPARE(m_table->cellText(4, 2, Qt::EditRole), committed);
    // Opening, typing and committing make one undo step together, whichever way the edit ended.
    QCOMPARE(m_table->undoStack()->count(), 1);
}

// A German desktop must not turn 2.5 into "2,500", which formulas would read as 0.
void TestItemDelegate::numbersIgnoreDesktopLocale()
{
    // The window from init() was built under the C locale, so it is replaced by one created after
    // the default has changed. cleanup() deletes the new one.
    delete m_window;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    init();
    // Makes sure the German locale has reached the widget that editors are children of; without
    // that the checks below would prove nothing.
    QCOMPARE(m_table->viewport()->locale().language(), QLocale::German);

    m_table->setCellText(1, 1, QStringLiteral("2.5"));
    m_table->setCellEditorType(1, 1, DecimalEditor);
    QDoubleSpinBox *spinBox = qobject_cast<QDoubleSpinBox *>(openEditor(1, 1));
    QVERIFY(spinBox);
    QCOMPARE(spinBox->text(), QStringLiteral("2.500"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("2.500"));

    // Seven digits are enough for a group separator to show up if the box used one.
    m_table->setCellText(1, 2, QStringLiteral("1234567"));
    m_table->setCellEditorType(1, 2, IntegerEditor);
    QSpinBox *integerBox = qobject_cast<QSpinBox *>(openEditor(1, 2));
    QVERIFY(integerBox);
    QCOMPARE(integerBox->text(), QStringLiteral("1234567"));
}

void TestItemDelegate::formatChangeWhileEditorOpen_data()
{
    QTest::addColumn<int>("typeAtOpen");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("typeWhileOpen");
    QTest::addColumn<QString>("committed");

    // The open editor is read as what it is.
    QTest::newRow("decimal to date") << 4 << "2.5" << 1 << "2.500";
    // The committed text must suit the type at opening, not the later one: the whole date is kept,
    // although the cell is an integer cell by then.
    QTest::newRow("date to integer") << 1 << "25/12/2023" << 3 << "25/12/2023";
    QTest::newRow("text to time") << 0 << "abc" << 2 << "abc";
    // The editor shows "9:05:00", yet "09:05:00" is committed, so it is still read as a time and
    // not as plain text.
    QTest::newRow("time to text") << 2 << "9:05:00" << 0 << "09:05:00";
    QTest::newRow("integer to decimal") << 3 << "" << 4 << "0";
}

void TestItemDelegate::formatChangeWhileEditorOpen()
{
    QFETCH(int, typeAtOpen);
    QFETCH(QString, entered);
    QFETCH(int, typeWhileOpen);
    QFETCH(QString, committed);

    m_table->setCellText(3, 3, entered);
    m_table->setCellEditorType(3, 3, typeAtOpen);
    QWidget *editor = openEditor(3, 3);
    QVERIFY(editor);

    // From here on the cell's type and the open widget disagree; loading and committing both have
    // to go by the widget.
    m_table->setCellEditorType(3, 3, typeWhileOpen);
    // Any other change of the cell makes the view load the open editor again.
    m_table->setCellFont(3, 3, QFont(QStringLiteral("DejaVu Sans"), 15));
    // The same widget must still be open: neither change may close it or put another in its place.
    QCOMPARE(m_table->indexWidget(m_table->model()->index(3, 3)), editor);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!m_table->indexWidget(m_table->model()->index(3, 3)));
    QCOMPARE(m_table->cellText(3, 3, Qt::EditRole), committed);
}

// Runs the edit on a Table that has no MainWindow. The signal carries the old and the new text,
// but the cell and the undo stack stay as they were; in the tests with a window, the same kind of
// edit does change both.
void TestItemDelegate::delegateNeverWritesTheCell()
{
    Table table;
    table.newSheet(5, 5);
    table.setCellText(1, 1, QStringLiteral("old"));
    table.show();
    QVERIFY(QTest::qWaitForWindowActive(&table));

    QList<QStringList> reports;
    connect(&table, &Table::userChangedItemDataSignal, this,
            [&reports](int row, int column, QString &oldText, QString &newText) {
                // The texts arrive by reference, so they are copied into the list during the call.
                reports << QStringList{QString::number(row), QString::number(column), oldText, newText};
            });

    table.setCurrentCell(1, 1);
    typeIntoCurrentCell(&table, QStringLiteral("new"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(reports.size(), 1);

    QCOMPARE(reports.first(), (QStringList{"1", "1", "old", "new"}));
    QCOMPARE(table.cellText(1, 1, Qt::EditRole), QStringLiteral("old"));
    QCOMPARE(table.undoStack()->count(), 0);
}

void TestItemDelegate::toolTipIsPlainText_data()
{
    QTest::addColumn<QString>("entered");
    QTest::newRow("bold tag") << "<b>x</b>";
    QTest::newRow("image tag") << "<img src=\":/images/new.png\"> here";
    // Rendered as markup this would read "a < b"; the tip has to show the entity as it was
    // entered.
    QTest::newRow("entity") << "a &lt; b";
    QTest::newRow("plain") << "just words";
}

void TestItemDelegate::toolTipIsPlainText()
{
    QFETCH(QString, entered);
    m_table->setCellText(1, 1, entered);
    const QRect cell = m_table->visualRect(m_table->model()->index(1, 1));
    // Sends the event that hovering would cause, without waiting for the hover delay. It needs the
    // position twice, within the viewport and on the screen.
    QHelpEvent event(QEvent::ToolTip, cell.center(), m_table->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(m_table->viewport(), &event);

    QLabel *tip = nullptr;
    // The assignment inside the polled condition is intended: it repeats the search until a tip is
    // visible and keeps the label for the comparison.
    QTRY_VERIFY((tip = visibleToolTip()));
    QCOMPARE(shownLabelText(tip), entered);
    // Hides the tip so that the search in the next row does not find this one.
    QToolTip::hideText();
}

QTEST_MAIN(TestItemDelegate)
#include "tst_itemdelegate.moc"
