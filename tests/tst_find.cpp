/*
 * Drives the table's findNext and findPrevious directly, without a dialog or window. Most cases
 * are data rows: a few filled cells, a start cell, the search options, and the cells that must
 * become current one after another. Every search begins where the one before it stopped, so
 * wrapping round the sheet shows up as a repeating list of names. The remaining tests cover a pass
 * with no match, sheets that have no cells at all, and the cost of searching values that depend on
 * each other.
 */
#include "sheet/table.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace TestSupport;

namespace {

// Sets the start position; "none" stands for an invalid index, that is, no current cell. A QVERIFY
// in a helper returns from the helper alone, so the caller has to check the resulting position
// itself.
void makeCurrent(Table &table, const QString &cellName)
{
    if (cellName == QLatin1String("none")) {
        table.setCurrentIndex(QModelIndex());
        return;
    }
    // decodePosition fills in zero-based numbers: "B2" gives row 1 and column 1, as setCurrentCell
    // expects.
    QString name = cellName;
    int row = 0;
    int column = 0;
    QVERIFY(Table::decodePosition(name, row, column));
    table.setCurrentCell(row, column);
}

enum Direction { Forward, Backward };

} // namespace

// Test data columns travel through QVariant, which needs these types declared as metatypes. The
// macro specialises a Qt template and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(Qt::CaseSensitivity)

class TestFind : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void noCurrentCellPassEnds_data();
    void noCurrentCellPassEnds();
    void sheetWithoutCells();
    void valuesOfAChainAreComputedOncePerSearch();
};

