#include "ArtKit.h"
#include "Pictures.h"
#include "engine/interpret/MansionNames.h"

#include <QPainter>
#include <QRandomGenerator>

#include <array>
#include <cmath>

namespace zevavir::art {

namespace {

struct Mansion {
    int number;          // the register's mansion number (20 is unused)
    const char* reading;
};

// Names come from the program's own table, so the boards, the lists and the
// lookups spell every mansion alike.
QString nameOf(const Mansion& m)
{
    const std::string_view name = kMansionNames[m.number];
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// The wheel in its traditional order, starting at 昴.
const std::array<Mansion, 27> kMansions{{
    {1, "ぼうしゅく"},  {2, "ひつしゅく"},    {3, "ししゅく"},   {4, "しんしゅく"},
    {5, "せいしゅく"},  {6, "きしゅく"},      {7, "りゅうしゅく"}, {8, "せいしゅく"},
    {9, "ちょうしゅく"}, {10, "よくしゅく"},   {11, "しんしゅく"}, {12, "かくしゅく"},
    {13, "こうしゅく"}, {14, "ていしゅく"},    {15, "ぼうしゅく"}, {16, "しんしゅく"},
    {17, "びしゅく"},   {18, "きしゅく"},      {19, "としゅく"},  {21, "じょしゅく"},
    {22, "きょしゅく"}, {23, "きしゅく"},      {24, "しつしゅく"}, {25, "へきしゅく"},
    {26, "けいしゅく"}, {27, "ろうしゅく"},    {28, "いしゅく"},
}};

QPointF polar(qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return {radius * std::cos(a), radius * std::sin(a)};
}

// An annular sector between two radii, angles in screen degrees (clockwise from +x).
QPainterPath sector(qreal inner, qreal outer, qreal from, qreal to)
{
    QPainterPath path;
    path.arcMoveTo(QRectF(-outer, -outer, 2 * outer, 2 * outer), -from);
    path.arcTo(QRectF(-outer, -outer, 2 * outer, 2 * outer), -from, -(to - from));
    path.arcTo(QRectF(-inner, -inner, 2 * inner, 2 * inner), -to, to - from);
    path.closeSubpath();
    return path;
}

}  // namespace

QImage drawMansionBoard(int mansion)
{
    const int size = 900;
    QImage image(size, size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A round board on the white page: paper only inside the rim.
    image.fill(Qt::white);
    p.translate(size / 2.0, size / 2.0);
    {
        QPainterPath disc;
        disc.addEllipse(QPointF(0, 0), 440, 440);
        p.save();
        p.setClipPath(disc);
        paintPaper(p, QRectF(-size / 2.0, -size / 2.0, size, size), palette::paper, 2700 + mansion);
        p.restore();
    }
    const qreal rOuter = 404, rName = 262, rStars = 202, rCentre = 194;
    const qreal step = 360.0 / 27;
    const QFont nameFont = mincho(64);
    const QColor line = palette::inkSoft;

    // Faint outer halo rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, 3));
    p.drawEllipse(QPointF(0, 0), rOuter + 18, rOuter + 18);
    p.setPen(QPen(palette::vermilion, 1.6));
    p.drawEllipse(QPointF(0, 0), rOuter + 10, rOuter + 10);

    for (int i = 0; i < 27; ++i) {
        const Mansion& m = kMansions[i];
        const qreal mid = -90 + i * step;  // 昴 at the top, then clockwise
        const bool marked = m.number == mansion;
        const QPainterPath seg = sector(rName, rOuter, mid - step / 2, mid + step / 2);
        QColor fill = i % 2 ? palette::paper.lighter(103) : palette::paperDeep;
        if (marked) fill = palette::vermilion;
        p.fillPath(seg, fill);

        const QPointF c = polar((rName + rOuter) / 2 + 10, mid);
        drawCentredText(p, c, nameOf(m), nameFont, marked ? QColor(0xFD, 0xF6, 0xEA) : palette::ink);
        // The mansion number, small, nearer the rim.
        drawCentredText(p, polar(rName + 24, mid), QString::number(m.number), gothic(20),
                        marked ? QColor(0xFD, 0xF6, 0xEA) : palette::slate);

        // A little asterism in the star ring, each mansion its own.
        QRandomGenerator rng(100 + m.number);
        const int stars = 2 + rng.bounded(4);
        QPolygonF pts;
        for (int s = 0; s < stars; ++s) {
            const qreal a = mid + (rng.bounded(1.0) - 0.5) * step * 0.7;
            const qreal r = rStars + 12 + rng.bounded(36.0);
            pts << polar(r, a);
        }
        p.setPen(QPen(marked ? palette::vermilion : palette::slate, 1.2));
        p.drawPolyline(pts);
        p.setPen(Qt::NoPen);
        p.setBrush(marked ? palette::vermilion : palette::ink);
        for (const QPointF& s : pts) p.drawEllipse(s, 4, 4);
    }

    // Spokes between the segments, and the ring edges.
    p.setPen(QPen(line, 1.4));
    for (int i = 0; i < 27; ++i) {
        const qreal a = -90 + (i - 0.5) * step;
        p.drawLine(polar(rName, a), polar(rOuter, a));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, 2.4));
    p.drawEllipse(QPointF(0, 0), rOuter, rOuter);
    p.drawEllipse(QPointF(0, 0), rName, rName);
    p.setPen(QPen(line, 1.0));
    p.drawEllipse(QPointF(0, 0), rCentre, rCentre);

    // The client's segment gets a pointer outside the rim, so it is found at a
    // glance even in grey print.
    for (int i = 0; i < 27; ++i) {
        if (kMansions[i].number != mansion) continue;
        const qreal mid = -90 + i * step;
        QPainterPath tip;
        tip.moveTo(polar(rOuter + 6, mid));
        tip.lineTo(polar(rOuter + 30, mid - 3.2));
        tip.lineTo(polar(rOuter + 30, mid + 3.2));
        tip.closeSubpath();
        p.fillPath(tip, palette::vermilionDeep);
        p.setPen(QPen(palette::ink, 3.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sector(rName, rOuter, mid - step / 2, mid + step / 2));
    }

    // Centre: the client's mansion, large.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFB, 0xF7, 0xEE));
    p.drawEllipse(QPointF(0, 0), rCentre - 8, rCentre - 8);
    p.setPen(QPen(palette::vermilion, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), rCentre - 14, rCentre - 14);
    for (const Mansion& m : kMansions) {
        if (m.number != mansion) continue;
        drawCentredText(p, QPointF(0, -112), QStringLiteral("あなたの宿"), gothic(28), palette::inkSoft);
        drawCentredText(p, QPointF(0, 4), nameOf(m) + QStringLiteral("宿"), mincho(132),
                        palette::ink);
        drawCentredText(p, QPointF(0, 112), QString::fromUtf8(m.reading), gothic(28), palette::vermilionDeep);
    }
    p.end();
    return image;
}

}  // namespace zevavir::art
