#include "sheet/cell.h"
#include "sheet/cellrecord.h"

#include <QBrush>
#include <QDataStream>
#include <QFont>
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

QTEST_MAIN(TestCellRecord)
#include "tst_cellrecord.moc"
