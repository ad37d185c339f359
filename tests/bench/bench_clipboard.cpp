// Benchmarks of copy, delete, paste, formats and whole rows on the largest sheet of short
// texts, through the window's actions. Each case leaves the sheet as it found it; the memory
// the process holds is printed after each.
#include "bench.h"
#include "commands/changecellsfont.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QFile>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// Times bulk edits on one filled sheet that all the cases share. The sheet is filled once, then Qt
// Test runs the cases in the order they are declared. A case selects cells, times a menu action, a
// pushed command or an undo, and checks the result. Edits that change the sheet are undone before
// the case ends, because the next one starts from the same cells.
constexpr int Columns = 26;

// Resident and peak memory of the process, in MB, from /proc (empty where there is none).
QString memoryUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QString();
    QString rss, peak;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // Collapsing the whitespace makes the number the second word: "VmRSS: 204800 kB" gives
        // 204800 / 1024 = 200.
        const auto megabytes = [&line] { return QString::number(line.simplified().split(' ').value(1).toLongLong() / 1024); };
        if (line.startsWith("VmRSS:"))
            rss = megabytes();
        else if (line.startsWith("VmHWM:"))
            peak = megabytes();
    }
    return QStringLiteral("%1 MB resident, %2 MB peak").arg(rss, peak);
}

} // namespace

class BenchClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void copyAll();
    void deleteAll();
    void undoDeleteAll();
    void pasteAtA1();
    void boldAll();
    void undoBoldAll();
    void deleteTenThousandRows();
    void undoDeleteTenThousandRows();
    void boldAllAfterDeletingRows();

private:
    void selectRows(int top, int bottom);
    void verifySheetIntact();

    MainWindow *m_window = nullptr;
    Table *m_table = nullptr;
};

void BenchClipboard::initTestCase()
{
    m_window = new MainWindow;
    m_table = m_window->table();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QElapsedTimer timer;
    timer.start();
    m_table->newSheet(Table::MaxRows, Columns);
    {
        // Groups the changes of all the cells into one, as filling them one by one would otherwise
        // report each.
        const Table::ChangeBatch batch(m_table);
        for (int row = 0; row < Table::MaxRows; ++row)
            for (int column = 0; column < Columns; ++column)
                m_table->setCellText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
    }
    qInfo("Filling %d x %d cells: %lld ms; %s", Table::MaxRows, Columns, timer.elapsed(), qPrintable(memoryUse()));
}

void BenchClipboard::cleanupTestCase()
{
    delete m_window;
}

void BenchClipboard::cleanup()
{
    // Clearing first destroys the commands and what they hold, so the figure printed next, and the
    // following case, do not include them.
    m_table->undoStack()->clear();
    qInfo("%s", qPrintable(memoryUse()));
}

void BenchClipboard::selectRows(int top, int bottom)
{
    m_table->clearSelection();
    // Both ends are included: 10000 to 19999 selects 10000 whole rows.
    m_table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, Columns - 1), true);
}

void BenchClipboard::verifySheetIntact()
{
    QCOMPARE(m_table->rowCount(), Table::MaxRows);
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QStringLiteral("r0c0"));
    QCOMPARE(m_table->cellText(Table::MaxRows - 1, Columns - 1, Qt::EditRole),
             QStringLiteral("r%1c%2").arg(Table::MaxRows - 1).arg(Columns - 1));
    // Row 15000 lies inside the block that the row cases delete, so this catches rows that came
    // back empty or in the wrong place, which the two corners would not show.
    QCOMPARE(m_table->cellText(15000, 3, Qt::EditRole), QStringLiteral("r15000c3"));
}

void BenchClipboard::copyAll()
{
    m_table->selectAll();
    // Copying leaves the sheet as it was, so the body may be repeated. The cases that edit use
    // QBENCHMARK_ONCE, since a second pass would meet an already changed sheet.
    QBENCHMARK {
        trigger(*m_window, QStringLiteral("&Copy"));
    }
}

