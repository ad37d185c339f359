// Sorting a block: the order of keys, custom orders, rows and columns, and the undo command.
#include "commands/sortcommand.h"
#include "sheet/cell.h"
#include "sheet/sortparameters.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace TestSupport;

namespace {

// A cell that counts how often its entered text is read, as the formula engine reads it.
class CountingCell : public Cell
{
public:
    QVariant data(int role) const override
    {
        if (role == Qt::EditRole)
            ++reads;
        return Cell::data(role);
    }

    mutable int reads = 0;
};

QTableWidgetSelectionRange block(const QString &name)
{
    QString text = name;
    QTableWidgetSelectionRange range;
    if (!Table::decodeRange(text, range))
        qFatal("bad block name %s", qPrintable(name));
    return range;
}

// The entered texts of a column from row top, count rows.
QStringList columnTexts(const Table &table, int column, int top, int count)
{
    QStringList texts;
    for (int row = top; row < top + count; ++row)
        texts << table.cellText(row, column, Qt::EditRole);
    return texts;
}

// Rows sorted by one key column.
SortParameters byColumn(const QString &range, int column, bool ascending = true,
                        Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive, const QString &customOrder = QString())
{
    return SortParameters(block(range), {column}, {ascending}, 0, caseSensitivity, customOrder);
}

} // namespace

class TestSort : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void customOrderWords_data();
    void customOrderWords();
    void compareWithoutATable();
    void order_data();
    void order();
    void keysInPriorityOrder();
    void sortColumns();
    void itemsAreMovedNotCopied();
    void movedFormulaKeepsItsReference();
    void keyOutsideTheBlock();
    void keyFormulasComputedOncePerSort();
    void runawayPatternIsUnlisted();
    void manyRunawayPatterns();

    void undoRestoresTheBlockExactly();
    void sortUndoRedoGiveTheSameOrder();
    void sortThatChangesNothingIsAStep();
    void twoSortsAreTwoSteps();
    void oneChangePerSortAndUndo();

private:
    Table m_table;
};

void TestSort::init()
{
    m_table.newSheet(30, 10);
    m_table.undoStack()->clear();
}

void TestSort::customOrderWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("space after the first comma") << "high, medium,low" << QStringList{"high", "medium", "low"};
    QTest::newRow("two commas in a row") << "a,,b" << QStringList{"a", "", "b"};
    QTest::newRow("blanks around commas") << "a \t,  b" << QStringList{"a", "b"};
    QTest::newRow("ends keep their blanks") << " a , b " << QStringList{" a", "b "};
    QTest::newRow("one word") << "Monday" << QStringList{"Monday"};
    QTest::newRow("trailing comma") << "a," << QStringList{"a", ""};
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("null") << QString() << QStringList();
}

void TestSort::customOrderWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    const SortParameters parameters(block("A1:B5"), {0, 1}, {true, false}, 1, Qt::CaseInsensitive, text);
    QCOMPARE(parameters.m_customOrder, words);
    QCOMPARE(parameters.m_table, nullptr);
    QCOMPARE(parameters.m_keys, (QList<int>{0, 1}));
    QCOMPARE(parameters.m_ascending, (QList<bool>{true, false}));
    QCOMPARE(parameters.m_sortColumns, 1);
    QCOMPARE(parameters.m_caseSensitivity, Qt::CaseInsensitive);
    QCOMPARE(parameters.m_range.rightColumn(), 1);
}

