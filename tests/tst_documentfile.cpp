/*
 * Checks how Table saves a sheet to its binary document format and reads it back, including files
 * that are cut short, corrupt or refused. DocumentBytes builds most input files with the cell
 * record writer; some tests spell out bytes in hex. A test puts a file into a temporary directory,
 * calls readFile or writeFile, then compares the sheet, its undo stack and the message boxes
 * collected by a ModalAnswerer. Two outcomes are kept apart: a wrong magic or an oversized header
 * makes readFile return false and leaves the sheet alone, while later damage returns true, keeps
 * the cells read so far and warns.
 */
#include "modalanswerer.h"
#include "sheet/cell.h"
#include "sheet/cellrecord.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QDir>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// The four bytes a document starts with, for rows that give the rest of the file in hex.
// DocumentBytes writes the same value as a quint32, which the stream stores high byte first, so
// the two have to stay equal.
const QByteArray Magic = QByteArray::fromHex("93FE584F");

// A document header followed by cell entries made with the cell record writer.
class DocumentBytes
{
public:
    // Opens the stream on m_bytes and writes the 8-byte header at once: 4 bytes of magic, then
    // rows and columns as signed 16-bit numbers. The counts are not checked, so a test can ask for
    // a header with -2 rows.
    DocumentBytes(qint16 rows, qint16 columns) : m_stream(&m_bytes, QIODevice::WriteOnly)
    {
        // Must come before the first cell is streamed: the version decides how Qt encodes types
        // such as fonts, and another one could give records that differ from the layout in
        // bytesLaidOutByHand.
        m_stream.setVersion(QDataStream::Qt_4_2);
        m_stream << quint32(0x93FE584F) << rows << columns;
    }
    // Appends row, column and the cell record; font, brushes and editor type are whatever a new
    // Cell has. The position is not compared with the header, which lets a test place an entry
    // outside the sheet. Returning *this allows calls to be chained on a temporary.
    DocumentBytes &entry(qint16 row, qint16 column, const QString &text, int alignment = 0x81)
    {
        Cell cell;
        cell.setData(Qt::EditRole, text);
        cell.setData(Qt::TextAlignmentRole, alignment);
        m_stream << row << column << cell;
        return *this;
    }
    // Copies the bytes as they are. The << operator would put a 4-byte length in front of a
    // QByteArray and shift what follows.
    DocumentBytes &raw(const QByteArray &bytes)
    {
        m_stream.writeRawData(bytes.constData(), int(bytes.size()));
        return *this;
    }
    DocumentBytes &marker()
    {
        m_stream << qint16(-1);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    // Has to be declared before m_stream: members are constructed in this order, and the stream is
    // opened on this array.
    QByteArray m_bytes;
    QDataStream m_stream;
};

// A sheet with content and undo history, to see that a refused read leaves it alone.
void fillOldDocument(Table &table)
{
    table.newSheet(12, 7);
    table.setCellText(3, 4, QStringLiteral("old"));
    // The one undo step is pushed by hand. setCellText adds none, as verifyOldDocument counts
    // exactly 1.
    table.undoStack()->push(new QUndoCommand(QStringLiteral("old step")));
}

// Expects exactly what fillOldDocument set up. A failing QCOMPARE returns from this helper and not
// from the calling test, though the test is still recorded as failed.
void verifyOldDocument(const Table &table)
{
    QCOMPARE(table.rowCount(), 12);
    QCOMPARE(table.columnCount(), 7);
    QCOMPARE(table.cellText(3, 4, Qt::EditRole), QStringLiteral("old"));
    QCOMPARE(itemCount(table), 1);
    QCOMPARE(table.undoStack()->count(), 1);
}

} // namespace

class TestDocumentFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void roundTrip_data();
    void roundTrip();
    void roundTripOfManyCells();
    void emptySheetIsTenBytes();
    void bytesLaidOutByHand();
    void readReplacesDocument();
    void readReportsOneChange();

    void badFiles_data();
    void badFiles();
    void refusedHeaders_data();
    void refusedHeaders();
    void shortAndOddFiles_data();
    void shortAndOddFiles();
    void corruptStringLength();
    void documentsThatOnceBrokeTheReader_data();
    void documentsThatOnceBrokeTheReader();
    void missingFile();

    void saveFailures_data();
    void saveFailures();
    void saveFailureKeepsOldFile();
    void oversizedSheetIsNotWritten();
    void namesShownAsPlainText();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

// Runs before each test row and gives it an empty directory. Assigning the new pointer destroys
// the previous QTemporaryDir, which deletes the old directory with its files.
void TestDocumentFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDocumentFile::roundTrip_data()
{
    QTest::addColumn<QString>("property");
    QTest::newRow("text") << "text";
    QTest::newRow("formula kept as entered") << "formula";
    QTest::newRow("escaped formula") << "escaped";
    QTest::newRow("unicode text") << "unicode";
    QTest::newRow("formatting only, no text") << "noText";
    QTest::newRow("font") << "font";
    QTest::newRow("alignment centre") << "centre";
    QTest::newRow("alignment right") << "right";
    QTest::newRow("background") << "background";
    QTest::newRow("text colour") << "foreground";
    QTest::newRow("editor type 0") << "editor0";
    QTest::newRow("editor type 1") << "editor1";
    QTest::newRow("editor type 2") << "editor2";
    QTest::newRow("editor type 3") << "editor3";
    QTest::newRow("editor type 4") << "editor4";
}

void TestDocumentFile::roundTrip()
{
    QFETCH(QString, property);
    Table table;
    table.newSheet(9, 4);
    // Row and column differ, and (3, 6) would lie outside the 4 columns, so a reader that swapped
    // them would lose the cell.
    const int row = 6;
    const int column = 3;
    QFont font(QStringLiteral("DejaVu Serif"), 15);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    font.setStrikeOut(true);

    if (property == "text")
        table.setCellText(row, column, QStringLiteral("hello world"));
    else if (property == "formula")
        table.setCellText(row, column, QStringLiteral("=A1*2"));
    else if (property == "escaped")
        table.setCellText(row, column, QStringLiteral("/=1+2"));
    else if (property == "unicode")
        table.setCellText(row, column, QStringLiteral("Grüße \u20ac \U0001F600"));
    else if (property == "noText")
        table.setCellBackground(row, column, QBrush(Qt::cyan));
    else if (property == "font")
        table.setCellFont(row, column, font);
    else if (property == "centre")
        table.setCellAlignment(row, column, 0x84);
    else if (property == "right")
        table.setCellAlignment(row, column, 0x82);
    else if (property == "background")
        table.setCellBackground(row, column, QBrush(QColor(12, 34, 56)));
    else if (property == "foreground")
        table.setCellForeground(row, column, QBrush(QColor(200, 100, 0)));
    else if (property.startsWith("editor"))
        table.setCellEditorType(row, column, property.right(1).toInt());
    table.setCellText(0, 0, QStringLiteral("first"));

    const QString file = path(QStringLiteral("round.plv"));
    QVERIFY(table.writeFile(file));

    Table read;
    // The target starts with a sheet of its own. Its cell (1, 1) also lies inside the 9 x 4 sheet
    // being read, so a reader that merged instead of replacing would end up with 3 items instead
    // of 2.
    read.newSheet(3, 3);
    read.setCellText(1, 1, QStringLiteral("replaced"));
    QVERIFY(read.readFile(file));

    QCOMPARE(read.rowCount(), 9);
    QCOMPARE(read.columnCount(), 4);
    QCOMPARE(itemCount(read), 2);
    // The item must exist even in rows that set no text, such as a background or an editor type: a
    // cell with formatting alone is written too.
    QVERIFY(read.item(row, column));
    QCOMPARE(read.cellText(0, 0, Qt::EditRole), QStringLiteral("first"));
    QCOMPARE(read.cellText(row, column, Qt::EditRole), table.cellText(row, column, Qt::EditRole));
    QCOMPARE(read.cellAlignment(row, column), table.cellAlignment(row, column));
    QCOMPARE(read.cellBackground(row, column), table.cellBackground(row, column));
    QCOMPARE(read.cellForeground(row, column), table.cellForeground(row, column));
    QCOMPARE(read.cellEditorType(row, column), table.cellEditorType(row, column));
    const QFont written = table.cellFont(row, column);
    const QFont back = read.cellFont(row, column);
    QCOMPARE(back.family(), written.family());
    QCOMPARE(back.pointSizeF(), written.pointSizeF());
    QCOMPARE(back.weight(), written.weight());
    QCOMPARE(back.italic(), written.italic());
    QCOMPARE(back.underline(), written.underline());
    QCOMPARE(back.strikeOut(), written.strikeOut());
    if (property == "font")
        QCOMPARE(back, font);
}

