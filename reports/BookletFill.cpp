#include "reports/BookletFill.h"

#include "app/DispUnit1.h"
#include "app/ProgramContext.h"
#include "engine/interpret/LifeRhythm.h"
#include "engine/interpret/Tinfo10.h"
#include "engine/interpret/Tinfo12.h"
#include "engine/interpret/Tinfohentu.h"
#include "reports/Booklet.h"
#include "reports/FiveKindCircle.h"
#include "reports/LifeRhythmGraph.h"
#include "reports/MansionNote.h"
#include "reports/PictureFiles.h"
#include "reports/PictureLoader.h"
#include "reports/QRTaicyoUnit2.h"
#include "reports/QRTaicyoUnit3.h"
#include "reports/QRkanteiUnit7.h"
#include "reports/QRtaicyo2.h"
#include "reports/ReportPages.h"

namespace zevavir::reports {
namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

TextBox& box(ReportPage& page, int n) { return page.textBoxNamed(QStringLiteral("QRRichText%1").arg(n)); }

// Page 7's line under 干支暦 when the time of birth was unknown.
QString timeAssumedLine(const Tmandata& chart) {
    if (!chart.timeassumed || chart.timeno < 0 || chart.timeno > 11) return {};
    return QStringLiteral("時柱は時刻不明のため%1の刻として算出").arg(text(tinfo12().name(chart.timeno + 1)));
}

}  // namespace

void fillSeries(LifeRhythmGraph& series, int printYear, int kind, const Tmandata& chart) {
    series.clear();
    for (const RhythmPoint& point : rhythmseries(printYear, kind, chart.nitikan, chart.nensa))
        series.append(QString::fromStdString(point.label), point.value);
}

void fillCircle(FiveKindCircle& circle) {
    circle.clear();
    for (const CircleSlice& slice : kRhythmCircle)
        circle.append(text(slice.name), 1, QColor(slice.red, slice.green, slice.blue));
}

