#include "picturesupport.h"
#include "sheet/cell.h"
#include "sheet/cellrecord.h"
#include "sheet/table.h"

#include <QBrush>
#include <QDataStream>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtTest>

#include <functional>
#include <limits>

#include <sys/resource.h>

namespace {

QByteArray record(const Cell &cell, int version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    out << cell;
    return bytes;
}

// The record's six fields, each in the stream's own form of its type.
QByteArray fields(qint32 alignment, const QBrush &background, const QBrush &foreground, const QFont &font,
                  qint32 editorType, const QString &text, int version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    out << alignment << background << foreground << font << editorType << text;
    return bytes;
}

const int DefaultVersion = QDataStream().version();

// The record of a cell with a two-stop gradient background and a font with one family.
Cell hostileCandidate()
{
    Cell cell;
    QLinearGradient gradient(0, 0, 10, 10);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    cell.setData(Qt::BackgroundRole, QBrush(gradient));
    cell.setData(Qt::FontRole, QFont(QStringLiteral("AB")));
    cell.setData(Qt::EditRole, QStringLiteral("text"));
    return cell;
}

void putCount(QByteArray &bytes, int offset, quint32 count)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(count >> (24 - 8 * i));
}

quint32 countAt(const QByteArray &bytes, int offset)
{
    quint32 count = 0;
    for (int i = 0; i < 4; ++i)
        count = count << 8 | quint8(bytes.at(offset + i));
    return count;
}

// The most colour stops and font families of the cell's brushes and font (a font has one at least).
int largestList(const Cell &cell)
{
    int most = cell.data(Qt::FontRole).value<QFont>().families().size();
    for (int role : {int(Qt::BackgroundRole), int(Qt::ForegroundRole)}) {
        const QBrush brush = cell.data(role).value<QBrush>();
        if (brush.gradient())
            most = qMax(most, int(brush.gradient()->stops().size()));
    }
    return most;
}

// The most memory the process has held so far, in KiB.
long peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Paints the cell as the sheet shows it, through the table's own delegate, within 256 MiB.
bool paintsInASheet(const Cell &cell)
{
    Table table;
    table.newSheet(2, 2);
    table.setItem(0, 0, cell.clone());
    table.resize(300, 200);
    const long before = peakMemory();
    const bool painted = !table.grab().isNull();
    return painted && peakMemory() - before < 256 * 1024;
}

// The cell written again at both versions; what is written reads back to the same record.
void verifyWritesBack(const Cell &cell)
{
    for (int version : {int(QDataStream::Qt_4_2), DefaultVersion}) {
        const QByteArray written = record(cell, version);
        QDataStream again(written);
        again.setVersion(version);
        Cell copy;
        again >> copy;
        QCOMPARE(again.status(), QDataStream::Ok);
        QCOMPARE(record(copy, version), written);
    }
}

// The record of a cell with a small texture background, its PNG file changed by corrupt.
QByteArray withCorruptTexture(int version, const std::function<void(QByteArray &png)> &corrupt)
{
    Cell cell;
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    cell.setData(Qt::BackgroundRole, QBrush(image));
    cell.setData(Qt::EditRole, QStringLiteral("after"));
    QByteArray bytes = record(cell, version);
    const int start = int(bytes.indexOf("\x89PNG"));
    const int end = int(bytes.indexOf("IEND", start)) + 8;
    QByteArray png = bytes.mid(start, end - start);
    corrupt(png);
    return bytes.left(start) + png + bytes.mid(end);
}

} // namespace

class TestCellRecord : public QObject
{
    Q_OBJECT

private slots:
    void fieldsInOrder_data();
    void fieldsInOrder();
    void textOnlyCellReadsBack();
    void cellWithoutTextWritesNullString();
    void readAtTheWritingVersion();
    void recordCutShort();
    void gradientsAndFamiliesReadBack();
    void claimsBeyondTheBytesAreRefused_data();
    void claimsBeyondTheBytesAreRefused();
    void recordsThatOnceBrokeTheReader_data();
    void recordsThatOnceBrokeTheReader();
    void corruptBrushesReadAsSomeBrush_data();
    void corruptBrushesReadAsSomeBrush();
    void unpaintableGradientsGiveWay_data();
    void unpaintableGradientsGiveWay();
    void pixelSizesBelowOneGiveWay_data();
    void pixelSizesBelowOneGiveWay();
};

void TestCellRecord::fieldsInOrder_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("document files") << int(QDataStream::Qt_4_2);
    QTest::newRow("clipboard") << int(QDataStream().version());
}

