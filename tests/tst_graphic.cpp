/*
 * Tests a picture that floats over a table's viewport: its painting, mouse handling, signals,
 * properties dialog and stored record. A new shown table is built before each test row and dropped
 * after it, and most tests put a two-colour picture on its viewport. The mouse tests send events
 * at viewport points, then compare the picture's geometry with the order of signals a log has
 * gathered. The record tests write a picture to a byte stream, or build the bytes by hand, and
 * have the table read them back. Wherever the sheet may be scrolled, a position in the viewport
 * differs from one in the sheet by the scroll offset.
 */
#include "dialogs/graphicpropertiesdialog.h"
#include "modalanswerer.h"
#include "picturesupport.h"
#include "sheet/picturegraphic.h"
#include "sheet/table.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>
#include <unistd.h>

namespace {

// Left half red, right half blue.
QImage twoColourImage(int width, int height)
{
    // The two flat colours let a single pixel tell which half of the image it came from. With an
    // odd width the blue side gets the extra column: width 3 gives x from 1, so one red column and
    // two blue ones.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

// Resident memory of this process, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    // A failed open gives 0, which the caller must rule out before it compares two readings, since
    // 0 minus 0 would look like no growth at all.
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm counts resident pages, hence the multiplication by the page size.
    // With too few fields, value(1) is an empty array and the result is 0 as well.
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Names of the picture's signals in the order they came.
class SignalLog
{
public:
    // Connect the log only after the picture has been placed, because moveGraphic emits
    // somethingChangedSignal and would add a "changed" entry. The arguments of drags and resizes
    // go into lists of their own, so that the names can be compared as one plain sequence.
    explicit SignalLog(Graphic *graphic)
    {
        QObject::connect(graphic, &Graphic::graphicDraggedSignal, &m_context,
                         [this](Graphic *, QPoint from, QPoint to) {
                             names << QStringLiteral("dragged");
                             dragged << qMakePair(from, to);
                         });
        QObject::connect(graphic, &Graphic::graphicResizedSignal, &m_context,
                         [this](Graphic *, QSize from, QSize to, Graphic::BoundaryPosition corner) {
                             names << QStringLiteral("resized");
                             resized << std::make_tuple(from, to, corner);
                         });
        QObject::connect(graphic, &Graphic::graphicSelectedSignal, &m_context,
                         [this](Graphic *) { names << QStringLiteral("selected"); });
        QObject::connect(graphic, &Graphic::graphicContextMenuSignal, &m_context,
                         [this](QPoint) { names << QStringLiteral("contextMenu"); });
        QObject::connect(graphic, &Graphic::somethingChangedSignal, &m_context,
                         [this] { names << QStringLiteral("changed"); });
    }

    QStringList names;
    QList<QPair<QPoint, QPoint>> dragged;
    QList<std::tuple<QSize, QSize, Graphic::BoundaryPosition>> resized;

private:
    // Receiver object for the lambdas above, which capture this. Being declared last it is
    // destroyed first, so the connections are gone before the lists they write to, even when the
    // picture outlives the log.
    QObject m_context;
};

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot named before the suffix. Helpers must stay out of that section or they would be run
// as tests too.
class TestGraphic : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newPicture();
    void cornerZones_data();
    void cornerZones();
    void handles_data();
    void handles();
    void paintsAtDisplaySize();
    void enlargingDoesNotCopyTheImage();

    void dragFollowsTheMouse();
    void dragBackToStartReportsNothing();
    void resizeByCorner_data();
    void resizeByCorner();
    void cornerClickReportsSameSize();
    void rightClick();
    void hoverCursor_data();
    void hoverCursor();
    void moveGraphicReportsBeforeMoving();

    void doubleClickOpensProperties_data();
    void doubleClickOpensProperties();

    void recordBytes_data();
    void recordBytes();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void oversizedSidesAreClamped();
    void sidesBelowMinusOneReadAsNatural();
    void recordPositionIsInTheSheet();
    void farOffPositionsAreKeptInReach_data();
    void farOffPositionsAreKeptInReach();
    void unreadableRecordsMakeNoPicture_data();
    void unreadableRecordsMakeNoPicture();
    void hiddenSheetKeepsPicturesOverTheirCells();

private:
    PictureGraphic *addPicture(const QSize &size, const QPoint &position);
    // A mouse event at a point of the viewport.
    void mouse(Graphic *graphic, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        PictureSupport::mouse(m_table.get(), graphic, type, at, button, buttons, modifiers);
    }
    // Turns a point of the picture into a viewport point, using the picture's position at the time
    // of the call. Tests take it once before the press and add the motion to it, because the
    // picture itself moves during a drag.
    QPoint onPicture(Graphic *graphic, const QPoint &local) const { return graphic->pos() + local; }

    // Owns the viewport, and through it the pictures that tests create with new and never delete.
    std::unique_ptr<Table> m_table;
};

// Runs before each test function and each data row, so no scroll position, picture or focus
// carries over from one row to the next.
void TestGraphic::init()
{
    m_table = std::make_unique<Table>();
    m_table->newSheet(100, 26);
    m_table->resize(900, 700);
    m_table->show();
    // Focus is given only within an active window, and the handle tests need the picture to have
    // it after a click.
    QVERIFY(QTest::qWaitForWindowActive(m_table.get()));
}

void TestGraphic::cleanup()
{
    // Destroys the viewport with its child pictures. Pictures or readers held by a test's own
    // local variables are already gone by then.
    m_table.reset();
}

// The image has the requested size and no display size is set, so the picture starts at its
// natural size, with graphicSize() still at -1 x -1. The position is in viewport coordinates,
// which equal sheet coordinates as long as the table is not scrolled.
PictureGraphic *TestGraphic::addPicture(const QSize &size, const QPoint &position)
{
    // Shown but not adopted: the picture alone, without the commands the sheet makes.
    PictureGraphic *graphic = new PictureGraphic(m_table->viewport(), twoColourImage(size.width(), size.height()));
    graphic->moveGraphic(position);
    graphic->show();
    return graphic;
}

void TestGraphic::newPicture()
{
    // Lives on the stack although it has a parent: it is destroyed at the end of the test and
    // takes itself off the viewport before cleanup() deletes the table.
    PictureGraphic graphic(m_table->viewport(), twoColourImage(30, 20));
    QCOMPARE(graphic.parentWidget(), m_table->viewport());
    QVERIFY(!graphic.isWindow());
    QVERIFY(graphic.isHidden());
    QCOMPARE(graphic.focusPolicy(), Qt::ClickFocus);
    QCOMPARE(graphic.contextMenuPolicy(), Qt::DefaultContextMenu);
    QVERIFY(graphic.hasMouseTracking());
    // A display size of -1 x -1 stands for the natural size; the widget nevertheless has the 30 x
    // 20 pixels of its image.
    QCOMPARE(graphic.graphicSize(), QSize(-1, -1));
    QCOMPARE(graphic.originalSize(), QSize(30, 20));
    QCOMPARE(graphic.sizeHint(), QSize(30, 20));
    QCOMPARE(graphic.size(), QSize(30, 20));
    QImage image;
    graphic.getImage(image);
    QCOMPARE(image, twoColourImage(30, 20));
}

// The zones are 5 pixels square. In a 100 x 60 picture the left one covers x 0 to 4, the right one
// starts at 100 - 5 = 95 and the bottom one at 60 - 5 = 55. The corners count as 0 top-left, 1
// top-right, 2 bottom-left and 3 bottom-right, with -1 for a point in no zone.
void TestGraphic::cornerZones_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("corner");
    const QSize size(100, 60);
    QTest::newRow("top-left pixel") << size << QPoint(0, 0) << 0;
    QTest::newRow("top-left zone edge") << size << QPoint(4, 4) << 0;
    QTest::newRow("just outside top-left") << size << QPoint(5, 4) << -1;
    QTest::newRow("top-right") << size << QPoint(95, 0) << 1;
    QTest::newRow("just outside top-right") << size << QPoint(94, 0) << -1;
    QTest::newRow("bottom-left") << size << QPoint(4, 55) << 2;
    QTest::newRow("just above bottom-left") << size << QPoint(4, 54) << -1;
    QTest::newRow("bottom-right") << size << QPoint(99, 59) << 3;
    QTest::newRow("middle") << size << QPoint(50, 30) << -1;
    // At 8 pixels the right and bottom zones start at 3, so (4, 4) lies in all four zones and the
    // lowest corner number must win. In the next row y = 7 is below the top zones, which leaves 2
    // and 3 to compete for x = 4.
    QTest::newRow("8x8: overlapping zones, top-left first") << QSize(8, 8) << QPoint(4, 4) << 0;
    QTest::newRow("8x8: bottom-left before bottom-right") << QSize(8, 8) << QPoint(4, 7) << 2;
    QTest::newRow("8x8: top-right") << QSize(8, 8) << QPoint(7, 0) << 1;
}

