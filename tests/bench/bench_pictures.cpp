// Benchmarks of pictures: repainting while one is dragged or resized, and documents of pictures.
#include "bench.h"
#include "sheet/picturegraphic.h"
#include "sheet/table.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Smooth gradients with some noise, roughly as hard to compress as a photograph.
QImage photoLikeImage(int width, int height, quint32 seed)
{
    // The fixed seed gives the same pixels on every run, which keeps timings and file sizes
    // comparable.
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = int(random.bounded(24));
            // Noise can carry red and green past 255, where they wrap: at x = 1999 of 2000, 254 +
            // 23 becomes 21. Blue stays at or below 127 + 46.
            line[x] = qRgb((x * 255 / width + noise) % 256, (y * 255 / height + noise) % 256,
                           ((x + y) * 128 / (width + height) + 2 * noise) % 256);
        }
    }
    return image;
}

} // namespace

// Qt Test runs init and cleanup around each benchmark, so each one begins with a new, visible
// table that holds no pictures from the one before.
class BenchPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragRepaint();
    void resizeRepaint();
    void enlargedRepaint();
    void saveTenPictures();
    void readTenPictures();

private:
    PictureGraphic *addPicture(const QImage &image, const QPoint &position);

    std::unique_ptr<Table> m_table;
};

void BenchPictures::init()
{
    m_table = std::make_unique<Table>();
    m_table->newSheet(100, 26);
    m_table->resize(1280, 1024);
    m_table->show();
    // A repaint of a window not yet exposed could cost next to nothing, so the timings wait for
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
}

void BenchPictures::cleanup()
{
    m_table.reset();
}

PictureGraphic *BenchPictures::addPicture(const QImage &image, const QPoint &position)
{
    PictureGraphic *graphic = new PictureGraphic(m_table->viewport(), image);
    graphic->moveGraphic(position);
    m_table->addGraphic(graphic);
    return graphic;
}

// One step of a drag of a 2000 x 2000 picture: the move and the repaint it causes.
void BenchPictures::dragRepaint()
{
    PictureGraphic *graphic = addPicture(photoLikeImage(2000, 2000, 1), QPoint(-300, -300));
    // Handles the events left over from adding the picture before timing starts.
    QApplication::processEvents();
    int step = 0;
    // The offset differs from one step to the next and repeats after 35. The picture always
    // reaches beyond the 1280 x 1024 table on every side.
    QBENCHMARK {
        graphic->moveGraphic(QPoint(-300, -300) + QPoint(step % 7, step % 5));
        m_table->viewport()->repaint();
        ++step;
    }
}

// One step of a corner resize of a 2000 x 2000 picture, painted scaled.
void BenchPictures::resizeRepaint()
{
    PictureGraphic *graphic = addPicture(photoLikeImage(2000, 2000, 2), QPoint(0, 0));
    QApplication::processEvents();
    int step = 0;
    // Sizes run from 2001 x 1999 to 2009 x 1991, never the picture's own 2000 x 2000, so no step
    // can paint it unscaled.
    QBENCHMARK {
        graphic->resizeGraphic(2001 + step % 9, 1999 - step % 9, false, Graphic::TopLeft);
        m_table->viewport()->repaint();
        ++step;
    }
}

// A picture enlarged to 20000 x 20000 paints only what is visible.
void BenchPictures::enlargedRepaint()
{
    PictureGraphic *graphic = addPicture(photoLikeImage(2000, 2000, 3), QPoint(0, 0));
    // At ten times its size, a 1280 x 1024 view shows only about 128 x 103 of the picture's own
    // pixels.
    graphic->resizeGraphic(20000, 20000, false, Graphic::TopLeft);
    QBENCHMARK {
        m_table->viewport()->repaint();
    }
}

void BenchPictures::saveTenPictures()
{
    for (int i = 0; i < 10; ++i)
        addPicture(photoLikeImage(1000, 1000, 10 + i), QPoint(50 * i, 40 * i));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pictures.plv"));
    QBENCHMARK {
        QVERIFY(m_table->writeFile(file));
    }
    // The size must be read here, since the directory and its file go when dir leaves scope.
    qDebug("document of ten 1000 x 1000 pictures: %lld bytes", QFileInfo(file).size());
}

void BenchPictures::readTenPictures()
{
    for (int i = 0; i < 10; ++i)
        addPicture(photoLikeImage(1000, 1000, 10 + i), QPoint(50 * i, 40 * i));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pictures.plv"));
    QVERIFY(m_table->writeFile(file));
    Table read;
    QBENCHMARK {
        QVERIFY(read.readFile(file));
    }
    // The same table reads the file on every pass, so ten also shows that a read replaces the
    // earlier pictures; adding to them would give 20 after two passes.
    QCOMPARE(read.graphicCount(), 10);
}

PELLICOR_BENCH_SUITE(BenchPictures)
#include "bench_pictures.moc"