void TestCellRecord::fieldsInOrder()
{
    QFETCH(int, version);
    Cell cell;
    QFont font(QStringLiteral("DejaVu Sans Mono"), 11);
    font.setUnderline(true);
    cell.setData(Qt::EditRole, QStringLiteral("=A1*2"));
    cell.setData(Qt::FontRole, font);
    cell.setData(Qt::TextAlignmentRole, 0x82);
    cell.setData(Qt::BackgroundRole, QBrush(Qt::yellow));
    cell.setData(Qt::ForegroundRole, QBrush(Qt::darkGreen, Qt::Dense4Pattern));
    cell.setData(Qt::UserRole, 4);
    // The formula goes as entered, never as its value.
    QCOMPARE(record(cell, version),
             fields(0x82, QBrush(Qt::yellow), QBrush(Qt::darkGreen, Qt::Dense4Pattern), font, 4,
                    QStringLiteral("=A1*2"), version));
}

void TestCellRecord::textOnlyCellReadsBack()
{
    Cell cell;
    cell.setData(Qt::EditRole, QStringLiteral("text"));
    const QByteArray bytes = record(cell, QDataStream::Qt_4_2);
    QCOMPARE(bytes, fields(0x81, QBrush(Qt::white, Qt::SolidPattern), QBrush(Qt::black, Qt::SolidPattern),
                           QFont(), 0, QStringLiteral("text"), QDataStream::Qt_4_2));

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_2);
    Cell back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.data(Qt::EditRole).toString(), QStringLiteral("text"));
    QCOMPARE(back.data(Qt::TextAlignmentRole).toInt(), 0x81);
    QCOMPARE(back.data(Qt::BackgroundRole).value<QBrush>(), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(back.data(Qt::ForegroundRole).value<QBrush>(), QBrush(Qt::black, Qt::SolidPattern));
    QCOMPARE(back.data(Qt::UserRole).toInt(), 0);
    // The font is now set, to the default font of the writer.
    QVERIFY(back.data(Qt::FontRole).isValid());
    QCOMPARE(back.data(Qt::FontRole).value<QFont>().family(), QFont().family());
    QCOMPARE(back.data(Qt::FontRole).value<QFont>().pointSizeF(), QFont().pointSizeF());
}

void TestCellRecord::cellWithoutTextWritesNullString()
{
    Cell cell;
    cell.setData(Qt::UserRole, 2);
    const QByteArray bytes = record(cell, QDataStream::Qt_4_2);
    QCOMPARE(bytes.right(8), QByteArray::fromHex("00000002FFFFFFFF"));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_2);
    Cell back;
    in >> back;
    QVERIFY(back.data(Qt::EditRole).toString().isEmpty());
    QCOMPARE(back.data(Qt::UserRole).toInt(), 2);
}

// The font's form depends on the version; each version reads back what it wrote.
void TestCellRecord::readAtTheWritingVersion()
{
    Cell cell;
    QFont font(QStringLiteral("DejaVu Serif"), 13);
    font.setItalic(true);
    cell.setData(Qt::FontRole, font);
    cell.setData(Qt::EditRole, QStringLiteral("after the font"));
    cell.setData(Qt::UserRole, 3);
    for (int version : {int(QDataStream::Qt_4_2), int(QDataStream().version())}) {
        const QByteArray bytes = record(cell, version);
        QDataStream in(bytes);
        in.setVersion(version);
        Cell back;
        in >> back;
        QCOMPARE(back.data(Qt::FontRole).value<QFont>(), font);
        QCOMPARE(back.data(Qt::UserRole).toInt(), 3);
        QCOMPARE(back.data(Qt::EditRole).toString(), QStringLiteral("after the font"));
    }
}

void TestCellRecord::recordCutShort()
{
    Cell cell;
    cell.setData(Qt::EditRole, QStringLiteral("lost"));
    cell.setData(Qt::TextAlignmentRole, 0x84);
    const QByteArray bytes = record(cell, QDataStream::Qt_4_2).left(20);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_2);
    Cell back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(back.data(Qt::TextAlignmentRole).toInt(), 0x84);
    QCOMPARE(back.data(Qt::UserRole).toInt(), 0);
    QVERIFY(back.data(Qt::EditRole).toString().isEmpty());
}

void TestCellRecord::gradientsAndFamiliesReadBack()
{
    Cell cell = hostileCandidate();
    QFont font(QStringLiteral("AB"));
    font.setFamilies({QStringLiteral("AB"), QStringLiteral("CD")});
    cell.setData(Qt::FontRole, font);
    for (int version : {int(QDataStream::Qt_4_2), DefaultVersion}) {
        const QByteArray bytes = record(cell, version);
        QDataStream in(bytes);
        in.setVersion(version);
        Cell back;
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(record(back, version), bytes);
        QCOMPARE(back.data(Qt::BackgroundRole).value<QBrush>().gradient()->stops().size(), 2);
    }
}