// Checks order and count on a larger sheet: 43 rows (0, 7 to 294) times 10 columns (0, 3 to 27)
// make 430 cells, and the last corner at (299, 29) is the 431st.
void TestDocumentFile::roundTripOfManyCells()
{
    Table table;
    table.newSheet(300, 30);
    for (int r = 0; r < 300; r += 7) {
        for (int c = 0; c < 30; c += 3) {
            table.setCellText(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
            // Type and alignment vary with the position, so a record applied to the wrong cell can
            // show: (7, 3) gets type 10 % 5 = 0 and (7, 6) gets 13 % 5 = 3.
            table.setCellEditorType(r, c, (r + c) % 5);
            table.setCellAlignment(r, c, (r % 3 == 0) ? 0x82 : 0x84);
        }
    }
    table.setCellText(299, 29, QStringLiteral("last"));
    const QString file = path(QStringLiteral("many.plv"));
    QVERIFY(table.writeFile(file));
    Table read;
    QVERIFY(read.readFile(file));
    QCOMPARE(read.rowCount(), 300);
    QCOMPARE(read.columnCount(), 30);
    QCOMPARE(itemCount(read), itemCount(table));
    // Walks all 9000 positions and not just the filled ones, so an item that the read invented at
    // an empty position is found as well.
    for (int r = 0; r < 300; ++r) {
        for (int c = 0; c < 30; ++c) {
            QCOMPARE(read.item(r, c) != nullptr, table.item(r, c) != nullptr);
            QCOMPARE(read.cellText(r, c, Qt::EditRole), table.cellText(r, c, Qt::EditRole));
            QCOMPARE(read.cellEditorType(r, c), table.cellEditorType(r, c));
            QCOMPARE(read.cellAlignment(r, c), table.cellAlignment(r, c));
        }
    }
}

// The file is 4 bytes of magic, 0064 for 100 rows, 001A for 26 columns and the FFFF marker:
// positions without a cell take no room.
void TestDocumentFile::emptySheetIsTenBytes()
{
    Table table;
    table.newSheet(100, 26);
    const QString file = path(QStringLiteral("empty.plv"));
    QVERIFY(table.writeFile(file));
    QCOMPARE(readBytes(file), QByteArray::fromHex("93FE584F0064001AFFFF"));
}

// The layout checked against bytes written out here, not against our own reader.
void TestDocumentFile::bytesLaidOutByHand()
{
    // One cell is written, so the offsets below are fixed: 8 bytes of header, an entry of 87 bytes
    // from 8 to 94, and the marker at 95. The entry is 61 bytes plus the font family (22) and the
    // text (4); a longer font name or text would shift whatever comes after it.
    Table table;
    table.newSheet(3, 2);
    table.setCellText(2, 1, QStringLiteral("hi")); // B3
    table.setCellAlignment(2, 1, 0x84);
    table.setCellForeground(2, 1, QBrush(Qt::red));
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    font.setBold(true);
    font.setItalic(true);
    table.setCellFont(2, 1, font);
    table.setCellEditorType(2, 1, 3);
    const QString file = path(QStringLiteral("b3.plv"));
    QVERIFY(table.writeFile(file));
    const QByteArray bytes = readBytes(file);

    auto hex = [](const char *text) { return QByteArray::fromHex(text); };
    QCOMPARE(bytes.mid(0, 4), hex("93FE584F"));                         // magic
    QCOMPARE(bytes.mid(4, 2), hex("0003"));                             // rows
    QCOMPARE(bytes.mid(6, 2), hex("0002"));                             // columns
    QCOMPARE(bytes.mid(8, 2), hex("0002"));                             // entry: row 2
    QCOMPARE(bytes.mid(10, 2), hex("0001"));                            // entry: column 1
    QCOMPARE(bytes.mid(12, 4), hex("00000084"));                        // alignment
    QCOMPARE(bytes.mid(16, 12), hex("01" "01FFFFFFFFFFFFFFFF0000"));    // solid white
    QCOMPARE(bytes.mid(28, 12), hex("01" "01FFFFFFFF000000000000"));    // solid red
    QCOMPARE(bytes.mid(40, 4), hex("00000016"));                        // family: 22 bytes
    // Strings are stored as UTF-16 with the high byte first, so 11 characters make 22 bytes. The
    // length is passed because a plain literal would stop at its first zero byte.
    QCOMPARE(bytes.mid(44, 22), QByteArray("\0D\0e\0j\0a\0V\0u\0 \0S\0a\0n\0s", 22));
    QCOMPARE(bytes.mid(66, 8), hex("4028000000000000"));                // 12.0 points
    QCOMPARE(bytes.mid(74, 4), hex("FFFFFFFF"));                        // no pixel size
    QCOMPARE(bytes.mid(78, 2), hex("0501"));                            // any style, default strategy
    // 4B is 75, which is bold on the 0 to 99 weight scale of this stream version.
    QCOMPARE(bytes.mid(80, 3), hex("004B11"));                          // 0, bold, italic + kerning
    QCOMPARE(bytes.mid(83, 4), hex("00000003"));                        // editor type
    QCOMPARE(bytes.mid(87, 8), hex("00000004" "00680069"));             // "hi"
    QCOMPARE(bytes.mid(95), hex("FFFF"));                               // end of the cells
}

void TestDocumentFile::readReplacesDocument()
{
    const QString file = path(QStringLiteral("doc.plv"));
    QVERIFY(writeBytes(file, DocumentBytes(5, 3).entry(4, 2, QStringLiteral("x")).marker().bytes()));
    Table table;
    fillOldDocument(table);
    QVERIFY(table.readFile(file));
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.columnCount(), 3);
    QCOMPARE(itemCount(table), 1);
    QCOMPARE(table.cellText(4, 2, Qt::EditRole), QStringLiteral("x"));
    QCOMPARE(table.horizontalHeaderItem(2)->text(), QStringLiteral("C"));
    QCOMPARE(table.undoStack()->count(), 0);
    QVERIFY(table.cursor().shape() != Qt::WaitCursor);
}

