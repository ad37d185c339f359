/*
 * Drives pictures on a sheet through a real MainWindow: adding, selecting, dragging, resizing,
 * removing, inserting from a file and the popup menu. Each test gets a new window and an empty
 * current directory from init. Mouse events go straight to the picture widgets, and the results
 * are read from the table's list of graphics, its undo stack and its modified signal. Dialogs and
 * popup menus run their own event loop inside the call that opens them, so a ModalAnswerer or
 * PopupAnswerer has to be in place before that call.
 */
#include "app/mainwindow.h"
#include "commands/insertimagecommand.h"
#include "dialogs/graphicpropertiesdialog.h"
#include "modalanswerer.h"
#include "picturesupport.h"
#include "sheet/picturegraphic.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QBuffer>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// One colour is enough where a test looks at geometry, undo or selection and not at single pixels.
QImage solidImage(int width, int height, QColor colour = Qt::darkGreen)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The first half of a PNG file.
QByteArray cutShortPng()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Varied pixels make the compressed data long enough for half of the file to hold the whole
    // header with its valid 64 x 64 size, so the fault shows only when the pixels are decoded.
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    image.save(&buffer, "PNG");
    return bytes.left(bytes.size() / 2);
}

// Answers the next popup menu: records its entries ("-" for a separator) and chooses the
// one with the text given (none: closes the menu).
class PopupAnswerer : public QObject
{
public:
    // Create it before the menu is opened: the call that opens the menu does not return until the
    // menu closes, and the timer fires inside that call. The connection uses a member function
    // pointer, so the class needs no Q_OBJECT.
    explicit PopupAnswerer(const QString &choice) : m_choice(choice)
    {
        connect(&m_timer, &QTimer::timeout, this, &PopupAnswerer::poll);
        m_timer.start(10);
    }

    // Texts as set on the actions, with the & of their shortcuts; they stay readable after the
    // menu has gone.
    QStringList entries;
    // A menu is a window of its own, so this is a position on the screen.
    QPoint shownAt;

private:
    void poll()
    {
        // Without an open popup this gives null, and the timer simply tries again 10 ms later.
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        // Stopped before the menu is answered, so that one object answers one menu.
        m_timer.stop();
        shownAt = menu->pos();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!action->isSeparator() && action->text() == m_choice)
                chosen = action;
        }
        // Without a match the menu is closed, as otherwise its event loop would keep the test
        // waiting.
        if (!chosen) {
            menu->close();
            return;
        }
        // Return triggers the active action, so the choice takes the same way as one made with the
        // keyboard.
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    }

    QString m_choice;
    QTimer m_timer;
};

} // namespace

// The table is taken from a window that lives for one test or one data row, so undo stack,
// pictures and selection start empty each time. Helpers act on m_table and can be used only
// between init and cleanup.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addGraphicTwice();
    void addGraphicOfNull();
    void newGraphic();
    void graphicAtOutsideTheList();
    void hideGraphic();
    void removeGraphic();
    void pressOnSheetClearsSelectedPicture();
    void choosingCellsDeselectsPicture_data();
    void choosingCellsDeselectsPicture();
    void pressOnPictureWhileEditing();
    void newSheetDeletesPictures();

    void insertUndoRedo();
    void insertUndoAfterScrolling();
    void dragMakesOneCommand();
    void noMotionNoCommand();
    void dragUndoAfterScrolling();
    void resizeCommand_data();
    void resizeCommand();
    void cornerClickCommandChangesNothing();
    void shiftResizeUndoIsExact();
    void propertiesResize();

    void insertImageAction_data();
    void insertImageAction();
    void insertImageRefusesBadFiles_data();
    void insertImageRefusesBadFiles();
    void insertImageCancelled();
    void insertImageCommitsOpenEditor();
    void pictureMenu_data();
    void pictureMenu();
    void propertiesWithoutSelectedPicture();

private:
    PictureGraphic *insertPicture(const QSize &size, const QPoint &position);
    // Mouse coordinates are relative to the picture. Where the press lands decides what happens:
    // in the middle it moves the picture, on a corner it resizes it.
    void drag(Graphic *graphic, const QPoint &from, const QPoint &motion,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        PictureSupport::drag(m_table, graphic, from, motion, modifiers);
    }
    void rightClick(Graphic *graphic);
    void scrollBy(int rows, int columns);
    QStringList undoTexts() const;
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldCurrent;
    MainWindow *m_window = nullptr;
    // Belongs to the current m_window; init fetches it anew for each test.
    Table *m_table = nullptr;
};

