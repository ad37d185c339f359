#pragma once

// Helpers shared by the test suites: sheets filled by cell name, files read and written
// whole, and the main window's actions and boxes found where a user finds them.

#include "app/mainwindow.h"
#include "sheet/table.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace TestSupport {

// Writes entries of the form "B1|text" into the sheet.
inline void fill(Table &table, const QStringList &cells)
{
    for (const QString &entry : cells) {
        const int bar = entry.indexOf(QLatin1Char('|'));
        QString name = entry.left(bar);
        int row = 0;
        int column = 0;
        QVERIFY2(Table::decodePosition(name, row, column), qPrintable(entry));
        table.setCellText(row, column, entry.mid(bar + 1));
    }
}

// What the named cell shows.
inline QString shown(Table &table, const QString &cellName)
{
    QString name = cellName;
    int row = 0;
    int column = 0;
    if (!Table::decodePosition(name, row, column))
        return QStringLiteral("<bad cell name>");
    return table.cellText(row, column, Qt::DisplayRole);
}

// Everything a position holds, for comparing positions: whether it has a cell, the entered
// text and each formatting property.
inline QStringList properties(const Table &table, int row, int column)
{
    const auto brush = [](const QBrush &b) {
        return QStringLiteral("%1/%2").arg(b.color().name(QColor::HexArgb)).arg(int(b.style()));
    };
    return {table.item(row, column) ? QStringLiteral("cell") : QStringLiteral("empty"),
            table.cellText(row, column, Qt::EditRole),
            table.cellFont(row, column).toString(),
            QString::number(table.cellAlignment(row, column), 16),
            brush(table.cellBackground(row, column)),
            brush(table.cellForeground(row, column)),
            QString::number(table.cellEditorType(row, column))};
}

// A form's layout as the dialogs build them: spacing 6 and the same margin on every side.
inline void verifyLayout(QLayout *layout, int margins)
{
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->contentsMargins(), QMargins(margins, margins, margins, margins));
}

// The properties of every position, row by row.
inline QList<QStringList> sheetProperties(const Table &table)
{
    QList<QStringList> all;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            all << properties(table, row, column);
    return all;
}

// The main clipboard's data, or an empty object when it has none.
inline const QMimeData *clipboardData()
{
    static const QMimeData none;
    const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data ? data : &none;
}

// The four ways a user answers a dialog, as a test's data: the answer and what exec() gives.
inline void addDialogAnswers()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "ok" << int(QDialog::Accepted);
    QTest::newRow("Return") << "return" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
}

// Runs the dialog and answers it as a user would ("ok" clicks OK after fillIn has filled it
// in); returns what exec() gave.
inline int execAnswered(QDialog &dialog, QDialogButtonBox *buttons, const QString &answer,
                        const std::function<void()> &fillIn)
{
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (answer == "ok") {
            fillIn();
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        } else if (answer == "cancel") {
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        } else {
            QTest::keyClick(QApplication::focusWidget(), answer == "return" ? Qt::Key_Return : Qt::Key_Escape);
        }
    });
    return dialog.exec();
}

// The texts of the stack's steps, oldest first.
inline QStringList undoTexts(const QUndoStack *stack)
{
    QStringList texts;
    for (int i = 0; i < stack->count(); ++i)
        texts << stack->text(i);
    return texts;
}

// Selects the named block alone and makes its top-left cell current.
inline void selectBlock(Table &table, const QString &block)
{
    QString text = block;
    QTableWidgetSelectionRange range;
    QVERIFY2(Table::decodeRange(text, range), qPrintable(block));
    table.clearSelection();
    table.setCurrentCell(range.topRow(), range.leftColumn());
    table.setRangeSelected(range, true);
}

// The name of the one selected block, "none" or "several".
inline QString selectionName(const Table &table)
{
    const QList<QTableWidgetSelectionRange> ranges = table.selectedRanges();
    if (ranges.isEmpty())
        return QStringLiteral("none");
    QString name;
    Table::encodeRange(name, ranges.first());
    return ranges.size() == 1 ? name : QStringLiteral("several");
}

