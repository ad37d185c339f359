// Sort as a user runs it: the Tools menu's action, its dialog and its undo step.
#include "app/mainwindow.h"
#include "dialogs/sortdialog.h"
#include "modalanswerer.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// Lets choose set up the sort dialog, then clicks its OK (or Cancel).
ModalAnswerer::Answer sortAnswer(std::function<void(SortDialog *)> choose, bool accept = true)
{
    // The lambda runs after sortAnswer() has returned, so it holds its own copies of choose and
    // accept. Locals that choose captured by reference must still outlive the dialog.
    return [choose, accept](QWidget *widget) {
        SortDialog *dialog = qobject_cast<SortDialog *>(widget);
        // QFAIL returns from the lambda at once, so the button is clicked before it; a modal
        // dialog left open would keep its event loop waiting.
        if (!dialog) {
            ModalAnswerer::clickButton(widget, QMessageBox::Ok);
            QFAIL("expected the sort dialog");
        }
        // Callers pass {} to leave the dialog's defaults alone. That makes an empty std::function,
        // which would throw if called.
        if (choose)
            choose(dialog);
        dialog->buttonBox->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    };
}

} // namespace

// QTest calls init() and cleanup() around each test function and each data row, so no cell,
// selection or undo step carries over from one case to the next.
class TestSortWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingToSort_data();
    void nothingToSort();
    void sortByTheDialog();
    void cancelChangesNothing();
    void sortColumnsByTheDialog();
    void customOrderByTheDialog_data();
    void customOrderByTheDialog();
    void typedTextIsCommittedFirst();

private:
    void trigger();

    MainWindow *m_window = nullptr;
    // Taken from m_window in init() and not deleted separately; usable only while that window
    // lives.
    Table *m_table = nullptr;
};

void TestSortWindow::init()
{
    m_window = new MainWindow;
    m_table = m_window->table();
    QVERIFY(showForTyping(*m_window));
}

void TestSortWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestSortWindow::trigger()
{
    // The qualifier is needed: inside the class, the plain name finds this member and hides the
    // helper of the same name.
    TestSupport::trigger(*m_window, QStringLiteral("&Sort"));
}

void TestSortWindow::nothingToSort_data()
{
    QTest::addColumn<QString>("selection"); // empty: nothing selected
    QTest::addColumn<bool>("opensDialog");
    QTest::newRow("nothing selected") << "" << false;
    // A selection alone is not enough: one cell has a single row and a single column, so neither
    // direction has anything to reorder. Two cells either way, as in the next rows, open the
    // dialog.
    QTest::newRow("one cell") << "B2" << false;
    QTest::newRow("one row of two columns") << "B2:C2" << true;
    QTest::newRow("one column of two rows") << "B2:B3" << true;
}

void TestSortWindow::nothingToSort()
{
    QFETCH(QString, selection);
    QFETCH(bool, opensDialog);
    fill(*m_table, {"B2|b", "C2|a", "B3|a"});
    // Cleared after filling, so that the check at the end speaks for the sort command alone.
    m_window->setWindowModified(false);
    // A single name is doubled into a block: "B2" becomes "B2:B2".
    if (selection.isEmpty())
        m_table->clearSelection();
    else
        selectBlock(*m_table, selection.contains(':') ? selection : selection + ":" + selection);
    QCOMPARE(m_table->selectedRanges().isEmpty(), selection.isEmpty());

    // The message box is answered with OK.
    ModalAnswerer answerer;
    // The sort dialog is cancelled, so both outcomes can share the checks at the end: no undo step
    // and an unmodified window.
    if (opensDialog)
        answerer.then(sortAnswer({}, false));
    trigger();
    // Processes events until the count is reached or time runs out, so the dialog may also open
    // after trigger() has returned.
    QTRY_COMPARE(answerer.dialogs, 1);
    if (opensDialog) {
        // The sort dialog counts in dialogs but not in boxes, which tells it apart from a message
        // box.
        QVERIFY(answerer.boxes.isEmpty());
    } else {
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes.first().title, QStringLiteral("Nothing to sort"));
        QCOMPARE(answerer.boxes.first().text, QStringLiteral("You should select at least 2 rows/columns to sort."));
    }
    QCOMPARE(m_table->undoStack()->count(), 0);
    QVERIFY(!m_window->isWindowModified());
}