void TestPictures::initTestCase()
{
    // Numbers are then written and read alike on every machine, whatever its regional settings.
    QLocale::setDefault(QLocale::c());
    m_oldCurrent = QDir::currentPath();
}

void TestPictures::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The file dialogs are answered with bare names, which are looked up in the current directory.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_window = new MainWindow;
    m_table = m_window->table();
    QVERIFY(showForTyping(*m_window));
}

void TestPictures::cleanup()
{
    // The window goes first, while its directory still exists. The current directory is then put
    // back before the temporary one is removed, as some systems refuse to delete a directory in
    // use.
    delete m_window;
    m_window = nullptr;
    QDir::setCurrent(m_oldCurrent);
    m_dir.reset();
}

// Adds a picture directly and not through a command, so the undo stack holds only what the test
// itself causes.
PictureGraphic *TestPictures::insertPicture(const QSize &size, const QPoint &position)
{
    PictureGraphic *graphic = new PictureGraphic(m_table->viewport(), solidImage(size.width(), size.height()));
    graphic->moveGraphic(position);
    m_table->addGraphic(graphic);
    return graphic;
}

// Simulated mouse presses on a widget do not bring a context menu event with them, so it is sent
// by hand between press and release. The press comes first because it selects the picture that the
// menu is for. sendEvent returns after the popup has closed.
void TestPictures::rightClick(Graphic *graphic)
{
    const QPoint local(graphic->width() / 2, graphic->height() / 2);
    QTest::mousePress(graphic, Qt::RightButton, Qt::NoModifier, local);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, graphic->mapToGlobal(local));
    QApplication::sendEvent(graphic, &event);
    QTest::mouseRelease(graphic, Qt::RightButton, Qt::NoModifier, local);
}

void TestPictures::scrollBy(int rows, int columns)
{
    // Scrolls by steps from where the bars stand, so calls add up: 3 rows and then 5 end at 8.
    m_table->verticalScrollBar()->setValue(m_table->verticalScrollBar()->value() + rows);
    m_table->horizontalScrollBar()->setValue(m_table->horizontalScrollBar()->value() + columns);
}

QStringList TestPictures::undoTexts() const
{
    // The namespace has to be named, because this member hides the function of the same name.
    return TestSupport::undoTexts(m_table->undoStack());
}

// Listed once, each signal reaches the sheet once, and each adoption reports a change.
void TestPictures::addGraphicTwice()
{
    QSignalSpy modified(m_table, &Table::modified);
    PictureGraphic *graphic = new PictureGraphic(m_table->viewport(), solidImage(100, 60));
    graphic->moveGraphic(10, 10);
    m_table->addGraphic(graphic);
    m_table->addGraphic(graphic);
    QCOMPARE(modified.count(), 2);
    QCOMPARE(m_table->graphicCount(), 1);
    QCOMPARE(m_table->graphicAt(0), graphic);
    QVERIFY(graphic->isVisible());

    // A second connection made by the second addGraphic would show here as two reports for one
    // move.
    modified.clear();
    graphic->moveGraphic(20, 20);
    QCOMPARE(modified.count(), 1);

    QSignalSpy menu(m_table, &Table::graphicContextMenuSignal);
    // The empty choice matches no entry, so the menu is closed. The braces are needed: with round
    // brackets the line would declare a function.
    PopupAnswerer closer{QString()};
    rightClick(graphic);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(m_table->selectedGraphic(), graphic);

    // (50, 30) is the middle of the 100 x 60 picture and moves it; (99, 59) below is its
    // bottom-right pixel and takes hold of the resize handle. One command for each drag shows that
    // the commands are not made twice.
    drag(graphic, QPoint(50, 30), QPoint(15, 5));
    QCOMPARE(undoTexts(), QStringList({"Move Graphic"}));
    drag(graphic, QPoint(99, 59), QPoint(5, 5));
    QCOMPARE(undoTexts(), QStringList({"Move Graphic", "Resize Graphic"}));
}

void TestPictures::addGraphicOfNull()
{
    QSignalSpy modified(m_table, &Table::modified);
    m_table->addGraphic(nullptr);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(m_table->graphicCount(), 0);
}