// A sheet of 4 rows and 5 columns (A1 to E4); each search is repeated as often as there are
// expected current cells, from the cell the last one left current.
void TestFind::search_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::CaseSensitivity>("cs");
    QTest::addColumn<bool>("inValues");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QStringList>("currents");

    // Reading order goes along a row before moving down: D2 in row 2 comes before C3 in row 3,
    // although column C is left of D.
    const QStringList two{"B2|x", "D2|x"};
    const QStringList three{"B2|x", "D2|x", "C3|x"};
    const auto ci = Qt::CaseInsensitive;
    const auto cs = Qt::CaseSensitive;

    // The list holds one name per search: from B2 to D2, then past E4 and A1 back to B2, then D2
    // again.
    QTest::newRow("next wraps past the end") << two << "B2" << "x" << ci << true << Forward
                                             << QStringList{"D2", "B2", "D2"};
    QTest::newRow("next in reading order") << three << "B2" << "x" << ci << true << Forward
                                           << QStringList{"D2", "C3", "B2", "D2"};
    QTest::newRow("previous in reverse order") << three << "B2" << "x" << ci << true << Backward
                                               << QStringList{"C3", "D2", "B2", "C3"};
    // The start cell is tested last, after a full round, so a lone match there is found again and
    // stays current.
    QTest::newRow("next: only the current cell matches") << QStringList{"B2|x"} << "B2" << "x" << ci << true
                                                         << Forward << QStringList{"B2", "B2"};
    QTest::newRow("previous: only the current cell matches") << QStringList{"B2|x"} << "B2" << "x" << ci << true
                                                             << Backward << QStringList{"B2"};
    // With 4 rows and 5 columns, one step back from A1 is E4, and one step on from E4 is A1.
    QTest::newRow("previous from A1 wraps to the last cell") << QStringList{"E4|x"} << "A1" << "x" << ci << true
                                                             << Backward << QStringList{"E4"};
    QTest::newRow("next from the last cell wraps to A1") << QStringList{"A1|x"} << "E4" << "x" << ci << true
                                                         << Forward << QStringList{"A1"};
    QTest::newRow("next to the first cell of the next row") << QStringList{"A3|x"} << "E2" << "x" << ci << true
                                                            << Forward << QStringList{"A3"};
    QTest::newRow("previous to the last cell of the row above") << QStringList{"E1|x"} << "A2" << "x" << ci << true
                                                                << Backward << QStringList{"E1"};

    // The typed text contains "1+1" while the shown value is "2", so each search text matches in
    // just one of the two modes. C3 as the expected cell means nothing was found and the current
    // cell stayed put.
    const QStringList formula{"A1|=1+1"};
    QTest::newRow("formula as typed, in formulas") << formula << "C3" << "1+1" << ci << false << Forward
                                                   << QStringList{"A1"};
    QTest::newRow("formula as typed, in values") << formula << "C3" << "1+1" << ci << true << Forward
                                                 << QStringList{"C3"};
    QTest::newRow("value, in values") << formula << "C3" << "2" << ci << true << Forward << QStringList{"A1"};
    QTest::newRow("value, in formulas") << formula << "C3" << "2" << ci << false << Backward << QStringList{"C3"};
    // The digits 42 are typed nowhere: C2 matches because 7 * 6 is computed during the search.
    QTest::newRow("value read from another cell") << QStringList{"A1|7", "C2|=A1*6"} << "A1" << "42" << ci << true
                                                  << Forward << QStringList{"C2"};
    // The cell shows "=abc", so "/=" is found in the entered text and not in the value.
    QTest::newRow("escaped text shows without its slash") << QStringList{"D1|/=abc"} << "A1" << "/=" << ci << true
                                                          << Forward << QStringList{"A1"};
    QTest::newRow("escaped text as entered") << QStringList{"D1|/=abc"} << "A1" << "/=" << ci << false
                                             << Forward << QStringList{"D1"};

    // The match may lie inside the cell's text: "abc" is found within "xABCx" once case is
    // ignored.
    const QStringList mixed{"B3|xABCx"};
    QTest::newRow("case-insensitive") << mixed << "A1" << "abc" << ci << true << Forward << QStringList{"B3"};
    QTest::newRow("case-sensitive, other case") << mixed << "A1" << "abc" << cs << true << Forward
                                                << QStringList{"A1"};
    QTest::newRow("case-sensitive, same case") << mixed << "A1" << "ABC" << cs << false << Backward
                                               << QStringList{"B3"};

    // Every text contains the empty string, yet an empty search must not move to B2 or D2.
    QTest::newRow("empty text") << two << "C1" << "" << ci << true << Forward << QStringList{"C1"};
    QTest::newRow("no match") << two << "C1" << "y" << ci << true << Backward << QStringList{"C1"};

    // Without a current cell the first cell tested is the corner itself, A1 going forward and E4
    // going backward. A search that first stepped on from an assumed A1 would answer C3 here.
    QTest::newRow("no current cell, next from A1") << QStringList{"A1|x", "C3|x"} << "none" << "x" << ci << true
                                                   << Forward << QStringList{"A1", "C3"};
    QTest::newRow("no current cell, previous from E4") << QStringList{"A1|x", "C3|x"} << "none" << "x" << ci
                                                       << true << Backward << QStringList{"C3", "A1"};
    // The pass has to include its last cell too: the lone match sits at the far end of the
    // direction searched.
    QTest::newRow("no current cell, next reaches E4") << QStringList{"E4|x"} << "none" << "x" << ci << true
                                                      << Forward << QStringList{"E4"};
    QTest::newRow("no current cell, previous reaches A1") << QStringList{"A1|x"} << "none" << "x" << ci << false
                                                          << Backward << QStringList{"A1"};
    QTest::newRow("no current cell, empty text") << two << "none" << "" << ci << true << Forward
                                                 << QStringList{"none"};
}

