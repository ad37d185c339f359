// Saving when the disk refuses part of the document. A child process of this test opens a
// document in the main window, changes it and saves it under a limit on the size of the files it
// writes (RLIMIT_FSIZE, with SIGXFSZ ignored so that a write past the limit fails with EFBIG
// instead of ending the process). Root is bound by the limit too, unlike a read-only folder.
#include "app/mainwindow.h"
#include "modalanswerer.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace TestSupport;

namespace {

const char ChildVariable[] = "PELLICOR_SAVE_IN_CHILD";

// In the child: opens the document, fills a sheet far larger than the limit, saves with the
// window's Save action and tells what the user saw, one fact per line.
int saveInChild(const QString &fileName)
{
    MainWindow window;
    if (!window.open(fileName))
        return 3;
    Table *table = window.table();
    table->newSheet(400, 20);
    for (int row = 0; row < 400; ++row)
        for (int column = 0; column < 20; ++column)
            table->setCellText(row, column, QStringLiteral("=%1*%2 new").arg(row).arg(column));
    ModalAnswerer answerer;
    QAction *save = findAction(window, QStringLiteral("&Save"));
    if (!save)
        return 4;
    save->trigger();
    QTextStream out(stdout);
    out << "modified " << window.isWindowModified() << '\n';
    for (const SeenBox &box : std::as_const(answerer.boxes))
        out << "box " << box.title << '\t' << QString(box.text).replace(QLatin1Char('\n'), QLatin1String("\\n")) << '\n';
    return 0;
}

} // namespace

class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
};

void TestSaveFaults::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<qint64>("limit"); // bytes a file may grow to; -1 for none
    QTest::newRow("no limit: the document is saved") << qint64(-1);
    QTest::newRow("not one byte may be written") << qint64(0);
    QTest::newRow("the header fits, the cells do not") << qint64(100);
    QTest::newRow("fails part-way") << qint64(64 * 1024);
}

void TestSaveFaults::failedSaveKeepsOldFile()
{
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("old.plv"));
    QVERIFY(writeDocument(file, 30, 5, {"A1|old", "E30|=A1"}));
    const QByteArray before = readBytes(file);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), file);
    child.setProcessEnvironment(environment);
    child.setChildProcessModifier([limit] {
        if (limit >= 0) {
            const rlimit size{rlim_t(limit), rlim_t(limit)};
            setrlimit(RLIMIT_FSIZE, &size);
        }
        std::signal(SIGXFSZ, SIG_IGN);
    });
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output + QString::fromUtf8(child.readAllStandardError())));
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    // Only the document is left in the folder: no temporary file stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.plv")});
    if (limit < 0) {
        QCOMPARE(lines, QStringList{QStringLiteral("modified 0")});
        QVERIFY(readBytes(file).size() > 64 * 1024);
        return;
    }
    QCOMPARE(readBytes(file), before);
    // The user was told, and the document still counts as unsaved.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("modified 1"));
    const QString told = QStringLiteral("box Saving Failed\tCannot write to file %1:\\n").arg(file);
    QVERIFY2(lines.at(1).startsWith(told), qPrintable(lines.at(1)));
    const QString reason = lines.at(1).mid(told.size());
    QVERIFY2(!reason.isEmpty() && reason != QStringLiteral("Unknown error"), qPrintable(reason));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildVariable))
        return saveInChild(qEnvironmentVariable(ChildVariable));
    TestSaveFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savefaults.moc"
