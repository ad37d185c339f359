#pragma once

// The cell record harnesses: a record read at one stream version is painted as a sheet shows it,
// then written at both versions, and each written record reads back to the same bytes.

#include "fuzzsupport.h"

#include "sheet/cell.h"
#include "sheet/cellrecord.h"
#include "sheet/table.h"

#include <QBrush>
#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QImage>
#include <QLinearGradient>
#include <QConicalGradient>
#include <QRadialGradient>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <memory>

namespace Fuzz {

inline QByteArray cellRecord(const Cell &cell, int version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    out << cell;
    return bytes;
}

// Qt moves a radial gradient's focal point into its circle when it reads one, and for far-off
// points not exactly the same way twice: the comparison leaves a gradient's geometry out.
// Qt keeps a spread or coordinate mode outside its enumeration as it was read (and paints it
// like the default); the harnesses are built without the enumeration check for that.
inline QBrush withoutGeometry(const QBrush &brush)
{
    const QGradient *gradient = brush.gradient();
    if (!gradient)
        return brush;
    QGradient plain;
    switch (gradient->type()) {
    case QGradient::LinearGradient: plain = QLinearGradient(); break;
    case QGradient::RadialGradient: plain = QRadialGradient(); break;
    case QGradient::ConicalGradient: plain = QConicalGradient(); break;
    default: return brush;
    }
    plain.setStops(gradient->stops());
    plain.setSpread(gradient->spread());
    plain.setCoordinateMode(gradient->coordinateMode());
    plain.setInterpolationMode(gradient->interpolationMode());
    QBrush result(plain);
    result.setTransform(brush.transform());
    return result;
}

// The record of the cell, its gradients without their geometry.
inline QByteArray comparableRecord(const Cell &cell, int version)
{
    const std::unique_ptr<QTableWidgetItem> copy(cell.clone());
    for (int role : {int(Qt::BackgroundRole), int(Qt::ForegroundRole)})
        copy->setData(role, withoutGeometry(cell.data(role).value<QBrush>()));
    return cellRecord(*static_cast<Cell *>(copy.get()), version);
}

inline int fuzzCellRecord(const uint8_t *data, size_t size, int version)
{
    const QByteArray input = bytes(data, size);
    QDataStream in(input);
    in.setVersion(version);
    Cell cell;
    in >> cell;

    // Painted by the sheet's own delegate, as a cell of a sheet.
    static Table *table = [] {
        Table *sheet = new Table;
        sheet->newSheet(1, 1);
        sheet->resize(300, 200);
        return sheet;
    }();
    table->setItem(0, 0, cell.clone());
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualItemRect(table->item(0, 0));
    QImage image(option.rect.size() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        painter.translate(-option.rect.topLeft());
        table->itemDelegate()->paint(&painter, option, table->model()->index(0, 0));
    }

    for (int writeVersion : {int(QDataStream::Qt_4_2), int(QDataStream().version())}) {
        const QByteArray written = cellRecord(cell, writeVersion);
        QDataStream again(written);
        again.setVersion(writeVersion);
        Cell copy;
        again >> copy;
        if (again.status() != QDataStream::Ok || !again.atEnd())
            fail("a written record does not read back");
        if (comparableRecord(copy, writeVersion) != comparableRecord(cell, writeVersion))
            fail("a written record reads back as another record");
    }
    return 0;
}

} // namespace Fuzz