// Without a table or without keys nothing comes before anything; with one, lines compare by
// the shown values of their keys.
void TestSort::compareWithoutATable()
{
    fill(m_table, {"B1|b", "B2|a", "C1|=1+1"});
    SortParameters parameters = byColumn("A1:C2", 1);
    QVERIFY(!parameters(1, 0));
    parameters.m_table = &m_table;
    QVERIFY(parameters(1, 0));
    QVERIFY(!parameters(0, 1));
    QVERIFY(!parameters(0, 0));
    SortParameters byFormula = byColumn("A1:C2", 2);
    byFormula.m_table = &m_table;
    QVERIFY(byFormula(1, 0)); // "" before "2"
    QVERIFY(byFormula.compare(QStringLiteral("10"), QStringLiteral("9")) < 0);
    QVERIFY(byFormula.compare(QStringLiteral("apple"), QStringLiteral("Apple")) > 0);
    SortParameters noKeys(block("A1:C2"), {}, {}, 0, Qt::CaseSensitive, QString());
    noKeys.m_table = &m_table;
    QVERIFY(!noKeys(1, 0));
    m_table.sort(noKeys);
    QCOMPARE(columnTexts(m_table, 1, 0, 2), (QStringList{"b", "a"}));
}

void TestSort::order_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("customOrder");
    QTest::addColumn<QStringList>("sorted"); // the keys as the sort leaves them, with their former row

    const QStringList mixed{"9", "10", "apple", "Apple", ""};
    QTest::newRow("ascending") << mixed << true << true << ""
                               << QStringList{"@5", "10@2", "9@1", "Apple@4", "apple@3"};
    QTest::newRow("descending") << mixed << false << true << ""
                                << QStringList{"apple@3", "Apple@4", "9@1", "10@2", "@5"};
    QTest::newRow("ignoring case") << mixed << true << false << ""
                                   << QStringList{"@5", "10@2", "9@1", "apple@3", "Apple@4"};
    QTest::newRow("ignoring case, descending") << mixed << false << false << ""
                                               << QStringList{"apple@3", "Apple@4", "9@1", "10@2", "@5"};
    const QStringList equal{"x", "y", "x", "x"};
    QTest::newRow("equal keys keep their order") << equal << true << true << ""
                                                 << QStringList{"x@1", "x@3", "x@4", "y@2"};
    QTest::newRow("equal keys keep their order, descending") << equal << false << true << ""
                                                             << QStringList{"y@2", "x@1", "x@3", "x@4"};

    const QStringList levels{"high", "low", "other", "medium", "aardvark"};
    QTest::newRow("custom order") << levels << true << true << "high, medium,low"
                                  << QStringList{"high@1", "medium@4", "low@2", "other@3", "aardvark@5"};
    QTest::newRow("custom order, descending") << levels << false << true << "high, medium,low"
                                              << QStringList{"other@3", "aardvark@5", "low@2", "medium@4", "high@1"};
    QTest::newRow("empty word") << QStringList{"b", "", "a", "c"} << true << true << "a,,b"
                                << QStringList{"a@3", "@2", "b@1", "c@4"};
    QTest::newRow("custom order ignoring case") << QStringList{"x", "HIGH", "low"} << true << false << "low, high"
                                                << QStringList{"low@3", "HIGH@2", "x@1"};
    QTest::newRow("custom order minding case") << QStringList{"x", "HIGH", "low"} << true << true << "low, high"
                                               << QStringList{"low@3", "x@1", "HIGH@2"};
    QTest::newRow("the dot matches any character") << QStringList{"2", "1.5"} << true << true << "105, 2"
                                                   << QStringList{"1.5@2", "2@1"};
    QTest::newRow("a pattern matches whole words") << QStringList{"ap", "a.*", "b"} << true << true << "b, apple"
                                                   << QStringList{"b@3", "a.*@2", "ap@1"};
    // A text that is no expression on its own is unlisted, also one that would close the
    // anchors' group when placed inside it.
    QTest::newRow("invalid patterns are unlisted") << QStringList{"(", "a)|(b", "[a", "a"} << true << true << "a, (, b"
                                                   << QStringList{"a@4", "(@1", "a)|(b@2", "[a@3"};
}

