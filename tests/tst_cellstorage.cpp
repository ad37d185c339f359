// A cell keeps its defaults, short texts and shared formatting compactly, yet answers every role,
// reports every change and writes every record exactly as an item that stores each value does.
#include "sheet/cell.h"
#include "sheet/cellrecord.h"
#include "sheet/table.h"
#include "testsupport.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestSupport;

namespace {

// A cell as the base item stores it: every role a value of its own, the defaults written
// by the constructor, the editor type beside the item data.
class StoringCell : public QTableWidgetItem
{
public:
    // The setData calls reach this class's own override, as the object is already a StoringCell
    // here. No table holds the item yet, so they report no change.
    StoringCell()
        : QTableWidgetItem(Type)
    {
        // Stored as an int, 0x81, because compareRoles compares the type of the value too.
        setData(Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter));
        setData(Qt::BackgroundRole, QBrush(Qt::white, Qt::SolidPattern));
        setData(Qt::ForegroundRole, QBrush(Qt::black, Qt::SolidPattern));
    }
    QVariant data(int role) const override
    {
        // The answer is an int whatever was written, and 0 before the first write.
        return role == Qt::UserRole ? QVariant(m_editorType) : QTableWidgetItem::data(role);
    }
    void setData(int role, const QVariant &value) override
    {
        // Whatever comes in is turned into an int: "no number" becomes 0 and 4.7 becomes 5. The
        // base item is bypassed, so no table hears of the write; the change counts in
        // answersAsAStoringItem therefore demand the same silence of Cell.
        if (role == Qt::UserRole)
            m_editorType = value.toInt();
        else
            QTableWidgetItem::setData(role, value);
    }

private:
    int m_editorType = 0;
};

// The roles a cell stores (0 and 3 show values, which the formula engine computes).
const QList<int> StoredRoles = {Qt::EditRole, Qt::DecorationRole, Qt::StatusTipRole,
                                Qt::WhatsThisRole, Qt::FontRole, Qt::TextAlignmentRole,
                                Qt::BackgroundRole, Qt::ForegroundRole, Qt::CheckStateRole,
                                Qt::SizeHintRole, Qt::UserRole, Qt::UserRole + 1};

// One setData call; a test row is a list of these, applied in order, so each write meets the state
// left by those before it.
struct Write {
    int role;
    QVariant value;
};

// The record of an item: for a cell the record writer's, for another item the six fields as
// the writer takes them from the item data.
QByteArray recordOf(const QTableWidgetItem &item, int version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    // Only Cell has a record writer. The other branch must keep the field order and the qint32
    // widths of that writer, or the byte comparison fails for reasons that have nothing to do with
    // storage.
    if (const Cell *cell = dynamic_cast<const Cell *>(&item))
        out << *cell;
    else
        out << qint32(item.data(Qt::TextAlignmentRole).toInt()) << item.data(Qt::BackgroundRole).value<QBrush>()
            << item.data(Qt::ForegroundRole).value<QBrush>() << item.data(Qt::FontRole).value<QFont>()
            << qint32(item.data(Qt::UserRole).toInt()) << item.data(Qt::EditRole).toString();
    return bytes;
}

// Every role of both alike, value, type and all.
void compareRoles(const QTableWidgetItem &cell, const QTableWidgetItem &expected, const char *step)
{
    for (const int role : StoredRoles) {
        const QVariant got = cell.data(role);
        const QVariant want = expected.data(role);
        // The type is checked apart from the value because QVariant compares numbers across types:
        // int 129 equals double 129.0. A failed check leaves only this helper; the calling test is
        // marked as failed but runs on.
        QVERIFY2(got.metaType() == want.metaType(), qPrintable(QStringLiteral("%1, role %2").arg(step).arg(role)));
        QVERIFY2(got == want, qPrintable(QStringLiteral("%1, role %2").arg(step).arg(role)));
    }
    // A null string equals an empty one, so the comparison above cannot tell them apart. The
    // record can: null is written as the length FFFFFFFF, empty as 0.
    QCOMPARE(cell.data(Qt::EditRole).toString().isNull(), expected.data(Qt::EditRole).toString().isNull());
}

// The caller owns the new cell. Its text is never set.
Cell *cellOfFormat(const QFont &font, int alignment, int editorType)
{
    Cell *cell = new Cell;
    cell->setData(Qt::FontRole, font);
    cell->setData(Qt::TextAlignmentRole, alignment);
    cell->setData(Qt::UserRole, editorType);
    return cell;
}

} // namespace

