#pragma once
// Page template TQRtaicyofrm2: page 19, chapter 4: life-rhythm graphs of kinds 1 and 2.
#include <memory>

#include "reports/LifeRhythmGraph.h"
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRtaicyofrm2 : public ReportPage {
public:
    TQRtaicyofrm2();
    std::shared_ptr<LifeRhythmGraph> Series1;  // graph 1 (page-level QRChart1)
    std::shared_ptr<LifeRhythmGraph> Series2;  // graph 2 (QRChart2)
};

}  // namespace zevavir::reports