void TestGraphic::cornerZones()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(int, corner);
    PictureGraphic *graphic = addPicture(size, QPoint(10, 10));
    QCOMPARE(graphic->cornerAt(point), corner);
}

void TestGraphic::handles_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("handles");
    QTest::newRow("focused") << QSize(100, 60) << true << true;
    QTest::newRow("without focus") << QSize(100, 60) << false << false;
    // The handles are 10 pixels square, so 8 x 8 has no room for one and none is expected, while
    // 10 x 10 is just large enough.
    QTest::newRow("8 x 8 focused") << QSize(8, 8) << true << false;
    QTest::newRow("10 x 10 focused") << QSize(10, 10) << true << true;
}

void TestGraphic::handles()
{
    QFETCH(QSize, size);
    QFETCH(bool, focus);
    QFETCH(bool, handles);
    PictureGraphic *graphic = addPicture(size, QPoint(10, 10));
    if (focus) {
        // A real click rather than setFocus(), so that the click focus policy is covered too. In
        // the small pictures the middle falls into a corner zone, but without motion the size
        // stays as it was.
        QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(size.width() / 2, size.height() / 2));
        QVERIFY(graphic->hasFocus());
    }
    const QImage shot = graphic->grab().toImage();
    const QRgb gray = QColor(Qt::gray).rgb();
    const int w = size.width();
    const int h = size.height();
    // The row's flag is compared with the test for gray, so the same line checks that handles are
    // drawn in one row and that they are absent in another.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(shot.pixel(corner) == gray, handles);
    // Checks where the handle ends: (9, 9) is its last pixel and (10, 10) shows the image again.
    // On the right side of a 100 pixel picture the handle starts at 90, so x = 89 must be blue.
    // Small pictures are left out because these points would be outside them or under another
    // handle.
    if (w > 20) {
        QCOMPARE(shot.pixel(9, 9) == gray, handles);
        QCOMPARE(shot.pixel(10, 10), qRgb(255, 0, 0));
        QCOMPARE(shot.pixel(w - 11, 10), qRgb(0, 0, 255));
    }
}

