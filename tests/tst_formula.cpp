// What a formula cell shows: syntax messages, evaluation, references and the built-in functions.
#include "sheet/table.h"
#include "testsupport.h"

#include <QtTest>

using namespace TestSupport;

namespace {

// "=" + n opening parentheses, 1, n closing ones.
QString parentheses(int n)
{
    // parentheses(2) is "=((1))". Where it is joined to other text, mid(1) drops the leading "=".
    return QLatin1Char('=') + QString(n, QLatin1Char('(')) + QLatin1Char('1')
        + QString(n, QLatin1Char(')'));
}

// "=SUM(SUM(...SUM(1)...))" with n calls.
QString sums(int n)
{
    // sums(2) is "=SUM(SUM(1))"; each call adds four characters before the 1.
    return QLatin1Char('=') + QStringLiteral("SUM(").repeated(n) + QLatin1Char('1')
        + QString(n, QLatin1Char(')'));
}

} // namespace

// Three table-driven tests, each on a new sheet of 100 rows and columns A to Z for every row of
// data: syntax checks one text in an empty sheet, evaluation cells that refer to each other, and
// functions the built-ins. The last test rereads one sheet while its cells change.
class TestFormula : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void syntax_data();
    void syntax();
    void evaluation_data();
    void evaluation();
    void functions_data();
    void functions();
    void shownEveryTime();
};

void TestFormula::initTestCase()
{
    // Fixes the default locale before any test, so that the regional settings of the machine
    // cannot affect the results.
    QLocale::setDefault(QLocale::c());
}

