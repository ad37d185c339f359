/*
 * Builds the main window around one Table, which starts as a 100 by 26 sheet, and routes the
 * table's signals to the window's slots. Actions are created first, since menus and toolbars show
 * them, and the context menu comes last because it reuses the Format menu. The status bar follows
 * the table's current cell.
 */
#include "app/mainwindow.h"

#include "sheet/table.h"

#include <QIcon>
#include <QLabel>
#include <QStatusBar>

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    m_table = new Table(this);
    // Runs before the connects, so nothing it emits reaches slots whose widgets and actions do not
    // exist yet.
    m_table->newSheet(100, 26);

    connect(m_table, &Table::modified, this, &MainWindow::documentModified);
    connect(m_table, &Table::userChangedItemDataSignal, this, &MainWindow::userChangedItemDataSlot);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &MainWindow::updateActions);
    connect(m_table, &Table::graphicContextMenuSignal, this, &MainWindow::graphicContextMenuSlot);

    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    setCentralWidget(m_table);

    createActions();
    createMenus();
    createToolBars();
    createFormulaToolBar();
    createStatusBar();
    createContextMenu();

    setWindowState(Qt::WindowMaximized);
    setWindowIcon(QIcon(QStringLiteral(":/images/applicationIcon.png")));
    setCurrentFile(QString());
    setWindowModified(false);
}

MainWindow::~MainWindow() = default;

void MainWindow::createStatusBar()
{
    m_statusLabel = new QLabel(QStringLiteral("No cell is selected."));
    m_statusLabel->setIndent(5);
    statusBar()->addWidget(m_statusLabel, 1);

    connect(m_table, &QTableWidget::currentCellChanged, this, &MainWindow::updateStatusBar);
}
