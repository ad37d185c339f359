// Formulas that read formulas: cycles of any length, long chains, evaluation scopes, repaints.
#include "formula/evaluationscope.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QtTest>

using namespace TestSupport;

namespace {

const QString Loop = QStringLiteral("Error: This formula makes an infinite loop");

} // namespace

class TestFormulaChains : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cycles_data();
    void cycles();
    void longCycle();
    void runningTotal();
    void rangeOfFormulas();
    void doublingChain();
    void scopeKeepsResultsUntilClosed();
    void repaintNearTheEnd();
};

void TestFormulaChains::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// A fixture, and what each listed cell shows: read one by one, then in reverse order within
// one scope, so that every cell of a cycle is also the first one read.
void TestFormulaChains::cycles_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("three formulas") << QStringList{"A1|=B1", "B1|=C1", "C1|=A1"}
                                    << QStringList{"A1", "B1", "C1"}
                                    << QStringList{Loop, Loop, Loop};
    QTest::newRow("reader of a cycle")
        << QStringList{"A1|=B1", "B1|=C1", "C1|=A1", "D1|=A1+1"} << QStringList{"D1", "A1"}
        << QStringList{"1", Loop};
    QTest::newRow("range containing itself")
        << QStringList{"A1|1", "A2|2", "A3|=SUM(A1:A3)"} << QStringList{"A3", "A1"}
        << QStringList{Loop, "1"};
    QTest::newRow("self behind a longer name") << QStringList{"A1|=BA1+A1"} << QStringList{"A1"}
                                               << QStringList{Loop};
    QTest::newRow("cycle joined across")
        << QStringList{"A1|=B1+C1", "B1|=A1", "C1|=B1"} << QStringList{"A1", "C1", "B1"}
        << QStringList{Loop, Loop, Loop};
    QTest::newRow("two cycles through one cell")
        << QStringList{"A1|=B1+C1", "B1|=A1", "C1|=A1*2"} << QStringList{"B1", "C1", "A1"}
        << QStringList{Loop, Loop, Loop};
    QTest::newRow("cycle after a tail")
        << QStringList{"A1|=B1+5", "B1|=C1", "C1|=B1+1"} << QStringList{"A1", "B1", "C1"}
        << QStringList{"5", Loop, Loop};
    QTest::newRow("cycle through an aggregate range")
        << QStringList{"A1|=SUM(B1:B3)", "B2|=A1*2", "C1|=B2+1"} << QStringList{"C1", "A1", "B2"}
        << QStringList{"1", Loop, Loop};
    QTest::newRow("cycle through a range's first cell")
        << QStringList{"A1|=MEDIAN(B1:C1)", "B1|=A1"} << QStringList{"B1", "A1"}
        << QStringList{Loop, Loop};
    QTest::newRow("range as a plain value reads its first cell only")
        << QStringList{"A1|30", "A3|=SIN(A1:A3)", "B3|=A1:A3+1"} << QStringList{"A3", "B3"}
        << QStringList{"0.5", "31"};
    QTest::newRow("diamond is no cycle")
        << QStringList{"A1|=B1+C1", "B1|=D1", "C1|=D1*3", "D1|=2"} << QStringList{"A1", "C1"}
        << QStringList{"8", "6"};
    QTest::newRow("syntax error inside")
        << QStringList{"A1|=B1", "B1|=A1+"} << QStringList{"B1", "A1"}
        << QStringList{"Syntax error at position 5", Loop};
    QTest::newRow("error in a chain counts 0")
        << QStringList{"A1|=1/0", "A2|=A1+1", "A3|=A2*2"} << QStringList{"A3", "A2", "A1"}
        << QStringList{"2", "1", "Error: Divide by zero"};

    // A formula that reads a formula whose text names it, as the first place of that name in
    // the text ignoring case, neither after a letter nor before a digit, shows the loop error,
    // also when that formula does not read it back.
    QTest::newRow("faulty text naming the reader in lower case")
        << QStringList{"A1|=B1", "B1|=a1 +"} << QStringList{"A1", "B1"}
        << QStringList{Loop, "Syntax error at position 6"};
    QTest::newRow("first place inside a longer name")
        << QStringList{"A1|=B1", "B1|=BA1 A1"} << QStringList{"A1", "B1"}
        << QStringList{"0", "Syntax error at position 6"};
    QTest::newRow("name followed by a digit") << QStringList{"A1|=B1", "B1|=A10+"} << QStringList{"A1"}
                                              << QStringList{"0"};
    QTest::newRow("Kelvin sign folds to K") << QStringList{"K1|=B1", QStringLiteral("B1|=\u212A1+")}
                                            << QStringList{"K1"} << QStringList{Loop};
    QTest::newRow("long s folds to S") << QStringList{"S2|=B1+1", QStringLiteral("B1|=\u017F2+")}
                                       << QStringList{"S2", "B1"}
                                       << QStringList{Loop, "Syntax error at position 5"};
    QTest::newRow("upper-cased into a real cycle") << QStringList{"S2|=B1+1", QStringLiteral("B1|=SUM(\u017F2)")}
                                                   << QStringList{"S2", "B1"} << QStringList{Loop, Loop};
    QTest::newRow("function name that names the reader")
        << QStringList{"LOG10|=B1+1", "B1|=LOG10(100)", "C1|=B1+1"} << QStringList{"LOG10", "B1", "C1"}
        << QStringList{Loop, "2", "3"};
    // More names than are listed: the text itself is searched.
    QTest::newRow("many names, the reader's among them")
        << QStringList{"A1|=B1", "B1|=ABCDEFGH123456789+A1+"} << QStringList{"A1"} << QStringList{Loop};
    QTest::newRow("many names, the reader's first inside another")
        << QStringList{"H1|=B1", "B1|=ABCDEFGH123456789+H1+"} << QStringList{"H1"} << QStringList{"0"};
}