// Rows 2 to n+1 of column C hold the keys, column B the row they started in.
void TestSort::order()
{
    QFETCH(QStringList, keys);
    QFETCH(bool, ascending);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, customOrder);
    QFETCH(QStringList, sorted);

    for (int i = 0; i < keys.size(); ++i) {
        m_table.setCellText(1 + i, 1, QString::number(i + 1));
        if (!keys.at(i).isEmpty())
            m_table.setCellText(1 + i, 2, keys.at(i));
    }
    fill(m_table, {"A1|above", "C1|zzz", QStringLiteral("C%1|0").arg(keys.size() + 2)});
    SortParameters parameters = byColumn(QStringLiteral("B2:C%1").arg(keys.size() + 1), 2, ascending,
                                         caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive, customOrder);
    m_table.sort(parameters);
    QCOMPARE(parameters.m_table, &m_table);

    QStringList got;
    for (int i = 0; i < keys.size(); ++i)
        got << m_table.cellText(1 + i, 2, Qt::EditRole) + "@" + m_table.cellText(1 + i, 1, Qt::EditRole);
    QCOMPARE(got, sorted);
    // Outside the block nothing moved.
    QCOMPARE(m_table.cellText(0, 2, Qt::EditRole), QStringLiteral("zzz"));
    QCOMPARE(m_table.cellText(keys.size() + 1, 2, Qt::EditRole), QStringLiteral("0"));
    QCOMPARE(m_table.cellText(0, 0, Qt::EditRole), QStringLiteral("above"));
}

// The second key decides between lines the first leaves equal, each with its own direction;
// the keys need not be the block's first columns.
void TestSort::keysInPriorityOrder()
{
    fill(m_table, {"A1|1", "B1|a", "C1|r1", "A2|0", "B2|b", "C2|r2", "A3|1", "B3|c", "C3|r3", "A4|0", "B4|d", "C4|r4"});
    SortParameters parameters(block("A1:C4"), {0, 1}, {true, false}, 0, Qt::CaseSensitive, QString());
    m_table.sort(parameters);
    QCOMPARE(columnTexts(m_table, 2, 0, 4), (QStringList{"r4", "r2", "r3", "r1"}));
}

// Sorting columns by a key row moves whole columns of the block; the rows below follow.
void TestSort::sortColumns()
{
    fill(m_table, {"B2|c", "C2|a", "D2|b", "B3|3", "C3|1", "D3|2", "B4|=B3*10", "E2|0", "B1|top"});
    SortParameters parameters(block("B2:D4"), {1}, {true}, 1, Qt::CaseSensitive, QString());
    m_table.sort(parameters);
    QCOMPARE(m_table.rangeToText(block("B2:D4"), Qt::EditRole), QStringLiteral("a\tb\tc\n1\t2\t3\n\t\t=B3*10"));
    // The moved formula still reads B3, which now holds 1.
    QCOMPARE(shown(m_table, "D4"), QStringLiteral("10"));
    QCOMPARE(shown(m_table, "E2"), QStringLiteral("0"));
    QCOMPARE(shown(m_table, "B1"), QStringLiteral("top"));

    SortParameters descending(block("B2:D4"), {2}, {false}, 1, Qt::CaseSensitive, QString());
    m_table.sort(descending);
    QCOMPARE(m_table.rangeToText(block("B2:D3"), Qt::EditRole), QStringLiteral("c\tb\ta\n3\t2\t1"));
}

void TestSort::itemsAreMovedNotCopied()
{
    fill(m_table, {"A1|b", "A3|a"});
    QFont bold;
    bold.setBold(true);
    m_table.setCellFont(0, 0, bold);
    QTableWidgetItem *const b = m_table.item(0, 0);
    QTableWidgetItem *const a = m_table.item(2, 0);
    SortParameters parameters = byColumn("A1:A3", 0);
    m_table.sort(parameters);
    // The empty text comes first; the empty position stays without a cell.
    QCOMPARE(m_table.item(0, 0), nullptr);
    QCOMPARE(m_table.item(1, 0), a);
    QCOMPARE(m_table.item(2, 0), b);
    QVERIFY(m_table.cellFont(2, 0).bold());
    QCOMPARE(itemCount(m_table), 2);
    QCOMPARE(b->row(), 2);
}

