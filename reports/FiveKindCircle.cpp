#include "reports/FiveKindCircle.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "reports/ReportFonts.h"
#include "reports/TextFit.h"

namespace zevavir::reports {
namespace {

// The pie is seen from above at an angle: its circle becomes an ellipse half
// as high as wide, and its thickness shows as a darker side below it.
constexpr double kTilt = 0.5;
constexpr double kThicknessShare = 0.07;
constexpr double kStartAngle = 180;  // degrees, counter-clockwise from 3 o'clock; slices run clockwise

QPainterPath slicePath(const QRectF& ellipse, double startDeg, double spanDeg) {
    QPainterPath path(ellipse.center());
    path.arcTo(ellipse, startDeg, spanDeg);
    path.closeSubpath();
    return path;
}

}  // namespace

void FiveKindCircle::draw(QPainter& painter, const QRectF& rectMm) const {
    double total = 0;
    for (const PieSlice& s : slices_) total += s.value;
    if (total <= 0) return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = rectMm.width() * 0.60;
    const double height = width * kTilt;
    const double thickness = width * kThicknessShare;
    const QRectF top(rectMm.center().x() - width / 2, rectMm.center().y() - height / 2 - thickness / 2,
                     width, height);

    // Side first, layer on layer from the bottom up, then the top face.
    const double layer = 0.25;
    for (double drop = thickness; drop > 0; drop -= layer) {
        double angle = kStartAngle;
        for (const PieSlice& s : slices_) {
            const double span = -360.0 * s.value / total;
            painter.setPen(Qt::NoPen);
            painter.setBrush(s.color.darker(150));
            painter.drawPath(slicePath(top.translated(0, drop), angle, span));
            angle += span;
        }
    }
    double angle = kStartAngle;
    painter.setPen(QPen(Qt::black, 0.15));
    for (const PieSlice& s : slices_) {
        const double span = -360.0 * s.value / total;
        painter.setBrush(s.color);
        painter.drawPath(slicePath(top, angle, span));
        angle += span;
    }

    // A mark with the slice's name beside the middle of each slice.
    const QFont markFont = reportFont(kPGothic, 9);
    const double textHeight = lineHeightMm(markFont);
    angle = kStartAngle;
    for (const PieSlice& s : slices_) {
        const double span = -360.0 * s.value / total;
        const double middle = (angle + span / 2) * std::numbers::pi / 180.0;
        angle += span;
        const QPointF edge(top.center().x() + std::cos(middle) * width / 2,
                           top.center().y() - std::sin(middle) * height / 2);
        const QPointF out(top.center().x() + std::cos(middle) * width * 0.66,
                          top.center().y() - std::sin(middle) * height * 0.80);
        const double textWidth = textWidthMm(s.name, markFont);
        QRectF mark(0, 0, textWidth + 2, textHeight + 1);
        mark.moveCenter(out);
        if (std::cos(middle) > 0.3) mark.moveLeft(out.x());
        else if (std::cos(middle) < -0.3) mark.moveRight(out.x());
        painter.setPen(QPen(Qt::black, 0.15));
        painter.drawLine(edge, out);
        painter.setBrush(QColor(255, 255, 225));
        painter.drawRect(mark);
        painter.setPen(Qt::black);
        drawTextLine(painter, s.name, markFont, mark.topLeft() + QPointF(1, 0.5));
    }
    painter.restore();
}

}  // namespace zevavir::reports