// Reading 200 cells has to reach listeners as one modified signal and no itemChanged, otherwise
// they would do their work once per cell. The spies are attached after newSheet, so its signals do
// not count.
void TestDocumentFile::readReportsOneChange()
{
    DocumentBytes document(200, 10);
    for (int r = 0; r < 200; ++r)
        document.entry(qint16(r), qint16(r % 10), QString::number(r));
    const QString file = path(QStringLiteral("changes.plv"));
    QVERIFY(writeBytes(file, document.marker().bytes()));
    Table table;
    table.newSheet(10, 10);
    QSignalSpy modified(&table, &Table::modified);
    QSignalSpy itemChanged(&table, &QTableWidget::itemChanged);
    QVERIFY(table.readFile(file));
    QCOMPARE(itemCount(table), 200);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(itemChanged.count(), 0);
}

// The first four bytes are missing, incomplete or different. The row "wrong magic" is the file of
// an empty 100 x 26 sheet with 4E in place of 4F, so that one byte is enough to cause the refusal.
void TestDocumentFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("three bytes") << QByteArray::fromHex("93FE58");
    QTest::newRow("wrong magic") << QByteArray::fromHex("93FE584E0064001AFFFF");
    QTest::newRow("plain text") << QByteArray("A1;B1;C1\n1;2;3\n");
}

