#include "reports/QRkanteiUnit2.h"

#include "reports/PageParts.h"
#include "reports/PictureFiles.h"

namespace zevavir::reports {

TQRkantei2frm::TQRkantei2frm() : ReportPage(QStringLiteral("TQRkantei2frm"), bookletFrame()) {
    appraisalHeader(*this);
    picture(10.5, 32, 91.5, 151, PictureFiles::diviner, QStringLiteral("QRImage1"));
    label(26, 41, kPGothic, 11, QStringLiteral("そなたの性分をズバリ見抜くぞよ！"));
    label(117.5, 14.5, kPGothic, 10, QStringLiteral("■あなたと同じ能力の持ち主で、目標となる人物"));
    textBox(117.5, 19, 142.5, 53, kMincho, 10, QStringLiteral("QRRichText1"));
    label(117.5, 71.5, kPGothic, 10, QStringLiteral("■あなたのヤル気を刺激するためには？"));
    textBox(117.5, 76, 142.5, 53.5, kMincho, 10, QStringLiteral("QRRichText2"));
    label(117.5, 129, kPGothic, 10, QStringLiteral("■あなたに相応しい生活環境は？"));
    textBox(117.5, 133.5, 142.5, 45, kMincho, 10, QStringLiteral("QRRichText3"));
    pageNumber(*this, 8, kGothic);
}

}  // namespace zevavir::reports
