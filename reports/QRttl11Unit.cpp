#include "reports/QRttl11Unit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRttl11frm::TQRttl11frm() : ReportPage(QStringLiteral("TQRttl11frm"), bookletFrame(196)) {
    label(8.5, 7, kGothic, 15, QStringLiteral("第三章　二十七宿によるあなたの感性"));
    runningText(*this, 1, 8.5, 17, 125, 166);    // the basics, 昴宿, 畢宿, 觜宿
    runningText(*this, 2, 144, 8, 129, 176.5);   // 参宿, 井宿, 鬼宿, 柳宿
    pageNumber(*this, 14, kPGothic);
}

}  // namespace zevavir::reports
