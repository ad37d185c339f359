// Paints Pellicor's embedded images and saves them as PNG files into the
// directory given on the command line. Everything is drawn from fixed
// coordinates, so every run gives the same pixels.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <cstdint>
#include <functional>

namespace {

// One palette for every image.
const QColor Ink(0x2b, 0x34, 0x40);
const QColor Paper(0xff, 0xff, 0xff);
const QColor PaperShade(0xd8, 0xe1, 0xeb);
const QColor Blue(0x2f, 0x6f, 0xd0);
const QColor BlueLight(0xa9, 0xc9, 0xf5);
const QColor BlueDark(0x1f, 0x4e, 0x9a);
const QColor Green(0x2a, 0x9d, 0x6f);
const QColor GreenLight(0xcd, 0xeb, 0xdd);
const QColor GreenDark(0x1a, 0x66, 0x4a);
const QColor Amber(0xf5, 0xb0, 0x3c);
const QColor AmberLight(0xff, 0xd6, 0x80);
const QColor AmberDark(0xd8, 0x8c, 0x1c);
const QColor Red(0xd6, 0x45, 0x41);
const QColor Steel(0x8c, 0x9a, 0xab);
const QColor SteelLight(0xdc, 0xe3, 0xea);
// Red, green and blue are equal, so saveGreyAlphaPng loses nothing when it reduces the colour to
// one grey value.
const QColor AlignGrey(0x30, 0x30, 0x30);

// 96 dpi, fixed so the files do not depend on the screen.
const int DotsPerMeter = 3780;

using Painter = std::function<void(QPainter &)>;

// Paints into a transparent image of w x h pixels. The painter works in a
// design box of dw x dh units, scaled uniformly and centred in the image.
QImage paintImage(int w, int h, qreal dw, qreal dh, const Painter &paint)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is painted over
    // it.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted, so all drawing is
        // finished by then.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The smaller ratio makes the whole box fit. For save.png, 133 / 44 = 3.02 and 105 / 38 =
        // 2.76, so 2.76 is used and about 5.7 pixels stay free on the left and on the right.
        const qreal scale = qMin(w / dw, h / dh);
        // Translation comes before scaling, so the margin is in image pixels, not in design units.
        p.translate((w - dw * scale) / 2, (h - dh * scale) / 2);
        p.scale(scale, scale);
        paint(p);
    }
    // PNG stores colours that aren't multiplied by alpha, so the premultiplied painting format is
    // converted back.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    out.setDotsPerMeterX(DotsPerMeter);
    out.setDotsPerMeterY(DotsPerMeter);
    return out;
}

