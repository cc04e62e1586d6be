#include "reports/QRttl5Unit.h"

#include "reports/PageParts.h"
#include "reports/PictureFiles.h"

namespace zevavir::reports {

TQRttl5frm::TQRttl5frm() : ReportPage(QStringLiteral("TQRttl5frm"), bookletFrame(196)) {
    label(8.5, 6.5, kGothic, 15, QStringLiteral("第一章　陰陽五行によるあなたの性格"));
    label(8.5, 17, kGothic, 11, QStringLiteral("■zevavirの占断技法の基礎"));
    runningText(*this, 1, 8.5, 25.5, 129.5, 61.5);
    picture(8.5, 96, 19.5, 13, PictureFiles::stem(1));  // 甲
    runningText(*this, 2, 8.5, 113, 125, 72.5);
    picture(146, 5, 19.5, 13, PictureFiles::stem(2));  // 乙
    runningText(*this, 3, 146, 18.5, 125, 73);
    picture(146, 95, 19.5, 13, PictureFiles::stem(3));  // 丙
    runningText(*this, 4, 146, 109, 125, 72);
    pageNumber(*this, 4, kPGothic);
}

}  // namespace zevavir::reports
