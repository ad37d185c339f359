// The sheet's pictures: the list, adopting and removing, their records, and the commands
// made from finished drags and resizes.
#include "sheet/table.h"

#include "commands/graphicdraggedcommand.h"
#include "commands/graphicresizedcommand.h"
#include "sheet/picturegraphic.h"

#include <QDataStream>
#include <QHeaderView>
#include <QIODevice>
#include <QImage>
#include <QUndoStack>

void Table::addGraphic(Graphic *graphic)
{
    if (!graphic)
        return;
    if (!m_graphics.contains(graphic)) {
        m_graphics.append(graphic);
        connect(graphic, &Graphic::graphicDraggedSignal, this, &Table::graphicDraggedSlot);
        connect(graphic, &Graphic::graphicResizedSignal, this, &Table::graphicResizedSlot);
        connect(graphic, &Graphic::graphicSelectedSignal, this, &Table::graphicSelectedSlot);
        connect(graphic, &Graphic::graphicContextMenuSignal, this, &Table::graphicContextMenuSignal);
        connect(graphic, &Graphic::somethingChangedSignal, this, &Table::someThingChanged);
    }
    graphic->show();
    someThingChanged();
}

void Table::hideGraphic(int index)
{
    if (index >= 0 && index < m_graphics.size())
        m_graphics.at(index)->hide();
    someThingChanged();
}

void Table::removeGraphic(Graphic *graphic)
{
    for (int index = 0; index < m_graphics.size(); ++index) {
        if (m_graphics.at(index) == graphic)
            hideGraphic(index);
    }
    if (m_selectedGraphic == graphic)
        m_selectedGraphic = nullptr;
}

Graphic *Table::newGraphic(int type)
{
    if (type != PictureGraphic::TypeCode)
        return nullptr;
    return new PictureGraphic(viewport(), QImage());
}

Graphic *Table::graphicAt(int index) const
{
    return m_graphics.value(index, nullptr);
}

int Table::graphicCount() const
{
    return int(m_graphics.size());
}

Graphic *Table::selectedGraphic() const
{
    return m_selectedGraphic;
}

QByteArray Table::graphicToByteArray(Graphic *graphic) const
{
    QByteArray bytes;
    if (graphic) {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        graphic->save(stream);
    }
    return bytes;
}

Graphic *Table::readGraphic(QDataStream &stream)
{
    qint16 type = -1;
    stream >> type;
    if (stream.status() != QDataStream::Ok)
        return nullptr;
    Graphic *graphic = newGraphic(type);
    if (!graphic)
        return nullptr;
    graphic->load(stream);
    // A record cut short makes no picture.
    if (stream.status() != QDataStream::Ok) {
        delete graphic;
        return nullptr;
    }
    return graphic;
}

QPoint Table::scrollOffset() const
{
    return QPoint(horizontalHeader()->offset(), verticalHeader()->offset());
}

void Table::writeGraphics(QDataStream &stream) const
{
    // A picture is on the sheet when it is listed and not hidden, whether or not the window
    // is on screen.
    for (const Graphic *graphic : m_graphics) {
        if (!graphic->isHidden())
            graphic->save(stream);
    }
}

bool Table::readGraphics(QDataStream &stream)
{
    // Records carry no length: after one that cannot be read, nothing more can be.
    while (!stream.atEnd()) {
        Graphic *graphic = readGraphic(stream);
        if (!graphic)
            return false;
        addGraphic(graphic);
    }
    return stream.status() == QDataStream::Ok;
}

void Table::deleteGraphics()
{
    qDeleteAll(m_graphics);
    m_graphics.clear();
    m_selectedGraphic = nullptr;
}

void Table::graphicSelectedSlot(Graphic *graphic)
{
    m_selectedGraphic = graphic;
}

void Table::graphicDraggedSlot(Graphic *graphic, QPoint oldPosition, QPoint newPosition)
{
    m_undoStack->push(new GraphicDraggedCommand(graphic, oldPosition, newPosition));
}

void Table::graphicResizedSlot(Graphic *graphic, QSize oldSize, QSize newSize, Graphic::BoundaryPosition fixedCorner)
{
    m_undoStack->push(new GraphicResizedCommand(graphic, oldSize, newSize, fixedCorner));
}

void Table::mousePressEvent(QMouseEvent *event)
{
    // A press on a picture goes to the picture; one on the sheet deselects it.
    m_selectedGraphic = nullptr;
    QTableWidget::mousePressEvent(event);
}

void Table::scrollContentsBy(int dx, int dy)
{
    const QPoint before = scrollOffset();
    QTableWidget::scrollContentsBy(dx, dy);
    // A viewport that is not visible does not move its children when it scrolls: keep the
    // pictures over the same part of the sheet all the same.
    if (viewport()->isVisible())
        return;
    const QPoint moved = before - scrollOffset();
    if (moved.isNull())
        return;
    for (QWidget *child : viewport()->findChildren<Graphic *>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + moved);
}
