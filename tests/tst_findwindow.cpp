/*
 * Tests finding through the main window, from the key press to the new current cell. Ctrl+F opens
 * a modal dialog, so each test hands over a function that operates the dialog while it is shown
 * and records the current cell in shared members. F3 and Shift+F3 repeat the search with the
 * settings left in that dialog, or open it if it has not been shown yet. Each test gets a new
 * window, hence a dialog without earlier settings. Two tests check that text still being typed
 * into a cell is committed before anything is searched.
 */
#include "app/mainwindow.h"
#include "dialogs/finddialog.h"
#include "modalanswerer.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// Settings the find dialog is given before its buttons are pressed.
struct Settings {
    // The order of the members matters, as tests fill this struct by position: text, case,
    // backwards, formula. Members left out keep the defaults, which match a newly made dialog.
    QString text;
    bool caseSensitive = false;
    bool backwards = false;
    bool inFormula = false;
};

} // namespace

class TestFindWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so rows cannot influence each other.
    void init();
    void cleanup();

    void findSearchesWhileTheDialogIsOpen();
    void optionsReachTheSearch_data();
    void optionsReachTheSearch();
    void repeatKeysBeforeTheDialogOpenIt_data();
    void repeatKeysBeforeTheDialogOpenIt();
    void repeatKeysAfterTheDialog();
    void oneDialogKeepsItsSettings();
    void repeatKeyCommitsTypedText();
    void findCommitsTypedText();
    void typedTextGoesToTheTextBox();

private:
    // Opens the find dialog with Ctrl+F; answer gets it while it is shown.
    void runFind(const std::function<void(FindDialog *)> &answer);
    // Gives the dialog its settings, presses Find presses times (noting the current cell after
    // each) and closes it.
    std::function<void(FindDialog *)> search(const Settings &settings, int presses);
    // Makes the window active and gives the table the keyboard, which later key presses need.
    void backToSheet();

    MainWindow *m_window = nullptr;
    Table *m_table = nullptr;
    // Current cell after each press of Find, in order; a test compares the whole list once the
    // dialog is closed.
    QStringList m_seen;
    // Stays true as long as the dialog was visible and modal after each press; one miss makes it
    // false for the rest of the test.
    bool m_openWhileSearching = true;
};

void TestFindWindow::init()
{
    m_window = new MainWindow;
    // Fetched again for each window; the pointer from the previous test belongs to a window that
    // has been deleted.
    m_table = m_window->table();
    QVERIFY(showForTyping(*m_window));
    m_seen.clear();
    m_openWhileSearching = true;
}

void TestFindWindow::cleanup()
{
    m_window->setWindowModified(false);
    delete m_window;
    m_window = nullptr;
}

// Registers the answer first and presses the key second, because the modal dialog is dealt with
// before the key press returns. After that, answered must be true and exactly one dialog must have
// been counted.
void TestFindWindow::runFind(const std::function<void(FindDialog *)> &answer)
{
    ModalAnswerer answerer;
    bool answered = false;
    answerer.then([&answered, answer](QWidget *widget) {
        FindDialog *dialog = qobject_cast<FindDialog *>(widget);
        // Returns from the lambda only; answered then stays false, so the check after the key
        // press fails as well.
        QVERIFY(dialog);
        answered = true;
        answer(dialog);
    });
    // To the cell editor when one is open.
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : m_table, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(answered);
    QCOMPARE(answerer.dialogs, 1);
    backToSheet();
}

// Without a window manager nobody activates the window again once a dialog is gone.
void TestFindWindow::backToSheet()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_table->setFocus();
}

std::function<void(FindDialog *)> TestFindWindow::search(const Settings &settings, int presses)
{
    // Captures settings and presses by copy, because the function runs after search() has returned
    // and its parameters are gone.
    return [this, settings, presses](FindDialog *dialog) {
        dialog->lineEdit->setText(settings.text);
        dialog->caseSensitiveCheckBox->setChecked(settings.caseSensitive);
        dialog->findBackwardsCheckBox->setChecked(settings.backwards);
        dialog->inFormulaCheckBox->setChecked(settings.inFormula);
        // With 0 presses the dialog just stores the settings and closes, which prepares it for F3.
        for (int i = 0; i < presses; ++i) {
            QTest::mouseClick(dialog->findButton, Qt::LeftButton);
            m_seen << currentCellName(*m_table);
            m_openWhileSearching = m_openWhileSearching && dialog->isVisible() && dialog->isModal();
        }
        // Has to be reached in every case: until the dialog closes, the key press that opened it
        // does not return.
        QTest::mouseClick(dialog->closeButton, Qt::LeftButton);
    };
}

