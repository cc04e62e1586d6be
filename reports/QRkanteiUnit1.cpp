#include "reports/QRkanteiUnit1.h"

#include "reports/PageParts.h"
#include "reports/PictureFiles.h"

namespace zevavir::reports {

TQRkantei1frm::TQRkantei1frm() : ReportPage(QStringLiteral("TQRkantei1frm"), bookletFrame()) {
    appraisalHeader(*this);
    picture(6.5, 29.5, 93.5, 153, PictureFiles::diviner, QStringLiteral("QRImage1"));
    label(19, 36.5, kPGothic, 11, QStringLiteral("そなたは本当の能力に気づいておるか？"));
    label(17, 40.5, kPGothic, 11, QStringLiteral("意外に、自分を知っている人は少ないものじゃ。"));
    label(117.5, 15, kPGothic, 10, QStringLiteral("■神様から与えられた天賦の行動特性"));
    textBox(117.5, 19, 142.5, 53, kMincho, 10, QStringLiteral("QRRichText1"));
    label(117.5, 74.5, kPGothic, 10, QStringLiteral("■その天賦の能力が悪い方面に出るとどうなる？"));
    textBox(117.5, 78.5, 142.5, 53.5, kMincho, 10, QStringLiteral("QRRichText2"));
    label(117.5, 128, kPGothic, 10, QStringLiteral("■配偶者への行動は？"));
    textBox(117.5, 133.5, 142.5, 45, kMincho, 10, QStringLiteral("QRRichText3"));
    pageNumber(*this, 12, kGothic);
}

}  // namespace zevavir::reports
