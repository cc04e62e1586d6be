#include "reports/QRTaicyoUnit2.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRtaicyofrm3::TQRtaicyofrm3()
    : ReportPage(QStringLiteral("TQRtaicyofrm3"), graphFrame(190)),
      Series1(std::make_shared<LifeRhythmGraph>(QColor(128, 255, 128))),
      Series2(std::make_shared<LifeRhythmGraph>(QColor(128, 255, 255))) {
    header(*this, {7, 5.5}, {90, 6.5}, {107, 4}, {107, 9});
    label(51.5, 106.5, kPGothic, 11, QStringLiteral("仕事運・出世運リズム"));
    chart(0.5, 112, 136.5, 70, Series2, QStringLiteral("QRChart2"));
    textBox(141.5, 22, 121, 79, kMincho, 10, QStringLiteral("QRRichText1"));
    textBox(141.5, 110.5, 121, 69, kMincho, 10, QStringLiteral("QRRichText2"));
    pageNumber(*this, 20, kGothic, 256.5, 182.5);

    pageLabel(139.5, 5.5, kGothic, 11, QStringLiteral("zevavirによる生涯の活力度指数"), QStringLiteral("QRLabel1"));
    pageLabel(53, 22, kPGothic, 11, QStringLiteral("支配運・財運のリズム"), QStringLiteral("QRtype"));
    pageChart(0.5, 26.5, 136.5, 70, Series1, QStringLiteral("QRChart1"));
}

}  // namespace zevavir::reports