void TestFindWindow::findSearchesWhileTheDialogIsOpen()
{
    fill(*m_table, {"B2|x", "D2|x", "C3|x"});
    // Row 1, column 1 is B2. From there four searches give D2, C3, B2 and, after the wrap, D2
    // again.
    m_table->setCurrentCell(1, 1);
    QSignalSpy modified(m_table, &Table::modified);
    runFind(search({QStringLiteral("x")}, 4));
    QCOMPARE(m_seen, (QStringList{"D2", "C3", "B2", "D2"}));
    QVERIFY(m_openWhileSearching);
    QCOMPARE(currentCellName(*m_table), QStringLiteral("D2"));
    // Four searches used one dialog, and it still exists as a child of the window after closing.
    QCOMPARE(m_window->findChildren<FindDialog *>().size(), 1);
    QCOMPARE(m_window->findChild<FindDialog *>()->parentWidget(), m_window);
    // Moving the current cell is no edit: there is nothing to undo and nothing reported as
    // modified.
    QCOMPARE(m_table->undoStack()->count(), 0);
    QCOMPARE(modified.count(), 0);
}

// Rows come in groups that differ in an option, so an option lost on the way to the table changes
// the found cell. "C1" is the start cell and means no match.
void TestFindWindow::optionsReachTheSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<bool>("inFormula");
    QTest::addColumn<QString>("found");

    // A1 holds "=1+1" and shows 2, so "2" is found in values but not in formulas; "1+1" is the
    // reverse.
    QTest::newRow("value") << "2" << false << false << false << "A1";
    QTest::newRow("value, in formulas") << "2" << false << false << true << "C1";
    QTest::newRow("formula, in formulas") << "1+1" << false << true << true << "A1";
    QTest::newRow("formula, in values") << "1+1" << false << false << false << "C1";
    QTest::newRow("any case") << "abc" << false << false << false << "B1";
    QTest::newRow("case-sensitive") << "abc" << true << true << false << "C1";
    QTest::newRow("case-sensitive, same case") << "ABC" << true << false << true << "B1";
    // The two cells with "x" lie on either side of C1: backward meets B1 first, forward D1.
    QTest::newRow("backwards") << "x" << false << true << false << "B1";
    QTest::newRow("forward") << "x" << false << false << false << "D1";
}

void TestFindWindow::optionsReachTheSearch()
{
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, backwards);
    QFETCH(bool, inFormula);
    QFETCH(QString, found);

    fill(*m_table, {"A1|=1+1", "B1|xABCx", "D1|x"});
    // C1 is empty, so it cannot match by itself.
    m_table->setCurrentCell(0, 2);
    runFind(search({text, caseSensitive, backwards, inFormula}, 1));
    QCOMPARE(m_seen, QStringList{found});
}

// Before the find dialog was ever shown, F3 and Shift+F3 open it; closing it searches nothing.
void TestFindWindow::repeatKeysBeforeTheDialogOpenIt_data()
{
    QTest::addColumn<int>("modifier");
    QTest::newRow("F3") << int(Qt::NoModifier);
    QTest::newRow("Shift+F3") << int(Qt::ShiftModifier);
}

void TestFindWindow::repeatKeysBeforeTheDialogOpenIt()
{
    QFETCH(int, modifier);
    // With a single match, F3 and Shift+F3 both reach B2, so one expectation serves both rows.
    fill(*m_table, {"B2|x"});
    m_table->setCurrentCell(0, 0);

    ModalAnswerer answerer;
    bool wasFindDialog = false;
    answerer.then([&wasFindDialog](QWidget *widget) {
        FindDialog *dialog = qobject_cast<FindDialog *>(widget);
        // Noted here and checked later, so that the dialog is closed in any case.
        wasFindDialog = dialog && dialog->isModal();
        if (dialog) {
            dialog->lineEdit->setText(QStringLiteral("x"));
            QTest::mouseClick(dialog->closeButton, Qt::LeftButton);
        }
    });
    QTest::keyClick(m_table, Qt::Key_F3, Qt::KeyboardModifiers(modifier));
    QVERIFY(wasFindDialog);
    QCOMPARE(answerer.dialogs, 1);
    // The dialog was closed without pressing Find, so the key that opened it must not search
    // afterwards.
    QCOMPARE(currentCellName(*m_table), QStringLiteral("A1"));
    backToSheet();

    // Now the key searches with the text left in the dialog, without showing it.
    QTest::keyClick(m_table, Qt::Key_F3, Qt::KeyboardModifiers(modifier));
    QCOMPARE(currentCellName(*m_table), QStringLiteral("B2"));
    // Gives a dialog opened with a delay time to appear; the count stays at the 1 from the first
    // key press.
    QTest::qWait(50);
    QCOMPARE(answerer.dialogs, 1);
}

// F3 always searches forward and Shift+F3 backward, whatever the dialog's backwards box says.
void TestFindWindow::repeatKeysAfterTheDialog()
{
    fill(*m_table, {"B2|x", "D2|x", "C3|x"});
    m_table->setCurrentCell(1, 1);
    Settings settings{QStringLiteral("x")};
    settings.backwards = true;
    runFind(search(settings, 1));
    QCOMPARE(m_seen, QStringList{"C3"});

    // No answer is registered, as this one is here to show that the repeat keys open no dialog.
    ModalAnswerer answerer;
    QStringList seen;
    for (const int modifier : {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ShiftModifier}) {
        QTest::keyClick(m_table, Qt::Key_F3, Qt::KeyboardModifiers(modifier));
        seen << currentCellName(*m_table);
    }
    // From C3, F3 wraps to B2 and goes on to D2; Shift+F3 returns to B2 and then wraps back to C3.
    QCOMPARE(seen, (QStringList{"B2", "D2", "B2", "C3"}));
    QTest::qWait(50);
    QCOMPARE(answerer.dialogs, 0);
}

