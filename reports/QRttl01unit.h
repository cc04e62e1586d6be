#pragma once
// Page template TQRttl01: explanation page 1: what the astrology is.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl01 : public ReportPage {
public:
    TQRttl01();
};

}  // namespace zevavir::reports
