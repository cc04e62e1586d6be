#pragma once
// Page template TQRttl8frm: page 9: chapter 2 opening, the ten-gods.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl8frm : public ReportPage {
public:
    TQRttl8frm();
};

}  // namespace zevavir::reports