void TestPictures::newGraphic()
{
    // The new graphic is not in the table's list, so the test deletes it itself; a deleted child
    // also leaves its parent.
    std::unique_ptr<Graphic> picture(m_table->newGraphic(0));
    QVERIFY(qobject_cast<PictureGraphic *>(picture.get()));
    QCOMPARE(picture->parentWidget(), m_table->viewport());
    QVERIFY(picture->isHidden());
    QCOMPARE(picture->originalSize(), QSize(0, 0));
    QImage image;
    picture->getImage(image);
    QVERIFY(image.isNull());
    QCOMPARE(m_table->graphicCount(), 0);

    // Counts the viewport's children so that a refused type is known to leave no stray widget
    // behind.
    const int children = int(m_table->viewport()->children().size());
    QCOMPARE(m_table->newGraphic(1), nullptr);
    QCOMPARE(m_table->newGraphic(-1), nullptr);
    QCOMPARE(int(m_table->viewport()->children().size()), children);
}

void TestPictures::graphicAtOutsideTheList()
{
    // In an empty list even index 0 is outside and gives null.
    QCOMPARE(m_table->graphicAt(0), nullptr);
    Graphic *graphic = insertPicture(QSize(10, 10), QPoint(0, 0));
    QCOMPARE(m_table->graphicAt(0), graphic);
    QCOMPARE(m_table->graphicAt(-1), nullptr);
    QCOMPARE(m_table->graphicAt(1), nullptr);
}

void TestPictures::hideGraphic()
{
    Graphic *graphic = insertPicture(QSize(10, 10), QPoint(0, 0));
    QSignalSpy modified(m_table, &Table::modified);
    // An index outside the list hides nothing but is still reported, so the count stands at 2
    // before the first picture is really hidden.
    m_table->hideGraphic(1);
    m_table->hideGraphic(-1);
    QCOMPARE(modified.count(), 2);
    QVERIFY(graphic->isVisible());
    m_table->hideGraphic(0);
    QCOMPARE(modified.count(), 3);
    QVERIFY(graphic->isHidden());
    QCOMPARE(m_table->graphicCount(), 1);
}

void TestPictures::removeGraphic()
{
    Graphic *graphic = insertPicture(QSize(40, 40), QPoint(10, 10));
    // The picture is selected first, so that its removal has a selection to clear.
    QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(m_table->selectedGraphic(), graphic);
    QSignalSpy modified(m_table, &Table::modified);
    m_table->removeGraphic(graphic);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(m_table->selectedGraphic(), nullptr);
    QVERIFY(graphic->isHidden());
    // The picture is hidden and not deleted: it keeps its entry, and the pointer stays good for
    // the addGraphic further down.
    QCOMPARE(m_table->graphicCount(), 1);

    // Not listed: nothing happens.
    PictureGraphic stranger(m_table->viewport(), solidImage(5, 5));
    modified.clear();
    m_table->removeGraphic(&stranger);
    QCOMPARE(modified.count(), 0);

    // Adding a removed picture shows it again under its existing entry, without a second one.
    m_table->addGraphic(graphic);
    QVERIFY(graphic->isVisible());
    QCOMPARE(m_table->graphicCount(), 1);
}

void TestPictures::pressOnSheetClearsSelectedPicture()
{
    Graphic *graphic = insertPicture(QSize(40, 40), QPoint(10, 10));
    QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(m_table->selectedGraphic(), graphic);
    // visualRect gives viewport coordinates, as the click needs. The cell lies away from the
    // picture, so the press reaches the sheet.
    const QRect cell = m_table->visualRect(m_table->model()->index(8, 4));
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(m_table->selectedGraphic(), nullptr);
    QCOMPARE(m_table->currentRow(), 8);
}

// Three ways to choose cells that involve no press on the cells themselves, so clearing the
// picture's selection cannot depend on such a press.
void TestPictures::choosingCellsDeselectsPicture_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("row header") << "row header";
    QTest::newRow("Select All") << "select all";
    QTest::newRow("cell box") << "cell box";
}

