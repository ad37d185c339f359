// The clipboard formats of the sheet: "Cell" payloads and tab-separated text.
#include "sheet/cell.h"
#include "sheet/cellrecord.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QBrush>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLinearGradient>
#include <QMimeData>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <climits>

using namespace TestSupport;

namespace {

// The writer fills a fresh array through a stream with default settings. All helpers here go
// through it, so bytes built in separate calls can be joined and still read as one stream.
QByteArray streamed(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

// This is the bare record without a length in front. The length is added when payload() streams
// the record as a QByteArray.
QByteArray recordOf(const Cell &cell)
{
    return streamed([&cell](QDataStream &out) { out << cell; });
}

// A streamed QString is a 32-bit byte count followed by UTF-16 units, so "one" takes 4 + 6 = 10
// bytes. A null string has no units and writes 0xffffffff as its count, which keeps it apart from
// an empty one with count 0.
QByteArray textBytes(const QString &text)
{
    return streamed([&text](QDataStream &out) { out << text; });
}

// A "Cell" payload made by hand: the counts, then each entry as a byte array.
QByteArray payload(qint32 rows, qint32 columns, const QList<QByteArray> &entries = {})
{
    // The counts are written as given and are not checked against the number of entries. Tests use
    // this to announce more, fewer or negative positions.
    return streamed([&](QDataStream &out) {
        out << rows << columns;
        for (const QByteArray &entry : entries)
            out << entry;
    });
}

// What Table::rangeToByteArray is defined as: the counts, then every position's cellToByteArray.
QByteArray payloadByPosition(const Table &table, const QTableWidgetSelectionRange &range)
{
    // Positions go row by row, left to right. Each record is asked for on its own, so a comparison
    // with rangeToByteArray shows any record that was wrongly carried over from a neighbour.
    return streamed([&](QDataStream &out) {
        out << qint32(range.rowCount()) << qint32(range.columnCount());
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
                out << table.cellToByteArray(row, column);
    });
}

template <typename T>
T fromBytes(const QByteArray &bytes)
{
    T value;
    QDataStream in(bytes);
    in >> value;
    return value;
}

// A colour as the stream gives it: spec, alpha, then the three components and the pad.
QColor streamedColor(quint8 spec, quint16 first, quint16 second, quint16 third, quint16 pad)
{
    return fromBytes<QColor>(streamed([&](QDataStream &out) {
        out << spec << quint16(0xffff) << first << second << third << pad;
    }));
}

// A font whose point size is the given double, bit for bit (the setter refuses 0 and -0).
QFont fontWithPointSize(double size)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // 12.0 serves as a marker: its eight bytes are searched for in the streamed font and
    // overwritten with the wanted size.
    font.setPointSizeF(12.0);
    QByteArray bytes = streamed([&font](QDataStream &out) { out << font; });
    const QByteArray twelve = streamed([](QDataStream &out) { out << 12.0; });
    const qsizetype at = bytes.indexOf(twelve);
    // Without the marker in the stream the font comes back with its 12 points.
    if (at < 0)
        return font;
    // Both doubles are written by the same kind of stream, so the replacement has the same length
    // and the fields after it keep their place.
    bytes.replace(at, twelve.size(), streamed([size](QDataStream &out) { out << size; }));
    return fromBytes<QFont>(bytes);
}

// The caller owns the result; the tests put it in a unique_ptr.
QMimeData *cellData(const QByteArray &bytes)
{
    QMimeData *data = new QMimeData;
    data->setData(Table::CellFormat, bytes);
    return data;
}

// Only text is set, so paste() finds no "Cell" format and has to take the text path. The caller
// owns this object too.
QMimeData *textData(const QString &text)
{
    QMimeData *data = new QMimeData;
    data->setText(text);
    return data;
}

// A failing QCOMPARE returns from this helper only, and the calling test goes on. The size is
// checked first so that first() is not reached with an empty list.
void verifySelected(const Table &table, int top, int left, int bottom, int right)
{
    const QList<QTableWidgetSelectionRange> ranges = table.selectedRanges();
    QCOMPARE(ranges.size(), 1);
    QCOMPARE(ranges.first().topRow(), top);
    QCOMPARE(ranges.first().leftColumn(), left);
    QCOMPARE(ranges.first().bottomRow(), bottom);
    QCOMPARE(ranges.first().rightColumn(), right);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data
// supplies the rows for the slot of the same name without that ending, which then runs once per
// row.
class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows this slot by its name and calls it before every test function and again before
    // every data row.
    void init();

    void copyWithNothingSelected();
    void copyBlockWithEmptyPosition();
    void payloadIsTheRecordOfEveryPosition();
    void pasteReadsEveryEntryAsItsOwnRecord();
    void recordsThatOnceBrokeTheReader_data();
    void recordsThatOnceBrokeTheReader();
    void blockThatDoesNotFit_data();
    void blockThatDoesNotFit();
    void hostileCounts_data();
    void hostileCounts();
    void shortPayloads_data();
    void shortPayloads();
    void fewerEntriesThanAnnounced();
    void rangeToText();
    void pasteText_data();
    void pasteText();
    void textKeepsFormattingCellsReplaceIt();
    void cellPayloadComesFirst();
    void pasteReportsOneChange();
    void cutEmptiesTheBlockWithoutCommand();

private:
    // One table serves all tests, so contents left by one test must not reach the next; init()
    // sees to that with a new sheet.
    Table m_table;
};

// The sheet has rows 0 to 19 and columns 0 to 7, which is A1 to H20. The positions in the tests
// for blocks that do not fit rely on this size.
void TestClipboard::init()
{
    m_table.newSheet(20, 8);
}

void TestClipboard::copyWithNothingSelected()
{
    fill(m_table, {"A1|a", "C3|c"});
    QMimeData data;
    m_table.copy(&data);
    QCOMPARE(data.formats(), QStringList{QStringLiteral("Cell")});
    // Eight zero bytes are two 32-bit counts of 0 with no entries after them.
    QCOMPARE(data.data(Table::CellFormat), QByteArray(8, '\0'));

    // A selection is made first, because otherwise the check that paste() clears it would pass
    // without paste() doing anything.
    m_table.setRangeSelected(QTableWidgetSelectionRange(5, 1, 6, 2), true);
    const QList<QStringList> before = sheetProperties(m_table);
    QVERIFY(m_table.paste(&data, 3, 3));
    QCOMPARE(sheetProperties(m_table), before);
    QVERIFY(m_table.selectedRanges().isEmpty());
}

void TestClipboard::copyBlockWithEmptyPosition()
{
    // B2 is left out on purpose and has no cell, while C2 gets a cell with empty text. The two
    // must give different entries.
    fill(m_table, {"A1|1", "B1|=A1*2", "C1|c", "A2|a", "C2|"});
    QFont bold(QStringLiteral("DejaVu Sans"), 14);
    bold.setBold(true);
    m_table.setCellFont(0, 0, bold);
    m_table.setCellBackground(0, 2, QBrush(Qt::yellow));
    m_table.setCellForeground(1, 0, QBrush(Qt::red));
    m_table.setCellAlignment(1, 2, 0x84);
    m_table.setCellEditorType(0, 1, DecimalEditor);

    m_table.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
    QMimeData data;
    m_table.copy(&data);
    QCOMPARE(data.formats(), QStringList{QStringLiteral("Cell")});

    QDataStream in(data.data(Table::CellFormat));
    qint32 rows = 0, columns = 0;
    in >> rows >> columns;
    QCOMPARE(rows, 2);
    QCOMPARE(columns, 3);
    // The index runs through the 2 x 3 block row by row: i = 4 gives row 4 / 3 = 1 and column 4 %
    // 3 = 1, the empty B2.
    for (int i = 0; i < 6; ++i) {
        QByteArray entry;
        in >> entry;
        // Only the position without a cell gives a null entry; C2 at i = 5 has empty text but
        // still a record.
        QCOMPARE(entry.isNull(), i == 4);
        QCOMPARE(entry, m_table.cellToByteArray(i / 3, i % 3));
    }
    // Nothing may follow the sixth entry.
    QVERIFY(in.atEnd());

    // The block of 2 x 3 lands at D5, so it covers rows 4 to 5 and columns 3 to 5, and that
    // becomes the selection.
    QVERIFY(m_table.paste(&data, 4, 3));
    verifySelected(m_table, 4, 3, 5, 5);
    for (int i = 0; i < 6; ++i) {
        QStringList source = properties(m_table, i / 3, i % 3);
        if (i == 4) {
            QCOMPARE(source.first(), QStringLiteral("empty"));
            source.first() = QStringLiteral("cell"); // a default cell takes the empty position
        }
        QCOMPARE(properties(m_table, 4 + i / 3, 3 + i % 3), source);
    }
    // Formulas go as entered.
    QCOMPARE(m_table.cellText(4, 4, Qt::EditRole), QStringLiteral("=A1*2"));
    // The pasted formula still refers to A1, which holds 1, so E5 shows 1 * 2 = 2. A formula
    // shifted with the block would refer to another cell.
    QCOMPARE(shown(m_table, "E5"), QStringLiteral("2"));
}

// Runs of cells alike and cells that differ only in what equality does not see: the payload
// must still hold every cell's own record.
void TestClipboard::payloadIsTheRecordOfEveryPosition()
{
    // The 14 formats below take two rows each, 28 in all. The last two rows and the whole of
    // column C stay empty, so the range also holds runs of empty positions.
    m_table.newSheet(30, 4);
    QLinearGradient gradient(0, 0, 10, 10);
    gradient.setColorAt(0, Qt::red);
    QLinearGradient objectGradient = gradient;
    objectGradient.setCoordinateMode(QGradient::ObjectMode);
    QBrush moved(Qt::green);
    // -0.0 equals 0.0 in a comparison but has another sign bit, so this transform passes for the
    // identity while its streamed bytes differ.
    moved.setTransform(QTransform(1, -0.0, 0, 0, 1, 0, 0, 0, 1));

    // The order matters: kinds that are easily taken for each other stand next to each other, such
    // as pad 0 and pad 7, first component 0 and 36000, or point size 0.0 and -0.0. A record reused
    // too eagerly would then show up in the next row.
    const QList<std::function<void(int, int)>> formats = {
        [](int, int) {},
        [this](int r, int c) { m_table.setCellBackground(r, c, QBrush(Qt::green)); },
        [this, moved](int r, int c) { m_table.setCellBackground(r, c, moved); },
        [this](int r, int c) { m_table.setCellBackground(r, c, QBrush(streamedColor(1, 10, 20, 30, 0))); },
        [this](int r, int c) { m_table.setCellBackground(r, c, QBrush(streamedColor(1, 10, 20, 30, 7))); },
        [this](int r, int c) { m_table.setCellForeground(r, c, QBrush(streamedColor(4, 0, 100, 100, 0))); },
        [this](int r, int c) { m_table.setCellForeground(r, c, QBrush(streamedColor(4, 36000, 100, 100, 0))); },
        [this, gradient](int r, int c) { m_table.setCellBackground(r, c, QBrush(gradient)); },
        [this, objectGradient](int r, int c) { m_table.setCellBackground(r, c, QBrush(objectGradient)); },
        [this](int r, int c) { m_table.setCellFont(r, c, fontWithPointSize(0.0)); },
        [this](int r, int c) { m_table.setCellFont(r, c, fontWithPointSize(-0.0)); },
        [this](int r, int c) { m_table.setCellFont(r, c, QFont(QStringLiteral("DejaVu Serif"), 9)); },
        [this](int r, int c) { m_table.setCellAlignment(r, c, 0x82); },
        [this](int r, int c) { m_table.setCellEditorType(r, c, TimeEditor); },
    };
    int row = 0;
    for (const auto &format : formats) {
        // Two alike, so that the second can reuse the first; then the next kind follows.
        for (int k = 0; k < 2; ++k, ++row) {
            m_table.setCellText(row, 0, QStringLiteral("t%1").arg(row));
            // The three formatted columns differ in their text: column 0 has its own in every row,
            // column 1 is set to a null string, and column 3 gets formatting alone.
            m_table.setCellText(row, 1, QString());
            format(row, 0);
            format(row, 1);
            format(row, 3);
        }
    }
    QVERIFY(fontWithPointSize(-0.0) == fontWithPointSize(0.0)); // what equality does not see

    const QTableWidgetSelectionRange all(0, 0, m_table.rowCount() - 1, m_table.columnCount() - 1);
    const QByteArray bytes = m_table.rangeToByteArray(all);
    QCOMPARE(bytes, payloadByPosition(m_table, all));

    // Read back, the block writes the same bytes again.
    Table copy;
    // The copy has the same size, so the whole range fits exactly at 0, 0.
    copy.newSheet(m_table.rowCount(), m_table.columnCount());
    const std::unique_ptr<QMimeData> data(cellData(bytes));
    QVERIFY(copy.paste(data.get(), 0, 0));
    // The copy is measured against its own positions and not against the first bytes: a null entry
    // is pasted as a default cell, so positions empty in the source are no longer empty here.
    QCOMPARE(copy.rangeToByteArray(all), payloadByPosition(copy, all));
}

// Entries that start like the one before but end otherwise are read as their own records.
void TestClipboard::pasteReadsEveryEntryAsItsOwnRecord()
{
    Cell model;
    model.setData(Qt::EditRole, QStringLiteral("one"));
    model.setData(Qt::FontRole, QFont(QStringLiteral("DejaVu Sans"), 15));
    model.setData(Qt::BackgroundRole, QBrush(Qt::cyan));
    model.setData(Qt::UserRole, IntegerEditor);
    const QByteArray record = recordOf(model);
    const QByteArray text = textBytes(QStringLiteral("one"));
    // The split below cuts the text off the end by its length, which is right only if the record
    // really ends with the text.
    QVERIFY(record.endsWith(text));
    const QByteArray formatting = record.left(record.size() - text.size());

    // Almost all entries share the same formatting bytes. After them come another text, an odd
    // byte count that cannot be whole UTF-16 units, surplus bytes, no text, an empty and a null
    // string, and a count of 100 with five bytes behind it. One entry breaks off after 10 bytes,
    // one is empty, and the last differs only in the final formatting byte.
    const QList<QByteArray> entries = {
        record,
        formatting + textBytes(QStringLiteral("two")),
        formatting + streamed([](QDataStream &out) { out << quint32(3); }) + "abc",
        formatting + textBytes(QStringLiteral("four")) + "xx",
        formatting,
        formatting.left(10),
        formatting + textBytes(QLatin1String("")),
        formatting + textBytes(QString()),
        formatting + streamed([](QDataStream &out) { out << quint32(100); }) + "short",
        QByteArray(),
        record,
        formatting.left(formatting.size() - 1) + "\x01" + text,
    };
    m_table.newSheet(entries.size(), 1);
    const std::unique_ptr<QMimeData> data(cellData(payload(entries.size(), 1, entries)));
    QVERIFY(m_table.paste(data.get(), 0, 0));

    Table reference;
    reference.newSheet(entries.size(), 1);
    // The reference reads each entry with a new stream into a new cell, so nothing can carry over
    // between entries. An empty entry stands for a default cell. setItem() hands the cell to the
    // table.
    for (int i = 0; i < entries.size(); ++i) {
        Cell *cell = new Cell;
        if (!entries[i].isEmpty()) {
            QDataStream in(entries[i]);
            in >> *cell;
        }
        reference.setItem(i, 0, cell);
    }
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(properties(m_table, i, 0), properties(reference, i, 0));
    // A fixed value as well, so the test does not rest only on two readers agreeing with each
    // other.
    QCOMPARE(m_table.cellText(1, 0, Qt::EditRole), QStringLiteral("two"));
}

void TestClipboard::recordsThatOnceBrokeTheReader_data()
{
    QTest::addColumn<QString>("path");
    const QFileInfoList files = QDir(QStringLiteral(PELLICOR_TEST_DATA "/records/default")).entryInfoList(QDir::Files, QDir::Name);
    // A missing or empty directory would give no rows, and the test would have nothing to check;
    // this makes it fail instead.
    QVERIFY(!files.isEmpty());
    for (const QFileInfo &file : files)
        QTest::addRow("%s", qPrintable(file.fileName())) << file.filePath();
}

// Payload entries come from outside: records that once crashed the program or asked for
// gigabytes paste, copy again and paste back the same.
void TestClipboard::recordsThatOnceBrokeTheReader()
{
    QFETCH(QString, path);
    const QByteArray record = readBytes(path);
    // The same record fills all four positions, so a reader that keeps state from one entry to the
    // next would make them differ.
    const std::unique_ptr<QMimeData> data(cellData(payload(2, 2, QList<QByteArray>(4, record))));
    QVERIFY(m_table.paste(data.get(), 1, 1));
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 2; ++column) {
            // Even a damaged record must leave a cell with a usable font, not a gap in the block.
            QVERIFY(m_table.item(row, column));
            QVERIFY(!m_table.cellFont(row, column).families().isEmpty());
            QCOMPARE(properties(m_table, row, column), properties(m_table, 1, 1));
        }
    }

    const QTableWidgetSelectionRange block(1, 1, 2, 2);
    const QByteArray written = m_table.rangeToByteArray(block);
    QCOMPARE(written, payloadByPosition(m_table, block));
    const std::unique_ptr<QMimeData> again(cellData(written));
    // The second block starts at row 4 and column 4 and does not overlap the first. Every position
    // of the first has a cell by now, so the bytes can be compared directly.
    QVERIFY(m_table.paste(again.get(), 4, 4));
    QCOMPARE(m_table.rangeToByteArray(QTableWidgetSelectionRange(4, 4, 5, 5)), written);
}

