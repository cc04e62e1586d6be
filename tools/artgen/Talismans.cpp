#include "ArtKit.h"
#include "Pictures.h"

#include <QPainter>
#include <QRandomGenerator>

#include <array>
#include <cmath>

namespace zevavir::art {

namespace {

const std::array<TalismanInfo, 6> kTalismans{{
    {"ryouen.jpg", "良縁符"},
    {"renai.jpg", "恋愛成就符"},
    {"daigan.jpg", "大願成就符"},
    {"syobai.jpg", "商売繁盛符"},
    {"kenkou.jpg", "保長命符"},
    {"fuhu.jpg", "鎮夫婦不和符"},
}};

// Two characters for each sheet's lower seal.
const std::array<const char*, 6> kSealWords{"良縁", "恋愛", "大願", "繁盛", "長命", "和合"};

const QColor kInk(0x1E, 0x1B, 0x19);
const QColor kTalismanPaper(0xF2, 0xE6, 0xC4);  // the yellow of talisman paper, light enough for grey print

using Pts = std::vector<QPointF>;

void stroke(QPainter& p, const Pts& pts, qreal width, qreal startTaper = 0.35, qreal endTaper = 0.12)
{
    // A loaded brush: the figure's lines were designed thin, the sheet wants them full.
    const QPainterPath body = brushStroke(pts, width * 1.3, startTaper, endTaper);
    p.fillPath(body, kInk);
    // Dry-brush streaks where the ink runs thin towards the end of the stroke.
    const QPointF along = pts.back() - pts.front();
    const qreal len = std::hypot(along.x(), along.y());
    if (len < 120 || pts.size() < 2) return;  // short strokes stay solid
    const QPointF normal(-along.y() / len, along.x() / len);
    p.save();
    p.setClipPath(body);
    const int from = int(pts.size()) * 2 / 3;
    for (qreal k : {-0.32, -0.12, 0.2, 0.36}) {
        QPolygonF streak;
        for (int i = from; i < int(pts.size()); ++i) streak << pts[i] + normal * (k * width * 1.3);
        if (streak.size() < 2) streak.prepend(pts[from - 1 < 0 ? 0 : from - 1] + normal * (k * width * 1.3));
        p.setPen(QPen(QColor(kTalismanPaper.red(), kTalismanPaper.green(), kTalismanPaper.blue(), 115), 1.3,
                      Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(streak);
    }
    p.restore();
}

// 日 written with the brush: left stroke, the hooked top-right, the middle and the base.
void sunBox(QPainter& p, const QPointF& c, qreal half, qreal width, bool middle = true)
{
    const qreal l = c.x() - half, r = c.x() + half, t = c.y() - half, b = c.y() + half;
    stroke(p, {{l, t}, {l - 1, c.y()}, {l, b + 2}}, width, 0.7, 0.6);
    stroke(p, {{l + 2, t - 1}, {r, t}, {r + 1, c.y()}, {r, b + 3}}, width, 0.6, 0.4);
    if (middle) stroke(p, {{l + 4, c.y()}, {r - 4, c.y() - 1}}, width * 0.8, 0.6, 0.5);
    stroke(p, {{l + 2, b}, {r - 2, b - 1}}, width * 0.9, 0.6, 0.5);
}

// A closed figure drawn side by side, each side its own short stroke.
void polygonStrokes(QPainter& p, const QPolygonF& corners, qreal width)
{
    for (int i = 0; i < corners.size(); ++i) {
        const QPointF a = corners[i], b = corners[(i + 1) % corners.size()];
        stroke(p, {a, (a + b) / 2 + QPointF(0.5, -0.5), b}, width, 0.7, 0.55);
    }
}

// A ring of brush, open a little where the brush entered.
void ringStroke(QPainter& p, const QPointF& c, qreal r, qreal width, qreal startDeg)
{
    Pts pts;
    for (int k = 0; k <= 14; ++k) {
        const qreal a = qDegreesToRadians(startDeg + k * 340.0 / 14);
        pts.push_back(c + QPointF(r * std::cos(a), r * std::sin(a)));
    }
    stroke(p, pts, width, 0.5, 0.25);
}

// A spiral that ends a talisman's tail, winding inwards.
void spiralStroke(QPainter& p, const QPointF& start, qreal r, qreal width, bool clockwise)
{
    Pts pts{start};
    const QPointF c = start + QPointF(clockwise ? -r : r, 0);
    for (int k = 1; k <= 20; ++k) {
        const qreal t = k / 20.0;
        const qreal a = (clockwise ? 0 : M_PI) + (clockwise ? 1 : -1) * t * 1.7 * M_PI;
        const qreal rr = r * (1 - 0.6 * t);
        pts.push_back(c + QPointF(rr * std::cos(a), rr * std::sin(a)));
    }
    stroke(p, pts, width, 0.8, 0.2);
}

// The head every sheet shares: a vermilion disc with a star in a ring, carved white.
void drawHeadSeal(QPainter& p, const QPointF& c, qreal r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::vermilion);
    p.drawEllipse(c, r, r);
    const QColor carved(0xF8, 0xEE, 0xD8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(carved, r * 0.07));
    p.drawEllipse(c, r * 0.8, r * 0.8);
    QPolygonF star;
    for (int k = 0; k <= 5; ++k) {
        const qreal a = qDegreesToRadians(-90 + (k * 2 % 5) * 72.0);
        star << c + QPointF(r * 0.72 * std::cos(a), r * 0.72 * std::sin(a));
    }
    p.setPen(QPen(carved, r * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(star);
    p.restore();
}

// The cap and the three suns under it: the top of the ink figure on every sheet.
void drawCap(QPainter& p, qreal cx, qreal top)
{
    stroke(p, {{cx - 150, top + 30}, {cx - 60, top + 8}, {cx + 60, top + 4}, {cx + 160, top + 20}}, 30);
    stroke(p, {{cx - 140, top + 34}, {cx - 150, top + 90}, {cx - 132, top + 110}}, 22);
    stroke(p, {{cx + 150, top + 24}, {cx + 158, top + 80}, {cx + 128, top + 108}}, 22, 0.5, 0.1);
    stroke(p, {{cx, top - 30}, {cx + 4, top + 70}}, 26, 0.6, 0.3);
    for (int k = -1; k <= 1; ++k) sunBox(p, QPointF(cx + k * 92, top + 150), 28, 10);
}

// The middle of each sheet, where its own wish is drawn. y runs from top to about top + 480.
void drawMotif(QPainter& p, int index, qreal cx, qreal top)
{
    switch (index) {
    case 0:  // 良縁: two rings that hold each other
        ringStroke(p, {cx - 50, top + 120}, 80, 24, 200);
        ringStroke(p, {cx + 50, top + 200}, 80, 24, 20);
        stroke(p, {{cx - 160, top + 330}, {cx, top + 312}, {cx + 160, top + 330}}, 26);
        stroke(p, {{cx - 120, top + 400}, {cx, top + 388}, {cx + 120, top + 404}}, 22);
        break;
    case 1:  // 恋愛: a knot of one cord looping twice
        stroke(p, {{cx, top + 20}, {cx + 100, top + 80}, {cx + 90, top + 170}, {cx, top + 210}, {cx - 90, top + 250},
                   {cx - 100, top + 340}, {cx, top + 400}, {cx + 100, top + 340}, {cx + 90, top + 250},
                   {cx, top + 210}, {cx - 90, top + 170}, {cx - 100, top + 80}, {cx - 10, top + 30}},
               24, 0.5, 0.3);
        stroke(p, {{cx - 150, top + 452}, {cx, top + 436}, {cx + 150, top + 452}}, 24);
        break;
    case 2:  // 大願: a sun over a stair of strokes, each higher than the last
        ringStroke(p, {cx, top + 80}, 70, 24, 250);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(cx, top + 80), 18, 18);
        for (int k = 0; k < 4; ++k) {
            const qreal y = top + 420 - k * 62;
            const qreal half = 70 + k * 26;
            stroke(p, {{cx - half, y + 10}, {cx, y}, {cx + half, y - 12}}, 24 - k * 2);
        }
        break;
    case 3:  // 商売繁盛: coins with square holes, linked by a cord
        for (int k = 0; k < 2; ++k) {
            const QPointF c(cx + (k ? 62 : -62), top + 120 + k * 150);
            ringStroke(p, c, 68, 20, k ? 120 : 300);
            sunBox(p, c, 18, 9, false);
        }
        stroke(p, {{cx - 150, top + 400}, {cx - 70, top + 360}, {cx + 10, top + 410}, {cx + 90, top + 360},
                   {cx + 160, top + 400}},
               22);
        break;
    case 4:  // 保長命: a tortoise shell and a long slow spiral
        for (qreal radius : {92.0, 40.0}) {
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                const qreal a = qDegreesToRadians(30 + k * 60.0);
                hex << QPointF(cx + radius * std::cos(a), top + 130 + radius * std::sin(a));
            }
            polygonStrokes(p, hex, radius > 50 ? 14 : 9);
        }
        spiralStroke(p, {cx + 40, top + 330}, 90, 22, false);
        break;
    case 5:  // 鎮夫婦不和: two restless waves calmed into one line, a weight laid on them
        stroke(p, {{cx - 150, top + 70}, {cx - 90, top + 30}, {cx - 20, top + 90}, {cx + 50, top + 30},
                   {cx + 120, top + 90}, {cx + 160, top + 60}},
               20);
        stroke(p, {{cx - 150, top + 170}, {cx - 80, top + 140}, {cx, top + 185}, {cx + 80, top + 150},
                   {cx + 160, top + 170}},
               20);
        stroke(p, {{cx - 160, top + 270}, {cx, top + 262}, {cx + 170, top + 270}}, 28);
        stroke(p, {{cx - 110, top + 330}, {cx - 110, top + 420}}, 24, 0.5, 0.4);
        stroke(p, {{cx + 110, top + 330}, {cx + 110, top + 420}}, 24, 0.5, 0.4);
        stroke(p, {{cx - 130, top + 440}, {cx, top + 430}, {cx + 140, top + 442}}, 24);
        break;
    }
}

}  // namespace

std::span<const TalismanInfo> talismans()
{
    return kTalismans;
}

QImage drawTalisman(int index)
{
    const QSize size(1000, 1380);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintPaper(p, image.rect(), kTalismanPaper, 6100 + index, 1.4);

    // The printed caption covers the bottom 4 %; the sheet's own border ends above it.
    const qreal usableBottom = size.height() * 0.955;
    const QRectF border(44, 40, size.width() - 88, usableBottom - 40 - 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::vermilion, 9));
    p.drawRect(border);
    p.setPen(QPen(palette::vermilion, 2.5));
    p.drawRect(border.adjusted(18, 18, -18, -18));

