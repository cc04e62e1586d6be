#include "reports/QRTaicyoUnit3.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

// The band is 205 mm high: its lower 15 mm print into the bottom margin.
TQRtaicyofrm4::TQRtaicyofrm4()
    : ReportPage(QStringLiteral("TQRtaicyofrm4"), graphFrame(205)),
      Series1(std::make_shared<LifeRhythmGraph>(QColor(255, 255, 128))),
      circle(std::make_shared<FiveKindCircle>()) {
    header(*this, {7, 5.5}, {90, 6.5}, {107, 4}, {107, 9});
    label(30, 103, kPGothic, 10, QStringLiteral("運のリズムは一定の間隔で繰り返すものである。"));
    label(30, 107.5, kPGothic, 10, QStringLiteral("これ、すなわち人間の能力の５分類に等しい分類方法。"));
    label(30, 112.5, kPGothic, 10, QStringLiteral("リズムの判断は、良い悪いという単純なものではない。"));
    chart(18, 118, 103, 76, circle, QStringLiteral("QRChart2"));
    label(24, 130, kPGothic, 11, QStringLiteral("スタート"));
    textBox(146.5, 22, 121, 72.5, kMincho, 10, QStringLiteral("QRRichText1"));
    label(146, 99, kGothic, 11, QStringLiteral("■リズムは、繰り返す"));
    textBox(144.5, 107.5, 121, 76, kMincho, 10, QStringLiteral("QRRichText2"));
    pageNumber(*this, 21, kGothic, 261, 190.5);

    pageLabel(139.5, 5.5, kGothic, 11, QStringLiteral("zevavirによる生涯の活力度指数"), QStringLiteral("QRLabel1"));
    pageLabel(53, 22, kPGothic, 11, QStringLiteral("学習・好奇心運のリズム"), QStringLiteral("QRtype"));
    pageChart(0.5, 26.5, 136.5, 70, Series1, QStringLiteral("QRChart1"));
}

}  // namespace zevavir::reports
