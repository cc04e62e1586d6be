#pragma once
// The picture families the tool draws, one source file each.

#include <QImage>
#include <QString>

#include <span>

namespace zevavir::art {

// TitlePicture.cpp: bmp/Kairon.bmp, the title window.
QImage drawTitlePicture();

// MansionBoard.cpp: bmp/QR27-n.bmp, the wheel of the 27 mansions with mansion n marked.
// n in 1..28 without 20.
QImage drawMansionBoard(int mansion);

// CoverPicture.cpp: bmp/HYOUSI01.BMP.
QImage drawCover();

// Talismans.cpp: the six talisman sheets.
struct TalismanInfo {
    const char* file;  // "ryouen.jpg"
    const char* name;  // "良縁符"
};
std::span<const TalismanInfo> talismans();
QImage drawTalisman(int index);

// SvgPictures.cpp: a vector drawing from data/art rendered at the file's size on paper.
// Returns a null image (after a message) when the source cannot be read.
QImage renderSvgPicture(const QString& svgPath, int width, int height);

// SvgPictures.cpp: the program's icon from data/art/icon.svg at size x size
// pixels on a transparent ground, for the desktop's icon theme.
QImage renderIcon(const QString& svgPath, int size);

}  // namespace zevavir::art
