#include "reports/QRttl2Unit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRttl2frm::TQRttl2frm() : ReportPage(QStringLiteral("TQRttl2frm"), bookletFrame(196)) {
    label(10.5, 11, kGothic, 11, QStringLiteral("■権力とzevavir"));
    runningText(*this, 1, 10.5, 20, 126, 107);
    label(142, 11.5, kGothic, 11, QStringLiteral("■Kaironの歴史"));
    runningText(*this, 2, 146, 19, 123, 92);       // "１．概要"
    runningText(*this, 3, 146, 113.5, 128.5, 74.5);  // "２．Kairon家のルーツ"
    pageNumber(*this, 2, kPGothic);
}

}  // namespace zevavir::reports
