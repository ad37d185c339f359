/*
 * Turns menu, toolbar and dialog input into work on one Table. Cell edits and formats are pushed
 * as commands on the table's undo stack, while the file steps replace or write the whole document.
 * Unsaved work is tracked by Qt's window-modified flag and the file name by m_currentFile; opening
 * or saving a document updates both. Actions, menus and toolbars are plain pointers filled by the
 * create methods, so slots that use them rely on those having run.
 */
#pragma once

#include <QMainWindow>

class FindDialog;
class FunctionListDialog;
class QAction;
class QBrush;
class QColor;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class Table;

// The program's one window: the sheet and everything through which the user reaches it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    Table *table() const { return m_table; }

public slots:
    // The document life cycle (mainwindow_file.cpp); true when the step was taken.
    bool newFile();
    // With an empty name the user is asked for one; false when the unsaved-changes question or the
    // file dialog is cancelled, or when reading fails.
    bool open(QString fileName = QString());
    bool save();
    bool saveAs();

protected:
    // Accepts the close only if askToSaveChanges() allows it, so a cancelled question or a failed
    // save keeps the window open.
    void closeEvent(QCloseEvent *event) override;
    // Keeps Save enabled exactly while the document is modified.
    void changeEvent(QEvent *event) override;

private slots:
    // Edits of cells, rows and columns (mainwindow_edit.cpp).
    void copy();
    void cut();
    void paste();
    void deleteContents();
    void deleteEntireRows();
    void deleteEntireColumns();
    void insertRows();
    void insertColumns();
    // Cell formats (mainwindow_format.cpp).
    void textLineFormat();
    void dateFormat();
    void timeFormat();
    void integerFormat();
    void decimalFormat();
    void font();
    // Runs on every toggle of an alignment action and returns at once when checked is false.
    void align(bool checked);
    void background();
    void foreground();
    // Find (mainwindow_find.cpp).
    void find();
    void findNext();
    void findPrevious();
    // Sort (mainwindow_sort.cpp).
    void sort();
    // Help (mainwindow_help.cpp).
    void aboutPellicor();
    void functionList();
    // Pictures (mainwindow_picture.cpp).
    void insertImage();
    void graphicContextMenuSlot(QPoint globalPosition);

    void userChangedItemDataSlot(int row, int column, QString &oldText, QString &newText);
    void documentModified();
    void updateStatusBar();
    void updateFormulaToolBar();
    void currentCellLineEditReturnPressed();
    void formulaLineEditReturnPressed();
    void updateActions();

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createFormulaToolBar();
    void createStatusBar();
    void createContextMenu();
    void setCurrentFile(const QString &fileName);
    bool saveFile(const QString &fileName);
    // True when the caller may go on: nothing was modified, the user chose No, or Yes led to a
    // successful save.
    bool askToSaveChanges();
    void insertRowsOrColumns(int type);
    void changeDataFormat(int editorType);
    // brushAt picks which brush of the current cell gives the starting colour, for example
    // &Table::cellBackground.
    QColor chooseColor(QBrush (Table::*brushAt)(int, int) const);

    Table *m_table;
    // Empty while the document has no file yet, which makes save() go through saveAs().
    QString m_currentFile;
    QLineEdit *m_formulaLineEdit;
    QLineEdit *m_currentCellLineEdit;
    QLabel *m_statusLabel;
    // Made on first use, then kept: they show what they showed when last closed.
    FindDialog *m_findDialog = nullptr;
    FunctionListDialog *m_functionListDialog = nullptr;

    QAction *m_newAction;
    QAction *m_openAction;
    QAction *m_saveAction;
    QAction *m_saveAsAction;
    QAction *m_exitAction;
    QAction *m_undoAction;
    QAction *m_redoAction;
    QAction *m_copyAction;
    QAction *m_cutAction;
    QAction *m_pasteAction;
    QAction *m_findAction;
    QAction *m_findNextAction;
    QAction *m_findPreviousAction;
    QAction *m_deleteAction;
    QAction *m_deleteEntireRowsAction;
    QAction *m_deleteEntireColumnsAction;
    QAction *m_selectCurrentRowAction;
    QAction *m_selectCurrentColumnAction;
    QAction *m_selectAllAction;
    QAction *m_insertRowsAction;
    QAction *m_insertColumnsAction;
    QAction *m_insertImageAction;
    QAction *m_textLineFormatAction;
    QAction *m_dateFormatAction;
    QAction *m_timeFormatAction;
    QAction *m_integerFormatAction;
    QAction *m_decimalFormatAction;
    QAction *m_fontAction;
    QAction *m_alignLeftAction;
    QAction *m_alignCenterAction;
    QAction *m_alignRightAction;
    QAction *m_backgroundAction;
    QAction *m_foregroundAction;
    QAction *m_sortAction;
    QAction *m_showGridAction;
    QAction *m_functionListAction;
    QAction *m_aboutAction;
    QAction *m_aboutQtAction;

    QMenu *m_fileMenu;
    QMenu *m_editMenu;
    QMenu *m_insertMenu;
    QMenu *m_formatMenu;
    QMenu *m_toolsMenu;
    QMenu *m_optionsMenu;
    QMenu *m_helpMenu;

    QToolBar *m_mainToolBar;
    QToolBar *m_formulaToolBar;
};