void BenchClipboard::deleteAll()
{
    m_table->selectAll();
    QBENCHMARK_ONCE {
        trigger(*m_window, QStringLiteral("&Delete"));
    }
    // Shows that the action really emptied the cells; the undo after it is outside the timing.
    QCOMPARE(m_table->cellText(0, 0, Qt::EditRole), QString());
    m_table->undoStack()->undo();
    verifySheetIntact();
}

void BenchClipboard::undoDeleteAll()
{
    m_table->selectAll();
    trigger(*m_window, QStringLiteral("&Delete"));
    QBENCHMARK_ONCE {
        m_table->undoStack()->undo();
    }
    verifySheetIntact();
}

void BenchClipboard::pasteAtA1()
{
    m_table->selectAll();
    trigger(*m_window, QStringLiteral("&Copy"));
    // Moves the target to the top left corner, so every text lands on the cell it was copied from.
    // The sheet therefore matches without an undo.
    m_table->setCurrentCell(0, 0);
    QBENCHMARK_ONCE {
        trigger(*m_window, QStringLiteral("&Paste"));
    }
    verifySheetIntact();
}

void BenchClipboard::boldAll()
{
    m_table->selectAll();
    QFont bold;
    bold.setBold(true);
    // Pushing a command also runs its redo, so the time covers both building the command and
    // changing the fonts.
    QBENCHMARK_ONCE {
        m_table->undoStack()->push(new ChangeCellsFont(m_table, m_table->selectedRange(), bold));
    }
    QVERIFY(m_table->cellFont(20000, 20).bold());
    m_table->undoStack()->undo();
}

void BenchClipboard::undoBoldAll()
{
    m_table->selectAll();
    QFont bold;
    bold.setBold(true);
    // Applied outside the timing, which covers the undo alone.
    m_table->undoStack()->push(new ChangeCellsFont(m_table, m_table->selectedRange(), bold));
    QBENCHMARK_ONCE {
        m_table->undoStack()->undo();
    }
    QVERIFY(!m_table->cellFont(20000, 20).bold());
}

void BenchClipboard::deleteTenThousandRows()
{
    selectRows(10000, 19999);
    QBENCHMARK_ONCE {
        trigger(*m_window, QStringLiteral("Delete Entire &Row(s)"));
    }
    // Checked before the undo, which has to bring the count back to the full number of rows.
    QCOMPARE(m_table->rowCount(), Table::MaxRows - 10000);
    m_table->undoStack()->undo();
    verifySheetIntact();
}

void BenchClipboard::undoDeleteTenThousandRows()
{
    selectRows(10000, 19999);
    trigger(*m_window, QStringLiteral("Delete Entire &Row(s)"));
    QBENCHMARK_ONCE {
        m_table->undoStack()->undo();
    }
    verifySheetIntact();
}

// The cells below deleted rows have moved: changing them must cost no more than before.
void BenchClipboard::boldAllAfterDeletingRows()
{
    selectRows(10000, 19999);
    trigger(*m_window, QStringLiteral("Delete Entire &Row(s)"));
    m_table->selectAll();
    QFont bold;
    bold.setBold(true);
    QBENCHMARK_ONCE {
        m_table->undoStack()->push(new ChangeCellsFont(m_table, m_table->selectedRange(), bold));
    }
    // With 10000 rows gone, this cell was in row 30000 before, so the check falls on a cell that
    // has moved.
    QVERIFY(m_table->cellFont(20000, 20).bold());
    // Two commands are on the stack: the first undo takes back the font while the rows are still
    // missing, the second restores the rows.
    m_table->undoStack()->undo();
    m_table->undoStack()->undo();
    verifySheetIntact();
}

// Registers the suite during static initialization, under its class name, which is also the name
// that -suite takes.
PELLICOR_BENCH_SUITE(BenchClipboard)
#include "bench_clipboard.moc"
