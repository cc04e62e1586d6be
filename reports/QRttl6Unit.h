#pragma once
// Page template TQRttl6frm: page 5: the ten stems 丁 戊 己 庚.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl6frm : public ReportPage {
public:
    TQRttl6frm();
};

}  // namespace zevavir::reports
