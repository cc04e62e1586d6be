#include "reports/LifeRhythmGraph.h"

#include <QChart>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

#include "reports/ReportFonts.h"
#include "reports/TextFit.h"

namespace zevavir::reports {
namespace {

// Qt Charts lays out in scene units; one unit is a screen pixel (1/96 inch),
// so its pen widths and pixel-sized fonts keep their physical size on paper.
constexpr double kSceneUnitsPerMm = 96.0 / 25.4;

constexpr double kLeftRoom = 9;     // mm for the value labels
constexpr double kBottomRoom = 6.5;   // mm for the age labels
constexpr double kTopRoom = 2;
constexpr double kRightRoom = 2;

}  // namespace

void LifeRhythmGraph::draw(QPainter& painter, const QRectF& rectMm) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient gradient(rectMm.topLeft(), rectMm.bottomLeft());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, tint_);
    painter.fillRect(rectMm, gradient);

    // Front plane (where the line is drawn) and the back plane the depth
    // pushes up and to the right: 10 % of the graph.
    const QRectF inner = rectMm.adjusted(kLeftRoom, kTopRoom, -kRightRoom, -kBottomRoom);
    const double depth = 0.10 * inner.height();
    const QRectF front(inner.left(), inner.top() + depth, inner.width() - depth, inner.height() - depth);
    const QRectF back = front.translated(depth, -depth);

    // Value range as the axis chooses it for these values.
    double lo = 0, hi = 10;
    if (!points_.empty()) {
        const auto [mn, mx] = std::minmax_element(points_.begin(), points_.end(),
                                                  [](const auto& a, const auto& b) { return a.value < b.value; });
        lo = mn->value;
        hi = mx->value;
        if (lo == hi) { lo -= 1; hi += 1; }
    }
    auto* axisY = new QValueAxis;
    axisY->setRange(lo, hi);
    axisY->applyNiceNumbers();
    const int ticks = axisY->tickCount();

    // Walls: the left wall and the floor in the tint; the back wall stays
    // open so the gradient shows through.
    const QColor wall = tint_.darker(112);
    painter.setPen(QPen(QColor(96, 96, 96), 0.15));
    painter.setBrush(wall);
    painter.drawPolygon(QPolygonF{front.topLeft(), back.topLeft(), back.bottomLeft(), front.bottomLeft()});
    painter.setBrush(tint_.darker(120));
    painter.drawPolygon(QPolygonF{front.bottomLeft(), back.bottomLeft(), back.bottomRight(), front.bottomRight()});
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(back);
    painter.setPen(QPen(QColor(128, 128, 128), 0.1, Qt::DotLine));
    for (int i = 1; i + 1 < ticks; ++i) {
        const double y = back.bottom() - back.height() * i / (ticks - 1);
        const double yFront = y + depth;
        painter.drawLine(QPointF(back.left(), y), QPointF(back.right(), y));
        painter.drawLine(QPointF(front.left(), yFront), QPointF(back.left(), y));
    }

    // The line and the value axis through Qt Charts, into the front plane.
    const QSizeF sceneSize = rectMm.size() * kSceneUnitsPerMm;
    QGraphicsScene scene(QRectF(QPointF(0, 0), sceneSize));
    auto* chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setDropShadowEnabled(false);
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundRoundness(0);
    auto* series = new QLineSeries;
    series->setPen(QPen(Qt::red, 2));
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    for (size_t i = 0; i < points_.size(); ++i) series->append(double(i), points_[i].value);
    chart->addSeries(series);
    auto* axisX = new QValueAxis;
    axisX->setRange(0, std::max<double>(1, double(points_.size()) - 1));
    axisX->setVisible(false);
    // Qt Charts draws the line only: its axis labels would be laid out for
    // its default plot area, not for the front plane set below.
    axisY->setLabelsVisible(false);
    axisY->setLineVisible(false);
    axisY->setGridLineVisible(false);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), sceneSize));
    const QRectF frontInScene((front.topLeft() - rectMm.topLeft()) * kSceneUnitsPerMm,
                              front.size() * kSceneUnitsPerMm);
    chart->setPlotArea(frontInScene);
    scene.render(&painter, rectMm, scene.sceneRect());

    // Value axis along the front plane's left edge.
    const QFont labelFont = reportFont(kPMincho, 9);
    const double labelHeight = lineHeightMm(labelFont);
    painter.setPen(QPen(QColor(64, 64, 64), 0.2));
    painter.drawLine(front.topLeft(), front.bottomLeft());
    for (int i = 0; i < ticks; ++i) {
        const double value = axisY->min() + (axisY->max() - axisY->min()) * i / (ticks - 1);
        const double y = front.bottom() - front.height() * i / (ticks - 1);
        const QString text = QString::number(value, 'g', 4);
        painter.drawLine(QPointF(front.left() - 0.8, y), QPointF(front.left(), y));
        drawTextLine(painter, text, labelFont,
                     QPointF(front.left() - 1.2 - textWidthMm(text, labelFont), y - labelHeight / 2));
    }

    // Age labels under the floor; a label that would overlap the one before is skipped.
    const QFont& ageFont = labelFont;
    const double step = points_.size() > 1 ? front.width() / double(points_.size() - 1) : 0;
    double lastRight = -1e9;
    for (size_t i = 0; i < points_.size(); ++i) {
        const double width = textWidthMm(points_[i].label, ageFont);
        const double left = front.left() + step * double(i) - width / 2;
        if (left < lastRight + 0.8) continue;
        drawTextLine(painter, points_[i].label, ageFont, QPointF(left, front.bottom() + 1.2));
        lastRight = left + width;
    }
    painter.restore();
}

}  // namespace zevavir::reports
