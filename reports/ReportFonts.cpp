#include "reports/ReportFonts.h"

namespace zevavir::reports {

QString substituteFamily(const QString& designed) {
    if (designed == kGothic) return QStringLiteral("IPAGothic");
    if (designed == kPGothic) return QStringLiteral("IPAPGothic");
    if (designed == kMincho) return QStringLiteral("IPAMincho");
    if (designed == kPMincho) return QStringLiteral("IPAPMincho");
    return designed;
}

QFont reportFont(const QString& designed, double pt) {
    QFont font(substituteFamily(designed));
    font.setPointSizeF(pt);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

}  // namespace zevavir::reports
