#pragma once
// Page template TQRkantei1frm: page 12: behaviour, its faults, towards the spouse.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRkantei1frm : public ReportPage {
public:
    TQRkantei1frm();
};

}  // namespace zevavir::reports
