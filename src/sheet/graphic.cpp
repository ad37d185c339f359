/*
 * Handles the mouse, geometry, painting and storage of a picture widget, leaving its content to
 * the pure virtual functions. A left press records the starting position or size, moves compute
 * the new geometry from that record, and the release reports the result by signal and clears the
 * gesture flags. The wanted display size lives in m_size, apart from the widget's own size, and
 * painting brings the widget back to it. Positions are converted between viewport and sheet
 * through the table's scroll offset.
 */
#include "sheet/graphic.h"

#include "dialogs/graphicpropertiesdialog.h"
#include "sheet/table.h"

#include <QContextMenuEvent>
#include <QDataStream>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int CornerZone = 5;
constexpr int HandleSize = 10;
constexpr int MinimumSide = 5;
// The record keeps each side in 16 bits.
constexpr int LargestStoredSide = 32767;

// Only the upper end is limited: 40000 becomes 32767, while -1, the natural size, passes
// unchanged.
qint16 storedSide(int side)
{
    return qint16(qMin(side, LargestStoredSide));
}

} // namespace

Graphic::Graphic(QWidget *parent)
    : QWidget(parent)
{
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setFocusPolicy(Qt::ClickFocus);
    // Without tracking, Qt sends moves only while a button is held, and the hover cursors would
    // never change.
    setMouseTracking(true);
    // Not shown with its parent: only the table shows a picture, when it adopts it.
    hide();
}

Graphic::~Graphic() = default;

void Graphic::moveGraphic(int x, int y)
{
    // Loading and every drag step pass through here too, so the signal also goes out then, and
    // directly connected slots still see the old position.
    emit somethingChangedSignal();
    move(x, y);
}

void Graphic::moveGraphic(const QPoint &position)
{
    moveGraphic(position.x(), position.y());
}

// The viewport moves its children with the contents, so a point of the sheet stays at
// viewport position minus scroll offset.
QPoint Graphic::sheetOffset() const
{
    // The offset applies only to a direct child of a table's viewport. Under any other parent it
    // is zero, and sheet and widget positions coincide.
    const QWidget *viewport = parentWidget();
    const Table *table = viewport ? qobject_cast<const Table *>(viewport->parentWidget()) : nullptr;
    return table && table->viewport() == viewport ? table->scrollOffset() : QPoint();
}

QPoint Graphic::sheetPosition() const
{
    // Scrolled down by 200, a picture at viewport y 30 is at sheet y 230.
    return pos() + sheetOffset();
}

void Graphic::moveToSheetPosition(const QPoint &position)
{
    moveGraphic(position - sheetOffset());
}

void Graphic::resizeGraphic(int width, int height, bool keepAspectRatio, BoundaryPosition fixedCorner)
{
    if (keepAspectRatio) {
        // During a corner drag the proportions come from the press, so rounding does not build up
        // from move to move. A 200 x 100 picture asked to fit 300 x 120 becomes 240 x 120.
        QSize base = m_resizing ? m_pressSize : size();
        base.scale(width, height, Qt::KeepAspectRatio);
        width = base.width();
        height = base.height();
    }
    // Dragging past the fixed corner gives sides of zero or less. The floor comes after the
    // scaling, so a very flat picture can lose its proportions: 40 x 2 becomes 40 x 5.
    width = qMax(width, MinimumSide);
    height = qMax(height, MinimumSide);
    // Must be set before the repaint: paintEvent() fits the widget to m_size, and an old value
    // there would undo the resize.
    m_size = QSize(width, height);

    int x = this->x();
    int y = this->y();
    // Uses the width from before setGeometry(): at x 100, shrinking from 80 to 50 moves x to 130,
    // so the right edge stays at 180.
    if (fixedCorner == TopRight || fixedCorner == BottomRight)
        x += this->width() - width;
    if (fixedCorner == BottomLeft || fixedCorner == BottomRight)
        y += this->height() - height;
    setGeometry(x, y, width, height);
    repaint();
}

void Graphic::applySize(const QSize &size, BoundaryPosition fixedCorner)
{
    resizeGraphic(size.width(), size.height(), false, fixedCorner);
    emit somethingChangedSignal();
}

int Graphic::cornerAt(const QPoint &point) const
{
    const int x = point.x();
    const int y = point.y();
    // At width 100 the zones are columns 0 to 4 and 95 to 99. On a small picture they overlap and
    // the first match below wins, so at 5 x 5 every point is TopLeft.
    const bool left = x <= CornerZone - 1;
    const bool top = y <= CornerZone - 1;
    const bool right = x >= width() - CornerZone;
    const bool bottom = y >= height() - CornerZone;
    if (left && top)
        return TopLeft;
    if (right && top)
        return TopRight;
    if (left && bottom)
        return BottomLeft;
    if (right && bottom)
        return BottomRight;
    return -1;
}

void Graphic::drawHandles(QPainter &painter)
{
    const int w = width();
    const int h = height();
    if (!hasFocus() || w < HandleSize || h < HandleSize)
        return;
    painter.fillRect(0, 0, HandleSize, HandleSize, Qt::gray);
    painter.fillRect(w - HandleSize, 0, HandleSize, HandleSize, Qt::gray);
    painter.fillRect(0, h - HandleSize, HandleSize, HandleSize, Qt::gray);
    painter.fillRect(w - HandleSize, h - HandleSize, HandleSize, HandleSize, Qt::gray);
}

