#pragma once
// Page template TQRkantei3frm: page 13: suitable work, as a superior, partners.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRkantei3frm : public ReportPage {
public:
    TQRkantei3frm();
};

}  // namespace zevavir::reports
