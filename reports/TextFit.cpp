#include "reports/TextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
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

QString textWithinReach(const QString& text, double pt, double widthMm, double heightMm, bool* cut) {
    // Lines are 120 % of the size apart; no glyph of the IPA fonts advances
    // less than 0.15 em (the thinnest is a fifth); one line more than the box
    // holds is kept so that "does not fit" is still seen.
    const double pitchMm = pt * 1.2 * 25.4 / 72.0;
    const qsizetype lines = qsizetype(std::floor(heightMm / pitchMm + 1e-6)) + 1;
    const qsizetype perLine = qsizetype(std::ceil(widthMm / (pt * 0.15 * 25.4 / 72.0))) + 1;
    qsizetype end = std::min(text.size(), lines * perLine);
    // Short lines: stop after the line breaks that start more lines than that.
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < end; ++i)
        if (text.at(i) == QLatin1Char('\n') && ++breaks >= lines) {
            end = i;
            break;
        }
    if (cut) *cut = end < text.size();
    return end < text.size() ? text.left(end) : text;
}

TextFit measureTextFit(const QString& text, const QString& designedFamily, double pt,
                       double widthMm, double heightMm) {
    bool cut = false;
    const BoxText box(textWithinReach(text, pt, widthMm, heightMm, &cut), reportFont(designedFamily, pt), widthMm);
    TextFit fit{box.lineCount(), box.linesFitting(heightMm)};
    // Beyond one line more than the box holds the count means nothing more.
    if (cut || fit.lines > fit.fittingLines + 1) fit.lines = fit.fittingLines + 1;
    return fit;
}

}  // namespace zevavir::reports
