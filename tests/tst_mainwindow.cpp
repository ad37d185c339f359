/*
 * Checks the main window's menus, toolbars, status bar text and action states against the cells
 * and selection of its table. The expected layout is kept as text: describe() turns a list of
 * actions into one line, and layout() compares these lines with the Layout table. Other tests look
 * an action up by its text, trigger it or change the table, and then read what the window shows.
 * Each test function and data row gets a new MainWindow that is not shown; tests that depend on
 * focus, shortcuts or geometry show it themselves first.
 */
#include "app/mainwindow.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// The window's layout: one line per menu, the toolbar and the sheet's context menu.
// "|" is a separator; a submenu is written as its text followed by its entries in brackets.
const char *const FormatMenu =
    "&Data Format [&Text Line (default), T&ime, &Date, I&nteger, D&ecimal], &Font.., |, "
    "Align &Left, Align &Center, Align &Right, |, &Background Color, &Text Color";
// Each pair holds a heading and the line describe() must give for it. The order matters: layout()
// compares by position, first the menus from left to right, then the toolbar, then the context
// menu. FormatMenu is used twice because the context menu offers the same entries as a submenu.
const QList<QPair<QString, QString>> Layout = {
    {"menu &File", "&New, &Open, |, &Save, Save &As, |, &Exit"},
    {"menu &Edit", "Undo, Redo, |, &Copy, C&ut, &Paste, |, &Find..., Find &Next, Find &Previous, |, "
                   "&Delete, Delete Entire &Row(s), Delete Entire C&olumn(s), |, "
                   "Select &All, Select Current Ro&w, Select Current Co&lumn"},
    {"menu &Insert", "Insert &Rows, Insert &Columns, |, Insert &Image..."},
    {"menu Fo&rmat", FormatMenu},
    {"menu &Tools", "&Sort"},
    {"menu &Options", "&Show Grid"},
    {"menu &Help", "&Function List, |, &About Pellicor, About &Qt"},
    {"toolbar Main Toolbar", "&New, &Open, |, &Save, Save &As, |, Undo, Redo, |, &Copy, C&ut, &Paste, |, "
                             "Align &Left, Align &Center, Align &Right, |, &Font.., &Background Color, &Text Color"},
    {"context menu", QStringLiteral("Cell Format [") + FormatMenu + "], |, Undo, Redo, |, &Copy, C&ut, &Paste, |, "
                     "&Delete, Delete Entire &Row(s), Delete Entire C&olumn(s), |, &Show Grid"},
};

// Lists the actions in order, separated by ", ", and calls itself for submenus. A submenu with two
// entries A and B comes out as "Text [A, B]", nested to whatever depth the menus have.
QString describe(const QList<QAction *> &actions)
{
    QStringList entries;
    for (const QAction *action : actions) {
        // Comes first because a separator is an action too and would otherwise be listed by its
        // text.
        if (action->isSeparator())
            entries << QStringLiteral("|");
        else if (action->menu())
            entries << action->text() + QStringLiteral(" [") + describe(action->menu()->actions()) + QLatin1Char(']');
        else
            entries << action->text();
    }
    return entries.join(QStringLiteral(", "));
}

} // namespace

// Fixture for the window tests. Qt Test calls init() and cleanup() around every data row as well,
// so a check mark or a selection left by one row cannot reach the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout();
    void actions_data();
    void actions();
    void everyActionIsInAMenu();
    void alignActionsAreExclusive();
    void toolBarRows();
    void statusBarStartsWithNoCellText();
    void statusBar_data();
    void statusBar();
    void statusBarFollowsEdits();
    void alignActionsFollowSelection_data();
    void alignActionsFollowSelection();
    void saveActionFollowsModifiedFlag();
    void showGrid();
    void selectActions();
    void exitClosesWindow();

private:
    MainWindow *m_window = nullptr;
    // Fetched from m_window and not deleted here; init() renews it together with the window.
    Table *m_table = nullptr;
};

void TestMainWindow::initTestCase()
{
    // Set before the first window is created, because widgets take over the default locale at that
    // moment.
    QLocale::setDefault(QLocale::c());
}

void TestMainWindow::init()
{
    m_window = new MainWindow;
    m_table = m_window->table();
}

void TestMainWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestMainWindow::layout()
{
    // The undo and redo actions show the toolkit's own text while the stack is empty.
    QAction *undo = m_window->menuBar()->actions().at(1)->menu()->actions().at(0);
    QAction *redo = m_window->menuBar()->actions().at(1)->menu()->actions().at(1);
    // Checked before normalise replaces these texts below, since the replacement would hide a
    // wrong one.
    QCOMPARE(undo->text(), QUndoStack::tr("Undo", "Default text for undo action"));
    QCOMPARE(redo->text(), QUndoStack::tr("Redo", "Default text for redo action"));
    // Puts the plain words "Undo" and "Redo" in place of the toolkit's text, which may be
    // translated, so that Layout can be written with fixed words.
    const auto normalise = [&](QString text) {
        return text.replace(undo->text(), QStringLiteral("Undo")).replace(redo->text(), QStringLiteral("Redo"));
    };

    QStringList actual;
    for (QAction *menu : m_window->menuBar()->actions())
        actual << QStringLiteral("menu ") + menu->text() + QStringLiteral(": ") + describe(menu->menu()->actions());
    QToolBar *main = toolBar(*m_window, QStringLiteral("Main Toolbar"));
    QVERIFY(main);
    actual << QStringLiteral("toolbar ") + main->windowTitle() + QStringLiteral(": ") + describe(main->actions());
    // With this policy Qt builds the context menu from the table's own actions, which is why
    // describing m_table->actions() describes the menu.
    QCOMPARE(m_table->contextMenuPolicy(), Qt::ActionsContextMenu);
    actual << QStringLiteral("context menu: ") + describe(m_table->actions());

    // Has to hold before the loop, which uses one index for both lists.
    QCOMPARE(actual.size(), Layout.size());
    for (int i = 0; i < Layout.size(); ++i) {
        const QString expected = Layout.at(i).first + QStringLiteral(": ") + Layout.at(i).second;
        const QString got = normalise(actual.at(i));
        // On failure this prints the two lines one below the other, so that the entry that differs
        // can be found in a long menu.
        QVERIFY2(got == expected, qPrintable(QStringLiteral("\n   got: ") + got + QStringLiteral("\nwanted: ") + expected));
    }
}

// One row per action. The text serves as the row's name and as the key by which actions() finds
// the action, so it must match the action's text including the "&".
void TestMainWindow::actions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("checkable");

    // Undo and redo are looked up by the toolkit's text, translated or not, just as layout()
    // expects them.
    const QString undo = QUndoStack::tr("Undo", "Default text for undo action");
    const QString redo = QUndoStack::tr("Redo", "Default text for redo action");
    const struct { QString text; const char *shortcut; const char *icon; bool checkable; } rows[] = {
        {undo, "Ctrl+Z", "undo", false},
        {redo, "Ctrl+Y", "redo", false},
        {"&New", "Ctrl+N", "new", false},
        {"&Open", "Ctrl+O", "open", false},
        {"&Save", "Ctrl+S", "save", false},
        {"Save &As", "Ctrl+Shift+S", "saveAs", false},
        {"&Exit", "Ctrl+Q", "", false},
        {"&Copy", "Ctrl+C", "copy", false},
        {"C&ut", "Ctrl+X", "cut", false},
        {"&Paste", "Ctrl+V", "paste", false},
        {"&Find...", "Ctrl+F", "find", false},
        {"Find &Next", "F3", "", false},
        {"Find &Previous", "Shift+F3", "", false},
        {"&Delete", "Del", "", false},
        {"Delete Entire &Row(s)", "Ctrl+Del", "", false},
        {"Delete Entire C&olumn(s)", "Ctrl+Shift+Del", "", false},
        {"Select Current Ro&w", "", "", false},
        {"Select Current Co&lumn", "", "", false},
        {"Select &All", "Ctrl+A", "", false},
        {"Insert &Rows", "Ctrl+Shift+R", "", false},
        {"Insert &Columns", "Ctrl+Shift+C", "", false},
        {"Insert &Image...", "Ctrl+I", "", false},
        {"&Text Line (default)", "", "", false},
        {"&Date", "", "", false},
        {"T&ime", "", "", false},
        {"I&nteger", "", "", false},
        {"D&ecimal", "", "", false},
        {"&Font..", "", "font", false},
        {"Align &Left", "", "alignLeft", true},
        {"Align &Center", "", "alignCenter", true},
        {"Align &Right", "", "alignRight", true},
        {"&Background Color", "", "background", false},
        {"&Text Color", "", "foreground", false},
        {"&Sort", "", "", false},
        {"&Show Grid", "Ctrl+G", "", true},
        {"&About Pellicor", "", "applicationIcon", false},
        {"About &Qt", "", "", false},
        {"&Function List", "F1", "", false},
    };
    for (const auto &row : rows)
        QTest::newRow(qPrintable(row.text)) << row.text << QString(row.shortcut) << QString(row.icon) << row.checkable;
}