// A count that the bytes left cannot hold is refused before Qt's reader reserves room for it.
void TestCellRecord::claimsBeyondTheBytesAreRefused_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("list");
    QTest::addColumn<quint32>("count");
    QTest::addColumn<bool>("refused");

    for (int version : {int(QDataStream::Qt_4_2), DefaultVersion}) {
        const QByteArray name = version == DefaultVersion ? "default" : "Qt 4.2";
        QTest::addRow("%s: stops as written", name.constData()) << version << "stops" << 2u << false;
        QTest::addRow("%s: 2^32-1 stops", name.constData()) << version << "stops" << 0xFFFFFFFFu << true;
        QTest::addRow("%s: 2^20 stops", name.constData()) << version << "stops" << (1u << 20) << true;
    }
    // Only the default version stores a list of families.
    QTest::newRow("default: families as written") << DefaultVersion << "families" << 1u << false;
    QTest::newRow("default: 2^32-1 families") << DefaultVersion << "families" << 0xFFFFFFFFu << true;
    QTest::newRow("default: 2^20 families") << DefaultVersion << "families" << (1u << 20) << true;
}

void TestCellRecord::claimsBeyondTheBytesAreRefused()
{
    QFETCH(int, version);
    QFETCH(QString, list);
    QFETCH(quint32, count);
    QFETCH(bool, refused);

    const Cell cell = hostileCandidate();
    QByteArray bytes = record(cell, version);
    // Alignment, then the brush: style, colour, the gradient's fields, its stop count.
    int offset = 4 + 1 + 11 + (version >= QDataStream::Qt_4_5 ? 16 : 4);
    if (list == QLatin1String("families")) {
        // The list ends the font, which comes after the two brushes: one family "AB".
        const QByteArray head = fields(0x81, cell.data(Qt::BackgroundRole).value<QBrush>(),
                                       QBrush(Qt::black, Qt::SolidPattern), QFont(QStringLiteral("AB")), 0,
                                       QString(), version);
        offset = head.size() - 4 - 4 - (4 + 4) - 4; // editor type, null text, "AB", the count
    }
    QCOMPARE(countAt(bytes, offset), list == QLatin1String("stops") ? 2u : 1u);
    putCount(bytes, offset, count);

    QDataStream in(bytes);
    in.setVersion(version);
    Cell back;
    in >> back;
    QVERIFY(largestList(back) <= bytes.size());
    QCOMPARE(in.status(), refused ? QDataStream::ReadCorruptData : QDataStream::Ok);
    if (refused && list == QLatin1String("stops")) {
        // Nothing after the refused brush is read: the cell keeps the defaults.
        QCOMPARE(back.data(Qt::BackgroundRole).value<QBrush>(), QBrush(Qt::white, Qt::SolidPattern));
        QVERIFY(back.data(Qt::EditRole).toString().isEmpty());
    }
    // Whatever was read can be written again.
    QVERIFY(!record(back, version).isEmpty());
    QVERIFY(!back.data(Qt::FontRole).value<QFont>().families().isEmpty());
}

void TestCellRecord::recordsThatOnceBrokeTheReader_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("version");
    const QDir data(QStringLiteral(PELLICOR_TEST_DATA "/records"));
    const QList<QPair<QString, int>> folders{{QStringLiteral("qt42"), int(QDataStream::Qt_4_2)},
                                             {QStringLiteral("default"), DefaultVersion}};
    for (const auto &[folder, version] : folders) {
        const QFileInfoList files = QDir(data.filePath(folder)).entryInfoList(QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QFileInfo &file : files)
            QTest::addRow("%s/%s", qPrintable(folder), qPrintable(file.fileName())) << file.filePath() << version;
    }
}

void TestCellRecord::recordsThatOnceBrokeTheReader()
{
    QFETCH(QString, path);
    QFETCH(int, version);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    QDataStream in(bytes);
    in.setVersion(version);
    Cell back;
    in >> back;
    QVERIFY(largestList(back) <= qMax(bytes.size(), 1));
    QVERIFY(!back.data(Qt::FontRole).value<QFont>().families().isEmpty());
    QVERIFY(paintsInASheet(back));
    verifyWritesBack(back);
}

