#include "reports/QRttl10Unit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRttl10frm::TQRttl10frm() : ReportPage(QStringLiteral("TQRttl10frm"), bookletFrame(196)) {
    runningText(*this, 1, 8.5, 15, 129.5, 164.5);  // "■人指向型", "■心の開放型", "■納得・支配型"
    runningText(*this, 2, 146, 14.5, 130, 104.5);  // "■管理型", "■好奇心型"

    shape(Shape::Circle, 171, 134.5, 47, 44.5, 4);
    label(185.5, 128, kPGothic, 10, QStringLiteral("人指向型"));
    label(217.5, 143, kPGothic, 10, QStringLiteral("心の開放型"));
    label(213.5, 172.5, kPGothic, 10, QStringLiteral("納得支配型"));
    label(160.5, 172.5, kPGothic, 10, QStringLiteral("管理型"));
    label(156, 145, kPGothic, 10, QStringLiteral("好奇心型"));
    label(183.5, 121.5, kPGothic, 10, QStringLiteral("負けたくない心"));
    label(217.5, 136.5, kPGothic, 10, QStringLiteral("でしゃばりたい心"));
    label(219.5, 166, kPGothic, 10, QStringLiteral("何を求めている？"));
    label(148.5, 166, kPGothic, 10, QStringLiteral("組織拡大したい"));
    label(147.5, 138.5, kPGothic, 10, QStringLiteral("ユニークさが一番"));
    pageNumber(*this, 11, kPGothic);
}

}  // namespace zevavir::reports
