#pragma once
// Page template TQRttl7frm: page 6: the ten stems 辛 壬 癸 and their origin.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttl7frm : public ReportPage {
public:
    TQRttl7frm();
};

}  // namespace zevavir::reports
