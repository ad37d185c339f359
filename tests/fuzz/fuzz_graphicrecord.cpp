// One graphic record at the default stream version, the form of the "Graphic" payload (documents
// carry them at Qt_4_2, behind their cells). A picture that reads is adopted by a sheet and painted
// with it, and its record is written and read back to the same bytes.
#include "fuzzsupport.h"

#include "sheet/graphic.h"
#include "sheet/table.h"

#include <QDataStream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Table *table = [] {
        Table *sheet = new Table;
        sheet->resize(300, 200);
        return sheet;
    }();
    table->newSheet(10, 5);

    const QByteArray input = Fuzz::bytes(data, size);
    QDataStream in(input);
    Graphic *graphic = table->readGraphic(in);
    if (!graphic)
        return 0;
    table->addGraphic(graphic);
    table->grab();

    const QByteArray written = table->graphicToByteArray(graphic);
    QDataStream again(written);
    Graphic *copy = table->readGraphic(again);
    if (!copy || again.status() != QDataStream::Ok || !again.atEnd())
        Fuzz::fail("a written graphic record does not read back");
    const bool same = table->graphicToByteArray(copy) == written;
    delete copy;
    if (!same)
        Fuzz::fail("a written graphic record reads back as another record");
    return 0;
}
