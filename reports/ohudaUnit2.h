#pragma once
// Page template Tohuda2: talisman sheet 2.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class Tohuda2 : public ReportPage {
public:
    Tohuda2();
};

}  // namespace zevavir::reports