QPen outlinePen(qreal width)
{
    // The width is in design units and grows with the painter's scale, so outlines keep their
    // proportion at any image size.
    return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills a shape and draws the common dark outline around it.
void shape(QPainter &p, const QPainterPath &path, const QBrush &fill, qreal outline)
{
    // Zero must become NoPen, since a QPen of width 0 still draws a one pixel line. The pen and
    // brush set here stay on the painter after the call.
    p.setPen(outline > 0 ? outlinePen(outline) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

void shapeRect(QPainter &p, const QRectF &r, const QBrush &fill, qreal outline, qreal radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    shape(p, path, fill, outline);
}

void line(QPainter &p, QPointF a, QPointF b, const QColor &color, qreal width,
          Qt::PenCapStyle cap = Qt::RoundCap)
{
    // Replaces the painter's pen and doesn't put the old one back, so callers that draw on
    // afterwards set their own.
    p.setPen(QPen(color, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawLine(a, b);
}

QPainterPath stroked(const QPainterPath &path, qreal width, Qt::PenCapStyle cap,
                     Qt::PenJoinStyle join = Qt::RoundJoin)
{
    // Turns a centre line into the closed outline of a thick stroke. The result can be filled,
    // united with other shapes and outlined in its turn, which a wide pen can't offer.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    // Matters for MiterJoin alone, where it lets narrow angles such as the top of the letter A
    // keep their point.
    stroker.setMiterLimit(8);
    return stroker.createStroke(path);
}

// A bold sans-serif capital A filling the box.
QPainterPath letterA(const QRectF &box, qreal stem)
{
    const qreal cx = box.center().x();
    const qreal top = box.top();
    const qreal bottom = box.bottom();
    // Half the distance between the feet, measured on the centre lines of the legs. A box 38 wide
    // with a stem of 9 gives 19 - 4.95 = 14.05.
    const qreal halfBase = box.width() / 2 - stem * 0.55;

    QPainterPath legs;
    // The legs start below the box because their flat ends are cut square to the slanted leg.
    // Clipping to the box later leaves level feet.
    legs.moveTo(cx - halfBase - stem * 0.2, bottom + stem * 0.6);
    legs.lineTo(cx, top + stem * 0.25);
    legs.lineTo(cx + halfBase + stem * 0.2, bottom + stem * 0.6);
    QPainterPath a = stroked(legs, stem, Qt::FlatCap, Qt::MiterJoin);

    const qreal barY = top + box.height() * 0.66;
    QPainterPath bar;
    // The bar is long enough to end inside the legs, so uniting them leaves no gap and no stub
    // sticking out.
    bar.addRect(QRectF(cx - halfBase * 0.8, barY - stem * 0.38, halfBase * 1.6, stem * 0.76));
    a = a.united(bar);

    QPainterPath clip;
    clip.addRect(box);
    // Cuts off what was drawn beyond the box, and simplified then merges the overlapping parts so
    // that no inner edges remain.
    return a.intersected(clip).simplified();
}

// A page with a folded top-right corner.
void page(QPainter &p, const QRectF &r, qreal fold, const QColor &fill, qreal outline)
{
    QPainterPath body;
    // The outline leaves out the top-right corner. For paintNew, with right edge 39, top 3 and a
    // fold of 11, the slanted edge runs from (28, 3) to (39, 14).
    body.moveTo(r.left(), r.top());
    body.lineTo(r.right() - fold, r.top());
    body.lineTo(r.right(), r.top() + fold);
    body.lineTo(r.right(), r.bottom());
    body.lineTo(r.left(), r.bottom());
    body.closeSubpath();
    shape(p, body, fill, outline);

    // The folded-over triangle lies inside the page along that slanted edge. It is drawn after the
    // body so that it covers the page colour.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    shape(p, corner, PaperShade, outline);
}

// Lines of text on a page.
void textLines(QPainter &p, const QRectF &r, int count, qreal width, const QColor &color)
{
    // The first line is at the top of the rectangle and the last at its bottom, so 4 lines in a
    // height of 14 are 4.67 apart. A single line gets step 0, which avoids dividing by zero.
    const qreal step = count > 1 ? r.height() / (count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + i * step;
        // The last line ends early, like the end of a paragraph. With a count of 1 that applies to
        // the only line: a width of 26 gives 15.6.
        const qreal right = (i == count - 1) ? r.left() + r.width() * 0.6 : r.right();
        line(p, QPointF(r.left(), y), QPointF(right, y), color, width, Qt::RoundCap);
    }
}

// A floppy disk in a box of 40 x 36 units at the origin.
void floppy(QPainter &p, qreal outline)
{
    QPainterPath body;
    body.moveTo(2, 0);
    body.lineTo(33, 0);
    // The cut-off corner of the disk. The other three are rounded by curves whose control point is
    // the square corner itself.
    body.lineTo(40, 7);
    body.lineTo(40, 34);
    body.quadTo(40, 36, 38, 36);
    body.lineTo(2, 36);
    body.quadTo(0, 36, 0, 34);
    body.lineTo(0, 2);
    body.quadTo(0, 0, 2, 0);
    body.closeSubpath();
    QLinearGradient bodyFill(0, 0, 40, 36);
    bodyFill.setColorAt(0, Blue.lighter(112));
    bodyFill.setColorAt(1, Blue.darker(108));
    shape(p, body, bodyFill, outline);

    // Metal shutter with its window.
    shapeRect(p, QRectF(9, 0, 21, 12), SteelLight, outline);
    // Painted over the shutter just drawn, and without an outline because it is already filled
    // with the outline colour.
    shapeRect(p, QRectF(22, 2.5, 5, 7), Ink, 0);

    // Label.
    QPainterPath label;
    label.addRoundedRect(QRectF(6, 18, 28, 18), 2, 2);
    shape(p, label, Paper, outline);
    // Two lines at y 23.5 and 30.5, the second one 12 units long instead of 20.
    textLines(p, QRectF(10, 23.5, 20, 7), 2, 1.8, BlueLight.darker(115));
}

// A pencil along the x axis with its point at the origin.
void pencil(QPainter &p, qreal length, qreal width, qreal outline)
{
    const qreal h = width / 2;
    // Everything along the pencil is derived from its width. For a width of 7.5 the wooden point
    // is 9.75 long.
    const qreal tip = width * 1.3;
    // Wooden point.
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(tip, -h);
    wood.lineTo(tip, h);
    wood.closeSubpath();
    shape(p, wood, QColor(0xf1, 0xd2, 0xa4), outline);
    // Graphite.
    QPainterPath lead;
    lead.moveTo(0, 0);
    // The same factor on both axes keeps the edges of the lead on the edges of the wood.
    lead.lineTo(tip * 0.38, -h * 0.38);
    lead.lineTo(tip * 0.38, h * 0.38);
    lead.closeSubpath();
    shape(p, lead, Ink, 0);
    // Body.
    const qreal bodyEnd = length - width * 1.1;
    // The ferrule takes 0.45 and the eraser 0.65 of the width, together the 1.1 held back in
    // bodyEnd, so the eraser ends exactly at length. With length 33 and width 7.5 the body runs
    // from 9.75 to 24.75.
    shapeRect(p, QRectF(tip, -h, bodyEnd - tip, width), Amber, outline);
    line(p, QPointF(tip, 0), QPointF(bodyEnd, 0), AmberDark, outline * 0.8, Qt::FlatCap);
    // Ferrule and eraser.
    shapeRect(p, QRectF(bodyEnd, -h, width * 0.45, width), SteelLight, outline);
    QPainterPath eraser;
    eraser.addRoundedRect(QRectF(bodyEnd + width * 0.45, -h, width * 0.65, width), width * 0.2,
                          width * 0.2);
    shape(p, eraser, Red.lighter(120), outline);
}

// A curved arrow: the undo arrow points left; redo is its mirror image.
void curvedArrow(QPainter &p, bool toRight)
{
    // Maps x to 32 - x, so the tip moves from 2.5 to 29.5. The transform stays on the painter,
    // which is fine while each arrow has an image of its own.
    if (toRight) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPainterPath shaft;
    shaft.moveTo(25, 27);
    shaft.cubicTo(29.5, 19, 26, 10, 15, 10.5);
    // The shaft ends inside the head, at the height of its tip, so its round cap is hidden once
    // the two are united.
    shaft.lineTo(12, 10.5);
    QPainterPath arrow = stroked(shaft, 5, Qt::RoundCap);

    QPainterPath head;
    head.moveTo(2.5, 10.5);
    head.lineTo(13.5, 1.5);
    head.lineTo(13.5, 19.5);
    head.closeSubpath();
    // One merged shape gets one outline. Drawn separately, the shaft and the head would show a
    // line where they meet.
    arrow = arrow.united(head).simplified();

    // The gradient runs straight down, so mirroring the arrow leaves its shading alone.
    QLinearGradient fill(0, 0, 0, 32);
    fill.setColorAt(0, Blue.lighter(118));
    fill.setColorAt(1, Blue);
    shape(p, arrow, fill, 1.6);
}

// ---------------------------------------------------------------------------
// The images.

void paintAlign(QPainter &p, Qt::Alignment align)
{
    p.setPen(Qt::NoPen);
    p.setBrush(AlignGrey);
    const int lengths[] = {22, 14, 22, 14};
    for (int i = 0; i < 4; ++i) {
        const int len = lengths[i];
        // Left is the default for every alignment other than the two tested below. The long bars
        // start at 4 in all three images, since (30 - 22) / 2 and 26 - 22 are both 4. The short
        // ones start at 4, 8 or 12.
        int x = 4;
        if (align == Qt::AlignHCenter)
            x = (30 - len) / 2;
        else if (align == Qt::AlignRight)
            x = 26 - len;
        // The image is painted at scale 1, so whole-number edges fall between pixels and the bars
        // stay sharp despite antialiasing.
        p.drawRect(QRectF(x, 5 + i * 6, len, 3));
    }
}

void paintApplicationIcon(QPainter &p)
{
    // A sheet with a green header row, row header column and a selected cell.
    const QRectF sheet(4, 5, 56, 54);
    QPainterPath body;
    body.addRoundedRect(sheet, 7, 7);

    p.save();
    // The plain rectangles below run into the rounded corners, and the row header fill even past
    // the bottom of the sheet. The clip trims them.
    p.setClipPath(body);
    p.fillRect(sheet, Paper);
    const qreal headerH = 12;
    const qreal headerW = 11;
    p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), headerH), Green);
    p.fillRect(QRectF(sheet.left(), sheet.top() + headerH, headerW, sheet.height()), GreenLight);

    const qreal x0 = sheet.left() + headerW;
    const qreal y0 = sheet.top() + headerH;
    // Three columns of (60 - 15) / 3 = 15 and four rows of (59 - 17) / 4 = 10.5 units.
    const qreal cellW = (sheet.right() - x0) / 3;
    const qreal cellH = (sheet.bottom() - y0) / 4;
    // A few filled cells that read as a small table of figures.
    p.fillRect(QRectF(x0 + cellW * 2, y0 + cellH * 3, cellW, cellH), AmberLight);
    p.setPen(QPen(Steel, 1.5));
    for (int c = 1; c < 3; ++c)
        p.drawLine(QPointF(x0 + c * cellW, sheet.top() + headerH), QPointF(x0 + c * cellW, sheet.bottom()));
    for (int r = 1; r < 4; ++r)
        p.drawLine(QPointF(sheet.left(), y0 + r * cellH), QPointF(sheet.right(), y0 + r * cellH));
    p.setPen(QPen(GreenDark, 1.5));
    p.drawLine(QPointF(x0, sheet.top()), QPointF(x0, sheet.bottom()));
    p.drawLine(QPointF(sheet.left(), y0), QPointF(sheet.right(), y0));
    p.setPen(QPen(Paper, 1.2));
    for (int c = 1; c < 3; ++c)
        p.drawLine(QPointF(x0 + c * cellW, sheet.top()), QPointF(x0 + c * cellW, y0));
    // Figures in the cells.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            // The remainder varies between 0, 1 and 2, which gives bars of 5.25, 7.5 and 9.75
            // units that look like numbers of different length.
            const qreal len = cellW * (0.35 + 0.15 * ((r + c * 2) % 3));
            const qreal right = x0 + (c + 1) * cellW - 3.5;
            line(p, QPointF(right - len, y0 + (r + 0.5) * cellH), QPointF(right, y0 + (r + 0.5) * cellH),
                 Steel.darker(115), 2.4, Qt::RoundCap);
        }
    }
    // The clip has to go before the frame of the current cell and the outline of the sheet are
    // drawn, because half of their width lies outside the sheet's edge.
    p.restore();

    // Current cell.
    p.setPen(QPen(Blue, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x0 + cellW * 2, y0 + cellH, cellW, cellH));
    line(p, QPointF(x0 + cellW * 2.2, y0 + cellH * 1.5), QPointF(x0 + cellW * 2.8, y0 + cellH * 1.5),
         Blue, 2.4, Qt::RoundCap);

    // Comes last so that it covers the ends of the grid lines and the edges of the fills.
    shape(p, body, Qt::NoBrush, 2.5);
}

