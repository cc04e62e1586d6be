#pragma once
// The life-rhythm line graph of the graph pages: one red line over 36 ages,
// no markers, legend or title, a y axis that scales itself, a light 3-D depth
// with tinted walls over a white-to-tint gradient.
#include <QColor>
#include <QString>
#include <vector>

#include "reports/ReportPage.h"

namespace zevavir::reports {

struct GraphPoint {
    QString label;  // "41才"
    double value = 0;
};

class LifeRhythmGraph : public PageChart {
public:
    explicit LifeRhythmGraph(QColor tint) : tint_(tint) {}
    void clear() { points_.clear(); }
    void append(const QString& label, double value) { points_.push_back({label, value}); }
    const std::vector<GraphPoint>& points() const { return points_; }
    QColor tint() const { return tint_; }

    void draw(QPainter& painter, const QRectF& rectMm) const override;

private:
    QColor tint_;
    std::vector<GraphPoint> points_;
};

}  // namespace zevavir::reports
