#pragma once
// Page template Tohuda1: talisman sheet 1.
#include "reports/ReportPage.h"

namespace zevavir::reports {

class Tohuda1 : public ReportPage {
public:
    Tohuda1();
};

}  // namespace zevavir::reports