void TestGraphic::paintsAtDisplaySize()
{
    PictureGraphic *graphic = addPicture(QSize(100, 60), QPoint(10, 10));
    QCOMPARE(graphic->size(), QSize(100, 60));
    QImage shot = graphic->grab().toImage();
    QCOMPARE(shot.size(), QSize(100, 60));
    // The colours meet between x = 49 and x = 50, so at natural size these two neighbours prove
    // that the image is drawn unscaled and unshifted.
    QCOMPARE(shot.pixel(49, 30), qRgb(255, 0, 0));
    QCOMPARE(shot.pixel(50, 30), qRgb(0, 0, 255));

    graphic->setGraphicSize(QSize(50, 50));
    QCOMPARE(graphic->size(), QSize(50, 50));
    shot = graphic->grab().toImage();
    QCOMPARE(shot.size(), QSize(50, 50));
    // Squeezed to 50 pixels the colours meet near x = 25. The samples keep well away from there,
    // so the result does not depend on how the scaling blends the pixels at the seam.
    QCOMPARE(shot.pixel(10, 25), qRgb(255, 0, 0));
    QCOMPARE(shot.pixel(40, 25), qRgb(0, 0, 255));
}

// There is no upper limit for a resize by mouse: painting a huge display size must not
// build the image at that size (20000 x 20000 would take 1.6 GB).
void TestGraphic::enlargingDoesNotCopyTheImage()
{
    PictureGraphic *graphic = addPicture(QSize(200, 200), QPoint(0, 0));
    const qint64 before = residentBytes();
    // Guards against a failed reading: with 0 both before and after, the growth check below would
    // pass without measuring anything.
    QVERIFY(before > 0);
    graphic->resizeGraphic(20000, 20000, false, Graphic::TopLeft);
    QCOMPARE(graphic->size(), QSize(20000, 20000));
    // repaint() paints at once, whereas update() would only queue the work and the memory would be
    // read before any painting took place.
    m_table->viewport()->repaint();
    graphic->repaint();
    QCOMPARE(graphic->graphicSize(), QSize(20000, 20000));
    // The limit of 200 MB leaves ample room for ordinary allocations but is far below the 1.6 GB
    // of a full-size copy. The shift by 20 bits turns bytes into megabytes for the message.
    QVERIFY2(residentBytes() - before < qint64(200) * 1024 * 1024,
             qPrintable(QStringLiteral("grew by %1 MB").arg((residentBytes() - before) >> 20)));
}