// Texts entered in J20 of an empty sheet and what the cell shows.
void TestFormula::syntax_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *tag, const QString &entered, const QString &expected) {
        QTest::newRow(tag) << entered << expected;
    };
    // Positions count from 1 and include the "=", so the first character after it is position 2.
    const QString at = QStringLiteral("Syntax error at position %1");
    // Messages are compared letter by letter; this one has a capital E in "Error" where the other
    // two have a small one.
    const QString unknown = QStringLiteral("Syntax Error: Unknown function %1 at position %2");
    const QString missing = QStringLiteral("Syntax error: Missing parenthesis");

    // Not formulas: shown as entered.
    row("text", "abc", "abc");
    row("mixed case text", "aBc", "aBc");
    row("number text", "12", "12");
    row("empty", "", "");
    // A formula must begin with "="; a blank in front makes it plain text.
    row("blank then =", " =1", " =1");

    // Where something is missing at the end, the position is one past the last character: 2 for
    // "=", 4 for "=1+".
    row("= alone", "=", at.arg(2));
    row("operand missing at end", "=1+", at.arg(4));
    // Counted as typed, blanks included: "=" 1, "1" 2, blank 3, so the unexpected 2 is at 4.
    row("operator missing", "=1 2", at.arg(4));
    row("no power operator", "=2^3", at.arg(3));
    row("open parenthesis", "=(1", missing);
    row("stray close", "=1)", at.arg(3));
    // The numbers of opening and closing parentheses agree, so this is a fault at the first one
    // and not a missing parenthesis.
    row("stray close first", "=)1(", at.arg(2));
    // The fault at position 4 comes earlier in the text, but an unclosed parenthesis is reported
    // ahead of it.
    row("missing beats earlier fault", "=1 2 + (3", missing);
    row("nested parentheses", "=((1)+2)", "3");
    row("juxtaposed groups", "=(1)(2)", at.arg(5));
    // A sign can belong to a number, as in "=-0.5", but not to a reference.
    row("sign before reference", "=-A1", at.arg(2));

    // The name reaches up to the parenthesis, blank included, so "SUM " is not SUM. The position
    // is passed as text because arg() with two values at once takes strings.
    row("blank before parenthesis", "=SUM (A1:A2)", unknown.arg(QStringLiteral("SUM "), QStringLiteral("2")));
    // A known function with a wrong number of arguments gives the same message as an unknown name,
    // at the position where the name starts.
    row("no arguments", "=SUM()", unknown.arg("SUM").arg(2));
    row("PI()", "=PI()", "3.14159");
    // The formula stands in J20, so ROW() gives 20.
    row("ROW()", "=ROW()", "20");
    // Empty arguments in front are dropped, which leaves PI with none. A blank between the
    // parentheses is different: it counts as an argument without an operand.
    row("PI(,)", "=PI(,)", "3.14159");
    row("PI( )", "=PI( )", at.arg(6));
    row("leading empty argument", "=SUM(,1)", "1");
    row("two leading empty arguments", "=SUM(,,1)", "1");
    // Unlike leading ones, an empty argument after a value is a fault. It is reported one past the
    // character that ends it: the second comma here and the closing parenthesis in the next row
    // are both at 8, which gives 9.
    row("empty argument inside", "=SUM(1,,2)", at.arg(9));
    row("empty argument at end", "=SUM(1,)", at.arg(9));
    row("POW one argument", "=POW(2)", unknown.arg("POW").arg(2));
    row("POW three arguments", "=POW(1,2,3)", unknown.arg("POW").arg(2));
    row("unknown name", "=FOO(1)", unknown.arg("FOO").arg(2));
    row("unknown name upper-cased", "=foo(1)", unknown.arg("FOO").arg(2));
    // The position counts from the start of the whole formula: "=SUM(1," takes 7 characters and
    // the blank is the 8th, so POW starts at 9.
    row("inner call counted", "=SUM(1, POW(2))", unknown.arg("POW").arg(9));
    row("argument without operand", "=SUM(1,+)", at.arg(8));
    // A name followed by a parenthesis is looked up as a function, even if it looks like a cell.
    row("reference as a call", "=A1(2)", unknown.arg("A1").arg(2));
    row("argument fault after a good one", "=SUM(1,2 3)", at.arg(10));

    // An exponent needs a sign: "1.5E+3" is a number, while "1E5" stops at its E, position 3.
    row("exponent with plus", "=1.5E+3", "1500");
    row("plus sign", "=+5", "5");
    row("exponent with minus", "=1E-5", "1e-05");
    row("negative fraction", "=-0.5", "-0.5");
    row("no digit before point", "=.5", at.arg(2));
    row("no digit after point", "=5.", at.arg(2));
    // A misplaced point spoils the whole number, so the fault is at its start, 2, and not at the
    // second point.
    row("two points", "=1.2.3", at.arg(2));
    row("exponent without digits", "=1.5E+", at.arg(5));
    row("exponent without sign", "=1E5", at.arg(3));
    row("lower-case exponent", "=1e-5", "1e-05");
    row("lower-case exponent without sign", "=1e5", at.arg(3));
    // Blanks may surround the parts of a range but not split a reference, as "=A 1" below shows.
    row("blanks around colon", "=A1 : B2", "0");
    row("blanks inside a call", "=SUM( A1 : A3 )", "0");
    row("blank inside a reference", "=A 1", at.arg(2));
    // "A0" has the form of a reference and passes the syntax check. It names no cell and counts 0,
    // so the result is 0 + 1.
    row("row 0 passes the check", "=A0+1", "1");
    row("lower case", "=sum(1,2)+pi()*0", "3");

    // Blanks are whatever QChar::isSpace says, also when they are removed before evaluation.
    row("no-break spaces", QStringLiteral("=1\u00A0+\u00A02"), "3");
    row("tab and newline", QStringLiteral("=1\t+\n2"), "3");
    row("em and ideographic spaces", QStringLiteral("=SUM(\u20031,\u30002)*2"), "6");
    row("no-break space inside a reference", QStringLiteral("=A\u00A01"), at.arg(2));

    // Nesting inside one formula is bounded.
    row("100 parentheses", parentheses(100), "1");
    // After the "=", the nth parenthesis is at position n + 1, so the 101st, the first one too
    // deep, is at 102.
    row("101 parentheses", parentheses(101), at.arg(102));
    // The same answer as for 101: checking stops at the limit, however much text follows.
    row("100000 parentheses", parentheses(100000), at.arg(102));
    // The missing parenthesis is reported even though the text is also nested too deeply.
    row("100000 unclosed parentheses", QLatin1Char('=') + QString(100000, QLatin1Char('(')), missing);
    // The stray parenthesis at 3 comes before the first one that is too deep, so it is the fault
    // reported.
    row("stray close beats depth", QStringLiteral("=1)+") + parentheses(200).mid(1), at.arg(3));
    row("100 nested calls", sums(100), "1");
    // The 101st "SUM(" begins after "=" and 400 characters, at 402, so its parenthesis is at 405.
    row("101 nested calls", sums(101), at.arg(405));
    row("20000 nested calls", sums(20000), at.arg(405));
    // The limit applies to depth, not to the total: 60 and 100 levels side by side pass, and 1 + 1
    // gives 2.
    row("depth over several groups", QStringLiteral("=") + parentheses(60).mid(1) + QStringLiteral("+")
            + parentheses(100).mid(1), "2");
}