void TestFormulaChains::cycles()
{
    QFETCH(QStringList, cells);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    Table table;
    // Wide enough for a cell named LOG10.
    table.newSheet(20, 8510);
    fill(table, cells);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(shown(table, names.at(i)), expected.at(i));

    const EvaluationScope scope;
    for (int i = names.size() - 1; i >= 0; --i)
        QCOMPARE(shown(table, names.at(i)), expected.at(i));
}

// Every cell on a cycle of 5000 formulas shows the error; a cell reading it reads 0.
void TestFormulaChains::longCycle()
{
    const int n = 5000;
    Table table;
    table.newSheet(n, 2);
    for (int row = 0; row < n; ++row)
        table.setCellText(row, 0, QStringLiteral("=A%1+1").arg((row + 1) % n + 1));
    table.setCellText(0, 1, QStringLiteral("=A2500+7"));
    QCOMPARE(shown(table, "A2500"), Loop);
    QCOMPARE(shown(table, "A1"), Loop);
    QCOMPARE(shown(table, "A5000"), Loop);
    QCOMPARE(shown(table, "B1"), QStringLiteral("7"));

    // Broken anywhere, it is a chain again.
    table.setCellText(n - 1, 0, QStringLiteral("10"));
    QCOMPARE(shown(table, "A1"), QString::number(10 + n - 1));
}

// A chain as long as the tallest sheet, evaluated from a fresh sheet at its far end.
void TestFormulaChains::runningTotal()
{
    Table table;
    fillRunningTotal(table, 3);
    QCOMPARE(shown(table, "B32767"), QStringLiteral("32767"));
    QCOMPARE(shown(table, "B30000"), QStringLiteral("30000"));

    // A changed cell shows in every total after it.
    table.setCellText(0, 0, QStringLiteral("2"));
    QCOMPARE(shown(table, "B32767"), QStringLiteral("32768"));
    table.setCellText(16383, 0, QStringLiteral("x"));
    QCOMPARE(shown(table, "B32767"), QStringLiteral("32767"));
    QCOMPARE(shown(table, "B16383"), QStringLiteral("16384"));

    // Closing the chain into a cycle makes every total show the loop.
    table.setCellText(0, 1, QStringLiteral("=B32767+A1"));
    QCOMPARE(shown(table, "B32767"), Loop);
    QCOMPARE(shown(table, "B2"), Loop);
    table.setCellText(0, 2, QStringLiteral("=B20000+1"));
    QCOMPARE(shown(table, "C1"), QStringLiteral("1"));
}

