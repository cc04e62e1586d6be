#include "reports/QRttl14Unit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRttl14frm::TQRttl14frm() : ReportPage(QStringLiteral("TQRttl14frm"), bookletFrame(196)) {
    runningText(*this, 1, 4, 8, 125, 148.5);    // 壁宿, 奎宿, 婁宿
    runningText(*this, 2, 144, 10, 125, 56);    // 胃宿
    shape(Shape::Rectangle, 152.5, 78, 110.5, 86.5, 2);
    label(167, 82, kGothic, 12, QStringLiteral("＜組織に束縛されない柔軟なKairon＞"));
    runningText(*this, 3, 162, 90, 91.5, 70, kGothic, 11);
    pageNumber(*this, 17, kPGothic);
}

}  // namespace zevavir::reports
