#include "reports/PictureLoader.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QCache>
#include <QImageReader>
#include <algorithm>

#include "reports/JpegReader.h"

namespace zevavir::reports {
namespace {

struct CachedPicture {
    QDateTime modified;
    qint64 size = 0;
    QImage image;
};

QImage readFile(const QString& path, const QString& relative) {
    const QFileInfo info(path);
    if (!info.isFile())
        throw PictureError(relative,
                           QStringLiteral("画像ファイル「%1」が見つかりません。\n%2\n印刷はこのページで中止しました。")
                               .arg(relative, QDir::toNativeSeparators(path)));
    QImage image;
    QString why;
    if (info.suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0 ||
        info.suffix().compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0) {
        image = readJpeg(path, &why);
    } else {
        QImageReader reader(path);
        reader.setAutoTransform(false);
        image = reader.read();
        if (image.isNull()) why = reader.errorString();
    }
    if (image.isNull())
        throw PictureError(relative,
                           QStringLiteral("画像ファイル「%1」を読み込めません。%2\n印刷はこのページで中止しました。")
                               .arg(relative, why));
    return image;
}

}  // namespace

QImage loadPicture(const QString& programFolder, const QString& relative) {
    // Bounded, so a long day of clients with different mansion boards does
    // not keep every board in memory (cost in KiB).
    static QCache<QString, CachedPicture> cache(64 * 1024);
    const QString path = QDir(programFolder).filePath(relative);
    const QFileInfo info(path);
    if (const CachedPicture* found = cache.object(path);
        found && info.isFile() && found->modified == info.lastModified() && found->size == info.size())
        return found->image;
    QImage image = readFile(path, relative);
    cache.insert(path, new CachedPicture{info.lastModified(), info.size(), image},
                 int(std::max<qsizetype>(1, image.sizeInBytes() / 1024)));
    return image;
}

}  // namespace zevavir::reports
