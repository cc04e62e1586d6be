#include "reports/ReportPage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "reports/PictureLoader.h"
#include "reports/ReportFonts.h"
#include "reports/TextFit.h"

namespace zevavir::reports {
namespace {

constexpr double kPenUnitMm = 25.4 / 96.0;

template <class... F> struct Overload : F... { using F::operator()...; };
template <class... F> Overload(F...) -> Overload<F...>;

struct LaidOutLine {
    std::unique_ptr<QTextLayout> layout;
    double width = 0;  // layout pixels
};

LaidOutLine layOutLine(const QString& text, const QFont& font) {
    LaidOutLine line;
    line.layout = std::make_unique<QTextLayout>(text, font, layoutDevice());
    line.layout->beginLayout();
    QTextLine textLine = line.layout->createLine();
    if (textLine.isValid()) textLine.setLineWidth(1e7);
    line.layout->endLayout();
    line.width = line.layout->lineCount() ? line.layout->lineAt(0).naturalTextWidth() : 0;
    return line;
}

void drawLabel(QPainter& painter, const Label& label) {
    const QFont font = reportFont(label.family, label.pt);
    const QFontMetricsF metrics(font, layoutDevice());
    std::vector<LaidOutLine> lines;
    double widest = 0;
    for (const QString& text : label.text.split(QLatin1Char('\n'))) {
        lines.push_back(layOutLine(text, font));
        widest = std::max(widest, lines.back().width);
    }
    const double lineHeight = metrics.height();
    const double width = label.fixedWidth > 0 ? mmToLayout(label.fixedWidth) : widest;
    const double height = lineHeight * double(lines.size());
    QPointF topLeft = label.pos;
    if (label.centreIn.isValid())
        topLeft = label.centreIn.center() - QPointF(layoutToMm(width) / 2, layoutToMm(height) / 2);
    else if (label.rightEdge)
        topLeft.rx() -= layoutToMm(width);

    painter.save();
    painter.translate(topLeft);
    painter.scale(25.4 / kLayoutDpi, 25.4 / kLayoutDpi);
    const QRectF box(0, 0, width, height);
    if (label.opaque && !label.text.isEmpty()) painter.fillRect(box, Qt::white);
    if (label.fixedWidth > 0) painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(label.color);
    for (size_t i = 0; i < lines.size(); ++i) {
        double x = 0;
        if (label.centreIn.isValid()) x = (width - lines[i].width) / 2;
        else if (label.rightEdge && label.fixedWidth <= 0) x = width - lines[i].width;
        lines[i].layout->draw(&painter, QPointF(x, lineHeight * double(i)));
    }
    painter.restore();
}

void drawShape(QPainter& painter, const Shape& shape) {
    QPen pen(shape.color, shape.pen * kPenUnitMm);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF& r = shape.rect;
    // The pen stays inside the element's rectangle, as the designer drew it.
    const double inset = shape.pen * kPenUnitMm / 2;
    switch (shape.kind) {
    case Shape::Circle: painter.drawEllipse(r.adjusted(inset, inset, -inset, -inset)); break;
    case Shape::Rectangle: painter.drawRect(r.adjusted(inset, inset, -inset, -inset)); break;
    case Shape::HorizontalLine:
        painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.left() + r.width(), r.top()));
        break;
    case Shape::VerticalLine:
        painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.top() + r.height()));
        break;
    }
    painter.restore();
}

}  // namespace

ReportPage::ReportPage(QString className, PageFrame frame)
    : className_(std::move(className)), frame_(frame) {}

ReportPage::~ReportPage() = default;

Label& ReportPage::label(double x, double y, const QString& family, double pt, const QString& text,
                         const QString& name) {
    Label l;
    l.name = name;
    l.pos = {x, y};
    l.family = family;
    l.pt = pt;
    l.text = text;
    return std::get<Label>(band_.emplace_back(std::move(l)));
}

Label& ReportPage::pageLabel(double x, double y, const QString& family, double pt,
                             const QString& text, const QString& name) {
    Label& l = label(x, y, family, pt, text, name);
    page_.push_back(std::move(l));
    band_.pop_back();
    return std::get<Label>(page_.back());
}