// Cells chosen after a press on a picture are what Delete empties: the picture stays.
void TestPictures::choosingCellsDeselectsPicture()
{
    QFETCH(QString, how);
    fill(*m_table, {"A1|one", "B1|two"});
    Graphic *graphic = insertPicture(QSize(40, 40), QPoint(300, 200));
    QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(m_table->selectedGraphic(), graphic);

    if (how == "row header") {
        QHeaderView *header = m_table->verticalHeader();
        // Section 0 is the first row, which holds both filled cells; the point is the middle of
        // its header.
        const QPoint row1(header->width() / 2, header->sectionViewportPosition(0) + header->sectionSize(0) / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, row1);
    } else if (how == "select all") {
        findAction(*m_window, QStringLiteral("Select &All"))->trigger();
    } else {
        cellBox(*m_window)->setText(QStringLiteral("A1:B1"));
        QTest::keyClick(cellBox(*m_window), Qt::Key_Return);
    }
    QCOMPARE(m_table->selectedGraphic(), nullptr);
    // Nor does it show its handles any more.
    QVERIFY(!graphic->hasFocus());

    // Each way has chosen A1 and B1, so the same checks hold for all three: both cells are emptied
    // and the picture is left alone.
    findAction(*m_window, QStringLiteral("&Delete"))->trigger();
    QCOMPARE(shown(*m_table, "A1"), QString());
    QCOMPARE(shown(*m_table, "B1"), QString());
    QVERIFY(graphic->isVisible());
}

// The press that ends an edit still chooses the picture, and the edit is kept.
void TestPictures::pressOnPictureWhileEditing()
{
    Graphic *graphic = insertPicture(QSize(40, 40), QPoint(300, 200));
    selectBlock(*m_table, QStringLiteral("A1:B2"));
    typeIntoCurrentCell(m_table, QStringLiteral("typed"));
    // One click has two effects: it ends the open edit, keeping its text, and then selects the
    // picture.
    QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(shown(*m_table, "A1"), QStringLiteral("typed"));
    QCOMPARE(m_table->selectedGraphic(), graphic);

    // The block A1:B2 was selected as well, but the picture was pressed last, so Delete takes the
    // picture and leaves the text.
    findAction(*m_window, QStringLiteral("&Delete"))->trigger();
    QVERIFY(!graphic->isVisible());
    QCOMPARE(shown(*m_table, "A1"), QStringLiteral("typed"));
}

// Sets up three kinds of picture: one on the sheet, one removed and one whose insertion was
// undone. All of them are listed, and newSheet has to delete the hidden ones too.
void TestPictures::newSheetDeletesPictures()
{
    QPointer<Graphic> shown = insertPicture(QSize(40, 40), QPoint(10, 10));
    QPointer<Graphic> removed = insertPicture(QSize(40, 40), QPoint(100, 10));
    m_table->undoStack()->push(new InsertImageCommand(m_table, solidImage(5, 5), 0, 0));
    m_table->undoStack()->undo();
    m_table->removeGraphic(removed);
    QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(m_table->graphicCount(), 3);

    // The undo stack has to be emptied along with the pictures, since the insert command still
    // refers to a picture that is deleted here.
    m_table->newSheet(100, 26);
    QVERIFY(!shown);
    QVERIFY(!removed);
    QCOMPARE(m_table->graphicCount(), 0);
    QCOMPARE(m_table->selectedGraphic(), nullptr);
    QCOMPARE(m_table->undoStack()->count(), 0);
    // Looks past the table's own list for picture widgets left in the viewport.
    QVERIFY(m_table->viewport()->findChildren<Graphic *>().isEmpty());
}

void TestPictures::insertUndoRedo()
{
    const QPoint corner(m_table->columnViewportPosition(2), m_table->rowViewportPosition(4));
    QSignalSpy modified(m_table, &Table::modified);
    // Push runs the command's redo at once, which accounts for the first modified signal.
    m_table->undoStack()->push(new InsertImageCommand(m_table, solidImage(30, 20), corner.x(), corner.y()));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(undoTexts(), QStringList({"Insert Image"}));
    QCOMPARE(m_table->graphicCount(), 1);
    QPointer<Graphic> graphic = m_table->graphicAt(0);
    QVERIFY(graphic->isVisible());
    QCOMPARE(graphic->pos(), corner);
    QCOMPARE(graphic->size(), QSize(30, 20));

    // Selects the picture, so that the undo has to clear the selection besides hiding the picture.
    QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    m_table->undoStack()->undo();
    QVERIFY(graphic->isHidden());
    QCOMPARE(m_table->selectedGraphic(), nullptr);
    QCOMPARE(m_table->graphicCount(), 1);
    QCOMPARE(modified.count(), 2);

    m_table->undoStack()->redo();
    // Redo shows the same object again instead of making a new one, so later commands that refer
    // to this picture still fit.
    QCOMPARE(m_table->graphicAt(0), graphic.data());
    QVERIFY(graphic->isVisible());
    QCOMPARE(graphic->pos(), corner);
    QCOMPARE(m_table->graphicCount(), 1);
    QCOMPARE(modified.count(), 3);

    // The command never deletes its picture.
    m_table->undoStack()->undo();
    // Clearing the stack deletes the undone command while its picture is hidden.
    m_table->undoStack()->clear();
    QVERIFY(graphic);
}