void paintBackground(QPainter &p)
{
    // Colour bar: the same place as the text colour bar.
    shapeRect(p, QRectF(4, 38, 40, 7), Amber, 2, 1);

    // The bucket, tipped over so its mouth faces down to the right.
    p.save();
    // The bucket is described upright around the origin and tipped by the transform. That carries
    // the middle of its mouth from (0, -9) to about (25.4, 22.2), where the stream of paint
    // begins.
    p.translate(18, 17);
    p.rotate(125);
    // Body, bottom up.
    QPainterPath body;
    body.moveTo(-11, -9);
    body.lineTo(11, -9);
    body.lineTo(8, 11);
    body.quadTo(0, 13.5, -8, 11);
    body.closeSubpath();
    QLinearGradient bodyFill(-11, 0, 11, 0);
    bodyFill.setColorAt(0, Steel);
    bodyFill.setColorAt(0.45, SteelLight);
    bodyFill.setColorAt(1, Steel);
    shape(p, body, bodyFill, 2);
    // Handle lying over the body.
    QPainterPath handle;
    handle.moveTo(-10, -6);
    handle.cubicTo(-10, 12, 10, 12, 10, -6);
    p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handle);
    // Mouth, full of paint.
    QPainterPath mouth;
    mouth.addEllipse(QRectF(-11, -12.5, 22, 7));
    // Painted after the handle, so that the rim covers the handle's ends.
    shape(p, mouth, AmberDark, 2);
    p.restore();

    // Paint running out of the mouth into the bar.
    QPainterPath pour;
    // Drawn after the restore, in untilted coordinates, so the stream falls straight down and ends
    // at y 38, the top of the bar.
    pour.moveTo(27, 20.5);
    pour.cubicTo(33, 22, 36.5, 26, 37, 31);
    pour.lineTo(37, 38);
    pour.lineTo(32, 38);
    pour.lineTo(32, 32);
    pour.cubicTo(31.5, 29.5, 28, 28, 24, 27.5);
    pour.closeSubpath();
    shape(p, pour, Amber, 2);
    // A drop on its way down.
    QPainterPath drop;
    drop.moveTo(42, 25);
    drop.cubicTo(44.5, 29, 44.5, 33.5, 42, 33.5);
    drop.cubicTo(39.5, 33.5, 39.5, 29, 42, 25);
    drop.closeSubpath();
    shape(p, drop, Amber, 1.6);
}

