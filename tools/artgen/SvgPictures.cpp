#include "ArtKit.h"
#include "Pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cstdio>
#include <vector>

namespace zevavir::art {

namespace {

// QtSvg quietly draws a box or another font's glyph for what the named font
// lacks; check every text run of the drawing against its own font first.
bool textHasGlyphs(const QByteArray& svg, const QString& path)
{
    QXmlStreamReader xml(svg);
    std::vector<QString> families{"IPAGothic"};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString family = xml.attributes().value("font-family").toString();
            families.push_back(family.isEmpty() ? families.back() : family.section(',', 0, 0).remove('\'').trimmed());
        } else if (xml.isEndElement()) {
            families.pop_back();
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            const QString family = families.back();
            if (family != "IPAGothic" && family != "IPAMincho" && family != "IPAPGothic" && family != "IPAPMincho") {
                std::fprintf(stderr, "zevavir-artgen: %s: text in font \"%s\"; use the IPA fonts\n",
                             qPrintable(path), qPrintable(family));
                return false;
            }
            QFont f(family);
            f.setPixelSize(20);
            requireGlyphs(f, xml.text().toString().simplified());
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "zevavir-artgen: %s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
        return false;
    }
    return true;
}

}  // namespace

QImage renderSvgPicture(const QString& svgPath, int width, int height)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zevavir-artgen: cannot read %s\n", qPrintable(svgPath));
        return {};
    }
    const QByteArray svg = file.readAll();
    if (!textHasGlyphs(svg, svgPath)) return {};
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zevavir-artgen: %s is not a drawing QtSvg can read\n", qPrintable(svgPath));
        return {};
    }
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The drawings leave their ground open where the sheet should show through.
    paintPaper(p, image.rect(), QColor(0xFC, 0xF9, 0xF1), qHash(svgPath.section('/', -1)), width / 700.0);
    renderer.render(&p, QRectF(image.rect()));
    p.end();
    return image;
}

QImage renderIcon(const QString& svgPath, int size)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zevavir-artgen: %s is not a drawing QtSvg can read\n", qPrintable(svgPath));
        return {};
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(image.rect()));
    p.end();
    return image;
}

}  // namespace zevavir::art
