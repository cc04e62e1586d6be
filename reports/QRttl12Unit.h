#pragma once
// Page template TQRttl12frm: page 15: the mansions, continued.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl12frm : public ReportPage {
public:
    TQRttl12frm();
};

}  // namespace zevavir::reports