void paintCopy(QPainter &p)
{
    const QRectF back(4, 3, 25, 31);
    page(p, back, 7, PaperShade.lighter(106), 2.2);
    textLines(p, QRectF(back.left() + 5, back.top() + 11, back.width() - 10, 14), 4, 2, BlueLight);

    // The front page overlaps the back one and therefore has to be drawn second.
    const QRectF front(18, 14, 26, 31);
    page(p, front, 7, Paper, 2.2);
    textLines(p, QRectF(front.left() + 5, front.top() + 11, front.width() - 10, 14), 4, 2, Blue);
}

// A scissor blade from its ring (base) to its point (tip).
QPainterPath blade(QPointF base, QPointF tip, qreal width, bool cutOnLeft)
{
    const QLineF axis(base, tip);
    // A vector of length 1, which needs base and tip to be different points.
    const QPointF dir = (tip - base) / axis.length();
    // The direction turned by a quarter. For a blade pointing straight up, (0, -1) becomes (1, 0),
    // so cutOnLeft puts the straight edge on the side of larger x, and the curved back on the
    // other.
    QPointF normal(-dir.y(), dir.x());
    if (!cutOnLeft)
        normal = -normal;
    const QPointF mid = base + (tip - base) * 0.45;
    QPainterPath path;
    path.moveTo(base + normal * (width / 2));
    path.lineTo(tip);
    path.quadTo(mid - normal * (width * 0.95), base - normal * (width / 2));
    path.closeSubpath();
    return path;
}

