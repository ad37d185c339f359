/*
 * Checks what a user finds when the program opens: the new window with its empty sheet, the
 * built-in images, and start-up with no document, with one or two paths, with a missing file and
 * with an empty name. The start-up tests pass their arguments to startWith(), which calls
 * runPellicor() and watches it with a timer. The timer records the window in a Started and closes
 * it, which lets the call return. Since startWith() blocks until then, the ModalAnswerer for any
 * dialog has to be set up before it. Results are compared afterwards.
 */
#include "app/mainwindow.h"
#include "app/startup.h"
#include "modalanswerer.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QFileDialog>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// What the window showed once start-up had finished.
struct Started
{
    bool found = false;
    QString title;
    // The defaults here and for undoSteps and splashLeft are values the tests reject, so a record
    // that was never filled in cannot pass those checks.
    bool modified = true;
    bool maximized = false;
    int rows = 0;
    int columns = 0;
    QString a1;
    int undoSteps = -1;
    bool splashLeft = true;
};

// Runs the program's start-up with arguments; once the window is on screen and no dialog is open,
// records what it shows and closes it, which ends the event loop.
int startWith(const QStringList &arguments, Started &started)
{
    // Started before the program's event loop exists; its timeouts arrive once events are
    // processed. The lambda's references stay valid because this function does not return before
    // runPellicor() does.
    QTimer timer;
    // loopLevel() is 0 while start-up merely processes events and 2 inside a nested loop such as a
    // dialog's exec(). A timeout that comes too early just returns, and the next one tries again.
    QObject::connect(&timer, &QTimer::timeout, [&started, &timer] {
        // Only from the program's own event loop: a close before it runs would not end it.
        if (QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() != 1)
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            MainWindow *window = qobject_cast<MainWindow *>(widget);
            // windowHandle() is null until the native window has been created, and isExposed() is
            // false until it is on screen.
            if (!window || !window->windowHandle() || !window->windowHandle()->isExposed())
                continue;
            // Stopped first, so that no later timeout records or closes the window a second time.
            timer.stop();
            started.found = true;
            started.title = window->windowTitle();
            started.modified = window->isWindowModified();
            started.maximized = window->isMaximized();
            started.rows = window->table()->rowCount();
            started.columns = window->table()->columnCount();
            started.a1 = window->table()->cellText(0, 0, Qt::EditRole);
            started.undoSteps = window->table()->undoStack()->count();
            // Cleared, then set again by any splash screen still visible among the top-level
            // widgets.
            started.splashLeft = false;
            for (QWidget *other : QApplication::topLevelWidgets())
                started.splashLeft |= qobject_cast<QSplashScreen *>(other) && other->isVisible();
            window->close();
            return;
        }
    });
    timer.start(20);
    // Blocks until the window is closed; started is complete once this returns the program's exit
    // code.
    return runPellicor(arguments);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void windowStartsWithEmptySheet();
    void embeddedImagesAreThere_data();
    void embeddedImagesAreThere();

    void startWithoutDocument();
    void startWithDocument_data();
    void startWithDocument();
    void startWithMissingDocument();
    void startWithEmptyArgument();

private:
    // Shared by the document tests and deleted with the test object. Nothing ever writes
    // missing.plv into it.
    QTemporaryDir m_dir;
};

void TestStartup::windowStartsWithEmptySheet()
{
    // Built directly, without runPellicor(), so this shows what the constructor alone sets up.
    MainWindow window;
    Table *table = qobject_cast<Table *>(window.centralWidget());
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 100);
    QCOMPARE(table->columnCount(), 26);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("A"));
    QCOMPARE(table->horizontalHeaderItem(25)->text(), QStringLiteral("Z"));
    QCOMPARE(table->undoStack()->count(), 0);
    // windowTitle() returns the raw text: [*] is Qt's placeholder, displayed as an asterisk only
    // while the window is modified.
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] - Pellicor"));
    QVERIFY(!window.isWindowModified());
    // The state is already requested before show(); whether the window really is maximized can be
    // checked only once it is exposed, further down.
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    QVERIFY(!window.windowIcon().isNull());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isMaximized());
    QVERIFY(table->isVisible());
}

void TestStartup::embeddedImagesAreThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("alignCenter") << "alignCenter" << QSize(30, 30) << true;
    QTest::newRow("alignLeft") << "alignLeft" << QSize(30, 30) << true;
    QTest::newRow("alignRight") << "alignRight" << QSize(30, 30) << true;
    QTest::newRow("applicationIcon") << "applicationIcon" << QSize(64, 64) << true;
    QTest::newRow("background") << "background" << QSize(48, 48) << true;
    QTest::newRow("copy") << "copy" << QSize(48, 48) << true;
    QTest::newRow("cut") << "cut" << QSize(128, 128) << true;
    QTest::newRow("find") << "find" << QSize(48, 48) << true;
    QTest::newRow("font") << "font" << QSize(44, 44) << true;
    QTest::newRow("foreground") << "foreground" << QSize(48, 48) << true;
    QTest::newRow("new") << "new" << QSize(48, 48) << true;
    QTest::newRow("open") << "open" << QSize(64, 64) << true;
    QTest::newRow("paste") << "paste" << QSize(64, 64) << true;
    QTest::newRow("redo") << "redo" << QSize(32, 32) << true;
    QTest::newRow("save") << "save" << QSize(133, 105) << true;
    QTest::newRow("saveAs") << "saveAs" << QSize(128, 128) << true;
    // The splash screen is the one image expected to have no alpha channel.
    QTest::newRow("splashscreen") << "splashscreen" << QSize(500, 378) << false;
    QTest::newRow("undo") << "undo" << QSize(32, 32) << true;
}