TextBox& ReportPage::textBox(double x, double y, double w, double h, const QString& family,
                             double pt, const QString& name, const QString& text) {
    return std::get<TextBox>(band_.emplace_back(TextBox{name, QRectF(x, y, w, h), family, pt, text}));
}

Picture& ReportPage::picture(double x, double y, double w, double h, const QString& file,
                             const QString& name) {
    return std::get<Picture>(band_.emplace_back(Picture{name, QRectF(x, y, w, h), file, {}}));
}

Shape& ReportPage::shape(Shape::Kind kind, double x, double y, double w, double h, double pen,
                         const QColor& color) {
    return std::get<Shape>(band_.emplace_back(Shape{kind, QRectF(x, y, w, h), pen, color}));
}

Chart& ReportPage::chart(double x, double y, double w, double h, std::shared_ptr<PageChart> c,
                         const QString& name) {
    return std::get<Chart>(band_.emplace_back(Chart{name, QRectF(x, y, w, h), std::move(c)}));
}

Chart& ReportPage::pageChart(double x, double y, double w, double h, std::shared_ptr<PageChart> c,
                             const QString& name) {
    return std::get<Chart>(page_.emplace_back(Chart{name, QRectF(x, y, w, h), std::move(c)}));
}

template <class T> T* ReportPage::find(const QString& name) {
    for (auto* list : {&band_, &page_})
        for (Element& e : *list)
            if (T* item = std::get_if<T>(&e); item && item->name == name) return item;
    return nullptr;
}

Label& ReportPage::labelNamed(const QString& name) {
    Label* l = find<Label>(name);
    Q_ASSERT_X(l, "labelNamed", qPrintable(className_ + QLatin1Char('.') + name));
    return *l;
}

TextBox& ReportPage::textBoxNamed(const QString& name) {
    TextBox* t = find<TextBox>(name);
    Q_ASSERT_X(t, "textBoxNamed", qPrintable(className_ + QLatin1Char('.') + name));
    return *t;
}

Picture& ReportPage::pictureNamed(const QString& name) {
    Picture* p = find<Picture>(name);
    Q_ASSERT_X(p, "pictureNamed", qPrintable(className_ + QLatin1Char('.') + name));
    return *p;
}

const Label* ReportPage::findLabel(const QString& name) const {
    return const_cast<ReportPage*>(this)->find<Label>(name);
}

const TextBox* ReportPage::findTextBox(const QString& name) const {
    return const_cast<ReportPage*>(this)->find<TextBox>(name);
}

QStringList ReportPage::templatePictureFiles() const {
    QStringList files;
    for (const auto* list : {&band_, &page_})
        for (const Element& e : *list)
            if (const Picture* p = std::get_if<Picture>(&e); p && !p->file.isEmpty()) files << p->file;
    return files;
}

void ReportPage::loadTemplatePictures(const QString& programFolder) {
    for (auto* list : {&band_, &page_})
        for (Element& e : *list)
            if (Picture* p = std::get_if<Picture>(&e); p && !p->file.isEmpty())
                p->image = loadPicture(programFolder, p->file);
}

void ReportPage::drawElement(QPainter& painter, const Element& element) const {
    std::visit(Overload{
                   [&](const Label& l) { drawLabel(painter, l); },
                   [&](const TextBox& t) {
                       if (t.text.isEmpty()) return;
                       BoxText(t.text, reportFont(t.family, t.pt), t.rect.width())
                           .draw(painter, t.rect.x(), t.rect.y(), t.rect.height());
                   },
                   [&](const Picture& p) {
                       if (!p.image.isNull()) painter.drawImage(p.rect, p.image);
                   },
                   [&](const Shape& s) { drawShape(painter, s); },
                   [&](const Chart& c) {
                       if (c.chart) c.chart->draw(painter, c.rect);
                   },
               },
               element);
}

void ReportPage::render(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(frame_.leftMargin, frame_.topMargin);
    painter.fillRect(QRectF(0, 0, frame_.bandWidth, frame_.bandHeight), Qt::white);
    for (const Element& e : band_) drawElement(painter, e);
    for (const Element& e : page_) drawElement(painter, e);
    painter.restore();
}

}  // namespace zevavir::reports