    const qreal cx = 470;
    drawHeadSeal(p, QPointF(cx, 152), 80);
    drawCap(p, cx, 292);
    stroke(p, {{cx, 474}, {cx + 2, 506}}, 16, 0.6, 0.5);
    drawMotif(p, index, cx, 500);

    // The long tail stroke down the middle, ending in a curl.
    stroke(p, {{cx, 972}, {cx + 4, 1060}, {cx - 2, 1150}}, 24, 0.7, 0.5);
    spiralStroke(p, {cx - 2, 1150}, 40, 18, index % 2 == 0);

    // The sheet's name on the right, the closing formula on the left, the
    // sheet's seal under the name.
    QFont nameFont = mincho(104);
    nameFont.setWeight(QFont::Bold);
    const QString name = QString::fromUtf8(kTalismans[index].name);
    const qreal nameStep = 104 * 1.05;
    drawVerticalText(p, 800, 630 - name.size() * nameStep / 2, name, nameFont, kInk, 1.05);
    drawVerticalText(p, 150, 600, QStringLiteral("急急如律令"), mincho(56), palette::vermilionDeep, 1.15);
    drawSeal(p, QRectF(800 - 55, 1088, 110, 190), QString::fromUtf8(kSealWords[index]), 900 + index);
    p.end();
    return image;
}

}  // namespace zevavir::art