void TestGraphic::dragFollowsTheMouse()
{
    PictureGraphic *graphic = addPicture(QSize(100, 60), QPoint(10, 10));
    SignalLog log(graphic);
    const QPoint start = onPicture(graphic, QPoint(50, 30));
    mouse(graphic, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(graphic->cursor().shape(), Qt::ClosedHandCursor);
    // The point is given in the viewport, so the expected position is simply the start plus the
    // motion: (10, 10) + (30, 20) = (40, 30). The later moves are also measured from the press and
    // not from the previous move.
    mouse(graphic, QEvent::MouseMove, start + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(graphic->pos(), QPoint(40, 30));
    mouse(graphic, QEvent::MouseMove, start + QPoint(100, 50), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(graphic->pos(), QPoint(110, 60));
    QCOMPARE(graphic->size(), QSize(100, 60));
    // Also out of the visible area.
    mouse(graphic, QEvent::MouseMove, start + QPoint(-500, -300), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(graphic->pos(), QPoint(-490, -290));
    // Returns to a known point, so that the release below happens where the last move ended. It is
    // the fourth move, hence four "changed" entries after "selected".
    mouse(graphic, QEvent::MouseMove, start + QPoint(100, 50), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(log.names, QStringList({"selected", "changed", "changed", "changed", "changed"}));
    log.names.clear();

    mouse(graphic, QEvent::MouseButtonRelease, start + QPoint(100, 50), Qt::LeftButton, Qt::NoButton);
    // The whole drag is reported once, on release, with its first and last positions; the points
    // in between appear only as "changed".
    QCOMPARE(log.names, QStringList({"dragged", "changed"}));
    QCOMPARE(log.dragged.value(0), qMakePair(QPoint(10, 10), QPoint(110, 60)));
    QCOMPARE(graphic->cursor().shape(), Qt::ArrowCursor);
    // The cursor has to be unset and not just set to an arrow, so that the picture goes back to
    // inheriting its parent's cursor.
    QVERIFY(!graphic->testAttribute(Qt::WA_SetCursor));
}

void TestGraphic::dragBackToStartReportsNothing()
{
    PictureGraphic *graphic = addPicture(QSize(100, 60), QPoint(10, 10));
    SignalLog log(graphic);
    const QPoint start = onPicture(graphic, QPoint(50, 30));
    mouse(graphic, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    mouse(graphic, QEvent::MouseMove, start + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
    // Back at the press point the net motion is zero. Both moves still report a change, but the
    // release must add neither "dragged" nor "changed".
    mouse(graphic, QEvent::MouseMove, start, Qt::NoButton, Qt::LeftButton);
    mouse(graphic, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(log.names, QStringList({"selected", "changed", "changed"}));

    // A click without motion reports only the press.
    log.names.clear();
    QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    QCOMPARE(log.names, QStringList({"selected"}));
    QCOMPARE(graphic->pos(), QPoint(10, 10));
}

// The corner opposite the grabbed one stays fixed, and its number is 3 minus the grabbed corner's.
// Grabbing top-left and moving by (10, 5) shrinks 100 x 60 to 90 x 55 and shifts the position by
// (10, 5), which leaves the bottom-right corner in place.
void TestGraphic::resizeByCorner_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("motion");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QSize>("expectedSize");
    QTest::addColumn<QPoint>("expectedShift"); // of the position
    QTest::addColumn<int>("fixedCorner");

    QTest::newRow("top-left grabbed: bottom-right fixed")
        << QSize(100, 60) << QPoint(2, 2) << QPoint(10, 5) << false << QSize(90, 55) << QPoint(10, 5) << 3;
    QTest::newRow("bottom-right grabbed: top-left fixed")
        << QSize(100, 60) << QPoint(98, 58) << QPoint(10, 5) << false << QSize(110, 65) << QPoint(0, 0) << 0;
    QTest::newRow("top-right grabbed: bottom-left fixed")
        << QSize(100, 60) << QPoint(97, 2) << QPoint(10, -5) << false << QSize(110, 65) << QPoint(0, -5) << 2;
    QTest::newRow("bottom-left grabbed: top-right fixed")
        << QSize(100, 60) << QPoint(2, 57) << QPoint(-10, 5) << false << QSize(110, 65) << QPoint(-10, 0) << 1;
    // With Shift the result is the largest size of the old proportions that fits in the freely
    // dragged one. Here 200 x 100 plus (100, 200) would be 300 x 300, and at 2:1 that becomes 300
    // x 150.
    QTest::newRow("Shift keeps the aspect ratio")
        << QSize(200, 100) << QPoint(199, 99) << QPoint(100, 200) << true << QSize(300, 150) << QPoint(0, 0) << 0;
    // The free size would be 300 x 200 and the fitted one is 300 x 150. The position may therefore
    // move up by 50 only, not by the mouse's 100, or the bottom-right corner would drift.
    QTest::newRow("Shift from the top-left corner")
        << QSize(200, 100) << QPoint(0, 0) << QPoint(-100, -100) << true << QSize(300, 150) << QPoint(-100, -50) << 3;
    QTest::newRow("Shift shrinking")
        << QSize(200, 100) << QPoint(199, 99) << QPoint(-100, 0) << true << QSize(100, 50) << QPoint(0, 0) << 0;
    // A side never goes below 5 pixels and the picture does not flip over: 100 - 300 is negative,
    // so the width stays at 5.
    QTest::newRow("past the opposite corner: 5 x 5 at the fixed corner")
        << QSize(100, 60) << QPoint(98, 58) << QPoint(-300, -300) << false << QSize(5, 5) << QPoint(0, 0) << 0;
    // With the bottom-right corner fixed, the position stops at (100 - 5, 60 - 5) = (95, 55)
    // although the mouse went on to 300.
    QTest::newRow("top-left past the opposite corner")
        << QSize(100, 60) << QPoint(1, 1) << QPoint(300, 300) << false << QSize(5, 5) << QPoint(95, 55) << 3;
    QTest::newRow("one side only at the minimum")
        << QSize(100, 60) << QPoint(98, 58) << QPoint(20, -200) << false << QSize(120, 5) << QPoint(0, 0) << 0;
}

void TestGraphic::resizeByCorner()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, motion);
    QFETCH(bool, shift);
    QFETCH(QSize, expectedSize);
    QFETCH(QPoint, expectedShift);
    QFETCH(int, fixedCorner);

    // Far enough from the viewport's edge for the rows that grow the picture to the left and
    // upwards to keep positive coordinates.
    const QPoint origin(300, 200);
    PictureGraphic *graphic = addPicture(size, origin);
    SignalLog log(graphic);
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    const QPoint start = onPicture(graphic, grab);
    mouse(graphic, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, modifiers);
    // In two steps: each works from the state at the press.
    mouse(graphic, QEvent::MouseMove, start + motion / 2, Qt::NoButton, Qt::LeftButton, modifiers);
    // If moves added up, a motion of 10 would give 5 and then another 10, so 15 in total; the
    // row's expected size holds only when the second move replaces the first.
    mouse(graphic, QEvent::MouseMove, start + motion, Qt::NoButton, Qt::LeftButton, modifiers);
    QCOMPARE(graphic->size(), expectedSize);
    QCOMPARE(graphic->pos(), origin + expectedShift);
    QCOMPARE(graphic->graphicSize(), expectedSize);
    // Unlike a drag, a resize reports no "changed" while the mouse moves; it comes once, after
    // "resized", on release.
    QCOMPARE(log.names, QStringList({"selected"}));

    mouse(graphic, QEvent::MouseButtonRelease, start + motion, Qt::LeftButton, Qt::NoButton, modifiers);
    QCOMPARE(log.names, QStringList({"selected", "resized", "changed"}));
    QCOMPARE(log.resized.value(0),
             std::make_tuple(size, expectedSize, Graphic::BoundaryPosition(fixedCorner)));
    QCOMPARE(graphic->grab().size(), expectedSize);
}

void TestGraphic::cornerClickReportsSameSize()
{
    PictureGraphic *graphic = addPicture(QSize(100, 60), QPoint(10, 10));
    SignalLog log(graphic);
    // Pixel (99, 0) is in the top-right zone, so the press starts a resize whose fixed corner is
    // bottom-left. The release reports it even with equal sizes, whereas a drag that ends where it
    // began reports nothing.
    QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(99, 0));
    QCOMPARE(log.names, QStringList({"selected", "resized", "changed"}));
    QCOMPARE(log.resized.value(0), std::make_tuple(QSize(100, 60), QSize(100, 60), Graphic::BottomLeft));
    QCOMPARE(graphic->pos(), QPoint(10, 10));
}

void TestGraphic::rightClick()
{
    PictureGraphic *graphic = addPicture(QSize(100, 60), QPoint(10, 10));
    QSignalSpy menu(graphic, &Graphic::graphicContextMenuSignal);
    SignalLog log(graphic);
    const QPoint local(50, 30);
    QTest::mousePress(graphic, Qt::RightButton, Qt::NoModifier, local);
    // The context menu event is sent by hand between press and release. The exact list of names
    // below also shows that the press and the release add no menu request of their own.
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, graphic->mapToGlobal(local));
    QApplication::sendEvent(graphic, &event);
    QTest::mouseRelease(graphic, Qt::RightButton, Qt::NoModifier, local);
    QCOMPARE(log.names, QStringList({"selected", "contextMenu"}));
    // The signal carries the global position. value() yields an empty default when nothing was
    // emitted, so a missing signal fails the comparison instead of reading past the end of the
    // list.
    QCOMPARE(menu.value(0).value(0).toPoint(), graphic->mapToGlobal(local));
    QVERIFY(!graphic->testAttribute(Qt::WA_SetCursor));
    // A right press starts no drag.
    mouse(graphic, QEvent::MouseMove, onPicture(graphic, local) + QPoint(20, 20), Qt::NoButton, Qt::RightButton);
    QCOMPARE(graphic->pos(), QPoint(10, 10));
}

// Opposite corners share a cursor, because dragging either of them resizes along the same
// diagonal.
void TestGraphic::hoverCursor_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("shape");
    QTest::newRow("top-left") << QPoint(1, 1) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(98, 58) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(98, 1) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(1, 58) << int(Qt::SizeBDiagCursor);
    QTest::newRow("elsewhere") << QPoint(50, 30) << int(Qt::OpenHandCursor);
}

void TestGraphic::hoverCursor()
{
    QFETCH(QPoint, point);
    QFETCH(int, shape);
    PictureGraphic *graphic = addPicture(QSize(100, 60), QPoint(10, 10));
    // No button is held, so this is hovering: only the cursor may change, and the position is
    // checked afterwards.
    mouse(graphic, QEvent::MouseMove, onPicture(graphic, point), Qt::NoButton, Qt::NoButton);
    QCOMPARE(int(graphic->cursor().shape()), shape);
    QCOMPARE(graphic->pos(), QPoint(10, 10));
}

void TestGraphic::moveGraphicReportsBeforeMoving()
{
    PictureGraphic *graphic = addPicture(QSize(100, 60), QPoint(10, 10));
    QList<QPoint> seen;
    // The slot runs during the emit and records where the picture still is, so the list holds the
    // old positions: (10, 10) before the first move and (30, 40) before the second.
    connect(graphic, &Graphic::somethingChangedSignal, this, [&] { seen << graphic->pos(); });
    graphic->moveGraphic(30, 40);
    graphic->moveGraphic(QPoint(50, 60));
    QCOMPARE(seen, (QList<QPoint>{QPoint(10, 10), QPoint(30, 40)}));
    QCOMPARE(graphic->pos(), QPoint(50, 60));

    QSignalSpy changed(graphic, &Graphic::somethingChangedSignal);
    // resizeGraphic() changes the size silently, while applySize() also reports the change,
    // exactly once. Callers that rely on somethingChangedSignal need the second one.
    graphic->resizeGraphic(70, 80, false, Graphic::TopLeft);
    QCOMPARE(changed.count(), 0);
    graphic->applySize(QSize(90, 80), Graphic::TopLeft);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(graphic->size(), QSize(90, 80));
}

void TestGraphic::doubleClickOpensProperties_data()
{
    QTest::addColumn<int>("width"); // 0: Cancel
    QTest::addColumn<bool>("reported");
    QTest::newRow("new width") << 200 << true;
    QTest::newRow("unchanged size") << 100 << false;
    QTest::newRow("cancelled") << 0 << false;
}

void TestGraphic::doubleClickOpensProperties()
{
    QFETCH(int, width);
    QFETCH(bool, reported);
    PictureGraphic *graphic = addPicture(QSize(100, 60), QPoint(10, 10));
    // A display size other than the image's 100 x 60 makes it possible to tell the dialog's
    // original size from the current one.
    graphic->setGraphicSize(QSize(100, 50));
    SignalLog log(graphic);

    ModalAnswerer answerer;
    QSize shownOriginal;
    QWidget *dialogParent = nullptr;
    // Must be set up before the double click, because the dialog is opened and answered within
    // that call. QVERIFY here leaves only the lambda; the checks after the click then fail on the
    // values it did not set.
    answerer.then([&](QWidget *widget) {
        GraphicPropertiesDialog *dialog = qobject_cast<GraphicPropertiesDialog *>(widget);
        QVERIFY(dialog);
        dialogParent = dialog->parentWidget();
        dialog->originalSizeCheckBox->setChecked(true);
        shownOriginal = dialog->selectedSize();
        // Unchecking the box goes back to the current size, so accepting a width of 100 leaves 100
        // x 50 unchanged and nothing is reported.
        dialog->originalSizeCheckBox->setChecked(false);
        if (width == 0) {
            dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        dialog->widthSpinBox->setValue(width);
        dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseDClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    QCOMPARE(answerer.dialogs, 1);
    QCOMPARE(dialogParent, graphic);
    QCOMPARE(shownOriginal, QSize(100, 60));
    if (reported) {
        QCOMPARE(log.resized.size(), 1);
        // Only the width was edited, so the height stays 50, and the top-left corner is the fixed
        // one.
        QCOMPARE(log.resized.value(0), std::make_tuple(QSize(100, 50), QSize(width, 50), Graphic::TopLeft));
    } else {
        QVERIFY(log.resized.isEmpty());
    }
    // The picture leaves the resize to the command the sheet makes of the signal.
    QCOMPARE(graphic->size(), QSize(100, 50));
}

void TestGraphic::recordBytes_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QSize>("displaySize");
    QTest::addColumn<bool>("nullImage");
    QTest::addColumn<QByteArray>("sizeBytes");
    // Records are written with two stream versions, the document's fixed one and the default one
    // for the clipboard; the layout has to be the same in both.
    const int document = QDataStream::Qt_4_2;
    const int clipboard = QDataStream().version();
    QTest::newRow("natural size") << document << QSize(-1, -1) << false << QByteArray::fromHex("FFFFFFFF");
    // Each side is a big-endian 16-bit number: 120 is hex 0078 and 80 is hex 0050. The natural
    // size is stored as -1 twice, which gives FFFF for each side.
    QTest::newRow("120 x 80") << document << QSize(120, 80) << false << QByteArray::fromHex("00780050");
    QTest::newRow("null image") << document << QSize(-1, -1) << true << QByteArray::fromHex("FFFFFFFF");
    QTest::newRow("default version") << clipboard << QSize(120, 80) << false << QByteArray::fromHex("00780050");
}

void TestGraphic::recordBytes()
{
    QFETCH(int, version);
    QFETCH(QSize, displaySize);
    QFETCH(bool, nullImage);
    QFETCH(QByteArray, sizeBytes);
    const QImage image = nullImage ? QImage() : twoColourImage(3, 2);
    PictureGraphic *graphic = new PictureGraphic(m_table->viewport(), image);
    // The table is not scrolled here, so this viewport position is also the sheet position that
    // goes into the record.
    graphic->moveGraphic(7, 9);
    if (displaySize.isValid())
        graphic->setGraphicSize(displaySize);

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(version);
    graphic->save(stream);

    // Type code 0, the image (qint32 0, or qint32 1 and a PNG file), x 7, y 9, the sides.
    const QByteArray tail = QByteArray::fromHex("0000000700000009") + sizeBytes;
    QVERIFY(bytes.endsWith(tail));
    // Without an image the record is 18 bytes long: 2 for the type code, 4 for the zero flag, 8
    // for the position and 4 for the sides.
    if (nullImage) {
        QCOMPARE(bytes.toHex(), (QByteArray::fromHex("000000000000") + tail).toHex());
        return;
    }
    QCOMPARE(bytes.left(6).toHex(), QByteArray("000000000001"));
    const QByteArray png = bytes.mid(6, bytes.size() - 6 - tail.size());
    QVERIFY(png.startsWith(QByteArray::fromHex("89504E470D0A1A0A")));
    QVERIFY(png.endsWith(QByteArray::fromHex("0000000049454E44AE426082"))); // the IEND chunk
    // Comparing images also compares their pixel formats, and a decoded PNG may arrive in another
    // one, so it is converted first.
    QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), image);
    // Any stream reads it back as the image it is.
    QDataStream in(bytes.mid(2));
    in.setVersion(version);
    QImage back;
    in >> back;
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
}

void TestGraphic::recordRoundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QSize>("displaySize");
    QTest::addColumn<bool>("nullImage");
    QTest::newRow("document, natural size") << int(QDataStream::Qt_4_2) << QSize(-1, -1) << false;
    QTest::newRow("document, resized") << int(QDataStream::Qt_4_2) << QSize(120, 80) << false;
    QTest::newRow("document, null image") << int(QDataStream::Qt_4_2) << QSize(40, 30) << true;
    QTest::newRow("clipboard, resized") << QDataStream().version() << QSize(33, 44) << false;
}

void TestGraphic::recordRoundTrip()
{
    QFETCH(int, version);
    QFETCH(QSize, displaySize);
    QFETCH(bool, nullImage);
    const QImage image = nullImage ? QImage() : twoColourImage(64, 48);
    PictureGraphic *graphic = new PictureGraphic(m_table->viewport(), image);
    graphic->moveGraphic(-20, 150);
    if (displaySize.isValid())
        graphic->setGraphicSize(displaySize);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(version);
        graphic->save(out);
    }

    QDataStream in(bytes);
    in.setVersion(version);
    // The reader returns a picture that this test has to delete; the unique_ptr does so before
    // cleanup() destroys the table.
    std::unique_ptr<Graphic> read(m_table->readGraphic(in));
    QVERIFY(read);
    // Reading must end exactly at the end of the record, or anything stored after it in the same
    // stream would be read from the wrong place.
    QVERIFY(in.atEnd());
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read->isHidden());
    QCOMPARE(read->pos(), QPoint(-20, 150));
    QCOMPARE(read->graphicSize(), displaySize);
    // The image's size counts only when no display size was stored. The null image therefore comes
    // with a size of 40 x 30, which it must keep.
    QCOMPARE(read->size(), displaySize.isValid() ? displaySize : image.size());
    QImage back;
    read->getImage(back);
    QCOMPARE(back.isNull(), nullImage);
    if (!nullImage)
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
}

