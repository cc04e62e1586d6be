#pragma once
// The pages name the Windows fonts they were designed with; this is the one
// place that maps them to the IPA fonts installed here.
#include <QFont>
#include <QString>

namespace zevavir::reports {

// Designed family names as the page layouts give them.
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kPMincho = QStringLiteral("ＭＳ Ｐ明朝");

// IPAGothic, IPAPGothic, IPAMincho or IPAPMincho; any other name is returned unchanged.
QString substituteFamily(const QString& designed);

// The font a page element uses: the substituted family at `pt` points,
// without hinting so that layout is the same on every device.
QFont reportFont(const QString& designed, double pt);

}  // namespace zevavir::reports
