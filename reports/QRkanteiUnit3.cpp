#include "reports/QRkanteiUnit3.h"

#include "reports/PageParts.h"
#include "reports/PictureFiles.h"

namespace zevavir::reports {

TQRkantei3frm::TQRkantei3frm() : ReportPage(QStringLiteral("TQRkantei3frm"), bookletFrame()) {
    appraisalHeader(*this);
    picture(14, 38, 94.5, 144.5, PictureFiles::diviner, QStringLiteral("QRImage1"));
    label(28, 46, kPGothic, 12, QStringLiteral("仕事・職業運を神に聞いてみるぞよ。"));
    label(117.5, 15, kPGothic, 10, QStringLiteral("■あなたの個性を生かす適職は？"));
    textBox(117.5, 19, 142.5, 53, kMincho, 10, QStringLiteral("QRRichText1"));
    label(117.5, 70, kPGothic, 10, QStringLiteral("■あなたが管理職になった場合は？"));
    textBox(117.5, 74, 142.5, 53.5, kMincho, 10, QStringLiteral("QRRichText2"));
    label(117.5, 125.5, kPGothic, 10, QStringLiteral("■あなたに必要な友人・パートナーは？"));
    textBox(117.5, 129.5, 142.5, 51.5, kMincho, 10, QStringLiteral("QRRichText3"));
    pageNumber(*this, 13, kGothic);
}

}  // namespace zevavir::reports