// Positions kept by the commands are in the sheet: undo and redo after scrolling put the
// picture back over the same cells.
void TestPictures::insertUndoAfterScrolling()
{
    scrollBy(3, 1);
    const QPoint offset = m_table->scrollOffset();
    QVERIFY(!offset.isNull());
    const QPoint corner(m_table->columnViewportPosition(4), m_table->rowViewportPosition(10));
    // The command takes a viewport position and adds the scroll offset to it, as the next check
    // shows.
    m_table->undoStack()->push(new InsertImageCommand(m_table, solidImage(30, 20), corner.x(), corner.y()));
    Graphic *graphic = m_table->graphicAt(0);
    QCOMPARE(graphic->sheetPosition(), corner + offset);

    m_table->undoStack()->undo();
    // The view now stands 8 rows down and 3 columns right, not where it was at insertion. A
    // command that kept viewport positions would put the picture over other cells.
    scrollBy(5, 2);
    m_table->undoStack()->redo();
    QCOMPARE(graphic->sheetPosition(), corner + offset);
    QCOMPARE(graphic->pos(), QPoint(m_table->columnViewportPosition(4), m_table->rowViewportPosition(10)));
}

void TestPictures::dragMakesOneCommand()
{
    Graphic *graphic = insertPicture(QSize(100, 60), QPoint(10, 10));
    QSignalSpy modified(m_table, &Table::modified);
    // Pressed in the middle, the picture follows the mouse: from (10, 10) by (100, 50) to (110,
    // 60).
    drag(graphic, QPoint(50, 30), QPoint(100, 50));
    QCOMPARE(graphic->pos(), QPoint(110, 60));
    QCOMPARE(undoTexts(), QStringList({"Move Graphic"}));
    // A drag may report changes along the way, so only their presence is checked; undo and redo
    // below report exactly one each.
    QVERIFY(modified.count() > 0);
    QVERIFY(m_window->isWindowModified());

    modified.clear();
    m_table->undoStack()->undo();
    QCOMPARE(graphic->pos(), QPoint(10, 10));
    QCOMPARE(modified.count(), 1);
    m_table->undoStack()->redo();
    QCOMPARE(graphic->pos(), QPoint(110, 60));
    QCOMPARE(modified.count(), 2);
}

void TestPictures::noMotionNoCommand()
{
    Graphic *graphic = insertPicture(QSize(100, 60), QPoint(10, 10));
    QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    // Neither a click nor a press and release without motion may leave an undo step that does
    // nothing.
    drag(graphic, QPoint(50, 30), QPoint(0, 0));
    QCOMPARE(m_table->undoStack()->count(), 0);
}

void TestPictures::dragUndoAfterScrolling()
{
    Graphic *graphic = insertPicture(QSize(100, 60), QPoint(10, 10));
    drag(graphic, QPoint(50, 30), QPoint(100, 50));
    scrollBy(4, 2);
    const QPoint offset = m_table->scrollOffset();
    QVERIFY(!offset.isNull());
    // Scrolling moves the widget up and left by the offset, while its sheet position stays (110,
    // 60).
    QCOMPARE(graphic->pos(), QPoint(110, 60) - offset);

    m_table->undoStack()->undo();
    QCOMPARE(graphic->sheetPosition(), QPoint(10, 10));
    QCOMPARE(graphic->pos(), QPoint(10, 10) - offset);
    // Undo ran in the scrolled view and redo runs in the unscrolled one, so the two see different
    // offsets.
    m_table->verticalScrollBar()->setValue(0);
    m_table->horizontalScrollBar()->setValue(0);
    m_table->undoStack()->redo();
    QCOMPARE(graphic->pos(), QPoint(110, 60));
}

