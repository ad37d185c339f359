#pragma once

#include <QTableWidget>

class Cell;
class QUndoStack;

// The sheet: the grid widget and, at the same time, the document.
// Rows and columns are 0-based; a position without a Cell is empty.
class Table : public QTableWidget
{
    Q_OBJECT

public:
    // The largest sheet the program holds (and the document file can store).
    static constexpr int MaxRows = 32767;
    static constexpr int MaxColumns = 32767;
    static constexpr qint64 MaxPositions = 16777216;
    static bool isSizeAllowed(qint64 rows, qint64 columns);

    explicit Table(QWidget *parent = nullptr);
    ~Table() override;

    // Cell properties by position; getters never create a cell.
    QString cellText(int row, int column, int role) const;
    bool setCellText(int row, int column, const QString &text);
    QFont cellFont(int row, int column) const;
    void setCellFont(int row, int column, const QFont &font);
    int cellAlignment(int row, int column) const;
    void setCellAlignment(int row, int column, int flags);
    QBrush cellBackground(int row, int column) const;
    void setCellBackground(int row, int column, const QBrush &brush);
    QBrush cellForeground(int row, int column) const;
    void setCellForeground(int row, int column, const QBrush &brush);
    int cellEditorType(int row, int column) const;
    bool setCellEditorType(int row, int column, int type);

    QString currentCellText(int role) const;
    // Commits the open cell editor as Return would (the edit becomes a command) and closes it;
    // does nothing when no editor is open. Call before an action changes or saves the document.
    void commitEditor();
    Cell *ensureCell(int row, int column);
    QTableWidgetSelectionRange selectedRange() const;
    QUndoStack *undoStack() const;

    // Cell names (table_names.cpp).
    static void encodeColumn(QString &name, int column);
    static void encodePosition(QString &name, int row, int column);
    static void encodeRange(QString &name, const QTableWidgetSelectionRange &range);
    static bool decodePosition(QString &name, int &row, int &column);
    // The same for a name already in upper case, which it leaves as it is.
    static bool decodeUpperCasePosition(QStringView name, int &row, int &column);
    static bool decodeRange(QString &text, QTableWidgetSelectionRange &range);
    QString currentPosition() const;

    // Rows, columns and sheet size (table_structure.cpp).
    void insertRows(int position, int amount);
    void insertColumns(int position, int amount);
    void removeRows(int position, int amount);
    void removeColumns(int position, int amount);
    void deleteContents(const QTableWidgetSelectionRange &range);
    void updateColumnHeaders();
    void newSheet(int rows, int columns);

    // While a ChangeBatch lives, the changes made to the table are reported (repaint and
    // modified()) once, when the outermost batch ends, and only if there was a change.
    class ChangeBatch
    {
    public:
        explicit ChangeBatch(Table *table);
        ~ChangeBatch();
        Q_DISABLE_COPY_MOVE(ChangeBatch)

    private:
        Table *m_table;
    };

    // The document file (table_file.cpp); failures are shown to the user.
    bool writeFile(const QString &fileName);
    bool readFile(const QString &fileName);

public slots:
    void selectAll() override;
    void selectCurrentRow();
    void selectCurrentColumn();

signals:
    void userChangedItemDataSignal(int row, int column, QString &oldText, QString &newText);
    void graphicContextMenuSignal(QPoint globalPos);
    void modified();

private slots:
    void someThingChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void forgetValuesOnEveryChange();
    bool contains(int row, int column) const;
    Cell *cellAt(int row, int column) const;

    QUndoStack *m_undoStack;
    int m_batches = 0;
    bool m_changedInBatch = false;
};