void paintCut(QPainter &p)
{
    const QPointF pivot(24, 21);
    const QPointF ringL(13, 38.5), ringR(35, 38.5);
    const qreal ringOuter = 7.5, ringInner = 4.3;

    auto ring = [&](QPointF c) {
        QPainterPath r;
        r.addEllipse(c, ringOuter, ringOuter);
        r.addEllipse(c, ringInner, ringInner);
        // With this rule the area inside both circles counts as outside, which turns the inner
        // circle into a hole.
        r.setFillRule(Qt::OddEvenFill);
        QLinearGradient fill(c.x(), c.y() - ringOuter, c.x(), c.y() + ringOuter);
        fill.setColorAt(0, Red.lighter(120));
        fill.setColorAt(1, Red.darker(110));
        shape(p, r, fill, 1.8);
    };
    auto arm = [&](QPointF ringCentre, QPointF tip, bool cutOnLeft) {
        const QLineF l(ringCentre, tip);
        const QPointF dir = (tip - ringCentre) / l.length();
        // Starts the neck 7.5 - 1.2 = 6.3 units from the centre, within the band of the ring, so
        // the ring drawn afterwards hides its square end.
        const QPointF base = ringCentre + dir * (ringOuter - 1.2);
        QPainterPath neck;
        neck.moveTo(base);
        neck.lineTo(pivot);
        // The blade begins 2 units before the pivot and so overlaps the neck. Without the overlap
        // the united arm could show a seam there.
        QPainterPath s = stroked(neck, 4.2, Qt::FlatCap).united(blade(pivot - dir * 2, tip, 5.2, cutOnLeft));
        QLinearGradient fill(0, 0, 48, 48);
        fill.setColorAt(0, Paper);
        fill.setColorAt(1, SteelLight.darker(110));
        shape(p, s.simplified(), fill, 1.8);
        ring(ringCentre);
    };

    // The blade pointing up-left belongs to the right ring, and lies below.
    arm(ringR, QPointF(11.5, 2.5), true);
    // The opposite flag turns this blade's straight edge towards that of the other one.
    arm(ringL, QPointF(36.5, 2.5), false);

    QPainterPath screw;
    screw.addEllipse(pivot, 2.3, 2.3);
    shape(p, screw, Steel, 1.5);
}

