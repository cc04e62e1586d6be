#include "reports/QRkanteiUnit4.h"

#include "reports/PageParts.h"
#include "reports/PictureFiles.h"

namespace zevavir::reports {

TQRkantei4frm::TQRkantei4frm() : ReportPage(QStringLiteral("TQRkantei4frm"), bookletFrame()) {
    appraisalHeader(*this);
    picture(10.5, 31, 95.5, 152.5, PictureFiles::diviner, QStringLiteral("QRImage1"));
    label(27, 37, kGothic, 12, QStringLiteral("ランキングで悟りを得るのじゃ"));
    label(16, 42, kGothic, 10, QStringLiteral("全てが完全であるという人間などいないゆえに"));
    label(35, 46.5, kGothic, 10, QStringLiteral("己を良く知ることである。"));
    label(117.5, 14.5, kGothic, 10, QStringLiteral("■口先度ランキング"));
    textBox(117.5, 19, 142.5, 49, kMincho, 10, QStringLiteral("QRRichText1"));
    label(117.5, 70, kGothic, 10, QStringLiteral("■優柔不断度ランキング"));
    textBox(117.5, 74, 142.5, 47, kMincho, 10, QStringLiteral("QRRichText2"));
    label(117.5, 123.5, kGothic, 10, QStringLiteral("■責任感度ランキング"));
    textBox(117.5, 127, 142.5, 51.5, kMincho, 10, QStringLiteral("QRRichText3"));
    pageNumber(*this, 22, kGothic);
}

}  // namespace zevavir::reports