void TestDocumentFile::badFiles()
{
    QFETCH(QByteArray, contents);
    const QString file = path(QStringLiteral("bad.plv"));
    QVERIFY(writeBytes(file, contents));
    Table table;
    fillOldDocument(table);
    ModalAnswerer answerer;
    QVERIFY(!table.readFile(file));
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Bad File"));
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("Unknown file format!"));
    verifyOldDocument(table);
}

// Both headers stay within 32767 per side but break the limit on cells: 32767 * 513 = 16809471 is
// above 16777216, while 512 columns would give 16776704 and fit.
void TestDocumentFile::refusedHeaders_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QTest::newRow("more positions than the sheet holds")
        << Magic + QByteArray::fromHex("7FFF7FFF")
        << "The file asks for a sheet of 32767 rows and 32767 columns; the program holds at most "
           "32767 rows, 32767 columns and 16777216 cells.";
    QTest::newRow("tallest sheet, too wide")
        << Magic + QByteArray::fromHex("7FFF0201FFFF")
        << "The file asks for a sheet of 32767 rows and 513 columns; the program holds at most "
           "32767 rows, 32767 columns and 16777216 cells.";
}

void TestDocumentFile::refusedHeaders()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QString file = path(QStringLiteral("refused.plv"));
    QVERIFY(writeBytes(file, contents));
    Table table;
    fillOldDocument(table);
    QSignalSpy modified(&table, &Table::modified);
    ModalAnswerer answerer;
    QVERIFY(!table.readFile(file));
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Reading Failed"));
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("Cannot read the file %1 :\n%2").arg(file, reason));
    verifyOldDocument(table);
    QCOMPARE(modified.count(), 0);
}