// Sorting B2:D5 by column C descending through the dialog, then undoing it.
void TestSortWindow::sortByTheDialog()
{
    // Rows 2 and 5 tie with 2 in column C, to show whether equal keys keep their order. D2 is a
    // formula inside the block, and A1 one outside that reads into it.
    fill(*m_table, {"B2|first", "C2|2", "D2|=C2*10", "B3|second", "C3|9", "B4|third", "C4|10", "D4|x",
                    "B5|fourth", "C5|2", "A1|=C5"});
    selectBlock(*m_table, "B2:D5");
    m_window->setWindowModified(false);
    // The range takes top, left, bottom, right, counted from 0, so 1, 1, 4, 3 is B2:D5. The edit
    // role gives formulas as typed, not their results.
    const QString before = m_table->rangeToText(QTableWidgetSelectionRange(1, 1, 4, 3), Qt::EditRole);

    ModalAnswerer answerer;
    QStringList offered;
    answerer.then(sortAnswer([&offered](SortDialog *dialog) {
        for (int i = 0; i < dialog->firstKeyComboBox->count(); ++i)
            offered << dialog->firstKeyComboBox->itemText(i);
        // Entries count from the block's first column: 0 is Column B, so 1 is Column C. In the
        // order box, 1 is descending.
        dialog->firstKeyComboBox->setCurrentIndex(1);
        dialog->firstKeyOrderComboBox->setCurrentIndex(1);
    }));
    trigger();
    QTRY_COMPARE(undoTexts(m_table->undoStack()), QStringList{"Sort"});
    QCOMPARE(offered, (QStringList{"Column B", "Column C", "Column D"}));
    QVERIFY(m_window->isWindowModified());
    // Text order, descending: 9, 2, 2 (in their former order), 10.
    QCOMPARE(m_table->rangeToText(QTableWidgetSelectionRange(1, 1, 4, 3), Qt::EditRole),
             QStringLiteral("second\t9\t\nfirst\t2\t=C2*10\nfourth\t2\t\nthird\t10\tx"));
    // The moved formula still reads C2, which now holds 9; A1 still reads C5.
    QCOMPARE(shown(*m_table, "D3"), QStringLiteral("90"));
    // C5 held 2 and now holds the 10 that came from C4, so A1 must have been recalculated although
    // it lies outside the block.
    QCOMPARE(shown(*m_table, "A1"), QStringLiteral("10"));

    m_table->undoStack()->undo();
    QCOMPARE(m_table->rangeToText(QTableWidgetSelectionRange(1, 1, 4, 3), Qt::EditRole), before);
    QCOMPARE(selectionName(*m_table), QStringLiteral("B2:D5"));
}

void TestSortWindow::cancelChangesNothing()
{
    fill(*m_table, {"A1|b", "A2|a"});
    selectBlock(*m_table, "A1:A2");
    m_window->setWindowModified(false);
    ModalAnswerer answerer;
    answerer.then(sortAnswer([](SortDialog *dialog) { dialog->firstKeyOrderComboBox->setCurrentIndex(1); }, false));
    trigger();
    // A cancelled dialog leaves no undo step to wait for, so the test waits for the dialog count
    // instead.
    QTRY_COMPARE(answerer.dialogs, 1);
    QCOMPARE(m_table->undoStack()->count(), 0);
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("b"));
    QVERIFY(!m_window->isWindowModified());
}

// Switching to columns offers the block's rows as keys, each box back at its first entry.
void TestSortWindow::sortColumnsByTheDialog()
{
    fill(*m_table, {"C3|3", "D3|1", "E3|2", "C4|c", "D4|a", "E4|b"});
    selectBlock(*m_table, "C3:E4");
    ModalAnswerer answerer;
    QStringList offered;
    QList<int> chosen;
    answerer.then(sortAnswer([&](SortDialog *dialog) {
        // Both boxes are moved off their first entry before the switch; otherwise the zeros in
        // chosen would prove nothing.
        dialog->firstKeyComboBox->setCurrentIndex(2);
        dialog->secondKeyComboBox->setCurrentIndex(1);
        // click() behaves like the user's click and also emits clicked(), which setChecked() would
        // not.
        dialog->sortColumnsRadioButton->click();
        for (int i = 0; i < dialog->secondKeyComboBox->count(); ++i)
            offered << dialog->secondKeyComboBox->itemText(i);
        chosen << dialog->firstKeyComboBox->currentIndex() << dialog->secondKeyComboBox->currentIndex();
        dialog->firstKeyComboBox->setCurrentIndex(1);
    }));
    trigger();
    QTRY_COMPARE(m_table->undoStack()->count(), 1);
    QCOMPARE(offered, (QStringList{"Non", "Row 3", "Row 4"}));
    QCOMPARE(chosen, (QList<int>{0, 0}));
    // Whole columns move: D, E, C is the ascending order of 3, 1, 2 as well as of c, a, b.
    QCOMPARE(m_table->rangeToText(QTableWidgetSelectionRange(2, 2, 3, 4), Qt::EditRole), QStringLiteral("1\t2\t3\na\tb\tc"));
}

