#pragma once
// Page template TQRttl5frm: page 4: chapter 1 opening, the ten stems 甲 乙 丙.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl5frm : public ReportPage {
public:
    TQRttl5frm();
};

}  // namespace zevavir::reports
