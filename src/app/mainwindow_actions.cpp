// The window's actions and the menus, toolbar and context menu that show them.
#include "app/mainwindow.h"

#include "sheet/table.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>

namespace {

// Builds an action owned by parent. An empty shortcut or icon path leaves that property unset, so
// newAction(tr("&Sort"), this) gives a text-only action, and a caller wanting an icon without a
// shortcut passes QString() third.
QAction *newAction(const QString &text, QObject *parent, const QString &shortcut = QString(),
                   const QString &icon = QString())
{
    QAction *action = new QAction(text, parent);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    return action;
}

// The stack's own undo or redo action, made to commit an open cell editor before the step:
// the commit pushes a command, which must never happen while the stack is inside one.
void commitEditorFirst(QAction *action, Table *table, void (QUndoStack::*step)())
{
    QUndoStack *stack = table->undoStack();
    // The action arrives already wired to the stack. That connection has to go, or one trigger
    // would run the step twice, once directly and once through the lambda, and the direct run
    // would not wait for the editor to be committed.
    QObject::disconnect(action, &QAction::triggered, stack, step);
    // The stack is the context object, so the connection ends with it and the captured stack
    // pointer is not used after its destruction. Because step is a member pointer, the same lambda
    // serves undo and redo.
    QObject::connect(action, &QAction::triggered, stack, [table, stack, step] {
        table->commitEditor();
        (stack->*step)();
    });
}

} // namespace

