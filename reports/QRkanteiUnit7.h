#pragma once
// Page template TQRkantei7frm: page 18: taboo, the mansion's destiny, health.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRkantei7frm : public ReportPage {
public:
    TQRkantei7frm();
};

}  // namespace zevavir::reports
