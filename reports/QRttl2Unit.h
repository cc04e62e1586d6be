#pragma once
// Page template TQRttl2frm: explanation page 2: power and the diviner's history.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl2frm : public ReportPage {
public:
    TQRttl2frm();
};

}  // namespace zevavir::reports