void TestPictures::resizeCommand_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("motion");
    QTest::addColumn<QRect>("resized");
    // (99, 79) is the last pixel of the 100 x 80 picture. The motion adds to the size: 100 + 50 =
    // 150 and 80 + 40 = 120.
    QTest::newRow("bottom-right handle: top-left fixed")
        << QPoint(99, 79) << QPoint(50, 40) << QRect(100, 100, 150, 120);
    // The corner moves from (100, 100) to (50, 60) and the size grows by as much, so the far edges
    // stay put: 50 + 150 = 200 and 60 + 120 = 180, as before.
    QTest::newRow("top-left handle: bottom-right fixed")
        << QPoint(0, 0) << QPoint(-50, -40) << QRect(50, 60, 150, 120);
}

// Mouse resizes from 100 x 80 at (100, 100); undo and redo mark the document modified.
void TestPictures::resizeCommand()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, motion);
    QFETCH(QRect, resized);
    Graphic *graphic = insertPicture(QSize(100, 80), QPoint(100, 100));
    const QRect original = graphic->geometry();
    QSignalSpy modified(m_table, &Table::modified);
    drag(graphic, grab, motion);
    QCOMPARE(graphic->geometry(), resized);
    QCOMPARE(undoTexts(), QStringList({"Resize Graphic"}));
    QVERIFY(modified.count() > 0);

    modified.clear();
    // The flag is cleared before undo, and again before redo, so that each has to set it by
    // itself.
    m_window->setWindowModified(false);
    m_table->undoStack()->undo();
    QCOMPARE(graphic->geometry(), original);
    QCOMPARE(modified.count(), 1);
    QVERIFY(m_window->isWindowModified());
    m_window->setWindowModified(false);
    m_table->undoStack()->redo();
    QCOMPARE(graphic->geometry(), resized);
    QCOMPARE(modified.count(), 2);
    QVERIFY(m_window->isWindowModified());
}

void TestPictures::cornerClickCommandChangesNothing()
{
    Graphic *graphic = insertPicture(QSize(100, 80), QPoint(100, 100));
    // (0, 79) is the bottom-left handle. A click on a handle makes a command even without motion,
    // unlike a click in the middle, so its old and new geometry must be equal.
    QTest::mouseClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(0, 79));
    QCOMPARE(undoTexts(), QStringList({"Resize Graphic"}));
    m_table->undoStack()->undo();
    QCOMPARE(graphic->geometry(), QRect(100, 100, 100, 80));
    m_table->undoStack()->redo();
    QCOMPARE(graphic->geometry(), QRect(100, 100, 100, 80));
}

void TestPictures::shiftResizeUndoIsExact()
{
    Graphic *graphic = insertPicture(QSize(200, 100), QPoint(50, 50));
    // Without Shift the motion would give 300 x 300. Shift keeps the 2:1 shape, and with the width
    // at 300 the height becomes 150.
    drag(graphic, QPoint(199, 99), QPoint(100, 200), Qt::ShiftModifier);
    QCOMPARE(graphic->size(), QSize(300, 150));
    m_table->undoStack()->undo();
    QCOMPARE(graphic->geometry(), QRect(50, 50, 200, 100));
    // Redo applies the recorded size without working out the proportion again.
    graphic->resizeGraphic(90, 90, false, Graphic::TopLeft);
    // The size was changed to 90 x 90 outside the stack. Adding the recorded growth of 100 and 50
    // to that would give 190 x 140, so the redo has to set the size itself.
    m_table->undoStack()->redo();
    QCOMPARE(graphic->size(), QSize(300, 150));
}

