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
    const LabelLayout fitted = layOutLabel(label);
    const QFont font = reportFont(label.family, fitted.pt);
    const QFontMetricsF metrics(font, layoutDevice());
    std::vector<LaidOutLine> lines;
    for (const QString& text : fitted.lines) lines.push_back(layOutLine(text, font));
    const double lineHeight = metrics.height();
    const double width = mmToLayout(fitted.rect.width());
    const double height = lineHeight * double(lines.size());

    painter.save();
    painter.translate(fitted.rect.topLeft());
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

double widestLineMm(const QStringList& lines, const QFont& font) {
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, layOutLine(line, font).width);
    return layoutToMm(widest);
}

}  // namespace

LabelLayout layOutLabel(const Label& label) {
    LabelLayout out;
    out.pt = label.pt;
    out.lines = label.text.split(QLatin1Char('\n'));
    if (label.maxWidth > 0 && !label.text.isEmpty()) {
        // Smaller first, half a point at a time, so a long name stays whole
        // while it can; only below the floor is it cut.
        const double floor = label.minPt > 0 ? std::min(label.minPt, label.pt) : label.pt;
        while (out.pt > floor && widestLineMm(out.lines, reportFont(label.family, out.pt)) > label.maxWidth)
            out.pt = std::max(floor, out.pt - 0.5);
        const QFont font = reportFont(label.family, out.pt);
        const QFontMetricsF metrics(font, layoutDevice());
        // The metrics' idea of a width and the laid-out line's differ a little:
        // cut until the line as it prints fits.
        for (QString& line : out.lines) {
            const QString whole = line;
            for (double room = label.maxWidth; layoutToMm(layOutLine(line, font).width) > label.maxWidth && room > 1;
                 room -= 0.5)
                line = metrics.elidedText(whole, Qt::ElideRight, mmToLayout(room));
        }
    }
    const QFont font = reportFont(label.family, out.pt);
    const double widest = widestLineMm(out.lines, font);
    const double width = label.fixedWidth > 0 ? label.fixedWidth : widest;
    const double height = lineHeightMm(font) * double(out.lines.size());
    QPointF topLeft = label.pos;
    if (label.centreIn.isValid())
        topLeft = label.centreIn.center() - QPointF(width / 2, height / 2);
    else if (label.rightEdge)
        topLeft.rx() -= width;
    out.rect = QRectF(topLeft, QSizeF(width, height));
    return out;
}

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

double ReportPage::roomRightOf(const Label& label, double gapMm) const {
    const double left = label.pos.x();
    const double lines = double(label.text.count(QLatin1Char('\n')) + 1);
    const double top = label.pos.y();
    const double bottom = top + lineHeightMm(reportFont(label.family, label.pt)) * lines;
    double nearest = frame_.bandWidth;
    const auto consider = [&](const QRectF& r) {
        // Lines are drawn as rectangles without height; give them the pen's.
        const QRectF area = r.height() > 0 ? r : r.adjusted(0, 0, 0, 0.3);
        if (area.left() > left + 0.1 && area.top() < bottom && area.bottom() > top)
            nearest = std::min(nearest, area.left());
    };
    for (const auto* list : {&band_, &page_})
        for (const Element& e : *list)
            std::visit(Overload{
                           [&](const Label& l) {
                               if (&l != &label && !l.text.isEmpty()) consider(layOutLabel(l).rect);
                           },
                           [&](const TextBox& t) { consider(t.rect); },
                           [&](const Picture& p) {
                               if (!p.image.isNull() || !p.file.isEmpty()) consider(p.rect);
                           },
                           [&](const Shape& sh) { consider(sh.rect); },
                           [&](const Chart& c) { consider(c.rect); },
                       },
                       e);
    return nearest - left - gapMm;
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
                       BoxText(textWithinReach(t.text, t.pt, t.rect.width(), t.rect.height()),
                               reportFont(t.family, t.pt), t.rect.width())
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