void TestMainWindow::actions()
{
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, icon);
    QFETCH(bool, checkable);

    QAction *action = findAction(*m_window, text);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->isCheckable(), checkable);
    // The window is the parent, so the actions live as long as it does, whichever menus and
    // toolbars show them.
    QCOMPARE(action->parent(), m_window);
    // Qt would show a status tip in the status bar while the pointer is over the action.
    QCOMPARE(action->statusTip(), QString());
    if (icon.isEmpty()) {
        QVERIFY(action->icon().isNull());
    } else {
        const QIcon expected(QStringLiteral(":/images/%1.png").arg(icon));
        // An action without an icon gives a null image, and that would equal the image of a
        // picture that failed to load.
        QVERIFY(!action->icon().isNull());
        // QIcon has no comparison of its own, so both icons are drawn at the same size and
        // compared pixel by pixel.
        QCOMPARE(action->icon().pixmap(32).toImage(), expected.pixmap(32).toImage());
    }
}

void TestMainWindow::everyActionIsInAMenu()
{
    const QList<QAction *> menus = menuEntries(m_window->menuBar()->actions());
    const QSet<QAction *> inMenus(menus.cbegin(), menus.cend());
    // The same number as the rows in actions_data(); a new action has to be added there, in Layout
    // and here. Being a set, it would count an action that sits in two menus once.
    QCOMPARE(inMenus.size(), 38);
    // The toolbar and the context menu use the same action objects.
    const QList<QAction *> others = menuEntries(toolBar(*m_window, QStringLiteral("Main Toolbar"))->actions())
        + menuEntries(m_table->actions());
    // Compares pointers, not texts. A second action with the same text would fail here, and it
    // would also have a check mark and an enabled state of its own.
    for (QAction *action : others)
        QVERIFY2(inMenus.contains(action), qPrintable(action->text()));
}

void TestMainWindow::alignActionsAreExclusive()
{
    QAction *left = findAction(*m_window, QStringLiteral("Align &Left"));
    QAction *center = findAction(*m_window, QStringLiteral("Align &Center"));
    QAction *right = findAction(*m_window, QStringLiteral("Align &Right"));
    QVERIFY(left->actionGroup());
    QCOMPARE(left->actionGroup()->actions(), (QList<QAction *>{left, center, right}));
    QVERIFY(left->actionGroup()->isExclusive());
    // Nothing has been selected in the new window yet, so none of the three is checked. Later
    // selection changes do set them, see alignActionsFollowSelection().
    QVERIFY(!left->isChecked() && !center->isChecked() && !right->isChecked());

    center->trigger();
    QVERIFY(center->isChecked());
    right->trigger();
    QVERIFY(right->isChecked());
    QVERIFY(!center->isChecked());
    right->trigger(); // choosing the checked one keeps it
    QVERIFY(right->isChecked());
}

void TestMainWindow::toolBarRows()
{
    QToolBar *main = toolBar(*m_window, QStringLiteral("Main Toolbar"));
    QToolBar *formula = toolBar(*m_window, QStringLiteral("Formula Toolbar"));
    QVERIFY(main && formula);
    QCOMPARE(m_window->toolBarArea(main), Qt::TopToolBarArea);
    QCOMPARE(m_window->toolBarArea(formula), Qt::TopToolBarArea);
    // The break puts the formula toolbar on a row of its own below the main one.
    QVERIFY(m_window->toolBarBreak(formula));

    m_window->show();
    // Positions are settled only once the window has been shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // QRect::bottom() is the last row inside the rectangle: a bar at top 20 with height 30 has
    // bottom 49, and a bar directly below it starts at 50.
    QVERIFY(formula->geometry().top() >= main->geometry().bottom());
    QVERIFY(formula->geometry().bottom() < m_table->geometry().top());
}

