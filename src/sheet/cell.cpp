#include "sheet/cell.h"

#include "formula/formulaengine.h"
#include "formula/formulastate.h"
#include "sheet/table.h"

#include <algorithm>
#include <new>

const QBrush &CellFormatting::defaultBackground()
{
    static const QBrush brush(Qt::white, Qt::SolidPattern);
    return brush;
}

const QBrush &CellFormatting::defaultForeground()
{
    static const QBrush brush(Qt::black, Qt::SolidPattern);
    return brush;
}

Cell::Cell()
    : QTableWidgetItem(QTableWidgetItem::Type)
{
}

Cell::Cell(const Cell &other)
    : QTableWidgetItem(other)
{
    copyOwnFields(other);
}

Cell &Cell::operator=(const Cell &other)
{
    if (this != &other) {
        QTableWidgetItem::operator=(other);
        copyOwnFields(other);
    }
    return *this;
}

Cell::~Cell()
{
    clearText();
}

// The text, formatting and editor type of other; what the engine kept is not copied.
void Cell::copyOwnFields(const Cell &other)
{
    clearText();
    m_formula.reset();
    m_bits = other.m_bits & ~(TextSet | TextInline | TextNull | LengthMask);
    if (other.m_bits & TextSet)
        setText(other.enteredText());
    m_formatting = other.m_formatting;
}

QTableWidgetItem *Cell::clone() const
{
    Cell *copy = new Cell;
    *static_cast<QTableWidgetItem *>(copy) = *this;
    copy->copyOwnFields(*this);
    return copy;
}

quint32 Cell::inBaseBit(int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return TextInBase;
    case Qt::FontRole:
        return FontInBase;
    case Qt::TextAlignmentRole:
        return AlignmentInBase;
    case Qt::BackgroundRole:
        return BackgroundInBase;
    case Qt::ForegroundRole:
        return ForegroundInBase;
    default:
        return 0;
    }
}

QVariant Cell::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // Only a formula needs the cell's position, which the view has to search for once
        // rows or columns have moved.
        if (!isFormula())
            return shownValue(nullptr, -1, -1);
        return shownValue(qobject_cast<Table *>(tableWidget()), row(), column());
    case Qt::UserRole:
        return m_formatting ? m_formatting->editorType : int(TextLineEditor);
    case Qt::EditRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
        if (!(m_bits & inBaseBit(role)))
            return compactValue(role);
        return QTableWidgetItem::data(role);
    default:
        return QTableWidgetItem::data(role);
    }
}

// A role kept in the cell's own fields, as the base item would give it.
QVariant Cell::compactValue(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return (m_bits & TextSet) ? QVariant(enteredText()) : QVariant();
    case Qt::FontRole:
        return m_formatting && m_formatting->fontSet ? QVariant(m_formatting->font) : QVariant();
    case Qt::TextAlignmentRole:
        return m_formatting ? m_formatting->alignment : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return m_formatting ? m_formatting->background : CellFormatting::defaultBackground();
    case Qt::ForegroundRole:
        return m_formatting ? m_formatting->foreground : CellFormatting::defaultForeground();
    default:
        return QVariant();
    }
}

// Whether value is of the type the cell keeps for role in its own fields.
bool Cell::fitsCompact(int role, const QVariant &value) const
{
    switch (role) {
    case Qt::DisplayRole:
        return value.metaType() == QMetaType::fromType<QString>();
    case Qt::FontRole:
        return value.metaType() == QMetaType::fromType<QFont>();
    case Qt::TextAlignmentRole:
        return value.metaType() == QMetaType::fromType<int>();
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
        return value.metaType() == QMetaType::fromType<QBrush>();
    default:
        return false;
    }
}

void Cell::setData(int role, const QVariant &value)
{
    if (role == Qt::UserRole) {
        // Kept apart from the item data, so storing it notifies nobody.
        const int type = value.toInt();
        if (type != (m_formatting ? m_formatting->editorType : int(TextLineEditor)))
            ownFormatting().editorType = type;
        return;
    }
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;

    const quint32 bit = inBaseBit(role);
    if (bit == 0 || (m_bits & bit)) {
        setInBase(role, value);
        return;
    }

    // As the base storage does: a role that holds an equal value is left alone, and one
    // never set is set (and reported) whatever the value.
    const bool set = role == Qt::DisplayRole ? bool(m_bits & TextSet)
        : role == Qt::FontRole              ? m_formatting && m_formatting->fontSet
                                            : true;
    if (set && compactValue(role) == value)
        return;
    if (!fitsCompact(role, value)) {
        // From now on this role lives in the base storage.
        m_bits |= bit;
        if (role == Qt::DisplayRole)
            clearText();
        setInBase(role, value);
        return;
    }
    setCompact(role, value);
    notify(role);
}

