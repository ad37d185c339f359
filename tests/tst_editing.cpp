/*
 * Drives a real MainWindow with simulated keys and clicks to check how cell edits turn into undo
 * steps. Each test gets a fresh window, types into a cell of its table, ends the edit in one of
 * several ways, then compares the cell's edit text with the count, index and texts of the table's
 * undo stack. Typing leaves an editor open, and the tests send the ending key to whichever widget
 * has focus, so the window must be ready for input first. Waiting checks follow most key-driven
 * commits; undo and redo are checked at once.
 */
#include "app/mainwindow.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// Finds the undo action by the label it should carry now, built from the stack's current undo
// text: with "Modify Cell" on top it looks for "Undo Modify Cell". The result therefore depends on
// the stack's state at the time of the call.
QAction *undoAction(const MainWindow &window)
{
    return findAction(window, QUndoStack::tr("Undo %1").arg(window.table()->undoStack()->undoText()));
}

} // namespace

class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the C locale is already the default when any window
    // is built.
    void initTestCase();
    // Runs before every test function and every data row, so each starts with an undo stack of its
    // own and counts can be compared with absolute numbers.
    void init();
    void cleanup();

    void commitTypedText_data();
    void commitTypedText();
    void unchangedEditAddsNoStep();
    void formulaTextIsStoredAsTyped();
    void undoAndRedoThroughActions();
    void undoAndRedoThroughShortcuts();
    void undoAndRedoCommitOpenEditor_data();
    void undoAndRedoCommitOpenEditor();
    void twoEditsAreTwoSteps();
    void newEditDiscardsUndoneStep();
    void commitEditorCommitsTypedText();

private:
    // Leaves the editor open with the text typed but not committed; the caller decides how the
    // edit ends.
    void startEdit(int row, int column, const QString &text);

    MainWindow *m_window = nullptr;
    // Belongs to the window and is fetched again in init(); the tests never delete it.
    Table *m_table = nullptr;
};

void TestEditing::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestEditing::init()
{
    m_window = new MainWindow;
    m_table = m_window->table();
    // A failure here keeps the test function from running, since keys sent to a window that isn't
    // ready would prove nothing.
    QVERIFY(showForTyping(*m_window));
}

void TestEditing::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestEditing::startEdit(int row, int column, const QString &text)
{
    m_table->setCurrentCell(row, column);
    typeIntoCurrentCell(m_table, text);
}

void TestEditing::commitTypedText_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("focus loss") << "focus";
}

void TestEditing::commitTypedText()
{
    QFETCH(QString, how);
    startEdit(1, 1, QStringLiteral("abc"));
    // Taken right after typing, while the open editor still has the focus.
    QWidget *editor = QApplication::focusWidget();
    QLineEdit *formula = formulaBox(*m_window);
    QVERIFY(formula);

    if (how == "Return")
        QTest::keyClick(editor, Qt::Key_Return);
    else if (how == "Enter")
        QTest::keyClick(editor, Qt::Key_Enter);
    else if (how == "Tab")
        QTest::keyClick(editor, Qt::Key_Tab);
    else {
        // Clicking the formula box moves focus out of the cell editor, which has to commit the
        // text without any key.
        QTest::mouseClick(formula, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), formula);
    }

    QTRY_COMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("abc"));
    QCOMPARE(m_table->undoStack()->count(), 1);
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Modify Cell"));
    QVERIFY(m_window->isWindowModified());
    // Tab commits and also moves one cell right, from column 1 to 2; the other ways stay in column
    // 1. The row is 1 in all cases.
    if (how == "Tab")
        QTRY_COMPARE(m_table->currentColumn(), 2);
    else
        QCOMPARE(m_table->currentColumn(), 1);
    QCOMPARE(m_table->currentRow(), 1);
}

