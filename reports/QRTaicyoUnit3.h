#pragma once
// Page template TQRtaicyofrm4: page 21: life-rhythm graph of kind 5 and the five-kind circle.
#include <memory>

#include "reports/FiveKindCircle.h"
#include "reports/LifeRhythmGraph.h"
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRtaicyofrm4 : public ReportPage {
public:
    TQRtaicyofrm4();
    std::shared_ptr<LifeRhythmGraph> Series1;  // graph 1 (page-level QRChart1)
    std::shared_ptr<FiveKindCircle> circle;    // QRChart2
};

}  // namespace zevavir::reports
