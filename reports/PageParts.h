#pragma once
// What many page templates share: their frames, the page number, the header
// of the appraisal and graph pages, the running text boxes of the explanation pages.
#include "reports/ReportFonts.h"
#include "reports/ReportPage.h"

namespace zevavir::reports {

// A4 landscape, 10 mm margins, band 277 mm wide.
inline PageFrame bookletFrame(double bandHeight = 189.5) { return {true, 10, 10, 277, bandHeight}; }
// The graph pages: 15 mm left margin, band 272 mm wide.
inline PageFrame graphFrame(double bandHeight) { return {true, 15, 10, 272, bandHeight}; }
// Cover and talisman sheets: 5 mm margins, band 287 mm wide.
inline PageFrame sheetFrame(double bandHeight) { return {true, 5, 5, 287, bandHeight}; }

inline Label& pageNumber(ReportPage& page, int number, const QString& family, double x = 267.5,
                         double y = 182) {
    return page.label(x, y, family, 10, QString::number(number), QStringLiteral("pageNumber"));
}

// Name line, "干支暦" and the stems and branches lines, written by fill header.
void header(ReportPage& page, QPointF name, QPointF koyomi, QPointF stems, QPointF branches);
inline void appraisalHeader(ReportPage& page) {
    header(page, {12.5, 10.5}, {25.5, 21}, {46.5, 19}, {46.5, 24});
}

// A running text box of an explanation page: "ＭＳ 明朝" 11 pt, text `box`
// of the page's shipped texts.
TextBox& runningText(ReportPage& page, int box, double x, double y, double w, double h,
                     const QString& family = kMincho, double pt = 11);

// A line or lines of text centred in a circle or box of the diagrams.
Label& centredText(ReportPage& page, const QRectF& in, const QString& family, double pt,
                   const QString& text, const QColor& color = Qt::black);

}  // namespace zevavir::reports