// Creates the actions and wires each to its slot; they become visible when createMenus(),
// createToolBars() and createContextMenu() place them. It reads the table's undo stack and grid
// setting, so m_table must exist first. The actions are children of the window, which deletes
// them.
void MainWindow::createActions()
{
    QUndoStack *undoStack = m_table->undoStack();
    // An action made by the stack follows it: it is enabled only while there is something to undo,
    // and its text names the next command. The empty prefix selects Qt's default wording.
    // Shortcut, icon and trigger are what is changed here.
    m_undoAction = undoStack->createUndoAction(this, QString());
    m_undoAction->setShortcut(QKeySequence(tr("Ctrl+Z")));
    m_undoAction->setIcon(QIcon(QStringLiteral(":/images/undo.png")));
    commitEditorFirst(m_undoAction, m_table, &QUndoStack::undo);
    m_redoAction = undoStack->createRedoAction(this, QString());
    m_redoAction->setShortcut(QKeySequence(tr("Ctrl+Y")));
    m_redoAction->setIcon(QIcon(QStringLiteral(":/images/redo.png")));
    commitEditorFirst(m_redoAction, m_table, &QUndoStack::redo);

    m_newAction = newAction(tr("&New"), this, tr("Ctrl+N"), QStringLiteral(":/images/new.png"));
    connect(m_newAction, &QAction::triggered, this, &MainWindow::newFile);
    m_openAction = newAction(tr("&Open"), this, tr("Ctrl+O"), QStringLiteral(":/images/open.png"));
    // Without a name, so that Open always asks for one.
    connect(m_openAction, &QAction::triggered, this, [this] { open(); });
    m_saveAction = newAction(tr("&Save"), this, tr("Ctrl+S"), QStringLiteral(":/images/save.png"));
    connect(m_saveAction, &QAction::triggered, this, &MainWindow::save);
    m_saveAsAction = newAction(tr("Save &As"), this, tr("Ctrl+Shift+S"), QStringLiteral(":/images/saveAs.png"));
    connect(m_saveAsAction, &QAction::triggered, this, &MainWindow::saveAs);
    m_exitAction = newAction(tr("&Exit"), this, tr("Ctrl+Q"));
    // Exit goes through close() rather than quitting the application, so closeEvent() still gets
    // to ask about unsaved changes and can refuse.
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    m_copyAction = newAction(tr("&Copy"), this, tr("Ctrl+C"), QStringLiteral(":/images/copy.png"));
    // The edit slots commit an open cell editor themselves, so a plain connection is enough here,
    // unlike for undo and redo above.
    connect(m_copyAction, &QAction::triggered, this, &MainWindow::copy);
    m_cutAction = newAction(tr("C&ut"), this, tr("Ctrl+X"), QStringLiteral(":/images/cut.png"));
    connect(m_cutAction, &QAction::triggered, this, &MainWindow::cut);
    m_pasteAction = newAction(tr("&Paste"), this, tr("Ctrl+V"), QStringLiteral(":/images/paste.png"));
    connect(m_pasteAction, &QAction::triggered, this, &MainWindow::paste);
    m_findAction = newAction(tr("&Find..."), this, tr("Ctrl+F"), QStringLiteral(":/images/find.png"));
    connect(m_findAction, &QAction::triggered, this, &MainWindow::find);
    m_findNextAction = newAction(tr("Find &Next"), this, tr("F3"));
    // While no find dialog has been made yet, findNext() and findPrevious() open it instead of
    // searching, so F3 works from the start.
    connect(m_findNextAction, &QAction::triggered, this, &MainWindow::findNext);
    m_findPreviousAction = newAction(tr("Find &Previous"), this, tr("Shift+F3"));
    connect(m_findPreviousAction, &QAction::triggered, this, &MainWindow::findPrevious);
    m_deleteAction = newAction(tr("&Delete"), this, tr("Del"));
    connect(m_deleteAction, &QAction::triggered, this, &MainWindow::deleteContents);
    m_deleteEntireRowsAction = newAction(tr("Delete Entire &Row(s)"), this, tr("Ctrl+Del"));
    connect(m_deleteEntireRowsAction, &QAction::triggered, this, &MainWindow::deleteEntireRows);
    m_deleteEntireColumnsAction = newAction(tr("Delete Entire C&olumn(s)"), this, tr("Ctrl+Shift+Del"));
    connect(m_deleteEntireColumnsAction, &QAction::triggered, this, &MainWindow::deleteEntireColumns);

    m_selectCurrentRowAction = newAction(tr("Select Current Ro&w"), this);
    connect(m_selectCurrentRowAction, &QAction::triggered, m_table, &Table::selectCurrentRow);
    m_selectCurrentColumnAction = newAction(tr("Select Current Co&lumn"), this);
    connect(m_selectCurrentColumnAction, &QAction::triggered, m_table, &Table::selectCurrentColumn);
    m_selectAllAction = newAction(tr("Select &All"), this, tr("Ctrl+A"));
    connect(m_selectAllAction, &QAction::triggered, m_table, &Table::selectAll);

    m_insertRowsAction = newAction(tr("Insert &Rows"), this, tr("Ctrl+Shift+R"));
    connect(m_insertRowsAction, &QAction::triggered, this, &MainWindow::insertRows);
    m_insertColumnsAction = newAction(tr("Insert &Columns"), this, tr("Ctrl+Shift+C"));
    connect(m_insertColumnsAction, &QAction::triggered, this, &MainWindow::insertColumns);
    m_insertImageAction = newAction(tr("Insert &Image..."), this, tr("Ctrl+I"));
    connect(m_insertImageAction, &QAction::triggered, this, &MainWindow::insertImage);

    m_textLineFormatAction = newAction(tr("&Text Line (default)"), this);
    connect(m_textLineFormatAction, &QAction::triggered, this, &MainWindow::textLineFormat);
    m_dateFormatAction = newAction(tr("&Date"), this);
    connect(m_dateFormatAction, &QAction::triggered, this, &MainWindow::dateFormat);
    m_timeFormatAction = newAction(tr("T&ime"), this);
    connect(m_timeFormatAction, &QAction::triggered, this, &MainWindow::timeFormat);
    m_integerFormatAction = newAction(tr("I&nteger"), this);
    connect(m_integerFormatAction, &QAction::triggered, this, &MainWindow::integerFormat);
    m_decimalFormatAction = newAction(tr("D&ecimal"), this);
    connect(m_decimalFormatAction, &QAction::triggered, this, &MainWindow::decimalFormat);
    m_fontAction = newAction(tr("&Font.."), this, QString(), QStringLiteral(":/images/font.png"));
    connect(m_fontAction, &QAction::triggered, this, &MainWindow::font);

    m_alignLeftAction = newAction(tr("Align &Left"), this, QString(), QStringLiteral(":/images/alignLeft.png"));
    m_alignLeftAction->setCheckable(true);
    // The slot hangs on toggled, not triggered, so it also runs when code changes the check with
    // setChecked(), which align() itself relies on to run again for the chosen action.
    connect(m_alignLeftAction, &QAction::toggled, this, &MainWindow::align);
    m_alignCenterAction = newAction(tr("Align &Center"), this, QString(), QStringLiteral(":/images/alignCenter.png"));
    m_alignCenterAction->setCheckable(true);
    connect(m_alignCenterAction, &QAction::toggled, this, &MainWindow::align);
    m_alignRightAction = newAction(tr("Align &Right"), this, QString(), QStringLiteral(":/images/alignRight.png"));
    m_alignRightAction->setCheckable(true);
    connect(m_alignRightAction, &QAction::toggled, this, &MainWindow::align);
    QActionGroup *alignGroup = new QActionGroup(this);
    // Checking one alignment unchecks the previous one. Going from Left to Right therefore emits
    // toggled twice, true for Right and false for Left, and align() ignores the false one.
    alignGroup->setExclusive(true);
    alignGroup->addAction(m_alignLeftAction);
    alignGroup->addAction(m_alignCenterAction);
    alignGroup->addAction(m_alignRightAction);

    m_backgroundAction = newAction(tr("&Background Color"), this, QString(), QStringLiteral(":/images/background.png"));
    connect(m_backgroundAction, &QAction::triggered, this, &MainWindow::background);
    m_foregroundAction = newAction(tr("&Text Color"), this, QString(), QStringLiteral(":/images/foreground.png"));
    connect(m_foregroundAction, &QAction::triggered, this, &MainWindow::foreground);
    m_sortAction = newAction(tr("&Sort"), this);
    connect(m_sortAction, &QAction::triggered, this, &MainWindow::sort);

    m_showGridAction = newAction(tr("&Show Grid"), this, tr("Ctrl+G"));
    m_showGridAction->setCheckable(true);
    // The check is copied from the table before the connect, so the menu agrees with the grid from
    // the start and setting it does not call back into the table.
    m_showGridAction->setChecked(m_table->showGrid());
    connect(m_showGridAction, &QAction::toggled, m_table, &QTableView::setShowGrid);

    m_aboutAction = newAction(tr("&About Pellicor"), this, QString(), QStringLiteral(":/images/applicationIcon.png"));
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::aboutPellicor);
    m_aboutQtAction = newAction(tr("About &Qt"), this);
    connect(m_aboutQtAction, &QAction::triggered, qApp, &QApplication::aboutQt);
    m_functionListAction = newAction(tr("&Function List"), this, tr("F1"));
    connect(m_functionListAction, &QAction::triggered, this, &MainWindow::functionList);
}