void paintFind(QPainter &p)
{
    const QPointF centre(19.5, 19.5);
    const qreal radius = 13;

    // Handle.
    line(p, QPointF(30, 30), QPointF(42.5, 42.5), Ink, 9, Qt::RoundCap);
    // A thinner line over the dark one leaves a border of 1.75 units on each side, as an outline
    // would.
    line(p, QPointF(31.5, 31.5), QPointF(42, 42), BlueDark, 5.5, Qt::RoundCap);

    // Glass.
    QRadialGradient glass(centre - QPointF(4, 4), radius * 1.4);
    glass.setColorAt(0, Paper);
    glass.setColorAt(1, BlueLight);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);
    // Highlight.
    p.setPen(QPen(Paper, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // therefore runs from 100 to 170 degrees, at the upper left.
    p.drawArc(QRectF(centre.x() - 8.5, centre.y() - 8.5, 17, 17), 100 * 16, 70 * 16);

    // Rim.
    p.setPen(QPen(Ink, 5));
    // Relies on the brush still being NoBrush, or the glass would be painted over. Coming last,
    // the rim also covers the edge of the glass and the near end of the handle.
    p.drawEllipse(centre, radius, radius);
}

void paintFont(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(letterA(QRectF(3, 3, 38, 38), 9));
}

void paintForeground(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawPath(letterA(QRectF(8, 2, 32, 32), 7.5));
    shapeRect(p, QRectF(4, 38, 40, 7), Red, 2, 1);
}

void paintNew(QPainter &p)
{
    page(p, QRectF(9, 3, 30, 42), 11, Paper, 2.5);
}

void paintOpen(QPainter &p)
{
    // Back of the folder with its tab.
    QPainterPath back;
    back.moveTo(6, 52);
    back.lineTo(6, 14);
    back.quadTo(6, 11, 9, 11);
    back.lineTo(22, 11);
    back.lineTo(26, 16);
    back.lineTo(50, 16);
    back.quadTo(53, 16, 53, 19);
    back.lineTo(53, 52);
    back.closeSubpath();
    shape(p, back, AmberDark, 2.5);

    // A page inside.
    shapeRect(p, QRectF(12, 21, 36, 24), Paper, 2);
    // The front flap starts at y 28 and hides the rest of the page, so there is room for just one
    // line, at 26.5. Its rectangle needs no height.
    textLines(p, QRectF(17, 26.5, 26, 0), 1, 2, BlueLight);

    // Front flap, swung open.
    QPainterPath front;
    front.moveTo(6, 52);
    front.lineTo(16, 30);
    front.quadTo(17, 28, 19.5, 28);
    front.lineTo(59, 28);
    front.quadTo(61.5, 28, 60.5, 30.5);
    front.lineTo(52, 52);
    front.closeSubpath();
    QLinearGradient fill(0, 28, 0, 52);
    fill.setColorAt(0, AmberLight);
    fill.setColorAt(1, Amber);
    shape(p, front, fill, 2.5);
}

void paintPaste(QPainter &p)
{
    // Board.
    QPainterPath board;
    board.addRoundedRect(QRectF(6, 8, 40, 51), 4, 4);
    QLinearGradient wood(0, 8, 0, 59);
    wood.setColorAt(0, QColor(0xd9, 0x9a, 0x4e));
    wood.setColorAt(1, QColor(0xb5, 0x76, 0x30));
    shape(p, board, wood, 2.5);
    shapeRect(p, QRectF(11, 15, 30, 38), QColor(0xf3, 0xe6, 0xd0), 0);

    // Clip.
    QPainterPath clip;
    clip.moveTo(16, 15);
    clip.lineTo(16, 8);
    clip.quadTo(16, 5, 19, 5);
    clip.lineTo(22, 5);
    clip.quadTo(22, 1, 26, 1);
    clip.quadTo(30, 1, 30, 5);
    clip.lineTo(33, 5);
    clip.quadTo(36, 5, 36, 8);
    clip.lineTo(36, 15);
    clip.closeSubpath();
    shape(p, clip, SteelLight, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(26, 5.5), 1.6, 1.6);

    // The page being pasted.
    const QRectF sheet(26, 24, 33, 37);
    // Drawn after the board and the clip because it lies on top of them at the lower right.
    page(p, sheet, 9, Paper, 2.5);
    textLines(p, QRectF(sheet.left() + 5, sheet.top() + 14, sheet.width() - 10, 16), 4, 2.4, Blue);
}

void paintSave(QPainter &p)
{
    // Centres the 40 x 36 disk in the 44 x 38 box passed for save.png and leaves room for the half
    // of the outline that lies outside the shape.
    p.translate(2, 1);
    floppy(p, 2.2);
}

void paintSaveAs(QPainter &p)
{
    // The smaller scale is meant for the disk alone. Without the restore the pencil's position and
    // size would shrink as well.
    p.save();
    p.translate(2, 5);
    p.scale(0.9, 0.9);
    floppy(p, 2.4);
    p.restore();

    // Puts the pencil's point at (25, 45). Turned by -52 degrees, its other end comes to about
    // (45.3, 19).
    p.translate(25, 45);
    p.rotate(-52);
    pencil(p, 33, 7.5, 1.8);
}

void paintSplash(QPainter &p, const QSize &size)
{
    const QRectF all(QPointF(0, 0), size);
    QLinearGradient bg(0, 0, size.width(), size.height());
    bg.setColorAt(0, QColor(0x16, 0x5a, 0x43));
    bg.setColorAt(1, QColor(0x2a, 0x9d, 0x6f));
    p.fillRect(all, bg);

    // The grid motif: a sheet of cells fading in from the left.
    const qreal cellW = 50, cellH = 22;
    const qreal gx = 215, gy = 30;
    p.save();
    // Used as a pen colour, the gradient depends on x, not on the line drawn. The horizontal lines
    // start at x 55 but are invisible up to 175, where the fade begins.
    QLinearGradient fade(gx - 40, 0, size.width(), 0);
    fade.setColorAt(0, QColor(255, 255, 255, 0));
    fade.setColorAt(0.35, QColor(255, 255, 255, 60));
    fade.setColorAt(1, QColor(255, 255, 255, 90));
    p.setPen(QPen(QBrush(fade), 1));
    // The half pixel puts a one pixel line on pixel centres, which keeps it from blurring over two
    // columns.
    for (qreal x = gx; x <= size.width(); x += cellW)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, size.height()));
    for (qreal y = gy; y <= size.height(); y += cellH)
        p.drawLine(QPointF(gx - 160, y + 0.5), QPointF(size.width(), y + 0.5));

    // A few cells filled in, as a table of figures with a total.
    const struct { int col, row; QColor color; } cells[] = {
        {2, 2, QColor(255, 255, 255, 40)}, {3, 2, QColor(255, 255, 255, 40)},
        {2, 3, QColor(255, 255, 255, 40)}, {3, 3, QColor(255, 255, 255, 40)},
        {2, 4, QColor(255, 255, 255, 40)}, {3, 4, QColor(255, 255, 255, 40)},
        {3, 5, QColor(0xf5, 0xb0, 0x3c)},
        {5, 8, QColor(255, 255, 255, 30)}, {6, 9, QColor(255, 255, 255, 30)},
        {4, 12, QColor(255, 255, 255, 25)},
    };
    // Starting one pixel in and being one smaller keeps the fill off the grid lines. Column 3, row
    // 5 gives a fill of 49 x 21 pixels at (366, 141).
    for (const auto &c : cells)
        p.fillRect(QRectF(gx + c.col * cellW + 1, gy + c.row * cellH + 1, cellW - 1, cellH - 1), c.color);
    // Bars of figures.
    p.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
    const int lens[] = {28, 18, 34, 22, 26, 30};
    for (int i = 0; i < 6; ++i) {
        // Fills columns 2 and 3 of rows 2 to 4 in turn. For i = 3 this is column 3, row 3, with a
        // bar of 22 pixels ending at 215 + 200 - 8 = 407.
        const int col = 2 + i % 2, row = 2 + i / 2;
        const qreal right = gx + (col + 1) * cellW - 8;
        const qreal y = gy + row * cellH + cellH / 2 + 0.5;
        p.drawLine(QPointF(right - lens[i], y), QPointF(right, y));
    }
    // The bar of the total, in dark green because it lies on the amber cell. It ends at x 407 like
    // the figures above it.
    p.setPen(QPen(QColor(0x16, 0x5a, 0x43), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(gx + 4 * cellW - 8 - 36, gy + 5 * cellH + cellH / 2 + 0.5),
               QPointF(gx + 4 * cellW - 8, gy + 5 * cellH + cellH / 2 + 0.5));
    // The current cell.
    p.setPen(QPen(Paper, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(gx + 3 * cellW + 0.5, gy + 5 * cellH + 0.5, cellW, cellH));
    // The small square at the lower right corner of the current cell, 6 pixels wide and painted
    // over its frame.
    p.fillRect(QRectF(gx + 4 * cellW - 2.5, gy + 6 * cellH - 2.5, 6, 6), Paper);
    p.restore();

    // The application icon, the name and the line under it.
    p.save();
    // The icon paints in its own 64 x 64 coordinates, so moving the origin is enough to place it.
    // The restore also undoes the pen and brush it leaves behind.
    p.translate(40, 148);
    paintApplicationIcon(p);
    p.restore();

    QFont title("DejaVu Sans");
    // A size in pixels doesn't depend on the screen's resolution, as a size in points would.
    title.setPixelSize(60);
    title.setBold(true);
    title.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(title);
    // The translucent shadow lies two pixels lower and further right, and has to be drawn before
    // the name.
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(QPointF(42, 278), QStringLiteral("Pellicor"));
    p.setPen(Paper);
    p.drawText(QPointF(40, 276), QStringLiteral("Pellicor"));

    QFont tagline("DejaVu Sans");
    tagline.setPixelSize(20);
    tagline.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(tagline);
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(QPointF(43, 310), QStringLiteral("A small spreadsheet"));

    // A thin rule along the bottom.
    p.fillRect(QRectF(0, size.height() - 6, size.width(), 6), QColor(0xf5, 0xb0, 0x3c));
}

// ---------------------------------------------------------------------------
// Writing.

quint32 crc32(const QByteArray &data)
{
    // One entry for each byte value, computed on the first call. The flag isn't guarded by a lock,
    // so calls have to stay on one thread.
    static quint32 table[256];
    static bool ready = false;
    if (!ready) {
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    // PNG's checksum starts with all bits set and is inverted at the end. For the nine bytes
    // "123456789" the result is 0xcbf43926.
    quint32 c = 0xffffffffu;
    for (char ch : data)
        c = table[(c ^ static_cast<quint8>(ch)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void appendBigEndian(QByteArray &out, quint32 v)
{
    // PNG stores numbers with the highest byte first, whatever the machine uses: 3780 is written
    // as 00 00 0e c4.
    out.append(static_cast<char>((v >> 24) & 0xff));
    out.append(static_cast<char>((v >> 16) & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
    out.append(static_cast<char>(v & 0xff));
}

void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    // Reads exactly four bytes of type. The checksum covers the type and the data, while the
    // length counts the data alone, so an empty IEND chunk has length 0.
    QByteArray body(type, 4);
    body.append(data);
    appendBigEndian(out, static_cast<quint32>(data.size()));
    out.append(body);
    appendBigEndian(out, crc32(body));
}

// QImage has no grey-with-alpha PNG output, so this writes one by hand:
// 8-bit grey plus 8-bit alpha (colour type 4), no filtering.
bool saveGreyAlphaPng(const QImage &image, const QString &fileName)
{
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray raw;
    // Each row takes one filter byte and two bytes per pixel. A 30 x 30 image needs 30 * 61 = 1830
    // bytes.
    raw.reserve(src.height() * (1 + src.width() * 2));
    for (int y = 0; y < src.height(); ++y) {
        // Every row must start with its filter type, and 0 means none. Without this byte a reader
        // would take the first grey value for it.
        raw.append('\0');
        const QRgb *row = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            // Invisible pixels get grey 0, so no colour is kept under full transparency.
            raw.append(static_cast<char>(alpha ? qGray(row[x]) : 0));
            raw.append(static_cast<char>(alpha));
        }
    }
    // qCompress puts a 4-byte length in front of the zlib stream.
    const QByteArray zlib = qCompress(raw, 9).mid(4);

    QByteArray ihdr;
    appendBigEndian(ihdr, static_cast<quint32>(src.width()));
    appendBigEndian(ihdr, static_cast<quint32>(src.height()));
    ihdr.append(char(8));  // bit depth
    ihdr.append(char(4));  // grey with alpha
    ihdr.append(char(0));  // deflate
    ihdr.append(char(0));  // adaptive filtering
    ihdr.append(char(0));  // no interlace

    QByteArray phys;
    appendBigEndian(phys, DotsPerMeter);
    appendBigEndian(phys, DotsPerMeter);
    phys.append(char(1));  // unit: metre

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The order matters: IHDR has to come first, pHYs before the image data, and IEND last.
    appendChunk(png, "IHDR", ihdr);
    appendChunk(png, "pHYs", phys);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", QByteArray());

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write or a failed flush counts as an error, so a full disk is reported. The file is
    // closed when it goes out of scope.
    return file.write(png) == png.size() && file.flush();
}

} // namespace

// Returns 0 when all images were written, 1 when the directory or an image failed, and 2 for a
// wrong number of arguments.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err << "usage: imagegen OUTPUT_DIRECTORY\n";
        return 2;
    }
    const QDir dir(args.at(1));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        err << "cannot create " << dir.path() << "\n";
        return 1;
    }

    QFont probe("DejaVu Sans");
    // QFontInfo names the font that is really used, which may be a substitute. That gives a
    // warning and no failure, as only the splash screen draws text; the letters in the icons are
    // paths.
    if (QFontInfo(probe).family() != QLatin1String("DejaVu Sans"))
        err << "warning: font \"DejaVu Sans\" not found; the splash screen will use "
            << QFontInfo(probe).family() << "\n";

    bool ok = true;
    // A failure is reported and remembered in ok, but the run goes on, so one pass tries every
    // image and lists all that failed.
    auto save = [&](const QString &name, const QImage &image) {
        const QString path = dir.filePath(name);
        if (!image.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            ok = false;
        }
    };
    // Shares ok with save, so a failure in either way of writing leads to exit code 1.
    auto saveGrey = [&](const QString &name, const QImage &image) {
        const QString path = dir.filePath(name);
        if (!saveGreyAlphaPng(image, path)) {
            err << "cannot write " << path << "\n";
            ok = false;
        }
    };

    saveGrey("alignLeft.png", paintImage(30, 30, 30, 30, [](QPainter &p) { paintAlign(p, Qt::AlignLeft); }));
    saveGrey("alignCenter.png", paintImage(30, 30, 30, 30, [](QPainter &p) { paintAlign(p, Qt::AlignHCenter); }));
    saveGrey("alignRight.png", paintImage(30, 30, 30, 30, [](QPainter &p) { paintAlign(p, Qt::AlignRight); }));

    save("applicationIcon.png", paintImage(64, 64, 64, 64, paintApplicationIcon));
    save("background.png", paintImage(48, 48, 48, 48, paintBackground));
    save("copy.png", paintImage(48, 48, 48, 48, paintCopy));
    save("cut.png", paintImage(128, 128, 48, 48, paintCut));
    save("find.png", paintImage(48, 48, 48, 48, paintFind));
    save("font.png", paintImage(44, 44, 44, 44, paintFont));
    save("foreground.png", paintImage(48, 48, 48, 48, paintForeground));
    save("new.png", paintImage(48, 48, 48, 48, paintNew));
    save("open.png", paintImage(64, 64, 64, 64, paintOpen));
    save("paste.png", paintImage(64, 64, 64, 64, paintPaste));
    save("redo.png", paintImage(32, 32, 32, 32, [](QPainter &p) { curvedArrow(p, true); }));
    save("undo.png", paintImage(32, 32, 32, 32, [](QPainter &p) { curvedArrow(p, false); }));
    save("save.png", paintImage(133, 105, 44, 38, paintSave));
    save("saveAs.png", paintImage(128, 128, 48, 48, paintSaveAs));

    const QSize splashSize(500, 378);
    // The splash screen is opaque and laid out directly in pixels, so it doesn't go through
    // paintImage, with its transparent ground and scaling.
    QImage splash(splashSize, QImage::Format_RGB32);
    splash.fill(Qt::black);
    {
        // As in paintImage, the block ends the painter before the image is used further.
        QPainter p(&splash);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintSplash(p, splashSize);
    }
    splash.setDotsPerMeterX(DotsPerMeter);
    splash.setDotsPerMeterY(DotsPerMeter);
    save("splashscreen.png", splash);

    return ok ? 0 : 1;
}