void TestClipboard::blockThatDoesNotFit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("asText");
    // Three rows from row 19 would reach row 21, and from row 18 row 20, one past the last. Two
    // columns from column 7 would reach column 8.
    QTest::newRow("3 x 2 at the last row") << 19 << 0 << false;
    QTest::newRow("3 x 2 at the second-to-last row") << 18 << 0 << false;
    QTest::newRow("3 x 2 at the last column") << 0 << 7 << false;
    // Qt gives -1 for row and column when the table has no current cell.
    QTest::newRow("no current cell") << -1 << -1 << false;
    QTest::newRow("left of the sheet") << 0 << -1 << false;
    QTest::newRow("text at the last row") << 19 << 0 << true;
    QTest::newRow("text with no current cell") << -1 << -1 << true;
}

void TestClipboard::blockThatDoesNotFit()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, asText);
    fill(m_table, {"A1|x", "B2|y", "H20|z"});
    // A refused paste must leave the selection too, unlike a paste with counts of 0, which clears
    // it.
    m_table.setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
    const QList<QStringList> before = sheetProperties(m_table);
    const QList<QTableWidgetSelectionRange> selected = m_table.selectedRanges();

    Cell cell;
    cell.setData(Qt::EditRole, QStringLiteral("new"));
    // The text has three lines of two fields, the same 3 x 2 shape as the cell payload.
    const std::unique_ptr<QMimeData> data(
        asText ? textData(QStringLiteral("1\t2\n3\t4\n5\t6"))
               : cellData(payload(3, 2, QList<QByteArray>(6, recordOf(cell)))));
    QVERIFY(!m_table.paste(data.get(), row, column));
    QCOMPARE(sheetProperties(m_table), before);
    QVERIFY(m_table.selectedRanges() == selected);
}

