#pragma once
// Page template TQRttl10frm: page 11: the five ability types.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl10frm : public ReportPage {
public:
    TQRttl10frm();
};

}  // namespace zevavir::reports
