#pragma once
// Page template TQRkantei7frm: page 18: taboo, the mansion's destiny, health.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRkantei7frm : public ReportPage {
public:
    TQRkantei7frm();
    // The caption under the mansion board; a page without a board has none.
    static QString boardCaption() { return QStringLiteral("《宿曜経の二十七宿の盤》"); }
};

}  // namespace zevavir::reports
