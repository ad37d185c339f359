// Writes the seed corpora of the harnesses with our own writers: usage pellicor_fuzz_seeds FOLDER
// (normally tests/fuzz/corpus). Each harness NAME reads FOLDER/NAME/.
#include "sheet/cell.h"
#include "sheet/cellrecord.h"
#include "sheet/picturegraphic.h"
#include "sheet/table.h"

#include <QApplication>
#include <QBrush>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cstdio>

namespace {

// Every writer below builds its paths from this folder, so main sets it from the argument before
// it calls the first of them.
QDir folder;

// QFile makes no directories, so the parent folder must already exist. WriteOnly truncates, so a
// second run replaces a seed instead of appending to it. The result is false when the file cannot
// be opened or takes fewer bytes than given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Cells that show every part of the record: brushes of each kind, fonts, alignments, editors.
QList<Cell *> sampleCells()
{
    // The caller owns the cells: writeRecords deletes them, while the other users hand them to a
    // table with setItem. The order matters too, since positions in the sheets and record numbers
    // follow from the index.
    QList<Cell *> cells;
    auto add = [&cells](const QString &text) {
        Cell *cell = new Cell;
        cell->setData(Qt::EditRole, text);
        cells << cell;
        return cell;
    };
    add(QStringLiteral("text"));
    // 0x82 is Qt::AlignRight with Qt::AlignVCenter; the last cell's 0x84 is centred both ways.
    add(QStringLiteral("=SUM(A1:B2)*2"))->setData(Qt::TextAlignmentRole, 0x82);
    Cell *font = add(QStringLiteral("bold"));
    QFont bold(QStringLiteral("DejaVu Serif"), 14);
    bold.setBold(true);
    bold.setItalic(true);
    font->setData(Qt::FontRole, bold);
    font->setData(Qt::UserRole, 3);
    Cell *pixels = add(QStringLiteral("pixels"));
    QFont pixelFont(QStringLiteral("DejaVu Sans"));
    // A pixel size replaces the point size, which then reads as -1, so this font takes a different
    // form in the record from the 14 point one above. The two families add a fallback list.
    pixelFont.setPixelSize(20);
    pixelFont.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")});
    pixels->setData(Qt::FontRole, pixelFont);
    QLinearGradient linear(0, 0, 10, 10);
    linear.setColorAt(0, Qt::red);
    linear.setColorAt(1, Qt::blue);
    add(QStringLiteral("linear"))->setData(Qt::BackgroundRole, QBrush(linear));
    QRadialGradient radial(5, 5, 5);
    radial.setColorAt(0, Qt::yellow);
    radial.setColorAt(0.5, Qt::green);
    radial.setColorAt(1, Qt::black);
    add(QStringLiteral("radial"))->setData(Qt::ForegroundRole, QBrush(radial));
    QImage texture(2, 2, QImage::Format_RGB32);
    texture.fill(Qt::magenta);
    add(QStringLiteral("texture"))->setData(Qt::BackgroundRole, QBrush(texture));
    // A cell with empty text that still carries a brush and an editor type, so the record cannot
    // be judged empty by its text alone.
    Cell *pattern = add(QString());
    pattern->setData(Qt::BackgroundRole, QBrush(Qt::darkCyan, Qt::Dense4Pattern));
    pattern->setData(Qt::UserRole, 1);
    // The slash keeps this from being a formula: the cell shows the text =1+2.
    add(QStringLiteral("/=1+2"))->setData(Qt::TextAlignmentRole, 0x84);
    return cells;
}

// Writes one file per sample cell, name/record0.bin onwards. Each cell gets its own byte array and
// stream, so a file holds exactly one record. The stream version has to be set before the cell is
// written, because Qt encodes fonts and brushes according to it.
void writeRecords(const QString &name, int version)
{
    const QList<Cell *> cells = sampleCells();
    for (int i = 0; i < cells.size(); ++i) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(version);
        out << *cells.at(i);
        writeFile(folder.filePath(QStringLiteral("%1/record%2.bin").arg(name).arg(i)), bytes);
    }
    // No table took these cells, so they are freed here.
    qDeleteAll(cells);
}

// Pictures at natural size, resized, moved, and one without an image.
QList<Graphic *> samplePictures(Table &table)
{
    // Half-transparent pixels, so that losing the alpha channel would change the picture.
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30, 128));
    QList<Graphic *> pictures;
    pictures << new PictureGraphic(table.viewport(), image);
    Graphic *resized = new PictureGraphic(table.viewport(), image);
    // Twenty times the natural 6 x 4, so the proportions stay. This picture is second in the list,
    // and writePastes picks it by that index.
    resized->setGraphicSize(QSize(120, 80));
    resized->moveGraphic(40, 25);
    pictures << resized << new PictureGraphic(table.viewport(), QImage());
    return pictures;
}

void writeGraphicRecords()
{
    // The pictures are built on this table's viewport, so the table has to live as long as they
    // are used.
    Table table;
    const QList<Graphic *> pictures = samplePictures(table);
    for (int i = 0; i < pictures.size(); ++i) {
        writeFile(folder.filePath(QStringLiteral("graphicrecord/picture%1.bin").arg(i)),
                  table.graphicToByteArray(pictures.at(i)));
    }
}