void TestClipboard::hostileCounts_data()
{
    QTest::addColumn<qint32>("rows");
    QTest::addColumn<qint32>("columns");
    QTest::newRow("negative rows") << qint32(-1) << qint32(1);
    QTest::newRow("negative columns") << qint32(1) << qint32(-3);
    QTest::newRow("both negative") << qint32(-2) << qint32(-2);
    // INT_MIN has the bit pattern of an unsigned 2^31, so in the signed count it reads as
    // negative.
    QTest::newRow("2^31 rows") << qint32(INT_MIN) << qint32(1);
    // Pasted at row 5, the sum 5 + 2147483647 does not fit in 32 bits. A wrapped sum would be
    // negative and seem to lie inside the sheet.
    QTest::newRow("2^31 - 1 rows") << qint32(INT_MAX) << qint32(1);
    QTest::newRow("2^31 - 1 columns") << qint32(1) << qint32(INT_MAX);
    QTest::newRow("2^31 - 1 of both") << qint32(INT_MAX) << qint32(INT_MAX);
}

// Counts whose sum with the position overflows 32 bits, or that are negative, are refused.
void TestClipboard::hostileCounts()
{
    QFETCH(qint32, rows);
    QFETCH(qint32, columns);
    // F6 is row 5, column 5, the very position pasted to, so even one cell placed before the
    // refusal would be noticed.
    fill(m_table, {"F6|keep"});
    const QList<QStringList> before = sheetProperties(m_table);
    Cell cell;
    cell.setData(Qt::EditRole, QStringLiteral("new"));
    // Only four entries follow, whatever the counts announce.
    const std::unique_ptr<QMimeData> data(cellData(payload(rows, columns, QList<QByteArray>(4, recordOf(cell)))));

    QElapsedTimer timer;
    timer.start();
    QVERIFY(!m_table.paste(data.get(), 5, 5));
    // The refusal must come from the counts alone. A loop or an allocation for INT_MAX rows would
    // take far longer than a second or a great deal of memory.
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(sheetProperties(m_table), before);
}