void TestMainWindow::statusBarStartsWithNoCellText()
{
    QLabel *label = statusLabel(*m_window);
    QVERIFY(label);
    // This text belongs to a new window. Once a cell has been current, taking it away gives "Sum =
    // 0" instead, as statusBar() checks.
    QCOMPARE(label->text(), QStringLiteral("No cell is selected."));
    QCOMPARE(label->indent(), 5);
}

void TestMainWindow::statusBar_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("formula");
    QTest::newRow("formula") << "=1+2" << true;
    QTest::newRow("number") << "5" << false;
    QTest::newRow("text") << "abc" << false;
    // The "=" is not the first character, so this is no formula and the label stays at 0.
    QTest::newRow("shown without evaluation") << "/=1+2" << false;
    QTest::newRow("empty position") << "" << false;
}

void TestMainWindow::statusBar()
{
    QFETCH(QString, entered);
    QFETCH(bool, formula);
    // The row without text leaves the position untouched instead of storing an empty text there.
    if (!entered.isEmpty())
        m_table->setCellText(6, 2, entered);
    m_table->setCurrentCell(6, 2);

    QLabel *label = statusLabel(*m_window);
    // A formula's value as the cell shows it; anything else reads 0. Nothing is added up.
    const QString value = formula ? m_table->cellText(6, 2, Qt::DisplayRole) : QStringLiteral("0");
    QCOMPARE(label->text(), QStringLiteral("Sum = ") + value);

    // A position of -1, -1 leaves the table without a current cell.
    m_table->setCurrentCell(-1, -1);
    QCOMPARE(label->text(), QStringLiteral("Sum = 0"));
}

void TestMainWindow::statusBarFollowsEdits()
{
    QLabel *label = statusLabel(*m_window);
    m_table->setCurrentCell(0, 0);
    QCOMPARE(label->text(), QStringLiteral("Sum = 0"));
    // A change of the document refreshes it without a move of the current cell.
    m_table->setCellText(0, 0, QStringLiteral("=4/2"));
    QCOMPARE(label->text(), QStringLiteral("Sum = ") + m_table->cellText(0, 0, Qt::DisplayRole));
    // Replacing the formula with a plain number has to bring the label back to 0; the old result
    // must not stay.
    m_table->setCellText(0, 0, QStringLiteral("4"));
    QCOMPARE(label->text(), QStringLiteral("Sum = 0"));
}

void TestMainWindow::alignActionsFollowSelection_data()
{
    QTest::addColumn<QString>("select"); // block name, or "none"
    QTest::addColumn<QString>("checked"); // which action, "none" or "unchanged"

    QTest::newRow("right-aligned cell") << "B2:B2" << "Align &Right";
    QTest::newRow("centred cell") << "C2:C2" << "Align &Center";
    QTest::newRow("left-aligned cell") << "D2:D2" << "Align &Left";
    QTest::newRow("empty position") << "F9:F9" << "Align &Left";
    // B2 and C2 are aligned differently, so no single action fits the block and none may be
    // checked.
    QTest::newRow("block of two") << "B2:C2" << "none";
    QTest::newRow("nothing selected") << "none" << "Align &Left";
    // E2 is aligned to the right but also to the top, which matches none of the three actions. The
    // check from before the selection stays.
    QTest::newRow("other alignment") << "E2:E2" << "unchanged";
}

