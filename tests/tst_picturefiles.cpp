/*
 * Checks that a Table writes its pictures to a document file and gets the same pictures back. Some
 * tests write with one table and read with another. Others lay out the bytes by hand with
 * DocumentBytes, so the reader also meets records that writeFile did not produce. A ModalAnswerer
 * made before a read records the message boxes that the read raises, and its counts tell a full
 * read from a partial or refused one. Files live in a temporary directory that init makes and
 * cleanup removes around each test.
 */
#include "app/mainwindow.h"
#include "commands/insertimagecommand.h"
#include "modalanswerer.h"
#include "picturesupport.h"
#include "sheet/cell.h"
#include "sheet/cellrecord.h"
#include "sheet/picturegraphic.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QDataStream>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// A picture with a pattern that shows where each pixel went.
QImage patternImage(int width, int height, int seed = 0)
{
    // The seed shifts red and blue but not green, so images of one size differ from seed to seed.
    // With seed 1, pixel (2, 3) gets red 2 * 7 + 1 = 15, green 3 * 5 = 15 and blue 2 + 3 + 3 = 8.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5) % 256, (x + y + seed * 3) % 256));
    return image;
}

// QImage's == also compares the pixel format, and an image decoded from PNG may come back in
// another one. Converting to the format that patternImage uses leaves only the pixels to differ.
QImage imageOf(const Graphic *graphic)
{
    QImage image;
    graphic->getImage(image);
    return image.convertToFormat(QImage::Format_RGB32);
}

