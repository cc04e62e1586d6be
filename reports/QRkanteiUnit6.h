#pragma once
// Page template TQRkantei6frm: page 7: character by the day stem.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRkantei6frm : public ReportPage {
public:
    TQRkantei6frm();
};

}  // namespace zevavir::reports
