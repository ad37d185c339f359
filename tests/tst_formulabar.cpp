/*
 * Drives a real MainWindow through its formula toolbar and checks the link with the table in both
 * directions: selecting cells fills the cell box and formula box, while Return in a box moves the
 * selection or writes the cell. init() builds a fresh window before every test and every data row,
 * so undo counts start at zero. Tests that click and type first show the window and wait until it
 * is active, because keyboard focus depends on that; the others set text or emit signals directly.
 */
#include "app/mainwindow.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// A single cell comes out with both corners, as in "D4:D4", whereas the cell box shows just "D4"
// for it. An empty range has no corners to encode, so it is caught first.
QString rangeName(const QTableWidgetSelectionRange &range)
{
    if (range.rowCount() <= 0 || range.columnCount() <= 0)
        return QStringLiteral("none");
    QString name;
    Table::encodeRange(name, range);
    return name;
}

// Reads the current cell and ignores the selection, so a test can check both apart: after "b2:a1"
// the current cell is A1 and the selection A1:B2.
QString currentName(const Table *table)
{
    QString name;
    Table::encodePosition(name, table->currentRow(), table->currentColumn());
    return name;
}

} // namespace

class TestFormulaBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newWindow();
    void boxesFollowSelection_data();
    void boxesFollowSelection();
    void formulaBoxShowsEnteredText();
    void formulaBoxReturnWritesCell();
    void formulaBoxReturnWithoutChangeAddsStep();
    void formulaBoxReturnWithoutCurrentCell();
    void unsubmittedTextIsLost();
    void cellBoxGoesToCellOrBlock_data();
    void cellBoxGoesToCellOrBlock();
    void labelMovesFocusToCellBox();

private:
    void typeInto(QLineEdit *box, const QString &text);

    // Owned by the fixture: init() creates it and cleanup() deletes it. The pointers below are
    // looked up from it again in each init() and must not be used after cleanup().
    MainWindow *m_window = nullptr;
    Table *m_table = nullptr;
    QLabel *m_label = nullptr;
    QLineEdit *m_cellBox = nullptr;
    QLineEdit *m_formulaBox = nullptr;
};

void TestFormulaBar::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestFormulaBar::init()
{
    m_window = new MainWindow;
    m_table = m_window->table();
    QToolBar *formulaToolBar = toolBar(*m_window, QStringLiteral("Formula Toolbar"));
    QVERIFY(formulaToolBar);
    // QToolBar keeps one action per added widget, so 3 leaves room for the label and the two boxes
    // only.
    QCOMPARE(formulaToolBar->actions().size(), 3);
    m_label = locationLabel(*m_window);
    m_cellBox = cellBox(*m_window);
    m_formulaBox = formulaBox(*m_window);
    QVERIFY(m_label && m_cellBox && m_formulaBox);
}

void TestFormulaBar::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// Replaces whatever the box holds by real mouse and key events. The window must already be active,
// or the box never gets focus. An empty text leaves the box cleared, which the "empty" row of the
// cell box test uses.
void TestFormulaBar::typeInto(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

void TestFormulaBar::newWindow()
{
    QCOMPARE(m_label->text(), QStringLiteral("Current &location: "));
    QCOMPARE(m_label->buddy(), m_cellBox);
    QCOMPARE(m_cellBox->text(), QStringLiteral("A1"));
    QCOMPARE(m_formulaBox->text(), QString());
    // Wide enough for a block name, and fixed.
    const int width = QLabel(QStringLiteral("NNN00:NNN00")).sizeHint().width();
    QCOMPARE(m_cellBox->minimumWidth(), width);
    QCOMPARE(m_cellBox->maximumWidth(), width);
    // With a validator, QLineEdit would hold back returnPressed for text it does not accept;
    // without one, Return submits any text.
    QVERIFY(!m_formulaBox->validator());
}

// Rows and columns count from 0, so 11, 1 is B12. A top of -1 tells the test to select nothing.
void TestFormulaBar::boxesFollowSelection_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("cellBox");
    QTest::addColumn<QString>("formulaBox");

    QTest::newRow("one cell") << 11 << 1 << 11 << 1 << "B12" << "in B12";
    QTest::newRow("block") << 0 << 0 << 2 << 2 << "A1:C3" << "in A1";
    QTest::newRow("one row") << 4 << 1 << 4 << 3 << "B5:D5" << "";
    // The boxes follow different state: with no selection the cell box falls back to A1, while the
    // formula box still shows the text of the current cell, B12.
    QTest::newRow("nothing selected") << -1 << -1 << -1 << -1 << "A1" << "in B12";
}

