#include "reports/QRkanteiUnit5.h"

#include "reports/PageParts.h"
#include "reports/PictureFiles.h"

namespace zevavir::reports {

TQRkantei5frm::TQRkantei5frm() : ReportPage(QStringLiteral("TQRkantei5frm"), bookletFrame()) {
    appraisalHeader(*this);
    label(15, 36.5, kPGothic, 10, QStringLiteral("《アリの心》・・見て見ぬ振りはできない心"));
    picture(15, 42, 76.5, 63, PictureFiles::ants, QStringLiteral("QRImage1"));
    label(15, 119, kPGothic, 10, QStringLiteral("《キリギリスの心》・・楽しさを最優先"));
    picture(15, 127, 66, 51, PictureFiles::grasshopper, QStringLiteral("QRImage2"));
    label(117.5, 15, kGothic, 10, QStringLiteral("■芸術（真・美・善）を感じる心のランキング"));
    textBox(117.5, 19, 142.5, 49, kMincho, 10, QStringLiteral("QRRichText1"));
    label(117.5, 70, kGothic, 10, QStringLiteral("■社会経済型ランキング"));
    textBox(117.5, 74, 142.5, 47, kMincho, 10, QStringLiteral("QRRichText2"));
    label(117.5, 123, kGothic, 10, QStringLiteral("■あなたはアリ型？キリギリス型？"));
    textBox(117.5, 127, 142.5, 51.5, kMincho, 10, QStringLiteral("QRRichText3"));
    pageNumber(*this, 23, kGothic);
}

}  // namespace zevavir::reports