// A formula =A1 moved from row 3 to row 1 still refers to A1 and shows A1's value there.
void TestSort::movedFormulaKeepsItsReference()
{
    fill(m_table, {"A1|42", "B1|first", "C1|z", "B2|second", "C2|y", "B3|=A1", "C3|a"});
    SortParameters parameters = byColumn("B1:C3", 2);
    m_table.sort(parameters);
    QCOMPARE(m_table.cellText(0, 1, Qt::EditRole), QStringLiteral("=A1"));
    QCOMPARE(shown(m_table, "B1"), QStringLiteral("42"));
    QCOMPARE(shown(m_table, "B3"), QStringLiteral("first"));
}

// A key column outside the block (here beyond the sheet) reads empty texts: nothing moves.
void TestSort::keyOutsideTheBlock()
{
    fill(m_table, {"A1|c", "A2|a", "A3|b", "E1|3", "E2|1", "E3|2"});
    SortParameters outside = byColumn("A1:A3", 40);
    m_table.sort(outside);
    QCOMPARE(columnTexts(m_table, 0, 0, 3), (QStringList{"c", "a", "b"}));
    SortParameters byE = byColumn("A1:A3", 4);
    m_table.sort(byE);
    QCOMPARE(columnTexts(m_table, 0, 0, 3), (QStringList{"a", "b", "c"}));
    QCOMPARE(columnTexts(m_table, 4, 0, 3), (QStringList{"3", "1", "2"}));
}

// Each key formula is computed once per sort, however often the sort compares its line.
void TestSort::keyFormulasComputedOncePerSort()
{
    const int rows = 200;
    m_table.newSheet(rows, 3);
    QList<CountingCell *> cells;
    for (int row = 0; row < rows; ++row) {
        CountingCell *cell = new CountingCell;
        cell->setData(Qt::EditRole, QStringLiteral("=%1*2").arg((row * 37) % rows));
        m_table.setItem(row, 1, cell);
        m_table.setCellText(row, 0, QString::number(row));
        cells << cell;
    }
    // What one computation of a key reads.
    m_table.cellText(0, 1, Qt::DisplayRole);
    const int readsPerComputation = cells.first()->reads;
    QVERIFY(readsPerComputation > 0);
    for (CountingCell *cell : cells)
        cell->reads = 0;

    SortParameters parameters(QTableWidgetSelectionRange(0, 0, rows - 1, 1), {1}, {false}, 0, Qt::CaseSensitive, QString());
    m_table.sort(parameters);
    for (CountingCell *cell : cells)
        QVERIFY2(cell->reads <= readsPerComputation, qPrintable(QString::number(cell->reads)));
    // Descending by the shown texts: "98" is the greatest.
    QCOMPARE(m_table.cellText(0, 1, Qt::EditRole), QStringLiteral("=49*2"));
    QCOMPARE(shown(m_table, "B1"), QStringLiteral("98"));
}

