#include "sheet/cellpayload.h"

#include "sheet/cell.h"
#include "sheet/cellrecord.h"

#include <QBuffer>
#include <QColor>
#include <QTransform>

#include <cstring>

namespace {

// The roles a record holds before its text, in the order the record reader sets them.
constexpr int FormattingRole[] = {Qt::TextAlignmentRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole,
                                  Qt::UserRole};

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// True only when the two brushes are sure to be written alike. Equality of gradients and
// textures, and of colours of the other specs, leaves out fields that the stream form holds,
// and doubles that compare equal may differ in their bits (0 and -0).
bool brushesWriteAlike(const QBrush &a, const QBrush &b)
{
    if (a.style() != b.style() || a.style() > Qt::DiagCrossPattern)
        return false;
    if (a.color().spec() != QColor::Rgb || b.color().spec() != QColor::Rgb || a.color() != b.color())
        return false;
    const QTransform s = a.transform();
    const QTransform t = b.transform();
    return sameBits(s.m11(), t.m11()) && sameBits(s.m12(), t.m12()) && sameBits(s.m13(), t.m13())
        && sameBits(s.m21(), t.m21()) && sameBits(s.m22(), t.m22()) && sameBits(s.m23(), t.m23())
        && sameBits(s.m31(), t.m31()) && sameBits(s.m32(), t.m32()) && sameBits(s.m33(), t.m33());
}

// The stream form of a text, as it ends a record.
QByteArray textBytes(const QString &text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << text;
    return bytes;
}

} // namespace

CellPayloadWriter::CellPayloadWriter(QByteArray *payload, qint32 rows, qint32 columns)
    : m_out(payload, QIODevice::WriteOnly)
{
    m_out << rows << columns;
}

CellPayloadWriter::Formatting CellPayloadWriter::formattingOf(const Cell &cell)
{
    Formatting formatting;
    formatting.alignment = cell.data(Qt::TextAlignmentRole).toInt();
    formatting.background = cell.data(Qt::BackgroundRole).value<QBrush>();
    formatting.foreground = cell.data(Qt::ForegroundRole).value<QBrush>();
    formatting.font = cell.data(Qt::FontRole).value<QFont>();
    formatting.editorType = cell.data(Qt::UserRole).toInt();
    return formatting;
}

bool CellPayloadWriter::writesAlike(const Formatting &a, const Formatting &b)
{
    return a.alignment == b.alignment && a.editorType == b.editorType
        && brushesWriteAlike(a.background, b.background) && brushesWriteAlike(a.foreground, b.foreground)
        && a.font == b.font && sameBits(a.font.pointSizeF(), b.font.pointSizeF());
}

void CellPayloadWriter::write(const Cell *cell)
{
    if (!cell) {
        m_out << QByteArray();
        return;
    }

    const QString text = cell->data(Qt::EditRole).toString();
    Formatting formatting = formattingOf(*cell);
    if (m_haveFormatting && writesAlike(formatting, m_formatting)) {
        const QByteArray textPart = textBytes(text);
        m_out << quint32(m_formattingBytes.size() + textPart.size());
        m_out.writeRawData(m_formattingBytes.constData(), int(m_formattingBytes.size()));
        m_out.writeRawData(textPart.constData(), int(textPart.size()));
        return;
    }

    QByteArray record;
    QDataStream recordStream(&record, QIODevice::WriteOnly);
    recordStream << *cell;
    m_out << record;

    const QByteArray textPart = textBytes(text);
    m_haveFormatting = record.endsWith(textPart);
    if (m_haveFormatting) {
        m_formatting = std::move(formatting);
        m_formattingBytes = record.left(record.size() - textPart.size());
    }
}

CellPayloadReader::CellPayloadReader(const QByteArray &payload)
    : m_in(payload)
    , m_text(&m_textBuffer)
{
    // A stream gives 0 for a count that lies past the end of its data (an empty payload too).
    m_in >> m_rows >> m_columns;
}

void CellPayloadReader::read(Cell &cell)
{
    QByteArray entry;
    m_in >> entry;
    if (entry.isEmpty())
        return;

    // Reading the same bytes gives the same values: only the text is left to read.
    if (!m_formattingBytes.isEmpty() && entry.startsWith(m_formattingBytes)) {
        const qsizetype start = m_formattingBytes.size();
        m_textBuffer.close();
        m_textBuffer.setData(QByteArray::fromRawData(entry.constData() + start, entry.size() - start));
        m_textBuffer.open(QIODevice::ReadOnly);
        m_text.resetStatus();
        QString text;
        m_text >> text;
        if (m_text.status() == QDataStream::Ok && m_text.atEnd()) {
            for (int i = 0; i < FormattingRoles; ++i) {
                if (m_formatting[i].isValid())
                    cell.setData(FormattingRole[i], m_formatting[i]);
            }
            cell.setData(Qt::EditRole, text);
            return;
        }
    }

    QDataStream record(entry);
    record >> cell;

    // A record read whole, with nothing left over, whose text is what ends it, tells which
    // bytes hold its formatting.
    m_formattingBytes.clear();
    if (record.status() != QDataStream::Ok || !record.atEnd())
        return;
    const QByteArray textPart = textBytes(cell.data(Qt::EditRole).toString());
    if (!entry.endsWith(textPart) || entry.size() == textPart.size())
        return;
    m_formattingBytes = entry.left(entry.size() - textPart.size());
    for (int i = 0; i < FormattingRoles; ++i)
        m_formatting[i] = cell.data(FormattingRole[i]);
}