// A size from the dialog is applied by the command's first redo; it, its undo and its redo
// are stored changes and mark the document modified.
void TestPictures::propertiesResize()
{
    Graphic *graphic = insertPicture(QSize(100, 50), QPoint(60, 40));
    m_window->setWindowModified(false);
    QSignalSpy modified(m_table, &Table::modified);
    ModalAnswerer answerer;
    // Queued before the double click, since the dialog opens and closes within it. A failed
    // QVERIFY in here leaves only this function and not the test.
    answerer.then([](QWidget *widget) {
        GraphicPropertiesDialog *dialog = qobject_cast<GraphicPropertiesDialog *>(widget);
        QVERIFY(dialog);
        dialog->widthSpinBox->setValue(200);
        dialog->heightSpinBox->setValue(100);
        dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseDClick(graphic, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    QCOMPARE(answerer.dialogs, 1);
    // The double click also presses and releases the mouse on the picture, but this must not add a
    // move command.
    QCOMPARE(undoTexts(), QStringList({"Resize Graphic"}));
    QCOMPARE(graphic->geometry(), QRect(60, 40, 200, 100));
    QCOMPARE(modified.count(), 1);
    QVERIFY(m_window->isWindowModified());

    m_window->setWindowModified(false);
    m_table->undoStack()->undo();
    QCOMPARE(graphic->geometry(), QRect(60, 40, 100, 50));
    QVERIFY(m_window->isWindowModified());
    m_window->setWindowModified(false);
    m_table->undoStack()->redo();
    QCOMPARE(graphic->geometry(), QRect(60, 40, 200, 100));
    QVERIFY(m_window->isWindowModified());
    // One report each from the dialog, the undo and the redo.
    QCOMPARE(modified.count(), 3);
}

void TestPictures::insertImageAction_data()
{
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("unscrolled") << false;
    QTest::newRow("scrolled") << true;
}

void TestPictures::insertImageAction()
{
    QFETCH(bool, scrolled);
    QVERIFY(solidImage(40, 30, Qt::blue).save(path(QStringLiteral("picture.png"))));
    if (scrolled)
        scrollBy(6, 2);
    m_table->setCurrentCell(8, 4);
    // Asked for after setCurrentCell, because making a cell current can scroll it into view and so
    // change its viewport position.
    const QPoint corner(m_table->columnViewportPosition(4), m_table->rowViewportPosition(8));

    ModalAnswerer answerer;
    QList<SeenFileDialog> seen;
    answerer.then(fileDialogAnswer(QStringLiteral("picture.png"), &seen));
    QAction *action = findAction(*m_window, QStringLiteral("Insert &Image..."));
    QVERIFY(action);
    // The file dialog is answered within this call, so all results can be checked straight after
    // it.
    action->trigger();

    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Open"));
    QCOMPARE(seen[0].filters, QStringList({"All Files (*.*)"}));
    QCOMPARE(seen[0].directory, QDir::currentPath());
    QVERIFY(answerer.boxes.isEmpty());
    QCOMPARE(undoTexts(), QStringList({"Insert Image"}));
    QCOMPARE(m_table->graphicCount(), 1);
    Graphic *graphic = m_table->graphicAt(0);
    QVERIFY(graphic->isVisible());
    QCOMPARE(graphic->pos(), corner);
    QCOMPARE(graphic->size(), QSize(40, 30));
    // (-1, -1) means natural size: the 40 x 30 above comes from the image and not from a size that
    // was set.
    QCOMPARE(graphic->graphicSize(), QSize(-1, -1));
    QVERIFY(m_window->isWindowModified());
    QImage image;
    graphic->getImage(image);
    // Blue is the colour saved to the file, which shows that the picture was loaded from it.
    QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 255));
}

// Image files are outside input: anything that is no image, or an image too large to hold,
// is refused with the same warning.
void TestPictures::insertImageRefusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("text") << QByteArray("this is no picture\n");
    QTest::newRow("empty file") << QByteArray();
    // At four bytes a pixel these dimensions would take 40 GB, and those of the next row 1.6 GB,
    // although the file itself is tiny.
    QTest::newRow("PNG declaring 100000 x 100000") << PictureSupport::pngDeclaring(100000, 100000);
    QTest::newRow("PNG declaring 20000 x 20000") << PictureSupport::pngDeclaring(20000, 20000);
    // The header is whole and the size modest, so this file can be refused only once its pixels
    // are decoded.
    QTest::newRow("PNG cut short") << cutShortPng();
}

void TestPictures::insertImageRefusesBadFiles()
{
    QFETCH(QByteArray, contents);
    QVERIFY(writeBytes(path(QStringLiteral("bad.png")), contents));
    ModalAnswerer answerer;
    // Only the file dialog needs an answer of its own; the warning that follows is recorded in
    // boxes.
    answerer.then(fileDialogAnswer(QStringLiteral("bad.png")));
    findAction(*m_window, QStringLiteral("Insert &Image..."))->trigger();
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Opening failed"));
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("Unknown file format!"));
    // The image is checked before any command is pushed: a refused file leaves no undo step, no
    // picture and no modified mark.
    QCOMPARE(m_table->undoStack()->count(), 0);
    QCOMPARE(m_table->graphicCount(), 0);
    QVERIFY(!m_window->isWindowModified());
}

