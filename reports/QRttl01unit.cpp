#include "reports/QRttl01unit.h"

#include "reports/PageParts.h"

namespace zevavir::reports {

TQRttl01::TQRttl01() : ReportPage(QStringLiteral("TQRttl01"), bookletFrame(196)) {
    label(0.5, 5.5, kGothic, 15, QStringLiteral("《 Kaironのzevavirとは 》"));
    label(1.5, 14, kPGothic, 12, QStringLiteral("■占星術の発祥・発展と日本との関係"));
    runningText(*this, 1, 8.5, 19.5, 159, 163.5);

    // Origin diagram.
    const QColor purple(128, 0, 255);
    shape(Shape::Circle, 173.5, 25.5, 32, 30, 5, Qt::red);
    centredText(*this, {173.5, 25.5, 32, 30}, kPGothic, 12, QStringLiteral("古代ユダ\nヤ民族が\n発明"), Qt::red);
    shape(Shape::Circle, 230.5, 25.5, 32, 30, 3);
    centredText(*this, {230.5, 25.5, 32, 30}, kPGothic, 12, QStringLiteral("西洋占星術"));
    shape(Shape::HorizontalLine, 207.5, 39, 19.5, 0, 10);
    shape(Shape::VerticalLine, 188.5, 57.5, 0, 17, 12);
    shape(Shape::Circle, 172.5, 76, 32, 30, 3);
    centredText(*this, {172.5, 76, 32, 30}, kPGothic, 12, QStringLiteral("インド占星術"));
    shape(Shape::Circle, 231, 76, 32, 30, 3);
    centredText(*this, {231, 76, 32, 30}, kPGothic, 12, QStringLiteral("中国占星術"));
    shape(Shape::HorizontalLine, 207.5, 90, 19.5, 0, 10);
    shape(Shape::VerticalLine, 215.5, 95, 0, 26, 5);
    shape(Shape::Circle, 201, 127, 35, 33, 7, purple);
    centredText(*this, {201, 127, 35, 33}, kPGothic, 12, QStringLiteral("陰陽五行\n占星術"), purple);
    label(243.5, 137.5, kPGothic, 12, QStringLiteral("平安時代\nKairon"));

    pageNumber(*this, 1, kPGothic);
}

}  // namespace zevavir::reports
