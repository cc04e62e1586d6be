#pragma once
// Page template TQRttlfrm9: page 10: the ten-gods, home and terms.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRttlfrm9 : public ReportPage {
public:
    TQRttlfrm9();
};

}  // namespace zevavir::reports