ReportPage& prepareBookletPage(int number, ReportPages& pages, ProgramContext& context, TDispSub& disp) {
    ReportPage& page = pages.page(QString::fromLatin1(bookletPage(number).className));
    const Tmandata& chart = context.chart;
    const QString stem = text(tinfo10().name(chart.nitikan));
    const QString monthGod = text(tinfohentu().name(chart.getukanhentu));
    const QString T = QString();  // empty key2

    switch (number) {
    case 7:
        disp.fillHeader(page);
        disp.lookup(QStringLiteral("SEIKAKU"), stem, box(page, 1));
        disp.lookup(QStringLiteral("YARUKI"), stem, box(page, 2));
        disp.lookup(QStringLiteral("SEISIN"), stem, box(page, 3));
        page.labelNamed(QStringLiteral("QR10kan")).text = stem;
        page.labelNamed(QStringLiteral("QRTimeAssumed")).text = timeAssumedLine(chart);
        break;
    case 8:
        disp.fillHeader(page);
        disp.lookup(QStringLiteral("MOKU"), monthGod, box(page, 1));
        disp.lookup(QStringLiteral("SIKARU"), monthGod, box(page, 2));
        disp.lookup(QStringLiteral("MEIREI"), monthGod, box(page, 3));
        break;
    case 12:
        disp.fillHeader(page);
        disp.lookup2(QStringLiteral("NOU10"), monthGod, box(page, 1));
        disp.lookup2(QStringLiteral("KETENTUHEN"), monthGod, box(page, 2));
        disp.lookup2(QStringLiteral("HAIGU"), text(tinfohentu().name(chart.nitizokanhentu)), box(page, 3));
        break;
    case 13:
        disp.fillHeader(page);
        disp.lookup(QStringLiteral("TEKISYOKU"), monthGod, box(page, 1));
        disp.lookup(QStringLiteral("JYOUSI"), monthGod, box(page, 2));
        disp.lookup(QStringLiteral("BPARTNER"), monthGod, box(page, 3));
        break;
    case 18: {
        disp.fillHeader(page);
        disp.lookup2(QStringLiteral("TABU"), stem, box(page, 1));
        disp.lookup2(QStringLiteral("KENKO"), stem, box(page, 3));
        // A client without a mansion (runa 0) gets the page with the reason
        // in the destiny box and no board, rather than losing the rest of the
        // booklet or getting an empty board under a caption.
        Picture& board = page.pictureNamed(QStringLiteral("QRImage1"));
        Label& caption = page.labelNamed(QStringLiteral("QRBoardCaption"));
        if (chart.runa > 0) {
            disp.lookup2(QStringLiteral("宿星"), QString::number(chart.runa), box(page, 2));
            board.image = loadPicture(context.programFolder, PictureFiles::mansionBoard(chart.runa));
            caption.text = TQRkantei7frm::boardCaption();
        } else {
            box(page, 2).text = noMansionNote(chart, context.runa);
            board.image = QImage();
            caption.text.clear();
        }
        break;
    }
    case 19: {
        auto& p = static_cast<TQRtaicyofrm2&>(page);
        disp.fillHeader(page);
        disp.lookup(QStringLiteral("独立運"), T, box(page, 1));
        disp.lookup(QStringLiteral("サービス運"), T, box(page, 2));
        fillSeries(*p.Series1, context.printYear, 1, chart);
        fillSeries(*p.Series2, context.printYear, 2, chart);
        break;
    }
    case 20: {
        auto& p = static_cast<TQRtaicyofrm3&>(page);
        disp.fillHeader(page);
        disp.lookup(QStringLiteral("支配運"), T, box(page, 1));
        disp.lookup(QStringLiteral("出世運"), T, box(page, 2));
        fillSeries(*p.Series1, context.printYear, 3, chart);
        fillSeries(*p.Series2, context.printYear, 4, chart);
        break;
    }
    case 21: {
        auto& p = static_cast<TQRtaicyofrm4&>(page);
        disp.fillHeader(page);
        disp.lookup(QStringLiteral("アイデア運"), T, box(page, 1));
        disp.lookup(QStringLiteral("リズム"), T, box(page, 2));
        fillSeries(*p.Series1, context.printYear, 5, chart);
        fillCircle(*p.circle);
        break;
    }
    case 22:
        disp.fillHeader(page);
        disp.lookup(QStringLiteral("KUTISAKI"), monthGod, box(page, 1));
        disp.lookup(QStringLiteral("YUJUHUDAN"), monthGod, box(page, 2));
        disp.lookup(QStringLiteral("SEKININ"), monthGod, box(page, 3));
        break;
    case 23:
        disp.fillHeader(page);
        disp.lookup(QStringLiteral("GEIJYUTU"), monthGod, box(page, 1));
        disp.lookup(QStringLiteral("SYAKAI"), monthGod, box(page, 2));
        disp.lookup(QStringLiteral("ARI"), monthGod, box(page, 3));
        break;
    case 24:
        page.labelNamed(QStringLiteral("QRttl")).text = context.settings.title;
        page.labelNamed(QStringLiteral("QRtel")).text = context.settings.tel;
        page.labelNamed(QStringLiteral("QRURL")).text = context.settings.url;
        page.labelNamed(QStringLiteral("QRmail")).text = context.settings.email;
        break;
    default:
        break;  // printed as designed
    }
    page.loadTemplatePictures(context.programFolder);
    return page;
}

ReportPage& prepareCover(ReportPages& pages, const ProgramContext& context) {
    ReportPage& page = pages.page(QStringLiteral("Thyousifrm"));
    page.pictureNamed(QStringLiteral("QRImage1")).image = loadPicture(context.programFolder, PictureFiles::cover);
    return page;
}

ReportPage& prepareTalismanSheet(int sheet, ReportPages& pages, const ProgramContext& context) {
    const TalismanSheet& s = talismanSheets().at(size_t(sheet - 1));
    ReportPage& page = pages.page(QString::fromLatin1(s.className));
    page.pictureNamed(QStringLiteral("QRImage1")).image = loadPicture(context.programFolder, s.left);
    page.pictureNamed(QStringLiteral("QRImage2")).image = loadPicture(context.programFolder, s.right);
    return page;
}

}  // namespace zevavir::reports
