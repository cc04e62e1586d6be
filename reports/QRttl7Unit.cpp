#include "reports/QRttl7Unit.h"

#include "reports/PageParts.h"
#include "reports/PictureFiles.h"

namespace zevavir::reports {

TQRttl7frm::TQRttl7frm() : ReportPage(QStringLiteral("TQRttl7frm"), bookletFrame(196)) {
    picture(8.5, 5, 19.5, 13, PictureFiles::stem(8));  // 辛
    runningText(*this, 1, 8.5, 20, 125, 75.5);
    picture(8.5, 99, 19.5, 13, PictureFiles::stem(9));  // 壬
    runningText(*this, 2, 8.5, 113, 125, 78.5);
    picture(146, 5, 19.5, 13, PictureFiles::stem(10));  // 癸
    runningText(*this, 3, 146, 18.5, 125, 73);

    // Origin box.
    shape(Shape::Rectangle, 171, 98, 70, 76.5, 2);
    label(191, 104.5, kPGothic, 14, QStringLiteral("十干の起源"));
    label(198.5, 117, kPGothic, 14, QStringLiteral("十母"));
    label(201, 125.5, kPGothic, 14, QStringLiteral("↓"));
    label(198.5, 134, kPGothic, 14, QStringLiteral("十幹"));
    label(201, 142.5, kPGothic, 14, QStringLiteral("↓"));
    label(198.5, 151, kPGothic, 14, QStringLiteral("十干"));
    label(186, 161.5, kPGothic, 14, QStringLiteral("性格を司るのが十干"));
    pageNumber(*this, 6, kPGothic);
}

}  // namespace zevavir::reports