// Needs createActions() to have run, and must run before createContextMenu(), which reuses
// m_formatMenu. Placing an action in a menu also makes its shortcut work, since Qt ignores the
// shortcut of an action that no widget holds; F3, for instance, depends on the Edit menu. A new
// action has to be placed here or in another widget to be reachable.
void MainWindow::createMenus()
{
    // menuBar() creates the bar on first use and owns the menus that addMenu() returns, so the
    // stored pointers need no delete.
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->addAction(m_newAction);
    m_fileMenu->addAction(m_openAction);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_saveAction);
    m_fileMenu->addAction(m_saveAsAction);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exitAction);

    m_editMenu = menuBar()->addMenu(tr("&Edit"));
    m_editMenu->addAction(m_undoAction);
    m_editMenu->addAction(m_redoAction);
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_copyAction);
    m_editMenu->addAction(m_cutAction);
    m_editMenu->addAction(m_pasteAction);
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_findAction);
    m_editMenu->addAction(m_findNextAction);
    m_editMenu->addAction(m_findPreviousAction);
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_deleteAction);
    m_editMenu->addAction(m_deleteEntireRowsAction);
    m_editMenu->addAction(m_deleteEntireColumnsAction);
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_selectAllAction);
    m_editMenu->addAction(m_selectCurrentRowAction);
    m_editMenu->addAction(m_selectCurrentColumnAction);

    m_insertMenu = menuBar()->addMenu(tr("&Insert"));
    m_insertMenu->addAction(m_insertRowsAction);
    m_insertMenu->addAction(m_insertColumnsAction);
    m_insertMenu->addSeparator();
    m_insertMenu->addAction(m_insertImageAction);

    m_formatMenu = menuBar()->addMenu(tr("Fo&rmat"));
    QMenu *dataFormatMenu = m_formatMenu->addMenu(tr("&Data Format"));
    dataFormatMenu->addAction(m_textLineFormatAction);
    dataFormatMenu->addAction(m_timeFormatAction);
    dataFormatMenu->addAction(m_dateFormatAction);
    dataFormatMenu->addAction(m_integerFormatAction);
    dataFormatMenu->addAction(m_decimalFormatAction);
    m_formatMenu->addAction(m_fontAction);
    m_formatMenu->addSeparator();
    m_formatMenu->addAction(m_alignLeftAction);
    m_formatMenu->addAction(m_alignCenterAction);
    m_formatMenu->addAction(m_alignRightAction);
    m_formatMenu->addSeparator();
    m_formatMenu->addAction(m_backgroundAction);
    m_formatMenu->addAction(m_foregroundAction);

    m_toolsMenu = menuBar()->addMenu(tr("&Tools"));
    m_toolsMenu->addAction(m_sortAction);

    m_optionsMenu = menuBar()->addMenu(tr("&Options"));
    m_optionsMenu->addAction(m_showGridAction);

    m_helpMenu = menuBar()->addMenu(tr("&Help"));
    m_helpMenu->addAction(m_functionListAction);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_aboutAction);
    m_helpMenu->addAction(m_aboutQtAction);
}