void TestMainWindow::alignActionsFollowSelection()
{
    QFETCH(QString, select);
    QFETCH(QString, checked);

    // The numbers are Qt::Alignment flags: right, centre and left for B2, C2 and D2, each together
    // with vertical centring. Rows and columns count from 0, so (1, 1) is B2.
    m_table->setCellAlignment(1, 1, 0x82);
    m_table->setCellAlignment(1, 2, 0x84);
    m_table->setCellAlignment(1, 3, 0x81);
    m_table->setCellAlignment(1, 4, int(Qt::AlignRight | Qt::AlignTop));
    const QStringList names = {"Align &Left", "Align &Center", "Align &Right"};

    // Start from a known check: Align Center.
    m_table->setCurrentCell(1, 2);
    // Starting with Align Center checked matters: a row that expects left, right or none can pass
    // only if the new selection really changed the check marks.
    QVERIFY(findAction(*m_window, "Align &Center")->isChecked());

    if (select == "none") {
        // Removes the selection but keeps C2 as the current cell, so the expected Align Left comes
        // from the empty selection and not from C2's centring.
        m_table->clearSelection();
    } else {
        QString name = select;
        QTableWidgetSelectionRange range;
        // "B2:C2" becomes a range with top row 1, left column 1 and two columns.
        QVERIFY(Table::decodeRange(name, range));
        // Must come before the range is selected: setting the current cell selects that cell
        // alone, and in the other order the block of two would shrink to one.
        m_table->setCurrentCell(range.topRow(), range.leftColumn());
        m_table->setRangeSelected(range, true);
    }

    for (const QString &name : names) {
        // "unchanged" means Align Center, the check set above. "none" equals no action's text, so
        // all three are expected to be unchecked.
        const bool expected = checked == "unchanged" ? name == "Align &Center" : name == checked;
        QVERIFY2(findAction(*m_window, name)->isChecked() == expected, qPrintable(name));
    }
}

void TestMainWindow::saveActionFollowsModifiedFlag()
{
    QAction *save = findAction(*m_window, QStringLiteral("&Save"));
    QVERIFY(!save->isEnabled()); // a new window holds no changes
    m_table->setCurrentCell(1, 1);
    // Moving the current cell is not a change of the document.
    QVERIFY(!save->isEnabled());

    m_table->setCellText(1, 1, QStringLiteral("x"));
    QVERIFY(m_window->isWindowModified());
    QVERIFY(save->isEnabled());
}

void TestMainWindow::showGrid()
{
    QAction *grid = findAction(*m_window, QStringLiteral("&Show Grid"));
    QVERIFY(grid->isChecked());
    QVERIFY(m_table->showGrid());

    m_window->show();
    // Keyboard shortcuts are matched in the active window, so the key press below needs it to be
    // active.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTest::keyClick(m_table, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(!grid->isChecked());
    QVERIFY(!m_table->showGrid());
    grid->trigger();
    QVERIFY(m_table->showGrid());
    // The grid belongs to the view, not to the document: toggling it twice leaves no undo step and
    // no unsaved change.
    QCOMPARE(m_table->undoStack()->count(), 0);
    QVERIFY(!m_window->isWindowModified());
}

void TestMainWindow::selectActions()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // Qt Test keeps the modifiers of the last key it sent (Ctrl of an earlier shortcut);
    // the selection slots read them, so release Ctrl as a user would have.
    QTest::keyRelease(m_table, Qt::Key_Control);
    QCOMPARE(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
    m_table->setCurrentCell(4, 3);

    findAction(*m_window, QStringLiteral("Select Current Ro&w"))->trigger();
    QCOMPARE(m_table->selectedRanges().size(), 1);
    QCOMPARE(m_table->selectedRange().rowCount(), 1);
    // The sheet of a new window has 100 rows and 26 columns, so a full row is 1 by 26 and a full
    // column 100 by 1.
    QCOMPARE(m_table->selectedRange().columnCount(), 26);

    findAction(*m_window, QStringLiteral("Select Current Co&lumn"))->trigger();
    QCOMPARE(m_table->selectedRange().rowCount(), 100);
    QCOMPARE(m_table->selectedRange().columnCount(), 1);

    // Reduces the selection to one cell first, so that the full size checked below can come only
    // from Ctrl+A.
    m_table->setCurrentCell(0, 0);
    QTest::keyClick(m_table, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_table->selectedRanges().size(), 1);
    QCOMPARE(m_table->selectedRange().rowCount(), 100);
    QCOMPARE(m_table->selectedRange().columnCount(), 26);
}

void TestMainWindow::exitClosesWindow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    findAction(*m_window, QStringLiteral("&Exit"))->trigger();
    // There is no polling here, so the window must be hidden by the time trigger() returns.
    // cleanup() deletes the window afterwards, so closing must hide it without deleting it.
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
