#include "ArtKit.h"
#include "Pictures.h"

#include <QPainter>


namespace zevavir::art {

namespace {

// Seigaiha: overlapping fans of rings, a calm sea along the bottom.
void drawWaves(QPainter& p, const QRectF& band, qreal radius, const QColor& colour)
{
    p.save();
    p.setClipRect(band);
    p.setBrush(Qt::NoBrush);
    int row = 0;
    for (qreal y = band.top() + radius * 0.5; y < band.bottom() + radius; y += radius * 0.5, ++row) {
        const qreal offset = (row % 2) ? radius : 0;
        for (qreal x = band.left() - radius + offset; x < band.right() + radius; x += radius * 2) {
            p.setPen(Qt::NoPen);
            p.setBrush(palette::paper);
            p.drawEllipse(QPointF(x, y), radius, radius);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colour, 1.3));
            for (qreal r = radius; r > 3; r -= radius / 4) p.drawEllipse(QPointF(x, y), r, r);
        }
    }
    p.restore();
}

}  // namespace

QImage drawTitlePicture()
{
    const QSize size(796, 560);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintPaper(p, image.rect(), palette::paper, 1);

    QColor wave = palette::paperDeep.darker(104);
    drawWaves(p, QRectF(0, 470, size.width(), 90), 30, wave);
    QLinearGradient fade(0, 470, 0, 520);
    fade.setColorAt(0, palette::paper);
    fade.setColorAt(1, QColor(palette::paper.red(), palette::paper.green(), palette::paper.blue(), 0));
    p.fillRect(QRectF(0, 470, size.width(), 50), fade);

    // Frame: ink outside, vermilion inside.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, 3));
    p.drawRect(QRectF(12, 12, size.width() - 24, size.height() - 24));
    p.setPen(QPen(palette::vermilion, 1.2));
    p.drawRect(QRectF(19, 19, size.width() - 38, size.height() - 38));

    drawFivePhaseWheel(p, QPointF(262, 268), 190, 128, 31);

    // Title block on the right.
    const qreal tx = 618;
    drawCentredText(p, QPointF(tx, 96), QStringLiteral("イベント・業務用"), gothic(19), palette::inkSoft);
    drawCentredText(p, QPointF(tx, 158), QStringLiteral("Kaironの"), proportionalMincho(50), palette::ink);
    QFont big = proportionalMincho(66);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    drawCentredText(p, QPointF(tx, 236), QStringLiteral("zevavir"), big, palette::ink);
    p.setPen(QPen(palette::vermilion, 2));
    p.drawLine(QPointF(tx - 120, 290), QPointF(tx + 120, 290));
    p.setPen(QPen(palette::vermilion, 0.8));
    p.drawLine(QPointF(tx - 120, 295), QPointF(tx + 120, 295));
    drawCentredText(p, QPointF(tx, 326), QStringLiteral("陰陽五行・四柱推命"), mincho(22), palette::ink);
    drawCentredText(p, QPointF(tx, 358), QStringLiteral("二十七宿 鑑定書"), mincho(22), palette::ink);

    drawSeal(p, QRectF(tx - 28, 392, 56, 96), QStringLiteral("陰陽"), 7);
    p.end();
    return image;
}

}  // namespace zevavir::art
