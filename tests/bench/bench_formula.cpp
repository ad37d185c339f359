// Benchmarks of the formula engine.
#include "bench.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QtTest>

using namespace TestSupport;

class BenchFormula : public QObject
{
    Q_OBJECT

private slots:
    void fillSheet();
    void runningTotal();
    void doublingChain();
    void rangeBeyondTheSheet();
    void aggregateOverFormulas();
    void repaintNearTheEnd();
};

// The cost of writing the running totals, to subtract from the other numbers.
void BenchFormula::fillSheet()
{
    QBENCHMARK {
        Table table;
        fillRunningTotal(table, 2);
    }
}

// B32767 of the running total from a fresh evaluation.
void BenchFormula::runningTotal()
{
    Table table;
    fillRunningTotal(table, 2);
    QString shown;
    QBENCHMARK {
        shown = table.cellText(Table::MaxRows - 1, 1, Qt::DisplayRole);
    }
    QCOMPARE(shown, QStringLiteral("32767"));
}

void BenchFormula::doublingChain()
{
    Table table;
    table.newSheet(100, 2);
    table.setCellText(0, 0, QStringLiteral("=1"));
    for (int row = 1; row < 60; ++row)
        table.setCellText(row, 0, QStringLiteral("=A%1+A%1").arg(row));
    QString shown;
    QBENCHMARK {
        shown = table.cellText(59, 0, Qt::DisplayRole);
    }
    QCOMPARE(shown, QStringLiteral("5.76461e+17"));
}

void BenchFormula::rangeBeyondTheSheet()
{
    Table table;
    table.newSheet(100, 26);
    table.setCellText(0, 0, QStringLiteral("4"));
    table.setCellText(0, 1, QStringLiteral("=AVERAGE(A1:A1) + SUM(A2:FXSHRXW2147483647)"));
    QString shown;
    QBENCHMARK {
        shown = table.cellText(0, 1, Qt::DisplayRole);
    }
    QCOMPARE(shown, QStringLiteral("4"));
}

void BenchFormula::aggregateOverFormulas()
{
    Table table;
    table.newSheet(Table::MaxRows, 3);
    for (int row = 0; row < Table::MaxRows; ++row)
        table.setCellText(row, 0, QStringLiteral("=ROW()"));
    table.setCellText(0, 1, QStringLiteral("=MEDIAN(A1:A32767)+MODE(A1:A32767)"));
    QString shown;
    QBENCHMARK {
        shown = table.cellText(0, 1, Qt::DisplayRole);
    }
    QCOMPARE(shown, QStringLiteral("16385"));
}

// One repaint of a screen of running totals near row 30000.
void BenchFormula::repaintNearTheEnd()
{
    Table table;
    fillRunningTotal(table, 2);
    table.resize(800, 600);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.scrollTo(table.model()->index(29990, 1), QAbstractItemView::PositionAtTop);
    QBENCHMARK {
        table.viewport()->repaint();
    }
}

PELLICOR_BENCH_SUITE(BenchFormula)
#include "bench_formula.moc"