// The current cell's name, or "none" without a current cell.
inline QString currentCellName(const Table &table)
{
    if (table.currentRow() < 0 || table.currentColumn() < 0)
        return QStringLiteral("none");
    QString name;
    Table::encodePosition(name, table.currentRow(), table.currentColumn());
    return name;
}

// Counts items without creating any.
inline int itemCount(const Table &table)
{
    int n = 0;
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            n += table.item(r, c) != nullptr;
    return n;
}

// A sheet as tall as allowed. Column A holds 1 in every row; column B the running total:
// B1 =A1, B2 =B1+A2, ...
inline void fillRunningTotal(Table &table, int columns)
{
    table.newSheet(Table::MaxRows, columns);
    table.setCellText(0, 0, QStringLiteral("1"));
    table.setCellText(0, 1, QStringLiteral("=A1"));
    for (int row = 1; row < Table::MaxRows; ++row) {
        table.setCellText(row, 0, QStringLiteral("1"));
        table.setCellText(row, 1, QStringLiteral("=B%1+A%2").arg(row).arg(row + 1));
    }
}

// The whole file, or nothing when it cannot be read.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Saves a document of rows x columns holding cells, given as fill() takes them.
inline bool writeDocument(const QString &path, int rows, int columns, const QStringList &cells = {})
{
    Table table;
    table.newSheet(rows, columns);
    fill(table, cells);
    return !QTest::currentTestFailed() && table.writeFile(path);
}

// The entries of a menu, toolbar or widget, in order: submenus opened, separators left out.
inline QList<QAction *> menuEntries(const QList<QAction *> &actions)
{
    QList<QAction *> entries;
    for (QAction *action : actions) {
        if (action->menu())
            entries += menuEntries(action->menu()->actions());
        else if (!action->isSeparator())
            entries << action;
    }
    return entries;
}

// The entry with this text in the window's menus.
inline QAction *findAction(const MainWindow &window, const QString &text)
{
    for (QAction *action : menuEntries(window.menuBar()->actions()))
        if (action->text() == text)
            return action;
    return nullptr;
}

// Triggers the entry with this text in the window's menus, as a click on it does.
inline void trigger(const MainWindow &window, const QString &text)
{
    QAction *action = findAction(window, text);
    QVERIFY2(action, qPrintable(text));
    action->trigger();
}

inline QToolBar *toolBar(const MainWindow &window, const QString &title)
{
    for (QToolBar *toolBar : window.findChildren<QToolBar *>())
        if (toolBar->windowTitle() == title)
            return toolBar;
    return nullptr;
}

// The formula toolbar holds the label, the cell box and the formula box, in this order.
inline QWidget *formulaToolBarWidget(const MainWindow &window, int index)
{
    QToolBar *bar = toolBar(window, QStringLiteral("Formula Toolbar"));
    return bar ? bar->widgetForAction(bar->actions().value(index)) : nullptr;
}

inline QLabel *locationLabel(const MainWindow &window)
{
    return qobject_cast<QLabel *>(formulaToolBarWidget(window, 0));
}

inline QLineEdit *cellBox(const MainWindow &window)
{
    return qobject_cast<QLineEdit *>(formulaToolBarWidget(window, 1));
}

inline QLineEdit *formulaBox(const MainWindow &window)
{
    return qobject_cast<QLineEdit *>(formulaToolBarWidget(window, 2));
}

// The label that shows the status bar's text.
inline QLabel *statusLabel(const MainWindow &window)
{
    return window.statusBar()->findChild<QLabel *>();
}

// Shows the window and gives its sheet the keyboard focus, as for a user about to type;
// false if the window never became active.
inline bool showForTyping(MainWindow &window)
{
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    window.table()->setFocus();
    return true;
}

// The first key opens the cell's editor; the rest go to the editor, which has the focus.
inline void typeIntoCurrentCell(Table *table, const QString &text)
{
    QTest::keyClick(table, text.at(0).toLatin1());
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor && editor != table);
    QTest::keyClicks(editor, text.mid(1));
}

} // namespace TestSupport
