// Benchmarks of the document file: opening a full sheet of short texts, and the memory the
// sheet then holds.
#include "bench.h"
#include "sheet/cell.h"
#include "sheet/cellrecord.h"
#include "sheet/table.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

constexpr int Rows = Table::MaxRows;
constexpr int Columns = 26;

// Set in the child process that measures the peak of one open: the document to open.
const char ChildVariable[] = "PELLICOR_BENCH_DOCUMENT";

// A figure of /proc/self/status in kB ("VmHWM", "VmRSS"), or -1.
qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The short text of a position: its name in lower case ("a1" ... "z32767").
QString shortText(int row, int column)
{
    QString name;
    Table::encodePosition(name, row, column);
    return name.toLower();
}

// Writes a document of Rows x Columns cells of short texts, as the sheet would save it, without
// building the sheet: every cell record holds the formatting of a new cell and its text.
bool writeFullDocument(const QString &path)
{
    QByteArray formatting;
    {
        Cell cell;
        QDataStream out(&formatting, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_2);
        out << cell;
        // The record of a cell without text ends in a null string (4 bytes).
        formatting.chop(4);
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_4_2);
    out << quint32(0x93FE584F) << qint16(Rows) << qint16(Columns);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            out << qint16(row) << qint16(column);
            out.writeRawData(formatting.constData(), int(formatting.size()));
            out << shortText(row, column);
        }
    }
    out << qint16(-1);
    return out.status() == QDataStream::Ok;
}

} // namespace

class BenchDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void open();
    void memoryAfterOpen_data();
    void memoryAfterOpen();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void BenchDocument::initTestCase()
{
    m_path = qEnvironmentVariable(ChildVariable);
    if (!m_path.isEmpty())
        return;
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("full.plv"));
    QVERIFY(writeFullDocument(m_path));
}

// Opening the document into a new sheet.
void BenchDocument::open()
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        QSKIP("measured by the parent");
    Table table;
    QBENCHMARK {
        QVERIFY(table.readFile(m_path));
    }
    QCOMPARE(table.cellText(Rows - 1, Columns - 1, Qt::EditRole), shortText(Rows - 1, Columns - 1));
    QCOMPARE(table.cellText(Rows - 1, Columns - 1, Qt::DisplayRole), shortText(Rows - 1, Columns - 1));
}

// The figures of /proc/self/status once a fresh program has opened the document: its peak
// ("VmHWM") and what it keeps resident ("VmRSS"), in kB. A child process opens it, so that
// the other cases leave no trace in the figures.
void BenchDocument::memoryAfterOpen_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("peak") << QByteArray("VmHWM");
    QTest::newRow("resident") << QByteArray("VmRSS");
}

void BenchDocument::memoryAfterOpen()
{
    QFETCH(QByteArray, field);
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        Table table;
        QVERIFY(table.readFile(m_path));
        std::printf("memory %lld\n", statusKilobytes(field.constData()));
        std::fflush(stdout);
        return;
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), m_path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-suite"), QStringLiteral("BenchDocument"),
                 QStringLiteral("memoryAfterOpen:") + QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(120000));
    qint64 kilobytes = -1;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("memory "))
            kilobytes = line.mid(7).toLongLong();
    }
    QVERIFY2(kilobytes > 0, "the child reported no figure");
    QTest::setBenchmarkResult(kilobytes * 1024.0, QTest::BytesAllocated);
}

PELLICOR_BENCH_SUITE(BenchDocument)
#include "bench_document.moc"
