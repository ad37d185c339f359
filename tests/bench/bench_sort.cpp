// Benchmarks of sorting the rows of the largest sheets and undoing it, as the Sort action
// does it: by a text key on a sheet 26 columns wide, and by a formula key.
#include "bench.h"
#include "commands/sortcommand.h"
#include "sheet/sortparameters.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

constexpr int Columns = 26;

// A permutation of the rows: 7919 shares no factor with 32767 (7 x 31 x 151).
int shuffled(int row)
{
    return int((qint64(row) * 7919) % Table::MaxRows);
}

// The row that held a shuffled number.
int rowOf(int number)
{
    for (int row = 0; row < Table::MaxRows; ++row)
        if (shuffled(row) == number)
            return row;
    return -1;
}

} // namespace

class BenchSort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void sortByText();
    void undoSortByText();
    void sortByFormula();
    void undoSortByFormula();

private:
    void fillTexts();
    void fillFormulas();
    void sortRows(int keyColumn, bool ascending);
    void verifyTextRows(bool sorted);

    MainWindow *m_window = nullptr;
    Table *m_table = nullptr;
};

void BenchSort::initTestCase()
{
    m_window = new MainWindow;
    m_table = m_window->table();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void BenchSort::cleanupTestCase()
{
    delete m_window;
}

void BenchSort::cleanup()
{
    m_table->undoStack()->clear();
}

// 32767 x 26 short texts; column A, the key, holds "k" and a shuffled number.
void BenchSort::fillTexts()
{
    QElapsedTimer timer;
    timer.start();
    m_table->newSheet(Table::MaxRows, Columns);
    const Table::ChangeBatch batch(m_table);
    for (int row = 0; row < Table::MaxRows; ++row) {
        m_table->setCellText(row, 0, QStringLiteral("k%1").arg(shuffled(row), 5, 10, QLatin1Char('0')));
        for (int column = 1; column < Columns; ++column)
            m_table->setCellText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
    }
    qInfo("Filling %d x %d cells: %lld ms", Table::MaxRows, Columns, timer.elapsed());
}

// Column A a shuffled number, column B the key: =A1*2, =A2*2, ...; column C the running
// total of column B, which every sort moves with its row.
void BenchSort::fillFormulas()
{
    m_table->newSheet(Table::MaxRows, 3);
    const Table::ChangeBatch batch(m_table);
    for (int row = 0; row < Table::MaxRows; ++row) {
        m_table->setCellText(row, 0, QString::number(shuffled(row)));
        m_table->setCellText(row, 1, QStringLiteral("=A%1*2").arg(row + 1));
        m_table->setCellText(row, 2, row == 0 ? QStringLiteral("=B1") : QStringLiteral("=C%1+B%2").arg(row).arg(row + 1));
    }
}

// Sorts the whole sheet's rows by one column, through the command the Sort action pushes.
void BenchSort::sortRows(int keyColumn, bool ascending)
{
    const QTableWidgetSelectionRange all(0, 0, m_table->rowCount() - 1, m_table->columnCount() - 1);
    m_table->clearSelection();
    m_table->setRangeSelected(all, true);
    m_table->undoStack()->push(new SortCommand(m_table, SortParameters(all, {keyColumn}, {ascending}, 0,
                                                                       Qt::CaseInsensitive, QString())));
}

// Rows moved whole: each sampled row holds the key and texts of one former row.
void BenchSort::verifyTextRows(bool sorted)
{
    for (int row = 0; row < Table::MaxRows; row += 997) {
        const int former = sorted ? rowOf(row) : row;
        QCOMPARE(m_table->cellText(row, 0, Qt::EditRole), QStringLiteral("k%1").arg(shuffled(former), 5, 10, QLatin1Char('0')));
        QCOMPARE(m_table->cellText(row, 1, Qt::EditRole), QStringLiteral("r%1c1").arg(former));
        QCOMPARE(m_table->cellText(row, Columns - 1, Qt::EditRole), QStringLiteral("r%1c%2").arg(former).arg(Columns - 1));
    }
}

void BenchSort::sortByText()
{
    fillTexts();
    QBENCHMARK_ONCE {
        sortRows(0, true);
    }
    verifyTextRows(true);
}

void BenchSort::undoSortByText()
{
    fillTexts();
    sortRows(0, true);
    QBENCHMARK_ONCE {
        m_table->undoStack()->undo();
    }
    verifyTextRows(false);
}

void BenchSort::sortByFormula()
{
    fillFormulas();
    QBENCHMARK_ONCE {
        sortRows(1, false);
    }
    // Descending by the shown texts: 9998 (twice 4999) is the greatest. The formula moved with
    // its row and still names the row it was written for.
    const int former = rowOf(4999);
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("4999"));
    QCOMPARE(m_table->cellText(0, 1, Qt::EditRole), QStringLiteral("=A%1*2").arg(former + 1));
    QCOMPARE(m_table->cellText(0, 2, Qt::EditRole),
             former == 0 ? QStringLiteral("=B1") : QStringLiteral("=C%1+B%2").arg(former).arg(former + 1));
}

void BenchSort::undoSortByFormula()
{
    fillFormulas();
    sortRows(1, false);
    QBENCHMARK_ONCE {
        m_table->undoStack()->undo();
    }
    for (int row = 0; row < Table::MaxRows; row += 997) {
        QCOMPARE(m_table->cellText(row, 0, Qt::EditRole), QString::number(shuffled(row)));
        QCOMPARE(m_table->cellText(row, 1, Qt::EditRole), QStringLiteral("=A%1*2").arg(row + 1));
    }
    // The running total is back to the sum of every key.
    qint64 total = 0;
    for (int row = 0; row < Table::MaxRows; ++row)
        total += 2 * shuffled(row);
    QCOMPARE(shown(*m_table, QStringLiteral("C%1").arg(Table::MaxRows)), QString::number(double(total), 'g', 6));
}

PELLICOR_BENCH_SUITE(BenchSort)
#include "bench_sort.moc"
