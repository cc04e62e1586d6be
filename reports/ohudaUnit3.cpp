#include "reports/ohudaUnit3.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

// Pictures loaded at every print (PictureFiles::kenkou, fuhu); captions over their lower edge.
Tohuda3::Tohuda3() : ReportPage(QStringLiteral("Tohuda3"), sheetFrame(202)) {
    picture(0, 1, 142, 198.5, QString(), QStringLiteral("QRImage1"));
    picture(142, 1, 146.5, 198.5, QString(), QStringLiteral("QRImage2"));
    label(48, 195.5, kPGothic, 9, QStringLiteral("保長命符(健康な心と体を得る霊符)"));
    label(193.5, 195.5, kPGothic, 9, QStringLiteral("鎮夫婦不和符(夫婦間の不和を静める霊符)"));
}

}  // namespace zevavir::reports
