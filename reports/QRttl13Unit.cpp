#include "reports/QRttl13Unit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRttl13frm::TQRttl13frm() : ReportPage(QStringLiteral("TQRttl13frm"), bookletFrame(196)) {
    runningText(*this, 1, 8.5, 3.5, 125, 189.5);   // 心宿, 尾宿, 箕宿, 斗宿
    runningText(*this, 2, 141.5, 6, 125, 185.5);   // 女宿, 虚宿, 危宿, 室宿
    pageNumber(*this, 16, kPGothic);
}

}  // namespace zevavir::reports
