// Table::readFile on arbitrary bytes; whatever it read is written again and read back.
#include "fuzzsupport.h"

#include "sheet/table.h"

#include <QFile>

namespace {

// Past a few thousand positions a sheet only costs time: the cells are read the same way, and
// the limits of the size have tests of their own.
constexpr qint64 MaxPositions = 1 << 16;

qint64 positionsAsked(const QByteArray &bytes)
{
    if (bytes.size() < 8)
        return 0;
    const auto count = [&bytes](int at) { return qMax(0, int(qint16(quint8(bytes[at]) << 8 | quint8(bytes[at + 1])))); };
    return qint64(count(4)) * count(6);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (positionsAsked(Fuzz::bytes(data, size)) > MaxPositions)
        return -1;

    static const QString input = Fuzz::scratchFile(QStringLiteral("input.plv"));
    static const QString again = Fuzz::scratchFile(QStringLiteral("again.plv"));
    // A table costs more to make than most documents to read, and reading replaces the whole
    // document: the same two serve every input.
    static Table *table = new Table;
    static Table *reread = new Table;
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(Fuzz::bytes(data, size)) != qint64(size))
            Fuzz::fail("cannot write the input file");
    }

    table->newSheet(1, 1);
    if (!table->readFile(input))
        return 0;
    // Anything that reads can be saved, and the saved document reads back.
    if (!table->writeFile(again))
        Fuzz::fail("a document that was read cannot be written");
    if (!reread->readFile(again) || reread->rowCount() != table->rowCount()
        || reread->columnCount() != table->columnCount())
        Fuzz::fail("a written document does not read back");
    return 0;
}