void TestPictures::insertImageCancelled()
{
    ModalAnswerer answerer;
    // A null name cancels the dialog. That is counted as the one dialog, and no warning may follow
    // it.
    answerer.then(fileDialogAnswer(QString()));
    findAction(*m_window, QStringLiteral("Insert &Image..."))->trigger();
    QCOMPARE(answerer.dialogs, 1);
    QVERIFY(answerer.boxes.isEmpty());
    QCOMPARE(m_table->undoStack()->count(), 0);
    QCOMPARE(m_table->graphicCount(), 0);
}

// Text typed but not committed becomes its own edit before the picture comes.
void TestPictures::insertImageCommitsOpenEditor()
{
    QVERIFY(solidImage(20, 20).save(path(QStringLiteral("picture.png"))));
    m_table->setCurrentCell(1, 1);
    typeIntoCurrentCell(m_table, QStringLiteral("typed"));
    ModalAnswerer answerer;
    answerer.then(fileDialogAnswer(QStringLiteral("picture.png")));
    findAction(*m_window, QStringLiteral("Insert &Image..."))->trigger();
    // As two steps, undoing the insertion takes the picture away and leaves the typed text.
    QCOMPARE(undoTexts(), QStringList({"Modify Cell", "Insert Image"}));
    QCOMPARE(m_table->cellText(1, 1, Qt::EditRole), QStringLiteral("typed"));
    QCOMPARE(m_table->graphicAt(0)->pos(),
             QPoint(m_table->columnViewportPosition(1), m_table->rowViewportPosition(1)));
    // An open editor would be the index widget of its cell; null shows that it was closed and not
    // merely read.
    QVERIFY(!m_table->indexWidget(m_table->model()->index(1, 1)));
}

void TestPictures::pictureMenu_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("Properties...") << "Properties...";
    QTest::newRow("closed without a choice") << QString();
}

void TestPictures::pictureMenu()
{
    QFETCH(QString, choice);
    Graphic *graphic = insertPicture(QSize(120, 90), QPoint(30, 30));
    ModalAnswerer answerer;
    QSize dialogOriginal;
    // Used only if Properties... is chosen; when the menu is closed without a choice, this answer
    // stays in the queue and the dialog count is 0.
    answerer.then([&](QWidget *widget) {
        GraphicPropertiesDialog *dialog = qobject_cast<GraphicPropertiesDialog *>(widget);
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), graphic);
        // Ticking the box makes selectedSize give the image's own 120 x 90. The dialog is then
        // rejected, so no resize command may follow.
        dialog->originalSizeCheckBox->setChecked(true);
        dialogOriginal = dialog->selectedSize();
        dialog->reject();
    });
    PopupAnswerer popup(choice);
    rightClick(graphic);
    QCOMPARE(popup.entries, QStringList({"&Copy", "C&ut", "&Paste", "-", "&Delete", "-", "Properties..."}));
    // (60, 45) is the middle of the 120 x 90 picture, where rightClick asks for the menu. A few
    // pixels are allowed for the placing of the window.
    QVERIFY((popup.shownAt - graphic->mapToGlobal(QPoint(60, 45))).manhattanLength() < 5);
    QCOMPARE(answerer.dialogs, choice.isEmpty() ? 0 : 1);
    if (!choice.isEmpty())
        QCOMPARE(dialogOriginal, QSize(120, 90));
    QCOMPARE(m_table->undoStack()->count(), 0);
    // The popup and its own action are gone; the window's actions stay.
    QVERIFY(m_window->findChildren<QMenu *>(Qt::FindDirectChildrenOnly).size() < 10);
    // Properties... is made for one popup. If it stayed with the window, each right click would
    // add another.
    for (QAction *action : m_window->findChildren<QAction *>())
        QVERIFY(action->text() != QStringLiteral("Properties..."));
}

// A popup asked for without a selected picture has nothing to set the properties of.
void TestPictures::propertiesWithoutSelectedPicture()
{
    insertPicture(QSize(120, 90), QPoint(30, 30));
    QCOMPARE(m_table->selectedGraphic(), nullptr);
    ModalAnswerer answerer;
    PopupAnswerer popup(QStringLiteral("Properties..."));
    // The signal is emitted directly because a real right click would first select the picture.
    emit m_table->graphicContextMenuSignal(m_table->viewport()->mapToGlobal(QPoint(50, 50)));
    // The menu has the same seven entries, separators included, as with a selected picture;
    // choosing Properties... just opens no dialog.
    QCOMPARE(popup.entries.size(), 7);
    QCOMPARE(answerer.dialogs, 0);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
