#include "reports/PageParts.h"

#include "reports/PageTexts.h"

namespace zevavir::reports {

void header(ReportPage& page, QPointF name, QPointF koyomi, QPointF stems, QPointF branches) {
    page.label(name.x(), name.y(), kGothic, 10, QString(), QStringLiteral("QRName"));
    page.label(koyomi.x(), koyomi.y(), kPGothic, 11, QStringLiteral("干支暦"), QStringLiteral("QRkoyomilbl"));
    page.label(stems.x(), stems.y(), kPGothic, 11, QString(), QStringLiteral("QRKanlbl"));
    page.label(branches.x(), branches.y(), kPGothic, 11, QString(), QStringLiteral("QRSilbl"));
}

TextBox& runningText(ReportPage& page, int box, double x, double y, double w, double h,
                     const QString& family, double pt) {
    return page.textBox(x, y, w, h, family, pt, QStringLiteral("QRRichText%1").arg(box),
                        pageText(page.className(), box));
}

Label& centredText(ReportPage& page, const QRectF& in, const QString& family, double pt,
                   const QString& text, const QColor& color) {
    Label& l = page.label(in.x(), in.y(), family, pt, text);
    l.centreIn = in;
    l.color = color;
    l.opaque = false;
    return l;
}

}  // namespace zevavir::reports
