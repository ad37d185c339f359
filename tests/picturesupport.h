#pragma once

// Helpers of the picture tests: mouse events on a picture given where they happen on the
// sheet's viewport, so that a sequence of them stays put on the screen while the picture
// moves under the mouse; PNG files made by hand.

#include "sheet/graphic.h"
#include "sheet/table.h"

#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMouseEvent>

namespace PictureSupport {

inline void mouse(Table *table, Graphic *graphic, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                  Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *viewport = table->viewport();
    QMouseEvent event(type, QPointF(graphic->mapFrom(viewport, at)), QPointF(viewport->mapToGlobal(at)), button,
                      buttons, modifiers);
    QApplication::sendEvent(graphic, &event);
}

// A left-button drag from a point on the picture (widget coordinates) by motion, in one move.
inline void drag(Table *table, Graphic *graphic, const QPoint &from, const QPoint &motion,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint start = graphic->pos() + from;
    mouse(table, graphic, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, modifiers);
    mouse(table, graphic, QEvent::MouseMove, start + motion, Qt::NoButton, Qt::LeftButton, modifiers);
    mouse(table, graphic, QEvent::MouseButtonRelease, start + motion, Qt::LeftButton, Qt::NoButton, modifiers);
}

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    out << quint32(data.size());
    chunk += type + data;
    QByteArray crc;
    QDataStream(&crc, QIODevice::WriteOnly) << crc32(type + data);
    return chunk + crc;
}

// A well-formed PNG that declares width x height pixels but holds almost no data.
inline QByteArray pngDeclaring(quint32 width, quint32 height)
{
    QByteArray header;
    QDataStream(&header, QIODevice::WriteOnly) << width << height << quint8(8) << quint8(6) << quint8(0)
                                               << quint8(0) << quint8(0);
    return QByteArray::fromHex("89504E470D0A1A0A") + pngChunk("IHDR", header)
        + pngChunk("IDAT", qCompress(QByteArray(64, '\0')).mid(4)) + pngChunk("IEND", QByteArray());
}

} // namespace PictureSupport