void TestClipboard::shortPayloads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Both counts need eight bytes, so sizes 0 to 7 all break off within them.
    for (int size = 0; size < 8; ++size)
        QTest::addRow("%d bytes", size) << QByteArray(size, '\0');
    // The length is passed because the literal starts with zero bytes and would otherwise end at
    // the first one.
    QTest::newRow("one row, no column count") << QByteArray("\0\0\0\1", 4);
    QTest::newRow("counts 0, then entries") << payload(0, 0, {recordOf(Cell())});
}

// No counts, or counts of 0: nothing is placed, the selection is cleared, and that is a paste.
void TestClipboard::shortPayloads()
{
    QFETCH(QByteArray, bytes);
    fill(m_table, {"D4|keep"});
    m_table.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    const QList<QStringList> before = sheetProperties(m_table);
    const std::unique_ptr<QMimeData> data(cellData(bytes));
    // Even with no bytes the format counts as present, so paste() goes the way of cells and not of
    // text.
    QVERIFY(data->hasFormat(Table::CellFormat));
    QVERIFY(m_table.paste(data.get(), 3, 3));
    QCOMPARE(sheetProperties(m_table), before);
    QVERIFY(m_table.selectedRanges().isEmpty());
}

void TestClipboard::fewerEntriesThanAnnounced()
{
    fill(m_table, {"B2|old b2", "C3|old c3", "E5|beyond"});
    Cell cell;
    cell.setData(Qt::EditRole, QStringLiteral("new"));
    const QByteArray entry = recordOf(cell);
    // Four positions are announced and three entries given. The second is null and the fourth is
    // missing, and the two are treated differently.
    const std::unique_ptr<QMimeData> data(cellData(payload(2, 2, {entry, QByteArray(), entry})));
    QVERIFY(m_table.paste(data.get(), 1, 1));
    QCOMPARE(m_table.cellText(1, 1, Qt::EditRole), QStringLiteral("new"));
    // The null entry still places a default cell at C2.
    QVERIFY(m_table.item(1, 2));
    QCOMPARE(m_table.cellText(1, 2, Qt::EditRole), QString());
    QCOMPARE(m_table.cellText(2, 1, Qt::EditRole), QStringLiteral("new"));
    // The stream ends before the fourth entry, so C3 keeps what it had.
    QCOMPARE(m_table.cellText(2, 2, Qt::EditRole), QStringLiteral("old c3"));
    // The selection covers the announced 2 x 2 block, including the position without an entry.
    verifySelected(m_table, 1, 1, 2, 2);

    // Entries beyond the block are not read.
    const std::unique_ptr<QMimeData> more(cellData(payload(1, 1, {entry, entry, entry})));
    QVERIFY(m_table.paste(more.get(), 0, 0));
    QCOMPARE(m_table.cellText(0, 1, Qt::EditRole), QString());
    QCOMPARE(m_table.cellText(4, 4, Qt::EditRole), QStringLiteral("beyond"));
}