void Graphic::save(QDataStream &stream) const
{
    saveData(stream);
    // Sides beyond the 16-bit field are stored as the largest it holds, never wrapped.
    stream << sheetPosition() << storedSide(m_size.width()) << storedSide(m_size.height());
}

void Graphic::load(QDataStream &stream)
{
    // The content comes first because fitToContent() may need its natural size.
    loadData(stream);
    QPoint position;
    qint16 width = -1;
    qint16 height = -1;
    stream >> position >> width >> height;
    // -1 is the natural size; anything below reads the same.
    m_size = QSize(qMax<int>(width, -1), qMax<int>(height, -1));
    fitToContent();
    // Far outside any sheet, the widget's geometry would overflow: a position is kept within
    // the range Qt gives a widget's size.
    moveToSheetPosition(QPoint(qBound(-QWIDGETSIZE_MAX, position.x(), QWIDGETSIZE_MAX),
                               qBound(-QWIDGETSIZE_MAX, position.y(), QWIDGETSIZE_MAX)));
}

QSize Graphic::currentSize() const
{
    return size();
}

QSize Graphic::graphicSize() const
{
    return m_size;
}

void Graphic::setGraphicSize(const QSize &size)
{
    m_size = size;
    fitToContent();
}

void Graphic::execPropertiesDialog()
{
    GraphicPropertiesDialog dialog(originalSize(), size(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Unlike a corner drag, nothing has been resized yet when the signal goes out; applying the
    // size is left to its receiver.
    const QSize selected = dialog.selectedSize();
    if (selected != size())
        emit graphicResizedSignal(this, size(), selected, TopLeft);
}

void Graphic::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPos = sheetPosition();
        m_pressGlobalPos = event->globalPosition().toPoint();
        // Opposite corners add up to 3, so grabbing BottomRight (3) fixes TopLeft (0). A press
        // outside the corners starts a drag.
        const int corner = cornerAt(event->position().toPoint());
        if (corner == -1) {
            m_dragging = true;
            setCursor(Qt::ClosedHandCursor);
        } else {
            // The corner opposite the grabbed one stays in place.
            m_boundaryPosition = BoundaryPosition(3 - corner);
            m_resizing = true;
            m_pressSize = size();
        }
    }
    emit graphicSelectedSignal(this);
    event->accept();
}

void Graphic::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton) {
        switch (cornerAt(event->position().toPoint())) {
        case TopLeft:
        case BottomRight:
            setCursor(Qt::SizeFDiagCursor);
            break;
        case TopRight:
        case BottomLeft:
            setCursor(Qt::SizeBDiagCursor);
            break;
        default:
            setCursor(Qt::OpenHandCursor);
            break;
        }
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;

    // From the state at the press, so the motion stays exact while the widget moves.
    const QPoint d = event->globalPosition().toPoint() - m_pressGlobalPos;
    if (m_dragging) {
        moveToSheetPosition(m_pressPos + d);
    } else if (m_resizing) {
        const int pw = m_pressSize.width();
        const int ph = m_pressSize.height();
        // A side grows when the mouse moves away from the fixed corner. With BottomRight fixed, a
        // 100 x 80 picture and a motion of (-20, -10) give 120 x 90.
        const bool fixedLeft = m_boundaryPosition == TopLeft || m_boundaryPosition == BottomLeft;
        const bool fixedTop = m_boundaryPosition == TopLeft || m_boundaryPosition == TopRight;
        resizeGraphic(fixedLeft ? pw + d.x() : pw - d.x(), fixedTop ? ph + d.y() : ph - d.y(),
                      event->modifiers().testFlag(Qt::ShiftModifier), m_boundaryPosition);
    }
}

void Graphic::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A click without motion reports no drag.
    if (m_dragging && sheetPosition() != m_pressPos) {
        emit graphicDraggedSignal(this, m_pressPos, sheetPosition());
        emit somethingChangedSignal();
    } else if (m_resizing) {
        emit graphicResizedSignal(this, m_pressSize, size(), m_boundaryPosition);
        emit somethingChangedSignal();
    }
    m_resizing = false;
    m_dragging = false;
    unsetCursor();
}

void Graphic::mouseDoubleClickEvent(QMouseEvent *)
{
    // Qt's default handler would treat this as another press and start a gesture.
    execPropertiesDialog();
}

void Graphic::contextMenuEvent(QContextMenuEvent *event)
{
    emit graphicContextMenuSignal(event->globalPos());
}

QSize Graphic::shownSize() const
{
    // One negative side is enough to make the size invalid, so 100 x -1 also shows the natural
    // size.
    return m_size.isValid() ? m_size : originalSize();
}

void Graphic::fitToContent()
{
    const QSize shown = shownSize();
    if (size() != shown)
        resize(shown);
}

void Graphic::paintEvent(QPaintEvent *)
{
    // The size must be settled before the image is compared with it below.
    fitToContent();
    QImage image;
    getImage(image);
    QPainter painter(this);
    // The painter scales only what is visible: no copy of the image at the display size,
    // which has no upper limit.
    if (image.size() == size()) {
        painter.drawImage(QPoint(0, 0), image);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), image);
    }
    drawHandles(painter);
}
