#include "reports/TextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

#include "reports/ReportFonts.h"

namespace zevavir::reports {

QPaintDevice* layoutDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = int(std::lround(kLayoutDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
}

BoxText::BoxText(const QString& text, const QFont& font, double widthMm)
    : doc_(std::make_unique<QTextDocument>()) {
    // 120 % of the font size, not of the font's own line height: IPA fonts
    // are 1.1 em high, and the texts are written to the designed pitch.
    linePitch_ = font.pointSizeF() * 1.2 * kLayoutDpi / 72.0;
    doc_->documentLayout()->setPaintDevice(layoutDevice());
    doc_->setDocumentMargin(0);
    doc_->setDefaultFont(font);
    doc_->setPlainText(text);
    QTextCursor cursor(doc_.get());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    // The document layout takes a fixed line height in 1/96 inch and scales
    // it to its paint device.
    format.setLineHeight(linePitch_ * 96.0 / kLayoutDpi, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
    doc_->setTextWidth(mmToLayout(widthMm));
}

BoxText::~BoxText() = default;

int BoxText::lineCount() const {
    if (doc_->isEmpty()) return 0;
    int lines = 0;
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

double BoxText::heightOfLines(int lines) const { return layoutToMm(lines * linePitch_); }

int BoxText::linesFitting(double heightMm) const {
    // Every line takes one pitch, so whole lines are counted by pitch; a
    // hair of tolerance keeps 49.0 mm from losing a line to rounding.
    const int room = int(std::floor(mmToLayout(heightMm) / linePitch_ + 1e-6));
    return std::min(room, lineCount());
}

void BoxText::draw(QPainter& painter, double xMm, double yMm, double heightMm) const {
    const int lines = linesFitting(heightMm);
    if (lines == 0) return;
    painter.save();
    painter.translate(xMm, yMm);
    painter.scale(25.4 / kLayoutDpi, 25.4 / kLayoutDpi);
    const QRectF shown(0, 0, doc_->textWidth(), lines * linePitch_);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = shown;
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(shown, Qt::IntersectClip);
    doc_->documentLayout()->draw(&painter, context);
    painter.restore();
}

namespace {
QTextLayout& laidOut(QTextLayout& layout) {
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1e7);
    layout.endLayout();
    return layout;
}
}  // namespace

double textWidthMm(const QString& text, const QFont& font) {
    QTextLayout layout(text, font, layoutDevice());
    laidOut(layout);
    return layout.lineCount() ? layoutToMm(layout.lineAt(0).naturalTextWidth()) : 0;
}

double lineHeightMm(const QFont& font) {
    return layoutToMm(QFontMetricsF(font, layoutDevice()).height());
}

void drawTextLine(QPainter& painter, const QString& text, const QFont& font, QPointF topLeftMm) {
    QTextLayout layout(text, font, layoutDevice());
    laidOut(layout);
    painter.save();
    painter.translate(topLeftMm);
    painter.scale(25.4 / kLayoutDpi, 25.4 / kLayoutDpi);
    layout.draw(&painter, QPointF(0, 0));
    painter.restore();
}

TextFit measureTextFit(const QString& text, const QString& designedFamily, double pt,
                       double widthMm, double heightMm) {
    const BoxText box(text, reportFont(designedFamily, pt), widthMm);
    return {box.lineCount(), box.linesFitting(heightMm)};
}

}  // namespace zevavir::reports
