#include "reports/QRtaicyo2.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRtaicyofrm2::TQRtaicyofrm2()
    : ReportPage(QStringLiteral("TQRtaicyofrm2"), graphFrame(190)),
      Series1(std::make_shared<LifeRhythmGraph>(QColor(255, 255, 128))),
      Series2(std::make_shared<LifeRhythmGraph>(QColor(255, 128, 128))) {
    label(6, 5.5, kGothic, 15, QStringLiteral("第四章　総合的に見るあなたの人生グラフ"));
    header(*this, {7, 18}, {96, 16.5}, {113, 14}, {113, 19.5});
    label(51.5, 105, kPGothic, 11, QStringLiteral("奉仕運・表現運リズム"));
    chart(0.5, 109.5, 136.5, 70, Series2, QStringLiteral("QRChart2"));
    textBox(141.5, 22, 121, 81.5, kMincho, 10, QStringLiteral("QRRichText1"));
    textBox(141.5, 107.5, 121, 69, kMincho, 10, QStringLiteral("QRRichText2"));
    pageNumber(*this, 19, kGothic, 259.5, 182);

    pageLabel(144, 8, kGothic, 11, QStringLiteral("zevavirによる生涯の活力度指数"), QStringLiteral("QRLabel1"));
    pageLabel(50.5, 26.5, kPGothic, 11, QStringLiteral("独立・実行運のリズム"), QStringLiteral("QRtype"));
    pageChart(0.5, 30, 136.5, 70, Series1, QStringLiteral("QRChart1"));
}

}  // namespace zevavir::reports
