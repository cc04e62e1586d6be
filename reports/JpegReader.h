#pragma once
// Decodes a JPEG file with libjpeg's own API.
#include <QImage>
#include <QString>

namespace zevavir::reports {

// The decoded picture, or a null image with `error` set (a Japanese message).
QImage readJpeg(const QString& path, QString* error);

}  // namespace zevavir::reports
