#include "TextTopics.h"

#include "engine/interpret/LifeRhythm.h"
#include "engine/interpret/Tinfo10.h"
#include "engine/interpret/Tinfohentu.h"
#include "reports/Booklet.h"
#include "screens/MansionCatalog.h"

namespace zevavir::contenttest {
namespace {

QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString rhythmKey(int kind) { return fromView(kRhythmKinds.at(size_t(kind)).key); }

}  // namespace

const QVector<TextTopic>& textTopics() {
    using K = Key2Kind;
    const QString db = QStringLiteral("db"), db2 = QStringLiteral("db2");
    const QString b1 = QStringLiteral("QRRichText1"), b2 = QStringLiteral("QRRichText2"),
                  b3 = QStringLiteral("QRRichText3");
    static const QVector<TextTopic> topics{
        {db, QStringLiteral("SEIKAKU"), K::DayStem, QStringLiteral("TQRkantei6frm"), b1},
        {db, QStringLiteral("YARUKI"), K::DayStem, QStringLiteral("TQRkantei6frm"), b2},
        {db, QStringLiteral("SEISIN"), K::DayStem, QStringLiteral("TQRkantei6frm"), b3},
        {db, QStringLiteral("MOKU"), K::TenGod, QStringLiteral("TQRkantei2frm"), b1},
        {db, QStringLiteral("SIKARU"), K::TenGod, QStringLiteral("TQRkantei2frm"), b2},
        {db, QStringLiteral("MEIREI"), K::TenGod, QStringLiteral("TQRkantei2frm"), b3},
        {db, QStringLiteral("TEKISYOKU"), K::TenGod, QStringLiteral("TQRkantei3frm"), b1},
        {db, QStringLiteral("JYOUSI"), K::TenGod, QStringLiteral("TQRkantei3frm"), b2},
        {db, QStringLiteral("BPARTNER"), K::TenGod, QStringLiteral("TQRkantei3frm"), b3},
        {db, QStringLiteral("KUTISAKI"), K::TenGod, QStringLiteral("TQRkantei4frm"), b1},
        {db, QStringLiteral("YUJUHUDAN"), K::TenGod, QStringLiteral("TQRkantei4frm"), b2},
        {db, QStringLiteral("SEKININ"), K::TenGod, QStringLiteral("TQRkantei4frm"), b3},
        {db, QStringLiteral("GEIJYUTU"), K::TenGod, QStringLiteral("TQRkantei5frm"), b1},
        {db, QStringLiteral("SYAKAI"), K::TenGod, QStringLiteral("TQRkantei5frm"), b2},
        {db, QStringLiteral("ARI"), K::TenGod, QStringLiteral("TQRkantei5frm"), b3},
        {db, rhythmKey(1), K::None, QStringLiteral("TQRtaicyofrm2"), b1},
        {db, rhythmKey(2), K::None, QStringLiteral("TQRtaicyofrm2"), b2},
        {db, rhythmKey(3), K::None, QStringLiteral("TQRtaicyofrm3"), b1},
        {db, rhythmKey(4), K::None, QStringLiteral("TQRtaicyofrm3"), b2},
        {db, rhythmKey(5), K::None, QStringLiteral("TQRtaicyofrm4"), b1},
        {db, QStringLiteral("リズム"), K::None, QStringLiteral("TQRtaicyofrm4"), b2},
        {db2, QStringLiteral("NOU10"), K::TenGod, QStringLiteral("TQRkantei1frm"), b1},
        {db2, QStringLiteral("KETENTUHEN"), K::TenGod, QStringLiteral("TQRkantei1frm"), b2},
        {db2, QStringLiteral("HAIGU"), K::TenGod, QStringLiteral("TQRkantei1frm"), b3},
        // Page 18 numbers its boxes 1, 3, 2 from top to bottom.
        {db2, QStringLiteral("TABU"), K::DayStem, QStringLiteral("TQRkantei7frm"), b1},
        {db2, QStringLiteral("KENKO"), K::DayStem, QStringLiteral("TQRkantei7frm"), b3},
        {db2, QStringLiteral("宿星"), K::Mansion, QStringLiteral("TQRkantei7frm"), b2},
    };
    return topics;
}

const TextTopic* findTopic(const QString& folder, const QString& key1) {
    for (const TextTopic& t : textTopics())
        if (t.folder == folder && t.key1 == key1) return &t;
    return nullptr;
}

QStringList key2Values(Key2Kind kind) {
    QStringList values;
    switch (kind) {
    case Key2Kind::None:
        values << QString();
        break;
    case Key2Kind::DayStem:
        for (int stem = 1; stem <= 10; ++stem) values << fromView(tinfo10().name(stem));
        break;
    case Key2Kind::TenGod:
        for (int code = 1; code <= 10; ++code) values << fromView(tinfohentu().name(code));
        break;
    case Key2Kind::Mansion:
        // Decimal without leading zeros; the empty slot has no name and no text.
        for (int no = 1; no <= 28; ++no)
            if (!mansionName(no).isEmpty()) values << QString::number(no);
        break;
    }
    return values;
}

QVector<KeyPair> expectedKeys(const QString& folder) {
    QVector<KeyPair> keys;
    for (const TextTopic& t : textTopics())
        if (t.folder == folder)
            for (const QString& key2 : key2Values(t.key2Kind)) keys.append({t.key1, key2});
    return keys;
}

int bookletPageOf(const QString& pageClass) {
    for (const reports::BookletPage& p : reports::bookletPages())
        if (pageClass == QLatin1String(p.className)) return p.number;
    return 0;
}

}  // namespace zevavir::contenttest
