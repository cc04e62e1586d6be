#include "reports/ohudaUnit1.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

// Pictures loaded at every print (PictureFiles::ryouen, renai); captions over their lower edge.
Tohuda1::Tohuda1() : ReportPage(QStringLiteral("Tohuda1"), sheetFrame(201)) {
    picture(0, 1, 146.5, 198.5, QString(), QStringLiteral("QRImage1"));
    picture(146, 1, 141, 198.5, QString(), QStringLiteral("QRImage2"));
    label(43, 193.5, kPGothic, 9, QStringLiteral("良縁符(良き伴侶に巡り合える霊符)"));
    label(190.5, 193.5, kPGothic, 9, QStringLiteral("恋愛成就符(意中の人を振り向かせる霊符)"));
}

}  // namespace zevavir::reports