void TestClipboard::rangeToText()
{
    fill(m_table, {"A1|1", "B1|2", "A2|3", "B2|=A1"});
    const QTableWidgetSelectionRange block(0, 0, 1, 1);
    QCOMPARE(m_table.rangeToText(block, Qt::EditRole), QStringLiteral("1\t2\n3\t=A1"));
    // Only B2 differs between the roles: the formula =A1 is shown as its result, 1.
    QCOMPARE(m_table.rangeToText(block, Qt::DisplayRole), QStringLiteral("1\t2\n3\t1"));
    // Positions without a cell give empty fields but keep their tabs, and no line end follows the
    // last row.
    QCOMPARE(m_table.rangeToText(QTableWidgetSelectionRange(1, 1, 3, 2), Qt::EditRole),
             QStringLiteral("=A1\t\n\t\n\t"));
    // This range has -2 - (-1) + 1 = 0 rows and as many columns, so the text is empty.
    QCOMPARE(m_table.rangeToText(QTableWidgetSelectionRange(-1, -1, -2, -2), Qt::EditRole), QString());
}

// "after" lists the whole expected sheet and not just the changes. "A2|" means a cell with empty
// text, which is different from leaving A2 out.
void TestClipboard::pasteText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("selected");

    QTest::newRow("2 x 2") << "a\tb\nc\td" << "B2" << QStringList{}
                           << QStringList{"B2|a", "C2|b", "B3|c", "C3|d"} << "B2:C3";
    QTest::newRow("one field") << "x" << "C4" << QStringList{} << QStringList{"C4|x"} << "C4";
    // Other programs end what they copy with a line end: it starts no empty line.
    QTest::newRow("trailing newline, empty position") << "a\tb\n" << "A1" << QStringList{"B1|old"}
                                                      << QStringList{"A1|a", "B1|b"} << "A1:B1";
    QTest::newRow("trailing newline, existing cell") << "a\tb\n" << "A1" << QStringList{"A2|keep"}
                                                     << QStringList{"A1|a", "B1|b", "A2|keep"} << "A1:B1";
    QTest::newRow("copied by a spreadsheet") << "1\t2\n3\t4\n" << "B2" << QStringList{"B4|keep"}
                                             << QStringList{"B2|1", "C2|2", "B3|3", "C3|4", "B4|keep"} << "B2:C3";
    // The text is one empty line, which is one empty field: A1 loses its text but stays a cell,
    // and A2 is not touched.
    QTest::newRow("only a line end") << "\n" << "A1" << QStringList{"A1|gone", "A2|keep"}
                                     << QStringList{"A1|", "A2|keep"} << "A1";
    // The empty line has one empty field, so it clears A2. It has no second field, so B2 keeps its
    // text.
    QTest::newRow("empty line inside") << "a\tb\n\nc\td" << "A1" << QStringList{"A2|gone", "B2|keep"}
                                       << QStringList{"A1|a", "B1|b", "A2|", "B2|keep", "A3|c", "B3|d"} << "A1:B3";
    // Lines are split at LF alone. The CR stays in the last field of its line, and a CR at the end
    // of the text is not a line end.
    QTest::newRow("CR LF line ends") << "a\tb\r\nc\td\r" << "A1" << QStringList{}
                                     << QStringList{"A1|a", "B1|b\r", "A2|c", "B2|d\r"} << "A1:B2";
    // The block is as wide as the longest line; short lines leave the positions without a field alone.
    QTest::newRow("long first line") << "a\tb\tc\nd" << "A1" << QStringList{"C1|old", "B2|keep"}
                                     << QStringList{"A1|a", "B1|b", "C1|c", "A2|d", "B2|keep"} << "A1:C2";
    QTest::newRow("short first line") << "a\nb\tc\td" << "A1" << QStringList{"B1|keep", "C2|old"}
                                      << QStringList{"A1|a", "B1|keep", "A2|b", "B2|c", "C2|d"} << "A1:C2";
}

