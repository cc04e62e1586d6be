#include "reports/QRttl3Unit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRttl3frm::TQRttl3frm() : ReportPage(QStringLiteral("TQRttl3frm"), bookletFrame(196)) {
    runningText(*this, 1, 10.5, 8.5, 125.5, 171.5);  // "３．真の陰陽師になるまでの経緯"
    runningText(*this, 2, 144, 10, 123, 22);         // its continuation
    runningText(*this, 3, 144, 42, 123, 73);         // "４．Kaironの家庭"
    pageNumber(*this, 3, kPGothic);
}

}  // namespace zevavir::reports