// A texture whose image is broken, or a style or colour spec Qt does not know, reads as some
// brush that paints, and what was read writes and reads again. Qt paints a style beyond its
// enumeration as nothing and a colour of an unknown spec as opaque black, and asking a brush for
// such a value is undefined: they read as no brush and as black.
void TestCellRecord::corruptBrushesReadAsSomeBrush_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("style"); // the background's style; -1: any
    QTest::addColumn<QColor>("color"); // the background's colour; invalid: any

    const auto cutShort = [](QByteArray &png) { png.truncate(30); };
    const auto garbage = [](QByteArray &png) { png.replace(8, png.size() - 8, QByteArray(png.size() - 8, '\xAB')); };
    // An image of 60000 x 60000 pixels: far past what Qt lets an image reader allocate.
    const auto huge = [](QByteArray &png) {
        QByteArray header = png.mid(12, 17); // "IHDR", width, height, the rest of the header
        header.replace(4, 8, QByteArray::fromHex("0000EA600000EA60"));
        const quint32 crc = PictureSupport::crc32(header);
        const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
        png.replace(12, 21, header + QByteArray(crcBytes, 4));
    };
    for (int version : {int(QDataStream::Qt_4_2), DefaultVersion}) {
        const QByteArray name = version == DefaultVersion ? "default" : "Qt 4.2";
        QTest::addRow("%s: texture, PNG cut short", name.constData())
            << version << withCorruptTexture(version, cutShort) << -1 << QColor();
        QTest::addRow("%s: texture, not an image", name.constData())
            << version << withCorruptTexture(version, garbage) << -1 << QColor();
        QTest::addRow("%s: texture, 60000 x 60000 pixels", name.constData())
            << version << withCorruptTexture(version, huge) << -1 << QColor();

        Cell cell;
        cell.setData(Qt::BackgroundRole, QBrush(Qt::red, Qt::Dense2Pattern));
        const QByteArray known = record(cell, version);
        QTest::addRow("%s: as written", name.constData()) << version << known << int(Qt::Dense2Pattern)
                                                            << QColor(Qt::red);
        // The background's style is byte 4 of the record, its colour's spec byte 5.
        for (int style : {int(Qt::TexturePattern) + 1, 34, 200, 255}) {
            QByteArray unknown = known;
            unknown[4] = char(style);
            QTest::addRow("%s: style %d", name.constData(), style) << version << unknown << int(Qt::NoBrush)
                                                                    << QColor();
        }
        for (int spec : {int(QColor::ExtendedRgb) + 1, 100, -1, -128}) {
            QByteArray unknown = known;
            unknown[5] = char(spec);
            QTest::addRow("%s: colour spec %d", name.constData(), spec)
                << version << unknown << int(Qt::Dense2Pattern) << QColor(Qt::black);
        }
    }
}

void TestCellRecord::corruptBrushesReadAsSomeBrush()
{
    QFETCH(int, version);
    QFETCH(QByteArray, bytes);
    QFETCH(int, style);
    QFETCH(QColor, color);
    QDataStream in(bytes);
    in.setVersion(version);
    Cell back;
    in >> back;
    if (style >= 0)
        QCOMPARE(int(back.data(Qt::BackgroundRole).value<QBrush>().style()), style);
    if (color.isValid())
        QCOMPARE(back.data(Qt::BackgroundRole).value<QBrush>().color(), color);
    const QPixmap texture = back.data(Qt::BackgroundRole).value<QBrush>().texture();
    QVERIFY(qint64(texture.width()) * texture.height() <= 256 * 256);
    QVERIFY(paintsInASheet(back));
    verifyWritesBack(back);
}