void TestClipboard::pasteText()
{
    QFETCH(QString, text);
    QFETCH(QString, at);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, selected);

    fill(m_table, before);
    QString position = at;
    int row = 0, column = 0;
    // The name is turned into indexes from 0: "B2" gives row 1 and column 1.
    QVERIFY(Table::decodePosition(position, row, column));
    const std::unique_ptr<QMimeData> data(textData(text));
    QVERIFY(m_table.paste(data.get(), row, column));

    Table expected;
    expected.newSheet(m_table.rowCount(), m_table.columnCount());
    fill(expected, after);
    // Whole sheets are compared, so a cell placed or changed outside the block fails the test as
    // well.
    QCOMPARE(sheetProperties(m_table), sheetProperties(expected));

    // "?" matches no expected range. It reports any number of ranges other than one and also keeps
    // first() away from an empty list.
    QString range = m_table.selectedRanges().size() == 1 ? QString() : QStringLiteral("?");
    if (range.isEmpty()) {
        const QTableWidgetSelectionRange r = m_table.selectedRanges().first();
        // A single position is written as "C4" and not as a range, as in the data rows.
        if (r.rowCount() == 1 && r.columnCount() == 1)
            Table::encodePosition(range, r.topRow(), r.leftColumn());
        else
            Table::encodeRange(range, r);
    }
    QCOMPARE(range, selected);
}