void TestStartup::embeddedImagesAreThere()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    // A resource path, such as :/images/copy.png. The image is null if the resource is absent or
    // cannot be decoded, so that is checked first, with the name in the message.
    const QImage image(QStringLiteral(":/images/%1.png").arg(name));
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), alpha);
}

void TestStartup::startWithoutDocument()
{
    Started started;
    // No dialog is expected, but an unanswered one would keep the timer from ever closing the
    // window.
    ModalAnswerer answerer;
    QCOMPARE(startWith({QStringLiteral("pellicor")}, started), 0);
    QCOMPARE(answerer.dialogs, 0);
    QVERIFY(started.found);
    QCOMPARE(started.title, QStringLiteral("Untitled[*] - Pellicor"));
    QVERIFY(!started.modified);
    QVERIFY(started.maximized);
    QCOMPARE(started.rows, 100);
    QCOMPARE(started.columns, 26);
    QCOMPARE(started.undoSteps, 0);
    QVERIFY(!started.splashLeft);
}

void TestStartup::startWithDocument_data()
{
    QTest::addColumn<QStringList>("documents");
    QTest::newRow("one path") << QStringList{"first.plv"};
    QTest::newRow("two paths: only the first") << QStringList{"first.plv", "second.plv"};
}

void TestStartup::startWithDocument()
{
    QFETCH(QStringList, documents);
    QVERIFY(m_dir.isValid());
    // Both files exist for either data row, and each holds its own name in A1, so that cell tells
    // which one was opened. Their 7 rows differ from the empty sheet's 100.
    for (const QString &name : {QStringLiteral("first.plv"), QStringLiteral("second.plv")})
        QVERIFY(writeDocument(m_dir.filePath(name), 7, 4, {QStringLiteral("A1|") + name}));
    // The program's own name comes first, as in argv; documents follow it.
    QStringList arguments{QStringLiteral("pellicor")};
    for (const QString &name : std::as_const(documents))
        arguments << m_dir.filePath(name);

    Started started;
    ModalAnswerer answerer;
    QCOMPARE(startWith(arguments, started), 0);
    QCOMPARE(answerer.dialogs, 0);
    QCOMPARE(started.title, QStringLiteral("first.plv[*] - Pellicor"));
    QCOMPARE(started.a1, QStringLiteral("first.plv"));
    QCOMPARE(started.rows, 7);
    QVERIFY(!started.modified);
    // Loading a document is not something the user can undo.
    QCOMPARE(started.undoSteps, 0);
}

// One warning, visible and answerable while the splash screen would be up; then the empty sheet.
void TestStartup::startWithMissingDocument()
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.plv"));
    Started started;
    ModalAnswerer answerer;
    // Both flags start at the value that fails, in case the box never appears.
    bool splashCovers = true;
    bool boxActive = false;
    answerer.then([&splashCovers, &boxActive](QWidget *box) {
        splashCovers = false;
        for (QWidget *widget : QApplication::topLevelWidgets())
            splashCovers |= qobject_cast<QSplashScreen *>(widget) && widget->isVisible();
        // Waiting processes events, so the box can become active and take the focus before the
        // focus is looked at. With no focus widget, isAncestorOf() gives false.
        boxActive = QTest::qWaitForWindowActive(box) && box->isAncestorOf(QApplication::focusWidget());
        ModalAnswerer::clickButton(box, QMessageBox::Ok);
    });
    QCOMPARE(startWith({QStringLiteral("pellicor"), missing}, started), 0);
    QCOMPARE(answerer.dialogs, 1);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Reading Failed"));
    // Only the beginning is compared; the text after the line break is left open.
    QVERIFY(answerer.boxes[0].text.startsWith(QStringLiteral("Cannot read the file %1 :\n").arg(missing)));
    QVERIFY(!splashCovers);
    QVERIFY(boxActive);
    QVERIFY(started.found);
    QCOMPARE(started.title, QStringLiteral("Untitled[*] - Pellicor"));
    QVERIFY(!started.modified);
    QCOMPARE(started.rows, 100);
    QCOMPARE(started.columns, 26);
    QVERIFY(!started.splashLeft);
}

// An empty name asks for one with the open dialog; cancelled, the empty sheet stays.
void TestStartup::startWithEmptyArgument()
{
    Started started;
    ModalAnswerer answerer;
    bool fileDialog = false;
    bool splashCovers = true;
    answerer.then([&fileDialog, &splashCovers](QWidget *widget) {
        fileDialog = qobject_cast<QFileDialog *>(widget) != nullptr;
        // Looked up before the click, while the dialog is still open; afterwards it would say
        // nothing about what covered the dialog.
        splashCovers = false;
        for (QWidget *other : QApplication::topLevelWidgets())
            splashCovers |= qobject_cast<QSplashScreen *>(other) && other->isVisible();
        ModalAnswerer::clickButton(widget, QMessageBox::Cancel);
    });
    // The empty string is still a second argument, unlike in startWithoutDocument(), where the
    // list ends after the program's name.
    QCOMPARE(startWith({QStringLiteral("pellicor"), QString()}, started), 0);
    QVERIFY(fileDialog);
    QVERIFY(!splashCovers);
    // Exactly one dialog: cancelling must not be followed by a warning about an unreadable file.
    QCOMPARE(answerer.dialogs, 1);
    QCOMPARE(started.title, QStringLiteral("Untitled[*] - Pellicor"));
    QCOMPARE(started.rows, 100);
}

// One QApplication serves all the tests, including each call of runPellicor().
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