void TestFind::search()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, start);
    QFETCH(QString, text);
    QFETCH(Qt::CaseSensitivity, cs);
    QFETCH(bool, inValues);
    QFETCH(Direction, direction);
    QFETCH(QStringList, currents);

    Table table;
    table.newSheet(4, 5);
    fill(table, cells);
    makeCurrent(table, start);
    // Catches a failed makeCurrent, whose own QVERIFY cannot stop this function.
    QCOMPARE(currentCellName(table), start);
    const int items = itemCount(table);
    // Created after the cells are filled, so that the filling itself is not counted as a
    // modification.
    QSignalSpy modified(&table, &Table::modified);

    QStringList seen;
    // The number of expected names decides how many searches run; none of them resets the current
    // cell.
    for (int i = 0; i < currents.size(); ++i) {
        if (direction == Forward)
            table.findNext(text, cs, inValues);
        else
            table.findPrevious(text, cs, inValues);
        seen << currentCellName(table);
    }
    QCOMPARE(seen, currents);
    // A search only reads: no cell made, nothing reported.
    QCOMPARE(itemCount(table), items);
    QCOMPARE(modified.count(), 0);
}

// With no current cell and no match, each search is one pass over the sheet and ends there.
void TestFind::noCurrentCellPassEnds_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<bool>("inValues");
    QTest::newRow("next") << Forward << true;
    QTest::newRow("previous") << Backward << false;
}

void TestFind::noCurrentCellPassEnds()
{
    QFETCH(Direction, direction);
    QFETCH(bool, inValues);

    Table table;
    table.newSheet(3, 3);
    fill(table, {"A1|a", "B2|=1", "C3|c"});
    table.setCurrentIndex(QModelIndex());
    // Emptied beforehand, so a range selected at the end could come only from the searches.
    table.clearSelection();
    // Repeating shows that a failed pass leaves the state as it was: the second and third searches
    // again start with no current cell.
    for (int i = 0; i < 3; ++i) {
        if (direction == Forward)
            table.findNext(QStringLiteral("zz"), Qt::CaseInsensitive, inValues);
        else
            table.findPrevious(QStringLiteral("zz"), Qt::CaseInsensitive, inValues);
    }
    QCOMPARE(currentCellName(table), QStringLiteral("none"));
    QVERIFY(table.selectedRanges().isEmpty());
}

// With zero rows or columns there is no cell to start from or wrap to; both searches must return
// and leave no current cell.
void TestFind::sheetWithoutCells()
{
    Table table;
    table.newSheet(0, 0);
    table.findNext(QStringLiteral("x"), Qt::CaseInsensitive, true);
    table.findPrevious(QStringLiteral("x"), Qt::CaseInsensitive, false);
    QCOMPARE(currentCellName(table), QStringLiteral("none"));

    // Rows alone are not enough: 3 x 0 still has no cells, which a check of the row count by
    // itself would miss.
    table.newSheet(3, 0);
    table.findNext(QStringLiteral("x"), Qt::CaseInsensitive, true);
    QCOMPARE(currentCellName(table), QStringLiteral("none"));
}

// Each running total reads the one above it, so a search that computed every cell it passes
// afresh would compute the whole chain above that cell again: 9 million evaluations in all,
// where computing each formula once per search takes a moment.
void TestFind::valuesOfAChainAreComputedOncePerSearch()
{
    const int rows = 3000;
    Table table;
    table.newSheet(rows, 1);
    table.setCellText(0, 0, QStringLiteral("1"));
    // The zero-based row equals the one-based number of the row above: row 1 is A2 and gets
    // "=A1+1". So A2 shows 2 and A3000 shows 3000.
    for (int row = 1; row < rows; ++row)
        table.setCellText(row, 0, QStringLiteral("=A%1+1").arg(row));
    table.setCurrentCell(0, 0);

    // Started after the sheet is filled, so the limit below covers the two searches and not the
    // 3000 edits.
    QElapsedTimer timer;
    timer.start();
    // No number contains "x", so this search has to look at the value of every row before it gives
    // up and stays on A1.
    table.findNext(QStringLiteral("x"), Qt::CaseInsensitive, true);
    QCOMPARE(currentCellName(table), QStringLiteral("A1"));
    // One step back from A1 wraps to A3000, whose value needs the whole chain down from A1.
    table.findPrevious(QStringLiteral("3000"), Qt::CaseInsensitive, true);
    QCOMPARE(currentCellName(table), QStringLiteral("A3000"));
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed()) + " ms"));
}

// The test class is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestFind)
#include "tst_find.moc"
