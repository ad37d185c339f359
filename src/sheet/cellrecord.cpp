#include "sheet/cellrecord.h"

#include "sheet/cell.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QConicalGradient>
#include <QFont>
#include <QIODevice>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>

namespace {

// Qt's readers reserve room for every element a count announces before reading one, so a
// corrupt count could ask for gigabytes. The counts of brushes and fonts are looked at first,
// and a brush or font that claims more than the bytes left can hold is refused: the stream is
// marked corrupt and the rest of the record is not read.

// The next bytes of a stream (at most limit of them), read as the stream would read them but
// without consuming them. Qt's readers go on after a failed field, and so does this one, so
// the counts seen here are those that Qt's reader would see.
class Lookahead
{
public:
    Lookahead(QDataStream &stream, qint64 limit)
        : m_available(stream.device()->bytesAvailable())
        , m_bytes(stream.device()->peek(qMin(m_available, limit)))
        , m_in(m_bytes)
    {
        m_in.setVersion(stream.version());
        m_in.setByteOrder(stream.byteOrder());
    }

    QDataStream &in() { return m_in; }
    // The bytes the real stream has left after those read here.
    qint64 left() const { return m_available - m_in.device()->pos(); }
    // Whether a read here ran past bytes that the real stream still has.
    bool cutShort() const { return m_in.status() == QDataStream::ReadPastEnd && m_available > m_bytes.size(); }

private:
    qint64 m_available;
    QByteArray m_bytes;
    QDataStream m_in;
};

bool isGradient(quint8 style)
{
    return style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern
        || style == Qt::ConicalGradientPattern;
}

// Whether the brush ahead has the bytes for the colour stops its gradient announces.
bool brushFits(QDataStream &stream)
{
    // Only a gradient has stops; most brushes are told by their first byte.
    char first = 0;
    if (stream.device()->peek(&first, 1) == 1 && !isGradient(quint8(first)))
        return true;
    // Style, colour, up to four gradient fields and the stop count: 32 bytes at most.
    Lookahead ahead(stream, 32);
    quint8 style = 0;
    QColor color;
    ahead.in() >> style >> color;
    if (!isGradient(style))
        return true;
    qint32 field = 0;
    ahead.in() >> field; // type
    if (stream.version() >= QDataStream::Qt_4_3)
        ahead.in() >> field >> field; // spread, coordinate mode
    if (stream.version() >= QDataStream::Qt_4_5)
        ahead.in() >> field; // interpolation mode
    quint32 stops = 0;
    ahead.in() >> stops;
    // Each stop is a double and a colour (a spec byte and five 16-bit fields).
    constexpr qint64 StopSize = 8 + 11;
    return qint64(stops) * StopSize <= ahead.left();
}

// Whether the font ahead has the bytes for the families it announces. From Qt 5.13 on, the
// list of families follows the family, the style name and 31 bytes of fixed fields.
bool fontFits(QDataStream &stream)
{
    if (stream.version() < QDataStream::Qt_5_13)
        return true;
    // Names longer than this belong to no font.
    Lookahead ahead(stream, 1 << 20);
    QString family;
    QString styleName;
    ahead.in() >> family >> styleName;
    ahead.in().skipRawData(31);
    quint32 families = 0;
    ahead.in() >> families;
    if (ahead.cutShort())
        return false;
    // Each family takes at least the 4 bytes of its length.
    return qint64(families) * 4 <= ahead.left();
}

// The numbers a gradient is painted from: its transform, its geometry and its stops' positions.
QList<qreal> gradientNumbers(const QBrush &brush)
{
    const QTransform t = brush.transform();
    QList<qreal> numbers{t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    const QGradient *gradient = brush.gradient();
    switch (gradient->type()) {
    case QGradient::LinearGradient: {
        const auto *linear = static_cast<const QLinearGradient *>(gradient);
        numbers << linear->start().x() << linear->start().y() << linear->finalStop().x() << linear->finalStop().y();
        break;
    }
    case QGradient::RadialGradient: {
        const auto *radial = static_cast<const QRadialGradient *>(gradient);
        numbers << radial->center().x() << radial->center().y() << radial->centerRadius()
                << radial->focalPoint().x() << radial->focalPoint().y() << radial->focalRadius();
        break;
    }
    case QGradient::ConicalGradient: {
        const auto *conical = static_cast<const QConicalGradient *>(gradient);
        numbers << conical->center().x() << conical->center().y() << conical->angle();
        break;
    }
    default:
        break;
    }
    for (const QGradientStop &stop : gradient->stops())
        numbers << stop.first;
    return numbers;
}

// Qt's painter works a gradient's numbers into squares and table indexes without checks: a radial
// gradient whose numbers are not finite, or so large that their squares are not, crashes it. And
// Qt keeps a stop whose position is not a number, sorted in by the order the stops came in, so
// that such a brush would read back as another after each save. A gradient with any such number
// gives way to the cell's default brush.
void keepPaintable(QBrush &brush, const QBrush &fallback)
{
    if (!brush.gradient())
        return;
    // Far beyond any sheet's pixels, and squares that stay finite.
    constexpr qreal Largest = 1e9;
    const QList<qreal> numbers = gradientNumbers(brush);
    if (!std::all_of(numbers.cbegin(), numbers.cend(), [](qreal n) { return qAbs(n) <= Largest; }))
        brush = fallback;
}

// Qt gives a font a pixel size above 0, or -1 when the point size is used. Stored below that, the
// glyph cache multiplies it into a size of petabytes (-33554433 pixels asked for 2^51 bytes).
bool pixelSizeValid(const QFont &font)
{
    return font.pixelSize() == -1 || font.pixelSize() > 0;
}

// Reads value when check passes; otherwise marks the stream corrupt. True when read.
template <typename T>
bool readChecked(QDataStream &stream, T &value, bool (*check)(QDataStream &))
{
    if (!stream.device() || check(stream)) {
        stream >> value;
        return true;
    }
    stream.setStatus(QDataStream::ReadCorruptData);
    return false;
}

// Reads a brush that fits its bytes. Qt keeps a style or a colour spec beyond its enumeration as
// it was read, and asking for such a value is undefined behaviour. Qt paints a style it does not
// know as nothing and a colour of a spec it does not know as opaque black: they read as that.
bool readBrush(QDataStream &stream, QBrush &brush)
{
    const QByteArray head = stream.device() ? stream.device()->peek(2) : QByteArray();
    if (!readChecked(stream, brush, brushFits))
        return false;
    // A brush cut short after its style has no spec to look at: the stream gives Invalid.
    const quint8 style = head.isEmpty() ? 0 : quint8(head.at(0));
    const qint8 spec = head.size() < 2 ? 0 : qint8(head.at(1));
    if (style > Qt::TexturePattern)
        brush = QBrush(Qt::NoBrush);
    else if (spec < QColor::Invalid || spec > QColor::ExtendedRgb)
        brush.setColor(Qt::black);
    return true;
}

} // namespace

QDataStream &operator<<(QDataStream &stream, const Cell &cell)
{
    // Role 0 is never read here, so writing does not evaluate formulas.
    const QString text = cell.data(Qt::EditRole).toString();
    const qint32 editorType = cell.data(Qt::UserRole).toInt();
    const QFont font = cell.data(Qt::FontRole).value<QFont>();
    const QBrush foreground = cell.data(Qt::ForegroundRole).value<QBrush>();
    const QBrush background = cell.data(Qt::BackgroundRole).value<QBrush>();
    const qint32 alignment = cell.data(Qt::TextAlignmentRole).toInt();

    stream << alignment << background << foreground << font << editorType << text;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, Cell &cell)
{
    CellRecordReader(stream).read(cell);
    return stream;
}

CellRecordReader::CellRecordReader(QDataStream &stream)
    : m_stream(stream)
{
}

CellRecordReader::~CellRecordReader() = default;

void CellRecordReader::read(Cell &cell)
{
    QIODevice *device = m_stream.device();
    const bool seekable = device && !device->isSequential();

    // The formatting of the record before, byte for byte: the same values, shared.
    if (m_formatting && seekable && cell.hasPlainFormatting() && !cell.tableWidget()
        && m_stream.status() == QDataStream::Ok && m_version == m_stream.version()) {
        const qsizetype size = m_formatBytes.size();
        char ahead[MaxFormatBytes];
        if (device->peek(ahead, size) == size && std::equal(ahead, ahead + size, m_formatBytes.constData())) {
            m_stream.skipRawData(int(size));
            QString text;
            m_stream >> text;
            cell.shareFormatting(m_formatting);
            cell.setData(Qt::EditRole, text);
            return;
        }
    }

    QByteArray ahead;
    qint64 start = 0;
    if (seekable) {
        ahead = device->peek(MaxFormatBytes);
        start = device->pos();
    }

    // A refused part leaves the rest of the record unread; the cell keeps the defaults there.
    qint32 alignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QBrush &defaultBackground = CellFormatting::defaultBackground();
    const QBrush &defaultForeground = CellFormatting::defaultForeground();
    QBrush background = defaultBackground;
    QBrush foreground = defaultForeground;
    QFont font;
    qint32 editorType = 0;
    QString text;
    qint64 formatSize = -1;
    m_stream >> alignment;
    if (readBrush(m_stream, background) && readBrush(m_stream, foreground)
        && readChecked(m_stream, font, fontFits)) {
        m_stream >> editorType;
        if (seekable && m_stream.status() == QDataStream::Ok)
            formatSize = device->pos() - start;
        m_stream >> text;
    }
    // A font can come back without any family (an empty or failed list), which Qt's own
    // writer cannot write, or with a pixel size Qt cannot paint: such a cell gets the default font.
    if (font.families().isEmpty() || !pixelSizeValid(font))
        font = QFont();
    keepPaintable(background, defaultBackground);
    keepPaintable(foreground, defaultForeground);

    cell.setData(Qt::TextAlignmentRole, int(alignment));
    cell.setData(Qt::BackgroundRole, background);
    cell.setData(Qt::ForegroundRole, foreground);
    cell.setData(Qt::FontRole, font);
    cell.setData(Qt::UserRole, int(editorType));
    cell.setData(Qt::EditRole, text);

    // Kept for the records after it, when they begin with the same bytes.
    m_formatting.reset();
    if (formatSize > 0 && formatSize <= ahead.size() && cell.hasPlainFormatting()) {
        m_formatBytes = ahead.left(formatSize);
        m_formatting = cell.formatting();
        m_version = m_stream.version();
    }
}
