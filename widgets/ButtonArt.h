#pragma once
// Pictures of the main window's image buttons. One drawing serves both the
// files in BTN/ (written by tools/artgen) and the looks the window shows
// before the first press, so the two can never drift apart.

#include <QImage>
#include <QSize>
#include <QString>

#include <span>

namespace zevavir {

enum class ButtonPicture {
    Sindan,   // 診断
    Sento,    // 先頭
    Mae,      // 前へ
    Tugi,     // 次へ
    Saigo,    // 最後
    Sakujyo,  // 削除
    Syusei,   // 修正
    Memo,     // メモ登録
    Kensaku,  // 検索
    Env,      // 環境設定
    Close,    // 閉じる
};

struct ButtonPictureInfo {
    ButtonPicture which;
    const char* fileStem;  // "sindan": normal "sindan.bmp", pressed "sindan_.bmp"
    const char* caption;   // UTF-8
    QSize size;
};

// All eleven buttons, in the order of the window's controls.
std::span<const ButtonPictureInfo> buttonPictures();

const ButtonPictureInfo& buttonPictureInfo(ButtonPicture which);

// "sindan.bmp" or "sindan_.bmp".
QString buttonPictureFileName(ButtonPicture which, bool pressed);

// The picture at its file size; pressed looks sunk in (darker, shifted, shadowed).
QImage drawButtonPicture(ButtonPicture which, bool pressed);

// By file name as the window loads it ("db_tugi_.bmp"); a null image for an unknown name.
QImage drawButtonPicture(const QString& fileName);

}  // namespace zevavir