// An aggregate over a column of formulas that each read the one above.
void TestFormulaChains::rangeOfFormulas()
{
    Table table;
    fillRunningTotal(table, 3);
    table.setCellText(0, 2, QStringLiteral("=SUM(B1:B32767)"));
    table.setCellText(1, 2, QStringLiteral("=MEDIAN(B1:B32767)"));
    table.setCellText(2, 2, QStringLiteral("=MAX(B1:B99999)"));
    // 1 + 2 + ... + 32767
    QCOMPARE(shown(table, "C1"), QStringLiteral("5.36855e+08"));
    QCOMPARE(shown(table, "C2"), QStringLiteral("16384"));
    QCOMPARE(shown(table, "C3"), QStringLiteral("32767"));
}

// A1 =1, A2 =A1+A1, ..., A60 =A59+A59: each cell read twice by the next one.
void TestFormulaChains::doublingChain()
{
    Table table;
    table.newSheet(100, 3);
    table.setCellText(0, 0, QStringLiteral("=1"));
    for (int row = 1; row < 60; ++row)
        table.setCellText(row, 0, QStringLiteral("=A%1+A%1").arg(row));
    QCOMPARE(shown(table, "A60"), QStringLiteral("5.76461e+17"));
    QCOMPARE(shown(table, "A11"), QStringLiteral("1024"));

    table.setCellText(0, 1, QStringLiteral("=SUM(A1:A60)+PRODUCT(A1:A3)"));
    QCOMPARE(shown(table, "B1"), QStringLiteral("1.15292e+18"));
}

// Within a scope each result is reused (so the document must not change meanwhile); closing
// the outermost scope forgets them all.
void TestFormulaChains::scopeKeepsResultsUntilClosed()
{
    Table table;
    table.newSheet(10, 5);
    fill(table, {"A1|1", "B1|=A1*2"});
    {
        const EvaluationScope outer;
        QCOMPARE(shown(table, "B1"), QStringLiteral("2"));
        table.setCellText(0, 0, QStringLiteral("5"));
        QCOMPARE(shown(table, "B1"), QStringLiteral("2"));
        {
            const EvaluationScope inner;
            QCOMPARE(shown(table, "B1"), QStringLiteral("2"));
        }
        QCOMPARE(shown(table, "B1"), QStringLiteral("2"));
    }
    QCOMPARE(shown(table, "B1"), QStringLiteral("10"));
    table.setCellText(0, 0, QStringLiteral("6"));
    QCOMPARE(shown(table, "B1"), QStringLiteral("12"));
}

// Painting a screen of running totals near row 30000 of a fresh sheet finishes and shows them.
void TestFormulaChains::repaintNearTheEnd()
{
    Table table;
    fillRunningTotal(table, 3);
    table.resize(640, 480);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    table.scrollTo(table.model()->index(29990, 1), QAbstractItemView::PositionAtTop);
    table.viewport()->repaint();
    QVERIFY(table.rowAt(0) >= 29900);
    QVERIFY(table.rowAt(0) <= 29990);
    QCOMPARE(table.model()->index(29990, 1).data(Qt::DisplayRole).toString(),
             QStringLiteral("29991"));

    // After a change, the next repaint shows the new totals.
    table.setCellText(0, 0, QStringLiteral("101"));
    table.viewport()->repaint();
    QCOMPARE(table.model()->index(29990, 1).data(Qt::DisplayRole).toString(),
             QStringLiteral("30091"));
    QVERIFY(!table.viewport()->grab().isNull());
}

QTEST_MAIN(TestFormulaChains)
#include "tst_formulachains.moc"