// Qt's painter crashes on a radial gradient whose numbers are not finite, or whose squares are
// not, and a stop without a position moves about on each save: such a brush reads as the cell's
// default, and the rest of the record is read as usual.
void TestCellRecord::unpaintableGradientsGiveWay_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QBrush>("brush");
    QTest::addColumn<bool>("kept");

    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const auto radial = [](QPointF center, qreal radius, QPointF focal) {
        QRadialGradient gradient(center, radius, focal);
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(1, Qt::blue);
        return QBrush(gradient);
    };
    QBrush turned = radial({5, 5}, 5, {4, 4});
    turned.setTransform(QTransform(nan, 0, 0, 1, 0, 0));
    QBrush scaled = radial({5, 5}, 5, {4, 4});
    scaled.setTransform(QTransform::fromScale(2, 3));
    for (int version : {int(QDataStream::Qt_4_2), DefaultVersion}) {
        const QByteArray name = version == DefaultVersion ? "default" : "Qt 4.2";
        QTest::addRow("%s: as drawn", name.constData()) << version << radial({5, 5}, 5, {4, 4}) << true;
        QTest::addRow("%s: far out", name.constData()) << version << radial({-1e6, 1e6}, 1e6, {0, 0}) << true;
        QTest::addRow("%s: centre not a number", name.constData()) << version << radial({5, nan}, 5, {4, 4}) << false;
        QTest::addRow("%s: radius 1e300", name.constData()) << version << radial({5, 5}, 1e300, {4, 4}) << false;
        QTest::addRow("%s: focal point infinite", name.constData())
            << version << radial({5, 5}, 5, {qInf(), 4}) << false;
        QBrush unplaced = radial({5, 5}, 5, {4, 4});
        QGradient stops = *unplaced.gradient();
        stops.setStops({{0.0, Qt::red}, {nan, Qt::green}, {1.0, Qt::blue}});
        QTest::addRow("%s: stop without position", name.constData()) << version << QBrush(stops) << false;
    }
    // Only the default version stores a brush's transform.
    QTest::newRow("default: scaled") << DefaultVersion << scaled << true;
    QTest::newRow("default: transform not a number") << DefaultVersion << turned << false;
}

void TestCellRecord::unpaintableGradientsGiveWay()
{
    QFETCH(int, version);
    QFETCH(QBrush, brush);
    QFETCH(bool, kept);
    for (int role : {int(Qt::BackgroundRole), int(Qt::ForegroundRole)}) {
        Cell cell;
        cell.setData(role, brush);
        cell.setData(Qt::EditRole, QStringLiteral("after"));
        const QByteArray bytes = record(cell, version);
        QDataStream in(bytes);
        in.setVersion(version);
        Cell back;
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(back.data(Qt::EditRole).toString(), QStringLiteral("after"));
        const QBrush read = back.data(role).value<QBrush>();
        if (kept) {
            QCOMPARE(read.style(), Qt::RadialGradientPattern);
            QCOMPARE(record(back, version), bytes);
        } else {
            QCOMPARE(read, Cell().data(role).value<QBrush>());
        }
        QVERIFY(paintsInASheet(back));
    }
}

// Below 1 (and other than -1, the pixel size that is not set) a pixel size makes Qt's glyph cache
// ask for petabytes when the cell is painted: such a font reads as the default font.
void TestCellRecord::pixelSizesBelowOneGiveWay_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<qint32>("pixels");
    QTest::addColumn<bool>("kept");
    for (int version : {int(QDataStream::Qt_4_2), DefaultVersion}) {
        const QByteArray name = version == DefaultVersion ? "default" : "Qt 4.2";
        QTest::addRow("%s: not set", name.constData()) << version << qint32(-1) << true;
        QTest::addRow("%s: 1 pixel", name.constData()) << version << qint32(1) << true;
        QTest::addRow("%s: 33040 pixels", name.constData()) << version << qint32(33040) << true;
        QTest::addRow("%s: 0 pixels", name.constData()) << version << qint32(0) << false;
        QTest::addRow("%s: -2 pixels", name.constData()) << version << qint32(-2) << false;
        QTest::addRow("%s: -33554433 pixels", name.constData()) << version << qint32(-33554433) << false;
        QTest::addRow("%s: -1644167169 pixels", name.constData()) << version << qint32(-1644167169) << false;
    }
}

void TestCellRecord::pixelSizesBelowOneGiveWay()
{
    QFETCH(int, version);
    QFETCH(qint32, pixels);
    QFETCH(bool, kept);
    Cell cell;
    cell.setData(Qt::FontRole, QFont(QStringLiteral("DejaVu Sans"), 12));
    cell.setData(Qt::EditRole, QStringLiteral("Hello"));
    QByteArray bytes = record(cell, version);
    // The pixel size follows the point size, 12.0.
    const int offset = int(bytes.indexOf(QByteArray::fromHex("4028000000000000"))) + 8;
    QCOMPARE(countAt(bytes, offset), 0xFFFFFFFFu);
    putCount(bytes, offset, quint32(pixels));
    QDataStream in(bytes);
    in.setVersion(version);
    Cell back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.data(Qt::EditRole).toString(), QStringLiteral("Hello"));
    const QFont read = back.data(Qt::FontRole).value<QFont>();
    if (kept) {
        QCOMPARE(read.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(record(back, version), bytes);
    } else {
        QCOMPARE(read, QFont());
    }
    QVERIFY(paintsInASheet(back));
}

QTEST_MAIN(TestCellRecord)
#include "tst_cellrecord.moc"