void TestFormula::syntax()
{
    QFETCH(QString, entered);
    QFETCH(QString, expected);
    Table table;
    table.newSheet(100, 26);
    // Zero-based row 19 and column 9 are J20.
    table.setCellText(19, 9, entered);
    QCOMPARE(table.cellText(19, 9, Qt::DisplayRole), expected);
    // The entered text is kept as typed even when the cell shows a message instead of a value.
    QCOMPARE(table.cellText(19, 9, Qt::EditRole), entered);
}

// A fixture of cells, the formula in a cell, and what that cell shows.
void TestFormula::evaluation_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("expected");

    // The fixture includes the formula under test, so a row can also read a cell that others
    // depend on.
    const auto row = [](const char *tag, const QStringList &cells, const QString &cell,
                        const QString &expected) {
        QTest::newRow(tag) << cells << cell << expected;
    };
    const QString loop = QStringLiteral("Error: This formula makes an infinite loop");
    const QString divide = QStringLiteral("Error: Divide by zero");

    // Precedence and left to right.
    row("product first", {"A1|=1+2*3"}, "A1", "7");
    row("parentheses first", {"A1|=(1+2)*3"}, "A1", "9");
    // (10 - 4) - 3 is 3; grouping from the right would give 9. Likewise 8/4/2 below is 1 and not
    // 4.
    row("minus left to right", {"A1|=10-4-3"}, "A1", "3");
    row("divide left to right", {"A1|=8/4/2"}, "A1", "1");
    row("mixed left to right", {"A1|=12/4*3"}, "A1", "9");
    row("plus and minus", {"A1|=1-2+3"}, "A1", "2");
    row("two products", {"A1|=2*3+4*5"}, "A1", "26");
    row("product after minus", {"A1|=2-3*4"}, "A1", "-10");
    row("blanks everywhere", {"A1|= 1 + 2 "}, "A1", "3");
    row("negative literal", {"A1|=-5+2"}, "A1", "-3");
    row("negative factor", {"A1|=2*-3"}, "A1", "-6");

    // Division and number format.
    row("one over zero", {"A1|=1/0"}, "A1", divide);
    row("zero divisor from a group", {"A1|=1/(2-2)"}, "A1", divide);
    row("zero over zero", {"A1|=0/0"}, "A1", divide);
    // Minus zero compares equal to zero, so it is refused as a divisor too.
    row("minus zero divisor", {"A1|=1/-0"}, "A1", divide);
    // NaN is not equal to zero, so the division is carried out and yields nan instead of the
    // message.
    row("NaN divisor is no zero", {"A1|=1/SQRT(-1)"}, "A1", "nan");
    // B1's text names A1, so reading it from A1 is a loop. That error appears in the divisor and
    // wins over "Divide by zero", although 0 times any number would be zero.
    row("divisor error first", {"B1|=SIN(C1:A1)", "A1|=5/(0*B1)"}, "A1", loop);
    row("one third", {"A1|=1/3"}, "A1", "0.333333");
    row("one half", {"A1|=1/2"}, "A1", "0.5");
    // Six significant digits are shown. 123456 just fits, while 1000000 needs the exponent form;
    // on the small side the change comes between 0.0001 and 0.00001.
    row("six digits", {"A1|=123456"}, "A1", "123456");
    row("one million", {"A1|=1000000"}, "A1", "1e+06");
    row("seven digits", {"A1|=1234567"}, "A1", "1.23457e+06");
    row("small", {"A1|=0.0001"}, "A1", "0.0001");
    row("smaller", {"A1|=0.00001"}, "A1", "1e-05");
    row("nan", {"A1|=SQRT(-1)"}, "A1", "nan");
    row("minus inf", {"A1|=LOG(0)"}, "A1", "-inf");
    row("overflow", {"A1|=POW(10,400)"}, "A1", "inf");
    row("inf minus inf", {"A1|=POW(10,400)-POW(10,400)"}, "A1", "nan");
    row("leading zeros", {"A1|=007*2"}, "A1", "14");
    row("fifteen digits", {"A1|=999999999999999-999999999999998"}, "A1", "1");
    // A double holds whole numbers exactly up to 2^53 = 9007199254740992. The number one above it
    // rounds to the same value, so the difference is 0.
    row("sixteen digits round", {"A1|=9007199254740993-9007199254740992"}, "A1", "0");
    // The digit outside ASCII passes the syntax check but counts 0, which leaves 0 + 1.
    row("non-ASCII digit", {QString::fromUtf8("A1|=\xd9\xa3+1")}, "A1", "1");

    // References.
    row("lower-case references", {"A1|1", "A2|2", "A3|=sum(a1:a2)"}, "A3", "3");
    row("empty cell counts 0", {"A1|=B1+1"}, "A1", "1");
    row("text counts 0", {"B1|abc", "A1|=B1+1"}, "A1", "1");
    // An error in a referenced cell is not passed on; it counts 0 like text. NaN is a number and
    // does spread, as the row "NaN cell" shows.
    row("error counts 0", {"B1|=1/0", "A1|=B1+1"}, "A1", "1");
    row("syntax error counts 0", {"B1|=SUM(", "A1|=B1+1"}, "A1", "1");
    row("number text", {"B1|12", "A1|=B1+1"}, "A1", "13");
    row("number text with blanks", {"B1| 7 ", "A1|=B1+1"}, "A1", "8");
    row("number text with exponent", {"B1|1e3", "A1|=B1+1"}, "A1", "1001");
    // A leading slash makes the entry text, so its 5 is not read as a number.
    row("escaped formula counts 0", {"B1|/=5", "A1|=B1+1"}, "A1", "1");
    row("NaN cell", {"B1|=SQRT(-1)", "A1|=1/B1"}, "A1", "nan");
    // Outside a function's argument list a range stands for its first cell: A1 is 4, plus 1 is 5,
    // and B2 plays no part.
    row("range as a factor", {"A1|4", "B2|100", "C3|=A1:B2+1"}, "C3", "5");
    // C1 reads B1 while A1 is being evaluated: 5 + 5 * 2 = 15.
    row("reading does not move the current cell", {"B1|5", "C1|=B1*2", "A1|=B1+C1"}, "A1", "15");
    row("beyond the sheet", {"A1|=ZZZ99999+1"}, "A1", "1");
    // The largest row number an int holds is still a valid position, merely outside the sheet. One
    // more, two rows of data below, names no cell; both count 0.
    row("last int row", {"A1|=A2147483647+1"}, "A1", "1");

    // A reference that names no cell counts 0.
    row("row 0", {"A1|=A0+1"}, "A1", "1");
    // If "A01" were taken for A1, the cell would read itself and show the loop message.
    row("leading zero", {"A1|=A01+1", "B1|5"}, "A1", "1");
    row("row beyond int", {"A1|=A2147483648+1"}, "A1", "1");
    row("column beyond int", {"A1|=FXSHRXX1+1"}, "A1", "1");
    row("letter outside A to Z", {"A1|=\u00C91+1"}, "A1", "1");

    // References read the full value, not the shown six digits.
    row("third times three", {"A1|=1/3", "B1|=A1*3"}, "B1", "1");
    // Working from the shown 1.23457e+06 would give 3 instead of 0.89.
    row("cents kept", {"A1|=1234567.89", "B1|=A1-1234567"}, "B1", "0.89");
    row("shown rounded", {"A1|=1234567.89"}, "A1", "1.23457e+06");
    row("sum of thirds", {"A1|=1/3", "A2|=1/3", "A3|=1/3", "B1|=SUM(A1:A3)"}, "B1", "1");

    // ROW and COLUMN refer to the cell being evaluated, also after references.
    row("ROW in C5", {"C5|=ROW()"}, "C5", "5");
    row("COLUMN in C5", {"C5|=COLUMN()"}, "C5", "3");
    // B1 is 5 * 10 and A2 is in row 2, which makes 52. If ROW() still referred to the cell read
    // last, in row 1, the result would be 51.
    row("ROW after a reference", {"C1|5", "B1|=C1*10", "A2|=B1+ROW()"}, "A2", "52");
    row("ROW before a reference", {"C1|5", "B1|=C1*10", "A2|=ROW()+B1"}, "A2", "52");
    // ROW() in B1 gives 1, so B1 is 51; COLUMN() in A2 adds 1.
    row("COLUMN after a reference", {"C1|5", "B1|=C1*10+ROW()", "A2|=B1+COLUMN()"}, "A2", "52");
    // Each ROW() answers for the cell it stands in: 7 from B7 plus 2 from A2.
    row("ROW inside a referenced cell", {"B7|=ROW()", "A2|=B7+ROW()"}, "A2", "9");
    row("ROW after a range", {"B1|=10", "B2|=20", "A3|=SUM(B1:B2)+ROW()"}, "A3", "33");
    // C1 names B1, which A1 reads as well. That is no loop, because the names are compared with
    // A1.
    row("loop check after a reference", {"B1|=5", "C1|=B1*0+3", "A1|=B1+C1"}, "A1", "8");

    // The one-level loop check compares the referenced text with the current cell's name.
    row("self reference", {"A1|=A1+1"}, "A1", loop);
    // Each of the two cells shows the message, because the text of the cell it reads contains its
    // own name.
    row("mutual first", {"A1|=B1", "B1|=A1*2"}, "A1", loop);
    row("mutual second", {"A1|=B1", "B1|=A1*2"}, "B1", loop);
    row("range with itself first", {"A1|=SUM(A1:A3)"}, "A1", loop);
    // The check looks at text, not at values: SIN would take C1, the first cell of the range, yet
    // naming A1 is enough. B1 itself shows 0, as the row "text reading another cell" confirms.
    row("name only in the text", {"B1|=SIN(C1:A1)", "A1|=B1"}, "A1", loop);
    row("lower-case name in the text", {"B1|=sin(c1:a1)", "A1|=B1"}, "A1", loop);
    row("text reading another cell", {"B1|=SIN(C1:A1)", "A1|=B1"}, "B1", "0");
    // "BA1" and "A10" contain the letters A1 but name other cells, so they must not count as a
    // loop.
    row("longer name before", {"B1|=BA1+2", "A1|=B1"}, "A1", "2");
    row("longer name after", {"B1|=A10+3", "A1|=B1"}, "A1", "3");
    // A1's text names B1 and not C1, so C1 sees no loop of its own. A1 yields an error, which
    // counts 0, and 0 + 1 is 1.
    row("reader of a loop", {"A1|=B1", "B1|=A1*2", "C1|=A1+1"}, "C1", "1");
}

