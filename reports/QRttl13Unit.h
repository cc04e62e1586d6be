#pragma once
// Page template TQRttl13frm: page 16: the mansions, continued.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl13frm : public ReportPage {
public:
    TQRttl13frm();
};

}  // namespace zevavir::reports
