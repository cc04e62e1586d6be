#pragma once
// Page template TQRtaicyofrm3: page 20: life-rhythm graphs of kinds 3 and 4.
#include <memory>

#include "reports/LifeRhythmGraph.h"
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRtaicyofrm3 : public ReportPage {
public:
    TQRtaicyofrm3();
    std::shared_ptr<LifeRhythmGraph> Series1;  // graph 1 (page-level QRChart1)
    std::shared_ptr<LifeRhythmGraph> Series2;  // graph 2 (QRChart2)
};

}  // namespace zevavir::reports