// The record's sides are 16 bits: larger sides are stored as 32767, never wrapped.
void TestGraphic::oversizedSidesAreClamped()
{
    PictureGraphic *graphic = addPicture(QSize(10, 10), QPoint(0, 0));
    // Both sides exceed the 16-bit maximum in different ways: cut to 16 bits, 40000 would become
    // -25536 and read as natural, while 70000 would become a plausible 4464.
    graphic->resizeGraphic(40000, 70000, false, Graphic::TopLeft);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        graphic->save(out);
    }
    QCOMPARE(bytes.right(4).toHex(), QByteArray("7fff7fff"));
    QDataStream in(bytes);
    std::unique_ptr<Graphic> read(m_table->readGraphic(in));
    QVERIFY(read);
    QCOMPARE(read->graphicSize(), QSize(32767, 32767));
}

void TestGraphic::sidesBelowMinusOneReadAsNatural()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Written field by field in the record's order, because save() does not produce such
        // sides: type code, image, position, width, height.
        out << qint16(0) << twoColourImage(30, 20) << QPoint(5, 6) << qint16(-5) << qint16(-32768);
    }
    QDataStream in(bytes);
    std::unique_ptr<Graphic> read(m_table->readGraphic(in));
    QVERIFY(read);
    QCOMPARE(read->graphicSize(), QSize(-1, -1));
    QCOMPARE(read->size(), QSize(30, 20));
    QCOMPARE(read->pos(), QPoint(5, 6));
}

