#include "ArtKit.h"
#include "Pictures.h"

#include <QPainter>

#include <cmath>

namespace zevavir::art {

namespace {

// Shippo (seven treasures): overlapping rings, printed faintly over the paper.
void drawShippo(QPainter& p, const QRectF& area, qreal r, const QColor& colour)
{
    p.save();
    p.setClipRect(area);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.4));
    for (int j = -1; j * r <= area.height() + r; ++j)
        for (int i = -1; i * r <= area.width() + r; ++i)
            if ((i + j) % 2 == 0) p.drawEllipse(QPointF(area.left() + i * r, area.top() + j * r), r, r);
    p.restore();
}

// A bracket at each inner corner of the border, like the metal fittings of a
// lacquered box.
void drawCornerFittings(QPainter& p, const QRectF& frame, qreal arm)
{
    p.save();
    p.setPen(QPen(palette::ink, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF corners[4] = {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()};
    const QPointF dirs[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int k = 0; k < 4; ++k) {
        const QPointF c = corners[k], d = dirs[k];
        QPolygonF l;
        l << c + QPointF(d.x() * arm, 0) << c << c + QPointF(0, d.y() * arm);
        p.drawPolyline(l);
        QPolygonF l2;
        const QPointF c2 = c + d * 14;
        l2 << c2 + QPointF(d.x() * (arm - 22), 0) << c2 << c2 + QPointF(0, d.y() * (arm - 22));
        p.setPen(QPen(palette::vermilion, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPolyline(l2);
        p.setPen(QPen(palette::ink, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.fillRect(QRectF(c2 + d * 12 - QPointF(7, 7), QSizeF(14, 14)), palette::vermilion);
    }
    p.restore();
}

}  // namespace

QImage drawCover()
{
    const QSize size(1712, 1190);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintPaper(p, image.rect(), palette::paper, 4401, 1.6);

    const QRectF outer = QRectF(image.rect()).adjusted(46, 46, -46, -46);
    const QRectF inner = outer.adjusted(20, 20, -20, -20);
    QColor pattern = palette::paperDeep.darker(103);
    drawShippo(p, inner, 56, pattern);

    // Border: heavy ink line, a fine vermilion line inside it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, 7));
    p.drawRect(outer);
    p.setPen(QPen(palette::vermilion, 2.5));
    p.drawRect(outer.adjusted(11, 11, -11, -11));
    p.setPen(QPen(palette::ink, 1.5));
    p.drawRect(inner);
    drawCornerFittings(p, inner.adjusted(16, 16, -16, -16), 110);

    // Left: the five phases around the yin-yang on a plain disc of paper.
    const QPointF wheel(600, 520);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::paper);
    p.drawEllipse(wheel, 360, 360);
    p.setPen(QPen(palette::gold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(wheel, 360, 360);
    drawFivePhaseWheel(p, wheel, 292, 192, 50);

    // Right: the title slip, as pasted on a bound book.
    const QRectF slip(1130, 150, 300, 860);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawRect(slip.translated(8, 10));
    p.setBrush(QColor(0xFC, 0xF9, 0xF1));
    p.drawRect(slip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, 3));
    p.drawRect(slip.adjusted(14, 14, -14, -14));
    p.setPen(QPen(palette::vermilion, 1.5));
    p.drawRect(slip.adjusted(22, 22, -22, -22));
    QFont titleFont = mincho(180);
    titleFont.setWeight(QFont::Bold);
    drawVerticalText(p, slip.center().x(), slip.top() + 70, QStringLiteral("鑑定書"), titleFont, palette::ink, 1.12);
    drawSeal(p, QRectF(slip.center().x() - 40, slip.bottom() - 190, 80, 140), QStringLiteral("陰陽"), 31);

    // Product name under the wheel.
    const qreal nameY = 1010;
    QFont name = proportionalMincho(76);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    drawCentredText(p, QPointF(wheel.x(), nameY), QStringLiteral("Kaironのzevavir"), name, palette::ink);
    p.setPen(QPen(palette::vermilion, 2.5));
    p.drawLine(QPointF(wheel.x() - 310, nameY + 54), QPointF(wheel.x() + 310, nameY + 54));
    drawCentredText(p, QPointF(wheel.x(), nameY - 70), QStringLiteral("陰陽五行・四柱推命・二十七宿"), mincho(30),
                    palette::inkSoft);
    p.end();
    return image;
}

}  // namespace zevavir::art