// addColumn and QFETCH look the list up by its meta type. The macro has to stand at global scope,
// hence below the anonymous namespace.
Q_DECLARE_METATYPE(QList<Write>)

class TestCellStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersAsAStoringItem_data();
    void answersAsAStoringItem();
    void copiesKeepEverything();
    void textsOfEveryLength_data();
    void textsOfEveryLength();
    void sharedFormatIsCopiedOnChange();
    void readerSharesOnlyEqualBytes();
};

void TestCellStorage::initTestCase()
{
    // Conversions that use the default locale then give the same text on every machine. This slot
    // runs once, before the first test.
    QLocale::setDefault(QLocale::c());
}

void TestCellStorage::answersAsAStoringItem_data()
{
    QTest::addColumn<QList<Write>>("writes");
    const QBrush white(Qt::white, Qt::SolidPattern);
    const QBrush red(Qt::red, Qt::SolidPattern);
    QFont font(QStringLiteral("DejaVu Sans"), 13);
    font.setItalic(true);

    // The base item keeps one value for EditRole and DisplayRole, so a write to either replaces
    // the text of both. The second write here equals the first and must report nothing.
    QTest::newRow("texts") << QList<Write>{
        {Qt::EditRole, QStringLiteral("abc")}, {Qt::DisplayRole, QStringLiteral("abc")},
        {Qt::EditRole, QStringLiteral("a much longer text than fits")}, {Qt::EditRole, QString()},
        {Qt::EditRole, QStringLiteral("")}, {Qt::EditRole, QStringLiteral("=A1+1")},
        {Qt::DisplayRole, QStringLiteral("x")}};
    // The two strings compare equal, so the base item drops the second write and its text stays
    // null.
    QTest::newRow("null, then empty text") << QList<Write>{{Qt::EditRole, QString()}, {Qt::EditRole, QStringLiteral("")}};
    // The int 5 has to come back as an int and not as the text "5", and the invalid value at the
    // end as invalid.
    QTest::newRow("text of another type") << QList<Write>{
        {Qt::EditRole, QStringLiteral("5")}, {Qt::EditRole, 5}, {Qt::EditRole, 5},
        {Qt::EditRole, QStringLiteral("=1")}, {Qt::EditRole, QVariant()}};
    // The base item has no entry for the text yet, so it reports the first write even though the
    // value is invalid. The second finds an equal entry and is silent.
    QTest::newRow("no text") << QList<Write>{{Qt::EditRole, QVariant()}, {Qt::EditRole, QVariant()}};
    QTest::newRow("alignments") << QList<Write>{
        {Qt::TextAlignmentRole, 0x81}, {Qt::TextAlignmentRole, 0x82}, {Qt::TextAlignmentRole, 0x82},
        {Qt::TextAlignmentRole, QVariant::fromValue(Qt::Alignment(0x84))},
        {Qt::TextAlignmentRole, 0x81}};
    // 129.0 equals the default 0x81, so that write is dropped and the int stays. 130.0 differs and
    // is kept as a double.
    QTest::newRow("alignment as a double") << QList<Write>{{Qt::TextAlignmentRole, 129.0}, {Qt::TextAlignmentRole, 130.0}};
    // An unset role answers with an invalid value and does not fall back to the default.
    QTest::newRow("alignment unset") << QList<Write>{{Qt::TextAlignmentRole, QVariant()}};
    // A QColor written to a brush role has to be answered as a QColor until the next brush
    // replaces it, although the record writes it as a brush.
    QTest::newRow("brushes") << QList<Write>{
        {Qt::BackgroundRole, white}, {Qt::BackgroundRole, red}, {Qt::ForegroundRole, red},
        {Qt::ForegroundRole, QBrush(Qt::black, Qt::SolidPattern)}, {Qt::BackgroundRole, QColor(Qt::red)},
        {Qt::BackgroundRole, red}, {Qt::ForegroundRole, QVariant()}};
    QTest::newRow("fonts") << QList<Write>{
        {Qt::FontRole, font}, {Qt::FontRole, font}, {Qt::FontRole, QFont()},
        {Qt::FontRole, QStringLiteral("Arial")}, {Qt::FontRole, font}};
    QTest::newRow("font unset") << QList<Write>{{Qt::FontRole, QVariant()}, {Qt::FontRole, font}};
    // 1234567 needs more than 16 bits, so an editor type packed into a narrower field would come
    // back changed.
    QTest::newRow("editor types") << QList<Write>{
        {Qt::UserRole, 3}, {Qt::UserRole, QStringLiteral("no number")}, {Qt::UserRole, 4.7},
        {Qt::UserRole, 1234567}};
    // ToolTipRole is not among StoredRoles, so its write is followed through the change signals
    // and the record.
    QTest::newRow("other roles") << QList<Write>{
        {Qt::ToolTipRole, QStringLiteral("tip")}, {Qt::DecorationRole, QColor(Qt::blue)},
        {Qt::CheckStateRole, int(Qt::Checked)}, {Qt::UserRole + 1, QStringLiteral("mine")},
        {Qt::StatusTipRole, QStringLiteral("status")}, {Qt::SizeHintRole, QSize(3, 4)}};
    // The last two texts have 12 and 13 characters, so the text grows past twelve while every
    // other value is already set.
    QTest::newRow("everything") << QList<Write>{
        {Qt::EditRole, QStringLiteral("t")}, {Qt::FontRole, font}, {Qt::TextAlignmentRole, 0x84},
        {Qt::BackgroundRole, red}, {Qt::ForegroundRole, white}, {Qt::UserRole, 2},
        {Qt::EditRole, QStringLiteral("twelve chars")}, {Qt::EditRole, QStringLiteral("thirteen char")}};
}

