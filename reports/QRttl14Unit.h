#pragma once
// Page template TQRttl14frm: page 17: the mansions, continued.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl14frm : public ReportPage {
public:
    TQRttl14frm();
};

}  // namespace zevavir::reports