void TestEditing::unchangedEditAddsNoStep()
{
    // Fills the cell without an undo step: the count of 0 at the end covers this call as well as
    // the edit.
    m_table->setCellText(2, 0, QStringLiteral("same"));
    m_table->setCurrentCell(2, 0);
    const QModelIndex index = m_table->model()->index(2, 0);
    QTest::keyClick(m_table, Qt::Key_F2);
    QVERIFY(m_table->indexWidget(index));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Waits for the editor to close before counting; a count taken earlier could be 0 merely
    // because the commit hadn't happened yet.
    QTRY_VERIFY(!m_table->indexWidget(index));
    QCOMPARE(m_table->undoStack()->count(), 0);
    QCOMPARE(m_table->cellText(2, 0, Qt::EditRole), QStringLiteral("same"));
}

void TestEditing::formulaTextIsStoredAsTyped()
{
    startEdit(0, 0, QStringLiteral("=B1+1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("=B1+1"));
    QCOMPARE(m_table->undoStack()->count(), 1);
}

void TestEditing::undoAndRedoThroughActions()
{
    // Looked up while the stack is empty, when the actions carry their bare default texts. The
    // pointers are kept because the labels change after the first edit.
    QAction *undo = findAction(*m_window, QUndoStack::tr("Undo", "Default text for undo action"));
    QAction *redo = findAction(*m_window, QUndoStack::tr("Redo", "Default text for redo action"));
    QVERIFY(undo);
    QVERIFY(redo);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    startEdit(1, 1, QStringLiteral("abc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("abc"));

    // The toolkit's own prefix, then the command's text.
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Modify Cell"));
    QCOMPARE(undo->text(), QUndoStack::tr("Undo %1").arg(QStringLiteral("Modify Cell")));
    QVERIFY(undo->text().endsWith(QLatin1String(" Modify Cell")));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    // Moves away from the edited cell, so that finding row 1, column 1 current afterwards shows
    // that undo itself went back there.
    m_table->setCurrentCell(4, 4);
    undo->trigger();
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QString());
    QCOMPARE(m_table->currentRow(), 1);
    QCOMPARE(m_table->currentColumn(), 1);
    QCOMPARE(m_table->undoStack()->redoText(), QStringLiteral("Modify Cell"));
    QCOMPARE(redo->text(), QUndoStack::tr("Redo %1").arg(QStringLiteral("Modify Cell")));
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());

    m_table->setCurrentCell(7, 3);
    redo->trigger();
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("abc"));
    QCOMPARE(m_table->currentRow(), 1);
    QCOMPARE(m_table->currentColumn(), 1);
    // The action found by its present label is the same object that was found as plain "Undo" at
    // the start.
    QCOMPARE(undoAction(*m_window), undo);
}

void TestEditing::undoAndRedoThroughShortcuts()
{
    startEdit(3, 2, QStringLiteral("x1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_table->cellText(3, 2, Qt::EditRole), QStringLiteral("x1"));

    QTest::keyClick(m_table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_table->cellText(3, 2, Qt::EditRole), QString());
    QTest::keyClick(m_table, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_table->cellText(3, 2, Qt::EditRole), QStringLiteral("x1"));
    // Undo and redo only move the stack's index; the single command stays in it.
    QCOMPARE(m_table->undoStack()->count(), 1);
}

void TestEditing::undoAndRedoCommitOpenEditor_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("toolbar"); // clicked on the toolbar, else chosen in the Edit menu
    QTest::newRow("Undo from the menu") << "Undo" << false;
    QTest::newRow("Undo on the toolbar") << "Undo" << true;
    QTest::newRow("Redo from the menu") << "Redo" << false;
    QTest::newRow("Redo on the toolbar") << "Redo" << true;
}

// The typed text becomes its own step first, as Return would make it; nothing is pushed
// while the stack is inside a command.
void TestEditing::undoAndRedoCommitOpenEditor()
{
    QFETCH(QString, step);
    QFETCH(bool, toolbar);
    const QString modifyCell = QStringLiteral("Modify Cell");
    startEdit(0, 0, QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("1"));
    if (step == "Redo") {
        // Leaves one undone step, so the redo action is enabled before the second edit begins.
        findAction(*m_window, QUndoStack::tr("Undo %1").arg(modifyCell))->trigger();
        QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QString());
    }

    startEdit(1, 1, QStringLiteral("2"));
    const QModelIndex b2 = m_table->model()->index(1, 1);
    QVERIFY(m_table->indexWidget(b2));
    // For "Undo" this label still refers to A1's step, as B2's text isn't committed yet; both
    // steps share the same command text.
    QAction *action = findAction(*m_window, QUndoStack::tr("%1 %2").arg(step, modifyCell));
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    if (toolbar) {
        // The button comes from the toolbar that shows this very action, so the click takes the
        // user's path instead of calling trigger().
        QWidget *button = toolBar(*m_window, QStringLiteral("Main Toolbar"))->widgetForAction(action);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        action->trigger();
    }

    QVERIFY(!m_table->indexWidget(b2));
    QUndoStack *stack = m_table->undoStack();
    if (step == "Undo") {
        // B2's step was made and undone; A1's stays.
        QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("1"));
        QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QString());
        QCOMPARE(stack->count(), 2);
        // Two commands with index 1 means that A1's is applied and B2's is undone.
        QCOMPARE(stack->index(), 1);
        stack->redo();
        QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("2"));
    } else {
        // B2's step took the place of the undone one: nothing is left to redo.
        QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QString());
        QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("2"));
        QCOMPARE(stack->count(), 1);
        QVERIFY(!stack->canRedo());
        QVERIFY(!action->isEnabled());
        stack->undo();
        QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QString());
    }
    // After the extra redo() B2's step is on top again, so its text shows; after the extra undo()
    // the index is 0 and the text is empty.
    QCOMPARE(stack->undoText(), step == "Undo" ? modifyCell : QString());
}

