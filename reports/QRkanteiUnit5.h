#pragma once
// Page template TQRkantei5frm: page 23: art, socio-economic type, ant or grasshopper.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRkantei5frm : public ReportPage {
public:
    TQRkantei5frm();
};

}  // namespace zevavir::reports