// Files that readFile accepts although they end early or hold odd entries. The expected cells have
// to be listed row by row and left to right, because the test collects what it finds in that
// order.
void TestDocumentFile::shortAndOddFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("cells"); // "row,column,text" of every cell read
    QTest::addColumn<bool>("damaged");      // the read ended early and says so

    // Several rows cut this file at known places. Its last 2 bytes are the marker and the 2 before
    // them the letter b, so dropping 3 bytes leaves half a character.
    const QByteArray full = DocumentBytes(4, 3).entry(0, 0, QStringLiteral("a"))
                                .entry(3, 2, QStringLiteral("b")).marker().bytes();
    QTest::newRow("ends right after the marker") << full << 4 << 3 << QStringList{"0,0,a", "3,2,b"} << false;
    // Both cells are whole here, yet the file counts as damaged: the end of the cells has to be
    // stated by the marker.
    QTest::newRow("ends before the marker") << full.left(full.size() - 2) << 4 << 3
                                            << QStringList{"0,0,a", "3,2,b"} << true;
    QTest::newRow("ends inside the marker") << full.left(full.size() - 1) << 4 << 3
                                            << QStringList{"0,0,a", "3,2,b"} << true;
    QTest::newRow("only the header") << full.left(8) << 4 << 3 << QStringList{} << true;
    QTest::newRow("empty sheet, marker") << Magic + QByteArray::fromHex("00000000FFFF") << 0 << 0
                                         << QStringList{} << false;
    // A count below 1 gives a sheet without rows or columns; its entries lie outside.
    QTest::newRow("negative rows") << DocumentBytes(-2, 5).entry(0, 0, QStringLiteral("a")).marker().bytes()
                                   << 0 << 5 << QStringList{} << false;
    // What the stream gives past the end is 0.
    QTest::newRow("header cut short") << Magic + QByteArray::fromHex("0064") << 100 << 0 << QStringList{}
                                      << true;
    // The second record loses the last byte of its text: it is applied with what was read.
    QTest::newRow("record cut short") << full.left(full.size() - 3) << 4 << 3
                                      << QStringList{"0,0,a", "3,2,"} << true;
    // The 40 bytes cut before the marker take away the text, the editor type and the font's sizes
    // and flags, 27 bytes in all, and 13 more in front of them. The cell is still created, with
    // empty text.
    QTest::newRow("record cut in the middle") << full.left(full.size() - 2 - 40) << 4 << 3
                                              << QStringList{"0,0,a", "3,2,"} << true;
    // The row number 3 is there but its column is not. A missing column would read as 0, so the
    // expected list also shows that no cell appears at (3, 0).
    QTest::newRow("ends after the row of an entry")
        << DocumentBytes(4, 3).entry(0, 0, QStringLiteral("a")).raw(QByteArray::fromHex("0003")).bytes()
        << 4 << 3 << QStringList{"0,0,a"} << true;
    // In a 4 x 3 sheet row 4, column 3 and row -3 lie outside. Those entries are skipped without a
    // warning and reading goes on to (1, 1); a row of -3 does not end the cells as -1 does.
    QTest::newRow("entry outside the size is dropped")
        << DocumentBytes(4, 3).entry(4, 0, QStringLiteral("row")).entry(0, 3, QStringLiteral("col"))
               .entry(-3, 0, QStringLiteral("neg")).entry(1, 1, QStringLiteral("in")).marker().bytes()
        << 4 << 3 << QStringList{"1,1,in"} << false;
    QTest::newRow("later entry replaces")
        << DocumentBytes(4, 3).entry(2, 2, QStringLiteral("first")).entry(2, 2, QStringLiteral("second"))
               .marker().bytes()
        << 4 << 3 << QStringList{"2,2,second"} << false;
    // The record at (2, 0) is whole up to its text, whose length of 3 bytes cannot hold characters
    // of 2 bytes each. The cell is kept with empty text, and the valid entry for (3, 0) behind it
    // is not read.
    QTest::newRow("odd text length stops the reading")
        << DocumentBytes(4, 3).entry(0, 1, QStringLiteral("ok"))
               .raw(QByteArray::fromHex("00020000" "00000081" "010000000000000000000000"
                                        "010000000000000000000000" "00000000" "0000000000000000"
                                        "FFFFFFFF" "050100320000000000" "00000003" "0041"))
               .entry(3, 0, QStringLiteral("after")).marker().bytes()
        << 4 << 3 << QStringList{"0,1,ok", "2,0,"} << true;
}

void TestDocumentFile::shortAndOddFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QStringList, cells);
    QFETCH(bool, damaged);
    const QString file = path(QStringLiteral("short.plv"));
    QVERIFY(writeBytes(file, contents));
    Table table;
    fillOldDocument(table);
    ModalAnswerer answerer;
    // Damaged or not, the read returns true: the sheet has been replaced, and damage is reported
    // through the box alone.
    QVERIFY(table.readFile(file));
    QCOMPARE(answerer.dialogs, damaged ? 1 : 0);
    if (damaged) {
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].title, QStringLiteral("Damaged File"));
        // The number of cells includes one that was cut short: for "record cut short" the message
        // says 2.
        QCOMPARE(answerer.boxes[0].text,
                 QStringLiteral("The file %1 is damaged: only part of it could be read.\nCells read: %2.")
                     .arg(file).arg(cells.size()));
        QVERIFY(answerer.boxes[0].labelIsPlain);
    }
    QCOMPARE(table.rowCount(), rows);
    QCOMPARE(table.columnCount(), columns);
    QCOMPARE(table.undoStack()->count(), 0);
    QStringList found;
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            if (table.item(r, c))
                found << QStringLiteral("%1,%2,%3").arg(r).arg(c).arg(table.cellText(r, c, Qt::EditRole));
    QCOMPARE(found, cells);
}