// A document laid out by hand: header, cell entries, marker, then graphic records.
class DocumentBytes
{
public:
    // The stream writes into m_bytes by address, so m_bytes has to be declared, and thus
    // constructed, before m_stream.
    DocumentBytes(qint16 rows, qint16 columns) : m_stream(&m_bytes, QIODevice::WriteOnly)
    {
        // The encoding of an image or a point depends on the stream version, so the version is set
        // before the first value goes out.
        m_stream.setVersion(QDataStream::Qt_4_2);
        // Eight bytes in big-endian order: a sheet of 100 rows and 26 columns starts 93fe584f 0064
        // 001a.
        m_stream << quint32(0x93FE584F) << rows << columns;
    }
    DocumentBytes &cell(qint16 row, qint16 column, const QString &text)
    {
        Cell cell;
        cell.setData(Qt::EditRole, text);
        m_stream << row << column << cell;
        return *this;
    }
    DocumentBytes &marker()
    {
        // The marker stands where the row of a further cell entry would be; -1 is no row, so it
        // cannot be taken for one.
        m_stream << qint16(-1);
        return *this;
    }
    DocumentBytes &picture(qint16 type, const QImage &image, QPoint position, qint16 width = -1, qint16 height = -1)
    {
        // The type comes first, since it decides how the bytes after it are to be read. Sides of
        // -1 ask for the image's natural size.
        m_stream << type << image << position << width << height;
        return *this;
    }
    DocumentBytes &raw(const QByteArray &bytes)
    {
        // writeRawData adds no length in front, as << with a QByteArray would, so the bytes land
        // in the document exactly as given.
        m_stream.writeRawData(bytes.constData(), int(bytes.size()));
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

// The one warning of a document read only in part.
void verifyDamaged(const ModalAnswerer &answerer, const QString &file, int cellsRead)
{
    // The number of boxes is checked first so that index 0 exists below. A failed check leaves
    // only this helper, not the test that called it.
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Damaged File"));
    QCOMPARE(answerer.boxes[0].text,
             QStringLiteral("The file %1 is damaged: only part of it could be read.\nCells read: %2.")
                 .arg(file).arg(cellsRead));
}

} // namespace

// QtTest runs init and cleanup around each test function, and once for each data row, so rows
// share no files. A slot ending in _data fills the table that the test of the same name fetches
// from.
class TestPictureFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void bytesOfOnePicture();
    void onlyPicturesOnTheSheetAreWritten();
    void hiddenWindowStillWritesPictures();
    void unreadableRecordEndsThePictures_data();
    void unreadableRecordEndsThePictures();
    void fileEndingAtTheCells_data();
    void fileEndingAtTheCells();
    void readReplacesPictures();
    void badFileKeepsPictures();
    void savedAndReopenedThroughTheWindow();

private:
    std::unique_ptr<Table> shownTable();
    PictureGraphic *addPicture(Table &table, const QImage &image, const QPoint &position,
                               const QSize &displaySize = QSize(-1, -1));
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Deleting the object also deletes the directory with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPictureFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPictureFiles::cleanup()
{
    m_dir.reset();
}

// Gives a table on screen, or null if the window does not appear in time. QVERIFY contains a plain
// return and so cannot be used in a function with a result; callers check the pointer instead.
std::unique_ptr<Table> TestPictureFiles::shownTable()
{
    auto table = std::make_unique<Table>();
    table->newSheet(100, 26);
    // The sheet has to be larger than the window: without a scroll range, setValue on the bars
    // would be cut back to 0.
    table->resize(800, 600);
    table->show();
    if (!QTest::qWaitForWindowExposed(table.get()))
        return nullptr;
    return table;
}

// Adds a picture without an undo command. The returned pointer does not own it, as the picture
// lives in the table's viewport. The default size of (-1, -1) is not valid, so setGraphicSize is
// skipped and the picture keeps its natural size.
PictureGraphic *TestPictureFiles::addPicture(Table &table, const QImage &image, const QPoint &position,
                                             const QSize &displaySize)
{
    PictureGraphic *graphic = new PictureGraphic(table.viewport(), image);
    graphic->moveGraphic(position);
    if (displaySize.isValid())
        graphic->setGraphicSize(displaySize);
    table.addGraphic(graphic);
    return graphic;
}

void TestPictureFiles::roundTrip_data()
{
    QTest::addColumn<int>("rows");    // scrolled down by
    QTest::addColumn<int>("columns"); // scrolled right by
    QTest::newRow("unscrolled") << 0 << 0;
    QTest::newRow("scrolled down") << 12 << 0;
    QTest::newRow("scrolled down and right") << 20 << 5;
}

// Image, place in the sheet and display size come back; a read document starts unscrolled.
void TestPictureFiles::roundTrip()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    std::unique_ptr<Table> table = shownTable();
    QVERIFY(table);
    table->setCellText(30, 3, QStringLiteral("under the picture"));
    addPicture(*table, patternImage(50, 40, 1), QPoint(15, 25));
    addPicture(*table, patternImage(30, 60, 2), QPoint(300, 700), QSize(120, 80));
    // Starts 20 pixels left of the sheet's edge and is squeezed from a square to 5 x 300, so a
    // negative coordinate and a distorted size have to survive too.
    addPicture(*table, patternImage(64, 64, 3), QPoint(-20, 1000), QSize(5, 300));
    table->verticalScrollBar()->setValue(rows);
    table->horizontalScrollBar()->setValue(columns);
    // Makes sure that the scrolled rows did scroll; otherwise they would only repeat the
    // unscrolled case.
    QCOMPARE(table->scrollOffset().isNull(), rows == 0 && columns == 0);
    QList<QPoint> sheetPositions;
    for (int i = 0; i < 3; ++i)
        sheetPositions << table->graphicAt(i)->sheetPosition();
    // Scrolling moves the widgets but must leave their places in the sheet alone. The extra
    // parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(sheetPositions, (QList<QPoint>{QPoint(15, 25), QPoint(300, 700), QPoint(-20, 1000)}));

    const QString file = path(QStringLiteral("pictures.plv"));
    QVERIFY(table->writeFile(file));

    std::unique_ptr<Table> read = shownTable();
    QVERIFY(read);
    ModalAnswerer answerer;
    QVERIFY(read->readFile(file));
    QCOMPARE(answerer.dialogs, 0);
    QCOMPARE(read->cellText(30, 3, Qt::EditRole), QStringLiteral("under the picture"));
    QCOMPARE(read->graphicCount(), 3);
    QCOMPARE(read->scrollOffset(), QPoint(0, 0));
    // Reading a document is not an edit, so it leaves nothing to undo.
    QCOMPARE(read->undoStack()->count(), 0);
    for (int i = 0; i < 3; ++i) {
        const Graphic *written = table->graphicAt(i);
        const Graphic *back = read->graphicAt(i);
        QVERIFY(back->isVisible());
        // The read table has a scroll offset of zero, so the widget position and the sheet
        // position are the same numbers here.
        QCOMPARE(back->pos(), sheetPositions.at(i));
        // graphicSize is the display size as set, (-1, -1) for the first picture, while size is
        // what the widget takes up. Both are compared because natural size must come back as such
        // and not as fixed numbers.
        QCOMPARE(back->graphicSize(), written->graphicSize());
        QCOMPARE(back->size(), written->size());
        QCOMPARE(imageOf(back), imageOf(written));
    }
    // Scrolled the same way, each picture covers the cells it covered when it was written.
    read->verticalScrollBar()->setValue(rows);
    read->horizontalScrollBar()->setValue(columns);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(read->graphicAt(i)->pos(), table->graphicAt(i)->pos());
}