// The toolbar holds the same QAction objects as the menus, so enabling, disabling or checking one
// shows in both places at once and no state has to be copied.
void MainWindow::createToolBars()
{
    // addToolBar() with a title puts the bar in the top area; createFormulaToolBar() later adds a
    // break there so that its own bar starts a new row.
    m_mainToolBar = addToolBar(tr("Main Toolbar"));
    m_mainToolBar->addAction(m_newAction);
    m_mainToolBar->addAction(m_openAction);
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(m_saveAction);
    m_mainToolBar->addAction(m_saveAsAction);
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(m_undoAction);
    m_mainToolBar->addAction(m_redoAction);
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(m_copyAction);
    m_mainToolBar->addAction(m_cutAction);
    m_mainToolBar->addAction(m_pasteAction);
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(m_alignLeftAction);
    m_mainToolBar->addAction(m_alignCenterAction);
    m_mainToolBar->addAction(m_alignRightAction);
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(m_fontAction);
    m_mainToolBar->addAction(m_backgroundAction);
    m_mainToolBar->addAction(m_foregroundAction);
}

// Fills the table's own action list, which Qt shows on a right click because the constructor sets
// the table to Qt::ActionsContextMenu. The entries appear in the order of the addAction() calls.
// It must follow createMenus(), as m_formatMenu is used below.
void MainWindow::createContextMenu()
{
    const auto addSeparator = [this] {
        // A widget lists an action once, and adding it again only moves it, so each divider has to
        // be an action of its own. The four calls below give four separators.
        QAction *separator = new QAction(this);
        separator->setSeparator(true);
        m_table->addAction(separator);
    };

    QAction *cellFormatAction = new QAction(tr("Cell Format"), this);
    // The entry opens the menu bar's Format menu itself, not a copy, so whatever is added to
    // Format appears here too. setMenu() takes no ownership; the menu still belongs to the menu
    // bar.
    cellFormatAction->setMenu(m_formatMenu);
    m_table->addAction(cellFormatAction);
    addSeparator();
    m_table->addAction(m_undoAction);
    m_table->addAction(m_redoAction);
    addSeparator();
    m_table->addAction(m_copyAction);
    m_table->addAction(m_cutAction);
    m_table->addAction(m_pasteAction);
    addSeparator();
    m_table->addAction(m_deleteAction);
    m_table->addAction(m_deleteEntireRowsAction);
    m_table->addAction(m_deleteEntireColumnsAction);
    addSeparator();
    // The action is checkable, so the entry shows the current grid state, and toggling it here
    // updates the Options menu as well.
    m_table->addAction(m_showGridAction);
}
