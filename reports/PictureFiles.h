#pragma once
// Every picture file the pages load, relative to the program folder. The
// artwork is generated into these names by the build; tests use fixtures.
#include <QString>
#include <QStringList>

namespace zevavir::reports::PictureFiles {

// The mansion board of page 18 for mansion `runa` (1..28, never 20).
inline QString mansionBoard(int runa) { return QStringLiteral("bmp/QR27-%1.bmp").arg(runa); }

inline const QString cover = QStringLiteral("bmp/HYOUSI01.BMP");

// Talisman sheets 1 to 3, left and right.
inline const QString ryouen = QStringLiteral("bmp/ryouen.jpg");
inline const QString renai = QStringLiteral("bmp/renai.jpg");
inline const QString daigan = QStringLiteral("bmp/daigan.jpg");
inline const QString syobai = QStringLiteral("bmp/syobai.jpg");
inline const QString kenkou = QStringLiteral("bmp/kenkou.jpg");
inline const QString fuhu = QStringLiteral("bmp/fuhu.jpg");

// Pictures the templates hold.
inline const QString diviner = QStringLiteral("bmp/onmyoji.bmp");      // pages 7, 8, 12, 13, 22
inline const QString ants = QStringLiteral("bmp/ari.bmp");             // page 23
inline const QString grasshopper = QStringLiteral("bmp/kirigirisu.bmp");  // page 23
// Stem pictures 大樹 草花 太陽 灯火 山岳 田園 鉄 宝石 河 雨 for stems 1..10 (pages 4 to 6).
inline QString stem(int stem) {
    return QStringLiteral("bmp/jikkan%1.bmp").arg(stem, 2, 10, QLatin1Char('0'));
}

// All of them, for fixtures and checks.
inline QStringList all() {
    QStringList files{cover, ryouen, renai, daigan, syobai, kenkou, fuhu, diviner, ants, grasshopper};
    for (int n = 1; n <= 28; ++n)
        if (n != 20) files << mansionBoard(n);
    for (int s = 1; s <= 10; ++s) files << stem(s);
    return files;
}

}  // namespace zevavir::reports::PictureFiles
