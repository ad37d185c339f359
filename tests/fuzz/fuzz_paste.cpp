// Table::paste of arbitrary payloads. The first byte picks the format (bits 0-1: "Cell",
// "Graphic", plain text) and the place (bits 2-3 the row, bits 4-5 the column); the rest is the
// payload. After a paste every cell's shown value is read and the sheet is painted; a block
// that was placed is copied out and pasted back in its place.
#include "fuzzsupport.h"

#include "formula/evaluationscope.h"
#include "sheet/table.h"

#include <QMimeData>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return -1;
    static Table *table = [] {
        Table *sheet = new Table;
        sheet->resize(300, 200);
        return sheet;
    }();
    table->newSheet(16, 8);
    table->setCellText(0, 0, QStringLiteral("=SUM(A2:H16)"));

    const quint8 selector = data[0];
    const QByteArray payload = Fuzz::bytes(data + 1, size - 1);
    const int row = selector >> 2 & 3;
    const int column = selector >> 4 & 3;
    QMimeData mime;
    switch (selector & 3) {
    case 0: mime.setData(Table::CellFormat, payload); break;
    case 1: mime.setData(Table::GraphicFormat, payload); break;
    default: mime.setText(QString::fromUtf8(payload)); break;
    }
    if (!table->paste(&mime, row, column))
        return 0;

    {
        const EvaluationScope scope;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                table->cellText(r, c, Qt::DisplayRole);
    }
    table->grab();

    const QTableWidgetSelectionRange block = table->selectedRange();
    if (block.rowCount() > 0 && block.columnCount() > 0) {
        QMimeData copied;
        copied.setData(Table::CellFormat, table->rangeToByteArray(block));
        if (!table->paste(&copied, block.topRow(), block.leftColumn()))
            Fuzz::fail("a copied block does not paste back in its place");
    }
    return 0;
}