void TestSortWindow::customOrderByTheDialog_data()
{
    QTest::addColumn<bool>("useCustomOrder");
    QTest::addColumn<QString>("sorted");
    // The month order, with the dialog's case-insensitive default: months in their order, the
    // rest after in their former order.
    QTest::newRow("months") << true << "january\nFebruary\nMarch\nDecember\ntotal\nFeb";
    // Unchecked, the box's text counts for nothing: the plain order.
    QTest::newRow("unchecked") << false << "December\nFeb\nFebruary\njanuary\nMarch\ntotal";
}

void TestSortWindow::customOrderByTheDialog()
{
    QFETCH(bool, useCustomOrder);
    QFETCH(QString, sorted);
    fill(*m_table, {"A1|March", "A2|total", "A3|january", "A4|December", "A5|Feb", "A6|February"});
    selectBlock(*m_table, "A1:A6");
    ModalAnswerer answerer;
    QStringList orders;
    // Starts as true, so the check below fails if the lambda never runs.
    bool enabledAtFirst = true;
    answerer.then(sortAnswer([&](SortDialog *dialog) {
        // Each entry is a comma-separated list; its first word is enough to identify it.
        for (int i = 0; i < dialog->customOrderComboBox->count(); ++i)
            orders << dialog->customOrderComboBox->itemText(i).section(QLatin1Char(','), 0, 0);
        enabledAtFirst = dialog->customOrderComboBox->isEnabled();
        if (useCustomOrder)
            dialog->useCustomOrderCheckBox->click();
        // Set in both cases, since code can change a disabled box too. In the unchecked case this
        // gives the sort a month list that it has to ignore.
        dialog->customOrderComboBox->setCurrentIndex(1);
    }));
    trigger();
    QTRY_COMPARE(m_table->undoStack()->count(), 1);
    QCOMPARE(orders, (QStringList{"Monday", "January", "Zero", "First"}));
    QVERIFY(!enabledAtFirst);
    // In the plain order january stands before March, which only a case-insensitive comparison
    // gives. In the month order Feb stays behind total, because it must match a whole entry and
    // not just the start of February.
    QCOMPARE(m_table->rangeToText(QTableWidgetSelectionRange(0, 0, 5, 0), Qt::EditRole), sorted);
}

// Text typed into the block's current cell and not committed is committed first, then sorted
// with the rest.
void TestSortWindow::typedTextIsCommittedFirst()
{
    fill(*m_table, {"B2|m", "B3|z", "B4|a"});
    selectBlock(*m_table, "B2:B4");
    typeIntoCurrentCell(m_table, QStringLiteral("q"));
    // indexWidget() returns the open editor of B2, which proves that the typed text is still
    // pending when the sort starts.
    QVERIFY(m_table->indexWidget(m_table->model()->index(1, 1)));

    ModalAnswerer answerer;
    answerer.then(sortAnswer({}));
    trigger();
    // The commit is a step of its own and comes first, so the sort works on q, z, a and not on m,
    // z, a.
    QTRY_COMPARE(undoTexts(m_table->undoStack()), (QStringList{"Modify Cell", "Sort"}));
    QVERIFY(!m_table->indexWidget(m_table->model()->index(1, 1)));
    QCOMPARE(m_table->rangeToText(QTableWidgetSelectionRange(1, 1, 3, 1), Qt::EditRole), QStringLiteral("a\nq\nz"));
    QCOMPARE(selectionName(*m_table), QStringLiteral("B2:B4"));
    // The first undo takes back only the sort and leaves the typed q in B2; the second brings back
    // m.
    m_table->undoStack()->undo();
    QCOMPARE(m_table->rangeToText(QTableWidgetSelectionRange(1, 1, 3, 1), Qt::EditRole), QStringLiteral("q\nz\na"));
    m_table->undoStack()->undo();
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("m"));
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestSortWindow)
#include "tst_sortwindow.moc"
