#include "reports/QRttl9Unit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRttlfrm9::TQRttlfrm9() : ReportPage(QStringLiteral("TQRttlfrm9"), bookletFrame(196)) {
    runningText(*this, 1, 8.5, 13.5, 125, 135);   // "■能力をはぐくむ家庭環境"
    runningText(*this, 2, 146, 14.5, 125, 79);    // "■本鑑定書で使う用語"

    shape(Shape::Circle, 171, 119.5, 47, 44.5, 4);
    label(185.5, 113, kPGothic, 10, QStringLiteral("人指向型"));
    label(217, 128, kPGothic, 10, QStringLiteral("心の開放型"));
    label(213.5, 157, kPGothic, 10, QStringLiteral("納得支配型"));
    label(160.5, 157.5, kPGothic, 10, QStringLiteral("管理型"));
    label(156, 128, kPGothic, 10, QStringLiteral("好奇心型"));
    label(186.5, 105, kPGothic, 10, QStringLiteral("比劫"));
    label(188, 109, kPGothic, 10, QStringLiteral("↓"));
    label(221.5, 119.5, kPGothic, 10, QStringLiteral("食傷"));
    label(224, 124, kPGothic, 10, QStringLiteral("↓"));
    label(221.5, 147, kPGothic, 10, QStringLiteral("財"));
    label(221.5, 151.5, kPGothic, 10, QStringLiteral("↓"));
    label(162, 149, kPGothic, 10, QStringLiteral("官"));
    label(162.5, 153.5, kPGothic, 10, QStringLiteral("↓"));
    label(160.5, 119.5, kPGothic, 10, QStringLiteral("印"));
    label(160.5, 124, kPGothic, 10, QStringLiteral("↓"));
    pageNumber(*this, 10, kPGothic);
}

}  // namespace zevavir::reports