void TestEditing::twoEditsAreTwoSteps()
{
    startEdit(0, 0, QStringLiteral("one"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("one"));
    startEdit(0, 0, QStringLiteral("two"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("two"));

    // Two edits of the same cell aren't merged: the undos go from "two" to "one", then to empty.
    QCOMPARE(m_table->undoStack()->count(), 2);
    m_table->undoStack()->undo();
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("one"));
    m_table->undoStack()->undo();
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QString());
}

void TestEditing::newEditDiscardsUndoneStep()
{
    startEdit(0, 0, QStringLiteral("one"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("one"));
    m_table->undoStack()->undo();

    startEdit(5, 1, QStringLiteral("other"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_table->cellText(5, 1, Qt::EditRole), QStringLiteral("other"));

    // Pushing at index 0 drops the undone command first, so the count goes from 1 to 0 and back to
    // 1, not to 2.
    QCOMPARE(m_table->undoStack()->count(), 1);
    QVERIFY(!m_table->undoStack()->canRedo());
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QString());
}

void TestEditing::commitEditorCommitsTypedText()
{
    m_table->commitEditor(); // no editor open: nothing happens
    QCOMPARE(m_table->undoStack()->count(), 0);

    startEdit(2, 3, QStringLiteral("typed"));
    const QModelIndex index = m_table->model()->index(2, 3);
    QVERIFY(m_table->indexWidget(index));
    m_table->commitEditor();
    // Checked without waiting: commitEditor() must have closed the editor and stored the text by
    // the time it returns.
    QVERIFY(!m_table->indexWidget(index));
    QCOMPARE(m_table->cellText(2, 3, Qt::EditRole), QStringLiteral("typed"));
    QCOMPARE(m_table->undoStack()->count(), 1);
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Modify Cell"));
    // With the editor already closed, a second call must not push the same text again.
    m_table->commitEditor();
    QCOMPARE(m_table->undoStack()->count(), 1);
}

// Supplies main() with a QApplication, which the widgets need. The moc include follows because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
