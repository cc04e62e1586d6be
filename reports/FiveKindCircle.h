#pragma once
// The five-kind circle of the last graph page: a pie of equal slices, tilted
// for an oblique 3-D view, each slice with a mark carrying its name.
#include <QColor>
#include <QString>
#include <vector>

#include "reports/ReportPage.h"

namespace zevavir::reports {

struct PieSlice {
    QString name;
    double value = 1;
    QColor color;
};

class FiveKindCircle : public PageChart {
public:
    void clear() { slices_.clear(); }
    void append(const QString& name, double value, const QColor& color) {
        slices_.push_back({name, value, color});
    }
    const std::vector<PieSlice>& slices() const { return slices_; }

    void draw(QPainter& painter, const QRectF& rectMm) const override;

private:
    std::vector<PieSlice> slices_;
};

}  // namespace zevavir::reports
