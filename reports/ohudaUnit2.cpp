#include "reports/ohudaUnit2.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

// Pictures loaded at every print (PictureFiles::daigan, syobai); captions over their lower edge.
Tohuda2::Tohuda2() : ReportPage(QStringLiteral("Tohuda2"), sheetFrame(200.5)) {
    picture(0, 1, 142, 198.5, QString(), QStringLiteral("QRImage1"));
    picture(142, 1, 144.5, 198.5, QString(), QStringLiteral("QRImage2"));
    label(36, 193.5, kPGothic, 9, QStringLiteral("大願成就符(一生のうちで是非とも成就させたいことを成す霊符)"));
    label(188.5, 193.5, kPGothic, 9, QStringLiteral("商売繁盛符(人と人とのつながりを良くする霊符)"));
}

}  // namespace zevavir::reports
