#pragma once
// Page template TQRttl3frm: explanation page 3: the diviner's way and family.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl3frm : public ReportPage {
public:
    TQRttl3frm();
};

}  // namespace zevavir::reports