// A text length far beyond the file must neither allocate it nor crash.
void TestDocumentFile::corruptStringLength()
{
    const QByteArray record = QByteArray::fromHex("00000081" "010000000000000000000000"
                                                  "010000000000000000000000" "00000000"
                                                  "0000000000000000" "FFFFFFFF" "050100320000"
                                                  "00000000" "7FFFFFFE" "00410042");
    const QString file = path(QStringLiteral("corrupt.plv"));
    QVERIFY(writeBytes(file, DocumentBytes(4, 3).raw(QByteArray::fromHex("00010001")).raw(record).bytes()));
    Table table;
    ModalAnswerer answerer;
    QVERIFY(table.readFile(file));
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Damaged File"));
    QCOMPARE(itemCount(table), 1);
    // The cell exists and keeps the alignment from the front of its record, while its text is
    // empty: fields read before the damage stay in force.
    QVERIFY(table.item(1, 1));
    QCOMPARE(table.cellText(1, 1, Qt::EditRole), QString());
    QCOMPARE(table.cellAlignment(1, 1), 0x81);
}

// Rows come from the files in a data directory, so a new case needs a file and no code.
// PELLICOR_TEST_DATA has to be a quoted literal, as it is joined to the rest of the path at
// compile time.
void TestDocumentFile::documentsThatOnceBrokeTheReader_data()
{
    QTest::addColumn<QString>("document");
    const QFileInfoList files = QDir(QStringLiteral(PELLICOR_TEST_DATA "/documents"))
                                    .entryInfoList({QStringLiteral("*.plv")}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QFileInfo &file : files)
        QTest::newRow(qPrintable(file.fileName())) << file.filePath();
}

// Read without a crash or a huge allocation, whatever it says; what was read saves and reads again.
void TestDocumentFile::documentsThatOnceBrokeTheReader()
{
    QFETCH(QString, document);
    ModalAnswerer answerer;
    Table table;
    // The result is ignored, since a file may also be refused. The steps below have to work on the
    // table in that case too.
    table.readFile(document);
    table.resize(400, 300);
    QVERIFY(!table.grab().isNull());
    const int cells = itemCount(table);
    const QString again = path(QStringLiteral("again.plv"));
    QVERIFY(table.writeFile(again));
    Table reread;
    QVERIFY(reread.readFile(again));
    QCOMPARE(itemCount(reread), cells);
    const QString third = path(QStringLiteral("third.plv"));
    QVERIFY(reread.writeFile(third));
    // Compares two files written here and not the input, which may hold dropped entries or damage.
    // Equal bytes mean that the saved form survives another read and write unchanged.
    QCOMPARE(readBytes(third), readBytes(again));
}

void TestDocumentFile::missingFile()
{
    const QString file = path(QStringLiteral("missing.plv"));
    Table table;
    fillOldDocument(table);
    ModalAnswerer answerer;
    QVERIFY(!table.readFile(file));
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Reading Failed"));
    // Opens the same missing path to get the system's own wording, so the expected text follows
    // the platform.
    QFile probe(file);
    probe.open(QIODevice::ReadOnly);
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("Cannot read the file %1 :\n%2").arg(file, probe.errorString()));
    verifyOldDocument(table);
}

// These targets fail by their kind and not by permissions, which would not stop root. The first
// reason is Qt's own text, the other two are the system's.
void TestDocumentFile::saveFailures_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    // These fail for every user, root included.
    QTest::newRow("path is a directory") << "folder" << "Filename refers to a directory";
    QTest::newRow("parent is a regular file") << "plain.txt/doc.plv" << "Not a directory";
    QTest::newRow("directory does not exist") << "nowhere/doc.plv" << "No such file or directory";
}

