#include "sheet/cell.h"
#include "sheet/cellrecord.h"

#include <QBrush>
#include <QDataStream>
#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QtTest>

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
    // Written again at both versions, and what is written reads back to the same record.
    for (int writeVersion : {int(QDataStream::Qt_4_2), DefaultVersion}) {
        const QByteArray written = record(back, writeVersion);
        QDataStream again(written);
        again.setVersion(writeVersion);
        Cell copy;
        again >> copy;
        QCOMPARE(again.status(), QDataStream::Ok);
        QCOMPARE(record(copy, writeVersion), written);
    }
}

QTEST_MAIN(TestCellRecord)
#include "tst_cellrecord.moc"