// The picture's record follows the marker: type code 0, the image (qint32 1 and a PNG file),
// the position (qint32 x, y) and the display sides (qint16 -1: natural size). Scrolled, the
// scroll offset is added to the widget's position, so the file is the same.
void TestPictureFiles::bytesOfOnePicture()
{
    std::unique_ptr<Table> table = shownTable();
    QVERIFY(table);
    const QImage image = patternImage(6, 4);
    Graphic *graphic = addPicture(*table, image, QPoint(7, 9));
    const QString file = path(QStringLiteral("one.plv"));
    QVERIFY(table->writeFile(file));
    const QByteArray bytes = readBytes(file);
    // In order: header number, 100 rows, 26 columns, the marker ffff, type 0000 and the image's
    // leading 00000001, which makes 4 + 2 + 2 + 2 + 2 + 4 = 16 bytes.
    QCOMPARE(bytes.left(16).toHex(), QByteArray("93fe584f0064001affff000000000001"));
    const QByteArray tail = QByteArray::fromHex("0000000700000009FFFFFFFF");
    QVERIFY(bytes.endsWith(tail));
    // What is left between the 16 leading bytes and the 12 of the tail has to be one whole PNG
    // file.
    const QByteArray png = bytes.mid(16, bytes.size() - 16 - tail.size());
    QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), image);

    table->verticalScrollBar()->setValue(3);
    table->horizontalScrollBar()->setValue(1);
    QCOMPARE(graphic->pos(), QPoint(7, 9) - table->scrollOffset());
    QVERIFY(table->writeFile(file));
    // Comparing whole files also shows that the scroll position itself is not stored.
    QCOMPARE(readBytes(file).toHex(), bytes.toHex());
}

// A removed picture stays listed for undo but is not part of the document.
void TestPictureFiles::onlyPicturesOnTheSheetAreWritten()
{
    std::unique_ptr<Table> table = shownTable();
    QVERIFY(table);
    // Pushing a command runs its redo, which inserts the picture; the undo then takes it off the
    // sheet.
    table->undoStack()->push(new InsertImageCommand(table.get(), patternImage(20, 20), 10, 10));
    table->undoStack()->undo();
    QCOMPARE(table->graphicCount(), 1);
    const QString file = path(QStringLiteral("removed.plv"));
    QVERIFY(table->writeFile(file));
    // Ten bytes: the header and the marker, with no record after them.
    QCOMPARE(readBytes(file).toHex(), QByteArray("93fe584f0064001affff"));

    Graphic *kept = addPicture(*table, patternImage(8, 8), QPoint(1, 2));
    Graphic *removed = addPicture(*table, patternImage(9, 9), QPoint(3, 4));
    // Three pictures are listed by now, the undone one, kept and removed, but just kept is on the
    // sheet.
    table->removeGraphic(removed);
    QVERIFY(table->writeFile(file));
    Table read;
    QVERIFY(read.readFile(file));
    QCOMPARE(read.graphicCount(), 1);
    QCOMPARE(read.graphicAt(0)->pos(), kept->pos());
    QCOMPARE(read.undoStack()->count(), 0);
    QVERIFY(!read.undoStack()->canUndo());
}

// Whether the window is on screen does not matter: the picture's own hidden state does.
void TestPictureFiles::hiddenWindowStillWritesPictures()
{
    const QString file = path(QStringLiteral("hidden.plv"));
    {
        Table table;
        table.newSheet(10, 10);
        addPicture(table, patternImage(10, 10), QPoint(5, 5));
        // isVisible is false for a child of any window that is not shown, so it cannot decide what
        // is written. isHidden tells whether the widget itself was hidden.
        QVERIFY(!table.graphicAt(0)->isVisible());
        QVERIFY(table.writeFile(file));
        Table read;
        QVERIFY(read.readFile(file));
        QCOMPARE(read.graphicCount(), 1);
        QVERIFY(!read.graphicAt(0)->isHidden());
    }
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        addPicture(*window.table(), patternImage(10, 10), QPoint(5, 5));
        // Unlike the table above, this window was on screen before, so its pictures have been
        // visible and then lost that with their window.
        window.hide();
        QVERIFY(window.table()->writeFile(file));
        Table read;
        QVERIFY(read.readFile(file));
        QCOMPARE(read.graphicCount(), 1);
    }
}

