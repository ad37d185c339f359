// Saving where the user may write the document but not its directory. The saves run in a
// child process (this program with --child), as an unprivileged user when the tests run as root.
#include "app/mainwindow.h"
#include "modalanswerer.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace TestSupport;

namespace {

// Exit code of the probe run. It lies outside the 0 to 3 that childMain returns otherwise, so a
// child that fails in an ordinary way is not taken for one that can run.
constexpr int ChildCanRun = 42;
// Serves as user id and as group id, for setpriv and for chown alike.
constexpr uid_t Nobody = 65534;

// In the child: open the document, change a cell, choose Save; print the message boxes
// (title, then text) and exit 0 when the document was saved.
int childMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    // With --child alone this is the probe. The application object already exists here, so the
    // answer also shows that Qt starts up under the other user.
    if (argc == 2)
        return ChildCanRun;
    // The four are the program, --child, the file and the new text for B2.
    if (argc != 4)
        return 3;
    MainWindow window;
    ModalAnswerer answerer;
    if (!window.open(QString::fromLocal8Bit(argv[2])))
        return 2;
    window.table()->setCellText(1, 1, QString::fromLocal8Bit(argv[3]));
    QAction *save = findAction(window, QStringLiteral("&Save"));
    if (!save)
        return 3;
    save->trigger();
    QTextStream out(stdout);
    for (const SeenBox &box : answerer.boxes)
        out << box.title << '\n' << box.text << '\n';
    // Leaving the function destroys out, which flushes the printed boxes before the process ends.
    return window.isWindowModified() ? 1 : 0;
}

// Gives 0 when stat fails, so a caller has to rule out 0 before it compares inodes.
ino_t inodeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Root owns nothing the child may write: hand it to the unprivileged user.
bool giveToChild(const QString &path)
{
    // Without root there is nothing to hand over: the child runs as the same user, who made the
    // file.
    return ::geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0;
}

} // namespace

class TestSaveInPlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void save_data();
    void save();

private:
    // Runs this program with --child and the arguments; its standard output goes to output.
    int runChild(const QStringList &arguments, QString *output = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_setpriv;
};

// Returns the child's exit code, or -1 when it did not start, crashed or ran longer than a minute.
int TestSaveInPlace::runChild(const QStringList &arguments, QString *output)
{
    QString program = QCoreApplication::applicationFilePath();
    QStringList all = QStringList{QStringLiteral("--child")} + arguments;
    if (::geteuid() == 0) {
        // The options of setpriv come first, then the program and its own arguments. Clearing the
        // groups keeps root's supplementary groups from granting access that a row wants denied.
        all = QStringList{QStringLiteral("--reuid=%1").arg(Nobody), QStringLiteral("--regid=%1").arg(Nobody),
                          QStringLiteral("--clear-groups"), program} + all;
        program = m_setpriv;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(program, all);
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(child.readAllStandardOutput());
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

void TestSaveInPlace::initTestCase()
{
    if (::geteuid() == 0) {
        // Has to be found before the probe below, because runChild starts m_setpriv when running
        // as root.
        m_setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (m_setpriv.isEmpty())
            QSKIP("Running as root without setpriv: no unprivileged user to save as.");
    }
    if (runChild({}) != ChildCanRun)
        QSKIP("This program cannot be run as an unprivileged user here (setpriv refused, or the "
              "build directory cannot be reached by that user).");
}

void TestSaveInPlace::init()
{
    // The assignment deletes the directory of the previous row. QTemporaryDir opens its directory
    // to the owner alone, hence the wider mode set below.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The child must reach the files.
    QVERIFY(setMode(m_dir->path(), 0755));
}

void TestSaveInPlace::save_data()
{
    QTest::addColumn<bool>("directoryWritable");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("inPlace"); // the file keeps its inode: written in place, not replaced
    QTest::newRow("writable directory: replaced safely") << true << true << true << false;
    QTest::newRow("read-only directory: written in place") << false << true << true << true;
    // A refused save leaves the file untouched, so the inode stays the same here too.
    QTest::newRow("read-only directory and file: refused") << false << false << false << true;
}

void TestSaveInPlace::save()
{
    QFETCH(bool, directoryWritable);
    QFETCH(bool, fileWritable);
    QFETCH(bool, saved);
    QFETCH(bool, inPlace);

    const QString folder = m_dir->filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/doc.plv");
    QVERIFY(writeDocument(file, 5, 5, {"A1|kept"}));
    const QByteArray before = readBytes(file);
    QVERIFY(giveToChild(file));
    QVERIFY(setMode(file, fileWritable ? 0644 : 0444));
    // Mode 0755 lets only the owner write, so under root the child must own the folder. The
    // folder's mode is set last, since 0555 would stop an ordinary user from creating the document
    // in it.
    if (directoryWritable)
        QVERIFY(giveToChild(folder));
    QVERIFY(setMode(folder, directoryWritable ? 0755 : 0555));
    const ino_t inode = inodeOf(file);
    QVERIFY(inode != 0);

    QString output;
    const int result = runChild({file, QStringLiteral("added")}, &output);
    // Stands before the comparisons, because a failing one leaves the function at once.
    QVERIFY(setMode(folder, 0755)); // so that the temporary directory can be removed

    // Codes 2, 3 and -1 match neither case, so a child that broke down is not counted as a refused
    // save.
    QCOMPARE(result, saved ? 0 : 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.plv")});
    QCOMPARE(inodeOf(file) == inode, inPlace);
    if (saved) {
        QCOMPARE(output, QString());
        // A fresh table reads the file from disk: A1 shows that the old content survived, B2 that
        // the edit arrived.
        Table back;
        QVERIFY(back.readFile(file));
        QCOMPARE(back.cellText(0, 0, Qt::EditRole), QStringLiteral("kept"));
        QCOMPARE(back.cellText(1, 1, Qt::EditRole), QStringLiteral("added"));
    } else {
        QCOMPARE(output, QStringLiteral("Saving Failed\nCannot write to file %1:\nExisting file %1 is not writable\n")
                             .arg(file));
        QCOMPARE(readBytes(file), before);
    }
}

int main(int argc, char **argv)
{
    // Decided before the application object is made, as childMain creates its own and a process
    // may hold only one.
    if (argc >= 2 && qstrcmp(argv[1], "--child") == 0)
        return childMain(argc, argv);
    QApplication app(argc, argv);
    TestSaveInPlace test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_saveinplace.moc"