void TestFormulaBar::boxesFollowSelection()
{
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, bottom);
    QFETCH(int, right);
    QFETCH(QString, cellBox);
    QFETCH(QString, formulaBox);

    m_table->setCellText(11, 1, QStringLiteral("in B12"));
    m_table->setCellText(0, 0, QStringLiteral("in A1"));
    m_table->setCurrentCell(11, 1);
    // Clearing the selection leaves B12 current, which is the state the "nothing selected" row
    // examines.
    m_table->clearSelection();
    if (top >= 0) {
        // Making the top left cell current comes first, since setCurrentCell() would replace a
        // block selected before it; setRangeSelected() then extends the selection without moving
        // the current cell.
        m_table->setCurrentCell(top, left);
        m_table->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    }
    QCOMPARE(m_cellBox->text(), cellBox);
    QCOMPARE(m_formulaBox->text(), formulaBox);
}

// The box shows the formula as entered, not its result.
void TestFormulaBar::formulaBoxShowsEnteredText()
{
    m_table->setCellText(1, 0, QStringLiteral("=A1+1"));
    m_table->setCurrentCell(1, 0);
    QCOMPARE(m_formulaBox->text(), QStringLiteral("=A1+1"));
}

void TestFormulaBar::formulaBoxReturnWritesCell()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_table->setCurrentCell(2, 2);
    typeInto(m_formulaBox, QStringLiteral("=2*3"));
    QTest::keyClick(m_formulaBox, Qt::Key_Return);

    QCOMPARE(m_table->cellText(2, 2, Qt::EditRole), QStringLiteral("=2*3"));
    QCOMPARE(m_table->undoStack()->count(), 1);
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Modify Cell"));
    QCOMPARE(QApplication::focusWidget(), m_table);
    QVERIFY(m_window->isWindowModified());

    // Undo changes the cell while the current cell stays put, so the box has to refresh on the
    // content change too.
    m_table->undoStack()->undo();
    QCOMPARE(m_table->cellText(2, 2, Qt::EditRole), QString());
    QCOMPARE(m_formulaBox->text(), QString());
}

void TestFormulaBar::formulaBoxReturnWithoutChangeAddsStep()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_table->setCellText(0, 1, QStringLiteral("kept"));
    m_table->setCurrentCell(0, 1);
    QTest::mouseClick(m_formulaBox, Qt::LeftButton);
    QTest::keyClick(m_formulaBox, Qt::Key_Return);
    QTest::mouseClick(m_formulaBox, Qt::LeftButton);
    QTest::keyClick(m_formulaBox, Qt::Key_Return);

    // setCellText() adds no undo step, so both steps come from the two Returns. Undoing one
    // restores the text written by the other, which is the same "kept".
    QCOMPARE(m_table->undoStack()->count(), 2);
    QCOMPARE(m_table->undoStack()->undoText(), QStringLiteral("Modify Cell"));
    m_table->undoStack()->undo();
    QCOMPARE(m_table->cellText(0, 1, Qt::EditRole), QStringLiteral("kept"));
}

void TestFormulaBar::formulaBoxReturnWithoutCurrentCell()
{
    m_table->setCurrentCell(-1, -1);
    m_formulaBox->setText(QStringLiteral("lost"));
    // Emitting the signal directly needs neither focus nor a shown window. With no current cell a
    // step is still pushed, but no item is created.
    emit m_formulaBox->returnPressed();

    QCOMPARE(m_table->undoStack()->count(), 1);
    QCOMPARE(itemCount(*m_table), 0);
}

