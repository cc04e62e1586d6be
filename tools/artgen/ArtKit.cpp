#include "ArtKit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zevavir::art {

namespace {

QFont checkedFont(const char* family, qreal pixelSize)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(qRound(pixelSize));
    f.setStyleStrategy(QFont::PreferAntialias);
    if (QFontInfo(f).family() != QLatin1String(family)) {
        std::fprintf(stderr, "zevavir-artgen: font %s is not installed (fonts-ipafont-*)\n", family);
        std::exit(2);
    }
    return f;
}

}  // namespace

QFont mincho(qreal pixelSize) { return checkedFont("IPAMincho", pixelSize); }
QFont gothic(qreal pixelSize) { return checkedFont("IPAGothic", pixelSize); }
QFont proportionalMincho(qreal pixelSize) { return checkedFont("IPAPMincho", pixelSize); }

void requireGlyphs(const QFont& font, const QString& text)
{
    const QFontMetricsF fm(font);
    for (char32_t c : text.toUcs4()) {
        if (c == U' ' || c == U'\n') continue;
        if (!fm.inFontUcs4(c)) {
            std::fprintf(stderr, "zevavir-artgen: %s has no glyph for U+%04X in \"%s\"\n",
                         qPrintable(font.family()), unsigned(c), text.toUtf8().constData());
            std::exit(2);
        }
    }
}

void paintPaper(QPainter& p, const QRectF& area, const QColor& ground, unsigned seed, qreal fibreScale)
{
    p.save();
    p.fillRect(area, ground);
    QRandomGenerator rng(seed);
    p.setRenderHint(QPainter::Antialiasing);
    // Cloudy unevenness of hand-made sheets.
    const int clouds = int(area.width() * area.height() / 9000);
    for (int i = 0; i < clouds; ++i) {
        const QPointF c(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const qreal r = (20 + rng.bounded(60.0)) * fibreScale;
        QColor tone = rng.bounded(2) ? ground.darker(104) : ground.lighter(103);
        tone.setAlpha(40);
        p.setPen(Qt::NoPen);
        p.setBrush(tone);
        p.drawEllipse(c, r, r * (0.5 + rng.bounded(0.8)));
    }
    // Long thin fibres.
    const int fibres = int(area.width() * area.height() / 2500);
    for (int i = 0; i < fibres; ++i) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const qreal len = (8 + rng.bounded(30.0)) * fibreScale;
        const qreal ang = rng.bounded(2 * M_PI);
        const QPointF b = a + QPointF(std::cos(ang) * len, std::sin(ang) * len);
        const QPointF ctl = (a + b) / 2 + QPointF(rng.bounded(10.0) - 5, rng.bounded(10.0) - 5) * fibreScale;
        QPainterPath f(a);
        f.quadTo(ctl, b);
        QColor c = rng.bounded(3) == 0 ? ground.lighter(106) : ground.darker(110);
        c.setAlpha(55 + rng.bounded(50));
        p.setPen(QPen(c, (0.5 + rng.bounded(0.8)) * fibreScale));
        p.setBrush(Qt::NoBrush);
        p.drawPath(f);
    }
    p.restore();
}

void drawCentredText(QPainter& p, const QPointF& centre, const QString& text, const QFont& font, const QColor& colour)
{
    requireGlyphs(font, text);
    const QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(centre.x() - w / 2, centre.y() + (fm.ascent() - fm.descent()) / 2), text);
    p.restore();
}

qreal drawVerticalText(QPainter& p, qreal centreX, qreal top, const QString& text, const QFont& font,
                       const QColor& colour, qreal lineFactor)
{
    requireGlyphs(font, text);
    const QFontMetricsF fm(font);
    const qreal step = font.pixelSize() * lineFactor;
    qreal y = top;
    for (char32_t c : text.toUcs4()) {
        drawCentredText(p, QPointF(centreX, y + step / 2), QString::fromUcs4(&c, 1), font, colour);
        y += step;
    }
    return y;
}

QPainterPath brushStroke(const std::vector<QPointF>& points, qreal width, qreal startTaper, qreal endTaper)
{
    // Sample a Catmull-Rom curve through the points, then build left and right
    // edges at a width that rises quickly and falls off towards the end.
    std::vector<QPointF> curve;
    const int n = int(points.size());
    if (n < 2) return {};
    auto at = [&](int i) { return points[std::clamp(i, 0, n - 1)]; };
    for (int i = 0; i < n - 1; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const int steps = 16;
        for (int s = 0; s < steps; ++s) {
            const qreal t = qreal(s) / steps, t2 = t * t, t3 = t2 * t;
            curve.push_back(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2
                                   + (-p0 + 3 * p1 - 3 * p2 + p3) * t3));
        }
    }
    curve.push_back(points.back());
    const int m = int(curve.size());
    std::vector<QPointF> left, right;
    for (int i = 0; i < m; ++i) {
        const QPointF d = curve[std::min(i + 1, m - 1)] - curve[std::max(i - 1, 0)];
        const qreal len = std::hypot(d.x(), d.y());
        const QPointF nrm = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(0, 0);
        const qreal t = qreal(i) / (m - 1);
        qreal w = 1.0;
        if (t < 0.12) w = startTaper + (1 - startTaper) * std::sin(t / 0.12 * M_PI / 2);
        else if (t > 0.6) w = 1 - (1 - endTaper) * std::pow((t - 0.6) / 0.4, 1.4);
        w *= width / 2;
        left.push_back(curve[i] + nrm * w);
        right.push_back(curve[i] - nrm * w);
    }
    QPainterPath path(left.front());
    for (int i = 1; i < m; ++i) path.lineTo(left[i]);
    // Rounded head and tail, as a brush leaves them.
    path.quadTo(curve.back() + (curve.back() - curve[m - 2]) * 0.6, right.back());
    for (int i = m - 2; i >= 0; --i) path.lineTo(right[i]);
    path.quadTo(curve.front() - (curve[1] - curve.front()) * 1.5, left.front());
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

