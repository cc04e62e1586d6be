#include "reports/QRttl8Unit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRttl8frm::TQRttl8frm() : ReportPage(QStringLiteral("TQRttl8frm"), bookletFrame(196)) {
    label(8, 8.5, kPGothic, 15, QStringLiteral("第二章　通変星によるあなたの能力"));
    label(8, 20.5, kPGothic, 12, QStringLiteral("■行動特性・能力を司るのが通変星"));
    runningText(*this, 1, 8.5, 28, 125, 44);
    runningText(*this, 2, 8.5, 86, 125, 81);   // "■通変星"
    runningText(*this, 3, 146, 14.5, 125, 87.5);  // "（例）"

    shape(Shape::Circle, 171, 119.5, 47, 44.5, 4);
    label(188, 107, kPGothic, 10, QStringLiteral("比劫"));
    label(185.5, 113, kPGothic, 10, QStringLiteral("比肩・劫財"));
    label(219.5, 121.5, kPGothic, 10, QStringLiteral("食傷"));
    label(217, 128, kPGothic, 10, QStringLiteral("傷官・食神"));
    label(219.5, 151.5, kPGothic, 10, QStringLiteral("財"));
    label(213.5, 157.5, kPGothic, 10, QStringLiteral("正財・偏財"));
    label(162.5, 151.5, kPGothic, 10, QStringLiteral("官"));
    label(158, 157.5, kPGothic, 10, QStringLiteral("正官・偏官"));
    label(160.5, 121.5, kPGothic, 10, QStringLiteral("印"));
    label(156, 128, kPGothic, 10, QStringLiteral("印綬・偏印"));
    pageNumber(*this, 9, kPGothic);
}

}  // namespace zevavir::reports
