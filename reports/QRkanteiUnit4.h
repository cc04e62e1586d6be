#pragma once
// Page template TQRkantei4frm: page 22: three rankings.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRkantei4frm : public ReportPage {
public:
    TQRkantei4frm();
};

}  // namespace zevavir::reports
