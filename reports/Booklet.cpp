#include "reports/Booklet.h"

#include "reports/PictureFiles.h"

namespace zevavir::reports {

const std::array<BookletPage, 24>& bookletPages() {
    static const std::array<BookletPage, 24> pages{{
        {1, "TQRttl01", 'A'},       {2, "TQRttl2frm", 'A'},     {3, "TQRttl3frm", 'A'},
        {4, "TQRttl5frm", 'B'},     {5, "TQRttl6frm", 'B'},     {6, "TQRttl7frm", 'B'},
        {7, "TQRkantei6frm", 'B'},  {8, "TQRkantei2frm", 'C'},  {9, "TQRttl8frm", 'C'},
        {10, "TQRttlfrm9", 'C'},    {11, "TQRttl10frm", 'C'},   {12, "TQRkantei1frm", 'C'},
        {13, "TQRkantei3frm", 'C'}, {14, "TQRttl11frm", 'D'},   {15, "TQRttl12frm", 'D'},
        {16, "TQRttl13frm", 'D'},   {17, "TQRttl14frm", 'D'},   {18, "TQRkantei7frm", 'D'},
        {19, "TQRtaicyofrm2", 'E'}, {20, "TQRtaicyofrm3", 'E'}, {21, "TQRtaicyofrm4", 'E'},
        {22, "TQRkantei4frm", 'E'}, {23, "TQRkantei5frm", 'F'}, {24, "TQRkansyuufrm", 'F'},
    }};
    return pages;
}

const BookletPage& bookletPage(int number) { return bookletPages().at(size_t(number - 1)); }

QString groupStatus(char group) {
    switch (group) {
    case 'A': return QStringLiteral("最初にを印刷");
    case 'B': return QStringLiteral("十干の説明を印刷");
    case 'C': return QStringLiteral("能力・通変星を印刷");
    case 'D': return QStringLiteral("２７宿の説明を印刷");
    case 'E': return QStringLiteral("グラフを印刷");
    case 'F': return QStringLiteral("アリとキリギリスを印刷");
    }
    return {};
}

const std::array<TalismanSheet, 3>& talismanSheets() {
    static const std::array<TalismanSheet, 3> sheets{{
        {"Tohuda1", PictureFiles::ryouen, PictureFiles::renai},
        {"Tohuda2", PictureFiles::daigan, PictureFiles::syobai},
        {"Tohuda3", PictureFiles::kenkou, PictureFiles::fuhu},
    }};
    return sheets;
}

}  // namespace zevavir::reports