// A position far outside any sheet would overflow the picture's geometry: it is kept within the
// range of a widget's size, and the picture paints and writes back as read.
void TestGraphic::farOffPositionsAreKeptInReach_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("read");
    // The limit applies to x and y separately and on both sides of zero, so a coordinate ends up
    // between -QWIDGETSIZE_MAX and QWIDGETSIZE_MAX.
    const int most = QWIDGETSIZE_MAX;
    const int least = std::numeric_limits<int>::min();
    const int largest = std::numeric_limits<int>::max();
    QTest::newRow("in the sheet") << true << QPoint(-20, 3000) << QPoint(-20, 3000);
    QTest::newRow("at the edge of the range") << true << QPoint(-most, most) << QPoint(-most, most);
    QTest::newRow("no image, the lowest corner") << false << QPoint(least, least) << QPoint(-most, -most);
    QTest::newRow("image, the highest corner") << true << QPoint(largest, largest) << QPoint(most, most);
    // The first values beyond the limit in each direction, one per axis; together with the row at
    // the edge they pin the limit down exactly.
    QTest::newRow("one past the range") << true << QPoint(most + 1, -most - 1) << QPoint(most, -most);
}

void TestGraphic::farOffPositionsAreKeptInReach()
{
    QFETCH(bool, withImage);
    QFETCH(QPoint, stored);
    QFETCH(QPoint, read);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint16(0) << (withImage ? twoColourImage(30, 20) : QImage()) << stored << qint16(-1) << qint16(-1);
    }
    QDataStream in(bytes);
    Graphic *graphic = m_table->readGraphic(in);
    QVERIFY(graphic);
    // The table takes the picture over, so this test does not delete it, unlike the copy read
    // further down.
    m_table->addGraphic(graphic);
    QCOMPARE(graphic->sheetPosition(), read);
    // grab() paints the table together with its pictures, which exercises the geometry at these
    // extreme positions.
    QVERIFY(!m_table->grab().isNull());
    const QByteArray written = m_table->graphicToByteArray(graphic);
    QDataStream again(written);
    std::unique_ptr<Graphic> copy(m_table->readGraphic(again));
    QVERIFY(copy);
    // Reading a record and writing it again must give the same bytes, so a position that was once
    // brought into range does not change any more.
    QCOMPARE(m_table->graphicToByteArray(copy.get()), written);
}

