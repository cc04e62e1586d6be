#pragma once
// Page template TQRttl11frm: page 14: chapter 3 opening, the 27 lunar mansions.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl11frm : public ReportPage {
public:
    TQRttl11frm();
};

}  // namespace zevavir::reports