// A cell text that backtracks without end against a word of the custom order counts as
// unlisted, and many cells holding it cost no more than one.
void TestSort::runawayPatternIsUnlisted()
{
    const int rows = 300;
    const QString runaway = QStringLiteral("(a+)+$");
    m_table.newSheet(rows, 2);
    for (int row = 0; row < rows; ++row)
        m_table.setCellText(row, 0, row == rows - 1 ? QStringLiteral("x") : runaway);
    m_table.setCellText(rows / 2, 0, QStringLiteral("aa"));
    const QString custom = QString(40, QLatin1Char('a')) + QStringLiteral("b, x, a+");

    QElapsedTimer timer;
    timer.start();
    SortParameters parameters = byColumn(QStringLiteral("A1:A%1").arg(rows), 0, true, Qt::CaseSensitive, custom);
    m_table.sort(parameters);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed()) + " ms"));
    // "aa" is no word of the list ("a+" is taken as a word, not a pattern); "x" is.
    QCOMPARE(m_table.cellText(0, 0, Qt::EditRole), QStringLiteral("x"));
    QCOMPARE(m_table.cellText(1, 0, Qt::EditRole), runaway);
    QCOMPARE(m_table.cellText(rows / 2 + 1, 0, Qt::EditRole), QStringLiteral("aa"));
    QCOMPARE(parameters.customOrderPosition(runaway), -1);
    QCOMPARE(parameters.customOrderPosition(QStringLiteral("a+b")), 0);
}

// Sorting B2:D6 by C and undoing gives back every position as it was, formatting included;
// the empty ones hold default cells, and the block is selected.
// Each distinct text is its own pattern: a sheet of different runaway patterns must not make
// one sort take minutes.
void TestSort::manyRunawayPatterns()
{
    const int rows = 200;
    m_table.newSheet(rows, 1);
    for (int row = 0; row < rows; ++row)
        m_table.setCellText(row, 0, QStringLiteral("(a+)+$|z%1").arg(row));
    const QString custom = QString(40, QLatin1Char('a')) + QStringLiteral("b, z7");

    SortParameters parameters = byColumn(QStringLiteral("A1:A%1").arg(rows), 0, true, Qt::CaseSensitive, custom);
    QElapsedTimer timer;
    timer.start();
    m_table.sort(parameters);
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed()) + " ms"));
    // Only "z7" is listed; the rest keep their order after it.
    QCOMPARE(m_table.cellText(0, 0, Qt::EditRole), QStringLiteral("(a+)+$|z7"));
    QCOMPARE(m_table.cellText(1, 0, Qt::EditRole), QStringLiteral("(a+)+$|z0"));
}

void TestSort::undoRestoresTheBlockExactly()
{
    fill(m_table, {"B2|=C3+1", "C2|5", "D2|x", "B3|b", "C3|3", "C4|4", "D4|=SUM(C2:C6)", "B5|e", "C5|1",
                   "D6|last", "A1|outside", "E4|right"});
    QFont italic;
    italic.setItalic(true);
    m_table.setCellFont(2, 1, italic);
    m_table.setCellBackground(4, 3, QBrush(Qt::yellow));
    m_table.setCellAlignment(3, 2, 0x84);
    m_table.setCellEditorType(1, 2, DecimalEditor);
    QList<QList<QStringList>> before;
    const QTableWidgetSelectionRange range = block("B2:D6");
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        QList<QStringList> line;
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
            line << properties(m_table, row, column);
        before << line;
    }
    const QString shownBefore = m_table.rangeToText(range, Qt::DisplayRole);

    selectBlock(m_table, "B2:D6");
    m_table.undoStack()->push(new SortCommand(&m_table, byColumn("B2:D6", 2)));
    QCOMPARE(m_table.undoStack()->undoText(), QStringLiteral("Sort"));
    QCOMPARE(columnTexts(m_table, 2, 1, 5), (QStringList{"", "1", "3", "4", "5"}));
    QVERIFY(m_table.cellFont(3, 1).italic());
    m_table.clearSelection();

    m_table.undoStack()->undo();
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
            QStringList expected = before.at(row - range.topRow()).at(column - range.leftColumn());
            expected[0] = QStringLiteral("cell");
            QCOMPARE(properties(m_table, row, column), expected);
        }
    }
    QCOMPARE(m_table.rangeToText(range, Qt::DisplayRole), shownBefore);
    QCOMPARE(selectionName(m_table), QStringLiteral("B2:D6"));
    QCOMPARE(m_table.cellText(0, 0, Qt::EditRole), QStringLiteral("outside"));
    QCOMPARE(m_table.cellText(3, 4, Qt::EditRole), QStringLiteral("right"));
    QCOMPARE(m_table.item(0, 1), nullptr);
}

