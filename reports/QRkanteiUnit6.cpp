#include "reports/QRkanteiUnit6.h"

#include "reports/PageParts.h"
#include "reports/PictureFiles.h"

namespace zevavir::reports {

TQRkantei6frm::TQRkantei6frm() : ReportPage(QStringLiteral("TQRkantei6frm"), bookletFrame()) {
    appraisalHeader(*this);
    // Under 干支暦: said only when the hour pillar stands on an assumed hour.
    label(12.5, 29, kPGothic, 8, QString(), QStringLiteral("QRTimeAssumed"));
    picture(8.5, 37, 91.5, 145.5, PictureFiles::diviner, QStringLiteral("QRImage1"));
    label(21, 42.5, kPGothic, 12, QStringLiteral("そなたの性情を司る十干の精霊は"));
    label(33.5, 48.5, kPGothic, 14, QString(), QStringLiteral("QR10kan"));
    label(50.5, 48.5, kPGothic, 12, QStringLiteral("なのじゃ！"));
    label(117.5, 12.5, kGothic, 10, QStringLiteral("■あなたの性情を司る十干"));
    textBox(117.5, 17, 142.5, 49, kMincho, 10, QStringLiteral("QRRichText1"));
    label(117.5, 71, kGothic, 10, QStringLiteral("■あなたの家族、上司、周囲の方へ"));
    textBox(117.5, 75.5, 142.5, 53, kMincho, 10, QStringLiteral("QRRichText2"));
    label(117.5, 128.5, kGothic, 10, QStringLiteral("■あなたの性情のウイークポイントは？"));
    textBox(117.5, 133.5, 142.5, 49, kMincho, 10, QStringLiteral("QRRichText3"));
    pageNumber(*this, 7, kGothic);
}

}  // namespace zevavir::reports