void drawSeal(QPainter& p, const QRectF& box, const QString& text, unsigned seed, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(seed);
    // Worn outline: corners a little rounded, edges not quite straight.
    QPainterPath outline;
    const int perSide = 9;
    auto jitter = [&] { return (rng.bounded(1.0) - 0.5) * box.width() * 0.012; };
    QList<QPointF> corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int side = 0; side < 4; ++side) {
        const QPointF a = corners[side], b = corners[(side + 1) % 4];
        for (int i = 0; i < perSide; ++i) {
            const QPointF q = a + (b - a) * (qreal(i) / perSide) + QPointF(jitter(), jitter());
            if (side == 0 && i == 0) outline.moveTo(q);
            else outline.lineTo(q);
        }
    }
    outline.closeSubpath();
    p.fillPath(outline, colour);

    const QStringList chars = [&] {
        QStringList l;
        for (char32_t c : text.toUcs4()) l << QString::fromUcs4(&c, 1);
        return l;
    }();
    const int count = int(chars.size());
    // Two characters stand in one column so they read top-down, not as a reversed pair.
    const int columns = count <= 2 ? 1 : 2;
    const int rows = (count + columns - 1) / columns;
    const QRectF inner = box.adjusted(box.width() * 0.1, box.height() * 0.1, -box.width() * 0.1, -box.height() * 0.1);
    const qreal cellW = inner.width() / columns, cellH = inner.height() / rows;
    QFont f = mincho(std::min(cellW, cellH) * 0.92);
    f.setWeight(QFont::Bold);
    for (int i = 0; i < count; ++i) {
        const int col = columns - 1 - i / rows;  // right column first
        const int row = i % rows;
        const QPointF c(inner.left() + cellW * (col + 0.5), inner.top() + cellH * (row + 0.5));
        p.save();
        p.translate(c);
        p.scale(cellW / std::min(cellW, cellH), cellH / std::min(cellW, cellH));
        drawCentredText(p, QPointF(0, 0), chars[i], f, QColor(0xFB, 0xF3, 0xE6));
        p.restore();
    }
    // Specks where the paste did not take.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFB, 0xF3, 0xE6, 170));
    for (int i = 0; i < 14; ++i) {
        const QPointF s(box.left() + rng.bounded(box.width()), box.top() + rng.bounded(box.height()));
        const qreal r = box.width() * (0.004 + rng.bounded(0.012));
        p.drawEllipse(s, r, r);
    }
    p.restore();
}

void drawYinYang(QPainter& p, const QPointF& centre, qreal radius, const QColor& dark, const QColor& light,
                 qreal rotationDegrees)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.rotate(rotationDegrees);
    const qreal r = radius;
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(0, 0), r, r);
    QPainterPath darkHalf;
    darkHalf.moveTo(0, -r);
    darkHalf.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 90, -180);  // right half, top to bottom
    darkHalf.arcTo(QRectF(-r / 2, 0, r, r), 270, -180);       // small bulge back up
    darkHalf.arcTo(QRectF(-r / 2, -r, r, r), 270, 180);       // and into the top
    darkHalf.closeSubpath();
    p.setBrush(dark);
    p.drawPath(darkHalf);
    p.setBrush(dark);
    p.drawEllipse(QPointF(0, -r / 2), r * 0.14, r * 0.14);
    p.setBrush(light);
    p.drawEllipse(QPointF(0, r / 2), r * 0.14, r * 0.14);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, std::max(1.0, r * 0.03)));
    p.drawEllipse(QPointF(0, 0), r, r);
    p.restore();
}

void drawFivePhaseWheel(QPainter& p, const QPointF& centre, qreal ring, qreal yinYangRadius, qreal discRadius)
{
    struct Phase {
        const char* name;
        QColor colour;
    };
    const Phase phases[5] = {{"木", palette::pine},
                             {"火", palette::vermilion},
                             {"土", palette::ochre},
                             {"金", palette::slate},
                             {"水", palette::indigo}};
    auto polar = [&](qreal r, qreal degrees) {
        const qreal a = qDegreesToRadians(degrees);
        return centre + QPointF(r * std::cos(a), r * std::sin(a));
    };
    const qreal unit = ring / 190;  // line widths were designed at ring 190
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::inkSoft, 1.4 * unit));
    p.drawEllipse(centre, ring, ring);
    QPolygonF star;
    for (int k = 0; k < 5; ++k) star << polar(ring, -90 + (k * 2 % 5) * 72);
    star << star.front();
    QColor starLine = palette::inkSoft;
    starLine.setAlpha(110);
    p.setPen(QPen(starLine, 1.0 * unit, Qt::DashLine));
    p.drawPolyline(star);
    p.setPen(QPen(palette::gold, 2 * unit));
    p.drawEllipse(centre, yinYangRadius * 1.094, yinYangRadius * 1.094);
    p.restore();

    drawYinYang(p, centre, yinYangRadius, palette::ink, QColor(0xFB, 0xF7, 0xEE), 0);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 5; ++k) {
        const QPointF c = polar(ring, -90 + k * 72);
        p.setPen(QPen(palette::paper, 4 * unit));
        p.setBrush(phases[k].colour);
        p.drawEllipse(c, discRadius, discRadius);
        drawCentredText(p, c, QString::fromUtf8(phases[k].name), mincho(discRadius * 1.1), QColor(0xFD, 0xF8, 0xEE));
    }
    p.restore();
}

}  // namespace zevavir::art
