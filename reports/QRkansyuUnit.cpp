#include "reports/QRkansyuUnit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRkansyuufrm::TQRkansyuufrm() : ReportPage(QStringLiteral("TQRkansyuufrm"), bookletFrame(196)) {
    runningText(*this, 1, 8.5, 8, 131.5, 104.5);     // "●風水環境"
    runningText(*this, 2, 8.5, 115, 125, 70.5);      // "●宇宙の気を体内に取り入れ、心身を清めるには"
    runningText(*this, 3, 148.5, 10.5, 114.5, 88.5); // "★護符について"
    runningText(*this, 4, 148.5, 98.5, 114.5, 41);   // "■あとがき"
    label(147, 160, kPGothic, 10, QStringLiteral("■発行元"));
    shape(Shape::Rectangle, 146.5, 164.5, 116.5, 21, 1);
    Label& title = label(150.5, 167.5, kPGothic, 11, QString(), QStringLiteral("QRttl"));
    title.maxWidth = 263 - 150.5 - 1.5;  // inside the frame
    title.minPt = 8;
    label(152, 174.5, kPMincho, 9, QStringLiteral("TEL"));
    label(159.5, 174.5, kPMincho, 9, QString(), QStringLiteral("QRtel"));
    label(152, 179.5, kPMincho, 9, QStringLiteral("URL"));
    label(160, 178.5, kPMincho, 10, QString(), QStringLiteral("QRURL")).fixedWidth = 56.5;
    // The e-mail grows leftwards from the frame's right side and stops where
    // the URL's fixed box ends: smaller first, then cut.
    Label& mail = label(255, 178.5, kPMincho, 9, QString(), QStringLiteral("QRmail"));
    mail.rightEdge = true;
    mail.maxWidth = 255 - (160 + 56.5) - 1;
    mail.minPt = 7;
    pageNumber(*this, 24, kPGothic);
}

}  // namespace zevavir::reports