void TestDocumentFile::saveFailures()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    // Both obstacles exist whichever one the target uses, so the checks at the end can confirm
    // that a failed save removed neither.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("folder")));
    QVERIFY(writeBytes(path(QStringLiteral("plain.txt")), "keep"));
    Table table;
    table.newSheet(10, 10);
    table.setCellText(1, 1, QStringLiteral("data"));
    ModalAnswerer answerer;
    const QString file = path(target);
    QVERIFY(!table.writeFile(file));
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Saving Failed"));
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("Cannot write to file %1:\n%2").arg(file, reason));
    QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());
    QCOMPARE(readBytes(path(QStringLiteral("plain.txt"))), QByteArray("keep"));
    QVERIFY(table.cursor().shape() != Qt::WaitCursor);
}

// The new document cannot take the old one's place: the old file stays as it was.
void TestDocumentFile::saveFailureKeepsOldFile()
{
    // A name so long that no temporary name beside it fits the file system.
    const QString file = path(QString(250, QLatin1Char('d')) + QStringLiteral(".plv"));
    // The name has 250 + 4 = 254 characters, which fits the usual limit of 255, so the old file
    // itself can be created. A temporary name that adds two or more characters does not fit.
    QVERIFY(writeDocument(file, 5, 5, {"A1|old"}));
    const QByteArray before = readBytes(file);

    Table table;
    table.newSheet(20, 20);
    table.setCellText(5, 5, QStringLiteral("new"));
    ModalAnswerer answerer;
    QVERIFY(!table.writeFile(file));
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Saving Failed"));
    QVERIFY(answerer.boxes[0].text.startsWith(QStringLiteral("Cannot write to file %1:\n").arg(file)));
    // Takes what follows the fixed first line as the reason. Its wording depends on the system, so
    // the test settles for any text other than Qt's default "Unknown error".
    const QString reason = answerer.boxes[0].text.mid(QStringLiteral("Cannot write to file %1:\n").arg(file).size());
    QVERIFY(!reason.isEmpty());
    QVERIFY2(reason != QStringLiteral("Unknown error"), qPrintable(reason));
    QCOMPARE(readBytes(file), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestDocumentFile::oversizedSheetIsNotWritten()
{
    const QString file = path(QStringLiteral("big.plv"));
    QVERIFY(writeDocument(file, 5, 5));
    const QByteArray before = readBytes(file);

    Table table;
    table.newSheet(10, 26);
    table.setRowCount(40000); // past the sheet's own guards, as only a fault could
    table.setCellText(39999, 0, QStringLiteral("far down"));
    ModalAnswerer answerer;
    // Counts are stored as signed 16-bit numbers, in which 40000 would come out as -25536. The
    // sheet has to be refused before the existing file is replaced.
    QVERIFY(!table.writeFile(file));
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Saving Failed"));
    QCOMPARE(answerer.boxes[0].text,
             QStringLiteral("Cannot write to file %1:\nThe sheet has 40000 rows and 26 columns; "
                            "a document holds at most 32767 rows and 32767 columns.").arg(file));
    QCOMPARE(readBytes(file), before);
}

void TestDocumentFile::namesShownAsPlainText()
{
    // A directory with the document's name makes both the save and the read fail, and both boxes
    // then show the name. Taken as rich text, its tags would vanish or break the line.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("<b>x<br>y.plv")));
    const QString file = path(QStringLiteral("<b>x<br>y.plv"));
    Table table;
    table.newSheet(3, 3);
    ModalAnswerer answerer;
    QVERIFY(!table.writeFile(file));
    QVERIFY(!table.readFile(file));
    QCOMPARE(answerer.boxes.size(), 2);
    for (const SeenBox &box : std::as_const(answerer.boxes)) {
        QVERIFY(box.text.contains(QStringLiteral("<b>x<br>y.plv")));
        QCOMPARE(box.format, Qt::PlainText);
        QVERIFY(box.labelIsPlain);
    }
}

// Supplies a main() with a QApplication, which the widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
