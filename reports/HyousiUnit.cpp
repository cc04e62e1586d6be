#include "reports/HyousiUnit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

// The picture is loaded from PictureFiles::cover at every print.
Thyousifrm::Thyousifrm() : ReportPage(QStringLiteral("Thyousifrm"), sheetFrame(200.5)) {
    picture(0, 1, 285.5, 198.5, QString(), QStringLiteral("QRImage1"));
}

}  // namespace zevavir::reports
