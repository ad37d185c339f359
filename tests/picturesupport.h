#pragma once

// Helpers of the picture tests: mouse events on a picture given where they happen on the
// sheet's viewport, so that a sequence of them stays put on the screen while the picture
// moves under the mouse.

#include "sheet/graphic.h"
#include "sheet/table.h"

#include <QApplication>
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

} // namespace PictureSupport