// The base storage compares and tells the view; the text flags follow it.
void Cell::setInBase(int role, const QVariant &value)
{
    if (role == Qt::DisplayRole) {
        m_formula.reset();
        m_bits = FormulaEngine::isFormula(value.toString()) ? (m_bits | FormulaBit) : (m_bits & ~FormulaBit);
    }
    const FormulaEngine::CellChange change(this);
    if (tableWidget())
        FormulaEngine::instance()->forgetValues();
    QTableWidgetItem::setData(role, value);
}

void Cell::setCompact(int role, const QVariant &value)
{
    switch (role) {
    case Qt::DisplayRole:
        setText(value.toString());
        break;
    case Qt::FontRole:
        ownFormatting().font = value.value<QFont>();
        m_formatting->fontSet = true;
        break;
    case Qt::TextAlignmentRole:
        ownFormatting().alignment = value.toInt();
        break;
    case Qt::BackgroundRole:
        ownFormatting().background = value.value<QBrush>();
        break;
    case Qt::ForegroundRole:
        ownFormatting().foreground = value.value<QBrush>();
        break;
    default:
        break;
    }
}

void Cell::setText(const QString &text)
{
    clearText();
    m_formula.reset();
    m_bits |= TextSet;
    if (text.isNull()) {
        m_bits |= TextInline | TextNull;
    } else if (text.size() <= InlineLength) {
        std::copy(text.utf16(), text.utf16() + text.size(), m_inline);
        m_bits |= TextInline | (quint32(text.size()) << LengthShift);
    } else {
        new (&m_string) QString(text);
    }
    if (FormulaEngine::isFormula(text))
        m_bits |= FormulaBit;
}

// Ends the text kept in the cell's fields (not one in the base storage).
void Cell::clearText()
{
    if ((m_bits & TextSet) && !(m_bits & TextInline))
        m_string.~QString();
    m_bits &= ~(TextSet | TextInline | TextNull | LengthMask | FormulaBit);
}

CellFormatting &Cell::ownFormatting()
{
    if (!m_formatting)
        m_formatting = CellFormattingPointer(new CellFormatting);
    else
        m_formatting.detach();
    return *m_formatting;
}

void Cell::shareFormatting(const CellFormattingPointer &format)
{
    Q_ASSERT(hasPlainFormatting() && !tableWidget());
    m_formatting = format;
}

// Tells the view of a change of role, as the base storage does.
void Cell::notify(int role)
{
    QTableWidget *view = tableWidget();
    if (!view)
        return;
    const FormulaEngine::CellChange change(this);
    FormulaEngine::instance()->forgetValues();
    const QModelIndex index = view->model()->index(row(), column());
    if (!index.isValid())
        return;
    const QList<int> roles = role == Qt::DisplayRole ? QList<int>{Qt::DisplayRole, Qt::EditRole}
                                                     : QList<int>{role};
    emit view->model()->dataChanged(index, index, roles);
}

QString Cell::enteredText() const
{
    if (m_bits & TextInBase)
        return QTableWidgetItem::data(Qt::EditRole).toString();
    if (!(m_bits & TextSet) || (m_bits & TextNull))
        return QString();
    if (m_bits & TextInline)
        return QString(reinterpret_cast<const QChar *>(m_inline), (m_bits & LengthMask) >> LengthShift);
    return m_string;
}

QStringView Cell::enteredText(QString &buffer) const
{
    if (m_bits & TextInBase) {
        buffer = QTableWidgetItem::data(Qt::EditRole).toString();
        return buffer;
    }
    if (!(m_bits & TextSet) || (m_bits & TextNull))
        return QStringView();
    if (m_bits & TextInline)
        return QStringView(m_inline, (m_bits & LengthMask) >> LengthShift);
    return m_string;
}

QString Cell::shownValue(Table *table, int row, int column) const
{
    // A cell outside any sheet has nothing to evaluate against: it shows what was entered.
    if (!table || !isFormula()) {
        const QString text = enteredText();
        return text.startsWith(QLatin1String("/=")) ? text.mid(1) : text;
    }
    return FormulaEngine::instance()->evaluateCell(table, row, column);
}

FormulaState &Cell::newFormulaState() const
{
    m_formula = std::make_unique<FormulaState>();
    return *m_formula;
}