void TestFormula::evaluation()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, cell);
    QFETCH(QString, expected);
    Table table;
    table.newSheet(100, 26);
    fill(table, cells);
    QCOMPARE(shown(table, cell), expected);
}

// The built-in functions; fixtures in a 100 x 26 sheet, the formula in E10.
void TestFormula::functions_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("expected");

    // The tag is built from the cells and the formula, so a failing row can be recognised by its
    // name.
    const auto row = [](const QStringList &cells, const QString &formula, const QString &expected) {
        const QString tag = cells.join(QLatin1Char(' ')) + QLatin1Char(' ') + formula;
        QTest::newRow(qPrintable(tag)) << cells << formula << expected;
    };
    const QStringList none;
    // A1 is a number, A2 is left empty and A3 holds text: the three kinds of cell a range may
    // contain.
    const QStringList oneEmptyText = {"A1|1", "A3|x"};
    const QStringList fourSix = {"A1|4", "A2|6"};

    // Angles are in degrees: the sine of 30 is 0.5.
    row(none, "=SIN(30)", "0.5");
    row(none, "=COS(60)", "0.5");
    row(none, "=TAN(45)", "1");
    row(none, "=COT(45)", "1");
    // The tiny remainder from converting degrees with an inexact pi is shown as it is and not
    // rounded to 0.
    row(none, "=SIN(180)", "1.22465e-16");
    row(none, "=COS(90)", "6.12323e-17");
    // Infinity from a function is a value and shown as "inf"; the divide-by-zero message belongs
    // to the "/" operator.
    row(none, "=COT(0)", "inf");
    row(none, "=SIN(-90)", "-1");
    row(none, "=LOG(1)", "0");
    // LOG is the natural logarithm: the argument is e squared, which gives 2.
    row(none, "=LOG(POW(2.718281828459045,2))", "2");
    row(none, "=LOG10(1000)", "3");
    row(none, "=LOG(0)", "-inf");
    row(none, "=LOG(-1)", "nan");
    row(none, "=LOG10(0)", "-inf");
    row(none, "=SQRT(16)", "4");
    row(none, "=SQRT(-4)", "nan");
    row(none, "=POW(2,10)", "1024");
    row(none, "=POW(2,0.5)", "1.41421");
    row(none, "=POW(0,-1)", "inf");
    row(none, "=FABS(-2.5)", "2.5");
    row(none, "=FABS(2.5)", "2.5");
    row(none, "=PI()", "3.14159");
    row(none, "=PI()*1000000", "3.14159e+06");
    row(none, "=ROW()", "10");
    row(none, "=COLUMN()", "5");
    row(none, "=SUM(1,2,3)", "6");
    row(none, "=SUM(,5)", "5");
    row(none, "=SUM(POW(2,3),1)", "9");
    row(none, "=PRODUCT(2,3,4)", "24");
    // A function of single values takes the first cell of a range: the sine of 30, whatever A2
    // holds. In the next row POW reads 2 from A1:A2 and 3 from A2, which makes 8.
    row({"A1|30", "A2|60"}, "=SIN(A1:A3)", "0.5");
    row({"A1|2", "A2|3"}, "=POW(A1:A2,A2)", "8");

    // Ranges in aggregates: empty and text cells count as 0 and as values.
    row(oneEmptyText, "=SUM(A1:A3)", "1");
    // One plus two zeros, divided by all three cells.
    row(oneEmptyText, "=AVERAGE(A1:A3)", "0.333333");
    row(oneEmptyText, "=MIN(A1:A3)", "0");
    row(oneEmptyText, "=MAX(A1:A3)", "1");
    row(oneEmptyText, "=PRODUCT(A1:A3)", "0");
    row(oneEmptyText, "=MEDIAN(A1:A3)", "0");
    row(oneEmptyText, "=MODE(A1:A3)", "0");
    // Single values and range cells are pooled: (2 + 4 + 6) / 3 = 4.
    row(fourSix, "=AVERAGE(2,A1:A2)", "4");
    // The ends of a range may be given in either order.
    row(fourSix, "=SUM(A2:A1)", "10");
    // As part of an expression, or in parentheses as in the next row, the range shrinks to its
    // first cell: 4 + 1 = 5.
    row(fourSix, "=SUM(A1:A2+1)", "5");
    row(fourSix, "=SUM((A1:A2))", "4");
    row(fourSix, "=SUM(A1:A2,10,A1)", "24");
    row({"A1|1", "B1|2", "A2|3", "B2|4"}, "=PRODUCT(A1:B2)", "24");
    // The error in A1 counts 0 but still counts as a value: (0 + 3) / 2.
    row({"A1|=1/0", "A2|3"}, "=AVERAGE(A1:A2)", "1.5");
    row({"A1|=1/3", "A2|=1/3", "A3|=1/3"}, "=SUM(A1:A3)", "1");

    row(none, "=MEDIAN(3,1,2)", "2");
    // An even number of values gives the mean of the middle two, here of 2 and 3.
    row(none, "=MEDIAN(4,1,3,2)", "2.5");
    row(none, "=MEDIAN(5)", "5");
    // 2 and 3 both occur twice, and the smaller wins. In the next row every value occurs once, so
    // the smallest, 3, is the answer.
    row(none, "=MODE(1,2,2,3,3)", "2");
    row(none, "=MODE(5,3,9)", "3");
    row(none, "=MODE(7,7,1)", "7");
    row(none, "=MODE(3,3,1,1)", "1");
    row(none, "=MIN(3,-1,2)", "-1");
    row(none, "=MAX(3,-1,2)", "3");

    // NaN values neither break the sorting nor replace a running minimum or maximum.
    row(none, "=MEDIAN(SQRT(-1),1,2)", "2");
    // NaN takes its place behind the numbers: 1, 2, 3, NaN has 2 and 3 in the middle. In the row
    // above, 1, 2, NaN has 2.
    row(none, "=MEDIAN(1,SQRT(-1),3,2)", "2.5");
    // NaN is not equal to itself, so the two do not add up to a pair, and 1 wins among values that
    // occur once each.
    row(none, "=MODE(SQRT(-1),SQRT(-1),1)", "1");
    row(none, "=MODE(SQRT(-1))", "nan");
    row(none, "=MIN(1,SQRT(-1),0)", "0");
    // Every comparison with NaN is false, so a NaN that comes first is not replaced, while one
    // that comes later is passed over.
    row(none, "=MIN(SQRT(-1),1)", "nan");
    row(none, "=MAX(1,SQRT(-1),3)", "3");

    // Positions outside the sheet are zeros that count as values.
    row({"F1|4", "F2|6"}, "=SUM(F1:ZZZ99999)", "10");
    // Rows 101 and 102 do not exist but count as zeros: (4 + 8 + 0 + 0) / 4 = 3.
    row({"A99|4", "A100|8"}, "=AVERAGE(A99:A102)", "3");
    row({"A99|4", "A100|8"}, "=MEDIAN(A99:A102)", "2");
    row({"A100|8"}, "=MODE(A100:A103)", "0");
    row({"A99|-5", "A100|7"}, "=MEDIAN(A99:A103)", "0");
    // The range gives 5, 0, 0. Sorted with the rest it is -1, 0, 0, 5, 7, 8, 9, with 5 in the
    // middle.
    row({"A100|5"}, "=MEDIAN(A100:A102,9,8,7,-1)", "5");
    // The arguments are multiplied in order: the two powers overflow to infinity, and infinity
    // times zero is nan. With the zeros first, as in the next row, the product stays 0.
    row(none, "=PRODUCT(POW(10,300),POW(10,300),AA1:AB1)", "nan");
    row(none, "=PRODUCT(AA1:AB1,POW(10,300),POW(10,300))", "0");
    row({"A100|5"}, "=MODE(A100:A101,5,5)", "5");
    row({"A100|8"}, "=MIN(A100:A101)", "0");
    row({"A100|-8"}, "=MAX(A100:A101)", "0");
    row({"Z1|6"}, "=AVERAGE(Z1:AA1)", "3");
    // The range covers 3 columns and 2 rows: (6 + 2) / 6 = 1.33333.
    row({"Z1|6", "Z2|2"}, "=AVERAGE(Z1:AB2)", "1.33333");
    row({"Z1|6"}, "=PRODUCT(Z1:AA1)", "0");
    row(none, "=SUM(AA1:AB2)", "0");
    row(none, "=AVERAGE(AA1:AB2)", "0");
    row(none, "=MIN(AA1:AB2)", "0");
    // FXSHRXW is column 2147483647, so the range has 2147483642 x 2147483647 positions, about
    // 4.6e18, and 1e30 divided by that is 2.1684e+11. Visiting each position would not end in
    // practical time, so those outside the sheet have to be handled by their number.
    row({"F1|1e30"}, "=AVERAGE(F1:FXSHRXW2147483647)", "2.1684e+11");
    row({"F1|4", "F2|6"}, "=SUM(F1:FXSHRXW2147483647)", "10");
    row({"F1|4", "F2|6"}, "=MEDIAN(F1:FXSHRXW2147483647)", "0");
    // Four cells or arguments with a 4 or 6 are nothing against the zeros outside the sheet.
    row({"F1|4", "F2|6"}, "=MODE(F1:FXSHRXW2147483647,4,4)", "0");
    row({"F1|-4"}, "=MIN(F1:FXSHRXW2147483647,G1:FXSHRXW2147483647)", "-4");
    // The formula's own cell, E10, lies inside this range.
    row(none, "=SUM(A1:ZZZ99999)", "Error: This formula makes an infinite loop");

    // A range whose end names no cell stands for no values.
    row(fourSix, "=SUM(A0:A3)", "0");
    // With no values the sum stays 0 and the product 1, while the average and the functions that
    // pick a value have nothing to give and show nan.
    row(fourSix, "=PRODUCT(A0:A3)", "1");
    row(fourSix, "=AVERAGE(A0:A3)", "nan");
    row(fourSix, "=MIN(A0:A3)", "nan");
    // A leading zero in the second end also makes it name no cell.
    row(fourSix, "=MAX(A1:A03)", "nan");
    row(fourSix, "=MEDIAN(A0:A3)", "nan");
    row(fourSix, "=MODE(A0:A3)", "nan");
    // Only the faulty range is left out; the other argument still adds 4 + 6.
    row(fourSix, "=SUM(A0:A3,A1:A2)", "10");
}

