// Benchmarks of the formula engine.
#include "bench.h"
#include "formula/formulaengine.h"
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
    void chainRecomputed();
    void chainAfterChangingItsStart();
    void repaintAtRow32000();
    void repaintOfSums();
};

namespace {

constexpr int ChainLength = Table::MaxRows;

// Times what (row, column) shows from a fresh evaluation: the values are forgotten first, as
// every change of the sheet does; each formula is parsed before, as it is once for its text.
QString freshValue(Table &table, int row, int column)
{
    QString shown = table.cellText(row, column, Qt::DisplayRole);
    QBENCHMARK {
        FormulaEngine::instance()->forgetValues();
        shown = table.cellText(row, column, Qt::DisplayRole);
    }
    return shown;
}

// A1 holds 1, every cell below it =A(i-1)+1, on a sheet of 26 columns.
void fillChain(Table &table)
{
    table.newSheet(ChainLength, 26);
    table.setCellText(0, 0, QStringLiteral("1"));
    for (int row = 1; row < ChainLength; ++row)
        table.setCellText(row, 0, QStringLiteral("=A%1+1").arg(row));
}

// A table the size of a 1280 x 1024 window, shown, its first repaint done at row.
void showAt(Table &table, int row)
{
    table.resize(1280, 1024);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.scrollTo(table.model()->index(row, 0), QAbstractItemView::PositionAtTop);
    table.viewport()->repaint();
}

} // namespace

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
    QCOMPARE(freshValue(table, Table::MaxRows - 1, 1), QStringLiteral("32767"));
}

void BenchFormula::doublingChain()
{
    Table table;
    table.newSheet(100, 2);
    table.setCellText(0, 0, QStringLiteral("=1"));
    for (int row = 1; row < 60; ++row)
        table.setCellText(row, 0, QStringLiteral("=A%1+A%1").arg(row));
    QCOMPARE(freshValue(table, 59, 0), QStringLiteral("5.76461e+17"));
}

void BenchFormula::rangeBeyondTheSheet()
{
    Table table;
    table.newSheet(100, 26);
    table.setCellText(0, 0, QStringLiteral("4"));
    table.setCellText(0, 1, QStringLiteral("=AVERAGE(A1:A1) + SUM(A2:FXSHRXW2147483647)"));
    QCOMPARE(freshValue(table, 0, 1), QStringLiteral("4"));
}

void BenchFormula::aggregateOverFormulas()
{
    Table table;
    table.newSheet(Table::MaxRows, 3);
    for (int row = 0; row < Table::MaxRows; ++row)
        table.setCellText(row, 0, QStringLiteral("=ROW()"));
    table.setCellText(0, 1, QStringLiteral("=MEDIAN(A1:A32767)+MODE(A1:A32767)"));
    QCOMPARE(freshValue(table, 0, 1), QStringLiteral("16385"));
}

// A repaint of a screen of running totals near row 30000, after the first one.
void BenchFormula::repaintNearTheEnd()
{
    Table table;
    fillRunningTotal(table, 2);
    table.resize(800, 600);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.scrollTo(table.model()->index(29990, 1), QAbstractItemView::PositionAtTop);
    table.viewport()->repaint();
    QBENCHMARK {
        table.viewport()->repaint();
    }
}

// Every value of the 32767-long chain again, the last one shown.
void BenchFormula::chainRecomputed()
{
    Table table;
    fillChain(table);
    QCOMPARE(freshValue(table, ChainLength - 1, 0), QString::number(ChainLength));
}

// A1 changed (as a user's edit changes it), then the chain's last cell shown.
void BenchFormula::chainAfterChangingItsStart()
{
    Table table;
    fillChain(table);
    int start = 1;
    QString shown = table.cellText(ChainLength - 1, 0, Qt::DisplayRole); // parses every formula once
    QBENCHMARK {
        start = 3 - start;
        table.setCellText(0, 0, QString::number(start));
        shown = table.cellText(ChainLength - 1, 0, Qt::DisplayRole);
    }
    QCOMPARE(shown, QString::number(ChainLength - 1 + start));
}

// A repaint of a 1280 x 1024 window at row 32000 of the chain, after the first one.
void BenchFormula::repaintAtRow32000()
{
    Table table;
    fillChain(table);
    showAt(table, 32000);
    QBENCHMARK {
        table.viewport()->repaint();
    }
    QCOMPARE(table.model()->index(32000, 0).data().toString(), QStringLiteral("32001"));
}

// A repaint of a 1280 x 1024 window whose every cell sums 1000 cells, after the first one.
void BenchFormula::repaintOfSums()
{
    Table table;
    table.newSheet(2000, 26);
    for (int row = 0; row < 2000; ++row)
        table.setCellText(row, 0, QString::number(row % 7));
    for (int row = 0; row < 1000; ++row) {
        for (int column = 1; column < 26; ++column)
            table.setCellText(row, column, QStringLiteral("=SUM(A%1:A%2)").arg(row + column).arg(row + column + 999));
    }
    showAt(table, 0);
    QBENCHMARK {
        table.viewport()->repaint();
    }
    QCOMPARE(table.model()->index(0, 1).data().toString(), QStringLiteral("2997"));
}

PELLICOR_BENCH_SUITE(BenchFormula)
#include "bench_formula.moc"
