#pragma once
// Page template TQRkantei2frm: page 8: abilities by the month stem's ten-god.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRkantei2frm : public ReportPage {
public:
    TQRkantei2frm();
};

}  // namespace zevavir::reports
