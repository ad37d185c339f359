#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

class QDataStream;
class QImage;
class QPainter;

// A picture floating over the sheet: a child widget of the table's viewport. The user drags
// it, resizes it by a corner (Shift keeps the aspect ratio) or sets its size in the
// properties dialog; each finished change is reported by a signal, from which the table makes
// an undo command. A kind of picture supplies its content through the four pure functions.
//
// The widget's position is in viewport coordinates and moves with the contents when the
// sheet scrolls. What is stored (records, commands) is the position in the sheet, measured
// from the sheet's top-left corner: the viewport position plus the scroll offset.
class Graphic : public QWidget
{
    Q_OBJECT

public:
    // A corner of the picture; as a resize argument, the corner that stays in place.
    enum BoundaryPosition {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3
    };
    Q_ENUM(BoundaryPosition)

    explicit Graphic(QWidget *parent);
    ~Graphic() override;

    // The natural size of the content.
    virtual QSize originalSize() const = 0;
    // The content as an image at its natural size.
    virtual void getImage(QImage &image) const = 0;
    // The kind's type code (qint16), then its content.
    virtual void saveData(QDataStream &stream) const = 0;
    // The content only: the type code was read by whoever chose the kind.
    virtual void loadData(QDataStream &stream) = 0;

    // Emits somethingChangedSignal(), then moves the widget (viewport coordinates).
    void moveGraphic(int x, int y);
    void moveGraphic(const QPoint &position);
    // The same in sheet coordinates.
    QPoint sheetPosition() const;
    void moveToSheetPosition(const QPoint &position);

    // Sets the display size (at least 5 x 5) keeping fixedCorner in place; with keepAspectRatio
    // the size is the largest of the proportions of the size at the press (or of the current
    // size) inside width x height. Reports nothing.
    void resizeGraphic(int width, int height, bool keepAspectRatio, BoundaryPosition fixedCorner);
    // resizeGraphic without the aspect ratio, as a change of the document: the sheet is told.
    void applySize(const QSize &size, BoundaryPosition fixedCorner);

    // The corner zone (5 x 5 pixels) holding point, in widget coordinates: 0 to 3, or -1.
    int cornerAt(const QPoint &point) const;
    void drawHandles(QPainter &painter);

    // The graphic record: type code and content, the position in the sheet (QPoint), display
    // width and height (qint16 each; -1 is the natural size).
    void save(QDataStream &stream) const;
    void load(QDataStream &stream);

    QSize currentSize() const;
    // The display size; an invalid size (-1, -1) is the content's natural size.
    QSize graphicSize() const;
    void setGraphicSize(const QSize &size);

public slots:
    void execPropertiesDialog();

signals:
    // Positions in the sheet: where the picture was at the press and where it is now.
    void graphicDraggedSignal(Graphic *graphic, QPoint oldPosition, QPoint newPosition);
    void graphicResizedSignal(Graphic *graphic, QSize oldSize, QSize newSize,
                              Graphic::BoundaryPosition fixedCorner);
    void graphicSelectedSignal(Graphic *graphic);
    void graphicContextMenuSignal(QPoint globalPosition);
    void somethingChangedSignal();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    // Gives the widget the size it shows the content at; kinds call it when the content changes.
    void fitToContent();

private:
    QSize shownSize() const;
    QPoint sheetOffset() const;

    QSize m_size{-1, -1};
    QPoint m_pressGlobalPos;
    // The position in the sheet at the last left press, so that the drag follows the mouse
    // exactly however the widget moves under it.
    QPoint m_pressPos;
    BoundaryPosition m_boundaryPosition = BottomRight;
    QSize m_pressSize{-1, -1};
    bool m_resizing = false;
    bool m_dragging = false;
};