void TestFormula::functions()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, formula);
    QFETCH(QString, expected);
    Table table;
    table.newSheet(100, 26);
    fill(table, cells);
    // Zero-based row 9 and column 4 are E10, so ROW() gives 10 and COLUMN() gives 5.
    table.setCellText(9, 4, formula);
    QCOMPARE(table.cellText(9, 4, Qt::DisplayRole), expected);
}

// Nothing is kept from one reading to the next: changed cells show at once.
void TestFormula::shownEveryTime()
{
    Table table;
    table.newSheet(10, 5);
    // C1 depends on A1 both directly and through B1: 2 + (1 + 2) = 5.
    fill(table, {"A1|1", "A2|2", "B1|=A1*2", "C1|=B1+SUM(A1:A2)"});
    QCOMPARE(shown(table, "B1"), QStringLiteral("2"));
    QCOMPARE(shown(table, "C1"), QStringLiteral("5"));

    fill(table, {"A1|5"});
    QCOMPARE(shown(table, "B1"), QStringLiteral("10"));
    // B1 follows to 10, and 10 + (5 + 2) = 17.
    QCOMPARE(shown(table, "C1"), QStringLiteral("17"));

    fill(table, {"B1|=A1*3", "A2|x"});
    // B1 is now 5 * 3 and the text in A2 counts 0: 15 + 5 = 20.
    QCOMPARE(shown(table, "C1"), QStringLiteral("20"));

    fill(table, {"A1|=1/0"});
    QCOMPARE(shown(table, "A1"), QStringLiteral("Error: Divide by zero"));
    // The error stays in A1; for the cells that read it, it counts 0.
    QCOMPARE(shown(table, "B1"), QStringLiteral("0"));
    QCOMPARE(shown(table, "C1"), QStringLiteral("0"));

    // The tooltip is the shown value too.
    fill(table, {"A1|=2"});
    // Column 2 of row 0 is C1. With A1 at 2, B1 is 6 and A2 is still text: 6 + 2 = 8.
    QCOMPARE(table.item(0, 2)->data(Qt::ToolTipRole).toString(), QStringLiteral("8"));
}

QTEST_MAIN(TestFormula)
#include "tst_formula.moc"
