#include "reports/TextPlaces.h"

#include <QHash>

#include "engine/interpret/LifeRhythm.h"
#include "reports/Booklet.h"
#include "reports/ReportPages.h"

namespace zevavir::reports {
namespace {

struct Topic {
    const char* folder;
    QString key1;
    const char* pageClass;
    int box;
};

QString rhythmKey(int kind) {
    const std::string_view key = kRhythmKinds.at(size_t(kind)).key;
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

const std::vector<Topic>& topics() {
    static const std::vector<Topic> all{
        {"db", QStringLiteral("SEIKAKU"), "TQRkantei6frm", 1},  {"db", QStringLiteral("YARUKI"), "TQRkantei6frm", 2},
        {"db", QStringLiteral("SEISIN"), "TQRkantei6frm", 3},   {"db", QStringLiteral("MOKU"), "TQRkantei2frm", 1},
        {"db", QStringLiteral("SIKARU"), "TQRkantei2frm", 2},   {"db", QStringLiteral("MEIREI"), "TQRkantei2frm", 3},
        {"db", QStringLiteral("TEKISYOKU"), "TQRkantei3frm", 1}, {"db", QStringLiteral("JYOUSI"), "TQRkantei3frm", 2},
        {"db", QStringLiteral("BPARTNER"), "TQRkantei3frm", 3}, {"db", QStringLiteral("KUTISAKI"), "TQRkantei4frm", 1},
        {"db", QStringLiteral("YUJUHUDAN"), "TQRkantei4frm", 2}, {"db", QStringLiteral("SEKININ"), "TQRkantei4frm", 3},
        {"db", QStringLiteral("GEIJYUTU"), "TQRkantei5frm", 1}, {"db", QStringLiteral("SYAKAI"), "TQRkantei5frm", 2},
        {"db", QStringLiteral("ARI"), "TQRkantei5frm", 3},      {"db", rhythmKey(1), "TQRtaicyofrm2", 1},
        {"db", rhythmKey(2), "TQRtaicyofrm2", 2},               {"db", rhythmKey(3), "TQRtaicyofrm3", 1},
        {"db", rhythmKey(4), "TQRtaicyofrm3", 2},               {"db", rhythmKey(5), "TQRtaicyofrm4", 1},
        {"db", QStringLiteral("リズム"), "TQRtaicyofrm4", 2},    {"db2", QStringLiteral("NOU10"), "TQRkantei1frm", 1},
        {"db2", QStringLiteral("KETENTUHEN"), "TQRkantei1frm", 2}, {"db2", QStringLiteral("HAIGU"), "TQRkantei1frm", 3},
        {"db2", QStringLiteral("TABU"), "TQRkantei7frm", 1},    {"db2", QStringLiteral("宿星"), "TQRkantei7frm", 2},
        {"db2", QStringLiteral("KENKO"), "TQRkantei7frm", 3},
    };
    return all;
}

// Templates made here, apart from the program's, so measuring never touches
// a page being filled for print.
ReportPage& templateOf(const QString& className) {
    static ReportPages pages;
    return pages.page(className);
}

// Boxes counted from the top of the page: page 18 numbers them 1, 3, 2.
int positionFromTop(const QString& pageClass, int box) {
    if (pageClass == QLatin1String("TQRkantei7frm")) return box == 1 ? 1 : box == 3 ? 2 : 3;
    return box;
}

}  // namespace

std::optional<TextPlace> textPlaceOf(const QString& folder, const QString& key1) {
    for (const Topic& t : topics()) {
        if (folder != QLatin1String(t.folder) || key1 != t.key1) continue;
        TextPlace place;
        place.pageClass = QString::fromLatin1(t.pageClass);
        place.box = QStringLiteral("QRRichText%1").arg(t.box);
        for (const BookletPage& p : bookletPages())
            if (place.pageClass == QLatin1String(p.className)) place.page = p.number;
        place.where = QStringLiteral("%1ページの上から%2番目の枠").arg(place.page).arg(positionFromTop(place.pageClass, t.box));
        return place;
    }
    return std::nullopt;
}

TextBox textBoxOf(const TextPlace& place) {
    return templateOf(place.pageClass).textBoxNamed(place.box);
}

TextFit fitInPlace(const TextPlace& place, const QString& text) {
    const TextBox box = textBoxOf(place);
    return measureTextFit(text, box.family, box.pt, box.rect.width(), box.rect.height());
}

}  // namespace zevavir::reports