// The paste harness's inputs: a byte for the format and the place, then the payload.
void writePastes()
{
    const QString dir = folder.filePath(QStringLiteral("paste"));
    Table table;
    table.newSheet(3, 4);
    const QList<Cell *> cells = sampleCells();
    // Fills row by row, four cells to a row: cell 5 goes to row 1, column 1, and cell 8 to row 2,
    // column 0. The last three positions get no cell, so the block also covers gaps.
    for (int i = 0; i < cells.size(); ++i)
        table.setItem(i / 4 % 3, i % 4, cells.at(i));
    const QByteArray block = table.rangeToByteArray(QTableWidgetSelectionRange(0, 0, 2, 3));
    // Row 1, column 1 holds cell 5, the one with the radial gradient.
    const QByteArray single = table.rangeToByteArray(QTableWidgetSelectionRange(1, 1, 1, 1));
    // The bottom lies one above the top, so the range counts -2 - (-1) + 1 = 0 rows, and likewise
    // 0 columns.
    const QByteArray empty = table.rangeToByteArray(QTableWidgetSelectionRange(-1, -1, -2, -2));
    const QList<Graphic *> pictures = samplePictures(table);
    // The first byte is joined as a char, so a zero stays a real byte in front of the payload. The
    // ragged text mixes both line endings, has rows of unequal length and ends without a line
    // break.
    const QList<QPair<QString, QByteArray>> inputs{
        {QStringLiteral("block"), char(0x00) + block},
        {QStringLiteral("single"), char(0x14) + single},
        {QStringLiteral("nothing"), char(0x00) + empty},
        {QStringLiteral("picture"), char(0x01) + table.graphicToByteArray(pictures.at(1))},
        {QStringLiteral("text"), char(0x06) + QByteArray("1\t2\t=A1+B1\n3\t=SUM(A2:B2)\tx\n")},
        {QStringLiteral("ragged"), char(0x1A) + QByteArray("a\tb\tc\r\n\t\nlast")},
    };
    for (const auto &[name, bytes] : inputs)
        writeFile(QStringLiteral("%1/%2.bin").arg(dir, name), bytes);
}

void writeDocuments()
{
    // One table serves all four documents; each begins with newSheet, which sets its size.
    const QString dir = folder.filePath(QStringLiteral("document"));
    Table table;
    table.newSheet(100, 26);
    table.writeFile(dir + QStringLiteral("/empty.plv"));

    table.newSheet(3, 4);
    const QList<Cell *> cells = sampleCells();
    for (int i = 0; i < cells.size(); ++i)
        table.setItem(i / 4 % 3, i % 4, cells.at(i));
    table.writeFile(dir + QStringLiteral("/formats.plv"));

    // A chain of dependent cells: A1 is 1, A2 gives 2, and C5, the last cell of the sheet, sums
    // them to 3.
    table.newSheet(5, 3);
    table.setCellText(0, 0, QStringLiteral("1"));
    table.setCellText(1, 0, QStringLiteral("=A1+1"));
    table.setCellText(4, 2, QStringLiteral("=SUM(A1:A2)"));
    table.writeFile(dir + QStringLiteral("/formulas.plv"));

    table.newSheet(4, 4);
    table.setCellText(1, 1, QStringLiteral("under a picture"));
    for (Graphic *picture : samplePictures(table))
        table.addGraphic(picture);
    table.writeFile(dir + QStringLiteral("/pictures.plv"));
}

void writeFormulas()
{
    const QString dir = folder.filePath(QStringLiteral("formula"));
    // One string is one seed, with an entry on each line. Literals without a comma between them
    // join, so the SIN and POW lines are a single sheet. 10-4-3 and 8/4/2 tell the grouping apart:
    // from the left they give 3 and 1, from the right 9 and 4.
    const QList<QByteArray> sheets{
        "=1+2*3\n=(1+2)*3\n=10-4-3\n=8/4/2",
        "1\n2\nabc\n=SUM(A1:C1)\n=AVERAGE(A1:A3)\n=MIN(A1:D1)\n=MAX(A1,B1)\n=PRODUCT(A1:B1)",
        "=B1\n=A1*2\n=C1\n=D1\n=A2",
        "=SUM(A1:D4)\n=MEDIAN(3,1,2)\n=MODE(1,2,2,3)\n=ROW()+COLUMN()",
        "=SIN(30)\n=COS(60)\n=TAN(45)\n=COT(0)\n=FABS(-2.5)\n=LOG(0)\n=LOG10(1000)\n=SQRT(-4)\n"
        "=POW(2,0.5)\n=PI()",
        "=1/0\n=1.5E+3\n=-5+2\n=2*-3\n=A0+1\n=SUM(,1)\n=SUM (A1:A2)\n=((1)+2)\n=A1:B2+1",
        "=(1\n=1)\n=\n/=1+2\n=sum(a1:a2)\n=1E5\n=Z99999+1\n=SUM(A1:ZZ9999)",
    };
    // The number is the list index, so an entry inserted in the middle renames all seeds after it.
    for (int i = 0; i < sheets.size(); ++i)
        writeFile(QStringLiteral("%1/sheet%2.txt").arg(dir).arg(i), sheets.at(i));
}

} // namespace

int main(int argc, char **argv)
{
    // Needed before any table, font or picture is made. It also removes the options Qt knows from
    // argc and argv, so "-platform offscreen FOLDER" still passes the count below.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    folder = QDir(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parents and accepts a folder that exists, so the corpus can be
    // written again in place.
    for (const char *name : {"document", "cellrecord_qt42", "cellrecord_default", "formula", "graphicrecord",
                             "paste"})
        folder.mkpath(QString::fromLatin1(name));
    // The same cells in two encodings: one pinned to Qt 4.2, the other in the default of the Qt in
    // use, whose bytes may change with a newer Qt.
    writeRecords(QStringLiteral("cellrecord_qt42"), QDataStream::Qt_4_2);
    writeRecords(QStringLiteral("cellrecord_default"), QDataStream().version());
    writeDocuments();
    writeFormulas();
    writeGraphicRecords();
    writePastes();
    return 0;
}
