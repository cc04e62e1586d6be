#pragma once
// Page template Tohuda3: talisman sheet 3.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class Tohuda3 : public ReportPage {
public:
    Tohuda3();
};

}  // namespace zevavir::reports