void TestSort::sortUndoRedoGiveTheSameOrder()
{
    fill(m_table, {"A1|3", "B1|c", "A2|1", "B2|a", "A3|2", "B3|b", "A4|1", "B4|a2"});
    selectBlock(m_table, "A1:B4");
    m_table.undoStack()->push(new SortCommand(&m_table, byColumn("A1:B4", 0)));
    const QString sorted = m_table.rangeToText(block("A1:B4"), Qt::EditRole);
    QCOMPARE(sorted, QStringLiteral("1\ta\n1\ta2\n2\tb\n3\tc"));
    m_table.undoStack()->undo();
    QCOMPARE(m_table.rangeToText(block("A1:B4"), Qt::EditRole), QStringLiteral("3\tc\n1\ta\n2\tb\n1\ta2"));
    m_table.undoStack()->redo();
    QCOMPARE(m_table.rangeToText(block("A1:B4"), Qt::EditRole), sorted);
}

// A sort that keeps the order still puts every cell back: one more step, and a change.
void TestSort::sortThatChangesNothingIsAStep()
{
    fill(m_table, {"A1|1", "A2|2"});
    selectBlock(m_table, "A1:A2");
    QSignalSpy modified(&m_table, &Table::modified);
    m_table.undoStack()->push(new SortCommand(&m_table, byColumn("A1:A2", 0)));
    QCOMPARE(m_table.undoStack()->count(), 1);
    QCOMPARE(modified.count(), 1);

    // A block without cells changes nothing and says nothing.
    selectBlock(m_table, "E1:E5");
    m_table.undoStack()->push(new SortCommand(&m_table, byColumn("E1:E5", 4)));
    QCOMPARE(m_table.undoStack()->count(), 2);
    QCOMPARE(modified.count(), 1);
}

void TestSort::twoSortsAreTwoSteps()
{
    fill(m_table, {"A1|b", "B1|1", "A2|c", "B2|3", "A3|a", "B3|2"});
    selectBlock(m_table, "A1:B3");
    m_table.undoStack()->push(new SortCommand(&m_table, byColumn("A1:B3", 0)));
    m_table.undoStack()->push(new SortCommand(&m_table, byColumn("A1:B3", 1, false)));
    QCOMPARE(m_table.undoStack()->count(), 2);
    QCOMPARE(columnTexts(m_table, 0, 0, 3), (QStringList{"c", "a", "b"}));
    m_table.undoStack()->undo();
    QCOMPARE(columnTexts(m_table, 0, 0, 3), (QStringList{"a", "b", "c"}));
    m_table.undoStack()->undo();
    QCOMPARE(columnTexts(m_table, 0, 0, 3), (QStringList{"b", "c", "a"}));
    QCOMPARE(columnTexts(m_table, 1, 0, 3), (QStringList{"1", "3", "2"}));
}

// However many cells a sort moves, the sheet reports one change for it, its undo and its redo.
void TestSort::oneChangePerSortAndUndo()
{
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 10; ++column)
            m_table.setCellText(row, column, QString::number((row * 7 + column) % 30));
    QSignalSpy modified(&m_table, &Table::modified);
    selectBlock(m_table, "A1:J30");
    m_table.undoStack()->push(new SortCommand(&m_table, byColumn("A1:J30", 0)));
    QCOMPARE(modified.count(), 1);
    m_table.undoStack()->undo();
    QCOMPARE(modified.count(), 2);
    m_table.undoStack()->redo();
    QCOMPARE(modified.count(), 3);
    QCOMPARE(m_table.cellText(0, 0, Qt::EditRole), QStringLiteral("0"));
}

QTEST_MAIN(TestSort)
#include "tst_sort.moc"