// Positions in a record are measured from the sheet's top-left corner, whatever the scroll.
void TestGraphic::recordPositionIsInTheSheet()
{
    PictureGraphic *graphic = addPicture(QSize(30, 20), QPoint(40, 50));
    m_table->scrollTo(m_table->model()->index(40, 10), QAbstractItemView::PositionAtTop);
    const QPoint offset = m_table->scrollOffset();
    // Without a real scroll in both directions the viewport and sheet positions would be equal and
    // the checks below would prove nothing.
    QVERIFY(offset.x() > 0 && offset.y() > 0);
    QCOMPARE(graphic->pos(), QPoint(40, 50) - offset);
    QCOMPARE(graphic->sheetPosition(), QPoint(40, 50));

    const QByteArray bytes = m_table->graphicToByteArray(graphic);
    QDataStream in(bytes);
    std::unique_ptr<Graphic> read(m_table->readGraphic(in));
    QVERIFY(read);
    QCOMPARE(read->sheetPosition(), QPoint(40, 50));
    // The reader takes the scroll off again: the record says (40, 50), and the new picture lands
    // on the same cells as the original, not on the same spot of the viewport.
    QCOMPARE(read->pos(), QPoint(40, 50) - offset);

    m_table->scrollToTop();
    // scrollToTop() resets only the vertical bar, so the horizontal one is set separately.
    m_table->horizontalScrollBar()->setValue(0);
    QCOMPARE(m_table->scrollOffset(), QPoint(0, 0));
    QCOMPARE(m_table->graphicToByteArray(graphic), bytes);
    QCOMPARE(graphic->pos(), QPoint(40, 50));
}

