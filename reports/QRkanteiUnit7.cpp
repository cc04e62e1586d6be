#include "reports/QRkanteiUnit7.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

// The boxes stand 1, 3, 2 from top to bottom.
TQRkantei7frm::TQRkantei7frm() : ReportPage(QStringLiteral("TQRkantei7frm"), bookletFrame()) {
    appraisalHeader(*this);
    picture(17, 46.5, 77.5, 77.5, QString(), QStringLiteral("QRImage1"));
    label(29.5, 130, kGothic, 12, boardCaption(), QStringLiteral("QRBoardCaption"));
    label(117, 14, kGothic, 10, QStringLiteral("■あなたにとってのタブーは？"));
    textBox(117, 19, 142.5, 49, kMincho, 10, QStringLiteral("QRRichText1"));
    label(117.5, 70.5, kGothic, 10, QStringLiteral("■健康管理で気をつけることは？ あなたの開運食は？"));
    textBox(117.5, 74.5, 143, 51.5, kMincho, 10, QStringLiteral("QRRichText3"));
    label(117.5, 128.5, kGothic, 10, QStringLiteral("■宿曜経が教える月があなたに与えた宿命は？"));
    textBox(117.5, 132.5, 142.5, 48.5, kMincho, 10, QStringLiteral("QRRichText2"));
    pageNumber(*this, 18, kGothic);
}

}  // namespace zevavir::reports