void TestPictureFiles::unreadableRecordEndsThePictures_data()
{
    // Builds one record as an array of its own, in the layout of DocumentBytes::picture, so that
    // rows can join records or cut one short.
    const auto record = [](qint16 type) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_2);
        out << type << patternImage(40, 40) << QPoint(2, 2) << qint16(-1) << qint16(-1);
        return bytes;
    };
    QTest::addColumn<int>("goodBefore");
    // These bytes follow the good pictures. Where a readable record(0) comes after the bad one, a
    // reader that went on would show one picture too many.
    QTest::addColumn<QByteArray>("unreadable");
    // Records carry no length: one of an unknown kind cannot be skipped.
    QTest::newRow("type 1 after one picture") << 1 << record(1) + record(0);
    QTest::newRow("type 1 first") << 0 << record(1) + record(0);
    QTest::newRow("negative type after two pictures") << 2 << record(-7) + record(0);
    // The last 12 bytes of a record are position and sides, so cutting 30 takes 18 bytes off the
    // end of the PNG as well.
    QTest::newRow("cut short") << 1 << record(0).chopped(30);
    // An image in a document is outside input too: it is not decoded.
    QTest::newRow("image declaring 100000 x 100000")
        << 1 << QByteArray::fromHex("000000000001") + PictureSupport::pngDeclaring(100000, 100000)
               + QByteArray::fromHex("0000000200000002FFFFFFFF");
}

// A record that cannot be read makes no picture and ends the reading; the cells and pictures
// read before it stay, the file is said to be read only in part, and the read succeeds.
void TestPictureFiles::unreadableRecordEndsThePictures()
{
    QFETCH(int, goodBefore);
    QFETCH(QByteArray, unreadable);
    DocumentBytes document(20, 5);
    document.cell(2, 1, QStringLiteral("kept")).marker();
    for (int i = 0; i < goodBefore; ++i)
        document.picture(0, patternImage(10, 10, i), QPoint(10 * i, 20));
    document.raw(unreadable);
    const QString file = path(QStringLiteral("unreadable.plv"));
    QVERIFY(writeBytes(file, document.bytes()));

    Table table;
    ModalAnswerer answerer;
    QVERIFY(table.readFile(file));
    verifyDamaged(answerer, file, 1);
    QCOMPARE(table.rowCount(), 20);
    QCOMPARE(table.cellText(2, 1, Qt::EditRole), QStringLiteral("kept"));
    QCOMPARE(table.graphicCount(), goodBefore);
    for (int i = 0; i < goodBefore; ++i)
        QCOMPARE(table.graphicAt(i)->pos(), QPoint(10 * i, 20));
    // The viewport's children are counted too: a picture begun for the unreadable record must not
    // stay behind as an unlisted widget.
    QCOMPARE(table.viewport()->findChildren<Graphic *>().size(), goodBefore);
}

void TestPictureFiles::fileEndingAtTheCells_data()
{
    QTest::addColumn<bool>("withMarker");
    QTest::newRow("ends right after the marker") << true;
    QTest::newRow("ends before the marker") << false;
}

// The marker is what ends the cells properly. With it, a file without any picture record is
// complete; without it, the file counts as damaged although its one cell was read.
void TestPictureFiles::fileEndingAtTheCells()
{
    QFETCH(bool, withMarker);
    DocumentBytes document(20, 5);
    document.cell(4, 4, QStringLiteral("cell"));
    if (withMarker)
        document.marker();
    const QString file = path(QStringLiteral("cells.plv"));
    QVERIFY(writeBytes(file, document.bytes()));
    Table table;
    // A picture from before the read has to go in both cases, although the file brings none to
    // replace it.
    addPicture(table, patternImage(5, 5), QPoint(0, 0));
    ModalAnswerer answerer;
    QVERIFY(table.readFile(file));
    if (withMarker)
        QCOMPARE(answerer.dialogs, 0);
    else
        verifyDamaged(answerer, file, 1);
    QCOMPARE(table.cellText(4, 4, Qt::EditRole), QStringLiteral("cell"));
    QCOMPARE(table.graphicCount(), 0);
}

