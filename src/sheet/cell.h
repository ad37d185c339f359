#pragma once

#include <QBrush>
#include <QExplicitlySharedDataPointer>
#include <QFont>
#include <QSharedData>
#include <QTableWidgetItem>

#include <memory>

class Table;
struct FormulaState;

// The int a cell keeps under Qt::UserRole; it picks the editor the cell opens.
enum EditorType {
    TextLineEditor = 0,
    DateEditor = 1,
    TimeEditor = 2,
    IntegerEditor = 3,
    DecimalEditor = 4
};

// The formatting and editor type of a cell. Cells with the same formatting may share one;
// a cell that changes its own gets a copy first.
struct CellFormatting : QSharedData {
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int editorType = TextLineEditor;
    QBrush background = defaultBackground();
    QBrush foreground = defaultForeground();
    QFont font;
    bool fontSet = false;

    static const QBrush &defaultBackground();
    static const QBrush &defaultForeground();
};

using CellFormattingPointer = QExplicitlySharedDataPointer<CellFormatting>;

// One occupied position of the sheet: the entered text, the formatting and the editor type.
// A new cell is left-aligned, black on white, with editor type 0; these defaults are answered
// without being stored, and a text of up to InlineLength characters is kept in the cell
// itself. Values of other types than those the sheet writes (a brush, a font, an int
// alignment, a text) live in the item's own storage, as any other role does.
class Cell : public QTableWidgetItem
{
public:
    Cell();
    Cell(const Cell &other);
    Cell &operator=(const Cell &other);
    ~Cell() override;

    QTableWidgetItem *clone() const override;
    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;

    // The text as typed, without evaluation.
    QString enteredText() const;
    // The same without a copy where possible; buffer holds the text when a copy is needed.
    QStringView enteredText(QString &buffer) const;
    // The entered text begins with "=".
    bool isFormula() const { return m_bits & FormulaBit; }
    // The text the cell shows when it stands at (row, column) of table (none: as entered).
    QString shownValue(Table *table, int row, int column) const;

    // The formatting and editor type, shared with every cell read from the same bytes
    // (cellrecord.cpp). Only for a cell that keeps all of them in their usual types.
    bool hasPlainFormatting() const { return !(m_bits & FormatInBase); }
    const CellFormattingPointer &formatting() const { return m_formatting; }
    void shareFormatting(const CellFormattingPointer &format);

    // What the formula engine keeps for a formula cell; forgotten when the text changes.
    FormulaState &formulaState() const { return m_formula ? *m_formula : newFormulaState(); }

    static constexpr int InlineLength = 12;

private:
    enum Bits : quint32 {
        TextSet = 1u << 0,      // role 0 holds a text (else: never set)
        TextInline = 1u << 1,   // the text is in m_inline (else: in m_string)
        FormulaBit = 1u << 2,
        TextNull = 1u << 9,     // the text set was a null string
        // Roles kept in the base item's storage, once a value of another type came.
        TextInBase = 1u << 3,
        FontInBase = 1u << 4,
        AlignmentInBase = 1u << 5,
        BackgroundInBase = 1u << 6,
        ForegroundInBase = 1u << 7,
        FormatInBase = FontInBase | AlignmentInBase | BackgroundInBase | ForegroundInBase,
        LengthShift = 10,       // length of an inline text
        LengthMask = 0xFFu << LengthShift,
    };

    static quint32 inBaseBit(int role);
    QVariant compactValue(int role) const;
    bool fitsCompact(int role, const QVariant &value) const;
    void setCompact(int role, const QVariant &value);
    void setInBase(int role, const QVariant &value);
    void setText(const QString &text);
    void clearText();
    void copyOwnFields(const Cell &other);
    CellFormatting &ownFormatting();
    void notify(int role);
    FormulaState &newFormulaState() const;

    quint32 m_bits = 0;
    union {
        QString m_string;
        char16_t m_inline[InlineLength];
    };
    CellFormattingPointer m_formatting;  // null: the defaults of a new cell
    mutable std::unique_ptr<FormulaState> m_formula;
};
