#pragma once
// Page template Thyousifrm: the cover sheet.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class Thyousifrm : public ReportPage {
public:
    Thyousifrm();
};

}  // namespace zevavir::reports