void TestGraphic::unreadableRecordsMakeNoPicture_data()
{
    QByteArray good;
    {
        QDataStream out(&good, QIODevice::WriteOnly);
        out << qint16(0) << twoColourImage(30, 20) << QPoint(5, 6) << qint16(-1) << qint16(-1);
    }
    QByteArray otherKind = good;
    // The type code is big-endian, so its low byte is the second one and this makes it 1.
    otherKind[1] = 1;
    QTest::addColumn<QByteArray>("bytes");
    // Number of bytes the reader may take, or -1 where it is not checked. For an unknown type that
    // is just the 2 bytes of the code.
    QTest::addColumn<qint64>("consumed");
    QTest::newRow("type code 1") << otherKind << qint64(2);
    QTest::newRow("type code -1") << QByteArray::fromHex("FFFF") + good.mid(2) << qint64(2);
    QTest::newRow("no bytes") << QByteArray() << qint64(0);
    QTest::newRow("cut in the image") << good.left(good.size() / 2) << qint64(-1);
    // One byte short, so everything up to the height is readable and only the very last field
    // fails.
    QTest::newRow("cut in the sides") << good.left(good.size() - 1) << qint64(-1);
}

// No picture is made or left behind for a record of an unknown kind or one cut short.
void TestGraphic::unreadableRecordsMakeNoPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, consumed);
    // A buffer of its own gives access to the read position, which is checked below.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QCOMPARE(m_table->readGraphic(in), nullptr);
    if (consumed >= 0)
        QCOMPARE(buffer.pos(), consumed);
    // A picture made before the failure was noticed would still hang on the viewport as a child,
    // even if the table's own count is 0, so both are checked.
    QVERIFY(m_table->viewport()->findChildren<Graphic *>().isEmpty());
    QCOMPARE(m_table->graphicCount(), 0);
}

// A viewport that is not on screen does not move its children when the sheet scrolls.
void TestGraphic::hiddenSheetKeepsPicturesOverTheirCells()
{
    // A separate table that has not been shown; the one from init() is already on screen and its
    // viewport would move the children itself.
    Table table;
    table.newSheet(100, 26);
    table.resize(400, 300);
    PictureGraphic *graphic = new PictureGraphic(table.viewport(), twoColourImage(30, 20));
    graphic->moveGraphic(40, 50);
    table.addGraphic(graphic);
    // Scrolled while hidden, so the table has to shift the picture itself for its sheet position
    // to stay at (40, 50).
    table.verticalScrollBar()->setValue(10);
    table.horizontalScrollBar()->setValue(3);
    QVERIFY(!table.scrollOffset().isNull());
    QCOMPARE(graphic->sheetPosition(), QPoint(40, 50));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.verticalScrollBar()->setValue(0);
    table.horizontalScrollBar()->setValue(0);
    // Scrolling back while visible must cancel the earlier shift exactly. Had the picture been
    // moved twice or not at all in either state, it would not be back at (40, 50).
    QCOMPARE(graphic->pos(), QPoint(40, 50));
}

// Provides main() with an application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGraphic)
#include "tst_graphic.moc"
