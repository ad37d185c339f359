/*
 * Checks how Table turns zero-based rows and columns into names such as B12 or A1:C3, and how it
 * reads them back. Three of the tests are table-driven: a _data slot fills rows of input and
 * expected output, and the slot it is named after runs once for each row. The decoders return
 * whether the text was valid, write their results through references and also change the text they
 * are given, so the tests look at all three. The last test joins both directions over a long run
 * of columns.
 */
#include "sheet/table.h"

#include <QtTest>

class TestCellNames : public QObject
{
    Q_OBJECT

private slots:
    void encodeColumn_data();
    void encodeColumn();
    void encodePositionAndRange();
    void decodePosition_data();
    void decodePosition();
    void decodePositionUpperCasesArgument();
    void decodeRange_data();
    void decodeRange();
    void roundTrip();
};

void TestCellNames::encodeColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    // Letters count as digits 1 to 26 without a zero, and one is taken off at the end: ZZ is 26 *
    // 26 + 26 - 1 = 701, AAA is 676 + 26 + 1 - 1 = 702. The last pair has the one-based number
    // 2147483647, the largest int.
    const QList<QPair<int, QString>> cases = {
        {0, "A"}, {1, "B"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {51, "AZ"}, {52, "BA"},
        {701, "ZZ"}, {702, "AAA"}, {18277, "ZZZ"}, {18278, "AAAA"}, {99998, "EQXC"},
        {2147483646, "FXSHRXW"},
    };
    for (const auto &c : cases)
        QTest::newRow(qPrintable(c.second)) << c.first << c.second;
}

void TestCellNames::encodeColumn()
{
    QFETCH(int, column);
    QFETCH(QString, name);
    // Old content shows that the name replaces the string rather than being appended to it.
    QString out = QStringLiteral("leftover");
    Table::encodeColumn(out, column);
    QCOMPARE(out, name);
}

void TestCellNames::encodePositionAndRange()
{
    QString name;
    // The row comes first in the call but last in the name: row 11, column 1 gives B12.
    Table::encodePosition(name, 11, 1);
    QCOMPARE(name, QStringLiteral("B12"));
    Table::encodeRange(name, QTableWidgetSelectionRange(0, 0, 2, 2));
    QCOMPARE(name, QStringLiteral("A1:C3"));
    // Written as given, not normalised.
    Table::encodeRange(name, QTableWidgetSelectionRange(2, 2, 0, 0));
    QCOMPARE(name, QStringLiteral("C3:A1"));
}

void TestCellNames::decodePosition_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    QTest::newRow("b12") << "b12" << true << 11 << 1;
    QTest::newRow("AA10") << "AA10" << true << 9 << 26;
    QTest::newRow("ZZ1") << "ZZ1" << true << 0 << 701;
    QTest::newRow("AAA1") << "AAA1" << true << 0 << 702;
    QTest::newRow("largest column") << "FXSHRXW1" << true << 0 << 2147483646;
    QTest::newRow("largest row") << "A2147483647" << true << 2147483646 << 0;

    // Invalid names leave row and column at the sentinel values below.
    QTest::newRow("row 0") << "A0" << false << -7 << -7;
    QTest::newRow("leading zero") << "A01" << false << -7 << -7;
    QTest::newRow("digits first") << "1A" << false << -7 << -7;
    QTest::newRow("blank inside") << "A 1" << false << -7 << -7;
    QTest::newRow("surrounding blanks") << " A1 " << false << -7 << -7;
    QTest::newRow("empty") << "" << false << -7 << -7;
    QTest::newRow("letters only") << "AB" << false << -7 << -7;
    QTest::newRow("other character") << "A1!" << false << -7 << -7;
    // The literal is split because a hex escape would otherwise take the following 1 as one more
    // of its digits.
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("\xc3\x84" "1") << false << -7 << -7;
    // Unicode classes this character as a digit, so a test by QChar::isDigit would accept it.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("A" "\xd9\xa3") << false << -7 << -7;
    QTest::newRow("trailing newline") << "A1\n" << false << -7 << -7;
    // Values that do not fit an int are refused rather than wrapped.
    QTest::newRow("column overflow") << "FXSHRXX1" << false << -7 << -7;
    QTest::newRow("column far beyond") << "ZZZZZZZZZZZZ1" << false << -7 << -7;
    QTest::newRow("row overflow") << "A2147483648" << false << -7 << -7;
    QTest::newRow("row far beyond") << "A99999999999999999999" << false << -7 << -7;
}