void TestPictureFiles::readReplacesPictures()
{
    const QString file = path(QStringLiteral("new.plv"));
    QVERIFY(writeBytes(file, DocumentBytes(10, 10).marker().picture(0, patternImage(7, 7), QPoint(3, 3)).bytes()));
    std::unique_ptr<Table> table = shownTable();
    QVERIFY(table);
    // A QPointer turns null when its object is deleted, which tells a deleted picture from one
    // that is merely hidden.
    QPointer<Graphic> shown = addPicture(*table, patternImage(20, 20), QPoint(10, 10));
    QPointer<Graphic> removed = addPicture(*table, patternImage(20, 20), QPoint(50, 10));
    table->removeGraphic(removed);
    // Selects the picture, so the read also has to drop a selection that points to a widget it
    // deletes.
    QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(table->selectedGraphic(), shown.data());

    QVERIFY(table->readFile(file));
    QVERIFY(!shown);
    QVERIFY(!removed);
    QCOMPARE(table->selectedGraphic(), nullptr);
    QCOMPARE(table->graphicCount(), 1);
    QCOMPARE(table->graphicAt(0)->pos(), QPoint(3, 3));
    QCOMPARE(imageOf(table->graphicAt(0)), patternImage(7, 7));
}

void TestPictureFiles::badFileKeepsPictures()
{
    const QString file = path(QStringLiteral("bad.plv"));
    // The text does not begin with the header number, so the read is refused before the sheet
    // changes. This is a failure, unlike a damaged file, whose read returns true.
    QVERIFY(writeBytes(file, "not a document"));
    std::unique_ptr<Table> table = shownTable();
    QVERIFY(table);
    QPointer<Graphic> graphic = addPicture(*table, patternImage(20, 20), QPoint(10, 10));
    ModalAnswerer answerer;
    QVERIFY(!table->readFile(file));
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Bad File"));
    QVERIFY(graphic);
    QVERIFY(graphic->isVisible());
    QCOMPARE(table->graphicCount(), 1);
}

// Insert a picture while scrolled, move and resize it, save, and open the document again.
void TestPictureFiles::savedAndReopenedThroughTheWindow()
{
    // The current directory belongs to the whole process. It is changed because the dialogs below
    // are answered with bare file names.
    const QString oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(patternImage(80, 60).save(path(QStringLiteral("picture.png"))));
    MainWindow window;
    Table *table = window.table();
    QVERIFY(showForTyping(window));
    table->verticalScrollBar()->setValue(5);
    table->setCurrentCell(9, 3);
    // Viewport positions shift with scrolling; adding the scroll offset gives the place in the
    // sheet, which is what the reopened picture is compared with.
    QPoint cellInSheet(table->columnViewportPosition(3), table->rowViewportPosition(9));
    cellInSheet += table->scrollOffset();
    {
        ModalAnswerer answerer;
        answerer.then(fileDialogAnswer(QStringLiteral("picture.png")));
        // trigger returns only after the file dialog has been answered, so the answer is queued
        // first and the picture is there afterwards.
        findAction(window, QStringLiteral("Insert &Image..."))->trigger();
    }
    QCOMPARE(table->graphicCount(), 1);
    // With the top-left corner fixed, the picture stays at cellInSheet. The new shape, 16:9
    // instead of 4:3, shows that both sides are saved.
    table->graphicAt(0)->applySize(QSize(160, 90), Graphic::TopLeft);
    {
        ModalAnswerer answerer;
        answerer.then(fileDialogAnswer(QStringLiteral("saved.plv")));
        QVERIFY(window.saveAs());
    }
    QVERIFY(!window.isWindowModified());

    QVERIFY(window.open(path(QStringLiteral("saved.plv"))));
    QCOMPARE(table->graphicCount(), 1);
    const Graphic *graphic = table->graphicAt(0);
    QCOMPARE(graphic->sheetPosition(), cellInSheet);
    // The positions are asked for again because the document opens unscrolled: the numbers differ
    // from those at insertion, the cell is the same.
    QCOMPARE(graphic->pos(), QPoint(table->columnViewportPosition(3), table->rowViewportPosition(9)));
    QCOMPARE(graphic->size(), QSize(160, 90));
    // The image is stored with its own 80 x 60 pixels; the 160 x 90 is only its display size.
    QCOMPARE(imageOf(graphic), patternImage(80, 60));
    QVERIFY(!window.isWindowModified());
    // Done before cleanup removes the directory, since some systems refuse to delete the current
    // one.
    QDir::setCurrent(oldCurrent);
}

// The class is declared in a source file, so the moc output has to be included here as well.
QTEST_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