// Written the same way, in a sheet and outside one, a cell and a storing item answer every role
// alike, report the same changes with the same roles, and give the same record.
void TestCellStorage::answersAsAStoringItem()
{
    QFETCH(QList<Write>, writes);
    Table table;
    table.newSheet(2, 2);
    QTableWidget plainTable(2, 2);
    // The tables take ownership of these two items and delete them.
    Cell *cell = new Cell;
    StoringCell *expected = new StoringCell;
    table.setItem(1, 1, cell);
    plainTable.setItem(1, 1, expected);
    // The loose pair belongs to no table, so it takes the path on which there is no model to
    // notify.
    Cell loose;
    StoringCell looseExpected;

    // The spies are made after setItem, so placing the items is not counted.
    QSignalSpy changes(table.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy expectedChanges(plainTable.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy itemChanges(&table, &QTableWidget::itemChanged);
    compareRoles(*cell, *expected, "new");
    for (int i = 0; i < writes.size(); ++i) {
        const QByteArray step = QByteArray::number(i);
        cell->setData(writes.at(i).role, writes.at(i).value);
        expected->setData(writes.at(i).role, writes.at(i).value);
        loose.setData(writes.at(i).role, writes.at(i).value);
        looseExpected.setData(writes.at(i).role, writes.at(i).value);
        compareRoles(*cell, *expected, step.constData());
        compareRoles(loose, looseExpected, step.constData());
        // The counts add up over all writes so far. A step that reports too much or too little
        // therefore fails at once, including writes of an equal value, which report nothing.
        QCOMPARE(changes.count(), expectedChanges.count());
        QCOMPARE(itemChanges.count(), expectedChanges.count());
        // The list of signals may still be empty, and last() needs an entry. Argument 2 of
        // dataChanged is the list of changed roles.
        if (!changes.isEmpty())
            QCOMPARE(changes.last().at(2), expectedChanges.last().at(2));
        // Fonts and brushes take a different form in each stream version, so equal bytes at one
        // version do not prove them at the other.
        for (const int version : {int(QDataStream::Qt_4_2), QDataStream().version()})
            QCOMPARE(recordOf(*cell, version), recordOf(*expected, version));
    }
}

void TestCellStorage::copiesKeepEverything()
{
    Table table;
    table.newSheet(2, 2);
    Cell *cell = table.ensureCell(0, 0);
    // 25 characters, so this is a long text; the copy gets a short one further down.
    cell->setData(Qt::EditRole, QStringLiteral("a text longer than twelve"));
    cell->setData(Qt::BackgroundRole, QColor(Qt::green));
    cell->setData(Qt::UserRole, 3);
    cell->setData(Qt::ToolTipRole, QStringLiteral("tip"));

    // clone() hands over a new item that no table owns, so the scoped pointer has to delete it.
    QScopedPointer<QTableWidgetItem> clone(cell->clone());
    Cell copy(*cell);
    Cell assigned;
    // The target already holds a text, which the assignment must replace.
    assigned.setData(Qt::EditRole, QStringLiteral("old"));
    assigned = *cell;
    const QList<const QTableWidgetItem *> copies = {clone.data(), &copy, &assigned};
    for (const QTableWidgetItem *other : copies) {
        compareRoles(*other, *cell, "copy");
        // A copy that kept the table of its original would report its changes to a table that does
        // not hold it.
        QVERIFY(!other->tableWidget());
    }
    // Changing the copy leaves the original alone.
    copy.setData(Qt::UserRole, 1);
    // The copy goes from a long text to a short one, which must not disturb the long text of the
    // original.
    copy.setData(Qt::EditRole, QStringLiteral("short"));
    QCOMPARE(cell->data(Qt::UserRole).toInt(), 3);
    QCOMPARE(cell->data(Qt::EditRole).toString(), QStringLiteral("a text longer than twelve"));
}

void TestCellStorage::textsOfEveryLength_data()
{
    QTest::addColumn<QString>("text");
    // The lengths sit closely on both sides of the step from 12 to 13 characters, with 0 and 40 as
    // the far ends.
    for (int n : {0, 1, 11, 12, 13, 40})
        QTest::newRow(qPrintable(QStringLiteral("%1 characters").arg(n))) << QString(n, QLatin1Char('x'));
    // Length counts UTF-16 units: these seven characters take two each, 14 in all.
    QTest::newRow("surrogate pairs") << QStringLiteral("\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604\U0001F605\U0001F606");
    QTest::newRow("formula in place") << QStringLiteral("=B1+1");
    QTest::newRow("escaped formula") << QStringLiteral("/=B1+1");
}

// A text comes back as written, as entered and as shown, and through a document.
void TestCellStorage::textsOfEveryLength()
{
    QFETCH(QString, text);
    Table table;
    table.newSheet(3, 3);
    // Both ways of asking for the entered text, through the table and through the item, must agree
    // with what is set here.
    table.setCellText(0, 0, text);
    QCOMPARE(table.cellText(0, 0, Qt::EditRole), text);
    QCOMPARE(table.item(0, 0)->data(Qt::EditRole).toString(), text);
    // A formula shows its computed value, so only other texts are compared as shown. The slash
    // that escapes a formula is dropped: /=B1+1 shows =B1+1.
    if (!text.startsWith(QLatin1Char('=')))
        QCOMPARE(table.cellText(0, 0, Qt::DisplayRole), text.startsWith(QLatin1String("/=")) ? text.mid(1) : text);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.plv"));
    QVERIFY(table.writeFile(path));
    Table read;
    QVERIFY(read.readFile(path));
    QCOMPARE(read.cellText(0, 0, Qt::EditRole), text);
    const QString again = dir.filePath(QStringLiteral("again.plv"));
    QVERIFY(read.writeFile(again));
    // Equal bytes on the second writing show that reading lost or altered nothing that the file
    // holds, formatting included.
    QCOMPARE(readBytes(again), readBytes(path));
}

// Cells read from the same bytes share their formatting; changing one changes only that one.
void TestCellStorage::sharedFormatIsCopiedOnChange()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.plv"));
    QFont font(QStringLiteral("DejaVu Serif"), 15);
    {
        // The writing table is gone before the file is read, so any sharing found below comes from
        // reading. The three cells get their formatting through separate calls and differ only in
        // text.
        Table table;
        table.newSheet(4, 3);
        for (int column = 0; column < 3; ++column) {
            table.setCellText(1, column, QStringLiteral("c%1").arg(column));
            table.setCellFont(1, column, font);
            table.setCellAlignment(1, column, 0x84);
            table.setCellEditorType(1, column, DecimalEditor);
        }
        QVERIFY(table.writeFile(path));
    }

    Table table;
    QVERIFY(table.readFile(path));
    const auto *first = static_cast<const Cell *>(table.item(1, 0));
    // This has to hold before anything is changed; without sharing, the checks below would say
    // nothing about copying on change.
    QVERIFY(first->formatting() == static_cast<const Cell *>(table.item(1, 2))->formatting());

    // Made after readFile, so only the three changes below are counted.
    QSignalSpy modified(&table, &Table::modified);
    // Each cell has a different field changed: the font in column 1, the background in column 2,
    // the editor type in column 0. A change that leaked through the shared formatting would show
    // in one of the other two.
    QFont bold = table.cellFont(1, 1);
    bold.setBold(true);
    table.setCellFont(1, 1, bold);
    table.setCellBackground(1, 2, QBrush(Qt::yellow, Qt::SolidPattern));
    table.setCellEditorType(1, 0, DateEditor);
    // One signal for each call. The editor type counts as well, although the item itself reports
    // no change for it.
    QCOMPARE(modified.count(), 3);

    QCOMPARE(table.cellFont(1, 1), bold);
    QCOMPARE(table.cellFont(1, 0), font);
    QCOMPARE(table.cellFont(1, 2), font);
    QCOMPARE(table.cellBackground(1, 2), QBrush(Qt::yellow, Qt::SolidPattern));
    QCOMPARE(table.cellBackground(1, 0), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(table.cellEditorType(1, 0), int(DateEditor));
    QCOMPARE(table.cellEditorType(1, 1), int(DecimalEditor));
    QCOMPARE(table.cellEditorType(1, 2), int(DecimalEditor));
    // None of the calls touched the alignment, so a cell that got its own copy of the formatting
    // must have taken this field along.
    for (int column = 0; column < 3; ++column)
        QCOMPARE(table.cellAlignment(1, column), 0x84);
}

// Records read one after another give each cell what its own record holds, whatever came
// before it: the same as reading each record on its own.
void TestCellStorage::readerSharesOnlyEqualBytes()
{
    QFont serif(QStringLiteral("DejaVu Serif"), 11);
    QFont sans(QStringLiteral("DejaVu Sans"), 11);
    // The first two cells have the same formatting. After them each record differs from the one
    // before: in font, then font and alignment, alignment and editor type, and last editor type
    // and background. A reader that compared only some of the fields would hand on a stale value.
    QList<Cell *> written = {cellOfFormat(serif, 0x81, 0), cellOfFormat(serif, 0x81, 0),
                             cellOfFormat(sans, 0x81, 0),  cellOfFormat(serif, 0x82, 0),
                             cellOfFormat(serif, 0x81, 4), cellOfFormat(serif, 0x81, 0)};
    // Only the text differs from the cell before, so this cell may share its formatting but not
    // its text.
    written[1]->setData(Qt::EditRole, QStringLiteral("second"));
    written[5]->setData(Qt::BackgroundRole, QBrush(Qt::blue, Qt::Dense3Pattern));

    for (const int version : {int(QDataStream::Qt_4_2), QDataStream().version()}) {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(version);
            for (const Cell *cell : std::as_const(written))
                out << *cell;
        }
        QDataStream in(bytes);
        in.setVersion(version);
        // One reader goes through all the records and can carry over what it met earlier. The
        // second stream below reads the same bytes with a separate >> for each cell, as the
        // measure.
        CellRecordReader reader(in);
        QDataStream alone(bytes);
        alone.setVersion(version);
        for (const Cell *cell : std::as_const(written)) {
            Cell read;
            reader.read(read);
            Cell single;
            alone >> single;
            compareRoles(read, single, "read");
            // The written cell is compared too, since both ways of reading could agree on the same
            // wrong value.
            QCOMPARE(read.data(Qt::TextAlignmentRole), cell->data(Qt::TextAlignmentRole));
            QCOMPARE(read.data(Qt::BackgroundRole), cell->data(Qt::BackgroundRole));
            QCOMPARE(read.data(Qt::UserRole), cell->data(Qt::UserRole));
            // Compared as strings, because a cell without text may answer with a different kind of
            // empty value once it has been read.
            QCOMPARE(read.data(Qt::EditRole).toString(), cell->data(Qt::EditRole).toString());
        }
        QCOMPARE(in.status(), QDataStream::Ok);
        // Nothing may be left over: a reader that recognises repeated bytes still has to step over
        // exactly one record each time.
        QVERIFY(in.atEnd());
    }
    // These cells were never placed in a table, so the test deletes them itself.
    qDeleteAll(written);
}

// The tests build table widgets, which need the application object that this macro creates before
// it runs them.
QTEST_MAIN(TestCellStorage)
#include "tst_cellstorage.moc"