void TestClipboard::textKeepsFormattingCellsReplaceIt()
{
    m_table.setCellText(0, 0, QStringLiteral("old"));
    m_table.setCellBackground(0, 0, QBrush(Qt::blue));
    m_table.setCellEditorType(0, 0, DateEditor);

    const std::unique_ptr<QMimeData> text(textData(QStringLiteral("new")));
    // Pasted text replaces only the text of a cell that is already there.
    QVERIFY(m_table.paste(text.get(), 0, 0));
    QCOMPARE(m_table.cellText(0, 0, Qt::EditRole), QStringLiteral("new"));
    QCOMPARE(m_table.cellBackground(0, 0), QBrush(Qt::blue));
    QCOMPARE(m_table.cellEditorType(0, 0), int(DateEditor));

    Cell plain;
    plain.setData(Qt::EditRole, QStringLiteral("cell"));
    const std::unique_ptr<QMimeData> cells(cellData(payload(1, 1, {recordOf(plain)})));
    QVERIFY(m_table.paste(cells.get(), 0, 0));
    QCOMPARE(m_table.cellText(0, 0, Qt::EditRole), QStringLiteral("cell"));
    // The pasted cell carries no formatting, yet blue and the date editor are gone: the whole cell
    // is replaced and the defaults take over.
    QCOMPARE(m_table.cellBackground(0, 0), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(m_table.cellEditorType(0, 0), int(TextLineEditor));
}

void TestClipboard::cellPayloadComesFirst()
{
    Cell cell;
    cell.setData(Qt::EditRole, QStringLiteral("cell"));
    QMimeData both;
    both.setData(Table::CellFormat, payload(1, 1, {recordOf(cell)}));
    both.setText(QStringLiteral("text"));
    QVERIFY(m_table.paste(&both, 2, 2));
    QCOMPARE(m_table.cellText(2, 2, Qt::EditRole), QStringLiteral("cell"));

    // A block that does not fit is not tried as text.
    QMimeData tooLarge;
    // 50 rows do not fit into 20, so the payload is refused for its counts alone, with no entry
    // needed.
    tooLarge.setData(Table::CellFormat, payload(50, 1));
    tooLarge.setText(QStringLiteral("text"));
    QVERIFY(!m_table.paste(&tooLarge, 0, 0));
    // The text would have fitted at A1. No cell there shows that it was not used in place of the
    // payload.
    QVERIFY(!m_table.item(0, 0));

    QMimeData nothing;
    QVERIFY(!m_table.paste(&nothing, 0, 0));
}

void TestClipboard::pasteReportsOneChange()
{
    // The spy is set up after init(), so the new sheet does not count.
    QSignalSpy spy(&m_table, &Table::modified);
    Cell cell;
    cell.setData(Qt::EditRole, QStringLiteral("x"));
    const std::unique_ptr<QMimeData> cells(cellData(payload(2, 3, QList<QByteArray>(6, recordOf(cell)))));
    QVERIFY(m_table.paste(cells.get(), 0, 0));
    // Six cells are placed but the signal comes once for the whole block, not once per cell.
    QCOMPARE(spy.count(), 1);

    const std::unique_ptr<QMimeData> text(textData(QStringLiteral("a\tb\nc\td")));
    QVERIFY(m_table.paste(text.get(), 5, 5));
    QCOMPARE(spy.count(), 2);
}

void TestClipboard::cutEmptiesTheBlockWithoutCommand()
{
    fill(m_table, {"A1|a", "B2|b", "C3|c"});
    m_table.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    // The bytes are taken before the cut, since the block is empty afterwards.
    const QByteArray expected = m_table.rangeToByteArray(QTableWidgetSelectionRange(0, 0, 1, 1));
    QMimeData data;
    m_table.cut(&data);
    QCOMPARE(data.data(Table::CellFormat), expected);
    // The cells themselves are gone, not just their text.
    QVERIFY(!m_table.item(0, 0));
    QVERIFY(!m_table.item(1, 1));
    QCOMPARE(m_table.cellText(2, 2, Qt::EditRole), QStringLiteral("c"));
    // cut() itself puts nothing on the undo stack.
    QCOMPARE(m_table.undoStack()->count(), 0);
}

// Table is a widget, so the tests need the application object that this macro creates. The class
// with Q_OBJECT is declared in a .cpp file, which is why its moc file is included after it.
QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
