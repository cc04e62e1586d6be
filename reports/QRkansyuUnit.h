#pragma once
// Page template TQRkansyuufrm: page 24: afterword with the practitioner's details.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class TQRkansyuufrm : public ReportPage {
public:
    TQRkansyuufrm();
};

}  // namespace zevavir::reports
