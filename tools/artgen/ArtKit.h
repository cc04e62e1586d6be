#pragma once
// What every picture shares: the palette (paper, ink, vermilion and a few calm
// colours that stay distinct in grey), the paper ground, fonts that are checked
// to hold every glyph, and brush-like strokes.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace zevavir::art {

namespace palette {
inline const QColor paper{0xF5, 0xEE, 0xDC};
inline const QColor paperDeep{0xEA, 0xDF, 0xC4};
inline const QColor ink{0x24, 0x20, 0x1C};
inline const QColor inkSoft{0x4A, 0x43, 0x3C};
inline const QColor vermilion{0xC2, 0x41, 0x2B};
inline const QColor vermilionDeep{0x9A, 0x2F, 0x1F};
inline const QColor gold{0xB8, 0x93, 0x4A};
inline const QColor indigo{0x2F, 0x45, 0x62};
inline const QColor pine{0x3F, 0x63, 0x4E};
inline const QColor ochre{0xC9, 0x9A, 0x3C};
inline const QColor slate{0x7D, 0x80, 0x86};
}  // namespace palette

// Fonts by the names the program uses; the tool stops if a family is missing
// (a fallback font would put boxes or the wrong style into shipped pictures).
QFont mincho(qreal pixelSize);
QFont gothic(qreal pixelSize);
// For titles that mix Latin letters into Japanese (the product name).
QFont proportionalMincho(qreal pixelSize);

// Stops the tool when the font cannot draw a character of the text.
void requireGlyphs(const QFont& font, const QString& text);

// Fills the image with washi: a warm ground with faint fibres (seeded, so every
// build draws the same picture).
void paintPaper(QPainter& p, const QRectF& area, const QColor& ground, unsigned seed, qreal fibreScale = 1.0);

// Text centred on a point, glyphs checked.
void drawCentredText(QPainter& p, const QPointF& centre, const QString& text, const QFont& font, const QColor& colour);

// Characters stacked top to bottom, centred on x, starting at top; returns the bottom.
qreal drawVerticalText(QPainter& p, qreal centreX, qreal top, const QString& text, const QFont& font,
                       const QColor& colour, qreal lineFactor = 1.08);

// A brush stroke along the points: width swells from a pressed start to a thin,
// lifted end, like a loaded brush.
QPainterPath brushStroke(const std::vector<QPointF>& points, qreal width, qreal startTaper = 0.35,
                         qreal endTaper = 0.15);

// A square vermilion seal with white characters (read top-right down, right to
// left, as seals are carved), slightly worn edge.
void drawSeal(QPainter& p, const QRectF& box, const QString& text, unsigned seed, const QColor& colour = palette::vermilion);

// A yin-yang disc in ink and paper.
void drawYinYang(QPainter& p, const QPointF& centre, qreal radius, const QColor& dark, const QColor& light,
                 qreal rotationDegrees = 0);

// The yin-yang inside the five phases: the generating circle, the controlling
// star, and 木 火 土 金 水 each on a disc of its own calm colour, 木 at the top.
void drawFivePhaseWheel(QPainter& p, const QPointF& centre, qreal ring, qreal yinYangRadius, qreal discRadius);

}  // namespace zevavir::art
