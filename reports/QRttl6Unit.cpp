#include "reports/QRttl6Unit.h"

#include "reports/PageParts.h"
#include "reports/PictureFiles.h"

namespace zevavir::reports {

TQRttl6frm::TQRttl6frm() : ReportPage(QStringLiteral("TQRttl6frm"), bookletFrame(196)) {
    picture(8.5, 2.5, 19.5, 13, PictureFiles::stem(4));  // 丁
    runningText(*this, 1, 8.5, 17.5, 125, 82);
    picture(8.5, 99, 19.5, 13, PictureFiles::stem(5));  // 戊
    runningText(*this, 2, 8.5, 113, 125, 78.5);
    picture(146, 5, 19.5, 13, PictureFiles::stem(6));  // 己
    runningText(*this, 3, 146, 18.5, 125, 73);
    picture(146, 94, 19.5, 13, PictureFiles::stem(7));  // 庚
    runningText(*this, 4, 146, 108.5, 125, 72);
    pageNumber(*this, 5, kPGothic);
}

}  // namespace zevavir::reports
