#include "reports/QRttl12Unit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRttl12frm::TQRttl12frm() : ReportPage(QStringLiteral("TQRttl12frm"), bookletFrame(196)) {
    runningText(*this, 1, 8.5, 3.5, 125, 189.5);  // 星宿, 張宿, 翼宿, 軫宿
    runningText(*this, 2, 142, 6, 125, 180.5);    // 角宿, 亢宿, 氐宿, 房宿
    pageNumber(*this, 15, kPGothic);
}

}  // namespace zevavir::reports