void TestCellNames::decodePosition()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QFETCH(int, row);
    QFETCH(int, column);

    // No valid name decodes to a negative number, so -7 still being there proves that a refused
    // name wrote nothing.
    int gotRow = -7;
    int gotColumn = -7;
    QCOMPARE(Table::decodePosition(name, gotRow, gotColumn), valid);
    QCOMPARE(gotRow, row);
    QCOMPARE(gotColumn, column);
}

void TestCellNames::decodePositionUpperCasesArgument()
{
    QString name = QStringLiteral("b12");
    int row, column;
    QVERIFY(Table::decodePosition(name, row, column));
    QCOMPARE(name, QStringLiteral("B12"));

    // The upper-casing happens even when the name is then refused.
    QString rejected = QStringLiteral("a0");
    QVERIFY(!Table::decodePosition(rejected, row, column));
    QCOMPARE(rejected, QStringLiteral("A0"));
}

void TestCellNames::decodeRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("right");

    QTest::newRow("reversed") << "c3:a1" << true << "C3:A1" << 0 << 0 << 2 << 2;
    QTest::newRow("one cell") << "B2:B2" << true << "B2:B2" << 1 << 1 << 1 << 1;
    // The corners are sorted for each axis on its own: A3 is (2, 0) and C1 is (0, 2), which gives
    // rows 0 to 2 and columns 0 to 2. The text keeps its order.
    QTest::newRow("crossed corners") << "A3:C1" << true << "A3:C1" << 0 << 0 << 2 << 2;
    // Refused texts leave the range as it was: (5, 6, 7, 8).
    QTest::newRow("no colon") << "A1" << false << "A1" << 5 << 6 << 7 << 8;
    QTest::newRow("empty end") << "A1:" << false << "A1:" << 5 << 6 << 7 << 8;
    QTest::newRow("empty start") << ":A1" << false << ":A1" << 5 << 6 << 7 << 8;
    QTest::newRow("two colons") << "A1:B2:C3" << false << "A1:B2:C3" << 5 << 6 << 7 << 8;
    QTest::newRow("blanks") << "A1 : B2" << false << "A1 : B2" << 5 << 6 << 7 << 8;
    // The start is valid here, so this row also shows that it is not stored before the end has
    // been accepted.
    QTest::newRow("overflowing end") << "a1:a2147483648" << false << "A1:A2147483648" << 5 << 6 << 7 << 8;
}

void TestCellNames::decodeRange()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, after);

    QTableWidgetSelectionRange range(5, 6, 7, 8);
    QCOMPARE(Table::decodeRange(text, range), valid);
    QCOMPARE(text, after);
    QTEST(range.topRow(), "top");
    QTEST(range.leftColumn(), "left");
    QTEST(range.bottomRow(), "bottom");
    QTEST(range.rightColumn(), "right");
}

void TestCellNames::roundTrip()
{
    // Every column name a sheet can have decodes back to its column.
    for (int column = 0; column < 32767; ++column) {
        QString name;
        // Row 41 is written as 42; the last column, 32766, gives AVLG42.
        Table::encodePosition(name, 41, column);
        int row = -1, decoded = -1;
        QVERIFY2(Table::decodePosition(name, row, decoded), qPrintable(name));
        QCOMPARE(row, 41);
        QCOMPARE(decoded, column);
    }
}

QTEST_MAIN(TestCellNames)
#include "tst_cellnames.moc"