void TestFormulaBar::unsubmittedTextIsLost()
{
    m_table->setCellText(3, 0, QStringLiteral("four"));
    m_table->setCurrentCell(0, 0);
    m_formulaBox->setText(QStringLiteral("typed, no Return"));
    // Moving to A4 overwrites the box with that cell's text; A1 was never written, so it stays
    // empty and nothing can be undone.
    m_table->setCurrentCell(3, 0);
    QCOMPARE(m_formulaBox->text(), QStringLiteral("four"));
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QString());
    QCOMPARE(m_table->undoStack()->count(), 0);
}

void TestFormulaBar::cellBoxGoesToCellOrBlock_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("current");   // afterwards
    QTest::addColumn<QString>("selection"); // afterwards
    QTest::addColumn<QString>("cellBox");   // afterwards

    // Before each row D4 is current and selected.
    QTest::newRow("c5") << "c5" << "C5" << "C5:C5" << "C5";
    QTest::newRow("Z100") << "Z100" << "Z100" << "Z100:Z100" << "Z100";
    // Refused input leaves the current cell and selection at D4, and the box keeps the text as
    // typed.
    QTest::newRow("AA1") << "AA1" << "D4" << "D4:D4" << "AA1";
    QTest::newRow("A101") << "A101" << "D4" << "D4:D4" << "A101";
    // Lower case and swapped corners are accepted: the box shows the normalized A1:B2, and the top
    // left corner becomes current.
    QTest::newRow("b2:a1") << "b2:a1" << "A1" << "A1:B2" << "A1:B2";
    QTest::newRow("A1:Z100") << "A1:Z100" << "A1" << "A1:Z100" << "A1:Z100";
    QTest::newRow("A1:A5") << "A1:A5" << "A1" << "A1:A5" << "A1:A5";
    // One corner out of range refuses the whole block; it is not clipped to the sheet.
    QTest::newRow("A1:AA5") << "A1:AA5" << "D4" << "D4:D4" << "A1:AA5";
    QTest::newRow("A1:B101") << "A1:B101" << "D4" << "D4:D4" << "A1:B101";
    QTest::newRow("A0") << "A0" << "D4" << "D4:D4" << "A0";
    QTest::newRow("hello") << "hello" << "D4" << "D4:D4" << "hello";
    QTest::newRow("empty") << "" << "D4" << "D4:D4" << "";
}

void TestFormulaBar::cellBoxGoesToCellOrBlock()
{
    QFETCH(QString, typed);
    QFETCH(QString, current);
    QFETCH(QString, selection);
    QFETCH(QString, cellBox);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_table->setCurrentCell(3, 3);
    QCOMPARE(rangeName(m_table->selectedRange()), QStringLiteral("D4:D4"));

    typeInto(m_cellBox, typed);
    QTest::keyClick(m_cellBox, Qt::Key_Return);

    // Focus returns to the table for refused input as well.
    QCOMPARE(QApplication::focusWidget(), m_table);
    QCOMPARE(currentName(m_table), current);
    // Exactly one range shows that the new selection replaced D4 instead of being added to it.
    QCOMPARE(m_table->selectedRanges().size(), 1);
    QCOMPARE(rangeName(m_table->selectedRange()), selection);
    QCOMPARE(m_cellBox->text(), cellBox);
    QCOMPARE(m_table->undoStack()->count(), 0);
}

void TestFormulaBar::labelMovesFocusToCellBox()
{
    QVERIFY(showForTyping(*m_window));
    // Alt+L comes from the "&l" in the label's text, and QLabel passes the focus on to its buddy,
    // the cell box.
    QTest::keyClick(m_window, Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), m_cellBox);
}

QTEST_MAIN(TestFormulaBar)
#include "tst_formulabar.moc"