void TestFindWindow::oneDialogKeepsItsSettings()
{
    // Closes with Escape after changing the settings: leaving the dialog that way must not undo
    // them.
    runFind([](FindDialog *dialog) {
        dialog->lineEdit->setText(QStringLiteral("abc"));
        dialog->caseSensitiveCheckBox->setChecked(true);
        dialog->inFormulaCheckBox->setChecked(true);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    FindDialog *first = m_window->findChild<FindDialog *>();

    FindDialog *second = nullptr;
    bool kept = false;
    runFind([&second, &kept](FindDialog *dialog) {
        second = dialog;
        // Kept in a flag, so that a mismatch cannot skip the close() below.
        kept = dialog->lineEdit->text() == QLatin1String("abc") && dialog->caseSensitiveCheckBox->isChecked()
            && !dialog->findBackwardsCheckBox->isChecked() && dialog->inFormulaCheckBox->isChecked();
        dialog->close();
    });
    // An equal address could also come from a dialog deleted and made anew; the kept settings and
    // the count of one rule that out.
    QCOMPARE(second, first);
    QVERIFY(kept);
    QCOMPARE(m_window->findChildren<FindDialog *>().size(), 1);
}

// F3 while a cell editor holds typed text: the text becomes the cell's, then the search runs.
void TestFindWindow::repeatKeyCommitsTypedText()
{
    // Opens and closes the dialog once, because F3 searches at once only after the dialog has been
    // shown.
    runFind(search({QStringLiteral("needle")}, 0));
    fill(*m_table, {"C3|needle"});
    m_table->setCurrentCell(0, 0);
    typeIntoCurrentCell(m_table, QStringLiteral("needle"));
    const QModelIndex a1 = m_table->model()->index(0, 0);
    // A cell has an index widget while its editor is open; the same check below must find it gone.
    QVERIFY(m_table->indexWidget(a1));

    // Sent to the editor, which has the focus, and not to the table: the shortcut has to work from
    // inside it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("needle"));
    // The typed text is one undo step, and the searches that follow must not add to it.
    QCOMPARE(m_table->undoStack()->count(), 1);
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Modify Cell"));
    QVERIFY(!m_table->indexWidget(a1));
    QCOMPARE(currentCellName(*m_table), QStringLiteral("C3"));

    // Wraps from C3 to A1, which matches only because the typed text has become the cell's.
    QTest::keyClick(m_table, Qt::Key_F3);
    QCOMPARE(currentCellName(*m_table), QStringLiteral("A1"));
    QTest::keyClick(m_table, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(currentCellName(*m_table), QStringLiteral("C3"));
    QCOMPARE(m_table->undoStack()->count(), 1);
}

// Ctrl+F while a cell editor holds typed text: the text is the cell's before the dialog shows.
void TestFindWindow::findCommitsTypedText()
{
    fill(*m_table, {"E5|typed"});
    m_table->setCurrentCell(1, 1);
    typeIntoCurrentCell(m_table, QStringLiteral("typed"));
    QString atOpening;
    runFind([this, &atOpening](FindDialog *dialog) {
        // Read as soon as the dialog is up and before any search, so the commit cannot be a result
        // of pressing Find.
        atOpening = m_table->cellText(1, 1, Qt::EditRole);
        dialog->lineEdit->setText(QStringLiteral("typed"));
        // From B2 the first press finds E5. The second wraps round to B2 itself, whose text was
        // typed a moment before.
        dialog->findButton->click();
        m_seen << currentCellName(*m_table);
        dialog->findButton->click();
        m_seen << currentCellName(*m_table);
        dialog->close();
    });
    QCOMPARE(atOpening, QStringLiteral("typed"));
    QCOMPARE(m_seen, (QStringList{"E5", "B2"}));
    QCOMPARE(m_table->undoStack()->count(), 1);
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("typed"));
}

// Ctrl+F, then the text typed at once and Return: the dialog opens with the keyboard in its
// text box.
void TestFindWindow::typedTextGoesToTheTextBox()
{
    fill(*m_table, {"C3|needle"});
    m_table->setCurrentCell(0, 0);
    QString typed;
    runFind([this, &typed](FindDialog *dialog) {
        // If the dialog does not become active, typed stays empty and the comparison below fails,
        // while reject() still closes the dialog.
        if (QTest::qWaitForWindowActive(dialog)) {
            // Typed into the focused widget without naming the text box, since the focus is what
            // is being tested.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("need"));
            typed = dialog->lineEdit->text();
            // Return presses Find, and "need" matches as a part of "needle" in C3.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            m_seen << currentCellName(*m_table);
        }
        dialog->reject();
    });
    QCOMPARE(typed, QStringLiteral("need"));
    QCOMPARE(m_seen, QStringList{"C3"});
}

QTEST_MAIN(TestFindWindow)
#include "tst_findwindow.moc"
