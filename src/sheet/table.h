#pragma once

#include "sheet/graphic.h"

#include <QList>
#include <QTableWidget>

class Cell;
class QMimeData;
class QUndoStack;
class SortParameters;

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
    // Commits the open cell editor as Return would (the edit becomes a command) and closes it,
    // keeping the selected block selected; does nothing when no editor is open. Call before an
    // action changes, saves or searches the document.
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

    // The clipboard formats (table_clipboard.cpp). A "Cell" payload is a block of cell records,
    // also kept by the undo commands as the snapshot of a block; a "Graphic" payload is one
    // picture's record. Copy and cut take the selected picture ahead of the selected block.
    inline static const QString CellFormat = QStringLiteral("Cell");
    inline static const QString GraphicFormat = QStringLiteral("Graphic");
    void copy(QMimeData *data) const;
    void cut(QMimeData *data);
    QByteArray rangeToByteArray(const QTableWidgetSelectionRange &range) const;
    QByteArray cellToByteArray(int row, int column) const;
    QString rangeToText(const QTableWidgetSelectionRange &range, int role) const;
    // Places data with its top-left corner at (row, column); false when nothing could be placed.
    bool paste(const QMimeData *data, int row, int column);

    // The rows and columns of the block a payload fills: the counts of a "Cell" payload (0 for
    // counts a short payload lacks), or the lines and tab-separated fields of a text.
    struct BlockSize
    {
        qint64 rows = 0;
        qint64 columns = 0;
    };
    static BlockSize cellPayloadSize(const QByteArray &payload);
    static BlockSize textBlockSize(const QString &text);
    // Whether a block of that size with its top-left corner at (row, column) lies in the sheet.
    bool blockFits(int row, int column, const BlockSize &size) const;
    // Find (table_find.cpp): the next (previous) cell whose shown value, or with inValues false
    // entered text, contains text becomes current; nothing changes without a match.
    void findNext(const QString &text, Qt::CaseSensitivity caseSensitivity, bool inValues);
    void findPrevious(const QString &text, Qt::CaseSensitivity caseSensitivity, bool inValues);
    // Sorts the block the parameters name, moving its items (table_sort.cpp); sets the
    // parameters' table to this one.
    void sort(SortParameters &parameters);

    // The document file (table_file.cpp); failures are shown to the user.
    bool writeFile(const QString &fileName);
    bool readFile(const QString &fileName);

    // Pictures (table_graphics.cpp). Every picture ever adopted stays listed until a new
    // sheet: removing one only hides it, so that undo can show it again.
    void addGraphic(Graphic *graphic);
    void removeGraphic(Graphic *graphic);
    void hideGraphic(int index);
    // A new picture of the kind the type code names (on the viewport, hidden, not listed),
    // or null for a code that names no kind.
    Graphic *newGraphic(int type);
    Graphic *graphicAt(int index) const;
    int graphicCount() const;
    Graphic *selectedGraphic() const;
    // One graphic record, at the default stream version (the "Graphic" clipboard payload).
    QByteArray graphicToByteArray(Graphic *graphic) const;
    // Reads one graphic record into a new picture that is not yet adopted (at the position
    // the record holds in the sheet); null when the code names no kind (only the code is read)
    // or the record is cut short.
    Graphic *readGraphic(QDataStream &stream);
    // How far the sheet is scrolled: a point of the sheet shows at its sheet position minus
    // this offset in the viewport.
    QPoint scrollOffset() const;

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
    void graphicDraggedSlot(Graphic *graphic, QPoint oldPosition, QPoint newPosition);
    void graphicResizedSlot(Graphic *graphic, QSize oldSize, QSize newSize,
                            Graphic::BoundaryPosition fixedCorner);
    void graphicSelectedSlot(Graphic *graphic);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void forgetValuesOnEveryChange();
    bool contains(int row, int column) const;
    Cell *cellAt(int row, int column) const;
    void reseatCells(int row, int column);
    bool findCell(const QString &text, Qt::CaseSensitivity caseSensitivity, bool inValues, bool forward,
                  int &row, int &column) const;
    // The document's pictures in its file (table_graphics.cpp): the records of the pictures on
    // the sheet; reading stops at a record it cannot read and returns false then.
    void writeGraphics(QDataStream &stream) const;
    bool readGraphics(QDataStream &stream);
    void deleteGraphics();

    QUndoStack *m_undoStack;
    QList<Graphic *> m_graphics;
    Graphic *m_selectedGraphic = nullptr;
    bool m_committingEditor = false;
    int m_batches = 0;
    bool m_changedInBatch = false;
};
